/*
 * Turns one WAV file into one static sound buffer and plays it from there. Load has WaveFile check
 * and read the file, then copies the bytes into a new buffer; until that has worked, Play and
 * SetPanFromX do nothing. The last pan sent is remembered, so the buffer hears only of changes.
 */
#include "lib/SoundEffect.hpp"

#include "core/Log.hpp"
#include "lib/DxSound.hpp"
#include "lib/WaveFile.hpp"
#include "platform/system/MessageBox.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

void ShowError(const char* text) {
    platform::ShowMessageBox({text, "error", platform::BoxButtons::Ok, platform::BoxIcon::Exclamation,
                              platform::BoxAnswer::Ok});
}

} // namespace

SoundEffect::~SoundEffect() {
    if (DxSound::GetInstance() && buffer_) buffer_->Stop();
    buffer_.reset();
}

bool SoundEffect::Load(const char* file) {
    using namespace platform::audio;
    DxSound* sound = DxSound::GetInstance();
    // These refusals come before the reset below and show no box, so a sound already loaded stays.
    // A failure further down leaves the object without a buffer.
    if (!sound || !sound->enabled || !sound->DirectSound() || !file) return false;

    buffer_.reset();
    fileName_ = file;
    // A sound that cannot be used stays silent; the game goes on without it.
    const auto refuse = [file](const char* box) {
        Log("sound %s cannot be used: it stays silent\n", file);
        ShowError(box);
        return false;
    };
    WaveFile wave;
    if (wave.Open(file) != 0) return refuse("WAVEが見つかりません");
    std::vector<std::uint8_t> data;
    std::uint32_t read = 0;
    try {
        data.resize(wave.DataSize()); // no larger than the file: checked at open
    } catch (const std::bad_alloc&) {
        return refuse("WAVEが見つかりません");
    }
    if (wave.Read(wave.DataSize(), data.data(), &read) != 0) return refuse("WAVEが見つかりません");
    BufferDesc desc;
    desc.flags = kCtrlPan | kCtrlVolume | kStaticBuffer;
    // A successful read right after Open takes the whole chunk, so this equals DataSize.
    desc.bytes = read;
    desc.format = *wave.Format();
    wave.Close();

    std::shared_ptr<SoundBuffer> buffer;
    if (sound->DirectSound()->CreateSoundBuffer(desc, &buffer) != Result::Ok) return refuse("サウンドバッファが生成できません");
    void* region = nullptr;
    if (buffer->Lock(0, read, &region) == Result::Ok) {
        std::copy(data.begin(), data.begin() + read, static_cast<std::uint8_t*>(region));
        buffer->Unlock(region, read);
    }
    buffer_ = std::move(buffer);
    volume_ = 0;
    pan_ = 0;
    plays_ = 0;
    return true;
}

void SoundEffect::Play() {
    if (!buffer_) return;
    ++plays_;
    buffer_->Stop();
    buffer_->SetCurrentPosition(0);
    buffer_->Play(false);
}

std::int32_t SoundEffect::PanFromX(float x) {
    // The 640 pixels span 5000 units: x 480 gives 160 * 0.003125 * 2500 = 1250. The limits of
    // 10000 are reached only at x -960 and 1600.
    double p = (x - 320) * 0.003125 * 2500;
    // Tested before the clamp, which would let a NaN through to an undefined integer conversion.
    if (std::isnan(p)) p = 0; // no position: centre
    p = std::clamp(p, -10000.0, 10000.0);
    return static_cast<std::int32_t>(p); // toward zero
}

void SoundEffect::SetPanFromX(float x) {
    if (!buffer_) return;
    const std::int32_t p = PanFromX(x);
    if (p != pan_) {
        pan_ = p;
        buffer_->SetPan(p);
    }
}
