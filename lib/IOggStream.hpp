#pragma once
// The music stream. The bare interface is the silent stream: every operation returns at once and
// makes no sound. COggStream is the streaming player.
namespace platform::audio {
class AudioDevice;
}

class IOggStream {
public:
    virtual ~IOggStream() = default;
    virtual void Init(platform::audio::AudioDevice* /*directSound*/) {}
    virtual void Reset() {}
    virtual void Play() {}
    virtual void Stop() {}
    virtual int Open(const char* /*file*/, bool /*loop*/) { return 0; }
    virtual int OpenWithLoop(const char* /*first*/, const char* /*follow*/) { return 0; }
};
