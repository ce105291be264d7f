#pragma once
// The selects' key repeat: a held arrow moves once every 0.3 s, and at once after a pause.

struct KeyRepeat {
    // Counts a frame; whether a held key may move on it.
    bool Tick() {
        seconds += kFrameTime;
        return seconds > kDelay;
    }
    // A move was made: the next waits the whole delay.
    void Restart() { seconds = 0.0f; }

    float seconds = 0.0f;
    static constexpr float kFrameTime = 0.01666f;
    static constexpr float kDelay = 0.3f;
};
