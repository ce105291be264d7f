#pragma once
// Picture files decoded ahead on a thread of their own, in the order asked, while the game does
// other work (at start-up: making its window and graphics device). Each decode is taken once, by
// the file name it was asked under; the thread is joined when the object goes, and what was not
// taken is dropped with it.
#include "platform/image/Pixels.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class PictureReadAhead {
public:
    explicit PictureReadAhead(std::vector<std::string> files);
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead&) = delete;
    PictureReadAhead& operator=(const PictureReadAhead&) = delete;

    // Nothing when `file` was not asked for or its decode was taken already; otherwise waits for
    // the decode and gives what DecodeImageFile gave: its result, and the pixels or the error.
    std::optional<bool> Take(const std::string& file, Pixels& out, std::string& error);

private:
    struct Slot {
        std::string file;
        bool done = false;
        bool taken = false;
        bool decoded = false;
        Pixels pixels;
        std::string error;
    };
    void Run();

    std::vector<Slot> slots_;  // the names are fixed once the thread runs; the rest under mutex_
    std::mutex mutex_;
    std::condition_variable ready_;
    bool stop_ = false;
    std::thread worker_;  // last: started when everything it reads is made
};

} // namespace platform
