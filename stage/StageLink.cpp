/*
 * Looks the running stage up afresh on each call, by a dynamic_cast of the current screen.
 */
#include "stage/StageLink.hpp"

#include "object/GameServices.hpp"
#include "object/ScreenBase.hpp"

StageLink* CurrentStage() {
    if (theGame == nullptr || !theGame->screen) return nullptr;
    return dynamic_cast<StageLink*>(theGame->screen.get());
}
