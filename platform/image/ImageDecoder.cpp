#include "platform/image/ImageDecoder.hpp"

#include <squish.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {
namespace {

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// The most room made for a picture file before its bytes arrive (beyond it, room grows as they do).
constexpr std::uintmax_t kMaxFileRoom = std::uintmax_t{64} << 20;

bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

bool SizeOk(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide;
}

void Allocate(Pixels& out, int width, int height) {
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u, 0);
}

// ---------------------------------------------------------------- DDS

constexpr std::uint32_t kDdsHeaderEnd = 128; // "DDS " and the 124-byte header
constexpr std::uint32_t kPfAlphaPixels = 0x1, kPfFourCc = 0x4, kPfRgb = 0x40;

std::uint32_t FourCc(const char* text) { return Le32(reinterpret_cast<const std::uint8_t*>(text)); }

// One channel of a packed pixel, described by its mask.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;
    bool Set(std::uint32_t m) {
        mask = m;
        if (m == 0) return true;
        shift = std::countr_zero(m);
        const std::uint32_t bits = m >> shift;
        if ((bits & (bits + 1)) != 0) return false; // the mask must be one run of bits
        max = bits;
        return true;
    }
    std::uint8_t Get(std::uint32_t pixel, std::uint8_t absent) const {
        if (mask == 0) return absent;
        const std::uint32_t value = (pixel & mask) >> shift;
        if (max == 255) return static_cast<std::uint8_t>(value);
        return static_cast<std::uint8_t>((static_cast<std::uint64_t>(value) * 255u + max / 2) / max);
    }
};

bool DecodeDds(const std::uint8_t* data, std::size_t size, Pixels& out, std::string& error) {
    if (size < kDdsHeaderEnd) return Fail(error, "DDS header truncated");
    if (Le32(data + 4) != 124 || Le32(data + 76) != 32) return Fail(error, "DDS header damaged");
    const std::uint32_t height = Le32(data + 12), width = Le32(data + 16);
    if (!SizeOk(width, height)) return Fail(error, "DDS picture size out of range");
    const std::uint32_t pfFlags = Le32(data + 80), fourCc = Le32(data + 84), bitCount = Le32(data + 88);
    const std::uint8_t* pixels = data + kDdsHeaderEnd;
    const std::size_t available = size - kDdsHeaderEnd;
    const int w = static_cast<int>(width), h = static_cast<int>(height);

    if (pfFlags & kPfFourCc) {
        int flags = 0;
        if (fourCc == FourCc("DXT1")) flags = squish::kDxt1;
        else if (fourCc == FourCc("DXT3")) flags = squish::kDxt3;
        else if (fourCc == FourCc("DXT5")) flags = squish::kDxt5;
        else return Fail(error, "DDS compression not supported");
        const std::size_t needed = static_cast<std::size_t>(squish::GetStorageRequirements(w, h, flags));
        if (available < needed) return Fail(error, "DDS pixel data truncated");
        Allocate(out, w, h);
        squish::DecompressImage(out.rgba.data(), w, h, pixels, flags);
        return true;
    }
    if (!(pfFlags & kPfRgb)) return Fail(error, "DDS pixel format not supported");
    if (bitCount != 16 && bitCount != 24 && bitCount != 32) return Fail(error, "DDS bit depth not supported");
    Channel red, green, blue, alpha;
    if (!red.Set(Le32(data + 92)) || !green.Set(Le32(data + 96)) || !blue.Set(Le32(data + 100)) ||
        !alpha.Set((pfFlags & kPfAlphaPixels) ? Le32(data + 104) : 0)) {
        return Fail(error, "DDS channel masks damaged");
    }
    if (red.mask == 0 && green.mask == 0 && blue.mask == 0) return Fail(error, "DDS channel masks damaged");
    const std::size_t bytesPerPixel = bitCount / 8;
    const std::size_t row = static_cast<std::size_t>(w) * bytesPerPixel;
    if (available / row < static_cast<std::size_t>(h)) return Fail(error, "DDS pixel data truncated");
    Allocate(out, w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = pixels + static_cast<std::size_t>(y) * row;
        std::uint8_t* dst = out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4u;
        for (int x = 0; x < w; ++x, src += bytesPerPixel, dst += 4) {
            std::uint32_t pixel = 0;
            for (std::size_t b = 0; b < bytesPerPixel; ++b) pixel |= static_cast<std::uint32_t>(src[b]) << (8 * b);
            dst[0] = red.Get(pixel, 0);
            dst[1] = green.Get(pixel, 0);
            dst[2] = blue.Get(pixel, 0);
            dst[3] = alpha.Get(pixel, 255);
        }
    }
    return true;
}

