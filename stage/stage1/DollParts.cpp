/*
 * Builds the five parts from one recipe: each constructor passes a row of picture, size and
 * offsets to Shape, which fills in the DollBase fields. The Doll's position and priority serve
 * only at construction; from then on DollBase::Act reads the current Doll and the offsets stored
 * here.
 */
#include "stage/stage1/DollParts.hpp"

namespace {

struct PartLook {
    const char* file;
    std::int32_t width;
    std::int32_t height;
    float startX;  // from the Doll's position
    float startY;
    std::int32_t priority;  // from the Doll's
    // The resting place that DollBase::Act eases to, separate from the start: the left arm appears
    // 20 px left of the Doll and drifts out to 100.
    float offsetX;
    float offsetY;
};

void Shape(DollBase& part, const PartLook& look, float dollX, float dollY, std::int32_t dollPriority) {
    part.image.Load(look.file);
    part.image.SetRect(0, 0, look.width, look.height);
    part.width = look.width;
    part.height = look.height;
    part.x = dollX + look.startX;
    part.y = dollY + look.startY;
    part.priority = dollPriority + look.priority;
    part.offsetX = look.offsetX;
    part.offsetY = look.offsetY;
}

}  // namespace

DollHead::DollHead(float dollX, float dollY, std::int32_t dollPriority) {
    Shape(*this, {"gfx/stage1/head.tga", 74, 58, 0.0f, -60.0f, -1, 0.0f, -70.0f}, dollX, dollY, dollPriority);
}

DollArmL::DollArmL(float dollX, float dollY, std::int32_t dollPriority) {
    Shape(*this, {"gfx/stage1/arm_l.tga", 38, 56, -20.0f, 0.0f, 1, -100.0f, 0.0f}, dollX, dollY, dollPriority);
}

DollArmR::DollArmR(float dollX, float dollY, std::int32_t dollPriority) {
    Shape(*this, {"gfx/stage1/arm_r.tga", 32, 56, 15.0f, 0.0f, -1, 100.0f, 0.0f}, dollX, dollY, dollPriority);
}

DollLegL::DollLegL(float dollX, float dollY, std::int32_t dollPriority) {
    Shape(*this, {"gfx/stage1/leg_l.tga", 23, 69, -20.0f, 50.0f, 1, -10.0f, 62.0f}, dollX, dollY, dollPriority);
}

DollLegR::DollLegR(float dollX, float dollY, std::int32_t dollPriority) {
    Shape(*this, {"gfx/stage1/leg_r.tga", 26, 71, 15.0f, 50.0f, 1, 10.0f, 62.0f}, dollX, dollY, dollPriority);
}
