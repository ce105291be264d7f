/*
 * Builds and runs a chain of linked parts in which just the head is steered. The head's Act runs
 * its command queue, which turns and moves it, and then records the new position; each body
 * segment and the tail read their place from the recorded positions of their leader and record
 * their own in turn. Hits on those segments travel the other way, through CurrentSerpent to the
 * head. The constructor owns all parts until OnStart gives them to the world, and the head's death
 * starts theirs.
 */
#include "stage/stage3/Serpent.hpp"

#include "core/GameData.hpp"
#include "enemy/Coin.hpp"
#include "enemy/CoinL.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/Pictures.hpp"
#include "stage/BossDeath.hpp"
#include "stage/stage3/SerpentCommand.hpp"

#include <algorithm>
#include <cmath>

Serpent* CurrentSerpent = nullptr;

namespace {

constexpr float kPi = 3.1415927f;
constexpr std::int32_t kSegmentHp = 999999999;
constexpr int kBodies = 41;

}  // namespace

// The histories start full, so a follower can read entry 3 before its leader has taken a step;
// until real positions reach that entry it gets (740, 480).
SerpentBase::SerpentBase() : historyX(kHistory, 740.0f), historyY(kHistory, 480.0f) {}

void SerpentBase::Act() { StepHistory(); }

void SerpentBase::StepHistory() {
    historyX.pop_back();
    historyY.pop_back();
    historyX.push_front(x);
    historyY.push_front(y);
}

void SerpentBase::DeathSequence() {
    // The count goes up before the test: a delay of 121 gives 120 falling frames and the burst on
    // the next call.
    if (++deathFrame < deathDelay) {
        vy += 0.01f;
        x += vx;
        y += vy;
        return;
    }
    BossBurst(*this);
    Kill();
}

void BodyBase::Act() {
    // Entry 0 is the leader's latest recorded place, so with a head swimming 3 px a frame entry 3
    // lies 9 px back along its path.
    x = leader->historyX[3];
    y = leader->historyY[3];
    angle = std::atan2(leader->y - y, leader->x - x) + kPi;
    StepHistory();
}

void BodyBase::Damage(std::int32_t amount) {
    // A segment may outlive the head by up to 41 frames of its fall: then nothing is passed on.
    Serpent* head = CurrentSerpent;
    // The 1 added makes even a weak hit count: 5 costs the head 1, and 100 costs it 11.
    if (head && head->hp > 0) head->Damage(amount / 10 + 1);
}

std::int32_t BodyBase::DamageByShot(std::int32_t amount, float shotX, float shotY) {
    Serpent* head = CurrentSerpent;
    // Integer division drops small shots: 12 passes on 0, 26 passes on 2.
    if (head && head->hp > 0) head->Damage(amount / 13);
    return EnemyBase::DamageByShot(0, shotX, shotY);
}

Body::Body(SerpentBase& leader, float scale) : scale(scale) {
    this->leader = &leader;
    hp = kSegmentHp;
    hitRect = {-20, -20, 20, 20};
    x = leader.x + spacing;
    y = leader.y;
}

void Body::Draw() {
    // All bodies share the picture the stage loads under this name, so rectangle and scale are set
    // again for each one.
    Image* picture = FindPicture("SerpentBody");
    if (!picture) return;
    picture->SetRect(0, 0, 64, 64);
    picture->scaleX = scale;
    picture->scaleY = scale;
    picture->Draw(x, y, 1.0f, angle, 1);
}

Tail::Tail(SerpentBase& leader) {
    this->leader = &leader;
    image.Load("gfx/serpent/tail.tga", false);
    image.SetRect(0, 0, 128, 104);
    image.SetCenter(16, 55);
    hp = kSegmentHp;
    hitRect = {-20, -20, 20, 20};
    x = leader.x + 18.0f;
    y = leader.y;
}

void Tail::Draw() {
    image.scaleX = 1.0f;
    image.scaleY = 1.0f;
    image.Draw(x, y, 1.0f, angle + 0.4f, 1);
}

Fin::Fin(SerpentBase& anchor) : anchor(&anchor) {
    hp = kSegmentHp;
    x = anchor.x;
    y = anchor.y;
}

void Fin::Act() {
    // The angle must be taken before the fin moves, while x and y still hold its last place. With
    // distance 0 that is where the anchor was: an anchor gone from (100, 100) to (97, 100) gives
    // atan2(0, 3) = 0, pointing right, away from the motion.
    finAngle = std::atan2(y - anchor->y, x - anchor->x);
    x = anchor->x + distance * std::cos(finAngle);
    y = anchor->y + distance * std::sin(finAngle);
    StepHistory();
}

void Fin::Draw() {
    Image* picture = FindPicture("SerpentFin");
    if (!picture) return;
    picture->SetRect(0, 0, 123, 146);
    picture->SetCenter(13, 112);
    picture->scaleX = 1.0f;
    picture->scaleY = 1.0f;
    picture->Draw(x, y, 1.0f, finAngle, 1);
}

