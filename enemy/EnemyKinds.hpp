#pragma once
// The enemy kinds of the event maps by their id: the enemy factory (app/Factories.cpp) builds each
// under its id, and the asset generator writes the maps with the same names. A new kind adds its
// id here, its row in the factory and, when a map uses it, its name in the map's wave script.
namespace enemy_kind {

inline constexpr int kRabit1 = 1;
inline constexpr int kPiyoko = 2;
inline constexpr int kAlpha = 3;
inline constexpr int kSealBoll = 4;
inline constexpr int kRedRabit1 = 5;
inline constexpr int kRedRabit2 = 6;
inline constexpr int kBigRabit = 7;
inline constexpr int kRabit2 = 9;
inline constexpr int kRedRabit3 = 15;
inline constexpr int kRedApple = 18;
inline constexpr int kBlueApple = 19;
inline constexpr int kVectorBall = 21;
inline constexpr int kPumpkin = 23;
inline constexpr int kBMajyo = 28;
inline constexpr int kGMajyo = 29;

// Every kind above.
inline constexpr int kAll[] = {kRabit1,   kPiyoko,    kAlpha,     kSealBoll,   kRedRabit1, kRedRabit2, kBigRabit, kRabit2,
                               kRedRabit3, kRedApple, kBlueApple, kVectorBall, kPumpkin,   kBMajyo,    kGMajyo};

}  // namespace enemy_kind
