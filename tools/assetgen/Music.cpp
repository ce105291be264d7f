// The music: every track composed from a few lines of settings (tempo, key, mode, chords, a style)
// and synthesised voice by voice. An intro and its loop are two sections of one song; every note of
// a section ends inside it and both ends of a section fade over a few samples, so an intro joins its
// loop without a click and a loop joins itself sample-exact.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/assetgen/Audio.hpp"
#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/Manifest.hpp"

namespace assetgen {

namespace {

// The settings behind a track and its "a" and "b" variants. FindSong picks one by file name,
// Compose turns it into notes, and RenderTrack passes its duty to the Section.
struct Song {
    const char* name;
    int root;                // MIDI note of the key
    // Semitones above the root, ascending. ScaleNote divides degrees by seven, so a scale with
    // another number of steps would index wrongly.
    std::vector<int> scale;  // seven steps in semitones
    // Must not be empty: Compose takes the bar number modulo its size, so with four chords bar 4
    // is back on chord 0.
    std::vector<int> chords; // scale degree (0-based) of each bar of the loop, repeated as needed
    int style;               // 0 driving, 1 calm, 2 heavy, 3 fanfare, 4 sad, 5 mysterious
    // Seeds both the melody draws and the drum noise, so a track comes out the same on each run,
    // and a new seed gives the song another tune.
    uint64_t seed;
    // Share of the period the lead's pulse stays high; 0.125 sounds thinner than 0.5.
    float leadDuty;
};

const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonic{0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian{0, 1, 3, 5, 7, 8, 10};

// Finds the song behind a track path, or ends the program, so callers need no null check. The
// table is built on the first call and lives on, which keeps the returned reference valid.
const Song& FindSong(const std::string& track) {
    static const std::vector<Song> songs = {
        {"select", 62, kDorian, {0, 6, 3, 4, 0, 5, 3, 4}, 5, 101, 0.25f},
        {"stage1", 57, kMinor, {0, 5, 2, 6, 0, 5, 3, 4}, 0, 102, 0.25f},
        {"boss1", 52, kHarmonic, {0, 0, 5, 4, 0, 3, 5, 4}, 2, 103, 0.125f},
        {"stage2", 55, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, 1, 104, 0.5f},
        {"stage3", 48, kMinor, {0, 5, 6, 4, 0, 3, 6, 4}, 2, 105, 0.25f},
        {"lastboss", 59, kPhrygian, {0, 1, 0, 6, 5, 1, 4, 4}, 2, 106, 0.125f},
        {"clear", 60, kMajor, {0, 3, 4, 0}, 3, 107, 0.5f},
        {"continue", 53, kMajor, {0, 5, 3, 4, 0, 2, 3, 4}, 1, 108, 0.5f},
        {"gameover", 57, kMinor, {0, 5, 3, 4}, 4, 109, 0.5f},
    };
    // Keeps what lies between the first slash and the next dot. Without a slash, find gives npos,
    // and npos + 1 wraps to 0, so the whole name is used.
    std::string base = track.substr(track.find('/') + 1);
    base = base.substr(0, base.find('.'));
    for (const Song& s : songs) {
        std::string n = s.name;
        if (base == n || base == n + "a" || base == n + "b") return s;
    }
    std::fprintf(stderr, "assetgen: no song for %s\n", track.c_str());
    std::exit(1);
}

// Equal temperament around A = 440 Hz at note 69; note 57, twelve semitones lower, gives 220 Hz.
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Band-limited saw and pulse through polyBLEP.
float PolyBlep(float t, float dt) {
    // Just after the wrap the correction rises from -1 to 0, and in the last step before it from 0
    // to +1. Added to a rising edge or subtracted from a falling one, it spreads the jump over two
    // samples and so softens aliasing. t is the phase in 0 to 1, dt the phase step per sample.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// A new voice needs a case in Render and in Sustain; Attack and Release have defaults for voices
// they don't list.
enum Voice { Lead, Bass, Pad, Arp, Kick, Snare, Hat, Crash, Bell };

// One sounding event, made by Compose and mixed by Section::Render. The length excludes the
// release tail, which Render adds. Drum voices ignore the pitch.
struct Note {
    double start;  // seconds from the section start
    double length;
    float pitch;   // MIDI
    float vel;
    Voice voice;
    float pan;     // -1 left .. 1 right
};

// Stereo mix buffer for one section. Set the lead duty first, then Render each note, which adds to
// the buffers, and call Finish last to get the samples.
class Section {
public:
    explicit Section(long frames) : frames_(static_cast<size_t>(frames)), l_(frames_), r_(frames_) {}
    size_t frames() const { return frames_; }

    void Render(const Note& n, Rng& noise) {
        size_t s0 = static_cast<size_t>(std::max(0.0, n.start) * kRate);
        // The tail is cut at the section's end so that nothing spills past the buffers; a note
        // starting at or after the end is dropped by the check below.
        double end = std::min(n.start + n.length + Release(n.voice), static_cast<double>(frames_) / kRate);
        size_t s1 = static_cast<size_t>(end * kRate);
        if (s1 <= s0) return;
        float f = MidiHz(n.pitch);
        float phase = 0, phase2 = 0.37f, lp = 0, lp2 = 0, prevNoise = 0;
        // Constant-power panning: the squares of the two gains add up to 1, so a centred note gets
        // about 0.707 on each side and loudness stays even across the field.
        float gl = std::sqrt(0.5f * (1.0f - n.pan)), gr = std::sqrt(0.5f * (1.0f + n.pan));
        // The hold gives way at least a millisecond before the cut, leaving room to fade. If the
        // section ends 0.05 s after a pad's hold, its 0.25 s release is done in 0.05 s.
        double held = std::min(n.length, end - n.start - 0.001);
        float rel = Release(n.voice);
        // The release is squeezed when the section ends first, so the note still ends at zero.
        float relAvail = static_cast<float>(std::max(0.002, std::min(static_cast<double>(rel), end - n.start - held)));
        // Time is measured from the note's exact start rather than from sample s0. The release
        // scales down from the level reached when the hold ended, so the envelope has no step
        // there.
        for (size_t i = s0; i < s1; ++i) {
            float t = static_cast<float>(static_cast<double>(i) / kRate - n.start);
            float env;
            float a = Attack(n.voice);
            if (t < a) env = t / a;
            else if (t < held) env = Sustain(n.voice, t - a);
            else env = Sustain(n.voice, static_cast<float>(held) - a) * std::max(0.0f, 1.0f - (t - static_cast<float>(held)) / relAvail);
            float v = 0;
            float dt = f / kRate;
            switch (n.voice) {
                case Lead: {
                    // Vibrato of 0.4 percent at 5.5 Hz, starting after 0.18 s so short notes stay
                    // steady. It alters dt itself, so PolyBlep below gets the step really taken.
                    float vib = t > 0.18f ? 1.0f + 0.004f * std::sin(2 * kPi * 5.5f * t) : 1.0f;
                    dt *= vib;
                    phase += dt;
                    if (phase >= 1) phase -= 1;
                    // The second phase wraps exactly where the pulse falls: with duty 0.25, phase
                    // 0.25 gives 0.25 + 0.75 = 1, which wraps to 0. PolyBlep can then smooth the
                    // falling edge as it does the rising one.
                    float p2 = phase + (1 - leadDuty_);
                    if (p2 >= 1) p2 -= 1;
                    float sq = (phase < leadDuty_ ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(p2, dt);
                    v = sq * 0.55f;
                    lp += 0.35f * (v - lp);
                    v = lp;
                    break;
                }
                case Bass: {
                    phase += dt;
                    if (phase >= 1) phase -= 1;
                    float saw = 2 * phase - 1 - PolyBlep(phase, dt);
                    // Two one-pole low-pass filters in a row take the buzz off the saw; the factor
                    // 1.3 makes up for some of the lost level.
                    lp += 0.08f * (saw - lp);
                    lp2 += 0.08f * (lp - lp2);
                    v = lp2 * 1.3f;
                    break;
                }
                case Pad: {
                    // The second saw runs 0.6 percent sharp, about ten cents, and starts at phase
                    // 0.37, so the pair drifts in and out of step and sounds wide.
                    float d2 = dt * 1.006f;
                    phase += dt;
                    phase2 += d2;
                    if (phase >= 1) phase -= 1;
                    if (phase2 >= 1) phase2 -= 1;
                    float saw = (2 * phase - 1 - PolyBlep(phase, dt)) + (2 * phase2 - 1 - PolyBlep(phase2, d2));
                    lp += 0.05f * (saw - lp);
                    v = lp * 0.35f;
                    break;
                }
                case Arp: {
                    phase += dt;
                    if (phase >= 1) phase -= 1;
                    float p2 = phase + 0.5f;
                    if (p2 >= 1) p2 -= 1;
                    v = ((phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(p2, dt)) * 0.3f;
                    break;
                }
                case Bell: {
                    phase += dt;
                    if (phase >= 1) phase -= 1;
                    // Phase modulation by a sine at 3.01 times the pitch. The ratio is slightly
                    // off a whole number, which gives inharmonic, bell-like partials; their depth
                    // fades faster than the note, leaving a nearly pure tone.
                    phase2 += dt * 3.01f;
                    if (phase2 >= 1) phase2 -= 1;
                    v = std::sin(2 * kPi * phase + 1.2f * std::sin(2 * kPi * phase2) * std::exp(-t * 6)) * 0.5f;
                    break;
                }
                case Kick: {
                    // The pitch drops from 165 Hz towards 45 Hz within a fraction of a second,
                    // which makes the thump. The phase may run past 1 here because it goes
                    // straight into a sine.
                    float fk = 45.0f + 120.0f * std::exp(-t * 30.0f);
                    phase += fk / kRate;
                    v = std::sin(2 * kPi * phase) * 1.1f;
                    break;
                }
                case Snare: {
                    // The difference of neighbouring noise values acts as a high-pass filter. The
                    // generator is shared by the whole track, so adding, lengthening or reordering
                    // a noise drum changes the noise of those after it.
                    float nz = noise.Uniform() * 2 - 1;
                    float hp = nz - prevNoise;
                    prevNoise = nz;
                    phase += 190.0f / kRate;
                    v = hp * 0.45f + std::sin(2 * kPi * phase) * 0.5f * std::exp(-t * 25.0f);
                    break;
                }
                case Hat:
                case Crash: {
                    float nz = noise.Uniform() * 2 - 1;
                    float hp = nz - prevNoise;
                    prevNoise = nz;
                    // Hat and crash share this source and differ mainly in decay: Sustain falls at
                    // rate 60 for the hat and 3 for the crash.
                    v = hp * (n.voice == Hat ? 0.22f : 0.25f);
                    break;
                }
            }
            float s = v * env * n.vel;
            l_[i] += s * gl;
            r_[i] += s * gr;
        }
    }

    void SetLeadDuty(float d) { leadDuty_ = d; }

    // Soft limiting, a short fade at both ends, 16-bit.
    void Finish(std::vector<short>& out) const {
        out.resize(frames_ * 2);
        const float edge = 96.0f;
        for (size_t i = 0; i < frames_; ++i) {
            // The gain climbs from 0 at the first frame to 1 at frame 96 and mirrors that at the
            // end, so both outermost samples are zero and two sections meet without a jump.
            float k = std::min(1.0f, std::min(static_cast<float>(i), static_cast<float>(frames_ - 1 - i)) / edge);
            // tanh stays within -1 to 1, so however many notes pile up the result stays within
            // 30000 and fits a short. Left and right samples alternate.
            out[i * 2] = static_cast<short>(std::lround(std::tanh(l_[i] * 0.55f) * 30000.0f * k));
            out[i * 2 + 1] = static_cast<short>(std::lround(std::tanh(r_[i] * 0.55f) * 30000.0f * k));
        }
    }

private:
    static float Attack(Voice v) {
        switch (v) {
            case Pad: return 0.08f;
            case Lead: return 0.008f;
            case Kick:
            case Snare:
            case Hat:
            case Crash: return 0.001f;
            default: return 0.004f;
        }
    }
    static float Release(Voice v) {
        switch (v) {
            case Pad: return 0.25f;
            case Lead: return 0.08f;
            case Bell: return 0.4f;
            default: return 0.03f;
        }
    }
    // Level after the attack, with t counted from its end. Each curve starts at 1 for t = 0,
    // matching the attack's peak, so the two join smoothly.
    static float Sustain(Voice v, float t) {
        switch (v) {
            case Lead: return 0.75f + 0.25f * std::exp(-t * 8);
            case Bass: return 0.6f + 0.4f * std::exp(-t * 10);
            case Pad: return 1.0f;
            case Arp: return std::exp(-t * 14);
            case Bell: return std::exp(-t * 3);
            case Kick: return std::exp(-t * 9);
            case Snare: return std::exp(-t * 18);
            case Hat: return std::exp(-t * 60);
            case Crash: return std::exp(-t * 3);
        }
        return 1.0f;
    }
    // Must stay declared before the buffers: members are initialised in this order, and the
    // constructor sizes l_ and r_ from frames_.
    size_t frames_;
    std::vector<float> l_, r_;
    float leadDuty_ = 0.25f;
};

int ScaleNote(const Song& s, int degree) {
    // Rounds down for negative degrees, where plain division would round towards zero. Degree -1
    // gives octave -1 and step 6, the seventh step below the root; -7 gives octave -1 and step 0.
    // So d stays in 0 to 6.
    int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - oct * 7;
    return s.root + 12 * oct + s.scale[static_cast<size_t>(d)];
}

// Writes the notes of `bars` bars, starting at chord index `firstBar`; intro sections are sparser.
std::vector<Note> Compose(const Song& s, double bpm, int bars, bool intro, bool ending, Rng& rng) {
    std::vector<Note> notes;
    double beat = 60.0 / bpm;
    double bar = beat * 4;
    // A four-bar melodic cell, varied per phrase: rhythms on an eighth-note grid.
    static const int rhythms[6][8] = {
        {2, 0, 1, 1, 2, 0, 2, 0}, {1, 1, 1, 1, 2, 0, 1, 1}, {3, 0, 0, 1, 2, 0, 2, 0},
        {2, 0, 2, 0, 1, 1, 1, 1}, {4, 0, 0, 0, 2, 0, 1, 1}, {1, 1, 2, 0, 1, 1, 2, 0}};
    // The random numbers are drawn here, 4 rhythms and 32 degrees whatever the bar count, and none
    // later. RenderTrack relies on this when it composes the intro from the same stream.
    std::vector<int> cellRhythm(4), cellDegrees;
    for (int i = 0; i < 4; ++i) cellRhythm[static_cast<size_t>(i)] = rng.Int(6);
    int deg = 7;
    for (int i = 0; i < 32; ++i) {
        int step = rng.Int(5) - 2;
        // A random walk from degree 7, the root an octave up. The clamp keeps the tune in singable
        // range and the degrees positive, which the d % 2 below needs.
        deg = std::clamp(deg + step, 3, 12);
        cellDegrees.push_back(deg);
    }
    bool calm = s.style == 1 || s.style == 4 || s.style == 5;
    for (int b = 0; b < bars; ++b) {
        double t0 = b * bar;
        int chord = s.chords[static_cast<size_t>(b % static_cast<int>(s.chords.size()))];
        bool last = ending && b == bars - 1;
        // Pad: the triad held for the bar.
        for (int k = 0; k < 3; ++k) {
            // Every other scale step makes the triad. With root 57 in minor, chord 5 uses degrees
            // 5, 7 and 9, giving notes 65, 69 and 72: F, A and C.
            int p = ScaleNote(s, chord + 2 * k);
            notes.push_back({t0, last ? bar * 0.9 : bar - 0.05, static_cast<float>(p), 0.22f, Pad,
                             k == 0 ? -0.5f : (k == 1 ? 0.5f : 0.0f)});
        }
        // Bass.
        int bassNote = ScaleNote(s, chord) - 24;
        if (last) {
            notes.push_back({t0, bar * 0.8, static_cast<float>(bassNote), 0.9f, Bass, 0});
        } else {
            int steps = calm ? 4 : 8;
            for (int i = 0; i < steps; ++i) {
                double len = bar / steps;
                // Driving and fanfare songs jump up an octave on each offbeat; heavy ones instead
                // move to the chord's fifth on the fourth and eighth steps.
                int p = bassNote + ((s.style == 0 || s.style == 3) && (i % 2 == 1) ? 12 : 0);
                if (s.style == 2 && i % 4 == 3) p = ScaleNote(s, chord + 4) - 24;
                notes.push_back({t0 + i * len, len * 0.8, static_cast<float>(p), 0.8f, Bass, 0});
            }
        }
        // Arpeggio.
        if (!last && (s.style == 5 || s.style == 0 || s.style == 2 || intro)) {
            for (int i = 0; i < 16; ++i) {
                // Turns each group of four into the pattern 0, 1, 2, 1: root, third, fifth, third.
                int k = (i % 4 == 3) ? 1 : (i % 4);
                int p = ScaleNote(s, chord + 2 * k) + 12;
                notes.push_back({t0 + i * bar / 16, bar / 16 * 0.9, static_cast<float>(p), 0.3f, Arp, 0.45f});
            }
        }
        // Melody (not in the first half of an intro).
        bool melody = !intro || b >= bars / 2;
        if (melody && !last) {
            int phrase = b / 4, inCell = b % 4;
            // An entry is a note's length in eighths, and 0 marks a slot still covered by the note
            // before. Each row adds up to 8, so a melody note stays inside its bar. Odd phrases
            // take the next row in their fourth bar; the modulo wraps row 5 to row 0.
            const int* r = rhythms[static_cast<size_t>(cellRhythm[static_cast<size_t>(inCell)] + (phrase % 2) * (inCell == 3 ? 1 : 0)) % 6];
            double eighth = bar / 8;
            for (int i = 0; i < 8; ++i) {
                if (r[i] == 0) continue;
                int d = cellDegrees[static_cast<size_t>(inCell * 8 + i)];
                // Gives the chord's root or third, an octave up: for chord 4, an even d becomes 11
                // and an odd one 13. The lift of two degrees below turns these into third or
                // fifth, still chord tones.
                if (i == 0) d = chord + 7 + 2 * (d % 2);  // a chord tone on the downbeat
                if (phrase % 2 == 1 && inCell >= 2) d += 2;  // the answer climbs
                // Heavy songs sound an octave below the scale note; for other styles the two
                // twelves cancel out.
                int p = ScaleNote(s, d) + (s.style == 2 ? 0 : 12) - 12;
                notes.push_back({t0 + i * eighth, eighth * r[i] * 0.92, static_cast<float>(p), s.style == 4 ? 0.5f : 0.62f,
                                 s.style == 1 || s.style == 4 ? Bell : Lead, -0.2f});
                // In the second half of a loop a second voice follows a third below.
                if (!intro && b >= bars / 2 && bars >= 8) {
                    int q = ScaleNote(s, d - 2) + (s.style == 2 ? 0 : 12) - 12;
                    notes.push_back({t0 + i * eighth, eighth * r[i] * 0.92, static_cast<float>(q), 0.3f, Lead, 0.35f});
                }
            }
        }
        if (last) {
            notes.push_back({t0, bar * 0.85, static_cast<float>(ScaleNote(s, chord + 7)), 0.6f,
                             s.style == 3 ? Lead : Bell, -0.2f});
        }
        // Drums.
        if (s.style != 4 && !(intro && b < bars / 2 && s.style != 0)) {
            if (b == 0 && !intro) notes.push_back({t0, bar * 0.9, 60, 0.35f, Crash, 0.3f});
            for (int i = 0; i < 8 && !last; ++i) {
                double t = t0 + i * bar / 8;
                // Calm styles kick on eighths 0 and 5. Others kick on all four beats, and heavy
                // ones add the last eighth as a push into the next bar.
                bool kick = calm ? (i == 0 || i == 5) : (i % 2 == 0) || (s.style == 2 && i == 7);
                if (kick) notes.push_back({t, 0.2, 36, 0.9f, Kick, 0});
                if (i == 2 || i == 6) notes.push_back({t, 0.12, 38, calm ? 0.45f : 0.7f, Snare, -0.1f});
                notes.push_back({t, 0.03, 42, i % 2 ? 0.35f : 0.55f, Hat, 0.3f});
                if (!calm) notes.push_back({t + bar / 16, 0.03, 42, 0.25f, Hat, 0.3f});
            }
            if (last) notes.push_back({t0, bar * 0.9, 60, 0.4f, Crash, 0.3f});
            // A fill on the last beat of every fourth bar.
            if (!calm && b % 4 == 3 && !last)
                for (int i = 0; i < 4; ++i) notes.push_back({t0 + bar * 0.75 + i * bar / 16, 0.1, 38, 0.4f + 0.1f * i, Snare, -0.1f});
        }
    }
    return notes;
}

}  // namespace

// Composes and mixes one track into interleaved 16-bit stereo. A path that is missing from the
// song list or the track table ends the program.
std::vector<short> RenderTrack(const std::string& path) {
    const Song& s = FindSong(path);
    std::string base = path.substr(path.find('/') + 1);
    base = base.substr(0, base.find('.'));
    bool isIntro = base == std::string(s.name) + "a";
    const TrackEntry* self = FindTrack(path);
    // An intro shares the tempo and the melody of the loop it leads into.
    const TrackEntry* loop = (self && *self->follow) ? FindTrack(self->follow) : self;
    if (!self || !loop) {
        std::fprintf(stderr, "assetgen: %s is not in the track table\n", path.c_str());
        std::exit(1);
    }
    Rng rng(s.seed);
    // Intro and loop come from one random stream: the intro takes its numbers after the loop's.
    std::vector<Note> loopNotes = Compose(s, loop->bpm, loop->bars, false, !loop->looped, rng);
    std::vector<Note> notes = isIntro ? Compose(s, self->bpm, self->bars, true, false, rng) : loopNotes;
    Section sec(TrackFrames(*self));
    sec.SetLeadDuty(s.leadDuty);
    // Noise has a generator of its own, so drum sounds don't disturb the melody draws, and the
    // intro's seed differs from the loop's by one.
    Rng noise(s.seed * 7 + (isIntro ? 1 : 0));
    for (const Note& n : notes) sec.Render(n, noise);
    std::vector<short> pcm;
    sec.Finish(pcm);
    return pcm;
}

// Encodes the rendered track as Ogg Vorbis in memory: headers first, then blocks of samples, each
// finished page being appended to the result.
Bytes MakeTrack(const std::string& path) {
    std::vector<short> pcm = RenderTrack(path);
    size_t frames = pcm.size() / 2;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kRate, 0.3f) != 0) {
        std::fprintf(stderr, "assetgen: the Vorbis encoder refused its settings\n");
        std::exit(1);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", path.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The stream's serial number is hashed from the path, so repeated runs write the same one. The
    // mask below keeps it non-negative as an int.
    uint32_t serial = 0x4E49u;
    for (char c : path) serial = serial * 31u + static_cast<unsigned char>(c);
    ogg_stream_init(&os, static_cast<int>(serial & 0x7FFFFFFF));
    Bytes out;
    // A page points into the stream's own memory, which later calls may reuse, so its bytes are
    // copied at once.
    auto flushPage = [&](ogg_page& og) {
        out.insert(out.end(), og.header, og.header + og.header_len);
        out.insert(out.end(), og.body, og.body + og.body_len);
    };
    ogg_packet header, comm, code;
    // Decoders need the three headers in this order. Flushing them afterwards makes the audio
    // start on a fresh page, as Vorbis in Ogg requires.
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) flushPage(og);
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min(chunk, frames - pos);
        if (n == 0) {
            // Writing zero samples tells the encoder the input is over. For 10,000 frames the
            // passes take 4096, 4096, 1808 and then 0; that last one yields the end-of-stream page
            // that stops the loop.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                // Splits the interleaved samples into one float buffer per channel, scaled to
                // within -1 to 1.
                buf[0][i] = pcm[(pos + i) * 2] / 32768.0f;
                buf[1][i] = pcm[(pos + i) * 2 + 1] / 32768.0f;
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // One chunk may yield several blocks or none, so each level is drained before more samples
        // go in. The packet argument is null because the bitrate manager hands the packets out.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    flushPage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // Teardown runs from the users to what they use: the block before the encoder state, and the
    // info last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

}  // namespace assetgen
