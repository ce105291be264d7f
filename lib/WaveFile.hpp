#pragma once
// Reads a RIFF WAVE file: its format chunk and then the bytes of its "data" chunk.
// Every chunk size is checked against the file, so a truncated or damaged file is refused at
// open and nothing is ever read past the end of its data.
#include "lib/DxSound.hpp"
#include "platform/audio/Audio.hpp"

#include <cstdint>
#include <cstdio>
#include <memory>

class WaveFile {
public:
    WaveFile() = default;
    ~WaveFile();
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    SoundResult Open(const char* file);
    // Copies up to `size` bytes of the data chunk into `buffer`; `read` gets the count.
    SoundResult Read(std::uint32_t size, std::uint8_t* buffer, std::uint32_t* read);
    void Close();

    // The format read by the last successful Open, or null.
    const platform::audio::WaveFormat* Format() const { return format_.get(); }
    // The data chunk's size from its header.
    std::uint32_t DataSize() const { return dataSize_; }

private:
    // Finds the chunk `id` among the chunks in [begin, end); its data offset and size.
    bool FindChunk(const char id[4], std::uint64_t begin, std::uint64_t end, std::uint64_t* offset, std::uint32_t* size);
    bool ReadAt(std::uint64_t offset, void* out, std::size_t bytes);

    std::unique_ptr<platform::audio::WaveFormat> format_;
    std::FILE* file_ = nullptr;
    std::uint64_t fileSize_ = 0;
    std::uint64_t riffOffset_ = 0; // the RIFF chunk's data offset (its form type)
    std::uint32_t riffSize_ = 0;
    std::uint64_t dataOffset_ = 0;
    std::uint32_t dataSize_ = 0;
    std::uint32_t dataLeft_ = 0;
};
