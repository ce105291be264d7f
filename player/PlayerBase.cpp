/*
 * Runs the shared part of a heroine's frame. Control stores the input byte and may start a dash;
 * RefillMana, TriggerBomb and DrawBody rely on that stored byte. Update applies the dash,
 * velocity, animation and the entry or fall. A miss is a cycle: Miss sets falling, UpdateFall
 * carries her below the field, calls Enter and takes the life, and the heroine's own UpdateEntry
 * has to end the fly-in.
 */
#include "player/PlayerBase.hpp"

#include "core/Digest.hpp"
#include "core/GameData.hpp"
#include "core/Random.hpp"
#include "enemy/Coin.hpp"
#include "enemy/ItemOption.hpp"
#include "enemy/ItemPower.hpp"
#include "enemy/WorldAccess.hpp"
#include "lib/CommonResources.hpp"
#include "lib/myInput.hpp"
#include "object/EffectAfterimage.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/MyShotManager.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/Blast.hpp"
#include "player/FazBall.hpp"
#include "player/RapidShot.hpp"
#include "stage/StageLink.hpp"

#include <algorithm>
#include <cmath>

PlayerBase* currentPlayer = nullptr;

namespace {

constexpr float kFrame = 0.01666f;  // one frame in seconds

// An item's drift angle: a quarter turn either side of straight right.
float DropAngle() {
    // With a nonnegative draw the remainder runs from 0 to 156, so the angle lies between -0.785
    // and 0.775. Each call uses up one number of the game's random sequence, so adding or moving a
    // call shifts what later callers get.
    const int draw = GameRandom::Next();
    return static_cast<float>(draw % 157) * 0.01f - 0.7853982f;
}

// One shot of a volley: position is an offset from her (x, y), and the other fields go to the
// shot's constructor unchanged.
struct VolleyShot {
    float position[2];
    float velocity[2];
    std::int32_t damage;
    float size;
    float tilt;
};

// The main volleys of shot levels 1, 2 and 3, fired in row order.
constexpr VolleyShot kMainLevel1[] = {
    {{70, 32}, {13, -1.7f}, 5, 0.3f, -0.1f},
    {{70, 52}, {13, 1.7f}, 5, 0.3f, 0.1f},
    {{80, 37}, {13, 0}, 16, 0.5f, 0.0f},
    {{80, 47}, {13, 0}, 16, 0.5f, 0.0f},
};
constexpr VolleyShot kMainLevel2[] = {
    {{70, 32}, {13, -1.7f}, 5, 0.5f, -0.1f},
    {{70, 52}, {13, 1.7f}, 5, 0.5f, 0.1f},
    {{80, 37}, {13, 0}, 18, 0.75f, 0.0f},
    {{80, 47}, {13, 0}, 18, 0.75f, 0.0f},
};
constexpr VolleyShot kMainLevel3[] = {
    {{70, 32}, {13, -2}, 4, 0.5f, -0.11f},
    {{70, 72}, {13, 2}, 4, 0.5f, 0.11f},
    {{70, 22}, {13, -2}, 5, 0.5f, -0.11f},
    {{70, 62}, {13, 2}, 5, 0.5f, 0.11f},
    {{80, 37}, {13, 0}, 16, 0.75f, 0.0f},
    {{80, 47}, {13, 0}, 16, 0.75f, 0.0f},
};
// The rapid volleys: four straight shots each.
constexpr VolleyShot kRapidLevel1[] = {
    {{90, 32}, {17, 0}, 5, 0.5f, 0.0f},
    {{90, 52}, {17, 0}, 5, 0.5f, 0.0f},
    {{90, 37}, {20, 0}, 16, 0.5f, 0.0f},
    {{90, 47}, {20, 0}, 16, 0.5f, 0.0f},
};
constexpr VolleyShot kRapidLevel2[] = {
    {{90, 32}, {17, 0}, 5, 0.5f, 0.0f},
    {{90, 52}, {17, 0}, 5, 0.5f, 0.0f},
    {{90, 37}, {20, 0}, 18, 0.75f, 0.0f},
    {{90, 47}, {20, 0}, 18, 0.75f, 0.0f},
};
constexpr VolleyShot kRapidLevel3[] = {
    {{90, 32}, {17, 0}, 5, 0.5f, 0.0f},
    {{90, 52}, {17, 0}, 5, 0.5f, 0.0f},
    {{100, 37}, {23, 0}, 20, 1.0f, 0.0f},
    {{100, 47}, {23, 0}, 20, 1.0f, 0.0f},
};

// Mana regained per Control by GameLevel, without and with Shot held.
constexpr float kRefill[2][4] = {
    {0.1f, 0.07f, 0.05f, 0.05f},
    {0.05f, 0.035f, 0.025f, 0.025f},
};

template <class Shot, std::size_t N>
void FirePattern(MyShotManager& list, float x, float y, const VolleyShot (&pattern)[N]) {
    for (const VolleyShot& row : pattern) {
        const float position[2] = {x + row.position[0], y + row.position[1]};
        list.Add(new Shot(position, row.velocity, row.damage, row.size, row.tilt));
    }
}

}  // namespace

