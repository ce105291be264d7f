/*
 * Chooses each frame between plain shots, rapid volleys and the sword. subAction and swordOut
 * carry the choice from one frame to the next: Control sets them, while Update and Draw run the
 * sword only when swordOut is true. Control passes the held direction to the sword as a target,
 * and the sword's own Update then turns the blade toward it.
 */
#include "player/PlayerXlala.hpp"

#include "enemy/WorldAccess.hpp"
#include "lib/myInput.hpp"
#include "player/Saver.hpp"
#include "player/Vorpal.hpp"
#include "player/XlalaBom.hpp"

#include <cmath>

namespace {

constexpr float kRapidCost = 0.15f;
constexpr float kSlowSpeed = 1.33333f;

bool Held(std::uint8_t input, std::uint8_t bits) { return (input & bits) == bits; }

}  // namespace

PlayerXlala::PlayerXlala() {
    LoadImages(ImageFiles{{"gfx/xlala/n0.tga", "gfx/xlala/n1.tga", "gfx/xlala/n2.tga"},
                          {"gfx/xlala/u0.tga", "gfx/xlala/u1.tga", "gfx/xlala/u2.tga"},
                          {"gfx/xlala/d0.tga", "gfx/xlala/d1.tga", "gfx/xlala/d2.tga"},
                          "gfx/xlala/fall.tga",
                          "gfx/upXlala.tga",
                          "gfx/xlala/houjin.tga"});
    const char* const vorpalFiles[3] = {"gfx/xlala/vorpal0.tga", "gfx/xlala/vorpal1.tga", "gfx/xlala/vorpal2.tga"};
    for (int i = 0; i < 3; ++i) {
        vorpalImages[i].Load(vorpalFiles[i]);
        vorpalImages[i].SetRect(0, 0, 42, 38);
    }
    // One sword is reused each time she draws it: its pictures and sounds load here once, and
    // Start resets its place and angles.
    sword = std::make_unique<Saver>();
}

// Defined where Saver is a complete type, which the unique_ptr needs to delete it.
PlayerXlala::~PlayerXlala() = default;

void PlayerXlala::AddOption() {
    // An option she already has is kept, and a second one is not made.
    if (HasOption() || !theGame || !theGame->world) return;
    Vorpal* vorpal = new Vorpal(vorpalImages);
    vorpal->animCounter = 0;
    option = theGame->world->AddShared(vorpal);
}

void PlayerXlala::Update() {
    if (swordOut) sword->Update();
    PlayerBase::Update();
}

void PlayerXlala::Control() {
    PlayerBase::Control();
    shooting = false;

    if (Held(input, input_bits::Sub)) {
        if (Held(input, input_bits::Shot)) {
            shotMode = 1;
        } else {
            shooting = true;
            subAction = 1;
            // Start runs only as the sword comes out. Pressing Sub again in the one extra frame
            // after letting go finds swordOut still true, so the blade goes on from its present
            // angle.
            if (!swordOut) {
                swordOut = true;
                sword->Start();
            }
        }
    } else if (subAction != 0) {
        subAction = 0;  // the sword stays out for this one frame more
    } else {
        swordOut = false;
    }

    shotTimer += 1;
    const bool shotHeld = Held(input, input_bits::Shot);
    if (shotHeld) {
        shooting = true;
        const boost::shared_ptr<FazBall> ball = option.lock();
        if (shotMode == 0) {
            if (shotTimer >= 4 && ShotCount() < 20) FireVolley(false);
            if (ball) ball->FireBlast();
        } else if (subAction != 0) {
            shooting = false;  // Shot while the sword is out and Sub held does nothing
        } else {
            moveSpeed = kSlowSpeed;
            GameStatus* status = RunStatus();
            if (status && status->mana.value >= kRapidCost) {
                status->mana.Subtract(kRapidCost);
                if (shotTimer >= 2 && ShotCount() < 25) FireVolley(true);
            }
            if (ball) ball->FireRapid();
        }
    }

    RefillMana();
    if (TriggerBomb()) AddToWorld(new XlalaBom);
    // Holding Shot stops the aiming but not the sword, which still follows her and cuts in Update.
    if (swordOut && !shotHeld) AimSword();
    Move(input);
}

void PlayerXlala::AimSword() {
    moveSpeed = kSlowSpeed;
    const std::int32_t k = HeldDirection(input);
    if (k < 0) return;  // no direction leaves the aim where it is
    // Direction 2 gives 1.5707964, a quarter turn toward larger y. The call repeats every frame a
    // direction is held, as one call covers only a tenth of the way.
    sword->SetTargetAngle(static_cast<float>(k) * 0.7853982f);
    // The swing sounds once for a new direction, not on each frame it is held.
    if (k != lastSwordDir) {
        lastSwordDir = k;
        sword->PlaySwing();
    }
}

void PlayerXlala::Draw() {
    // Her level flight keeps its fraction of a pixel; the fall is drawn on whole pixels.
    if (!falling) {
        const bool up = (input & input_bits::Up) != 0;
        const bool down = (input & input_bits::Down) != 0;
        if (up || down) {
            // Up wins when both keys are held.
            Image& frame = up ? upFrames[animFrame] : downFrames[animFrame];
            frame.Draw(std::trunc(x) + 64.0f, std::trunc(y) + 64.0f, 1.0f, 0.0f, 1);
        } else {
            normalFrames[animFrame].Draw(x + 64.0f, y + 64.0f, 1.0f, 0.0f, 1);
        }
    } else {
        fallImage.Draw(std::trunc(x) + 64.0f, std::trunc(y) + 64.0f, 1.0f, fallAngle, 1);
    }
    if (swordOut) sword->Draw();
}
