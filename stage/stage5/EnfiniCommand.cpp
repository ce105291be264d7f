/*
 * Fires Enfini's sword patterns. In each one Due sets the pace, and count, the number of volleys
 * already fired, decides when to finish and mostly shapes the next volley too. It is raised after
 * the shot, so the first volley is number 0.
 */
#include "stage/stage5/EnfiniCommand.hpp"

#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "stage/stage5/Enfini.hpp"
#include "stage/stage5/EnfiniSword.hpp"

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;

std::int32_t Level() { return CurrentGameLevel(); }

void AddSword(EnfiniSword* sword) { AddToWorld(sword); }

}  // namespace

// True on every call number wait + 1, so Due(60) fires each 61st update. A negative timer puts off
// the first volley.
bool TaskSwordCommand::Due(std::int32_t wait) {
    if (++timer <= wait) return false;
    timer = 0;
    return true;
}

void TaskSwordCommand1::Update() {
    if (!Due(60)) return;
    const int headingDraw = random.Next();
    // From -0.78 to 0.78 radians, about 45 degrees either side of straight right.
    const float heading = static_cast<float>(headingDraw % 157 - 78) * 0.01f;
    AddSword(new EnfiniSword3(boss.CentreX() - 30.0f, boss.CentreY(), heading, 5.0f, 0.1f));
    if (++count > 10) Finish();
}

void TaskSwordCommand2::Update() {
    if (!started) {
        started = true;
        // Due(2) first passes on the 103rd update, then every third, so the pose shows well before
        // the first sword.
        timer = -100;
        boss.poseTimer = 120;
    }
    if (!Due(2)) return;
    // Aimed anew for each sword, so the fan follows her. At level 1 it sweeps from 5/32 of pi on
    // one side of her to the same on the other.
    const float aim = boss.AngleToPlayer();
    const float heading = aim - 5.0f * kPi / 32.0f + static_cast<float>(count) * kPi / 32.0f;
    AddSword(new EnfiniSword(boss.CentreX() + 20.0f, boss.CentreY(), heading, 5.0f));
    static const std::int32_t kLast[] = {5, 10, 15, 18};
    if (++count > kLast[Level()]) Finish();
}

void TaskSwordCommand3::Update() {
    if (!Due(180)) return;
    // The third ring, slower to brake, only above Easy; Easy still waits for its turn.
    if (count < 2 || Level() > 0) {
        const float braking = count < 2 ? 0.1f : 0.03f;
        for (int i = 0; i < 32; ++i) {
            const float heading = static_cast<float>(i) * kPi / 16.0f;
            AddSword(new EnfiniSword3(boss.CentreX(), boss.CentreY(), heading, 5.0f, braking));
        }
    }
    if (++count > 2) Finish();
}

void TaskSwordCommand4::Update() {
    if (!Due(1)) return;
    // count * 0.1 runs from 0 to 3.1, half a sine wave: the pair parts to about 100 px each way
    // near count 16 and closes again.
    const float spread = 100.0f * std::sin(static_cast<float>(count) * 0.1f);
    AddSword(new EnfiniSword(boss.CentreX() + 100.0f, boss.CentreY() + spread, kPi, 7.0f));
    AddSword(new EnfiniSword(boss.CentreX() + 100.0f, boss.CentreY() - spread, kPi, 7.0f));
    if (++count > 31) Finish();
}

void TaskSwordCommand5::Update() {
    if (!Due(2)) return;
    // count * 0.2 reaches 12.8, just over two full waves.
    const float wave = 200.0f * std::sin(static_cast<float>(count) * 0.2f);
    AddSword(new EnfiniSword(boss.CentreX() + 100.0f, boss.CentreY() + wave, kPi, 5.0f));
    if (++count > 64) Finish();
}
