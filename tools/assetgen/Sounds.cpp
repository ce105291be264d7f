// Sound effects, synthesised in the manner of the classic effect generators: an oscillator or noise,
// a pitch slide, a filter and a short envelope. All are short so that a restart sounds right.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tools/assetgen/Audio.hpp"
#include "tools/assetgen/Canvas.hpp"

namespace assetgen {

namespace {

// Holds one mono mix buffer that the layers of a sound share: Tone and NoiseBurst add into it
// rather than overwrite it, and ToWav reads the finished sum. Noise layers also share the one
// generator, so swapping two of them changes which random values each gets.
struct Synth {
    std::vector<float> out;
    Rng rng{1};
    explicit Synth(float seconds, uint64_t seed) : out(static_cast<size_t>(seconds * kRate), 0.0f), rng(seed) {}
    size_t Samples() const { return out.size(); }
    float T(size_t i) const { return static_cast<float>(i) / kRate; }
    float Noise() { return rng.Uniform() * 2.0f - 1.0f; }
};

// Phase counts in cycles, not radians, and must not be negative, because fmod keeps the sign. With
// duty 0.25 the output is 1 for the first quarter of each cycle and -1 for the rest.
float Square(float phase, float duty) { return std::fmod(phase, 1.0f) < duty ? 1.0f : -1.0f; }
float Saw(float phase) { return 2.0f * std::fmod(phase, 1.0f) - 1.0f; }
// Rises linearly to 1, then falls along a squared curve to 0 at length, which must be greater than
// attack. With attack 0.002 and length 0.09, t = 0.046 is halfway down: k = 0.5, so the gain is
// 0.25.
float Env(float t, float attack, float length) {
    if (t < attack) return t / attack;
    float k = 1.0f - (t - attack) / (length - attack);
    return k > 0 ? k * k : 0.0f;
}

// A sliding tone: frequency from f0 to f1 (exponential), waveform 0 square, 1 saw, 2 sine.
void Tone(Synth& s, float start, float length, float f0, float f1, int wave, float vol, float duty = 0.5f,
          float vibrato = 0) {
    float phase = 0;
    for (size_t i = 0; i < s.Samples(); ++i) {
        float t = s.T(i) - start;
        if (t < 0 || t >= length) continue;
        float k = t / length;
        // Equal time steps multiply the pitch by equal factors, so a slide from 1400 to 520 passes
        // about 853 Hz at its midpoint, not 960. Both frequencies must be above zero. The vibrato
        // is a fraction of the pitch: 0.04 swings it by 4 % either way.
        float f = f0 * std::pow(f1 / f0, k) * (1.0f + vibrato * std::sin(2 * kPi * 18.0f * t));
        // Summing the steps keeps the waveform continuous while the frequency moves; computing the
        // phase as f * t would bend the slide.
        phase += f / kRate;
        float v = wave == 0 ? Square(phase, duty) : wave == 1 ? Saw(phase) : std::sin(2 * kPi * phase);
        s.out[i] += v * vol * Env(t, 0.002f, length);
    }
}

// Noise through a lowpass whose cutoff slides from c0 to c1 Hz.
void NoiseBurst(Synth& s, float start, float length, float c0, float c1, float vol, float highpass = 0) {
    float lp = 0, lp2 = 0, prev = 0;
    for (size_t i = 0; i < s.Samples(); ++i) {
        float t = s.T(i) - start;
        // Drawn before the window test, so each burst uses one value per buffer sample. Changing
        // its start or length leaves the noise of later bursts as it was.
        float n = s.Noise();
        if (t < 0 || t >= length) continue;
        float c = c0 * std::pow(c1 / c0, t / length);
        // This form stays between 0 and 1 for a positive cutoff, so the filter cannot run away.
        // Two equal stages in a row give a steeper slope than one.
        float a = 1.0f - std::exp(-2 * kPi * c / kRate);
        lp += a * (n - lp);
        lp2 += a * (lp - lp2);
        float v = lp2;
        if (highpass > 0) {
            // The difference between neighbouring samples favours high frequencies; at highpass
            // 0.8 it makes up 80 % of the mix, with 20 % of the lowpassed signal.
            float hp = v - prev;
            prev = v;
            v = hp * highpass + v * (1 - highpass);
        }
        s.out[i] += v * vol * Env(t, 0.001f, length);
    }
}

Bytes ToWav(const Synth& s) {
    float peak = 0;
    for (float v : s.out) peak = std::max(peak, std::fabs(v));
    // Scaling by the peak means the layers' volumes set only their balance, not the loudness of
    // the file. A silent buffer gets gain 0 instead of a division by zero.
    float g = peak > 0 ? 0.7f / peak : 0.0f;
    std::vector<int16_t> pcm(s.out.size() * 2);
    size_t n = s.out.size();
    for (size_t i = 0; i < n; ++i) {
        // A few samples of fade at both ends so a restart never clicks.
        float edge = std::min(1.0f, std::min(static_cast<float>(i), static_cast<float>(n - 1 - i)) / 32.0f);
        // The peak enters tanh as 0.84 and leaves as about 0.69. Since tanh stays within 1, the
        // scaled value cannot exceed 32000 and fits 16 bits.
        float v = std::tanh(s.out[i] * g * 1.2f) * edge;
        auto q = static_cast<int16_t>(std::lround(v * 32000.0f));
        pcm[i * 2] = q;
        pcm[i * 2 + 1] = q;
    }
    return EncodeWav(pcm, 2, kRate);
}

}  // namespace

// Picks a recipe by exact file name, each with its own fixed seed. An unknown name ends the whole
// process with status 1.
Bytes MakeSound(const std::string& name) {
    if (name == "shot.wav") {
        Synth s(0.09f, 11);
        Tone(s, 0, 0.09f, 1400, 520, 0, 0.5f, 0.25f);
        NoiseBurst(s, 0, 0.03f, 6000, 2000, 0.3f);
        return ToWav(s);
    }
    if (name == "hit.wav") {
        Synth s(0.08f, 12);
        NoiseBurst(s, 0, 0.08f, 5000, 800, 0.8f);
        Tone(s, 0, 0.06f, 420, 160, 0, 0.35f, 0.5f);
        return ToWav(s);
    }
    if (name == "bomb1.wav") {
        Synth s(0.5f, 13);
        NoiseBurst(s, 0, 0.5f, 3500, 120, 1.0f);
        Tone(s, 0, 0.3f, 160, 40, 2, 0.7f);
        return ToWav(s);
    }
    if (name == "bomb2.wav") {
        Synth s(0.3f, 14);
        NoiseBurst(s, 0, 0.3f, 2200, 200, 1.0f);
        NoiseBurst(s, 0.05f, 0.12f, 7000, 1500, 0.3f, 0.8f);
        Tone(s, 0, 0.2f, 110, 45, 2, 0.5f);
        return ToWav(s);
    }
    if (name == "pachi.wav") {
        Synth s(0.05f, 15);
        Tone(s, 0, 0.05f, 2400, 1800, 2, 0.8f);
        NoiseBurst(s, 0, 0.008f, 9000, 6000, 0.5f, 0.9f);
        return ToWav(s);
    }
    if (name == "coin.wav") {
        Synth s(0.32f, 16);
        Tone(s, 0, 0.07f, 987.77f, 987.77f, 0, 0.45f, 0.5f);
        // Starts just as the first note ends and fills the rest of the buffer: 0.07 + 0.25 = 0.32
        // s.
        Tone(s, 0.07f, 0.25f, 1318.5f, 1318.5f, 0, 0.45f, 0.5f);
        return ToWav(s);
    }
    if (name == "ray.wav") {
        Synth s(0.42f, 17);
        Tone(s, 0, 0.42f, 2600, 260, 1, 0.45f, 0.5f, 0.04f);
        // Slightly detuned from the layer above, so the two beat against each other: 40 Hz apart
        // at the start, 10 Hz at the end, vibrato aside.
        Tone(s, 0, 0.42f, 2640, 270, 0, 0.25f, 0.3f, 0.03f);
        return ToWav(s);
    }
    if (name == "lock.wav") {
        Synth s(0.11f, 18);
        Tone(s, 0, 0.05f, 1760, 1760, 0, 0.4f, 0.5f);
        Tone(s, 0.055f, 0.05f, 2349, 2349, 0, 0.4f, 0.5f);
        return ToWav(s);
    }
    if (name == "SaverStart.wav") {
        Synth s(0.48f, 19);
        // The cutoff rises here, so the hiss brightens as it fades.
        NoiseBurst(s, 0, 0.25f, 800, 9000, 0.5f, 0.9f);
        Tone(s, 0.05f, 0.43f, 2217, 2230, 2, 0.35f);
        Tone(s, 0.05f, 0.43f, 3319, 3300, 2, 0.25f);
        Tone(s, 0.05f, 0.35f, 5133, 5100, 2, 0.15f);
        return ToWav(s);
    }
    if (name == "SaverSwing.wav") {
        Synth s(0.22f, 20);
        NoiseBurst(s, 0, 0.22f, 600, 3000, 1.0f, 0.5f);
        Tone(s, 0, 0.2f, 300, 500, 2, 0.2f);
        return ToWav(s);
    }
    if (name == "SaverImpact.wav") {
        Synth s(0.26f, 21);
        NoiseBurst(s, 0, 0.12f, 6000, 500, 0.9f);
        Tone(s, 0, 0.18f, 220, 70, 2, 0.7f);
        Tone(s, 0, 0.26f, 1870, 1850, 2, 0.2f);
        return ToWav(s);
    }
    std::fprintf(stderr, "assetgen: no recipe for the sound %s\n", name.c_str());
    std::exit(1);
}

}  // namespace assetgen
