// Sound building blocks shared by the effect and music generators: oscillators, filters,
// envelopes, echo and reverb, and the level tools (normalise, limit, fades).
#ifndef ZARNU_TOOLS_SYNTH_H
#define ZARNU_TOOLS_SYNTH_H

#include <cstdint>
#include <vector>

#include "kit.h"

const int kRate = 44100;
const double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Band-limited saw and square (polyBLEP); phase runs 0..1.
double polyBlep(double t, double dt);
double sawAt(double phase, double dt);
double squareAt(double phase, double dt, double width);
double triAt(double phase);

// Call once at start: treats denormal floats as zero (speed; no audible change).
void flushDenormals();

// e^x for x <= 0, to about 0.1 %: cheap enough to run per sample in envelopes.
double fastExp(double x);

// State-variable filter (Chamberlin, two-times oversampled for stability at high cutoffs).
struct Svf {
    double low = 0, band = 0;
    // Returns low-pass; band-pass and high-pass are left in band and high.
    double high = 0;
    double run(double in, double cutoffHz, double q);
};

struct OnePole {
    double y = 0, a = 0, lastCutoff = -1;
    double lowpass(double in, double cutoffHz);
};

// Linear attack, exponential-ish decay to sustain, linear release after `gate` seconds.
double adsr(double t, double a, double d, double s, double r, double gate);

double dbToGain(double db);
double peakOf(const Buffer& b);
double rmsOf(const Buffer& b);
void scale(Buffer& b, double gain);
// Raises or lowers the buffer so its peak is at `db` dBFS.
void normalisePeak(Buffer& b, double db);
// Gain-ramp peak limiter: no sample exceeds `ceiling` (linear); ramps last rampSeconds.
void limitPeaks(Buffer& b, int channels, double ceiling, double rampSeconds);
// Short raised-cosine fades so a sound starts and ends at silence without a click.
void fadeEnds(Buffer& b, int channels, double inSeconds, double outSeconds);

// Stereo feedback echo and a small Schroeder reverb, both in place on interleaved stereo.
void echoStereo(Buffer& lr, double seconds, double feedback, double mix);
void reverbStereo(Buffer& lr, double roomSize, double damping, double mix);

#endif
