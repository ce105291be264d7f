/*
 * Takes a summoned creature through fade-in, action and fade-out, one of them per update, and ties
 * a shot list in the world to its lifetime. Leave only sets a flag, and Update looks at it after
 * the fade-in is over, so a creature sent away early still appears in full first.
 */
#include "player/SummonBase.hpp"

#include "core/Digest.hpp"
#include "object/GameServices.hpp"
#include "object/MyShotManager.hpp"
#include "object/NivoraObjectManager.hpp"

#include <algorithm>

SummonBase::SummonBase() {
    if (theGame && theGame->world) shots = theGame->world->AddShared(new MyShotManager);
}

SummonBase::~SummonBase() {
    if (const boost::shared_ptr<MyShotManager> list = shots.lock()) list->Kill();
}

void SummonBase::Update() {
    if (appearing) {
        FadeIn();
    } else if (leaving) {
        FadeOut();
    } else {
        Act();
    }
}

void SummonBase::FoldDigest(Digest& digest) const {
    digest.Fold(alpha);
    digest.Fold(appearing);
    digest.Fold(leaving);
}

void SummonBase::Leave() { leaving = true; }

void SummonBase::FadeIn() {
    // The clamp lands on exactly 1, which is what lets the next line compare for equality; FadeOut
    // relies on its clamp to 0 in the same way.
    alpha = std::min(alpha + 0.02f, 1.0f);
    if (alpha == 1.0f) appearing = false;
}

void SummonBase::FadeOut() {
    alpha = std::max(alpha - 0.04f, 0.0f);
    if (alpha == 0.0f) Kill();
}

std::size_t SummonBase::ShotCount() const {
    const boost::shared_ptr<MyShotManager> list = shots.lock();
    return list ? list->objects.size() : 0;
}