Serpent::Serpent() {
    head.Load("SerpentHead", "gfx/serpent/head.tga", false);
    head.SetRect(0, 0, 156, 113);
    head.SetCenter(84, 92);
    jaw.Load("SerpentJaw", "gfx/serpent/jaw.tga", false);
    jaw.SetRect(0, 0, 61, 53);
    jaw.SetCenter(42, 7);
    width = 156;
    height = 113;
    hitRect = {-32, -32, 32, 32};
    static constexpr std::int32_t kHp[4] = {15000, 20000, 25000, 25000};
    hp = kHp[CurrentGameLevel()];
    debrisCount = 200;
    x = 1024.0f;
    y = 560.0f;

    // Each segment is drawn behind the one ahead of it and bursts a frame after it.
    SerpentBase* ahead = this;
    for (int i = 0; i < kBodies; ++i) {
        const float scale = i == 0 ? 0.9f : i == kBodies - 1 ? 0.83f : 1.0f;
        auto body = std::make_unique<Body>(*ahead, scale);
        body->priority = ahead->priority + 1;
        body->deathDelay = i == kBodies - 1 ? 161 : 121 + i;
        ahead = body.get();
        segments.push_back(body.get());
        // Moving the unique_ptr leaves the segment where it is, so the raw pointers in segments
        // and leader stay valid.
        unplaced_.push_back(std::move(body));
    }
    auto tail = std::make_unique<Tail>(*ahead);
    tail->priority = ahead->priority + 1;
    // With no delay the tail bursts on its first death step, long before the bodies at 121 to 161.
    tail->deathDelay = 0;
    segments.push_back(tail.get());
    unplaced_.push_back(std::move(tail));

    auto finPart = std::make_unique<Fin>(*segments[2]);
    finPart->priority = segments[2]->priority + 1;
    finPart->deathDelay = 122;
    fin = finPart.get();
    unplaced_.push_back(std::move(finPart));

    CurrentSerpent = this;
    // The command copies the head's position as the start of its wave, so x and y must be set
    // before this.
    commandQueue.Append(new DakouCommand(*this));
}

Serpent::~Serpent() {
    if (CurrentSerpent == this) CurrentSerpent = nullptr;
}

void Serpent::OnStart() {
    // Without a world nothing is released, and unplaced_ keeps owning the parts.
    if (!theGame || !theGame->world) return;
    NivoraObjectManager& world = *theGame->world;
    // Every second segment can be found by shots; the others, the tail among them, and the fin
    // only by what walks the whole world.
    for (std::size_t i = 0; i < unplaced_.size(); ++i) {
        SerpentBase* part = unplaced_[i].release();
        // The tail has index 41 and is left out by being odd; the fin has 42 and needs the test of
        // its own.
        if (i % 2 == 0 && part != fin) {
            world.AddEnemy(part);
        } else {
            world.Add(part);
        }
    }
    unplaced_.clear();
}

float Serpent::SteerToward(float targetX, float targetY) {
    const float dx = targetX - x;
    const float dy = targetY - y;
    // The 3 pi added and the pi taken off bring the difference into the half circle on either
    // side, so the head turns the shorter way. Heading 0 with the target at pi / 2: 3.5 pi leaves
    // 1.5 pi, less pi is 0.5 pi, and 0.03 of that turns the head 0.047 rad.
    float heading = angle - kPi;
    // The remainder keeps the sign of the dividend, as C's does.
    float turn = std::fmod(std::atan2(dy, dx) - heading + 3.0f * kPi, 2.0f * kPi) - kPi;
    turn = std::clamp(turn, -2.5f, 2.5f);
    heading += turn * 0.03f;
    angle = heading + kPi;
    SetPosition(x + 3.0f * std::cos(heading), y + 3.0f * std::sin(heading));
    return heading;
}

void Serpent::Refill(CommandQueue& queue) {
    struct Point {
        float x, y;
    };
    auto randomPoint = [this]() {
        const int yDraw = random.Next();
        const float py = static_cast<float>(100 + yDraw % 580);
        const int xDraw = random.Next();
        const float px = static_cast<float>(100 + xDraw % 640);
        return Point{px, py};
    };
    const Point first = randomPoint();
    queue.Append(new TargetMoveCommand(*this, first.x, first.y));
    const Point second = randomPoint();
    // This point serves just when there is no heroine on the command's first frame; drawing it
    // regardless keeps the later points the same.
    queue.Append(new MeShotCommand(*this, second.x, second.y));
    const Point third = randomPoint();
    queue.Append(new TargetMoveCommand(*this, third.x, third.y));
    queue.Append(new MeShotCommand2(*this));
}

void Serpent::Act() {
    // The commands go first, so that the hit square and the history entry below use this frame's
    // angle and position.
    commandQueue.Run([this](CommandQueue& queue) { Refill(queue); });
    // The jaw closes 5% of the gap each frame: from 0 toward -0.5 the first step is -0.025.
    jawAngle += (jawTarget - jawAngle) * 0.05f;
    // A 64-pixel square about the mouth.
    const float a = angle + kPi - 0.3f;
    // Facing left, angle 0, this gives bx = -19 and by = 5, a square from (-51, -27) to (13, 37)
    // relative to the head.
    const auto bx = static_cast<std::int32_t>(20.0f * std::cos(a));
    const auto by = static_cast<std::int32_t>(20.0f * std::sin(a));
    hitRect = {bx - 32, by - 32, bx + 32, by + 32};
    StepHistory();
}

void Serpent::Draw() {
    const float b = angle + kPi - 0.2f;
    // The jaw is drawn first so that the head covers its hinge.
    jaw.Draw(x + 20.0f * std::cos(b), y + 20.0f * std::sin(b), 1.0f, angle + jawAngle, 1);
    head.Draw(x, y, 1.0f, angle, 1);
}

void Serpent::Die() {
    PayBossDefeat(*this, 40000, 0, kCoinL);
    // Straight into the world, all rising alike: they come whatever the Coin setting.
    for (int i = 0; i < 30; ++i) AddToWorld(new CoinL(x, y, 0.0f, -1.0f, 0, true));
    for (SerpentBase* segment : segments) segment->DieOnce();
    fin->DieOnce();
    EnemyBase::Die();
}

void Serpent::DeathSequence() { BossDeathSequence(*this, 120, StartStageClear); }
