/*
 * Runs her frame through subAction, the sight fields and lockTable. Control reads the input, picks
 * the firing mode and steers the sight; Update marks the enemies inside it; Draw shows it. A
 * marker made in Update waits for a later Control, where letting go of Sub makes ReleaseLasers
 * turn the markers still alive into lasers. The table holds only weak references, so it keeps no
 * marker alive.
 */
#include "player/PlayerNivora.hpp"

#include "enemy/EnemyBase.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/myInput.hpp"
#include "player/FazBall.hpp"
#include "player/HLaser.hpp"
#include "player/LockObject.hpp"
#include "player/NivoraBom.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLaserCost = 2.5f;
constexpr float kRapidCost = 0.15f;

bool Held(std::uint8_t input, std::uint8_t bits) { return (input & bits) == bits; }

}  // namespace

PlayerNivora::PlayerNivora() {
    LoadImages(ImageFiles{{"gfx/nivora/n0.tga", "gfx/nivora/n1.tga", "gfx/nivora/n2.tga"},
                          {"gfx/nivora/u0.tga", "gfx/nivora/u1.tga", "gfx/nivora/u2.tga"},
                          {"gfx/nivora/d0.tga", "gfx/nivora/d1.tga", "gfx/nivora/d2.tga"},
                          "gfx/nivora/fall.tga",
                          "gfx/upNivora.tga",
                          "gfx/nivora/houjin.tga"});
    sightImage.Load("Sight", "gfx/sight.tga", false);
}

PlayerNivora::~PlayerNivora() { lockTable.clear(); }

void PlayerNivora::Enter() {
    sightScale = 1.0f;
    sightX = 300.0f;
    sightY = 0.0f;
    PlayerBase::Enter();
}

void PlayerNivora::Control() {
    PlayerBase::Control();
    // The shrink comes before the growth further down, so widening gains 0.2 a frame after the
    // first: 1.0 stays 1.0 and becomes 1.4, then drops to 1.2 and becomes 1.6, up to 4.0.
    sightScale = std::max(sightScale - 0.2f, 1.0f);

    if (Held(input, input_bits::Sub)) {
        if (Held(input, input_bits::Shot)) {
            // subAction keeps its value here, and that tells the two modes apart: if Sub came
            // first it is already 1 and Shot widens the sight; with both pressed from rest it is 0
            // and Shot fires rapid volleys.
            shotMode = 1;
        } else {
            subAction = 1;
        }
    } else if (subAction != 0) {
        ReleaseLasers();
    }

    shotTimer += 1;
    shooting = false;
    GameStatus* status = RunStatus();
    if (Held(input, input_bits::Shot)) {
        shooting = true;
        const boost::shared_ptr<FazBall> ball = option.lock();
        if (shotMode == 0) {
            if (shotTimer >= 3 && ShotCount() < 20) FireVolley(false);
            if (ball) ball->FireBlast();
        } else if (subAction == 1) {
            // The sight grows instead of firing.
            moveSpeed = 3.1666665f;
            if (status) status->mana.Subtract(kRapidCost);
            sightScale = std::min(sightScale + 0.4f, 4.0f);
        } else {
            moveSpeed = 1.33333f;
            // Too little mana skips the volley, but the slow speed and the option's rapid fire
            // stay.
            if (status && status->mana.value >= kRapidCost) {
                status->mana.Subtract(kRapidCost);
                if (shotTimer >= 2 && ShotCount() < 40) FireVolley(true);
            }
            if (ball) ball->FireRapid();
        }
    }

    RefillMana();
    if (TriggerBomb()) AddToWorld(new NivoraBom);
    if (subAction != 0) SteerSight();
    Move(input);
}

void PlayerNivora::ReleaseLasers() {
    subAction = 0;
    sightX = 300.0f;
    sightY = 0.0f;
    GameStatus* status = RunStatus();
    bool fired = false;
    for (const auto& entry : lockTable) {
        const boost::shared_ptr<LockObject> marker = entry.second.lock();
        if (!marker) continue;
        if (status) status->mana.Subtract(kLaserCost);
        AddToWorld(new HLaser(marker->GetTarget(), x + 37.0f, y + 36.0f, 3.14159f, 250));
        // The entry stays in the table until Update finds its marker expired.
        marker->Kill();
        fired = true;
    }
    if (fired) PlayShared(&CommonResources::raySe, x);
}

void PlayerNivora::SteerSight() {
    if (input & input_bits::Up) {
        sightY = std::max(sightY - 3.0f, -50.0f);
    } else if (input & input_bits::Down) {
        sightY = std::min(sightY + 3.0f, 50.0f);
    }
    if (input & input_bits::Left) {
        sightX = std::max(sightX - 3.0f, 250.0f);
    } else if (input & input_bits::Right) {
        // From 300, sixteen steps give 348 and the seventeenth is cut to 350.
        sightX = std::min(sightX + 3.0f, 350.0f);
    }
}

void PlayerNivora::LockOn() {
    const GameStatus* status = RunStatus();
    // Mana for one laser is tested here but not taken; ReleaseLasers takes it.
    if (subAction != 1 || status == nullptr || status->mana.value < kLaserCost) return;
    if (!theGame || !theGame->world) return;
    const float sightCx = x + static_cast<float>(centerOffsetX) + sightX;
    const float sightCy = y + static_cast<float>(centerOffsetY) + sightY;
    const float radius = 120.0f * sightScale;
    for (const auto& [serial, entry] : theGame->world->enemies) {
        const EnemyBase& enemy = *entry.enemy;
        if (enemy.hp <= 0 || lockTable.count(serial) != 0) continue;
        const float dx = sightCx - (enemy.x + static_cast<float>(enemy.centerOffsetX));
        const float dy = sightCy - (enemy.y + static_cast<float>(enemy.centerOffsetY));
        // At scale 1 an enemy whose centre is 119 px from the sight's is marked, one at exactly
        // 120 is not.
        if (radius > std::sqrt(dx * dx + dy * dy)) {
            lockTable.emplace(serial, theGame->world->AddShared(new LockObject(entry.ref)));
        }
    }
}

void PlayerNivora::Update() {
    // LockOn runs before the purge, so an enemy whose marker has expired still counts as marked
    // and can be marked again in the next Update at the earliest.
    LockOn();
    std::erase_if(lockTable, [](const auto& entry) { return entry.second.expired(); });
    PlayerBase::Update();
}

void PlayerNivora::Draw() {
    DrawBody();
    if (subAction != 1) return;
    // fmod keeps the sign, so the angle runs from 0 down toward minus one turn and wraps.
    sightAngle = std::fmod(sightAngle - 0.05f, 6.2831855f);
    const float cx = x + static_cast<float>(centerOffsetX) + sightX;
    const float cy = y + static_cast<float>(centerOffsetY) + sightY;
    sightImage.SetRect(0, 0, 256, 256);
    sightImage.scaleX = sightImage.scaleY = 0.75f * sightScale;
    sightImage.Draw(cx, cy, 0.5f, -sightAngle, 2);
    sightImage.scaleX = sightImage.scaleY = sightScale;
    sightImage.Draw(cx, cy, 0.5f, sightAngle, 2);
}
