/*
 * Builds complete TGA, DDS, PNG and WAV files in memory and returns their bytes. The image
 * encoders take RGBA pixels with the top row first, and the buffer must hold width × height × 4
 * bytes; each one reorders channels or rows as its format demands. Header fields of TGA, DDS and
 * WAV go through Put16 and Put32, so their byte order does not depend on the machine. PNG and DXT5
 * compression are left to stb and squish.
 */
#include "tools/assetgen/Writers.hpp"

#include <squish.h>

#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8 0
#include <stb_image_write.h>

namespace assetgen {

namespace {

// Writes the low byte first and drops anything above 16 bits.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    // Low half first: 0x12345678 is stored as 78 56 34 12.
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

}  // namespace

Bytes EncodeTga(const std::vector<uint8_t>& rgba, int width, int height, bool rle) {
    Bytes out;
    out.push_back(0);            // no image id
    out.push_back(0);            // no colour map
    out.push_back(rle ? 10 : 2); // true colour, optionally run-length encoded
    for (int i = 0; i < 5; ++i) out.push_back(0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<uint32_t>(width));
    Put16(out, static_cast<uint32_t>(height));
    out.push_back(32);
    out.push_back(0x08);  // 8 alpha bits, rows stored bottom first
    // TGA stores a pixel as blue, green, red, alpha.
    auto pixel = [&](int x, int y, uint8_t* bgra) {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        bgra[0] = p[2];
        bgra[1] = p[1];
        bgra[2] = p[0];
        bgra[3] = p[3];
    };
    // Runs from the last row up to match the bottom-first descriptor in the header; changing one
    // without the other flips the picture.
    for (int y = height - 1; y >= 0; --y) {
        if (!rle) {
            for (int x = 0; x < width; ++x) {
                uint8_t px[4];
                pixel(x, y, px);
                out.insert(out.end(), px, px + 4);
            }
            continue;
        }
        // Packets never cross a row: runs of equal pixels become run packets, the rest raw packets.
        int x = 0;
        while (x < width) {
            uint8_t first[4];
            pixel(x, y, first);
            int run = 1;
            // A packet holds at most 128 pixels, because its length is stored less one in seven
            // bits.
            while (x + run < width && run < 128) {
                uint8_t next[4];
                pixel(x + run, y, next);
                if (std::memcmp(first, next, 4) != 0) break;
                ++run;
            }
            if (run >= 2) {
                // The top bit marks a run. Five equal pixels give 0x84 and one pixel, 5 bytes
                // instead of 20.
                out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
                out.insert(out.end(), first, first + 4);
                x += run;
                continue;
            }
            int raw = 1;
            while (x + raw < width && raw < 128) {
                uint8_t a[4], b[4];
                pixel(x + raw, y, a);
                // Looks one pixel ahead to stop before a pair that can start a run. For A B C C,
                // the raw packet takes A and B, and the next round packs both Cs. The last pixel
                // of a row has no neighbour and simply joins the packet.
                if (x + raw + 1 < width) {
                    pixel(x + raw + 1, y, b);
                    if (std::memcmp(a, b, 4) == 0) break;
                }
                ++raw;
            }
            out.push_back(static_cast<uint8_t>(raw - 1));
            for (int i = 0; i < raw; ++i) {
                uint8_t px[4];
                pixel(x + i, y, px);
                out.insert(out.end(), px, px + 4);
            }
            x += raw;
        }
    }
    return out;
}

Bytes EncodeDds(const std::vector<uint8_t>& rgba, int width, int height, bool dxt5) {
    Bytes out;
    out.insert(out.end(), {'D', 'D', 'S', ' '});
    const uint32_t caps = 0x1, hgt = 0x2, wid = 0x4, pitch = 0x8, pixfmt = 0x1000, linear = 0x80000;
    // The header is 124 bytes after the four-byte magic, and readers find fields by position, so
    // the zero fields must keep their number and order.
    Put32(out, 124);
    Put32(out, caps | hgt | wid | pixfmt | (dxt5 ? linear : pitch));
    Put32(out, static_cast<uint32_t>(height));
    Put32(out, static_cast<uint32_t>(width));
    // DXT5 works in 4 × 4 blocks of 16 bytes, with partial blocks rounded up: 10 × 6 pixels need 3
    // × 2 = 6 blocks, 96 bytes.
    int blocks = ((width + 3) / 4) * ((height + 3) / 4);
    Put32(out, dxt5 ? static_cast<uint32_t>(blocks * 16) : static_cast<uint32_t>(width * 4));
    Put32(out, 0);  // depth
    Put32(out, 0);  // mip count
    for (int i = 0; i < 11; ++i) Put32(out, 0);
    // Pixel format.
    Put32(out, 32);
    if (dxt5) {
        Put32(out, 0x4);  // four-cc
        out.insert(out.end(), {'D', 'X', 'T', '5'});
        // Stands in for the bit count and four masks, so both branches fill the same 32-byte pixel
        // format.
        for (int i = 0; i < 5; ++i) Put32(out, 0);
    } else {
        Put32(out, 0x41);  // RGB with alpha
        Put32(out, 0);
        Put32(out, 32);
        // Red sits in bits 16 to 23 of a little-endian word, so the bytes lie as blue, green, red,
        // alpha, the order in which the plain branch writes pixels below.
        Put32(out, 0x00FF0000);
        Put32(out, 0x0000FF00);
        Put32(out, 0x000000FF);
        Put32(out, 0xFF000000);
    }
    Put32(out, 0x1000);  // texture
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    if (dxt5) {
        // Sized in advance because squish writes straight into the memory it is given.
        Bytes data(static_cast<size_t>(blocks) * 16);
        squish::CompressImage(rgba.data(), width, height, data.data(), squish::kDxt5 | squish::kColourClusterFit);
        out.insert(out.end(), data.begin(), data.end());
    } else {
        for (size_t i = 0; i < rgba.size(); i += 4) out.insert(out.end(), {rgba[i + 2], rgba[i + 1], rgba[i], rgba[i + 3]});
    }
    return out;
}

Bytes EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
    Bytes out;
    // stb calls back through a plain function pointer, so the lambda can't capture and gets the
    // output through ctx. Appending keeps the result right even if the data comes in several
    // pieces.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* b = static_cast<Bytes*>(ctx);
            auto* p = static_cast<uint8_t*>(data);
            b->insert(b->end(), p, p + size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

Bytes EncodeWav(const std::vector<int16_t>& samples, int channels, int rate) {
    Bytes out;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36. Four samples are 8 data bytes, so the field says 44 and the
    // file has 52.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint32_t>(channels));
    Put32(out, static_cast<uint32_t>(rate));
    Put32(out, static_cast<uint32_t>(rate * channels * 2));
    // Bytes per frame, one sample for each channel: 4 for stereo. The byte rate above is this
    // times the sample rate.
    Put16(out, static_cast<uint32_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    // The cast keeps the two's complement bits, so -2 is written as FE FF.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace assetgen
