/*
 * Mixes PCM buffers of differing rates and formats into 16-bit stereo. An AudioDevice and its
 * SoundBuffer handles share one MixerCore, whose mutex guards all buffer state, so handles may be
 * used from other threads while Mix runs and may outlive the device. Mix adds each playing buffer
 * into 32-bit sums, clips them to the output, and sets the events of crossed notification offsets
 * after releasing the mutex. Owners write sound through Lock and Unlock, which work on a copy, so
 * the mixer doesn't read half-written data.
 */
#include "platform/audio/Audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>

namespace platform::audio {
namespace detail {

// Everything here is read and written under MixerCore's mutex once the buffer is in its list.
struct BufferState {
    std::uint32_t flags = 0;
    WaveFormat format;
    std::vector<std::uint8_t> data;
    std::uint32_t frames = 0;  // whole frames in `data`
    std::uint32_t block = 0;   // bytes per frame
    // A 22050 Hz sound has a step of 0.5 (0x80000000); at 44100 Hz it is exactly 1 << 32, which
    // MixRun tests for.
    std::uint64_t step = 0;    // source frames per output frame, 32.32 fixed point
    // The upper 32 bits are the frame index, the lower 32 the fraction between that frame and the
    // next.
    std::uint64_t position = 0; // play cursor in source frames, 32.32 fixed point

    bool playing = false;
    bool looping = false;
    bool lost = false;

    std::int32_t volume = 0;
    std::int32_t pan = 0;
    std::int32_t gainLeft = 65536;
    std::int32_t gainRight = 65536;
    std::uint64_t panCalls = 0;

    std::vector<Notification> notifications;

    std::vector<std::uint8_t> scratch; // what a lock hands out; copied in at Unlock
    bool locked = false;
    std::uint32_t lockOffset = 0;
    std::uint32_t lockBytes = 0;

