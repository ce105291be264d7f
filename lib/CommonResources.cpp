/*
 * Fills the shared pictures and sounds from one table of pictures and a fixed run of sound loads.
 * The constructor walks the table through pointers to members, and PictureFiles walks the same
 * rows, so the list for reading ahead cannot drift from what is loaded or from its order.
 */
#include "lib/CommonResources.hpp"

namespace {

// A shared picture: its member, the key it is registered under (none: its file name), its file
// and whether it has a mip chain; in the order they load.
struct CommonPicture {
    // Names a member without an object, which lets the table be a compile-time constant; the
    // constructor binds it with this->*.
    Image CommonResources::*image;
    const char* key;
    const char* file;
    bool mip;
};

// Row order is load order and is independent of the members' declaration order, which still
// decides destruction. A new picture needs both a member and a row here, or the constructor leaves
// it unloaded.
constexpr CommonPicture kPictures[] = {
    // The pictures that other parts find by key.
    {&CommonResources::black, "Black", "gfx/black.tga", true},
    {&CommonResources::bullet, "Bullet", "gfx/bullet.tga", true},
    {&CommonResources::flare, "Flare", "gfx/flare.tga", true},
    {&CommonResources::enemyBall, "EnemyBall", "gfx/enemy/ball.tga", false},
    {&CommonResources::blast, "Blast", "gfx/blast.tga", true},
    {&CommonResources::laser, "Laser", "gfx/laser.tga", true},
    {&CommonResources::laserLight, "LaserLight", "gfx/light.tga", true},
    {&CommonResources::dagger, "Dagger", "gfx/dagger.tga", true},
    // The pictures registered under their file names.
    {&CommonResources::font16, nullptr, "gfx/font16.dds", false},
    {&CommonResources::font, nullptr, "gfx/font.tga", false},
    {&CommonResources::mess, nullptr, "gfx/mess.tga", false},
    {&CommonResources::parts, nullptr, "gfx/parts.tga", false},
    {&CommonResources::needle, nullptr, "gfx/needle.tga", false},
    {&CommonResources::option, nullptr, "gfx/option.tga", false},
    {&CommonResources::ban, nullptr, "gfx/ban.dat", false},
    {&CommonResources::effect, nullptr, "gfx/effect.tga", false},
    {&CommonResources::item, nullptr, "gfx/item.tga", false},
    {&CommonResources::eshot, nullptr, "gfx/eshot.dds", false},
    {&CommonResources::baku, nullptr, "gfx/baku.tga", true},
    {&CommonResources::rabit, nullptr, "gfx/enemy/rabit.tga", false},
    {&CommonResources::rabitR, nullptr, "gfx/enemy/rabit_r.tga", false},
    {&CommonResources::piyoko, nullptr, "gfx/enemy/piyoko.tga", false},
    {&CommonResources::pumpkin, nullptr, "gfx/enemy/pumpkin.tga", false},
    {&CommonResources::apple, nullptr, "gfx/enemy/apple.tga", false},
    {&CommonResources::appleB, nullptr, "gfx/enemy/apple_b.tga", false},
    {&CommonResources::bigRabit, nullptr, "gfx/enemy/big_rabit.tga", false},
    {&CommonResources::witchBlue, nullptr, "gfx/enemy/WitchBlue.tga", false},
    {&CommonResources::witchWhite, nullptr, "gfx/enemy/WitchWhite.tga", false},
    {&CommonResources::witchBlack, nullptr, "gfx/enemy/WitchBlack.tga", false},
    {&CommonResources::witchRed, nullptr, "gfx/enemy/WitchRed.tga", false},
    {&CommonResources::thunder, nullptr, "gfx/thunder.dat", false},
    {&CommonResources::mahou, nullptr, "gfx/mahou.dat", false},
    {&CommonResources::energyBoll, nullptr, "gfx/energyboll.tga", false},
};

} // namespace

// Reads only the constant table, so it can run before a CommonResources exists. Keyed pictures
// appear by file too: "gfx/black.tga", not "Black".
std::vector<std::string> CommonResources::PictureFiles() {
    std::vector<std::string> files;
    for (const CommonPicture& picture : kPictures) files.emplace_back(picture.file);
    return files;
}

CommonResources::CommonResources() {
    // A null key falls back to the file name, so font16 passes "gfx/font16.dds" as both key and
    // file, while black passes "Black" and "gfx/black.tga".
    for (const CommonPicture& picture : kPictures) {
        (this->*picture.image).Load(picture.key ? picture.key : picture.file, picture.file, picture.mip);
    }
    // Set after the loop, so that these rectangles come after anything Load does to the two
    // pictures.
    laserLight.SetRect(0, 0, 128, 128);
    dagger.SetRect(0, 0, 103, 50);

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