// ---------------------------------------------------------------- TGA

bool DecodeTga(const std::uint8_t* data, std::size_t size, Pixels& out, std::string& error) {
    if (size < 18) return Fail(error, "unknown picture format (too short for TGA)");
    const int idLength = data[0], colorMapType = data[1], imageType = data[2];
    const int mapLength = Le16(data + 5), mapEntryBits = data[7];
    const int width = Le16(data + 12), height = Le16(data + 14), depth = data[16], descriptor = data[17];
    if (colorMapType > 1 || (imageType != 2 && imageType != 10)) {
        return Fail(error, "unknown picture format (not a true-colour TGA)");
    }
    if (depth != 24 && depth != 32) return Fail(error, "TGA bit depth not supported");
    if (!SizeOk(width, height)) return Fail(error, "TGA picture size out of range");
    std::size_t offset = 18u + static_cast<std::size_t>(idLength);
    if (colorMapType == 1) offset += static_cast<std::size_t>(mapLength) * static_cast<std::size_t>((mapEntryBits + 7) / 8);
    if (offset > size) return Fail(error, "TGA header truncated");

    const std::size_t bytesPerPixel = static_cast<std::size_t>(depth / 8);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::uint8_t* p = data + offset;
    const std::uint8_t* end = data + size;
    // A file too short for the pixels its header promises is refused before anything is made for
    // them: a few bytes of header must not cost a gigabyte. Run-length packets hold 128 pixels at
    // most, in a count byte and at least one pixel.
    const std::size_t least = imageType == 2 ? count * bytesPerPixel : (count + 127u) / 128u * (1u + bytesPerPixel);
    if (static_cast<std::size_t>(end - p) < least) return Fail(error, "TGA pixel data truncated");
    // The file's pixels in file order, as RGBA.
    std::vector<std::uint8_t> linear(count * 4u);
    auto put = [&](std::size_t index, const std::uint8_t* bgra) {
        std::uint8_t* dst = linear.data() + index * 4u;
        dst[0] = bgra[2];
        dst[1] = bgra[1];
        dst[2] = bgra[0];
        dst[3] = bytesPerPixel == 4 ? bgra[3] : 255;
    };
    if (imageType == 2) {
        if (static_cast<std::size_t>(end - p) / bytesPerPixel < count) return Fail(error, "TGA pixel data truncated");
        for (std::size_t i = 0; i < count; ++i, p += bytesPerPixel) put(i, p);
    } else {
        std::size_t i = 0;
        while (i < count) {
            if (p >= end) return Fail(error, "TGA pixel data truncated");
            const std::uint8_t header = *p++;
            const std::size_t run = static_cast<std::size_t>(header & 0x7F) + 1u;
            const std::size_t take = std::min(run, count - i); // a packet past the last pixel is cut short
            if (header & 0x80) {
                if (static_cast<std::size_t>(end - p) < bytesPerPixel) return Fail(error, "TGA pixel data truncated");
                for (std::size_t k = 0; k < take; ++k) put(i + k, p);
                p += bytesPerPixel;
            } else {
                if (static_cast<std::size_t>(end - p) / bytesPerPixel < run) return Fail(error, "TGA pixel data truncated");
                for (std::size_t k = 0; k < take; ++k) put(i + k, p + k * bytesPerPixel);
                p += run * bytesPerPixel;
            }
            i += take;
        }
    }
    // Rows are stored from the bottom unless the descriptor says top first; columns from the
    // left unless it says right first.
    const bool topFirst = (descriptor & 0x20) != 0, rightFirst = (descriptor & 0x10) != 0;
    out.width = width;
    out.height = height;
    if (topFirst && !rightFirst) {
        out.rgba = std::move(linear);
        return true;
    }
    Allocate(out, width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4u;
    for (int y = 0; y < height && !rightFirst; ++y) {
        const std::size_t sy = static_cast<std::size_t>(topFirst ? y : height - 1 - y);
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * rowBytes, linear.data() + sy * rowBytes, rowBytes);
    }
    for (int y = 0; y < height && rightFirst; ++y) {
        const int sy = topFirst ? y : height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const int sx = rightFirst ? width - 1 - x : x;
            const std::size_t from = (static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sx)) * 4u;
            const std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
            std::memcpy(out.rgba.data() + to, linear.data() + from, 4);
        }
    }
    return true;
}

