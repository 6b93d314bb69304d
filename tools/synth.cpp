// Sound building blocks shared by the effect and music generators.
#include "synth.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

// Provides oscillators, filters, an envelope, level tools and stereo effects for building sounds.
// The oscillators and adsr depend only on their arguments, while Svf and OnePole carry state from
// call to call, so each signal needs its own filter object, fed in sample order. The functions
// that change a Buffer work in place and keep its length. The mode flushDenormals sets belongs to
// the calling thread, so other threads already running are not affected.
void flushDenormals() {
#if defined(__SSE__)
    // Decaying filter and reverb states sink into denormal numbers, which are many times
    // slower to compute with; they are inaudible, so they are flushed to zero.
    _mm_setcsr(_mm_getcsr() | 0x8040);
#endif
}

// Smooths a jump at the phase wrap; t is the phase in 0..1 and dt its step per sample. The value
// nears 1 just before the wrap and is -1 at t = 0, so in sawAt both sides of the jump from 1 to -1
// meet at 0.
double polyBlep(double t, double dt) {
    if (t < dt) { t /= dt; return t + t - t * t - 1.0; }
    if (t > 1.0 - dt) { t = (t - 1.0) / dt; return t * t + t + t + 1.0; }
    return 0.0;
}

double sawAt(double phase, double dt) { return 2.0 * phase - 1.0 - polyBlep(phase, dt); }

// The rising edge at phase 0 adds the correction and the falling edge at width subtracts it. p2 is
// the phase counted from the falling edge, wrapped back into 0..1.
double squareAt(double phase, double dt, double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += polyBlep(phase, dt);
    double p2 = phase - width; if (p2 < 0) p2 += 1.0;
    v -= polyBlep(p2, dt);
    return v;
}

double triAt(double phase) { return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; }

double fastExp(double x) {
    // The early return also keeps the squaring in bounds: below -2048 the base would drop under -1
    // and the result would grow instead of vanishing.
    if (x < -40) return 0;
    double y = 1.0 + x / 1024.0;  // (1 + x/n)^n, n = 2^10: plenty for envelopes
    for (int i = 0; i < 10; ++i) y *= y;
    return y;
}

double Svf::run(double in, double cutoffHz, double q) {
    // sin(x) by its series: x stays below 0.38 here, where three terms are exact enough
    double x = kPi * std::min(cutoffHz, kRate * 0.24) / (2.0 * kRate);
    double x2 = x * x;
    double f = 2.0 * x * (1 - x2 / 6 * (1 - x2 / 20));
    double damp = 1.0 / std::max(q, 0.5);
    // Two passes per sample match the doubled rate in x. The order matters: high needs the new
    // low, and band needs the new high.
    for (int i = 0; i < 2; ++i) {
        low += f * band;
        high = in - low - damp * band;
        band += f * high;
    }
    return low;
}

double OnePole::lowpass(double in, double cutoffHz) {
    // The costly exp is redone only when the cutoff changes.
    if (cutoffHz != lastCutoff) {
        lastCutoff = cutoffHz;
        a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
    }
    y += a * (in - y);
    return y;
}

// The release starts from the level reached at gate: with a = 0.01 and gate = 0.005 it fades from
// 0.5. With a or r at 0, the tests skip the division by it.
double adsr(double t, double a, double d, double s, double r, double gate) {
    auto level = [&](double tt) {
        if (tt < a) return tt / a;
        tt -= a;
        return s + (1 - s) * fastExp(-tt / std::max(d, 1e-4));
    };
    if (t < 0) return 0;
    if (t < gate) return level(t);
    double rel = t - gate;
    if (rel >= r) return 0;
    return level(gate) * (1 - rel / r);
}

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

double peakOf(const Buffer& b) {
    double p = 0;
    for (float s : b) p = std::max(p, double(std::fabs(s)));
    return p;
}

double rmsOf(const Buffer& b) {
    double acc = 0;
    for (float s : b) acc += double(s) * s;
    return b.empty() ? 0 : std::sqrt(acc / double(b.size()));
}

void scale(Buffer& b, double gain) {
    for (float& s : b) s = float(s * gain);
}

void normalisePeak(Buffer& b, double db) {
    double p = peakOf(b);
    // A silent buffer is left alone, since its peak of 0 cannot be divided by.
    if (p > 0) scale(b, dbToGain(db) / p);
}

