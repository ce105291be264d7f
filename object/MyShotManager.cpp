/*
 * Sets a shot list's priority to 800, sorting it before effects at 500.
 */
#include "object/MyShotManager.hpp"

MyShotManager::MyShotManager() {
    priority = 800;
}

MyShotManager::~MyShotManager() = default;