// ---------------------------------------------------------------- PNG, JPEG, BMP

// The decoder of these three fills a short file's missing pixels with zeros; a file cut short
// is damaged, so these checks refuse it first.
bool BmpComplete(const std::uint8_t* data, std::size_t size) {
    if (size < 26) return false;
    const std::uint32_t offset = Le32(data + 10), headerSize = Le32(data + 14);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0;
    if (headerSize == 12) {  // the old header: 16-bit sizes, never compressed
        width = Le16(data + 18);
        height = Le16(data + 20);
        bits = Le16(data + 24);
    } else {
        if (size < 34) return false;
        width = static_cast<std::int32_t>(Le32(data + 18));
        height = static_cast<std::int32_t>(Le32(data + 22));
        bits = Le16(data + 28);
        // The decoder refuses run-length and other codings (1, 2 and 4 up), but takes a value it
        // reads as negative for no coding at all: those pixels must be in the file.
        const std::uint32_t compression = Le32(data + 30);
        if (compression != 0 && compression != 3 && compression < 0x80000000u) return true;
    }
    if (width <= 0 || height == 0 || height == INT32_MIN || bits == 0 || bits > 32) return false;
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31u) / 32u * 4u;
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    return static_cast<std::uint64_t>(offset) + row * rows <= size;
}

bool JpegComplete(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = size; i >= 2; --i) {
        if (data[i - 2] == 0xFF && data[i - 1] == 0xD9) return true; // the end-of-image marker
    }
    return false;
}

std::uint32_t Be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// What a walk over a PNG's chunks, up to its end chunk, found.
enum class PngChunks { Whole, Trimmed, Truncated };

// Walks the chunks up to IEND. A chunk claiming more bytes than the file has left makes the file
// truncated: the decoder would reserve that much memory (up to 2 GB) before finding it out, and it
// can never reach the end chunk it needs. Empty IDAT chunks are left out of `kept` (the file
// without them, made only when there are some): they hold no data, and the decoder copies an empty
// first one into a buffer it has not made yet.
PngChunks WalkPngChunks(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>& kept) {
    constexpr std::size_t kSignature = 8, kHead = 8, kCrc = 4;  // a chunk: length and type, data, CRC
    bool dropped = false;
    std::size_t at = kSignature, copied = 0;
    // The decoder reads a chunk's data right after its length and type, before its CRC.
    while (at + kHead <= size) {
        const std::uint32_t length = Be32(data + at);
        if (length > size - at - kHead) return PngChunks::Truncated;
        const std::uint8_t* type = data + at + 4;
        if (length == 0 && std::memcmp(type, "IDAT", 4) == 0) {
            kept.insert(kept.end(), data + copied, data + at);
            copied = std::min(at + kHead + kCrc, size);
            dropped = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) break;
        at += kHead + length + kCrc;
    }
    if (!dropped) return PngChunks::Whole;
    kept.insert(kept.end(), data + copied, data + size);
    return PngChunks::Trimmed;
}

// Whether every Huffman table of the JPEG holds at most the 256 codes a table has room for; the
// decoder would write the sizes of any more past the end of its table. The markers are walked as
// the decoder reads them, from the file's start to its end marker (between scans too): a table
// segment is read table by table while its length lasts, bytes past the file's end reading as 0.
bool JpegTablesFit(const std::uint8_t* data, std::size_t size) {
    const auto byte = [&](std::size_t at) -> unsigned { return at < size ? data[at] : 0u; };
    std::size_t at = 2;  // past the start-of-image marker
    while (at + 1 < size) {
        if (data[at] != 0xFF) {  // coded data between markers
            ++at;
            continue;
        }
        const unsigned marker = data[at + 1];
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9) break;  // the end of the image
        if (at + 4 > size) break;
        const std::size_t length = static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3];
        if (marker == 0xC4) {
            long left = static_cast<long>(length) - 2;
            std::size_t table = at + 4;
            while (left > 0) {
                unsigned codes = 0;
                for (std::size_t i = 1; i <= 16; ++i) codes += byte(table + i);
                if (codes > 256) return false;
                table += 17 + codes;
                left -= 17 + static_cast<long>(codes);
            }
        }
        at += 2 + std::max<std::size_t>(length, 2);
    }
    return true;
}

