#pragma once
// The streaming music player: Ogg Vorbis files decoded into a two-second ring buffer that plays
// in a loop. A decoder thread of its own refills the half just played each time the play cursor
// crosses the buffer's start or its middle, and carries out the play, stop and quit commands the
// main thread sends. A track is one file, looped or played once, or an intro played once and then
// a second file looped.
#include "lib/IOggStream.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/thread/Thread.hpp"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

class COggStream : public IOggStream {
public:
    static constexpr std::uint32_t kBufferBytes = 352800;  // two seconds
    static constexpr std::uint32_t kHalfBytes = 176400;
    static constexpr std::uint32_t kChunkBytes = 4096;     // one decoder read
    static constexpr std::uint32_t kStagingBytes = 352800;
    static constexpr std::uint32_t kRestartAt = 88200;     // a quarter of the buffer
    static constexpr std::uint32_t kRestartLead = 22052;   // a sixteenth of the buffer, + 2
    static constexpr std::int32_t kVolume = -600;
    // How long Play and Stop wait for the decoder thread to confirm a command.
    static constexpr std::uint32_t kAcknowledgeMs = 3000;

    COggStream();
    ~COggStream() override;

    void Init(platform::audio::AudioDevice* directSound) override; // throws std::runtime_error
    void Reset() override;
    void Play() override;
    void Stop() override;
    int Open(const char* file, bool loop) override;
    int OpenWithLoop(const char* first, const char* follow) override;

    // Opens a file for decoding: 0, or −1 with no file open.
    int OpenFile(const char* file);

    int State() const { return state_.load(); }
    bool FileOpen() const { return fileOpen_.load(); }
    std::uint64_t CommandsSent() const { return commandEvent_.SignalCount(); }
    const platform::audio::SoundBuffer* Buffer() const { return buffer_.get(); }

private:
    void ThreadProc();
    void StartThread();
    void EndThread();
    void SendCommand(int state);
    void FillSilence();
    void CloseFile();
    // Decodes into the staging area until it holds more than `length` bytes (or the track ends).
    void Decode(std::uint32_t length, std::uint32_t& staged);
    void EndTrack(std::uint32_t length, std::uint32_t& staged);

    platform::audio::AudioDevice* directSound_ = nullptr;
    platform::audio::WaveFormat format_;
    platform::audio::BufferDesc desc_;
    std::shared_ptr<platform::audio::SoundBuffer> buffer_;
    platform::thread::Event commandEvent_;
    platform::thread::Event notifyStart_;
    platform::thread::Event notifyHalf_;
    platform::thread::Event acknowledge_;
    platform::audio::Notification positions_[2];
    std::atomic<std::int32_t> state_{0};
    std::FILE* file_ = nullptr;
    std::atomic<bool> fileOpen_{false};
    std::unique_ptr<OggVorbis_File> decoder_;
    platform::thread::Event threadExit_;
    float loop_ = 0;
    std::string follow_;

    std::string fileName_;        // the open file, for the log
    std::uint64_t passBytes_ = 0; // bytes decoded since the file was opened (a loop opens it again)
    bool threadStarted_ = false;
    platform::thread::Thread thread_;
    // The decoder thread's staging area and decode chunk: made once, never on the thread's stack.
    std::vector<std::uint8_t> staging_;
    std::vector<std::uint8_t> chunk_;
};
