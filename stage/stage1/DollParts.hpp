#pragma once
// The five parts the Doll sheds at three quarters of its strength. They are added to the world
// list but not to the enemy registry, so shots pass through them; each starts beside the Doll at
// (x, y) and is drawn in front of it or behind it by its priority.
#include "stage/stage1/DollBase.hpp"

class DollHead : public DollBase {
public:
    DollHead(float dollX, float dollY, std::int32_t dollPriority);
};

class DollArmL : public DollBase {
public:
    DollArmL(float dollX, float dollY, std::int32_t dollPriority);
};

class DollArmR : public DollBase {
public:
    DollArmR(float dollX, float dollY, std::int32_t dollPriority);
};

class DollLegL : public DollBase {
public:
    DollLegL(float dollX, float dollY, std::int32_t dollPriority);
};

class DollLegR : public DollBase {
public:
    DollLegR(float dollX, float dollY, std::int32_t dollPriority);
};
