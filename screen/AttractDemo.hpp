#pragma once
// The attract demo's conditions. A demo file replays only under the settings it was recorded
// with, so starting a demo puts the player's own difficulty, effect level, coin and no-miss
// switches, shot level and mana aside and plays under the recorded ones; ending demo mode puts
// them back. The title and the demo recorder both start demos through here.

// The first heroine, demo mode on, a new run with 99 lives and bombs, and the recorded
// conditions: GameLevel 1, Effect 1, coins on, misses on, shot level 1, mana 60. The player's
// values are kept until EndAttractDemo (a second start keeps the first ones).
void StartAttractDemo();
// Demo mode off, and the player's values back if a demo had put them aside.
void EndAttractDemo();
