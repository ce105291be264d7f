#pragma once
// Sound effects and music of the stand-in data.
#include <string>
#include <vector>

#include "tools/assetgen/Writers.hpp"

namespace assetgen {

constexpr int kRate = 44100;

// One sound effect as a stereo 16-bit WAV file; name is the file name without the folder.
Bytes MakeSound(const std::string& name);

// One music track as Ogg Vorbis, 44.1 kHz stereo. path is "bgm/<name>.ogg".
Bytes MakeTrack(const std::string& path);

// The PCM of a track before encoding (interleaved stereo, 16-bit), for the tests of the composer.
std::vector<short> RenderTrack(const std::string& path);

}  // namespace assetgen
