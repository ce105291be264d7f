/*
 * Moves the boss and times her attacks. Act counts down a pause or runs Enter or Fight, which move
 * only baseX and baseY; the drawn position is worked out from them at the end, with the bob added.
 * Shots fired in Fight therefore leave from the position of the previous update. Fans, one upward
 * spiral and three downward ones follow in a cycle, and they share volleyCount.
 */
#include "stage/stage4/Valkyrie.hpp"

#include "enemy/EnemyBullet.hpp"
#include "enemy/EnemyNormalBullet3.hpp"
#include "enemy/FireAlong.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "stage/BossDeath.hpp"
#include "stage/WaitCommand.hpp"

#include <cmath>

namespace {

// A spiral is over once its angle has gone a full turn.
constexpr float kFullTurn = 6.2839f;

void LoadPart(Image& image, const char* file) {
    image.Load(file, false);
    image.SetRect(0, 0, 256, 256);
}

}  // namespace

Valkyrie::Valkyrie() {
    // Indexed by the game level; the two highest levels share a value.
    static const std::int32_t kHp[] = {25000, 30000, 40000, 40000};
    LoadPart(bodyImage, "gfx/stage4/body0.tga");
    LoadPart(legImage, "gfx/stage4/leg0.tga");
    LoadPart(wingImage, "gfx/stage4/wing.tga");
    x = 0.0f;
    y = 500.0f;
    vx = -0.5f;
    vy = 0.0f;
    width = 95;
    height = 81;
    hitRect = {-43, -88, 37, 92};
    debrisCount = 200;
    hp = kHp[CurrentGameLevel()];
}

void Valkyrie::Act() {
    // Act goes on whatever the queue holds; the pauses in the fight come from waitFrames.
    commandQueue.Run([](CommandQueue& queue) { queue.Append(new WaitCommand(240)); });

    // A pause stops the movement of the base point, the wander timer and the shots, but she keeps
    // bobbing.
    if (waitFrames > 0) {
        waitFrames -= 1;
    } else if (mode == kEntry) {
        Enter();
    } else {
        Fight();
    }

    x = baseX;
    bobAngle += 0.03f;
    y = baseY + 15.0f * std::sin(bobAngle);
}

void Valkyrie::Enter() {
    // Each frame covers a ninetieth of the gap that is left, about 7 px at first and ever less.
    // She would only creep up on 640, so the entry ends at 550, after about 176 frames.
    vx = (640.0f - baseX) * 0.011111111f;
    vy = (240.0f - baseY) * 0.011111111f;
    baseX += vx;
    baseY += vy;
    if (baseX >= 550.0f) {
        waitFrames = 180;
        mode = kFight;
    }
}

void Valkyrie::Fight() {
    // A fortieth of the remaining gap a frame: within the 300 frames of one wander point she has
    // all but reached it.
    vx = (wanderX - baseX) * 0.025f;
    vy = (wanderY - baseY) * 0.025f;
    baseX += vx;
    baseY += vy;
    wanderTimer += 1;
    if (wanderTimer >= 300) {
        wanderTimer = 0;
        const int xDraw = rng.Next();
        wanderX = static_cast<float>(500 + xDraw % 120);
        const int yDraw = rng.Next();
        wanderY = static_cast<float>(110 + yDraw % 360);
    }

    switch (attackPhase) {
        // A fan every 6 frames, 7 fans to a round, 5 rounds to the phase. After the downward
        // spirals volleyCount stands at 3, so the first round then has only 4 fans. The last
        // round's pause of 60 is replaced by 120.
        case kFans:
            shotTimer += 1;
            if (shotTimer <= 5) return;
            shotTimer = 0;
            FireFan();
            volleyCount += 1;
            if (volleyCount <= 6) return;
            volleyCount = 0;
            waitFrames = 60;
            roundCount += 1;
            if (roundCount <= 4) return;
            roundCount = 0;
            attackPhase = kSpiralUp;
            waitFrames = 120;
            return;
        case kSpiralUp:
            // One call turns the angle by 0.1 + 7 * 0.015 = 0.205, so the full turn is passed on
            // the 31st frame. The downward spiral follows without a pause.
            Spiral(0.1f, 0.015f);
            if (spiralAngle > kFullTurn) {
                attackPhase = kSpiralDown;
                spiralAngle = 0.0f;
            }
            return;
        case kSpiralDown:
            Spiral(-0.1f, -0.015f);
            if (spiralAngle < -kFullTurn) {
                // Three of these; the count is left standing, so the next fans come short.
                volleyCount += 1;
                spiralAngle = 0.0f;
                waitFrames = 120;
                if (volleyCount > 2) {
                    attackPhase = kFans;
                    waitFrames = 240;
                }
            }
            return;
        default:
            return;
    }
}

void Valkyrie::FireFan() {
    // Aimed once for the whole fan, whose bullets lie 0.2 radians apart.
    const float a = AngleToPlayer();
    const float fromX = x + static_cast<float>(centerOffsetX);
    const float fromY = y + static_cast<float>(centerOffsetY);
    for (std::int32_t i = 0; i < 8; ++i) {
        const float b = a - 0.3f + 0.2f * static_cast<float>(i);
        FireAlong<EnemyNormalBullet3>(fromX, fromY, b, 210.0f);
    }
}

// spiralAngle carries over from frame to frame, so each burst starts where the last one ended.
// Within a burst the speed climbs from 2.0 to 3.5, which bends the arm as it spreads.
void Valkyrie::Spiral(float turn, float step) {
    spiralAngle += turn;
    for (std::int32_t i = 0; i < 7; ++i) {
        spiralAngle += step;
        AddToWorld(new EnemyBullet(x, y, spiralAngle, 2.0f + 0.25f * static_cast<float>(i), 0));
    }
}

void Valkyrie::Draw() {
    for (Image* part : {&wingImage, &legImage, &bodyImage}) {
        part->scaleX = 1.0f;
        part->scaleY = 1.0f;
    }
    wingImage.Draw(x + 20.0f, y - 10.0f, 1.0f, 0.0f, 1);
    legImage.Draw(x + 1.0f, y + 8.0f, 1.0f, 0.0f, 1);
    bodyImage.Draw(x, y, 1.0f, 0.0f, 1);
}

void Valkyrie::Die() {
    PayBossDefeat(*this, 80000, 400, kCoinL);
    EnemyBase::Die();
}

void Valkyrie::DeathSequence() { BossDeathSequence(*this, 180, StartStageClear); }
