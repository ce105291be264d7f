#pragma once
// The pictures and sound effects that many objects and screens share: the fonts, the black fade
// cover, bullets, shots, lasers, effects, items, the enemies' pictures and the common sounds.
// Created once at start-up, after graphics and sound, and deleted while both still exist.
// Members are destroyed in the reverse of their declaration: the sounds first, last to first,
// then the pictures, last to first.
#include "lib/Image.hpp"
#include "lib/SoundEffect.hpp"

#include <string>
#include <vector>

class CommonResources {
public:
    // Loads every member: the keyed pictures, the pictures by file name, then the sounds.
    CommonResources();
    CommonResources(const CommonResources&) = delete;
    CommonResources& operator=(const CommonResources&) = delete;

    // The picture files the constructor loads, in its order (for reading them ahead).
    static std::vector<std::string> PictureFiles();

    Image black;       // "Black"
    Image bullet;      // "Bullet"
    Image flare;       // "Flare"
    Image enemyBall;   // "EnemyBall"
    Image dagger;      // "Dagger", rectangle (0, 0, 103, 50)
    Image font;        // the large font, 32×32 cells
    Image option;
    Image needle;
    Image blast;       // "Blast"
    Image laser;       // "Laser"
    Image laserLight;  // "LaserLight", rectangle (0, 0, 128, 128)
    Image item;
    Image eshot;
    Image baku;        // the explosion cells
    Image font16;      // the proportional font, 16×16 cells
    Image ban;         // the burner flame
    Image effect;      // hit flash, debris, spark dot
    Image rabit;
    Image rabitR;
    Image piyoko;
    Image pumpkin;
    Image apple;
    Image appleB;
    Image witchBlue;
    Image witchWhite;
    Image witchBlack;
    Image witchRed;
    Image bigRabit;
    Image mess;
    Image parts;
    Image thunder;     // the bombs' lightning
    Image mahou;
    Image energyBoll;

    SoundEffect shotSe;
    SoundEffect hitSe;
    SoundEffect bomb1Se;
    SoundEffect pachiSe;  // the menu click
    SoundEffect bomb2Se;
    SoundEffect coinSe;
    SoundEffect raySe;
    SoundEffect lockSe;
};
