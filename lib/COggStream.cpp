/*
 * Streams Ogg Vorbis music into a sound buffer that plays round and round, while a decoder thread
 * refills the half just played. Callers steer the thread through state_ (1 decodes, 0 closes the
 * file and writes silence, -1 ends the thread) and wake it with commandEvent_. Init must come
 * first; Open or OpenWithLoop then restarts the thread and opens the file, and Play starts the
 * decoding. Decoded sound passes through staging_, where any surplus waits for the next refill.
 */
#include "lib/COggStream.hpp"

#include "core/Log.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

using namespace platform::audio;

// Decoder reads that report a hole, in a row with no sound between them, before a file is
// taken as too damaged to play on.
constexpr int kMaxHoles = 64;

} // namespace

COggStream::COggStream() = default; // the thread-exit and acknowledge events exist from here

// The thread uses both the decoder and the buffer, so it is joined before either is released.
COggStream::~COggStream() {
    if (threadStarted_) {
        if (state_.load() != 0) {
            state_ = 0;
            SendCommand(0);
        }
        EndThread();
        if (buffer_) buffer_->Stop();
    }
    CloseFile();
    buffer_.reset();
}

void COggStream::Init(AudioDevice* directSound) {
    directSound_ = directSound;
    format_ = OutputFormat();
    desc_.flags = kCtrlPositionNotify | kCtrlVolume;
    desc_.bytes = kBufferBytes;
    desc_.format = format_;

    if (!directSound_ || directSound_->CreateSoundBuffer(desc_, &buffer_) != Result::Ok)
        throw std::runtime_error("CreateSoundBuffer失敗");

    commandEvent_ = platform::thread::Event();
    notifyStart_ = platform::thread::Event();
    notifyHalf_ = platform::thread::Event();

    // Reaching offset 0 means the second half has been played, and reaching kHalfBytes means the
    // first has; ThreadProc refills accordingly.
    positions_[0] = {0, notifyStart_};
    positions_[1] = {kHalfBytes, notifyHalf_};
    if (buffer_->SetNotificationPositions(positions_) != Result::Ok) {
        // Play, Stop and Reset do nothing while buffer_ is null, so they stay harmless after this
        // failure.
        buffer_.reset();
        throw std::runtime_error("SetNotificationPositions失敗");
    }

    // The buffer runs from here on, even with no track open, so it must hold silence first.
    FillSilence();
    buffer_->SetVolume(kVolume);
    buffer_->Play(true);

    // Decode can stage up to one chunk more than the length asked for, hence the extra room.
    staging_.assign(kStagingBytes + kChunkBytes, 0);
    chunk_.assign(kChunkBytes, 0);
    StartThread();
}

void COggStream::StartThread() {
    try {
        thread_.Start([this] { ThreadProc(); });
    } catch (const std::exception&) {
        throw std::runtime_error("thread start failed");
    }
    threadStarted_ = true;
}

void COggStream::EndThread() {
    if (!threadStarted_) return;
    // Written before the event is set, because the thread reads state_ once it wakes.
    state_ = -1;
    commandEvent_.Set();
    threadExit_.Wait();
    thread_.Join();
    threadStarted_ = false;
}

// The command itself travels in state_, which the caller must have set already; the parameter only
// serves the log. A wait that runs out is logged and not repeated.
void COggStream::SendCommand(int state) {
    acknowledge_.Reset(); // a late answer to an earlier command must not count for this one
    commandEvent_.Set();
    if (!acknowledge_.Wait(kAcknowledgeMs))
        Log("OggStream: the decoder thread did not confirm command %d in time\n", state);
}

void COggStream::Reset() {
    if (!buffer_) return;
    EndThread();
    buffer_->Stop();
    FillSilence();
    // After EndThread state_ is still -1. With no command pending, the new thread just writes
    // silence, so a file can be opened meanwhile without the decoder being in use.
    StartThread();
}

void COggStream::Play() {
    if (!buffer_) return;
    if (fileOpen_.load() && state_.load() != 1) {
        state_ = 1;
        SendCommand(1);
    }
    buffer_->Play(true);
}

// The buffer keeps running on silence. The thread closes the file on this command, so a stopped
// track cannot be resumed: it has to be opened again before Play.
void COggStream::Stop() {
    if (!buffer_) return;
    if (state_.load() != 0) {
        state_ = 0;
        SendCommand(0);
    }
}

