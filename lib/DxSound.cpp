#include "lib/DxSound.hpp"

#include "core/Log.hpp"

DxSound* DxSound::instance_ = nullptr;

DxSound::DxSound() { instance_ = this; }

DxSound::~DxSound() {
    primaryBuffer_ = false;
    directSound_.reset();
    if (instance_ == this) instance_ = nullptr;
}

SoundResult DxSound::Init(const void* window) {
    using namespace platform::audio;
    Log("DirectSound8 初期化開始\n");
    window_ = window;

    std::unique_ptr<AudioDevice> device;
    if (const Result r = CreateAudioDevice(&device); r != kOk || !device) {
        Log("\tDirectSoundCreate8失敗\n");
        return r != kOk ? r : kFail;
    }
    directSound_ = std::move(device);

    if (const Result r = directSound_->OpenOutput(); r != kOk) {
        Log("\tプライマリバッファの初期化失敗\n");
        return r;
    }
    primaryBuffer_ = true;

    if (const Result r = directSound_->SetOutputFormat(OutputFormat()); r != kOk) {
        Log("\tプライマリバッファのフォーマット設定失敗\n");
        return r;
    }

    enabled = true;
    Log("\t初期化完了\n\n");
    return 0;
}
