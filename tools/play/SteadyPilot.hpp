#pragma once
// A steady player for headless runs of a stage (the attract demos' recordings, the stages' own
// runs): it holds Shot, flies to the height of the nearest enemy the shots can find, keeps to the
// left of the field and taps Sub now and then. It only reads the world and the heroine; it never
// changes them or draws a random number, so a run it flies repeats exactly. `Next` gives the
// input byte of the coming frame; `Press` turns a byte into held keys of the scripted input
// devices, for a run that reads the devices as a player's would.
#include "enemy/EnemyBase.hpp"
#include "lib/myInput.hpp"
#include "object/NivoraObjectManager.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "player/PlayerBase.hpp"

#include <cmath>
#include <cstdint>

namespace stageplay {

class SteadyPilot {
public:
    // The input byte for the coming frame, from the world as it stands.
    InputByte Next(const NivoraObjectManager& world, const PlayerBase* heroine) {
        ++frame_;
        InputByte byte = input_bits::Shot;
        // Sub for 20 frames of every 300: the rapid mode and its lock-on.
        if (frame_ % 300 < 20) byte |= input_bits::Sub;
        if (heroine == nullptr) return byte;

        const float cx = heroine->x + static_cast<float>(heroine->centerOffsetX);
        const float cy = heroine->y + static_cast<float>(heroine->centerOffsetY);
        float targetY = kRestY;
        float nearest = -1.0f;
        for (const auto& [serial, entry] : world.enemies) {
            const EnemyBase& enemy = *entry.enemy;
            const float ex = enemy.x + static_cast<float>(enemy.centerOffsetX);
            const float ey = enemy.y + static_cast<float>(enemy.centerOffsetY);
            const float d = std::hypot(ex - cx, ey - cy);
            if (nearest < 0.0f || d < nearest) {
                nearest = d;
                targetY = ey;
            }
        }
        if (targetY < cy - kSlack) byte |= input_bits::Up;
        if (targetY > cy + kSlack) byte |= input_bits::Down;
        if (heroine->x < kLeftmost) byte |= input_bits::Right;
        if (heroine->x > kRightmost) byte |= input_bits::Left;
        return byte;
    }

    // Holds exactly the keys of `byte` on the scripted devices: the arrows and the configured
    // Shot, Sub, Bom and Boost keys of `input`.
    static void Press(platform::ScriptedInput& keys, const myInput& input, InputByte byte) {
        keys.ReleaseAll();
        const struct {
            InputByte bit;
            std::uint8_t key;
        } map[] = {{input_bits::Up, 200},        {input_bits::Down, 208},      {input_bits::Left, 203},
                   {input_bits::Right, 205},     {input_bits::Shot, input.KeyShot}, {input_bits::Sub, input.KeySub},
                   {input_bits::Bom, input.KeyBom}, {input_bits::Boost, input.KeyBoost}};
        for (const auto& m : map)
            if (byte & m.bit) keys.Hold(m.key);
    }

private:
    static constexpr float kRestY = 240.0f;   // where she waits with no enemy about
    static constexpr float kSlack = 6.0f;     // close enough in height
    static constexpr float kLeftmost = 60.0f;
    static constexpr float kRightmost = 120.0f;

    std::int64_t frame_ = 0;
};

}  // namespace stageplay
