/*
 * Runs the card ring of a charge and looks after the one current creature. Charge sends out
 * particles and steps the selection, Release pays and passes a new swarm or creature to Replace,
 * and FireSummon and PlaceFishOnTrail hand orders on to the current one. The world list owns that
 * creature, so each use locks the weak pointer first and does nothing once it has gone. Update
 * turns the ring outside a charge too, while Draw shows it only during one.
 */
#include "player/SummonManager.hpp"

#include "core/Digest.hpp"
#include "core/Random.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"
#include "object/GameStatus.hpp"
#include "object/NivoraObjectManager.hpp"
#include "player/FishFlyMng.hpp"
#include "player/PlayerQueenty.hpp"
#include "player/SummonBase.hpp"
#include "player/SummonCreature.hpp"
#include "player/myEnergyBoll.hpp"

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
// Five cards span four steps, about 3.33 radians, so they cover part of the ring and leave a gap.
constexpr float kCardStep = 0.8333333f;  // radians between neighbouring cards on the ring

constexpr const char* kCardFiles[SummonManager::kCards] = {
    "gfx/queenty/card_shot.tga",    "gfx/queenty/card_laser.tga", "gfx/queenty/card_insect.tga",
    "gfx/queenty/card_ancient.tga", "gfx/queenty/card_golem.tga",
};

struct SummonPicture {
    const char* key;
    const char* file;
    bool mip;
    RECT rect;      // empty: each user sets its own
    int center[2];  // used only with a rectangle
};

// Row i fills summonImages[i]. Too many rows do not compile, but a missing row would leave null
// names for the constructor to load, so kSummonImages must change together with the table.
constexpr SummonPicture kSummonPictures[SummonManager::kSummonImages] = {
    {"FishFlyS0", "gfx/queenty/fish_m0.tga", false, {}, {}},
    {"FishFlyS1", "gfx/queenty/fish_m1.tga", false, {}, {}},
    {"FishFlyS2", "gfx/queenty/fish_m2.tga", false, {}, {}},
    {"FishFlyL0", "gfx/queenty/fish_b0.tga", false, {}, {}},
    {"FishFlyL1", "gfx/queenty/fish_b1.tga", false, {}, {}},
    {"FishFlyL2", "gfx/queenty/fish_b2.tga", false, {}, {}},
    {"Insect", "gfx/queenty/insect.tga", false, {}, {}},
    {"InsectParts", "gfx/queenty/insect_parts.tga", false, {}, {}},
    {"Arrow", "gfx/queenty/arrow.tga", false, {}, {}},
    {"AncientHead", "gfx/queenty/ancient_head.tga", false, {0, 0, 179, 68}, {30, 31}},
    {"AncientJaw", "gfx/queenty/ancient_jaw.tga", false, {0, 0, 91, 32}, {7, 13}},
    {"AncientBody", "gfx/queenty/ancient_body.tga", false, {0, 0, 57, 36}, {7, 13}},
    {"AncientTail", "gfx/queenty/ancient_tail.tga", false, {0, 0, 47, 16}, {41, 8}},
    {"Golem", "gfx/queenty/golem.tga", true, {}, {}},
    {"GolemLaser", "gfx/queenty/GolemLaser.tga", true, {0, 0, 64, 64}, {32, 32}},
    {"GolemFrame", "gfx/queenty/frame.tga", true, {}, {}},
};

}  // namespace

SummonManager::SummonManager(PlayerQueenty* owner) : owner(owner) {
    priority = 899;  // just in front of her
    for (std::int32_t i = 0; i < kCards; ++i) {
        cards[i].Load(kCardFiles[i], false);
        cards[i].SetRect(0, 0, 128, 128);
    }
    for (std::int32_t i = 0; i < kSummonImages; ++i) {
        const SummonPicture& picture = kSummonPictures[i];
        Image& image = summonImages[i];
        image.Load(picture.key, picture.file, picture.mip);
        // A right edge of 0 marks the empty rectangle, and the centre is then skipped along with
        // it.
        if (picture.rect.right != 0) {
            image.SetRect(picture.rect);
            image.SetCenter(picture.center[0], picture.center[1]);
        }
    }
}

SummonManager::~SummonManager() = default;

void SummonManager::Charge() {
    charging = true;
    // Both draws come before the check for an owner and a world, so a frame of charging uses up
    // two random numbers whether or not a particle is made. For draws of 0 or more the angle runs
    // from 0 to 6.27, just under a full turn, and the distance from 50 to 99 px.
    const int angleDraw = GameRandom::Next();
    const float angle = static_cast<float>(angleDraw % 628) * 0.01f;
    const int distanceDraw = GameRandom::Next();
    const float distance = static_cast<float>(distanceDraw % 50 + 50);
    if (owner && theGame && theGame->world) {
        const float cx = owner->x + static_cast<float>(owner->centerOffsetX);
        const float cy = owner->y + static_cast<float>(owner->centerOffsetY);
        theGame->world->Add(new myEnergyBoll(cx + distance * std::cos(angle), cy + distance * std::sin(angle)));
    }
    cardTimer -= 1;
    if (cardTimer <= 0) {
        cardTimer = 60;
        selectedCard += 1;
        if (selectedCard >= kCards) selectedCard = 0;
    }
}

