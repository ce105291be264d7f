/*
 * Walks the chunks of a RIFF WAVE file and hands out the bytes of its data chunk. Open measures
 * the file, checks the outer chunk against that length, reads the format and leaves the file
 * position on the first data byte. Read goes on from there and counts down what is left. A failure
 * in Open closes the file, after which Read refuses.
 */
#include "lib/WaveFile.hpp"

#include <cstring>

namespace {

constexpr SoundResult kFail = SoundCode(platform::audio::Result::Failed);

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

} // namespace

WaveFile::~WaveFile() {
    Close();
    format_.reset();
}

// Needs fileSize_ to be set. Comparing bytes with what remains after offset avoids a sum that
// could wrap. The call moves the file position, which is why Open seeks once more at its end.
bool WaveFile::ReadAt(std::uint64_t offset, void* out, std::size_t bytes) {
    if (offset > fileSize_ || bytes > fileSize_ - offset) return false;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, bytes, file_) == bytes;
}

bool WaveFile::FindChunk(const char id[4], std::uint64_t begin, std::uint64_t end, std::uint64_t* offset,
                         std::uint32_t* size) {
    std::uint64_t at = begin;
    // A header is 8 bytes, id and length. Even an empty chunk moves the walk on by those 8, so it
    // ends.
    while (at + 8 <= end) {
        std::uint8_t header[8];
        if (!ReadAt(at, header, 8)) return false;
        const std::uint32_t length = Le32(header + 4);
        const std::uint64_t body = at + 8;
        if (length > end - body) return false; // a chunk that runs past its parent: damaged
        if (std::memcmp(header, id, 4) == 0) {
            *offset = body;
            *size = length;
            return true;
        }
        // A body at 20 with length 5 puts the next header at 26, not 25.
        at = body + length + (length & 1u); // chunks are padded to an even length
    }
    return false;
}

SoundResult WaveFile::Open(const char* file) {
    using platform::audio::WaveFormat;
    Close();
    format_.reset();
    dataOffset_ = 0;
    dataSize_ = dataLeft_ = 0;

    file_ = std::fopen(file, "rb");
    if (!file_) return kFail;
    auto fail = [this] {
        Close();
        format_.reset();
        return kFail;
    };
    if (std::fseek(file_, 0, SEEK_END) != 0) return fail();
    const long length = std::ftell(file_);
    if (length < 0) return fail();
    fileSize_ = static_cast<std::uint64_t>(length);

    // The outer chunk: "RIFF", its size, the form type "WAVE".
    std::uint8_t riff[12];
    if (!ReadAt(0, riff, sizeof riff)) return fail();
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return fail();
    riffOffset_ = 8;
    riffSize_ = Le32(riff + 4);
    // The 12 bytes just read prove the file longer than riffOffset_, so the subtraction cannot
    // wrap. The size counts the 4 bytes of the form type.
    if (riffSize_ < 4 || riffSize_ > fileSize_ - riffOffset_) return fail();
    const std::uint64_t riffEnd = riffOffset_ + riffSize_;

    // "fmt ": at least the 16 bytes of the PCM header; other formats add their extra bytes.
    std::uint64_t fmtOffset = 0;
    std::uint32_t fmtSize = 0;
    // With riffSize_ 1036 the search runs from 12 to 1044: a 16-byte format body at 20, then the
    // data header at 36 and its body at 44.
    if (!FindChunk("fmt ", riffOffset_ + 4, riffEnd, &fmtOffset, &fmtSize) || fmtSize < 16) return fail();
    std::uint8_t pcm[16];
    if (!ReadAt(fmtOffset, pcm, sizeof pcm)) return fail();
    auto format = std::make_unique<WaveFormat>();
    format->formatTag = Le16(pcm);
    format->channels = Le16(pcm + 2);
    format->samplesPerSec = Le32(pcm + 4);
    format->avgBytesPerSec = Le32(pcm + 8);
    format->blockAlign = Le16(pcm + 12);
    format->bitsPerSample = Le16(pcm + 14);
    if (format->formatTag != platform::audio::kFormatPcm) {
        std::uint8_t extraSize[2];
        // The length of the extra bytes follows the PCM header. Requiring 18 bytes here keeps
        // fmtSize - 18 below from wrapping.
        if (fmtSize < 18 || !ReadAt(fmtOffset + 16, extraSize, 2)) return fail();
        const std::uint16_t extra = Le16(extraSize);
        if (extra > fmtSize - 18) return fail();
        format->extra.resize(extra);
        if (extra > 0 && !ReadAt(fmtOffset + 18, format->extra.data(), extra)) return fail();
    }

    // "data", searched again from just after the form type.
    if (!FindChunk("data", riffOffset_ + 4, riffEnd, &dataOffset_, &dataSize_)) return fail();
    dataLeft_ = dataSize_;
    format_ = std::move(format);
    if (std::fseek(file_, static_cast<long>(dataOffset_), SEEK_SET) != 0) return fail();
    return 0;
}

SoundResult WaveFile::Read(std::uint32_t size, std::uint8_t* buffer, std::uint32_t* read) {
    if (read) *read = 0;
    if (!file_ || (!buffer && size > 0)) return kFail;
    // Once the data is used up n is 0, and the call succeeds with a count of 0.
    const std::uint32_t n = size < dataLeft_ ? size : dataLeft_;
    if (n > 0 && std::fread(buffer, 1, n, file_) != n) return kFail;
    dataLeft_ -= n;
    if (read) *read = n;
    return 0;
}

// Can be called repeatedly. The format and the data size stay readable afterwards.
void WaveFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}
