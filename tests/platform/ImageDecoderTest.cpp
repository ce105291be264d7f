#include "platform/image/ImageDecoder.hpp"

#include "tests/support/ImageFiles.hpp"
#include "tests/support/TempDir.hpp"

#include <gtest/gtest.h>
#include <squish.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

using platform::DecodeImage;
using platform::ImageFormat;
using platform::Pixels;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A 3×2 picture with a different colour and alpha in every pixel.
const Bytes kPicture = {
    255, 0,   0,   255, 0,   255, 0,   200, 0,  0,  255, 100,
    10,  20,  30,  40,  50,  60,  70,  80,  90, 100, 110, 255,
};
constexpr int kW = 3, kH = 2;

Bytes Opaque(Bytes rgba) {
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return rgba;
}

void Put16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// ---- TGA writers: 24 or 32 bits, bottom-up or top-down, plain or run-length coded.
Bytes TgaHeader(int type, int depth, bool topFirst, int width = kW, int height = kH) {
    Bytes h(18, 0);
    h[2] = static_cast<std::uint8_t>(type);
    Put16(h, 12, static_cast<unsigned>(width));
    Put16(h, 14, static_cast<unsigned>(height));
    h[16] = static_cast<std::uint8_t>(depth);
    h[17] = static_cast<std::uint8_t>((topFirst ? 0x20 : 0) | (depth == 32 ? 8 : 0));
    return h;
}
void PutPixel(Bytes& out, const Bytes& rgba, std::size_t pixel, int depth) {
    const std::uint8_t* p = rgba.data() + pixel * 4;
    out.insert(out.end(), {p[2], p[1], p[0]});
    if (depth == 32) out.push_back(p[3]);
}
std::size_t FileOrder(std::size_t i, bool topFirst) {
    const std::size_t row = i / kW, col = i % kW;
    return (topFirst ? row : kH - 1 - row) * kW + col;
}
Bytes TgaPlain(int depth, bool topFirst) {
    Bytes f = TgaHeader(2, depth, topFirst);
    for (std::size_t i = 0; i < kW * kH; ++i) PutPixel(f, kPicture, FileOrder(i, topFirst), depth);
    return f;
}
// Columns stored from the right.
Bytes TgaRightFirst(bool topFirst) {
    Bytes f = TgaHeader(2, 32, topFirst);
    f[17] |= 0x10;
    for (std::size_t i = 0; i < kW * kH; ++i) {
        const std::size_t row = FileOrder(i, topFirst) / kW, col = kW - 1 - i % kW;
        PutPixel(f, kPicture, row * kW + col, 32);
    }
    return f;
}
// Run-length coded: one raw packet of the whole first row and then run packets of one pixel each,
// and a packet that crosses from one row into the next.
Bytes TgaRle(int depth) {
    Bytes f = TgaHeader(10, depth, true);
    f.push_back(0x00 + 3); // raw packet of 4 pixels: the first row and the next row's first pixel
    for (std::size_t i = 0; i < 4; ++i) PutPixel(f, kPicture, i, depth);
    f.push_back(0x80); // run of 1
    PutPixel(f, kPicture, 4, depth);
    f.push_back(0x80);
    PutPixel(f, kPicture, 5, depth);
    return f;
}

// ---- DDS writer.
Bytes DdsHeader(int width, int height, std::uint32_t pfFlags, std::uint32_t fourCc, std::uint32_t bits,
                std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    Bytes h(128, 0);
    std::memcpy(h.data(), "DDS ", 4);
    Put32(h, 4, 124);
    Put32(h, 8, 0x1007);
    Put32(h, 12, static_cast<std::uint32_t>(height));
    Put32(h, 16, static_cast<std::uint32_t>(width));
    Put32(h, 76, 32);
    Put32(h, 80, pfFlags);
    Put32(h, 84, fourCc);
    Put32(h, 88, bits);
    Put32(h, 92, r);
    Put32(h, 96, g);
    Put32(h, 100, b);
    Put32(h, 104, a);
    return h;
}
std::uint32_t Cc(const char* s) { return static_cast<std::uint32_t>(s[0] | s[1] << 8 | s[2] << 16 | s[3] << 24); }

