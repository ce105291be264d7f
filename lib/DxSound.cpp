/*
 * Opens the sound device in three steps, creation, output and format, and returns the code of the
 * first that fails; enabled is set only after the last.
 */
#include "lib/DxSound.hpp"

#include "core/Log.hpp"
#include "platform/Backends.hpp"

DxSound* DxSound::instance_ = nullptr;

DxSound::DxSound() { instance_ = this; }

DxSound::~DxSound() {
    directSound_.reset();
    if (instance_ == this) instance_ = nullptr;
}

SoundResult DxSound::Init() {
    using namespace platform::audio;
    Log("DirectSound8 初期化開始\n");

    std::unique_ptr<AudioDevice> device;
    if (const Result r = CreateAudioDevice(&device); r != Result::Ok || !device) {
        Log("\tDirectSoundCreate8失敗\n");
        // Creation may report Ok and still give no device; that becomes Failed, so 0 is not
        // returned without one.
        return SoundCode(r != Result::Ok ? r : Result::Failed);
    }
    directSound_ = std::move(device);

    if (const Result r = directSound_->OpenOutput(); r != Result::Ok) {
        Log("\tプライマリバッファの初期化失敗\n");
        return SoundCode(r);
    }

    if (const Result r = directSound_->SetOutputFormat(OutputFormat()); r != Result::Ok) {
        Log("\tプライマリバッファのフォーマット設定失敗\n");
        return SoundCode(r);
    }

    enabled = true;
    Log("\t初期化完了\n\n");
    return 0;
}