    // Drops the fraction, so the result is always the start of a frame. CreateSoundBuffer's size
    // limit keeps the product within 32 bits.
    std::uint32_t PlayByte() const { return static_cast<std::uint32_t>(position >> 32) * block; }
};

struct MixerCore {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<BufferState>> buffers;
    std::uint32_t writeLeadFrames = 0;
    // Kept between Mix calls so that a steady step size needs no new allocation; it grows but
    // never shrinks.
    std::vector<std::int32_t> sum;
    std::vector<platform::thread::Event> fired;
};

} // namespace detail

namespace {

using detail::BufferState;

// Pan only weakens the opposite side. At volume 0 and pan 600 the left level is -600, a gain of
// 32846, while the right stays at 65536. Volume and pan add up, and a sum at or below -10000 is
// silence.
void UpdateGains(BufferState& s) {
    const std::int32_t left = s.pan > 0 ? -s.pan : 0;
    const std::int32_t right = s.pan < 0 ? s.pan : 0;
    s.gainLeft = GainFromMillibels(s.volume + left);
    s.gainRight = GainFromMillibels(s.volume + right);
}

// Widens one frame to the signed 16-bit range. 8-bit samples are unsigned around 128, so 200
// becomes 72 << 8 = 18432; 16-bit ones are little-endian, so bytes 00 80 become -32768. Mono fills
// both sides.
template <int Bits, int Channels>
inline void ReadFrame(const std::uint8_t* data, std::uint32_t frame, std::int32_t& left, std::int32_t& right) {
    const std::uint8_t* p = data + static_cast<std::size_t>(frame) * (Channels * Bits / 8);
    if constexpr (Bits == 8) {
        left = (static_cast<std::int32_t>(p[0]) - 128) << 8;
        right = Channels == 2 ? (static_cast<std::int32_t>(p[1]) - 128) << 8 : left;
    } else {
        left = static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
        right = Channels == 2 ? static_cast<std::int16_t>(static_cast<std::uint16_t>(p[2] | (p[3] << 8))) : left;
    }
}

// Mixes `count` output frames that all lie before the buffer's end.
template <int Bits, int Channels>
void MixRun(BufferState& s, std::int32_t* sum, std::uint32_t count) {
    const std::uint8_t* data = s.data.data();
    const std::int32_t gainLeft = s.gainLeft;
    const std::int32_t gainRight = s.gainRight;
    std::uint64_t position = s.position;
    const std::uint64_t step = s.step;
    std::int32_t left = 0;
    std::int32_t right = 0;
    // At the output rate the cursor never gains a fraction, since it starts and is set on whole
    // frames, so interpolation can be skipped.
    if (step == (std::uint64_t{1} << 32)) {
        const auto first = static_cast<std::uint32_t>(position >> 32);
        for (std::uint32_t i = 0; i < count; ++i) {
            ReadFrame<Bits, Channels>(data, first + i, left, right);
            sum[2 * i] += ApplyGain(left, gainLeft);
            sum[2 * i + 1] += ApplyGain(right, gainRight);
        }
        s.position = position + (static_cast<std::uint64_t>(count) << 32);
        return;
    }
    const std::uint32_t frames = s.frames;
    // What the last frame blends towards: frame 0 in a loop, which keeps the seam smooth, or
    // itself in a one-shot, which holds the level and stays within the data.
    const std::uint32_t wrapTo = s.looping ? 0 : frames - 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto frame = static_cast<std::uint32_t>(position >> 32);
        ReadFrame<Bits, Channels>(data, frame, left, right);
        // The narrowing cast keeps just the low 32 bits, the fractional part.
        const auto fraction = static_cast<std::uint32_t>(position);
        if (fraction != 0) {
            const std::uint32_t next = frame + 1 < frames ? frame + 1 : wrapTo;
            std::int32_t nextLeft = 0;
            std::int32_t nextRight = 0;
            ReadFrame<Bits, Channels>(data, next, nextLeft, nextRight);
            // Linear interpolation: between 100 and 200 at fraction 0x80000000 this adds 50. The
            // product needs 64 bits, as the fraction alone fills 32.
            left += static_cast<std::int32_t>((static_cast<std::int64_t>(nextLeft - left) * fraction) >> 32);
            right += static_cast<std::int32_t>((static_cast<std::int64_t>(nextRight - right) * fraction) >> 32);
        }
        sum[2 * i] += ApplyGain(left, gainLeft);
        sum[2 * i + 1] += ApplyGain(right, gainRight);
        position += step;
    }
    s.position = position;
}

// Picks the template instance once per run, so the sample loops carry no format tests. CheckFormat
// has already limited the choice to these four.
void MixRunAny(BufferState& s, std::int32_t* sum, std::uint32_t count) {
    const bool stereo = s.format.channels == 2;
    if (s.format.bitsPerSample == 8)
        stereo ? MixRun<8, 2>(s, sum, count) : MixRun<8, 1>(s, sum, count);
    else
        stereo ? MixRun<16, 2>(s, sum, count) : MixRun<16, 1>(s, sum, count);
}

// Adds one buffer's next `frames` output frames to `sum` and collects the notifications whose
// offsets the play cursor crossed.
void MixBuffer(BufferState& s, std::int32_t* sum, std::uint32_t frames, std::vector<platform::thread::Event>& fired) {
    const std::uint64_t end = static_cast<std::uint64_t>(s.frames) << 32;
    const std::uint32_t before = s.PlayByte();
    bool wrapped = false;
    std::uint32_t done = 0;
    for (;;) {
        // Tested before the exit below, so a cursor that reaches the end on the last frame is
        // wrapped or stopped in this call, not left for the next one.
        if (s.position >= end) {
            // A finished one-shot rewinds, so a later Play starts from the beginning. Returning
            // here also skips the notification check.
            if (!s.looping) {
                s.playing = false;
                s.position = 0;
                return;
            }
            s.position -= end;
            wrapped = true;
        }
        if (done == frames) break;
        // Rounds up to the number of output frames that still start before the end: with 1.25
        // source frames left and a step of 0.5 it gives 3, read at 0, 0.5 and 1.0. The step is
        // never zero because CheckFormat demands at least 100 Hz.
        const std::uint64_t stepsToEnd = (end - s.position + s.step - 1) / s.step;
        const auto n = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames - done, stepsToEnd));
        MixRunAny(s, sum + 2 * done, n);
        done += n;
    }
    if (s.notifications.empty()) return;
    const std::uint32_t after = s.PlayByte();
    for (const Notification& n : s.notifications) {
        // The window leaves out the old cursor and includes the new one, so an offset the cursor
        // stopped on doesn't fire twice. After a wrap from 900 to 100, offsets 950 and 50 fire but
        // 500 does not. Offset 0 can fire only on a wrap.
        const bool crossed = wrapped ? (n.offset > before || n.offset <= after)
                                     : (n.offset > before && n.offset <= after);
        if (crossed) fired.push_back(n.event);
    }
}