PlayerBase::PlayerBase() {
    width = 96;
    height = 80;
    centerOffsetX = 45;
    centerOffsetY = 38;
    priority = 900;
    updateLevel = 127;  // she keeps moving through a time stop
}

PlayerBase::~PlayerBase() {
    // The test keeps a character select preview from clearing the pointer to another heroine when
    // it is destroyed.
    if (currentPlayer == this) currentPlayer = nullptr;
}

void PlayerBase::LoadImages(const ImageFiles& files) {
    for (int i = 0; i < 3; ++i) {
        normalFrames[i].Load(files.normal[i]);
        upFrames[i].Load(files.up[i]);
        downFrames[i].Load(files.down[i]);
        normalFrames[i].SetRect(0, 0, 128, 128);
        upFrames[i].SetRect(0, 0, 128, 128);
        downFrames[i].SetRect(0, 0, 128, 128);
    }
    fallImage.Load(files.fall);
    fallImage.SetRect(0, 0, 128, 128);
    portraitImage.Load("BomUp", files.portrait, false);
    circleImage.Load("Houjin", files.circle, false);
}

void PlayerBase::EntryStep() {
    // From Enter's 700, 33 calls bring the speed to -290 and the 34th to -320, which ends the
    // entry. She overshoots and drifts back: called once per Update after its move, this takes her
    // from x -100 to about 16.
    vx -= 30.0f;
    if (vx < -300.0f) {
        vx = 0.0f;
        entering = false;
    }
}

std::size_t PlayerBase::ShotCount() const { return shots ? shots->objects.size() : 0; }

void PlayerBase::Start() {
    missDisabled = false;
    if (theGame && theGame->input) theGame->input->ResetRecord();
    Enter();
    if (theGame && theGame->world) shots = theGame->world->AddShared(new MyShotManager).get();
}

// Serves both the first entry and the return after a fall, so it clears what a fall or dash leaves
// behind. invincibleFrames is not reset: what remains of Miss's 180 frames carries on into the
// re-entry.
void PlayerBase::Enter() {
    entering = true;
    falling = false;
    x = -100.0f;
    y = 200.0f;
    vx = 700.0f;
    vy = 0.0f;
    afterimageTimer = 0;
    boostSpeed = 0.0f;
    fallAngle = 0.0f;
    animFrame = 0;
    animTimer = 0.0f;
    subAction = 0;
    boostHeld = false;
}

void PlayerBase::AddOption() {
    if (HasOption() || !theGame || !theGame->world) return;
    option = theGame->world->AddShared(new FazBall);
}

// moveSpeed and shotMode are set back on each call, so a heroine's own changes to them must come
// after it.
void PlayerBase::Control() {
    input = theGame && theGame->input ? theGame->input->GetButtons() : 0;
    moveSpeed = 3.666667f;
    shotMode = 0;

    if ((input & input_bits::Boost) == 0) {
        boostHeld = false;
        return;
    }
    if (boostHeld) return;
    boostHeld = true;
    if (boostSpeed > 1.0f) return;  // the press is used up while the dash still runs

    afterimageTimer = 0;
    afterimageX = x;
    afterimageY = y;

    // No direction dashes up and to the right (-1 eighth); right alone gives no dash, and the
    // press stays used up.
    const std::int32_t k = HeldDirection(input);
    if (k == 0) return;
    boostSpeed = 5.0f;
    // y grows downward, so k = 2 gives 1.57, straight down, and k = 5 gives 3.93, up and to the
    // left.
    boostAngle = static_cast<float>(k) * 0.7853982f;
}

std::int32_t PlayerBase::HeldDirection(std::uint8_t buttons) {
    const bool up = (buttons & input_bits::Up) != 0;
    const bool down = (buttons & input_bits::Down) != 0;
    const bool left = (buttons & input_bits::Left) != 0;
    const bool right = (buttons & input_bits::Right) != 0;
    if (up) return left ? 5 : right ? 7 : 6;
    if (down) return left ? 3 : right ? 1 : 2;
    if (left) return 4;
    return right ? 0 : -1;
}

