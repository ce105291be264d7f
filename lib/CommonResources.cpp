#include "lib/CommonResources.hpp"

CommonResources::CommonResources() {
    // The pictures that other parts find by key.
    black.Load("Black", "gfx/black.tga", true);
    bullet.Load("Bullet", "gfx/bullet.tga", true);
    flare.Load("Flare", "gfx/flare.tga", true);
    enemyBall.Load("EnemyBall", "gfx/enemy/ball.tga", false);
    blast.Load("Blast", "gfx/blast.tga", true);
    laser.Load("Laser", "gfx/laser.tga", true);
    laserLight.Load("LaserLight", "gfx/light.tga", true);
    laserLight.SetRect(0, 0, 128, 128);
    dagger.Load("Dagger", "gfx/dagger.tga", true);
    dagger.SetRect(0, 0, 103, 50);

    // The pictures registered under their file names.
    font16.Load("gfx/font16.dds");
    font.Load("gfx/font.tga");
    mess.Load("gfx/mess.tga");
    parts.Load("gfx/parts.tga");
    needle.Load("gfx/needle.tga");
    option.Load("gfx/option.tga");
    ban.Load("gfx/ban.dat");
    effect.Load("gfx/effect.tga");
    item.Load("gfx/item.tga");
    eshot.Load("gfx/eshot.dds");
    baku.Load("gfx/baku.tga", true);
    rabit.Load("gfx/enemy/rabit.tga");
    rabitR.Load("gfx/enemy/rabit_r.tga");
    piyoko.Load("gfx/enemy/piyoko.tga");
    pumpkin.Load("gfx/enemy/pumpkin.tga");
    apple.Load("gfx/enemy/apple.tga");
    appleB.Load("gfx/enemy/apple_b.tga");
    bigRabit.Load("gfx/enemy/big_rabit.tga");
    witchBlue.Load("gfx/enemy/WitchBlue.tga");
    witchWhite.Load("gfx/enemy/WitchWhite.tga");
    witchBlack.Load("gfx/enemy/WitchBlack.tga");
    witchRed.Load("gfx/enemy/WitchRed.tga");
    thunder.Load("gfx/thunder.dat");
    mahou.Load("gfx/mahou.dat");
    energyBoll.Load("gfx/energyboll.tga");

    // The sounds; with sound effects off none of them opens its file.
    bomb1Se.Load("snd/bomb1.wav");
    bomb2Se.Load("snd/bomb2.wav");
    hitSe.Load("snd/hit.wav");
    shotSe.Load("snd/shot.wav");
    coinSe.Load("snd/coin.wav");
    pachiSe.Load("snd/pachi.wav");
    raySe.Load("snd/ray.wav");
    lockSe.Load("snd/lock.wav");
}
