/*
 * Gathers the painters of five themes into one table, returned by value.
 */
#include "tools/assetgen/Pictures.hpp"

namespace assetgen {

Painters AllPainters() {
    Painters p;
    AddEffectPictures(p);
    AddTextPictures(p);
    AddHeroinePictures(p);
    AddEnemyPictures(p);
    AddSceneryPictures(p);
    return p;
}

}  // namespace assetgen