void SummonManager::Replace(SummonBase* next) {
    // The old creature is only asked to leave. It stays in the world list, so it can fade out
    // while the next one is already appearing, and dropping the pointer right after keeps later
    // attacks from reaching it.
    if (const boost::shared_ptr<SummonBase> current = currentSummon.lock()) current->Leave();
    currentSummon.reset();
    if (next == nullptr) return;
    if (theGame && theGame->world) {
        currentSummon = theGame->world->AddShared(next);
    } else {
        // Replace takes ownership of next in every case; without a world list nothing else would
        // free it.
        delete next;
    }
}

void SummonManager::Release() {
    if (charging) {
        GameStatus* status = theGame ? theGame->status.get() : nullptr;
        if (selectedCard == 0 || selectedCard == 1) {
            if (status) status->mana.Subtract(SummonCost(selectedCard));
            const boost::shared_ptr<SummonBase> current = currentSummon.lock();
            // A current swarm gains a fish instead of being replaced, so fish of both cards can
            // share one swarm. With no current creature the cast gives null and a new swarm is
            // made.
            if (auto* swarm = dynamic_cast<FishFlyMng*>(current.get())) {
                swarm->AddFish(selectedCard);
            } else {
                auto* fresh = new FishFlyMng;
                // The fish goes in before Replace, which deletes the swarm when there is no world
                // and so must be the last to touch it.
                fresh->AddFish(selectedCard);
                Replace(fresh);
            }
        } else {
            // The current creature leaves even for one of its own kind.
            SummonBase* creature = NewCreature(selectedCard);
            // Mana is taken only for a creature that was really made. Replace runs either way, so
            // a null would still send the current creature off.
            if (creature && status) status->mana.Subtract(SummonCost(selectedCard));
            Replace(creature);
        }
    }
    charging = false;
    // The short first wait is restored even when no charge was running. selectedCard is left
    // alone, so the next charge opens on the card used last.
    cardTimer = 15;
}

void SummonManager::FireSummon() {
    if (const boost::shared_ptr<SummonBase> current = currentSummon.lock()) current->Fire();
}

void SummonManager::PlaceFishOnTrail(const std::deque<std::int16_t>& trailX, const std::deque<std::int16_t>& trailY) {
    const boost::shared_ptr<SummonBase> current = currentSummon.lock();
    // A creature can already be marked dead while the pointer still locks, so both are checked.
    if (!current || current->dead) return;
    if (auto* swarm = dynamic_cast<FishFlyMng*>(current.get())) swarm->PlaceOnTrail(trailX, trailY);
}

void SummonManager::Update() {
    // Closes a tenth of the gap to the angle that puts the selected card at pi, where Draw makes
    // it brightest. Card 2 aims at 3.1416 - 1.6667 = 1.4749, and its own two steps bring it back
    // to pi. The gap is not wrapped, so going from card 4 to card 0 turns the ring back through
    // all four steps.
    ringAngle += (kPi - static_cast<float>(selectedCard) * kCardStep - ringAngle) * 0.1f;
}

void SummonManager::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!charging || graphics == nullptr || owner == nullptr) return;
    const float cx = owner->x + static_cast<float>(owner->centerOffsetX);
    const float cy = owner->y + static_cast<float>(owner->centerOffsetY);
    const RECT source{0, 0, 128, 128};
    for (std::int32_t i = 0; i < kCards; ++i) {
        const float b = ringAngle + static_cast<float>(i) * kCardStep;
        float cardAlpha = 0.0f;
        // Alpha climbs from 0 at angle 0 to 1 at pi and falls to 0 again at a full turn. A card
        // one step from pi gets 1 - 0.8333 / 3.1416, about 0.73. Outside that range it stays 0:
        // with card 4 at pi, card 0 sits at -0.19 and is invisible.
        if (b >= 0.0f && b < kPi) {
            cardAlpha = b / kPi;
        } else if (b >= kPi && b < 2.0f * kPi) {
            cardAlpha = 1.0f - (b - kPi) / kPi;
        }
        const float scale = i == selectedCard ? 0.6f : 0.5f;
        graphics->DrawImage3D(cx, cy, 150, cardAlpha, scale, 0.4f, b, -0.2f, &cards[i], &source, 1);
    }
}

void SummonManager::FoldDigest(Digest& digest) const {
    digest.Fold(charging);
    digest.Fold(selectedCard);
    digest.Fold(ringAngle);
    digest.Fold(cardTimer);
}
