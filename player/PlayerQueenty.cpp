/*
 * Turns the input into shots, summons and the time stop, and records a trail of her centre for the
 * summon manager. Control ticks a running timer before it fires, so the shot cap and the bomb see
 * the end of a stop in the same frame. Update shifts or extends the trail by the formationHeld
 * that Control last set and passes it on only when it changed. Without a world the manager pointer
 * stays null and its calls are skipped.
 */
#include "player/PlayerQueenty.hpp"

#include "core/Digest.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/myInput.hpp"
#include "object/MyShotManager.hpp"
#include "player/Blast.hpp"
#include "player/RedTimer.hpp"
#include "player/SummonManager.hpp"

#include <cmath>

namespace {

constexpr std::size_t kShotCap = 14;  // outside a time stop
constexpr std::int32_t kTimeStopFrames = 240;

bool Held(std::uint8_t input, std::uint8_t bits) { return (input & bits) == bits; }

struct MainShot {
    std::int32_t damage;
    float size;
};

}  // namespace

// Both deques start full, so front and back exist from the start, and each new place pushes out
// the oldest.
PlayerQueenty::PlayerQueenty()
    : trailX(kTrailLength, static_cast<std::int16_t>(320)), trailY(kTrailLength, static_cast<std::int16_t>(240)) {
    LoadImages(ImageFiles{{"gfx/queenty/n0.tga", "gfx/queenty/n1.tga", "gfx/queenty/n2.tga"},
                          {"gfx/queenty/u0.tga", "gfx/queenty/u1.tga", "gfx/queenty/u2.tga"},
                          {"gfx/queenty/d0.tga", "gfx/queenty/d1.tga", "gfx/queenty/d2.tga"},
                          "gfx/queenty/fall.tga",
                          "gfx/upY.tga",
                          "gfx/queenty/houjin.tga"});
    redImage.Load("Red", "gfx/red.tga", false);
    redImage.SetRect(0, 0, 640, 480);
    redImage.SetCenter(0, 0);
    clockImage.Load("Clock", "gfx/queenty/clock.tga", false);
    clockImage.SetRect(0, 0, 81, 256);
    if (theGame && theGame->world) summonManager = theGame->world->AddShared(new SummonManager(this)).get();
}

PlayerQueenty::~PlayerQueenty() = default;

bool PlayerQueenty::TimeStopRunning() const {
    const boost::shared_ptr<RedTimer> timer = redTimer.lock();
    return timer && !timer->dead;
}

void PlayerQueenty::Control() {
    PlayerBase::Control();
    formationHeld = false;
    shooting = false;

    if (Held(input, input_bits::Sub)) {
        if (Held(input, input_bits::Shot)) {
            // Neither Charge nor Release is called here, so adding Shot during a charge does not
            // release it.
            formationHeld = true;
        } else {
            subAction = 1;
            shooting = true;
            if (summonManager) summonManager->Charge();
        }
    } else if (summonManager) {
        summonManager->Release();
    }

    if (const boost::shared_ptr<RedTimer> timer = redTimer.lock(); timer && !timer->dead) timer->Tick();

    shotTimer += 1;
    if (Held(input, input_bits::Shot)) {
        shooting = true;
        // Her shots stand still in a time stop, so the cap would soon stop her: it is lifted then.
        if (shotTimer >= 3 && (TimeStopRunning() || ShotCount() < kShotCap)) FireVolley(false);
        if (summonManager) summonManager->FireSummon();
    }

    RefillMana();
    if (TriggerBomb() && !TimeStopRunning() && theGame && theGame->world) {
        // The tick above has already passed, so this timer's first tick comes in the next Control
        // and its 240 frames run out in the 240th.
        redTimer = theGame->world->AddShared(new RedTimer(kTimeStopFrames));
    }
    Move(input);
}

void PlayerQueenty::FireMainShot() {
    const boost::shared_ptr<MyShotManager> list = shots.lock();
    if (!list) return;
    const std::int32_t level = RunStatus() ? RunStatus()->shotLevel : 1;
    // Any level other than 1 and 2 gets the strongest pair; at level 2 the two blasts carry 34
    // damage between them.
    const MainShot shot = level == 1 ? MainShot{15, 0.3f} : level == 2 ? MainShot{17, 0.4f} : MainShot{19, 0.5f};
    const float velocity[2] = {13.0f, 0.0f};
    const float upper[2] = {x + 90.0f, y + 37.0f};
    list->Add(new Blast(upper, velocity, shot.damage, shot.size, 0.0f));
    const float lower[2] = {x + 90.0f, y + 47.0f};
    list->Add(new Blast(lower, velocity, shot.damage, shot.size, 0.0f));
}

bool PlayerQueenty::FollowTrail() {
    const auto cx = static_cast<std::int16_t>(std::trunc(x + static_cast<float>(centerOffsetX)));
    const auto cy = static_cast<std::int16_t>(std::trunc(y + static_cast<float>(centerOffsetY)));
    // The trail counts whole pixels: a centre going from 100.2 to 100.9 stays at 100 and adds
    // nothing, so standing still does not bunch the places up.
    if (trailX.front() == cx && trailY.front() == cy) return false;
    if (formationHeld) {
        // The whole trail moves with her and keeps its shape.
        const std::int32_t dx = cx - trailX.front();
        const std::int32_t dy = cy - trailY.front();
        // With the front at (100, 200) and her centre now at (103, 198), each point shifts by (3,
        // -2) and the front lands on her.
        for (std::int16_t& point : trailX) point = static_cast<std::int16_t>(point + dx);
        for (std::int16_t& point : trailY) point = static_cast<std::int16_t>(point + dy);
    } else {
        trailX.pop_back();
        trailY.pop_back();
        trailX.push_front(cx);
        trailY.push_front(cy);
    }
    return true;
}

void PlayerQueenty::Update() {
    // FollowTrail is tested before the manager, so the trail is kept up even without one; a fall
    // or an entry leaves it untouched.
    if (!falling && !entering && FollowTrail() && summonManager) summonManager->PlaceFishOnTrail(trailX, trailY);
    PlayerBase::Update();
}

void PlayerQueenty::Draw() { DrawBody(); }

void PlayerQueenty::FoldDigest(Digest& digest) const {
    PlayerBase::FoldDigest(digest);
    // The newest and oldest places stand for the trail; the 79 between them are not folded in.
    digest.Fold(trailX.front());
    digest.Fold(trailY.front());
    digest.Fold(trailX.back());
    digest.Fold(trailY.back());
}
