#pragma once
// One number for the whole state of play: the shared random state, every field of the run's
// record, and every object of the world list in list order (its type, its dead flag, and for an
// object on the field its position, and whatever the object folds of its own, such as an enemy's
// hit points), nested lists included. Two runs of the same input must
// give the same digest on every frame.
#include <cstdint>
#include <functional>

class GameStatus;
class ObjectManager;

std::uint64_t WorldDigest(const GameStatus& status, const ObjectManager& world);
// The running game's: over theGame's status and world list (0 for a missing one).
std::uint64_t WorldDigest();

// Sees every digest of the running game taken from now on (an empty one: none), such as the
// record of a whole run that two builds of the game must agree on.
using DigestWatch = std::function<void(std::uint64_t)>;
void WatchWorldDigests(DigestWatch watch);
