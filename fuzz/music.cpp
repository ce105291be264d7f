// A music track as the stream decodes it, over vorbisfile reading from memory: the file must be
// 44.1 kHz stereo in every link, is decoded in the stream's chunks with the same allowance of
// holes, and opened afresh once for its loop. A damaged file ends the track; it never hangs or
// reads out of bounds.
#include "fuzz/FuzzSupport.hpp"
#include "lib/COggStream.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Memory {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t item, std::size_t count, void* source) {
    auto& m = *static_cast<Memory*>(source);
    if (item == 0) return 0;
    const std::size_t n = std::min(count, (m.size - m.at) / item);
    std::memcpy(out, m.data + m.at, n * item);
    m.at += n * item;
    return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& m = *static_cast<Memory*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(m.at);
    else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(m.size);
    else if (whence != SEEK_SET) return -1;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(m.size)) return -1;
    m.at = static_cast<std::size_t>(to);
    return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

// The stream's rules for one pass: bytes decoded, or -1 when the track ends on damage.
long long DecodePass(OggVorbis_File& file, std::vector<char>& chunk) {
    constexpr int kMaxHoles = 64;         // as the stream allows
    constexpr long long kMaxBytes = 1 << 22;  // far past any input this size can hold honestly
    long long total = 0;
    int holes = 0;
    int section = 0;
    while (total < kMaxBytes) {
        const long n = ov_read(&file, chunk.data(), static_cast<int>(chunk.size()), 0, 2, 1, &section);
        if (n > 0) {
            fuzz::Require(n <= static_cast<long>(chunk.size()));
            total += n;
            holes = 0;
        } else if (n == OV_HOLE) {
            if (++holes > kMaxHoles) return -1;
        } else if (n < 0) {
            return -1;
        } else {
            return total;
        }
    }
    return total;
}

// One pass over the track from a fresh open, as the stream opens it: the bytes decoded, or -1
// when it is refused or ends on damage.
long long OpenAndDecode(const std::uint8_t* data, std::size_t size, std::vector<char>& chunk) {
    Memory memory{data, size};
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return -1;
    bool playable = true;
    for (long i = 0; i < ov_streams(&file); ++i) {
        const vorbis_info* info = ov_info(&file, static_cast<int>(i));
        if (!info || info->rate != 44100 || info->channels != 2) playable = false;
    }
    const long long decoded = playable ? DecodePass(file, chunk) : -1;
    ov_clear(&file);
    return decoded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<char> chunk(COggStream::kChunkBytes);
    if (OpenAndDecode(data, size, chunk) > 0) OpenAndDecode(data, size, chunk);  // the loop's second pass
    return 0;
}
