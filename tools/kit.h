// Small shared helpers for the data tools: seeded noise, float images, PNG and WAV files.
#ifndef ZARNU_TOOLS_KIT_H
#define ZARNU_TOOLS_KIT_H

#include <cstdint>
#include <string>
#include <vector>

// Seeded generator (xorshift64*): the data must come out the same on every machine,
// so nothing here leans on the standard library's unspecified distributions.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) { if (s == 0) s = 1; }
    uint64_t next() {
        s ^= s >> 12; s ^= s << 25; s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    }
    double uni() { return (next() >> 11) * (1.0 / 9007199254740992.0); }      // [0, 1)
    double range(double a, double b) { return a + (b - a) * uni(); }
    double bip() { return uni() * 2.0 - 1.0; }                              // [-1, 1)
};

// Smooth value noise on a lattice that wraps every `period` cells, so tiles repeat seamlessly.
double valueNoise(double x, double y, int period, uint32_t seed);
// Sum of octaves of value noise, result roughly in [0, 1].
double fbm(double x, double y, int period, int octaves, uint32_t seed);

struct Image {
    int w = 0, h = 0;
    std::vector<float> px;  // RGB, row 0 at the top
    Image() {}
    Image(int width, int height) : w(width), h(height), px(size_t(width) * height * 3, 0.f) {}
    float* at(int x, int y) { return &px[(size_t(y) * w + x) * 3]; }
    const float* at(int x, int y) const { return &px[(size_t(y) * w + x) * 3]; }
    void add(int x, int y, float r, float g, float b) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        float* p = at(x, y); p[0] += r; p[1] += g; p[2] += b;
    }
    void set(int x, int y, float r, float g, float b) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        float* p = at(x, y); p[0] = r; p[1] = g; p[2] = b;
    }
};

// Box-filtered down-scaling by an integer factor (used for the _256 variants and the icon).
Image downscale(const Image& src, int factor);

bool writePng(const std::string& path, const Image& img);  // 8-bit RGB, values clamped to 0..1
// 8-bit RGBA from colours already multiplied by their coverage (the first channel of `cover`).
bool writePngAlpha(const std::string& path, const Image& premultiplied, const Image& cover);
// Reads any PNG as 8-bit RGB; false when it cannot.
bool readPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb);
bool writeBmp24(const std::string& path, const Image& img);

// 16-bit PCM WAV; samples are floats in -1..1, interleaved when channels is 2.
bool writeWav(const std::string& path, const std::vector<float>& samples, int channels, int rate);

bool makeDirs(const std::string& path);

#endif