Result CheckFormat(const WaveFormat& f) {
    if (f.formatTag != kFormatPcm) return Result::BadFormat;
    if (f.channels != 1 && f.channels != 2) return Result::BadFormat;
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return Result::BadFormat;
    // ReadFrame works out the frame size from channels and bits while the cursor code uses
    // blockAlign, so the two must agree.
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) return Result::BadFormat;
    if (f.samplesPerSec < 100 || f.samplesPerSec > 200000) return Result::BadFormat;
    return Result::Ok;
}

} // namespace

WaveFormat OutputFormat() {
    WaveFormat f;
    f.formatTag = kFormatPcm;
    f.channels = 2;
    f.samplesPerSec = kOutputRate;
    f.bitsPerSample = 16;
    f.blockAlign = 4;
    f.avgBytesPerSec = kOutputRate * 4;
    return f;
}

std::int32_t GainFromMillibels(std::int32_t millibels) {
    // The formula would round to 1 at -10000, so true silence needs its own case.
    if (millibels <= kMinVolume) return 0;
    if (millibels >= 0) return 65536;
    // Dividing by 2000 turns hundredths of a decibel into an amplitude exponent: -2000 is a tenth,
    // 6554.
    return static_cast<std::int32_t>(std::lround(65536.0 * std::pow(10.0, millibels / 2000.0)));
}

// ---- SoundBuffer ----

SoundBuffer::SoundBuffer(std::shared_ptr<detail::MixerCore> core, std::shared_ptr<detail::BufferState> state)
    : core_(std::move(core)), state_(std::move(state)) {}

// Leaving the list under the mutex means no mix is using the buffer as its handle goes. The lock
// is released before the members are, so the mutex outlives it.
SoundBuffer::~SoundBuffer() {
    std::lock_guard lock(core_->mutex);
    auto& list = core_->buffers;
    list.erase(std::remove(list.begin(), list.end(), state_), list.end());
}

// The cursor is not moved: after Stop, play resumes where it was, and on a playing buffer only the
// loop flag changes.
Result SoundBuffer::Play(bool looping) {
    std::lock_guard lock(core_->mutex);
    if (state_->lost) return Result::BufferLost;
    state_->playing = true;
    state_->looping = looping;
    return Result::Ok;
}

Result SoundBuffer::Stop() {
    std::lock_guard lock(core_->mutex);
    state_->playing = false;
    return Result::Ok;
}

Result SoundBuffer::SetCurrentPosition(std::uint32_t byteOffset) {
    std::lock_guard lock(core_->mutex);
    if (byteOffset >= state_->data.size()) return Result::InvalidParam;
    // Rounds down to a whole frame and clears the fraction: with 4-byte frames, offset 10 goes to
    // frame 2.
    state_->position = static_cast<std::uint64_t>(byteOffset / state_->block) << 32;
    return Result::Ok;
}

Result SoundBuffer::GetCurrentPosition(std::uint32_t* play, std::uint32_t* write) const {
    std::lock_guard lock(core_->mutex);
    const BufferState& s = *state_;
    const auto frame = static_cast<std::uint32_t>(s.position >> 32);
    if (play) *play = frame * s.block;
    if (write) {
        std::uint64_t lead = 0;
        // Converts the lead from output to source frames, rounding up: 441 frames at 22050 Hz are
        // 220.5, so 221. A stopped buffer has no lead, and both cursors coincide.
        if (s.playing) lead = ((static_cast<std::uint64_t>(core_->writeLeadFrames) * s.step) + 0xFFFFFFFFu) >> 32;
        *write = static_cast<std::uint32_t>((frame + lead) % s.frames) * s.block;
    }
    return Result::Ok;
}

