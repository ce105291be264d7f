#pragma once
// The sound mixer: one output device at 44.1 kHz, 16-bit stereo, and the buffers mixed into it.
//
// Static buffers hold a whole sound (PCM, 8 or 16 bits, mono or stereo, any rate; converted to the
// output as they are mixed) and play once or in a loop, with a volume and a pan in hundredths of
// a decibel. A streaming buffer is the same kind of buffer played as a ring: its owner locks a
// region that the play cursor is not in, writes it, unlocks it, and is woken by position
// notifications when the play cursor crosses chosen offsets. Every buffer is summed into the
// output with clipping.
//
// Two devices: the SDL one mixes in SDL's audio callback (SdlAudio.hpp); the manual one mixes
// only when a test advances it (ManualAudio.hpp). `CreateAudioDevice` (Backends.hpp) picks one.
#include "platform/thread/Thread.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform::audio {

// What the mixer's calls answer.
enum class Result {
    Ok,
    Failed,
    OutOfMemory,
    InvalidParam, // an offset, size, level or format field out of range
    InvalidCall,  // not in this state, or a control the buffer was not made with
    BadFormat,    // a format the mixer (or the output) does not take
    NoDriver,     // there is no sound output to open
    BufferLost,   // the output was taken away: the buffer must be restored before use
};

inline constexpr std::uint32_t kOutputRate = 44100;
inline constexpr int kMinVolume = -10000; // silence
inline constexpr int kMaxPan = 10000;

inline constexpr std::uint16_t kFormatPcm = 1;

struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> extra; // bytes after the 18-byte header of non-PCM formats
};

// The output's own format: PCM, 2 channels, 44100 Hz, 16 bits.
WaveFormat OutputFormat();

// What a buffer is made to do: the controls its calls need, and whether it is written once.
enum BufferFlags : std::uint32_t {
    kCtrlPan = 1u << 0,
    kCtrlVolume = 1u << 1,
    kCtrlPositionNotify = 1u << 2,
    kStaticBuffer = 1u << 3,
};

struct BufferDesc {
    std::uint32_t flags = 0;
    std::uint32_t bytes = 0;
    WaveFormat format;
};

struct Notification {
    std::uint32_t offset = 0; // a byte offset in the buffer
    platform::thread::Event event;
};

// Linear gain in 1/65536 for a level in hundredths of a decibel (0 → 65536, −10000 → 0).
std::int32_t GainFromMillibels(std::int32_t millibels);
// One sample scaled by a gain, as the mixer does it.
inline std::int32_t ApplyGain(std::int32_t sample, std::int32_t gain) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(sample) * gain) >> 16);
}

namespace detail {
struct BufferState;
struct MixerCore;
} // namespace detail

class SoundBuffer {
public:
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    Result Play(bool looping);
    Result Stop();
    Result SetCurrentPosition(std::uint32_t byteOffset);
    // The play cursor, and the write cursor: the first byte it is safe to write (the mixer has
    // already taken everything before it).
    Result GetCurrentPosition(std::uint32_t* play, std::uint32_t* write) const;
    Result SetVolume(std::int32_t millibels); // kMinVolume … 0
    Result SetPan(std::int32_t pan);          // −10000 (left) … 10000 (right)
    // One region that never wraps: [offset, offset + bytes) inside the buffer. The pointer is valid
    // until Unlock, which hands the bytes to the mixer.
    Result Lock(std::uint32_t offset, std::uint32_t bytes, void** data);
    Result Unlock(void* data, std::uint32_t bytes);
    Result Restore();
    Result SetNotificationPositions(std::span<const Notification> positions);

    bool Playing() const;
    std::int32_t Volume() const;
    std::int32_t Pan() const;
    std::uint32_t Bytes() const;
    std::uint64_t PanCalls() const; // SetPan calls that reached the buffer

private:
    friend class AudioDevice;
    SoundBuffer(std::shared_ptr<detail::MixerCore> core, std::shared_ptr<detail::BufferState> state);
    std::shared_ptr<detail::MixerCore> core_;
    std::shared_ptr<detail::BufferState> state_;
};

class AudioDevice {
public:
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The output stream (the primary buffer): opened, then given its format, which must be the
    // output format; sound is heard from then on.
    virtual Result OpenOutput() = 0;
    virtual Result SetOutputFormat(const WaveFormat& format) = 0;

    Result CreateSoundBuffer(const BufferDesc& desc, std::shared_ptr<SoundBuffer>* out);

    // Mixes `frames` stereo frames of every playing buffer into `out` (2 × frames samples).
    void Mix(std::int16_t* out, std::uint32_t frames);

protected:
    // writeLeadFrames: how far ahead of the play cursor the mixer reads (its mixing step).
    explicit AudioDevice(std::uint32_t writeLeadFrames);
    // The streaming buffers' notification events, for devices that wait for their owners.
    std::vector<platform::thread::Event> PlayingNotificationEvents() const;
    void SetWriteLead(std::uint32_t frames);
    // Every buffer is lost (and stops) until its owner restores it, as when the device is taken away.
    void LoseBuffers();

private:
    std::shared_ptr<detail::MixerCore> core_;
};


} // namespace platform::audio
