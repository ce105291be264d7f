#pragma once
// Small picture files made by the tests themselves.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace testimage {

// A 32-bit uncompressed TGA, rows stored top first, from RGBA pixels.
inline std::vector<std::uint8_t> Tga32(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> file(18, 0);
    file[2] = 2;
    file[12] = static_cast<std::uint8_t>(width);
    file[13] = static_cast<std::uint8_t>(width >> 8);
    file[14] = static_cast<std::uint8_t>(height);
    file[15] = static_cast<std::uint8_t>(height >> 8);
    file[16] = 32;
    file[17] = 0x28; // top first, 8 alpha bits
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        file.push_back(rgba[i + 2]);
        file.push_back(rgba[i + 1]);
        file.push_back(rgba[i]);
        file.push_back(rgba[i + 3]);
    }
    return file;
}

// One colour all over.
inline std::vector<std::uint8_t> Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                       std::uint8_t a = 255) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {r, g, b, a});
    }
    return rgba;
}

inline void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace testimage
