#include "platform/image/ReadAhead.hpp"

#include "platform/image/ImageDecoder.hpp"

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

PictureReadAhead::PictureReadAhead(std::vector<std::string> files) {
    slots_.reserve(files.size());
    for (std::string& file : files) {
        slots_.emplace_back();
        slots_.back().file = std::move(file);
    }
    worker_ = std::thread([this] { Run(); });
}

PictureReadAhead::~PictureReadAhead() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    worker_.join();
    // The decodes were made in the thread's own part of the heap, where the allocator keeps what
    // they freed resident for a thread that is gone: it is given back to the system.
    slots_.clear();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void PictureReadAhead::Run() {
    for (Slot& slot : slots_) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) return;
        }
        Pixels pixels;
        std::string error;
        const bool decoded = DecodeImageFile(slot.file, pixels, error);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            slot.decoded = decoded;
            slot.pixels = std::move(pixels);
            slot.error = std::move(error);
            slot.done = true;
        }
        ready_.notify_all();
    }
}

std::optional<bool> PictureReadAhead::Take(const std::string& file, Pixels& out, std::string& error) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (Slot& slot : slots_) {
        if (slot.file != file || slot.taken) continue;
        slot.taken = true;
        ready_.wait(lock, [&] { return slot.done; });
        out = std::move(slot.pixels);
        error = std::move(slot.error);
        return slot.decoded;
    }
    return std::nullopt;
}

} // namespace platform
