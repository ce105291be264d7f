/*
 * Counts its frames down by one per update, then finishes.
 */
#include "stage/WaitCommand.hpp"

void WaitCommand::Update() {
    frames -= 1;
    if (frames <= 0) Finish();
}