Bytes DdsArgb32() {
    Bytes f = DdsHeader(kW, kH, 0x41, 0, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    for (std::size_t i = 0; i < kW * kH; ++i) {
        const std::uint8_t* p = kPicture.data() + i * 4;
        f.insert(f.end(), {p[2], p[1], p[0], p[3]});
    }
    return f;
}
Bytes DdsRgb24() {
    Bytes f = DdsHeader(kW, kH, 0x40, 0, 24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    for (std::size_t i = 0; i < kW * kH; ++i) {
        const std::uint8_t* p = kPicture.data() + i * 4;
        f.insert(f.end(), {p[2], p[1], p[0]});
    }
    return f;
}
// R5G6B5 of white, pure red, pure green, pure blue, black, black.
Bytes DdsR5G6B5() {
    Bytes f = DdsHeader(kW, kH, 0x40, 0, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (unsigned v : {0xFFFFu, 0xF800u, 0x07E0u, 0x001Fu, 0u, 0u}) {
        f.push_back(static_cast<std::uint8_t>(v));
        f.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    return f;
}
// An 8×4 picture through the block coder.
Bytes DxtPicture() {
    Bytes original = testimage::Solid(8, 4, 0, 0, 0);
    for (int i = 0; i < 32; ++i) {
        original[static_cast<std::size_t>(i) * 4] = static_cast<std::uint8_t>(i < 16 ? 255 : 0);
        original[static_cast<std::size_t>(i) * 4 + 2] = static_cast<std::uint8_t>(i < 16 ? 0 : 255);
    }
    return original;
}
Bytes DdsDxt(const char* fourCc, int flags) {
    const Bytes original = DxtPicture();
    Bytes f = DdsHeader(8, 4, 0x4, Cc(fourCc), 0, 0, 0, 0, 0);
    Bytes blocks(static_cast<std::size_t>(squish::GetStorageRequirements(8, 4, flags)));
    squish::CompressImage(original.data(), 8, 4, blocks.data(), flags);
    f.insert(f.end(), blocks.begin(), blocks.end());
    return f;
}

// ---- stb writers for PNG, BMP, JPEG.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    auto* bytes = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
Bytes Png() {
    Bytes f;
    stbi_write_png_to_func(Append, &f, kW, kH, 4, kPicture.data(), kW * 4);
    return f;
}
// The same PNG with an empty IDAT chunk before its data, which is allowed.
Bytes PngWithEmptyData() {
    Bytes f = Png();
    const std::size_t afterHeader = 8 + 12 + 13;
    const Bytes empty{0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    f.insert(f.begin() + static_cast<std::ptrdiff_t>(afterHeader), empty.begin(), empty.end());
    return f;
}
Bytes Bmp() {
    Bytes f;
    stbi_write_bmp_to_func(Append, &f, kW, kH, 4, kPicture.data());
    return f;
}
Bytes Jpeg() {
    Bytes f;
    const Bytes grey = testimage::Solid(16, 16, 128, 128, 128);
    stbi_write_jpg_to_func(Append, &f, 16, 16, 4, grey.data(), 95);
    return f;
}

bool Decode(const Bytes& file, Pixels& out, std::string& error) {
    // A copy of exactly the file's size, so a read past the end is caught by the sanitizer.
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[file.size() ? file.size() : 1]);
    if (!file.empty()) std::memcpy(exact.get(), file.data(), file.size());
    return DecodeImage(exact.get(), file.size(), out, error);
}

Bytes Head(Bytes file, std::size_t keep) {
    file.resize(keep);
    return file;
}

Bytes Cut(Bytes file, std::size_t drop) {
    file.erase(file.end() - static_cast<std::ptrdiff_t>(drop), file.end());
    return file;
}

} // namespace

struct GoodCase {
    const char* name;
    Bytes file;
    ImageFormat format;
    Bytes expected; // empty: compare size only
    int width, height;
    int tolerance;
};

void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class DecodesWell : public testing::TestWithParam<GoodCase> {};

TEST_P(DecodesWell, GivesRgbaPixelsAndThePicturesOwnSize) {
    const GoodCase& c = GetParam();
    EXPECT_EQ(platform::SniffImageFormat(c.file.data(), c.file.size()), c.format);
    Pixels pixels;
    std::string error;
    ASSERT_TRUE(Decode(c.file, pixels, error)) << error;
    EXPECT_EQ(pixels.width, c.width);
    EXPECT_EQ(pixels.height, c.height);
    ASSERT_EQ(pixels.rgba.size(), static_cast<std::size_t>(c.width * c.height * 4));
    if (c.expected.empty()) return;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_NEAR(pixels.rgba[i], c.expected[i], c.tolerance) << c.name << " byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DecodesWell,
    testing::Values(
        GoodCase{"tga32_bottom_up", TgaPlain(32, false), ImageFormat::Tga, kPicture, kW, kH, 0},
        GoodCase{"tga32_top_down", TgaPlain(32, true), ImageFormat::Tga, kPicture, kW, kH, 0},
        GoodCase{"tga24", TgaPlain(24, false), ImageFormat::Tga, Opaque(kPicture), kW, kH, 0},
        GoodCase{"tga32_right_first_bottom_up", TgaRightFirst(false), ImageFormat::Tga, kPicture, kW, kH, 0},
        GoodCase{"tga32_right_first_top_down", TgaRightFirst(true), ImageFormat::Tga, kPicture, kW, kH, 0},
        GoodCase{"tga32_rle", TgaRle(32), ImageFormat::Tga, kPicture, kW, kH, 0},
        GoodCase{"tga24_rle", TgaRle(24), ImageFormat::Tga, Opaque(kPicture), kW, kH, 0},
        GoodCase{"dds_argb32", DdsArgb32(), ImageFormat::Dds, kPicture, kW, kH, 0},
        GoodCase{"dds_rgb24", DdsRgb24(), ImageFormat::Dds, Opaque(kPicture), kW, kH, 0},
        GoodCase{"dds_r5g6b5", DdsR5G6B5(), ImageFormat::Dds,
                 {255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255}, kW, kH, 0},
        GoodCase{"dds_dxt1", DdsDxt("DXT1", squish::kDxt1), ImageFormat::Dds, DxtPicture(), 8, 4, 8},
        GoodCase{"dds_dxt3", DdsDxt("DXT3", squish::kDxt3), ImageFormat::Dds, DxtPicture(), 8, 4, 8},
        GoodCase{"dds_dxt5", DdsDxt("DXT5", squish::kDxt5), ImageFormat::Dds, DxtPicture(), 8, 4, 8},
        GoodCase{"png", Png(), ImageFormat::Png, kPicture, kW, kH, 0},
        GoodCase{"png_empty_data_first", PngWithEmptyData(), ImageFormat::Png, kPicture, kW, kH, 0},
        GoodCase{"bmp", Bmp(), ImageFormat::Bmp, kPicture, kW, kH, 0},
        GoodCase{"jpeg", Jpeg(), ImageFormat::Jpeg, testimage::Solid(16, 16, 128, 128, 128), 16, 16, 3}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    Bytes file;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class RefusesDamage : public testing::TestWithParam<BadCase> {};

TEST_P(RefusesDamage, ReturnsAnErrorAndNoPixels) {
    Pixels pixels;
    std::string error;
    EXPECT_FALSE(Decode(GetParam().file, pixels, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(pixels.rgba.empty());
    EXPECT_EQ(pixels.width, 0);
}

namespace {
Bytes WithByte(Bytes file, std::size_t at, std::uint8_t value) {
    file[at] = value;
    return file;
}
Bytes With32(Bytes file, std::size_t at, std::uint32_t value) {
    Put32(file, at, value);
    return file;
}
Bytes RleRunPastData() {
    Bytes f = TgaHeader(10, 32, true);
    f.push_back(0x80 + 5); // a run packet of 6 whose pixel is missing
    return f;
}
// The old 12-byte header (16-bit sizes) promising 16384 × 16384 pixels in a few bytes.
Bytes OldBmpHeaderPromisingPixels() {
    Bytes f{'B', 'M', 40, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0, 0, 0x40, 0, 0x40, 1, 0, 24, 0};
    f.resize(40, 0x7F);
    return f;
}
Bytes DamagedPng() {
    Bytes f = Png();
    for (std::size_t i = 40; i < f.size() - 12; ++i) f[i] ^= 0x5A; // the compressed data garbled
    return f;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(
    Damage, RefusesDamage,
    testing::Values(
        BadCase{"empty", {}},
        BadCase{"tga_header_cut", Head(TgaPlain(32, true), 10)},
        BadCase{"tga_pixels_cut", Cut(TgaPlain(32, true), 1)},
        BadCase{"tga24_pixels_cut", Cut(TgaPlain(24, false), 3)},
        BadCase{"tga_rle_cut", Cut(TgaRle(32), 2)},
        BadCase{"tga_rle_run_without_pixel", RleRunPastData()},
        BadCase{"tga_16_bits", WithByte(TgaPlain(32, true), 16, 16)},
        BadCase{"tga_colour_mapped", WithByte(TgaPlain(32, true), 2, 1)},
        BadCase{"tga_zero_width", WithByte(WithByte(TgaPlain(32, true), 12, 0), 13, 0)},
        BadCase{"tga_id_past_end", WithByte(TgaPlain(32, true), 0, 255)},
        BadCase{"dds_header_cut", Cut(DdsArgb32(), 24 + 20)},
        BadCase{"dds_pixels_cut", Cut(DdsArgb32(), 1)},
        BadCase{"dds_header_size_wrong", With32(DdsArgb32(), 4, 100)},
        BadCase{"dds_huge", With32(DdsArgb32(), 16, 0x40000000)},
        BadCase{"dds_zero_height", With32(DdsArgb32(), 12, 0)},
        BadCase{"dds_mask_with_gaps", With32(DdsArgb32(), 92, 0x00F0F000)},
        BadCase{"dds_fourcc_unknown", DdsHeader(4, 4, 0x4, Cc("DX10"), 0, 0, 0, 0, 0)},
        BadCase{"dds_dxt5_cut", Cut(DdsDxt("DXT5", squish::kDxt5), 1)},
        BadCase{"dds_bits_8", With32(DdsArgb32(), 88, 8)},
        BadCase{"png_cut", Cut(Png(), 20)},
        BadCase{"png_garbled", DamagedPng()},
        BadCase{"bmp_cut", Cut(Bmp(), 8)},
        BadCase{"bmp_old_header_pixels_missing", OldBmpHeaderPromisingPixels()},
        BadCase{"jpeg_cut", Cut(Jpeg(), Jpeg().size() / 3)},
        BadCase{"jpeg_header_only", Head(Jpeg(), 20)},
        BadCase{"unknown_text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', ' ', 'n', 'o', ' ',
                                      'p', 'i', 'c', 't', 'u', 'r', 'e'}}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(ImageFile, TypeComesFromTheContentNotTheName) {
    testsupport::TempDir dir;
    const std::string path = dir.Write("picture.dat", Png());
    Pixels pixels;
    std::string error;
    ASSERT_TRUE(platform::DecodeImageFile(path, pixels, error)) << error;
    EXPECT_EQ(pixels.width, kW);
    EXPECT_EQ(pixels.rgba, kPicture);
    EXPECT_FALSE(platform::DecodeImageFile(dir.File("no_such_picture.tga"), pixels, error));
    EXPECT_FALSE(error.empty());
}

// Pictures found by fuzzing, kept in tests/fixtures/image as they were found, each with what it
// must give. Headers that promise far more pixels than the file holds (a BMP whose coding the
// decoder reads as negative takes it for none), and PNG chunks that claim far more bytes, are
// refused before memory is reserved for them or time spent on them: a child process decodes them
// with its address space held to 256 MB more than it already uses (the sanitizers reserve address
// space of their own, so there they decode unlimited). An empty first data chunk of a PNG, which
// the decoder copied into a buffer not yet made, is passed over, also when the file ends before its
// CRC (a whole picture with such a chunk is among the good cases above); the first PNG found so is
// also cut short, and refused for that. A JPEG whose Huffman table claims more
// than 256 codes (the decoder wrote past its table) is refused. The sanitizer build reports the two
// faults of the decoder.
TEST(ImageFuzzFindings, EachGivesItsResultWithinItsMeans) {
    const struct {
        const char* file;
        const char* error;  // how the error begins; empty: it decodes
    } cases[] = {
        {"tga_header_promises_a_gigabyte.tga", "TGA pixel data truncated"},
        {"tga_rle_header_promises_a_gigabyte.tga", "TGA pixel data truncated"},
        {"png_empty_first_idat.png", "PNG truncated"},
        {"png_ends_in_empty_idat_without_crc.png", "PNG damaged"},
        {"png_chunk_claims_gigabytes.png", "PNG truncated"},
        {"jpeg_huffman_table_too_large.jpg", "JPEG damaged: a Huffman table holds more than 256 codes"},
        {"bmp_negative_coding_promises_pixels.bmp", "BMP truncated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream in(std::string(NIVORA_FIXTURES) + "/image/" + c.file, std::ios::binary);
        ASSERT_TRUE(in);
        const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto gives = [&](const Pixels& pixels, bool ok, const std::string& error) {
            return std::string(c.error).empty() ? ok && !pixels.rgba.empty() : !ok && error.rfind(c.error, 0) == 0;
        };
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        Pixels pixels;
        std::string error;
        const bool ok = Decode(file, pixels, error);
        EXPECT_TRUE(gives(pixels, ok, error)) << error;
#else
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            long pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (256u << 20);
            const rlimit cap{limit, limit};
            ::setrlimit(RLIMIT_AS, &cap);
            try {
                Pixels pixels;
                std::string error;
                const bool ok = Decode(file, pixels, error);
                ::_exit(gives(pixels, ok, error) ? 0 : 1);
            } catch (...) {
                ::_exit(2);  // out of memory
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
#endif
    }
}
