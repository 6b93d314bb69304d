// Synthesises every sound effect of the game as a 16-bit mono WAV.
// Usage: gen_sounds <run dir>   writes sounds/*.wav
// Each recipe is a short function of time; all are normalised to the same peak, start
// and end at silence, and the looping beam is built from whole periods so it loops clean.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "synth.h"

namespace {

const double kPeakDb = -2.0;

Buffer render(double seconds, const std::function<double(double t)>& fn) {
    Buffer b(size_t(seconds * kRate));
    for (size_t i = 0; i < b.size(); ++i) b[i] = float(fn(double(i) / kRate));
    return b;
}

double decay(double t, double tau) { return std::exp(-t / tau); }
double clampd(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

// An oscillator whose frequency may change every sample: integrates the phase.
struct Osc {
    double phase = 0;
    double step(double hz) { phase += hz / kRate; phase -= std::floor(phase); return phase; }
    double sine(double hz) { return std::sin(2 * kPi * step(hz)); }
    double saw(double hz) { double p = step(hz); return sawAt(p, hz / kRate); }
    double square(double hz, double w = 0.5) { double p = step(hz); return squareAt(p, hz / kRate, w); }
};

struct Noise {
    Rng rng;
    explicit Noise(uint64_t seed) : rng(seed) {}
    double operator()() { return rng.bip(); }
};

// ---- recipes, one per file ----

Buffer laserPew() {  // ship 0's quick twin laser
    Osc o, o2; Svf f;
    return render(0.18, [&](double t) {
        double hz = 300 + 1900 * decay(t, 0.035);
        double s = o.square(hz, 0.3) * 0.6 + o2.saw(hz * 1.5) * 0.4;
        return f.run(s, 6000 * decay(t, 0.08) + 500, 2) * decay(t, 0.06);
    });
}

Buffer shieldUp() {  // ship 0's shield: a rising shimmer
    Osc a, b, c, lfo;
    return render(0.8, [&](double t) {
        double hz = 320 + 500 * t;
        double trem = 0.7 + 0.3 * lfo.sine(14);
        double s = a.sine(hz) + 0.6 * b.sine(hz * 1.5 + 3) + 0.4 * c.sine(hz * 2.01);
        return s * trem * adsr(t, 0.1, 0.3, 0.7, 0.35, 0.45);
    });
}

Buffer ionBolt() {  // ship 1's heavy bolt: a thump under a rising whoom
    Osc lo, hi; Noise n(11); Svf f;
    return render(0.6, [&](double t) {
        double thump = lo.sine(90 * decay(t, 0.1) + 40) * decay(t, 0.12);
        double wh = f.run(hi.saw(180 + 500 * t) + 0.3 * n(), 1500 + 3000 * t, 4) * adsr(t, 0.05, 0.2, 0.5, 0.3, 0.3);
        return thump * 0.9 + wh * 0.5;
    });
}

Buffer heavyHit() {  // ship 1's impact: a crunch and a falling thud
    Osc lo; Noise n(12); Svf f;
    return render(0.45, [&](double t) {
        double crunch = f.run(n(), 2500 * decay(t, 0.1) + 200, 1) * decay(t, 0.09);
        double thud = lo.sine(140 * decay(t, 0.15) + 35) * decay(t, 0.15);
        return crunch * 0.9 + thud * 0.8;
    });
}

Buffer explosion() {  // the ship explosion: boom, roar and crackle dying away
    Osc sub; Noise n(13), cr(14); Svf f, g; OnePole p;
    return render(2.0, [&](double t) {
        double roar = f.run(n(), 3500 * decay(t, 0.35) + 120, 0.9) * adsr(t, 0.005, 0.6, 0.0, 0.1, 2.0);
        double boom = sub.sine(70 * decay(t, 0.25) + 28) * decay(t, 0.4);
        double spark = cr();
        spark = (std::fabs(spark) > 0.985 ? spark : 0) * decay(t, 0.5);
        double crackle = g.run(spark * 8, 4000, 2);
        return p.lowpass(roar * 1.1 + boom * 0.9 + crackle * 0.4, 9000);
    });
}

Buffer twangShot() {  // ship 3's alternating shots: an FM twang
    Osc car, mod;
    return render(0.16, [&](double t) {
        double hz = 900 - 2500 * t;
        double m = mod.sine(hz * 2.5) * 4 * decay(t, 0.04);
        car.phase += m / kRate * 60;
        return car.sine(hz) * decay(t, 0.05);
    });
}

Buffer squelch() {  // the creeper sticking: wet wobbling squelch
    Noise n(15); Svf f; Osc lfo;
    return render(0.35, [&](double t) {
        double cut = 500 + 1200 * (0.5 + 0.5 * lfo.sine(18));
        f.run(n(), cut, 8);
        return f.band * adsr(t, 0.01, 0.1, 0.6, 0.15, 0.2) * 1.5;
    });
}

Buffer cannon() {  // ship 4's shell: a cannon boom
    Osc lo; Noise n(16); Svf f;
    return render(0.7, [&](double t) {
        double blast = f.run(n(), 1800 * decay(t, 0.08) + 150, 1) * decay(t, 0.15);
        double body = lo.sine(120 * decay(t, 0.12) + 38) * decay(t, 0.2);
        return blast + body * 1.1;
    });
}

Buffer leechLaunch() {  // the leech leaves: a slurping rising wobble
    Osc car, lfo;
    return render(0.45, [&](double t) {
        double hz = 200 + 700 * t + 80 * lfo.sine(22);
        return car.square(hz, 0.25) * 0.5 * adsr(t, 0.02, 0.1, 0.7, 0.15, 0.3);
    });
}

Buffer leechSuck() {  // the leech drinking: pulsing suction
    Noise n(17); Svf f; Osc pulse, tone;
    return render(0.7, [&](double t) {
        double env = std::pow(0.5 + 0.5 * std::sin(2 * kPi * 9 * t - kPi / 2), 2);
        f.run(n(), 700 + 600 * env, 5);
        double s = f.band * 1.4 + 0.25 * tone.sine(160 - 60 * t) * env;
        (void)pulse;
        return s * env * adsr(t, 0.02, 0.2, 0.8, 0.2, 0.5);
    });
}

Buffer shockWave() {  // ship 5's crescent: a wide falling whoosh
    Osc a, b; Noise n(18); Svf f;
    return render(0.75, [&](double t) {
        double hz = 700 * decay(t, 0.25) + 60;
        double s = a.saw(hz) * 0.5 + b.saw(hz * 1.01) * 0.5;
        double w = f.run(s + n() * 0.5, 4000 * decay(t, 0.3) + 300, 3);
        return w * adsr(t, 0.01, 0.3, 0.3, 0.3, 0.45);
    });
}

Buffer clang() {  // ship 5's hit: a metallic clang of inharmonic partials
    const double ratio[6] = {1.0, 2.76, 5.40, 8.93, 1.51, 3.92};
    Osc o[6]; Noise n(19);
    return render(0.9, [&](double t) {
        double s = 0;
        for (int i = 0; i < 6; ++i) s += o[i].sine(260 * ratio[i]) * decay(t, 0.4 / (1 + i * 0.5)) / (1 + i * 0.4);
        return s * 0.5 + n() * decay(t, 0.01) * 0.6;
    });
}

Buffer teleport() {  // teleport and rebirth: a rising arpeggio of bright bleeps with echo
    Osc o, o2;
    Buffer b = render(0.7, [&](double t) {
        const double notes[6] = {523.25, 659.25, 783.99, 1046.5, 1318.5, 1568.0};
        int k = int(t / 0.06);
        double local = t - k * 0.06;
        double hz = k < 6 ? notes[k] : notes[5];
        double env = k < 6 ? decay(local, 0.03) : 0;
        return (o.sine(hz) + 0.3 * o2.sine(hz * 2)) * env;
    });
    Buffer out = b;  // mono echo
    for (size_t i = 0; i < b.size(); ++i) {
        size_t d = size_t(0.09 * kRate);
        if (i >= d) out[i] += out[i - d] * 0.45f;
    }
    return out;
}

Buffer missileLaunch() {  // ship 7's missile: ignition thump into a hissing rise
    Noise n(20); Svf f; Osc lo;
    return render(1.0, [&](double t) {
        f.run(n(), 600 + 2500 * t, 2);
        double hiss = f.band * adsr(t, 0.08, 0.4, 0.6, 0.4, 0.6);
        double ign = lo.sine(80 + 40 * t) * decay(t, 0.15);
        return hiss * 1.2 + ign * 0.7;
    });
}

// Ship 9's beam, a seamless loop: every component completes whole cycles in the
// buffer's length and every phase starts at 0, so the loop joins without a step.
Buffer beamLoop() {
    const double len = 1.0;
    return render(len, [&](double t) {
        double w = 2 * kPi * t;
        double hum = 0;
        for (int h = 1; h <= 8; ++h) hum += std::sin(w * 110 * h) / h * (h % 2 ? 1.0 : 0.6);
        double buzz = std::sin(w * 330 + 2.0 * std::sin(w * 55)) * 0.35;
        double shimmer = std::sin(w * 1320) * (0.5 + 0.5 * std::sin(w * 6)) * 0.15;
        double trem = 0.8 + 0.2 * std::sin(w * 12);
        return (hum * 0.5 + buzz + shimmer) * trem;
    });
}

Buffer bloop() {  // ship 10's shot: a round falling bloop
    Osc o; Svf f;
    return render(0.22, [&](double t) {
        double hz = 700 * decay(t, 0.06) + 180;
        return f.run(o.square(hz, 0.5), 1800, 6) * decay(t, 0.07);
    });
}

Buffer boing() {  // ship 10's special: a springy boing
    Osc o, vib;
    return render(0.65, [&](double t) {
        double hz = 180 + 120 * std::sin(2 * kPi * 7 * t) * decay(t, 0.25) + 60 * t;
        (void)vib;
        return (o.sine(hz) + 0.3 * std::sin(o.phase * 4 * kPi)) * decay(t, 0.22);
    });
}

Buffer zapPulse() {  // ship 11's beam pulse: a buzzing ring-modulated zap
    Osc a, rm; Svf f;
    return render(0.28, [&](double t) {
        double s = a.saw(140 + 60 * t) * rm.sine(870);
        return f.run(s, 5000 * decay(t, 0.1) + 800, 1.5) * adsr(t, 0.005, 0.08, 0.4, 0.1, 0.16) * 1.3;
    });
}

Buffer modeSwitch() {  // ship 11 changing modes: click, clunk and servo whine
    Noise n(21); Osc whine, clunk; Svf f;
    return render(0.45, [&](double t) {
        double click = n() * decay(t, 0.004);
        double cl = clunk.sine(220 * decay(t, 0.05) + 90) * decay(t - 0.18, 0.04) * (t > 0.18);
        double wh = f.run(whine.saw(600 + 900 * clampd(t / 0.3, 0, 1)), 2500, 2) * adsr(t, 0.03, 0.1, 0.5, 0.1, 0.25) * 0.4;
        return click * 0.8 + cl * 0.9 + wh;
    });
}

Buffer plasmaWhomp() {  // ship 13 releasing its charge ball: a deep plasma whomp
    Osc a, b; Noise n(22); Svf f;
    return render(0.7, [&](double t) {
        double hz = 90 + 260 * decay(t, 0.1);
        double s = a.saw(hz) + b.saw(hz * 0.503);
        return f.run(s + n() * 0.2, 2500 * decay(t, 0.15) + 200, 5) * adsr(t, 0.01, 0.25, 0.2, 0.3, 0.35);
    });
}

Buffer fizzle() {  // ship 13's hit: an electric fizzle
    Noise n(23); Svf f; Osc lfo;
    return render(0.5, [&](double t) {
        double gate = lfo.sine(37) > 0 ? 1 : 0.3;
        f.run(n(), 3000 + 2000 * std::sin(2 * kPi * 5 * t), 3);
        return f.band * gate * decay(t, 0.18) * 1.5;
    });
}

Buffer splat() {  // the slime thrower: a gloopy splat
    Noise n(24); Svf f; Osc o;
    return render(0.38, [&](double t) {
        double cut = 300 + 1500 * decay(t, 0.05);
        double s = f.run(n(), cut, 6) + o.sine(120 + 200 * decay(t, 0.03)) * 0.5;
        return s * decay(t, 0.1) * 1.2;
    });
}

Buffer rocketWhistle() {  // ship 14's missile: a rocket whistle over rumble
    Osc w; Noise n(25); Svf f;
    return render(0.65, [&](double t) {
        double whistle = w.sine(1400 - 600 * t) * 0.35 * adsr(t, 0.03, 0.2, 0.7, 0.25, 0.4);
        double rumble = f.run(n(), 900, 1) * adsr(t, 0.01, 0.2, 0.5, 0.3, 0.35);
        return whistle + rumble;
    });
}

Buffer sharpBlast() {  // ship 14's hit: a sharp bright blast
    Noise n(26); Svf f; Osc lo;
    return render(0.55, [&](double t) {
        f.run(n(), 5000 * decay(t, 0.08) + 400, 1);
        return f.high * decay(t, 0.05) * 0.6 + f.low * decay(t, 0.15) + lo.sine(60) * decay(t, 0.1) * 0.6;
    });
}

Buffer jetBoost() {  // ship 14's boost: a rising jet roar
    Noise n(27); Svf f; Osc o;
    return render(0.85, [&](double t) {
        f.run(n(), 400 + 3000 * clampd(t / 0.4, 0, 1), 1.5);
        return (f.low * 0.8 + f.band * 0.5 + o.saw(60 + 90 * t) * 0.2) * adsr(t, 0.05, 0.3, 0.6, 0.35, 0.5);
    });
}

Buffer minePlink() {  // ship 15 dropping a mine: a metal plink and a low blip
    Osc a, b;
    return render(0.3, [&](double t) {
        return a.sine(2100) * decay(t, 0.02) * 0.6 + b.sine(220) * decay(t, 0.08) * adsr(t, 0.01, 1, 1, 0.01, 1);
    });
}

Buffer powerHum() {  // ship 15's fuel shield: a power-up hum that swells
    Osc a, b, c;
    return render(0.8, [&](double t) {
        double hz = 100 + 200 * clampd(t / 0.5, 0, 1);
        double s = a.saw(hz) * 0.4 + b.sine(hz * 2) * 0.5 + c.sine(hz * 3.01) * 0.3;
        return s * adsr(t, 0.3, 0.2, 0.8, 0.3, 0.5);
    });
}

Buffer chunkyShot() {  // ship 16's alternating shots: a chunky mid cannon
    Osc o; Noise n(28); Svf f;
    return render(0.32, [&](double t) {
        double s = o.square(200 * decay(t, 0.08) + 70, 0.4) + n() * 0.4 * decay(t, 0.03);
        return f.run(s, 2200 * decay(t, 0.1) + 300, 2) * decay(t, 0.09);
    });
}

Buffer crunch() {  // ship 16's hit: a crunchy impact
    Noise n(29); Svf f; Rng r(30);
    double hold = 0; int cnt = 0;
    return render(0.38, [&](double t) {
        if (cnt-- <= 0) { hold = r.bip(); cnt = 6 + int(r.uni() * 30); }  // grainy sample-and-hold
        return f.run(hold * 0.7 + n() * 0.3, 3000, 1) * decay(t, 0.09);
    });
}

Buffer mortarThunk() {  // ship 16's cluster bomb: a hollow mortar thunk
    Osc o, o2; Noise n(31); Svf f;
    return render(0.55, [&](double t) {
        double s = o.sine(160 * decay(t, 0.2) + 60) + 0.5 * o2.sine(420 * decay(t, 0.1) + 100);
        f.run(n(), 900, 4);
        return s * decay(t, 0.14) + f.band * decay(t, 0.05) * 0.8;
    });
}

Buffer thinShot() {  // ship 17's shot: a thin high tsew
    Osc o;
    return render(0.16, [&](double t) { return o.sine(3200 * decay(t, 0.05) + 900) * decay(t, 0.045); });
}

Buffer ping() {  // ship 17's hit: a bright ping
    Osc a, b;
    return render(0.35, [&](double t) { return (a.sine(1760) + 0.5 * b.sine(2640)) * decay(t, 0.07); });
}

Buffer hop() {  // ship 17's mine and hop: an upward boing
    Osc o;
    return render(0.3, [&](double t) { return o.square(200 + 900 * t * t * 10, 0.5) * 0.5 * decay(t, 0.09); });
}

Buffer popBlast() {  // ship 17's mine going off: a popping burst
    Noise n(32); Svf f; Osc lo;
    return render(0.65, [&](double t) {
        double pop = lo.sine(300 * decay(t, 0.03) + 50) * decay(t, 0.06);
        f.run(n(), 2500 * decay(t, 0.15) + 200, 1.2);
        return pop + f.low * decay(t, 0.2);
    });
}

Buffer lightning() {  // ship 18's lightning zap: crackling discharge
    Noise n(33); Rng r(34); Svf f;
    double hold = 0; int cnt = 0;
    return render(0.45, [&](double t) {
        if (cnt-- <= 0) { hold = r.bip() > 0 ? 1 : -1; cnt = int(r.uni() * r.uni() * 60); }
        f.run(hold * 0.6 + n() * 0.5, 6000, 1.5);
        return (f.low * 0.6 + f.high * 0.4) * adsr(t, 0.002, 0.1, 0.5, 0.2, 0.2);
    });
}

Buffer chomp() {  // ship 18 eating an asteroid: grinding chomps
    Noise n(35); Svf f; Osc o;
    return render(0.65, [&](double t) {
        double bite = std::pow(std::fabs(std::sin(2 * kPi * 5 * t)), 4);
        f.run(n(), 800, 2);
        return (f.low * 1.2 + o.square(70, 0.3) * 0.3) * bite * decay(t, 0.35);
    });
}

Buffer warbleLaser() {  // ship 20's shot: a warbling laser
    Osc o, lfo;
    return render(0.22, [&](double t) {
        double hz = 1200 - 2500 * t + 250 * lfo.sine(40);
        return o.saw(hz) * 0.6 * decay(t, 0.07);
    });
}

struct Recipe {
    const char* name;
    Buffer (*make)();
    bool loops;  // looping sounds keep their ends as they are
};

const Recipe kRecipes[] = {
    {"a_0_ampumis", laserPew, false},     {"a_0_eampumis", shieldUp, false},
    {"a_1_ampumis", ionBolt, false},      {"a_1_osumis", heavyHit, false},
    {"a_2_eampumis", explosion, false},   {"a_3_ampumis", twangShot, false},
    {"a_3_eosumis", squelch, false},      {"a_4_ampumis", cannon, false},
    {"a_4_eampumis", leechLaunch, false}, {"a_4_eosumis", leechSuck, false},
    {"a_5_ampumis", shockWave, false},    {"a_5_osumis", clang, false},
    {"a_6_eampumis", teleport, false},    {"a_7_ampumis", missileLaunch, false},
    {"a_9_ampumis", beamLoop, true},      {"a_10_ampumis", bloop, false},
    {"a_10_eampumis", boing, false},      {"a_11_ampumis", zapPulse, false},
    {"a_11_eosumis", modeSwitch, false},  {"a_13_ampumis", plasmaWhomp, false},
    {"a_13_osumis", fizzle, false},       {"a_13_eampumis", splat, false},
    {"a_14_ampumis", rocketWhistle, false}, {"a_14_osumis", sharpBlast, false},
    {"a_14_eampumis", jetBoost, false},   {"a_15_ampumis", minePlink, false},
    {"a_15_eampumis", powerHum, false},   {"a_16_ampumis", chunkyShot, false},
    {"a_16_osumis", crunch, false},       {"a_16_eampumis", mortarThunk, false},
    {"a_17_ampumis", thinShot, false},    {"a_17_osumis", ping, false},
    {"a_17_eampumis", hop, false},        {"a_17_eosumis", popBlast, false},
    {"a_18_ampumis", lightning, false},   {"a_18_eampumis", chomp, false},
    {"a_20_ampumis", warbleLaser, false},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <run dir>\n", argv[0]);
        return 2;
    }
    std::string dir = std::string(argv[1]) + "/sounds";
    flushDenormals();
    if (!makeDirs(dir)) return 1;
    for (const Recipe& r : kRecipes) {
        Buffer b = r.make();
        // Remove any DC offset first, so the fades really end at zero.
        double mean = 0;
        for (float s : b) mean += s;
        mean /= double(b.size());
        for (float& s : b) s = float(s - mean);
        if (!r.loops) fadeEnds(b, 1, 0.003, 0.02);
        normalisePeak(b, kPeakDb);
        if (!writeWav(dir + "/" + r.name + ".wav", b, 1, kRate)) return 1;
    }
    return 0;
}
