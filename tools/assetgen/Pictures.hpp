#pragma once
// The painters of the pictures, one per manifest file, grouped by theme in the Pictures*.cpp files.
#include <functional>
#include <map>
#include <string>

#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/Manifest.hpp"

namespace assetgen {

using Painter = std::function<void(Canvas&)>;

class Painters {
public:
    void Add(const std::string& path, Painter p) { map_[path] = std::move(p); }
    const Painter* Find(const std::string& path) const {
        auto it = map_.find(path);
        return it == map_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Painter> map_;
};

void AddEffectPictures(Painters& p);    // shots, bullets, glows, explosions, items
void AddTextPictures(Painters& p);      // fonts, logos, headings, digits
void AddHeroinePictures(Painters& p);   // the three heroines, their portraits and their weapons
void AddEnemyPictures(Painters& p);     // enemies and bosses
void AddSceneryPictures(Painters& p);   // backgrounds and scenery layers

Painters AllPainters();

// The common palette of the set.
namespace pal {
inline const Color ink = Rgb(0x1C1426);
inline const Color nivora = Rgb(0xE8507A);   // rose: the first heroine, on a broom
inline const Color xlala = Rgb(0x3FB8E8);    // sky blue: the second heroine, on a sword
inline const Color queenty = Rgb(0x9A62E0);  // violet: the third heroine, with cards
inline const Color skin = Rgb(0xFFDCC4);
inline const Color gold = Rgb(0xF6C544);
inline const Color white = Rgb(0xFFFFFF);
}  // namespace pal

}  // namespace assetgen
