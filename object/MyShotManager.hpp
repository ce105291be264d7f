#pragma once
#include "object/ObjectManager.hpp"

// A heroine's or a summon's shot list: one object of the world list, behind its shooter. Never
// sorted, so its shots stay in the order they were fired.
class MyShotManager : public ObjectManager {
public:
    MyShotManager();
    ~MyShotManager() override;
};
