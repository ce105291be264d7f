/*
 * Runs the particle's frame step and its drawing: Update advances position, alpha and life, and
 * Draw passes life on as the image's scale.
 */
#include "object/SymptomBoll.hpp"

#include "lib/CommonResources.hpp"
#include "lib/DxGraphics.hpp"
#include "object/GameServices.hpp"

#include <algorithm>
#include <utility>

SymptomBoll::SymptomBoll(boost::weak_ptr<ObjectBase> target, const float pos[2], const float offset[2])
    : offset{offset[0], offset[1]}, target(std::move(target)) {
    x = pos[0];
    y = pos[1];
    priority = 900;
}

SymptomBoll::~SymptomBoll() { target.reset(); }

void SymptomBoll::Update() {
    // The locked pointer keeps the target alive until this update ends.
    const boost::shared_ptr<ObjectBase> owner = target.lock();
    if (!owner) {
        Kill();
        return;
    }
    if (const auto* view = dynamic_cast<const ViewObject*>(owner.get())) {
        // Each update closes 5% of the gap, so 100 pixels become 95, then 90.25.
        x += (view->x + offset[0] - x) * 0.05f;
        y += (view->y + offset[1] - y) * 0.05f;
    }
    alpha = std::min(alpha + 0.02f, 1.0f);
    // Going from 2.0 in steps of 0.02, life lasts about 100 updates, twice what alpha needs to
    // reach 1.
    life = std::max(life - 0.02f, 0.0f);
    if (life <= 0.0f) Kill();
}

void SymptomBoll::Draw() {
    DxGraphics* graphics = DxGraphics::Instance();
    if (!graphics || !theGame || !theGame->resources) return;
    const RECT dot{0, 64, 4, 68};
    graphics->DrawImage(static_cast<int>(x), static_cast<int>(y), &theGame->resources->effect, &dot, alpha, life, 0.0f,
                        2);
}