Result SoundBuffer::SetVolume(std::int32_t millibels) {
    std::lock_guard lock(core_->mutex);
    if (!(state_->flags & kCtrlVolume)) return Result::InvalidCall;
    if (millibels < kMinVolume || millibels > 0) return Result::InvalidParam;
    state_->volume = millibels;
    UpdateGains(*state_);
    return Result::Ok;
}

Result SoundBuffer::SetPan(std::int32_t pan) {
    std::lock_guard lock(core_->mutex);
    if (!(state_->flags & kCtrlPan)) return Result::InvalidCall;
    if (pan < -kMaxPan || pan > kMaxPan) return Result::InvalidParam;
    state_->pan = pan;
    // Counts accepted calls only, including those that repeat the current pan.
    ++state_->panCalls;
    UpdateGains(*state_);
    return Result::Ok;
}

Result SoundBuffer::Lock(std::uint32_t offset, std::uint32_t bytes, void** data) {
    std::lock_guard lock(core_->mutex);
    BufferState& s = *state_;
    if (!data) return Result::InvalidParam;
    *data = nullptr;
    if (s.lost) return Result::BufferLost;
    if (s.locked) return Result::InvalidCall;
    const auto size = static_cast<std::uint32_t>(s.data.size());
    // Comparing with size - offset avoids the overflow offset + bytes could have; the offset test
    // must come first so the subtraction can't go below zero.
    if (bytes == 0 || offset >= size || bytes > size - offset) return Result::InvalidParam;
    if (s.scratch.size() < bytes) {
        try {
            // Sized for the whole buffer at once, so later locks of a larger region need no
            // further allocation.
            s.scratch.resize(s.data.size());
        } catch (const std::bad_alloc&) {
            return Result::OutOfMemory;
        }
    }
    // The region starts with its current contents, so bytes the owner leaves alone survive Unlock.
    std::memcpy(s.scratch.data(), s.data.data() + offset, bytes);
    s.locked = true;
    s.lockOffset = offset;
    s.lockBytes = bytes;
    *data = s.scratch.data();
    return Result::Ok;
}

Result SoundBuffer::Unlock(void* data, std::uint32_t bytes) {
    std::lock_guard lock(core_->mutex);
    BufferState& s = *state_;
    // Fewer bytes than were locked may be handed back; the rest of the copy is dropped. A refused
    // call leaves the buffer locked.
    if (!s.locked || data != s.scratch.data() || bytes > s.lockBytes) return Result::InvalidParam;
    std::memcpy(s.data.data() + s.lockOffset, s.scratch.data(), bytes);
    s.locked = false;
    if (s.flags & kStaticBuffer) std::vector<std::uint8_t>().swap(s.scratch); // written once
    return Result::Ok;
}

// Clears the mark only: data and cursor are as they were, and the owner must call Play again.
Result SoundBuffer::Restore() {
    std::lock_guard lock(core_->mutex);
    state_->lost = false;
    return Result::Ok;
}

Result SoundBuffer::SetNotificationPositions(std::span<const Notification> positions) {
    std::lock_guard lock(core_->mutex);
    BufferState& s = *state_;
    if (!(s.flags & kCtrlPositionNotify) || s.playing) return Result::InvalidCall;
    // All offsets are checked before the list is replaced, so a refused call keeps the old
    // notifications. An empty span clears them.
    for (const Notification& n : positions)
        if (n.offset >= s.data.size()) return Result::InvalidParam;
    s.notifications.assign(positions.begin(), positions.end());
    return Result::Ok;
}

bool SoundBuffer::Playing() const {
    std::lock_guard lock(core_->mutex);
    return state_->playing;
}
std::int32_t SoundBuffer::Volume() const {
    std::lock_guard lock(core_->mutex);
    return state_->volume;
}
std::int32_t SoundBuffer::Pan() const {
    std::lock_guard lock(core_->mutex);
    return state_->pan;
}
std::uint32_t SoundBuffer::Bytes() const {
    std::lock_guard lock(core_->mutex);
    return static_cast<std::uint32_t>(state_->data.size());
}
std::uint64_t SoundBuffer::PanCalls() const {
    std::lock_guard lock(core_->mutex);
    return state_->panCalls;
}

