#pragma once
// WAV files made by the tests themselves: put together chunk by chunk, so a test can damage
// exactly one thing, or as a plain PCM file.
#include <cstdint>
#include <string>
#include <vector>

namespace testwav {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
inline void Put32(Bytes& v, std::uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

struct Chunk {
    std::string id;
    Bytes body;
    std::int64_t declaredSize = -1; // -1: the body's own size
};

// The body of a "fmt " chunk.
inline Bytes Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes v;
    const auto block = static_cast<std::uint16_t>(channels * bits / 8);
    Put16(v, tag);
    Put16(v, channels);
    Put32(v, rate);
    Put32(v, rate * block);
    Put16(v, block);
    Put16(v, bits);
    return v;
}

// The whole file: "RIFF", its size (-1: what follows it), "WAVE" and the chunks, each padded to
// an even length.
inline Bytes Riff(const std::vector<Chunk>& chunks, std::int64_t riffSize = -1) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        Put32(body, static_cast<std::uint32_t>(c.declaredSize >= 0 ? c.declaredSize
                                                                    : static_cast<std::int64_t>(c.body.size())));
        body.insert(body.end(), c.body.begin(), c.body.end());
        if (c.body.size() & 1) body.push_back(0);
    }
    Bytes file = {'R', 'I', 'F', 'F'};
    Put32(file, static_cast<std::uint32_t>(riffSize >= 0 ? riffSize : static_cast<std::int64_t>(body.size())));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A plain PCM file: the format, then `data` as it stands.
inline Bytes Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, const Bytes& data) {
    return Riff({{"fmt ", Fmt(1, channels, rate, bits)}, {"data", data}});
}

// 16-bit samples as the bytes of a data chunk.
inline Bytes Samples16(const std::vector<std::int16_t>& samples) {
    Bytes v;
    for (std::int16_t s : samples) Put16(v, static_cast<std::uint16_t>(s));
    return v;
}

} // namespace testwav
