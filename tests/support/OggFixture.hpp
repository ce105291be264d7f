/*
 * Synthesises a gliding tone, encodes 16-bit samples into an Ogg Vorbis file and decodes such a
 * file back, so a test can compare what went in with what comes out. Samples are interleaved
 * throughout, and the channel count passed to the encoder must match the buffer's layout. The
 * functions share no state; the file on disk is the only link between writing and decoding.
 */
#pragma once
// Small Ogg Vorbis files made on the spot for the music tests and the mixing benchmark.
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fixture {

// `frames` frames of a tone whose pitch glides, so any shifted or repeated stretch shows.
inline std::vector<std::int16_t> Tone(int frames, int channels, double hz, double glide = 200.0) {
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frames) * channels);
    double phase = 0;
    for (int i = 0; i < frames; ++i) {
        // Adding up each frame's step keeps the wave continuous while the pitch moves: with hz
        // 440, glide 200 and 44100 frames, frame 22050 advances at 540 Hz.
        phase += 2 * M_PI * (hz + glide * i / (frames > 0 ? frames : 1)) / 44100.0;
        for (int c = 0; c < channels; ++c)
            pcm[static_cast<std::size_t>(i) * channels + c] =
                static_cast<std::int16_t>(std::lround(12000 * std::sin(phase + c * 0.5)));
    }
    return pcm;
}

// Encodes interleaved samples; false when the encoder refuses.
inline bool WriteOgg(const std::string& path, const std::vector<std::int16_t>& pcm, int channels, long rate,
                     float quality = 0.1f) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // The output file already exists by now, so refused settings leave an empty one behind.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(out);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing forces out even a part-filled page, because Vorbis audio must begin on a fresh page
    // after the three headers.
    while (ogg_stream_flush(&os, &page) != 0) {
        std::fwrite(page.header, 1, page.header_len, out);
        std::fwrite(page.body, 1, page.body_len, out);
    }
    // Moves every block the encoder has ready through to the file; pageout yields only filled
    // pages, so a remainder waits in the stream.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    std::fwrite(page.header, 1, page.header_len, out);
                    std::fwrite(page.body, 1, page.body_len, out);
                }
            }
        }
    };
    const long frames = static_cast<long>(pcm.size()) / channels;
    // 2500 frames go in as 1024, 1024 and 452.
    for (long at = 0; at < frames; at += 1024) {
        const long n = std::min(1024L, frames - at);
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = pcm[static_cast<std::size_t>((at + i) * channels + c)] / 32768.0f;
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        drain();
    }
    // Zero samples mark the end of input; without this the encoder would hold back the tail and
    // never flag the last packet.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &page) != 0) {
        std::fwrite(page.header, 1, page.header_len, out);
        std::fwrite(page.body, 1, page.body_len, out);
    }
    // The block and the encoder state go before the info they were set up from.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(out) == 0;
}

// What the decoder makes of a file: interleaved 16-bit samples (empty when it cannot be read).
inline std::vector<std::int16_t> DecodeOgg(const std::string& path) {
    std::vector<std::int16_t> pcm;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return pcm;
    char chunk[4096];
    int section = 0;
    for (;;) {
        const long n = ov_read(&vf, chunk, sizeof chunk, 0, 2, 1, &section);
        // A gap in the data is skipped, while the end or any other error stops the loop and keeps
        // what was decoded.
        if (n == OV_HOLE) continue;
        if (n <= 0) break;
        const auto* s = reinterpret_cast<const std::int16_t*>(chunk);
        // The count is in bytes, so a full 4096-byte chunk gives 2048 samples, or 1024 stereo
        // frames.
        pcm.insert(pcm.end(), s, s + n / 2);
    }
    ov_clear(&vf);
    return pcm;
}

} // namespace fixture
