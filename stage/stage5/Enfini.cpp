/*
 * Runs the final boss as a fade, a sword script and a drift. While it appears or vanishes, Act
 * returns early, so script and drift stand still and go on from where they stopped. Once it is
 * fully present, the queue runs first and the movement follows, so swords are placed from the
 * previous update's position. The sword commands reach back into the boss for its centre, its aim
 * and poseTimer.
 */
#include "stage/stage5/Enfini.hpp"

#include "enemy/KindParts.hpp"
#include "stage/BossDeath.hpp"
#include "stage/WaitCommand.hpp"
#include "stage/stage5/EnfiniCommand.hpp"

#include <algorithm>
#include <cmath>

Enfini* CurrentEnfini = nullptr;

namespace {

// One cycle of the sword script, the pauses between its patterns included.
void SwordScript(CommandQueue& queue, Enfini& boss) {
    queue.Append(new TaskSwordCommand1(boss));
    queue.Append(new WaitCommand(120));
    queue.Append(new TaskSwordCommand2(boss));
    queue.Append(new WaitCommand(60));
    queue.Append(new TaskSwordCommand2(boss));
    queue.Append(new WaitCommand(60));
    queue.Append(new TaskSwordCommand2(boss));
    queue.Append(new WaitCommand(120));
    queue.Append(new TaskSwordCommand4(boss));
    queue.Append(new WaitCommand(120));
    queue.Append(new TaskSwordCommand5(boss));
    queue.Append(new WaitCommand(120));
    queue.Append(new TaskSwordCommand3(boss));
    queue.Append(new WaitCommand(240));
}

}  // namespace

Enfini::Enfini() {
    static const std::int32_t kHp[] = {55000, 60000, 70000, 70000};
    normal.Load("gfx/stage5/boss0.tga");
    normal.SetRect(0, 0, 120, 168);
    pose.Load("gfx/stage5/boss1.tga");
    pose.SetRect(0, 0, 120, 168);
    x = 500.0f;
    y = 240.0f;
    vx = -0.5f;
    vy = 0.0f;
    width = 95;
    height = 81;
    hitRect = {-43, -78, 37, 62};
    debrisCount = 200;
    hp = kHp[CurrentGameLevel()];
    CurrentEnfini = this;
    // Queued ahead of the script, so the first pattern waits for it.
    commandQueue.Append(new WaitCommand(90));
}

Enfini::~Enfini() {
    if (CurrentEnfini == this) CurrentEnfini = nullptr;
}

// x falls in 500 to 599 and y in 80 to 479. The generator has a fixed seed, so swapping the two
// draws would change the whole path.
void Enfini::DrawPoint(float& px, float& py) {
    const int xDraw = random.Next();
    px = 500.0f + static_cast<float>(xDraw % 100);
    const int yDraw = random.Next();
    py = 80.0f + static_cast<float>(yDraw % 400);
}

void Enfini::Act() {
    // Counted before the fade returns, so the pose also runs out during a fade.
    poseTimer = std::max(poseTimer - 1, 0);
    if (fadeState == 1) {
        // A full fade takes about 100 frames. The exact comparison works because min clamps alpha
        // to 1.0f itself.
        alpha = std::min(alpha + 0.01f, 1.0f);
        if (alpha == 1.0f) fadeState = 0;
        return;
    }
    if (fadeState == -1) {
        alpha = std::max(alpha - 0.01f, 0.0f);
        if (alpha > 0.0f) return;
        // Gone: it comes back at a new point.
        DrawPoint(baseX, baseY);
        // The lines that normally set x and y are skipped during a fade, so without this it would
        // reappear at the old place.
        y = baseY;
        x = baseX;
        fadeState = 1;
        return;
    }

    commandQueue.Run([this](CommandQueue& queue) { SwordScript(queue, *this); });

    vx = (targetX - baseX) * 0.025f;
    vy = (targetY - baseY) * 0.025f;
    baseX += vx;
    baseY += vy;
    // Six targets of 180 frames make 1080 frames between two vanishings. The sixth target is
    // already drawn when the fade begins, and it drifts there after coming back.
    if (++driftFrames == 180) {
        driftFrames = 0;
        DrawPoint(targetX, targetY);
        // After six targets it vanishes, to come back elsewhere.
        if (++targetsTaken == 6) {
            targetsTaken = 0;
            fadeState = -1;
        }
    }
    // The bob is added to y alone and never to baseY, so it can't build up in the drift.
    bobPhase += 0.03f;
    y = baseY + 15.0f * std::sin(bobPhase);
    x = baseX;
}

void Enfini::Draw() {
    Image& picture = poseTimer > 0 ? pose : normal;
    picture.scaleX = 1.0f;
    picture.scaleY = 1.0f;
    picture.Draw(x, y, alpha, 0.0f, 1);
}

void Enfini::Die() {
    PayBossDefeat(*this, 80000, 700, kCoinL);
    EnemyBase::Die();
}

void Enfini::DeathSequence() { BossDeathSequence(*this, 180, StartStageClear); }
