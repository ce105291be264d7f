/*
 * Moves a chain of pieces in which each follower takes its leader's trail position and turns to
 * face the leader. The leader is held by plain pointer and read on every update, so it must
 * outlive its followers.
 */
#include "player/AncientBase.hpp"

#include "lib/Image.hpp"
#include "lib/Pictures.hpp"

#include <cmath>

float ancientAlpha = 0.0f;

AncientBase::AncientBase() : historyX(kHistory, -50.0f), historyY(kHistory, 240.0f) {}

void AncientBase::Update() {
    // One entry out, one in: the history keeps its length, newest first.
    historyX.pop_back();
    historyX.push_front(x);
    historyY.pop_back();
    historyY.push_front(y);
    SummonBase::Update();
}

AncientBodyBase::AncientBodyBase(const AncientBase* leader, const char* key)
    : leader(leader), image(FindPicture(key)) {}

void AncientBodyBase::Update() {
    x = leader->TrailX();
    y = leader->TrailY();
    angle = std::atan2(leader->y - y, leader->x - x);
    // Runs after the move, so this piece's own history records the new position.
    AncientBase::Update();
}

AncientBody::AncientBody(const AncientBase* leader) : AncientBodyBase(leader, "AncientBody") {
    x = leader->x - 18.0f;
    y = leader->y;
}

void AncientBody::Draw() {
    if (image) image->Draw(x, y, ancientAlpha, angle, 1);
}

AncientTail::AncientTail(const AncientBase* leader) : AncientBodyBase(leader, "AncientTail") {
    x = leader->x;
    y = leader->y;
}

void AncientTail::Draw() {
    if (image) image->Draw(x, y, ancientAlpha, angle + 0.4f, 1);
}
