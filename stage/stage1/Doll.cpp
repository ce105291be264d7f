/*
 * Runs the boss fight by remaining strength. Act sets the position, sheds the parts, moves them
 * through their offsets and gives the command queue the script for the current range. The parts
 * belong to the world and are reached through weak references, so each use copes with a missing
 * one. ShootPentagram relies on the order in which LayRing places the parts.
 */
#include "stage/stage1/Doll.hpp"

#include "enemy/Coin.hpp"
#include "enemy/EnemyBullet.hpp"
#include "enemy/KindParts.hpp"
#include "enemy/WorldAccess.hpp"
#include "stage/BossDeath.hpp"
#include "stage/WaitCommand.hpp"
#include "stage/stage1/DollCommand.hpp"
#include "stage/stage1/DollParts.hpp"

#include <cmath>

Doll* CurrentDoll = nullptr;

namespace {

constexpr float kPi = 3.1415927f;

void SetOffset(const boost::weak_ptr<DollBase>& ref, float offsetX, float offsetY) {
    if (boost::shared_ptr<DollBase> part = ref.lock()) {
        part->offsetX = offsetX;
        part->offsetY = offsetY;
    }
}

// Above half strength: the spray, then a fan of daggers each way.
void ScriptA(CommandQueue& queue, Doll& doll) {
    queue.Append(new WaitCommand(120));
    queue.Append(new SpreadCommand(doll));
    queue.Append(new WaitCommand(240));
    queue.Append(new DaggerCommand(doll, true));
    queue.Append(new WaitCommand(60));
    queue.Append(new DaggerCommand(doll, false));
    queue.Append(new WaitCommand(120));
}

// From half to a quarter: the parts fire, then draw the star.
void ScriptB(CommandQueue& queue, Doll& doll) {
    queue.Append(new WaitCommand(60));
    queue.Append(new AllNormalCommand(doll));
    queue.Append(new WaitCommand(60));
    queue.Append(new PentaShotCommand(doll));
    queue.Append(new WaitCommand(120));
}

// Below a quarter: the parts fire, wide fans from the body, then the star.
void ScriptC(CommandQueue& queue, Doll& doll) {
    queue.Append(new WaitCommand(120));
    queue.Append(new AllNormalCommand(doll));
    queue.Append(new WaitCommand(120));
    queue.Append(new WideCommand(doll));
    queue.Append(new WaitCommand(120));
    queue.Append(new PentaShotCommand(doll));
    queue.Append(new WaitCommand(120));
}

}  // namespace

// Sets CurrentDoll long before SpawnParts makes the parts that look for it. StartCommand is queued
// first, ahead of any script.
Doll::Doll() {
    static const std::int32_t kHp[] = {25000, 40000, 50000, 55000};
    image.Load("gfx/stage1/doll.tga");
    image.SetRect(0, 0, 82, 173);
    body.Load("gfx/stage1/body.tga");
    body.SetRect(0, 0, 63, 88);
    x = 500.0f;
    y = -100.0f;
    vx = 0.0f;
    vy = 0.0f;
    width = 63;
    height = 88;
    centerOffsetX = -20;
    centerOffsetY = -20;
    hitRect = {-20, -50, 20, 40};
    debrisCount = 200;
    hp = kHp[CurrentGameLevel()];
    maxHp = hp;
    CurrentDoll = this;
    commandQueue.Append(new StartCommand(*this));
}

Doll::~Doll() {
    // Cleared only if it still points here, so a Doll created later keeps its entry.
    if (CurrentDoll == this) CurrentDoll = nullptr;
}