int COggStream::Open(const char* file, bool loop) {
    Stop();
    Reset();
    OpenFile(file);
    loop_ = loop ? 1.0f : 0.0f;
    follow_.clear();
    return 0;
}

// Plays `first` once, then `follow` over and over. With a null or empty `follow` the music ends
// after `first`.
int COggStream::OpenWithLoop(const char* first, const char* follow) {
    Stop();
    Reset();
    follow_ = follow ? follow : "";
    OpenFile(first);
    loop_ = 0;
    return 0;
}

int COggStream::OpenFile(const char* file) {
    CloseFile();
    if (!file) return -1;
    std::FILE* f = std::fopen(file, "rb");
    if (!f) {
        Log("OggStream: %s cannot be opened: no music\n", file);
        return -1;
    }
    auto decoder = std::make_unique<OggVorbis_File>();
    if (ov_open(f, decoder.get(), nullptr, 0) != 0) {
        Log("OggStream: %s is not an Ogg Vorbis file: no music\n", file);
        // Until ov_open succeeds the file is still ours to close; afterwards ov_clear closes it.
        std::fclose(f);
        return -1;
    }
    // The stream converts nothing: every part of the file must be 44.1 kHz stereo.
    const long links = ov_streams(decoder.get());
    for (long i = 0; i < links; ++i) {
        const vorbis_info* info = ov_info(decoder.get(), static_cast<int>(i));
        if (!info || info->rate != 44100 || info->channels != 2) {
            Log("OggStream: %s is %ld Hz with %d channels; only 44100 Hz stereo is played\n", file,
                info ? info->rate : 0L, info ? info->channels : 0);
            ov_clear(decoder.get()); // closes the file
            return -1;
        }
    }
    // The members are set only after every check has passed, so a refused file leaves the stream
    // closed.
    file_ = f;
    decoder_ = std::move(decoder);
    fileName_ = file;
    // Counts the sound of this opening alone. Decode uses it to end a looping file that yields
    // nothing, which would otherwise be reopened forever.
    passBytes_ = 0;
    fileOpen_ = true;
    return 0;
}

void COggStream::CloseFile() {
    if (!file_) return;
    ov_clear(decoder_.get()); // also closes the file
    decoder_.reset();
    file_ = nullptr;
    fileOpen_ = false;
}

void COggStream::FillSilence() {
    void* region = nullptr;
    Result r = buffer_->Lock(0, kBufferBytes, &region);
    if (r == Result::BufferLost) {
        buffer_->Restore();
        r = buffer_->Lock(0, kBufferBytes, &region);
    }
    if (r != Result::Ok) return;
    std::memset(region, 0, kBufferBytes);
    if (buffer_->Unlock(region, kBufferBytes) == Result::BufferLost) {
        buffer_->Restore();
        buffer_->Unlock(region, kBufferBytes);
    }
}

// Pads the request with silence, so the caller can still copy a full region: with length 1000 and
// 300 staged, bytes 300 to 999 are zeroed and staged becomes 1000. Later refills find state_ at 0
// and write silence.
void COggStream::EndTrack(std::uint32_t length, std::uint32_t& staged) {
    CloseFile();
    if (staged < length) std::memset(staging_.data() + staged, 0, length - staged);
    staged = std::max(staged, length);
    state_ = 0;
}