// The clamp also brings her back after a dash, which Update applies without one. Calling this
// during the fly-in would pull her from x -100 to -10 at once.
void PlayerBase::Move(std::uint8_t buttons) {
    float dx = 0.0f;
    float dy = 0.0f;
    const boost::shared_ptr<FazBall> ball = option.lock();
    if (buttons & input_bits::Up) {
        dy = -moveSpeed;
        if (ball) {
            ball->offsetX = -14;
            ball->offsetY = 65;
        }
    } else if (buttons & input_bits::Down) {
        dy = moveSpeed;
        if (ball) {
            ball->offsetX = -14;
            ball->offsetY = -22;
        }
    }
    if (buttons & input_bits::Left) {
        dx = -moveSpeed;
    } else if (buttons & input_bits::Right) {
        dx = moveSpeed;
    }
    const bool vertical = (buttons & (input_bits::Up | input_bits::Down)) != 0;
    const bool horizontal = (buttons & (input_bits::Left | input_bits::Right)) != 0;
    if (vertical && horizontal) {
        // At the base speed each axis of a diagonal moves 3.67 * 0.87 = 3.19 px, about 4.5 px in
        // all.
        dx *= 0.87f;
        dy *= 0.87f;
    }
    x += dx;
    y += dy;
    x = std::max(x, -10.0f);
    y = std::max(y, -5.0f);
    x = std::min(x, 556.0f);
    y = std::min(y, 416.0f);
}

void PlayerBase::LeaveAfterimage() {
    afterimageTimer = 0;
    // Opacity grows with the distance covered since the last image: 20 px gives 0.34, and from
    // about 47 px on the cap of 0.8 holds.
    const float alpha = std::min((std::fabs(x - afterimageX) + std::fabs(y - afterimageY)) * 0.017f, 0.8f);
    Image* image = (input & input_bits::Up)     ? &upFrames[animFrame]
                   : (input & input_bits::Down) ? &downFrames[animFrame]
                                                : &normalFrames[animFrame];
    const RECT source{0, 0, 128, 128};
    AddToWorld(new EffectAfterimage(afterimageX + 64.0f, afterimageY + 64.0f, image, &source, alpha, 0.0f));
    afterimageX = x;
    afterimageY = y;
}

void PlayerBase::Update() {
    GameStatus* status = RunStatus();
    if (status && status->lives < 0) return;  // frozen while the continue prompt is up

    if (boostSpeed > 0.0f) {
        afterimageTimer += 1;
        if (afterimageTimer >= 3) LeaveAfterimage();
        // The speed starts at 5 and falls by 0.1 a frame, so a whole dash lasts about 50 frames
        // and covers some 127 px.
        x += std::cos(boostAngle) * boostSpeed;
        y += std::sin(boostAngle) * boostSpeed;
        boostSpeed = std::max(boostSpeed - 0.1f, 0.0f);
    }

    animTimer += kFrame;
    if (animTimer >= 0.18f) {
        animTimer = 0.0f;
        animFrame = (animFrame + 1) % 3;
    }

    invincibleFrames = std::max(invincibleFrames - 1, 0);

    x += vx * kFrame;
    y += vy * kFrame;

    // The entry goes before the fall: UpdateFall may call Enter, and the new fly-in then takes its
    // first step in the next frame, from its full starting speed.
    if (entering) UpdateEntry();
    if (falling) UpdateFall();

    if (theGame && theGame->bench && status) status->mana.Set(100.0f);
}

void PlayerBase::FoldDigest(Digest& digest) const {
    digest.Fold(vx);
    digest.Fold(vy);
    digest.Fold(boostSpeed);
    digest.Fold(invincibleFrames);
    digest.Fold(entering);
    digest.Fold(falling);
    digest.Fold(subAction);
}

void PlayerBase::UpdateFall() {
    fallAngle -= 0.13f;
    vy += 23.333f;
    x += vx * kFrame;
    y += vy * kFrame;
    if (y <= 480.0f) return;
    Enter();
    GameStatus* status = RunStatus();
    if (status == nullptr) return;
    // The life is taken at the end of the fall, not in Miss. Falling with 0 lives left gives -1,
    // which starts the continue and makes Update return early until lives is 0 or more again.
    status->lives -= 1;
    if (status->lives < 0) {
        if (StageLink* stage = CurrentStage()) stage->StartContinue();
    }
}