void Doll::Act() {
    bobAngle += 0.02f;
    // The position is rebuilt from the base each frame, so anything that moves the boss must
    // change baseX and baseY; a change to x or y is lost.
    x = baseX;
    y = baseY + 10.0f * std::sin(bobAngle);

    const float strength = static_cast<float>(hp);
    const float full = static_cast<float>(maxHp);
    // With 25000 hp the parts come off at 18750, the ring starts at 12500 and ScriptC takes over
    // below 6250. Exactly half already belongs to the ring, exactly a quarter still to ScriptB.
    if (strength > full * 0.5f) {
        commandQueue.Run([this](CommandQueue& queue) { ScriptA(queue, *this); });
        if (!partsSpawned && strength <= full * 0.75f) SpawnParts();
        if (!partsSpawned) return;
        ringAngle += 0.01f;
        const float r = ringAngle;
        // The arms circle with radius 10, and the added kPi keeps them half a turn apart.
        SetOffset(armL, 10.0f * std::sin(r), 10.0f * std::cos(r));
        SetOffset(armR, 10.0f * std::sin(r + kPi), 10.0f * std::cos(r + kPi));
        return;
    }

    if (!ringStarted) {
        ringStarted = true;
        // One hit may have taken it from above three quarters to half: the parts come first.
        if (!partsSpawned) SpawnParts();
        // Points the head straight up: cos is 0 and sin is -1, and y grows downward.
        ringAngle = -kPi / 2.0f;
        SetOffset(head, 0.0f, -90.0f);
        SetOffset(armL, -100.0f, 0.0f);
        SetOffset(armR, 100.0f, 0.0f);
        SetOffset(legL, -30.0f, 100.0f);
        SetOffset(legR, 30.0f, 100.0f);
        // Drops what is left of ScriptA, so the ring phase begins with its own script. There is no
        // such call at a quarter, where steps still queued stay ahead of ScriptC's.
        commandQueue.Clear();
    }
    const float r0 = ringAngle;
    if (strength >= full * 0.25f) {
        commandQueue.Run([this](CommandQueue& queue) { ScriptB(queue, *this); });
        ringAngle += 0.002f;
        LayRing(r0, 150.0f);
    } else {
        ringAngle += 0.01f;
        LayRing(r0, 200.0f);
        // The arms sweep across the field.
        const float r = ringAngle;
        // Must follow LayRing, which has just set the arms too: these offsets replace the ring's
        // with a flat ellipse, 300 to each side and 20 up and down.
        SetOffset(armL, 300.0f * std::sin(r), 20.0f * std::cos(r));
        SetOffset(armR, 300.0f * std::sin(r + kPi), 20.0f * std::cos(r + kPi));
        commandQueue.Run([this](CommandQueue& queue) { ScriptC(queue, *this); });
    }
}

void Doll::Draw() {
    if (partsSpawned) {
        body.Draw(x, y, 1.0f, 0.0f, 1);
    } else {
        image.Draw(x, y, 1.0f, 0.0f, 1);
    }
}

void Doll::Die() {
    PayBossDefeat(*this, 30000, 200, kCoinL);
    ForEachPart([](DollBase& part) { part.DieOnce(); });
    EnemyBase::Die();
}

void Doll::DeathSequence() { BossDeathSequence(*this, 180, StartStageClear); }

// Goes straight to the EnemyBase check, past any version in DollBase.
void Doll::CheckPlayerContact() { EnemyBase::CheckPlayerContact(); }

void Doll::Fire() {
    ForEachPart([](DollBase& part) { part.Fire(); });
}

void Doll::ShootPartToPart(DollBase& from, DollBase& to) {
    const float angle = std::atan2(to.y - from.y, to.x - from.x);
    AddToWorld(new EnemyBullet(from.x, from.y, angle, 4.0f, 0));
}

void Doll::ShootPentagram() {
    const boost::shared_ptr<DollBase> h = head.lock(), al = armL.lock(), ar = armR.lock(), ll = legL.lock(),
                                      lr = legR.lock();
    // All five parts or no star at all. The locks also keep the parts alive until the last shot.
    if (!h || !al || !ar || !ll || !lr) return;
    // LayRing's order is head, right arm, right leg, left leg, left arm. Two places on from each
    // gives these pairs, so a change of that order must be made here too.
    ShootPartToPart(*h, *lr);
    ShootPartToPart(*lr, *al);
    ShootPartToPart(*al, *ar);
    ShootPartToPart(*ar, *ll);
    ShootPartToPart(*ll, *h);
}

void Doll::SpawnParts() {
    partsSpawned = true;
    NivoraObjectManager& world = *theGame->world;
    head = world.AddShared<DollBase>(new DollHead(x, y, priority));
    armL = world.AddShared<DollBase>(new DollArmL(x, y, priority));
    armR = world.AddShared<DollBase>(new DollArmR(x, y, priority));
    legL = world.AddShared<DollBase>(new DollLegL(x, y, priority));
    legR = world.AddShared<DollBase>(new DollLegR(x, y, priority));
    // Without head and limbs the target is lower: 60 high instead of 90, at the same width of 40.
    hitRect = {-20, -30, 20, 30};
}

void Doll::LayRing(float angle, float radius) {
    auto place = [radius](const boost::weak_ptr<DollBase>& part, float a) {
        SetOffset(part, radius * std::cos(a), radius * std::sin(a));
    };
    place(head, angle);
    // 1.2566371 is a fifth of a full turn, and each part stands one fifth further on. With the
    // head at -kPi / 2 and radius 150, the head is at (0, -150) and the right arm at about (143,
    // -46).
    place(armR, angle + 1.2566371f);
    place(legR, angle + 2.5132742f);
    place(legL, angle + 3.7699113f);
    place(armL, angle + 5.0265484f);
}

// The parts in the order they fire and fall: left arm, right arm, head, left leg, right leg.
template <class Visit>
void Doll::ForEachPart(Visit visit) {
    // A part that is gone locks to null and is skipped; the shared pointer keeps the others alive
    // during their visit.
    for (const boost::weak_ptr<DollBase>* ref : {&armL, &armR, &head, &legL, &legR})
        if (boost::shared_ptr<DollBase> part = ref->lock()) visit(*part);
}