void COggStream::Decode(std::uint32_t length, std::uint32_t& staged) {
    int holes = 0;
    int section = 0;
    // Runs until more than `length` is staged. For a length of 10000 and reads of 4096 bytes,
    // staged goes 4096, 8192, 12288, and the 2288 bytes over are kept for the next call.
    while (staged <= length) {
        if (!file_ || staged + kChunkBytes > staging_.size()) {
            EndTrack(length, staged);
            return;
        }
        // The arguments 0, 2, 1 ask for little-endian, signed 16-bit samples. A read may return
        // less than a full chunk.
        const long n = ov_read(decoder_.get(), reinterpret_cast<char*>(chunk_.data()), kChunkBytes, 0, 2, 1, &section);
        if (n > 0) {
            std::memcpy(staging_.data() + staged, chunk_.data(), static_cast<std::size_t>(n));
            staged += static_cast<std::uint32_t>(n);
            passBytes_ += static_cast<std::uint64_t>(n);
            holes = 0;
            continue;
        }
        if (n == OV_HOLE) {
            // Any decoded sound resets the count, so only the 65th hole in a row ends the track.
            if (++holes <= kMaxHoles) continue;
            Log("OggStream: %s is too damaged to play on\n", fileName_.c_str());
            EndTrack(length, staged);
            return;
        }
        if (n < 0) {
            Log("OggStream: decoding %s failed (%ld); the track ends\n", fileName_.c_str(), n);
            EndTrack(length, staged);
            return;
        }
        // The end of the file.
        if (loop_ != 0 && passBytes_ == 0) {
            Log("OggStream: %s holds no sound to loop; the track ends\n", fileName_.c_str());
            EndTrack(length, staged);
            return;
        }
        // Tested before loop_, and follow_ is not cleared, so each later end of the follow-up
        // track reopens it here.
        if (!follow_.empty()) {
            CloseFile();
            if (OpenFile(follow_.c_str()) != 0) {  // logged there
                EndTrack(length, staged);
                return;
            }
            loop_ = 1.0f;
            continue;
        }
        if (loop_ != 0) {
            // The loop starts the file afresh rather than seeking back in it: a damaged file can
            // leave the decoder's seek out of step with its pages, and its next read overruns.
            const std::string name = fileName_;
            if (OpenFile(name.c_str()) != 0) {  // logged there
                EndTrack(length, staged);
                return;
            }
            continue;
        }
        EndTrack(length, staged);
        return;
    }
}

void COggStream::ThreadProc() {
    bool commandPending = false;
    std::uint32_t regionStart = 0;
    std::uint32_t staged = 0;
    const platform::thread::Event events[3] = {commandEvent_, notifyStart_, notifyHalf_};

    for (;;) {
        switch (platform::thread::WaitForAny(events)) {
        // Stays set until the command has been carried out, so a `continue` below leaves it to be
        // tried again at the next wake-up, even one from a notification.
        case 0: commandPending = true; break;
        case 1: regionStart = kHalfBytes; break; // the second half has just been played
        case 2: regionStart = 0; break;
        default: break;
        }
        std::uint32_t regionLength = kHalfBytes;

        if (commandPending) {
            const int state = state_.load();
            if (state == -1) {
                threadExit_.Set();
                return;
            }
            if (state == 0) {
                CloseFile();
                // The whole buffer is silenced, not just one half, so sound already queued is not
                // played out.
                regionStart = 0;
                regionLength = kBufferBytes;
                staged = 0;
            } else if (state == 1) {
                std::uint32_t play = 0;
                std::uint32_t write = 0;
                if (buffer_->SetCurrentPosition(kRestartAt) != Result::Ok) continue;
                if (buffer_->GetCurrentPosition(&play, &write) != Result::Ok) continue;
                if (write + kRestartLead >= kBufferBytes) continue; // try again at the next wake-up
                // Writing starts a little ahead of the write cursor, clear of what is about to be
                // played, and runs to the buffer's end.
                regionStart = write + kRestartLead;
                regionLength = kBufferBytes - regionStart;
                staged = 0;
            }
        }

        void* region = nullptr;
        Result r = buffer_->Lock(regionStart, regionLength, &region);
        if (r == Result::BufferLost) {
            // The buffer must play again as well, since playback reaching the notification
            // positions is what wakes this thread for refills.
            if (buffer_->Restore() != Result::Ok || buffer_->Play(true) != Result::Ok) continue;
            r = buffer_->Lock(regionStart, regionLength, &region);
        }
        if (r != Result::Ok) continue;

        auto* out = static_cast<std::uint8_t*>(region);
        if (state_.load() == 1) {
            Decode(regionLength, staged);
            std::memcpy(out, staging_.data(), regionLength);
            if (staged > regionLength) {
                // The surplus moves to the front, where the next Decode appends to it. The two
                // ranges can overlap, so memcpy would not do.
                std::memmove(staging_.data(), staging_.data() + regionLength, staged - regionLength);
                staged -= regionLength;
            } else {
                staged = 0;
            }
        } else {
            std::memset(out, 0, regionLength);
        }

        if (commandPending) {
            commandPending = false;
            // Answered only after the region is written, so a Stop whose wait did not run out
            // returns with the file already closed.
            acknowledge_.Set();
        }
        buffer_->Unlock(region, regionLength);
    }
}