// ---- AudioDevice ----

AudioDevice::AudioDevice(std::uint32_t writeLeadFrames) : core_(std::make_shared<detail::MixerCore>()) {
    core_->writeLeadFrames = writeLeadFrames;
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::SetWriteLead(std::uint32_t frames) {
    std::lock_guard lock(core_->mutex);
    core_->writeLeadFrames = frames;
}

Result AudioDevice::CreateSoundBuffer(const BufferDesc& desc, std::shared_ptr<SoundBuffer>* out) {
    if (!out) return Result::InvalidParam;
    // Cleared first, so a failure after this point leaves the caller with null rather than an old
    // buffer.
    out->reset();
    if (const Result r = CheckFormat(desc.format); r != Result::Ok) return r;
    // The upper limit keeps byte offsets and frame counts within 32 bits; the last test guarantees
    // at least one whole frame.
    if (desc.bytes < 4 || desc.bytes > 0x0FFFFFFFu || desc.bytes < desc.format.blockAlign) return Result::InvalidParam;
    auto state = std::make_shared<detail::BufferState>();
    state->flags = desc.flags;
    state->format = desc.format;
    try {
        // Starts as silence, which is 0x80 for unsigned 8-bit samples and 0 for 16-bit ones.
        state->data.assign(desc.bytes, desc.format.bitsPerSample == 8 ? 0x80 : 0x00);
    } catch (const std::bad_alloc&) {
        return Result::OutOfMemory;
    }
    state->block = desc.format.blockAlign;
    // Rounds down, so a trailing partial frame is never played.
    state->frames = desc.bytes / state->block;
    state->step = (static_cast<std::uint64_t>(desc.format.samplesPerSec) << 32) / kOutputRate;
    {
        std::lock_guard lock(core_->mutex);
        core_->buffers.push_back(state);
    }
    // The constructor is private, so make_shared can't reach it; AudioDevice can, as a friend.
    out->reset(new SoundBuffer(core_, std::move(state)));
    return Result::Ok;
}

void AudioDevice::Mix(std::int16_t* out, std::uint32_t frames) {
    std::vector<platform::thread::Event> fired;
    {
        std::lock_guard lock(core_->mutex);
        auto& sum = core_->sum;
        if (sum.size() < 2u * frames) sum.resize(2u * frames);
        std::fill(sum.begin(), sum.begin() + 2 * frames, 0);
        core_->fired.clear();
        for (const auto& buffer : core_->buffers)
            if (buffer->playing) MixBuffer(*buffer, sum.data(), frames, core_->fired);
        // Clipping waits until all buffers are summed: 30000 + 10000 - 20000 comes out as 20000,
        // while 40000 is cut to 32767.
        for (std::uint32_t i = 0; i < 2 * frames; ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
        // Moves the events out so they are set without the mutex, and a woken owner can call Lock
        // without waiting for this mix to let go.
        fired.swap(core_->fired);
    }
    for (auto& event : fired) event.Set();
    std::lock_guard lock(core_->mutex);
    // The old entries this hands back are the reason the list is cleared before each mix.
    if (core_->fired.capacity() < fired.capacity()) core_->fired.swap(fired); // keep the storage
}

// Returns copies so that callers wait without the mutex; holding it would block the very owners
// they wait for.
std::vector<platform::thread::Event> AudioDevice::PlayingNotificationEvents() const {
    std::vector<platform::thread::Event> events;
    std::lock_guard lock(core_->mutex);
    for (const auto& buffer : core_->buffers)
        if (buffer->playing)
            for (const Notification& n : buffer->notifications) events.push_back(n.event);
    return events;
}

// Affects the buffers that exist now; Play and Lock then refuse until Restore is called on each.
void AudioDevice::LoseBuffers() {
    std::lock_guard lock(core_->mutex);
    for (const auto& buffer : core_->buffers) {
        buffer->lost = true;
        buffer->playing = false;
    }
}

} // namespace platform::audio
