// Composes and renders the game's music with its own small synthesiser, then encodes it.
// Usage: gen_music <run dir> <track path under the run dir>
// Every track is generated from a song description below (key, mode, tempo, chord
// progressions, form, sounds) and a fixed seed: melodies are built from a motif that follows
// the chords, with bass, pads, arpeggios and drums arranged per section.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "encode.h"
#include "synth.h"

namespace {

enum Inst { LEAD, BELL, PAD, BASS, ARP, KICK, SNARE, HAT, OPENHAT, CLAP, CRASH, NUM_INST };

struct Note {
    double beat, len;  // in beats
    int pitch;         // MIDI note (drums ignore it)
    float vel;
    Inst inst;
};

struct SongDef {
    const char* file;
    uint64_t seed;
    double bpm;
    int root;                 // MIDI note of the tonic, octave 3
    int scale[7];
    int progA[8], progB[8];   // scale degree of each bar's chord
    const char* form;         // I intro, A/B verse/chorus, K break, O outro: one letter per section
    Inst lead;                // LEAD or BELL
    int drumStyle;            // 0 half-time, 1 straight rock, 2 four to the floor
    double leadCutoff;
    bool loop;                // render as a seamless loop (the title tune)
};

const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
const int kDorian[7] = {0, 2, 3, 5, 7, 9, 10};
const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kHarmMinor[7] = {0, 2, 3, 5, 7, 8, 11};

SongDef makeDef(const char* file, uint64_t seed, double bpm, int root, const int* scale, std::initializer_list<int> a,
                std::initializer_list<int> b, const char* form, Inst lead, int drums, double cutoff, bool loop) {
    SongDef d;
    d.file = file; d.seed = seed; d.bpm = bpm; d.root = root;
    std::memcpy(d.scale, scale, sizeof d.scale);
    int i = 0; for (int v : a) d.progA[i++] = v;
    i = 0; for (int v : b) d.progB[i++] = v;
    d.form = form; d.lead = lead; d.drumStyle = drums; d.leadCutoff = cutoff; d.loop = loop;
    return d;
}

std::vector<SongDef> songs() {
    return {
        makeDef("musics/01_drift.ogg", 101, 96, 50, kDorian, {0, 0, 3, 3, 5, 5, 4, 4}, {2, 3, 0, 4, 5, 3, 4, 4},
                "IABKABO", LEAD, 0, 2600, false),
        makeDef("musics/02_pursuit.mp3", 202, 132, 45, kMinor, {0, 5, 2, 6, 0, 5, 3, 4}, {5, 6, 0, 0, 5, 6, 4, 4},
                "IABABKABBO", LEAD, 2, 3800, false),
        makeDef("musics/03_nebula.ogg", 303, 88, 52, kHarmMinor, {0, 3, 5, 4, 0, 3, 1, 4}, {5, 3, 0, 4, 5, 3, 1, 4},
                "IAKBAO", BELL, 0, 2200, false),
        makeDef("musics/04_overdrive.mp3", 404, 144, 47, kMinor, {0, 6, 5, 6, 0, 6, 5, 4}, {3, 4, 5, 5, 3, 4, 6, 4},
                "IABABKABBAO", LEAD, 1, 4500, false),
        makeDef("musics/StartMusic/start.mp3", 505, 104, 48, kMajor, {0, 4, 5, 3, 0, 4, 3, 4}, {5, 3, 0, 4, 5, 3, 1, 4},
                "AB", LEAD, 1, 3200, true),
    };
}

int sectionBars(char c) { return (c == 'I' || c == 'K' || c == 'O') ? 4 : 8; }

// Pitch of a scale degree (may be negative or above 7) relative to the song's tonic.
int degreePitch(const SongDef& s, int degree, int octave) {
    int o = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - o * 7;
    return s.root + 12 * (octave + o) + s.scale[d];
}

struct Motif {
    struct Step { double beat, len; int rel; };  // rel: scale steps above the bar's chord root
    std::vector<Step> steps;                     // over two bars (8 beats)
};

// A two-bar motif: a rhythm of one-beat cells, chord tones on strong beats, steps between.
Motif makeMotif(Rng& rng, bool busy, bool high) {
    static const int cells[][4] = {  // sixteenth grid of one beat: 1 = note starts
        {1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {0, 0, 1, 0}, {1, 1, 1, 0}, {1, 0, 1, 1}, {0, 0, 0, 0},
    };
    Motif m;
    int rel = high ? 4 + int(rng.uni() * 2) * 3 : int(rng.uni() * 3) * 2;  // a chord tone to start on
    for (int beat = 0; beat < 8; ++beat) {
        int c;
        if (beat == 7) c = 6;                       // breathe at the end of the phrase
        else if (beat == 6) c = 0;                  // a long note before it
        else c = int(rng.uni() * (busy ? 6 : 4));
        for (int k = 0; k < 4; ++k) {
            if (!cells[c][k]) continue;
            double b = beat + k * 0.25;
            bool strong = k == 0 && (beat % 2 == 0);
            if (strong) {
                int tones[3] = {0, 2, 4};
                int best = tones[0];
                for (int t : tones)  // nearest chord tone, an octave either way
                    for (int o = -7; o <= 7; o += 7)
                        if (std::abs(t + o - rel) < std::abs(best - rel)) best = t + o;
                rel = best;
            } else {
                int moves[5] = {-2, -1, 1, 1, 2};
                rel += moves[int(rng.uni() * 5)];
            }
            if (rel > 7) rel -= 2;  // keep the tune within about an octave and a half
            if (rel < -3) rel += 2;
            m.steps.push_back({b, 0.25, rel});
        }
    }
    for (size_t i = 0; i < m.steps.size(); ++i) {  // each note lasts until the next (legato)
        double end = i + 1 < m.steps.size() ? m.steps[i + 1].beat : 8.0;
        m.steps[i].len = std::fmin(end - m.steps[i].beat, 2.0);
    }
    return m;
}

// Writes the whole score of a song.
std::vector<Note> compose(const SongDef& s, double& totalBeats) {
    Rng rng(s.seed);
    std::vector<Note> notes;
    Motif motifA = makeMotif(rng, false, false), motifB = makeMotif(rng, true, true);
    Motif motifA2 = makeMotif(rng, false, false);
    // Registers: the pad's tonic between E3 and E4, melody and arpeggio an octave above it,
    // so the tune is never masked by the chords.
    int padOctave = 0;
    while (s.root + 12 * padOctave < 52) ++padOctave;
    int leadOctave = padOctave + 1;
    double bar0 = 0;
    int sectionIndex = 0;
    int nSections = int(std::strlen(s.form));
    for (const char* f = s.form; *f; ++f, ++sectionIndex) {
        char sec = *f;
        int bars = sectionBars(sec);
        const int* prog = (sec == 'B') ? s.progB : s.progA;
        bool lastSection = sectionIndex == nSections - 1;
        for (int bar = 0; bar < bars; ++bar) {
            double b0 = (bar0 + bar) * 4;
            int deg = prog[bar % 8];
            if (sec == 'O' && bar == bars - 1) deg = 0;  // end on the tonic
            int chordRoot = deg;
            // Pad: the chord, held for the bar.
            bool padOn = true;
            for (int t = 0; t < 3; ++t) {
                int p = degreePitch(s, chordRoot + t * 2, padOctave);
                double len = (sec == 'O' && bar == bars - 1) ? 6 : 4;
                if (padOn) notes.push_back({b0, len, p, sec == 'K' ? 0.5f : 0.38f, PAD});
            }
            notes.push_back({b0, 4, degreePitch(s, chordRoot, padOctave - 1), 0.25f, PAD});  // root below
            // Bass
            bool bassOn = !(sec == 'I' && bar < 2) && !(sec == 'K' && bar < 2);
            if (bassOn) {
                int r = degreePitch(s, chordRoot, -1);
                if (r > s.root) r -= 12;
                if (sec == 'O' && bar == bars - 1) {
                    notes.push_back({b0, 4, r, 0.9f, BASS});
                } else if (s.drumStyle == 0) {
                    notes.push_back({b0, 1.5, r, 0.9f, BASS});
                    notes.push_back({b0 + 1.5, 0.5, r + 12, 0.6f, BASS});
                    notes.push_back({b0 + 2.5, 1.0, r + 7, 0.7f, BASS});
                    notes.push_back({b0 + 3.5, 0.5, r, 0.6f, BASS});
                } else {
                    for (int e = 0; e < 8; ++e) {
                        int p = (e == 3 || e == 7) ? r + 12 : (e == 6 ? r + 7 : r);
                        notes.push_back({b0 + e * 0.5, 0.45, p, e % 2 ? 0.65f : 0.9f, BASS});
                    }
                }
            }
            // Arpeggio in the chorus, the break and the later verses.
            bool arpOn = sec == 'B' || sec == 'K' || (sec == 'A' && sectionIndex > 2);
            if (arpOn) {
                int pattern[8] = {0, 2, 4, 7, 4, 2, 0, 2};
                double step = s.bpm > 120 ? 0.25 : 0.5;
                int count = int(4 / step);
                for (int k = 0; k < count; ++k)
                    notes.push_back({b0 + k * step, step * 0.9, degreePitch(s, chordRoot + pattern[k % 8], leadOctave),
                                     (k % 4 == 0) ? 0.55f : 0.4f, ARP});
            }
            // Melody
            bool leadOn = sec == 'A' || sec == 'B';
            if (leadOn) {
                const Motif& m = sec == 'B' ? motifB : ((sectionIndex > 3) ? motifA2 : motifA);
                int half = bar % 2;
                bool cadence = (bar % 8) >= 6;
                for (const auto& st : m.steps) {
                    if (st.beat < half * 4 || st.beat >= half * 4 + 4) continue;
                    int rel = st.rel;
                    double len = st.len;
                    if (cadence && half == 1 && st.beat >= 6) rel = 0, len = 2;  // land on the chord root
                    notes.push_back({b0 + st.beat - half * 4, len * 0.95, degreePitch(s, chordRoot + rel, leadOctave),
                                     0.8f, s.lead});
                }
            }
            // Drums
            bool drumsOn = !(sec == 'I' && bar < 2) && sec != 'O';
            bool fill = bar == bars - 1 && !lastSection;
            if (sec == 'O' && bar < 2) drumsOn = true;
            if (drumsOn) {
                bool soft = sec == 'K' || sec == 'I';
                for (int e = 0; e < 8; ++e) {
                    double t = b0 + e * 0.5;
                    notes.push_back({t, 0.1, 0, (e % 2 ? 0.35f : 0.55f) * (soft ? 0.7f : 1.f), HAT});
                    if (s.bpm > 120 && !soft) notes.push_back({t + 0.25, 0.1, 0, 0.25f, HAT});
                }
                if (!soft) {
                    if (s.drumStyle == 2) {
                        for (int q = 0; q < 4; ++q) notes.push_back({b0 + q, 0.3, 0, 1.f, KICK});
                        notes.push_back({b0 + 1, 0.2, 0, 0.8f, CLAP});
                        notes.push_back({b0 + 3, 0.2, 0, 0.8f, CLAP});
                        notes.push_back({b0 + 3.5, 0.4, 0, 0.35f, OPENHAT});
                    } else if (s.drumStyle == 1) {
                        notes.push_back({b0, 0.3, 0, 1.f, KICK});
                        notes.push_back({b0 + 1.5, 0.3, 0, 0.7f, KICK});
                        notes.push_back({b0 + 2, 0.3, 0, 0.9f, KICK});
                        notes.push_back({b0 + 1, 0.2, 0, 0.85f, SNARE});
                        notes.push_back({b0 + 3, 0.2, 0, 0.85f, SNARE});
                    } else {
                        notes.push_back({b0, 0.3, 0, 1.f, KICK});
                        notes.push_back({b0 + 2.5, 0.3, 0, 0.7f, KICK});
                        notes.push_back({b0 + 2, 0.2, 0, 0.85f, SNARE});
                    }
                } else if (sec == 'K') {
                    notes.push_back({b0, 0.3, 0, 0.6f, KICK});
                }
                if (bar == 0 && (sec == 'A' || sec == 'B')) notes.push_back({b0, 0.5, 0, 0.5f, CRASH});  // mark the section
                if (fill && !soft)
                    for (int k = 0; k < 4; ++k) notes.push_back({b0 + 3 + k * 0.25, 0.15, 0, 0.4f + 0.12f * k, SNARE});
            }
        }
        bar0 += bars;
    }
    totalBeats = bar0 * 4;
    return notes;
}

double midiHz(int p) { return 440.0 * std::pow(2.0, (p - 69) / 12.0); }

struct Voice {
    double phase[4] = {0, 0, 0, 0};
};

// Renders one note into a mono buffer (its length includes the release tail).
Buffer renderNote(const Note& n, double spb, const SongDef& s, Rng& noise) {
    double gate = n.len * spb;
    double tail;
    switch (n.inst) {
        case PAD: tail = 1.2; break;
        case BELL: tail = 1.2; break;
        case LEAD: tail = 0.25; break;
        case KICK: tail = 0.4; break;
        case OPENHAT: tail = 0.3; break;
        case CRASH: tail = 1.8; break;
        default: tail = 0.2; break;
    }
    size_t len = size_t((gate + tail) * kRate);
    Buffer out(len, 0.f);
    double hz = midiHz(n.pitch);
    Voice v;
    Svf f;
    OnePole lp;
    double slow = 0;  // slowly moving controls (vibrato, filter sweep), updated every 32 samples
    for (size_t i = 0; i < len; ++i) {
        double t = double(i) / kRate, x = 0;
        bool control = (i & 31) == 0;
        switch (n.inst) {
            case LEAD: {
                if (control) slow = 0.004 * std::sin(2 * kPi * 5.5 * t) * std::fmin(1.0, t / 0.3);
                double vib = 1 + slow;
                double dt = hz * vib / kRate;
                for (int k = 0; k < 2; ++k) {
                    double det = k ? 1.004 : 0.996;
                    v.phase[k] += dt * det; v.phase[k] -= std::floor(v.phase[k]);
                    x += sawAt(v.phase[k], dt * det) * 0.5;
                }
                double env = adsr(t, 0.01, 0.25, 0.65, 0.2, gate);
                x = f.run(x, s.leadCutoff * (0.6 + 0.8 * fastExp(-t / 0.15)), 1.4) * env;
                break;
            }
            case BELL: {
                double m = std::sin(2 * kPi * hz * 3.5 * t) * 2.2 * fastExp(-t / 0.3);
                x = std::sin(2 * kPi * hz * t + m) * adsr(t, 0.003, 0.6, 0.25, 0.5, gate);
                x += std::sin(2 * kPi * hz * 2 * t) * 0.2 * fastExp(-t / 0.4);
                break;
            }
            case PAD: {
                const double det[4] = {0.995, 0.9985, 1.0015, 1.005};
                double dt = hz / kRate;
                for (int k = 0; k < 4; ++k) {
                    v.phase[k] += dt * det[k]; v.phase[k] -= std::floor(v.phase[k]);
                    x += sawAt(v.phase[k], dt * det[k]) * 0.25;
                }
                if (control) slow = 900 + 500 * std::sin(2 * kPi * 0.15 * (n.beat * spb + t));
                x = f.run(x, slow, 0.8);
                x *= adsr(t, 0.35, 0.5, 0.8, 1.0, gate);
                break;
            }
            case BASS: {
                double dt = hz / kRate;
                v.phase[0] += dt; v.phase[0] -= std::floor(v.phase[0]);
                v.phase[1] += dt * 0.5; v.phase[1] -= std::floor(v.phase[1]);
                x = sawAt(v.phase[0], dt) * 0.6 + std::sin(2 * kPi * v.phase[1]) * 0.6;
                x = f.run(x, 300 + 1400 * fastExp(-t / 0.08), 1.8) * adsr(t, 0.004, 0.2, 0.7, 0.06, gate);
                break;
            }
            case ARP: {
                double dt = hz / kRate;
                v.phase[0] += dt; v.phase[0] -= std::floor(v.phase[0]);
                x = squareAt(v.phase[0], dt, 0.25) * 0.5;
                x = f.run(x, 1200 + 3500 * fastExp(-t / 0.05), 1.2) * adsr(t, 0.002, 0.12, 0.2, 0.08, gate);
                break;
            }
            case KICK: {
                v.phase[0] += (45 + 110 * fastExp(-t / 0.03)) / kRate;
                x = std::sin(2 * kPi * v.phase[0]) * fastExp(-t / 0.18);
                x += noise.bip() * fastExp(-t / 0.003) * 0.3;
                break;
            }
            case SNARE: {
                v.phase[0] += 190.0 / kRate;
                f.run(noise.bip(), 5000, 0.7);
                x = (f.band * 0.9 + f.high * 0.3) * fastExp(-t / 0.09) + std::sin(2 * kPi * v.phase[0]) * 0.5 * fastExp(-t / 0.05);
                break;
            }
            case HAT:
            case OPENHAT: {
                f.run(noise.bip(), 9000, 0.7);
                x = f.high * fastExp(-t / (n.inst == HAT ? 0.03 : 0.15)) * 0.6;
                break;
            }
            case CRASH: {
                f.run(noise.bip(), 7000, 0.6);
                double ring = std::sin(2 * kPi * 3150 * t + 2 * std::sin(2 * kPi * 4410 * t));
                x = (f.high * 0.8 + ring * 0.12) * fastExp(-t / 0.5);
                break;
            }
            case CLAP: {
                f.run(noise.bip(), 1600, 1.5);
                double env = 0;
                for (int k = 0; k < 3; ++k) { double tt = t - k * 0.011; if (tt >= 0) env += fastExp(-tt / (k == 2 ? 0.08 : 0.01)); }
                x = f.band * env * 1.4;
                break;
            }
            default: break;
        }
        out[i] = float(lp.lowpass(x, 16000) * n.vel);
    }
    // A short release ramp at the very end so no note is ever cut off with a click.
    size_t ramp = std::min(len, size_t(0.005 * kRate));
    for (size_t i = 0; i < ramp; ++i) out[len - 1 - i] *= float(double(i) / double(ramp));
    return out;
}

struct Mix {
    double gain, pan;  // pan -1 (left) .. 1 (right)
    double send;       // reverb send
};

Mix mixOf(Inst i) {
    switch (i) {
        case LEAD: return {0.32, 0.1, 0.35};
        case BELL: return {0.38, 0.1, 0.5};
        case PAD: return {0.16, 0.0, 0.6};
        case BASS: return {0.42, 0.0, 0.0};
        case ARP: return {0.14, -0.35, 0.4};
        case KICK: return {0.75, 0.0, 0.0};
        case SNARE: return {0.42, 0.05, 0.25};
        case HAT: return {0.16, 0.3, 0.05};
        case OPENHAT: return {0.14, 0.3, 0.1};
        case CLAP: return {0.32, -0.05, 0.3};
        case CRASH: return {0.2, -0.4, 0.3};
        default: return {0, 0, 0};
    }
}

Buffer renderSong(const SongDef& s) {
    double totalBeats = 0;
    std::vector<Note> notes = compose(s, totalBeats);
    double spb = 60.0 / s.bpm;
    size_t songFrames = size_t(totalBeats * spb * kRate);
    size_t frames = songFrames + size_t(3.0 * kRate);
    Buffer dry(frames * 2, 0.f), wet(frames * 2, 0.f), leadBus(frames * 2, 0.f);
    Rng noise(s.seed ^ 0xABCDEF);
    for (const Note& n : notes) {
        Buffer b = renderNote(n, spb, s, noise);
        Mix m = mixOf(n.inst);
        double pan = m.pan;
        if (n.inst == PAD) pan = ((n.pitch % 3) - 1) * 0.45;  // spread the chord
        double gl = m.gain * std::cos((pan + 1) * kPi / 4), gr = m.gain * std::sin((pan + 1) * kPi / 4);
        size_t start = size_t(n.beat * spb * kRate);
        bool lead = n.inst == LEAD || n.inst == BELL;
        for (size_t i = 0; i < b.size() && start + i < frames; ++i) {
            size_t k = (start + i) * 2;
            Buffer& bus = lead ? leadBus : dry;
            bus[k] += float(b[i] * gl);
            bus[k + 1] += float(b[i] * gr);
            wet[k] += float(b[i] * gl * m.send);
            wet[k + 1] += float(b[i] * gr * m.send);
        }
    }
    echoStereo(leadBus, spb * 0.75, 0.35, 0.3);
    reverbStereo(wet, 0.8, 0.3, 1.0);
    Buffer out(frames * 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = dry[i] + leadBus[i] + wet[i] * 0.9f;
    if (s.loop) {
        // Fold the ringing tail back onto the beginning: played again and again, the
        // loop then sounds as one continuous piece.
        Buffer loop(out.begin(), out.begin() + long(songFrames * 2));
        for (size_t i = songFrames * 2; i < out.size(); ++i) loop[i - songFrames * 2] += out[i];
        out.swap(loop);
    } else {
        size_t keep = songFrames + size_t(2.5 * kRate);  // let the last chord ring out
        out.resize(keep * 2);
    }
    return out;
}

// Every track gets the same average level, then a look-ahead limiter holds the peaks well
// under full scale so the encoded file stays below -1 dBFS.
const double kTargetRmsDb = -17.0;
const double kCeilingDb = -4.0;

void master(Buffer& b, bool loop) {
    for (int pass = 0; pass < 3; ++pass) {
        scale(b, dbToGain(kTargetRmsDb) / rmsOf(b));
        limitPeaks(b, 2, dbToGain(kCeilingDb), 0.008);
    }
    if (loop) fadeEnds(b, 2, 0.004, 0.004);
    else fadeEnds(b, 2, 0.01, 1.5);
}

// A piano roll of the score (time across, pitch up, one colour per instrument), for
// judging a composition by eye.
bool writeRoll(const std::string& path, const SongDef& s) {
    double totalBeats = 0;
    std::vector<Note> notes = compose(s, totalBeats);
    const int pxPerBeat = 8, lowest = 24, highest = 96, rowH = 4;
    Image img(int(totalBeats * pxPerBeat) + 1, (highest - lowest) * rowH + 40);
    const float colour[NUM_INST][3] = {{1, 0.3f, 0.3f}, {1, 0.6f, 0.2f}, {0.3f, 0.3f, 0.8f}, {0.2f, 0.9f, 0.3f},
                                       {0.8f, 0.8f, 0.2f}, {1, 1, 1}, {0.7f, 0.7f, 0.7f}, {0.4f, 0.4f, 0.4f},
                                       {0.5f, 0.5f, 0.5f}, {0.9f, 0.5f, 0.9f}, {0.6f, 0.9f, 1}};
    for (int b = 0; b < int(totalBeats); b += 4)
        for (int y = 0; y < img.h; ++y) img.set(b * pxPerBeat, y, 0.15f, 0.15f, 0.15f);
    for (const Note& n : notes) {
        int y0 = n.inst >= KICK ? (highest - lowest) * rowH + 8 + (n.inst - KICK) * 6 : (highest - n.pitch) * rowH;
        int x0 = int(n.beat * pxPerBeat), x1 = int((n.beat + n.len) * pxPerBeat);
        for (int x = x0; x <= std::max(x0, x1 - 1); ++x)
            for (int y = y0; y < y0 + rowH - 1; ++y)
                img.set(x, y, colour[n.inst][0], colour[n.inst][1], colour[n.inst][2]);
    }
    return writePng(path, img);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::strcmp(argv[3], "--roll") == 0)) {
        std::fprintf(stderr, "usage: %s <run dir> <track> [--roll <out.png>]\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1], track = argv[2];
    flushDenormals();
    for (const SongDef& s : songs()) {
        if (track != s.file) continue;
        if (argc == 5) return writeRoll(argv[4], s) ? 0 : 1;
        Buffer b = renderSong(s);
        master(b, s.loop);
        std::string path = dir + "/" + track;
        if (!makeDirs(path.substr(0, path.rfind('/')))) return 1;
        bool mp3 = track.size() > 4 && track.compare(track.size() - 4, 4, ".mp3") == 0;
        bool ok = mp3 ? writeMp3(path, b, 112) : writeOgg(path, b, 0.3);
        std::printf("%s: %.1f s, rms %.1f dBFS, peak %.1f dBFS\n", track.c_str(), b.size() / 2.0 / kRate,
                    20 * std::log10(rmsOf(b)), 20 * std::log10(peakOf(b)));
        return ok ? 0 : 1;
    }
    std::fprintf(stderr, "unknown track %s\n", track.c_str());
    return 2;
}