void PlayerBase::Miss() {
    if (falling || entering || invincibleFrames != 0 || missDisabled) return;
    if (theGame == nullptr || theGame->bench) return;
    if (theGame->settings && theGame->settings->invincible != 0) return;
    GameStatus* status = RunStatus();
    if (status == nullptr) return;

    falling = true;
    subAction = 0;
    const float cx = x + static_cast<float>(centerOffsetX);
    const float cy = y + static_cast<float>(centerOffsetY);
    // Tested before the level is lowered, so a miss at level 1 drops no power item. Swapping this
    // drop with the option's would swap their random draws.
    if (status->shotLevel > 1) {
        const float angle = DropAngle();
        AddToWorld(new ItemPower(cx, cy, angle));
    }
    if (const boost::shared_ptr<FazBall> ball = option.lock()) {
        ball->Kill();
        const float angle = DropAngle();
        AddToWorld(new ItemOption(cx, cy, angle));
    }
    // Taking the smaller value keeps the subtraction from passing below zero: 350 coins lose all
    // 350, 5000 lose 1000.
    const std::uint32_t lost = std::min<std::uint32_t>(status->coins, 1000u);
    status->coins -= lost;
    ScatterCoinsCounted(cx, cy, static_cast<std::int32_t>(lost), kCoinS, false);
    status->shotLevel = std::max(status->shotLevel - 1, 1);
    invincibleFrames = 180;
}

float PlayerBase::AngleFrom(float px, float py) const {
    return std::atan2(y + static_cast<float>(centerOffsetY) - py, x + static_cast<float>(centerOffsetX) - px);
}

// Update multiplies by kFrame again, so a frame covers the gap times rate times 0.000278, about
// 2.8 percent at rate 100. The velocity stays as set, so closing in on a point takes repeated
// calls.
void PlayerBase::SteerToward(float tx, float ty, float rate) {
    vx = (tx - x) * rate * kFrame;
    vy = (ty - y) * rate * kFrame;
}

// Up to about x 580 the limit of 700 applies; beyond it the speed shrinks with the distance left,
// such as 480 at x 800, provided this is called again as she moves.
void PlayerBase::FlyOffRight() { vx = std::min((1280.0f - x) * 0.99959993f, 700.0f); }

void PlayerBase::ResetVelocityX() { vx = 0.0f; }

void PlayerBase::FireMainShot() {
    if (shots == nullptr) return;
    const std::int32_t level = RunStatus() ? RunStatus()->shotLevel : 1;
    if (level == 1) {
        FirePattern<Blast>(*shots, x, y, kMainLevel1);
    } else if (level == 2) {
        FirePattern<Blast>(*shots, x, y, kMainLevel2);
    } else {
        FirePattern<Blast>(*shots, x, y, kMainLevel3);
    }
}

void PlayerBase::FireRapidShot() {
    if (shots == nullptr) return;
    const std::int32_t level = RunStatus() ? RunStatus()->shotLevel : 1;
    if (level == 1) {
        FirePattern<RapidShot>(*shots, x, y, kRapidLevel1);
    } else if (level == 2) {
        FirePattern<RapidShot>(*shots, x, y, kRapidLevel2);
    } else {
        FirePattern<RapidShot>(*shots, x, y, kRapidLevel3);
    }
}

void PlayerBase::FireVolley(bool rapid) {
    // Both volleys are virtual, so a heroine's override is used here too.
    if (rapid) {
        FireRapidShot();
    } else {
        FireMainShot();
    }
    shotTimer = 0;
    PlayShared(&CommonResources::shotSe, x);
}

void PlayerBase::RefillMana() {
    GameStatus* status = RunStatus();
    if (status == nullptr) return;
    // The clamp keeps the index inside the table's four columns, and missing settings count as
    // level 1. Holding Shot halves the gain: at level 2 a call adds 0.025 instead of 0.05.
    const std::int32_t level = theGame->settings ? std::clamp<std::int32_t>(theGame->settings->GameLevel, 0, 3) : 1;
    const int held = (input & input_bits::Shot) != 0 ? 1 : 0;
    status->mana.Add(kRefill[held][level]);
}

bool PlayerBase::TriggerBomb() {
    GameStatus* status = RunStatus();
    if (status == nullptr) return false;
    // The invincibility test also spaces the bombs: with Bom held down, the 180 frames set below
    // must run out before the next one is spent, and none can be used during those that follow a
    // miss.
    if ((input & input_bits::Bom) == 0 || invincibleFrames != 0 || status->bombs <= 0) return false;
    status->bombs -= 1;
    invincibleFrames = 180;
    return true;
}

void PlayerBase::DrawBody() {
    if (!falling) {
        Image& frame = (input & input_bits::Up)     ? upFrames[animFrame]
                       : (input & input_bits::Down) ? downFrames[animFrame]
                                                    : normalFrames[animFrame];
        // Adding 64 gives the middle of the 128 px frame, as LeaveAfterimage does. The flying
        // frames are set on whole pixels, while the turning fall picture keeps its fractions.
        frame.Draw(std::trunc(x) + 64.0f, std::trunc(y) + 64.0f, 1.0f, 0.0f, 1);
    } else {
        fallImage.Draw(x + 64.0f, y + 64.0f, 1.0f, fallAngle, 1);
    }
}