bool DecodeWithStb(const std::uint8_t* data, std::size_t size, Pixels& out, std::string& error, const char* kind) {
    if (size > static_cast<std::size_t>(INT_MAX)) return Fail(error, "picture file too large");
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) || !SizeOk(width, height)) {
        error = std::string(kind) + " header damaged";
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string(kind) + " damaged: " + stbi_failure_reason();
        return false;
    }
    out.width = width;
    out.height = height;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    stbi_image_free(pixels);
    return true;
}

} // namespace

ImageFormat SniffImageFormat(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (!data || size == 0) return ImageFormat::Unknown;
    if (size >= 4 && std::memcmp(data, "DDS ", 4) == 0) return ImageFormat::Dds;
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return ImageFormat::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::Jpeg;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return ImageFormat::Bmp;
    return ImageFormat::Tga;
}

bool DecodeImage(const std::uint8_t* data, std::size_t size, Pixels& out, std::string& error) {
    out = Pixels{};
    error.clear();
    bool ok = false;
    switch (SniffImageFormat(data, size)) {
    case ImageFormat::Unknown: ok = Fail(error, "empty picture file"); break;
    case ImageFormat::Dds: ok = DecodeDds(data, size, out, error); break;
    case ImageFormat::Png: {
        std::vector<std::uint8_t> kept;
        switch (WalkPngChunks(data, size, kept)) {
        case PngChunks::Truncated: ok = Fail(error, "PNG truncated (a chunk runs past the end)"); break;
        case PngChunks::Trimmed: ok = DecodeWithStb(kept.data(), kept.size(), out, error, "PNG"); break;
        case PngChunks::Whole: ok = DecodeWithStb(data, size, out, error, "PNG"); break;
        }
        break;
    }
    case ImageFormat::Jpeg:
        if (!JpegComplete(data, size)) ok = Fail(error, "JPEG truncated (no end marker)");
        else if (!JpegTablesFit(data, size)) ok = Fail(error, "JPEG damaged: a Huffman table holds more than 256 codes");
        else ok = DecodeWithStb(data, size, out, error, "JPEG");
        break;
    case ImageFormat::Bmp:
        ok = BmpComplete(data, size) ? DecodeWithStb(data, size, out, error, "BMP") : Fail(error, "BMP truncated");
        break;
    case ImageFormat::Tga: ok = DecodeTga(data, size, out, error); break;
    }
    if (!ok) out = Pixels{};
    return ok;
}

bool DecodeImageFile(const std::string& path, Pixels& out, std::string& error) {
    out = Pixels{};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // Read in large blocks into room for the whole file, as its size is now: the game loads tens
    // of megabytes of pictures at start-up. A file that grows meanwhile is read to its end all the
    // same, and the room is never more than a picture can need.
    std::vector<std::uint8_t> bytes;
    std::error_code sizeError;
    const std::uintmax_t expected = std::filesystem::file_size(path, sizeError);
    if (!sizeError) bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(expected + 1, kMaxFileRoom)));
    std::size_t got = 0;
    do {
        const std::size_t at = bytes.size();
        // The room left first (a byte more than the file, so that its end shows without the room
        // growing), then blocks.
        const std::size_t room = bytes.capacity() - at;
        const std::size_t block = room > 0 ? room : std::size_t{1} << 16;
        bytes.resize(at + block);
        got = std::fread(bytes.data() + at, 1, block, file);
        bytes.resize(at + got);
    } while (got > 0);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "cannot read " + path;
        return false;
    }
    return DecodeImage(bytes.data(), bytes.size(), out, error);
}

} // namespace platform