void limitPeaks(Buffer& b, int channels, double ceiling, double rampSeconds) {
    size_t frames = b.size() / size_t(channels);
    std::vector<double> g(frames, 1.0);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            double a = std::fabs(b[i * channels + c]);
            // The loudest channel sets one gain for the whole frame, which preserves the stereo
            // balance. A peak of 2 under a ceiling of 0.9 gives 0.45.
            if (a > ceiling) g[i] = std::min(g[i], ceiling / a);
        }
    // Limit the slope of the gain in both directions: the backward pass lowers the gain
    // ahead of a peak (look-ahead), the forward pass lets it recover after.
    double step = 1.0 / (rampSeconds * kRate);
    // Both passes only ever lower gains, so the ceiling still holds. With step 0.1, gains of 1, 1,
    // 0.5, 1 become 0.7, 0.6, 0.5, 0.6.
    for (size_t i = frames - 1; i-- > 0;) g[i] = std::min(g[i], g[i + 1] + step);
    for (size_t i = 1; i < frames; ++i) g[i] = std::min(g[i], g[i - 1] + step);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) b[i * channels + c] = float(b[i * channels + c] * g[i]);
}

void fadeEnds(Buffer& b, int channels, double inSeconds, double outSeconds) {
    size_t frames = b.size() / size_t(channels);
    size_t nin = std::min(frames, size_t(inSeconds * kRate)), nout = std::min(frames, size_t(outSeconds * kRate));
    for (size_t i = 0; i < nin; ++i) {
        // The half-cosine weight is 0 on the outermost frame. Where a short buffer makes the two
        // fades overlap, both weights apply.
        double w = 0.5 - 0.5 * std::cos(kPi * double(i) / double(nin));
        for (int c = 0; c < channels; ++c) b[i * channels + c] = float(b[i * channels + c] * w);
    }
    for (size_t i = 0; i < nout; ++i) {
        double w = 0.5 - 0.5 * std::cos(kPi * double(i) / double(nout));
        size_t f = frames - 1 - i;
        for (int c = 0; c < channels; ++c) b[f * channels + c] = float(b[f * channels + c] * w);
    }
}

void echoStereo(Buffer& lr, double seconds, double feedback, double mix) {
    size_t d = size_t(seconds * kRate);
    size_t frames = lr.size() / 2;
    std::vector<float> line(d * 2, 0.f);
    size_t pos = 0;
    for (size_t i = 0; i < frames; ++i) {
        float l = lr[i * 2], r = lr[i * 2 + 1];
        // The delayed pair has to be read before the same slot is overwritten; it was stored d
        // frames ago.
        float dl = line[pos * 2], dr = line[pos * 2 + 1];
        // ping-pong: each repeat changes side
        line[pos * 2] = float(r + dr * feedback);
        line[pos * 2 + 1] = float(l + dl * feedback);
        lr[i * 2] = float(l + dl * mix);
        lr[i * 2 + 1] = float(r + dr * mix);
        pos = (pos + 1) % d;
    }
}

namespace {
// Feedback delay as long as buf, which must be filled before run is called. store is a lowpass
// inside the loop, so a higher damp dulls each repeat further.
struct Comb {
    std::vector<float> buf; size_t pos = 0; float store = 0;
    float run(float in, float fb, float damp) {
        float out = buf[pos];
        store = out * (1 - damp) + store * damp;
        buf[pos] = in + store * fb;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};
struct Allpass {
    std::vector<float> buf; size_t pos = 0;
    float run(float in) {
        float b = buf[pos];
        float out = -in + b;
        buf[pos] = in + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};
}  // namespace

void reverbStereo(Buffer& lr, double roomSize, double damping, double mix) {
    const int combLen[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int apLen[4] = {556, 441, 341, 225};
    Comb comb[2][8];
    Allpass ap[2][4];
    for (int c = 0; c < 2; ++c) {
        // The right channel's delays are 23 samples longer, so the two tails differ although both
        // get the same mono input.
        for (int i = 0; i < 8; ++i) comb[c][i].buf.assign(size_t(combLen[i] + c * 23), 0.f);
        for (int i = 0; i < 4; ++i) ap[c][i].buf.assign(size_t(apLen[i] + c * 23), 0.f);
    }
    // The feedback must stay below 1 or the combs would not die away; a roomSize of 1 gives 0.98.
    float fb = float(0.7 + 0.28 * roomSize), damp = float(damping);
    size_t frames = lr.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        float in = (lr[i * 2] + lr[i * 2 + 1]) * 0.015f;
        for (int c = 0; c < 2; ++c) {
            float acc = 0;
            // The combs run side by side on the same input, then the allpasses in series thicken
            // their sum.
            for (int k = 0; k < 8; ++k) acc += comb[c][k].run(in, fb, damp);
            for (int k = 0; k < 4; ++k) acc = ap[c][k].run(acc);
            lr[i * 2 + c] = float(lr[i * 2 + c] + acc * mix);
        }
    }
}
