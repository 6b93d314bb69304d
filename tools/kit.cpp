// Shared helpers of the data tools: noise, PNG/BMP/WAV writers, directory creation.
#include "kit.h"

#include <png.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

// Gives the data tools repeatable noise and turns float images and samples into file bytes. Noise
// is built up in layers: an integer hash feeds wrapped lattice values, which are blended between
// cells and then summed over octaves, so equal coordinates and seeds give equal results. The image
// writers clamp floats to bytes through one helper. PNG goes through libpng a row at a time, while
// BMP and WAV are assembled little-endian in memory and written in one go.
static uint32_t hash3(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

static double lattice(int x, int y, int period, uint32_t seed) {
    // Wraps coordinates into 0..period-1 so opposite tile edges hash the same cell. Adding period
    // handles C++'s negative remainders: with period 4, x = -1 gives -1, then 3. A period of 0 or
    // less leaves the noise unwrapped.
    if (period > 0) {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    return (hash3(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

double valueNoise(double x, double y, int period, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // Smoothstep weights have zero slope at both cell edges, so neighbouring cells join without
    // visible creases; fx = 0.25 gives u = 0.15625.
    double u = fx * fx * (3 - 2 * fx), v = fy * fy * (3 - 2 * fy);
    double a = lattice(xi, yi, period, seed), b = lattice(xi + 1, yi, period, seed);
    double c = lattice(xi, yi + 1, period, seed), d = lattice(xi + 1, yi + 1, period, seed);
    return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

// Each octave doubles the frequency and halves the weight, and dividing by the summed weights
// keeps the result in range: two octaves weigh 0.5 and 0.25, divided by 0.75. Needs at least one
// octave, or the divisor is zero.
double fbm(double x, double y, int period, int octaves, uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * valueNoise(x, y, period, seed + uint32_t(o) * 1013u);
        norm += amp;
        x *= 2; y *= 2;
        // Must double along with x and y, so that every octave still repeats over the same input
        // distance.
        if (period > 0) period *= 2;
        amp *= 0.5;
    }
    return sum / norm;
}

Image downscale(const Image& src, int factor) {
    // Integer division drops leftover edge pixels: a width of 10 with factor 4 gives 2, and source
    // columns 8 and 9 are not read.
    Image out(src.w / factor, src.h / factor);
    float k = 1.0f / float(factor * factor);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            float acc[3] = {0, 0, 0};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const float* p = src.at(x * factor + i, y * factor + j);
                    for (int c = 0; c < 3; ++c) acc[c] += p[c];
                }
            out.set(x, y, acc[0] * k, acc[1] * k, acc[2] * k);
        }
    return out;
}

static uint8_t to8(float v) {
    // Written as a negated test so that NaN also becomes 0 instead of reaching the rounding.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return uint8_t(std::lround(v * 255.0f));
}

// One PNG of 8-bit rows, RGB or RGBA; `row(y, out)` fills row y.
template <class Rivi>
static bool writePngRows(const std::string& path, int w, int h, bool alpha, Rivi row) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) { std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno)); return false; }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns non-zero, so later
    // failures also end in this cleanup.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    std::vector<uint8_t> bytes(size_t(w) * (alpha ? 4 : 3));
    for (int y = 0; y < h; ++y) {
        row(y, bytes.data());
        png_write_row(png, bytes.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only reach the disk at close, so a failed close counts as a failed write.
    return std::fclose(f) == 0;
}

bool writePng(const std::string& path, const Image& img) {
    return writePngRows(path, img.w, img.h, false, [&](int y, uint8_t* out) {
        const float* p = img.at(0, y);
        for (int i = 0; i < img.w * 3; ++i) out[i] = to8(p[i]);
    });
}

bool writePngAlpha(const std::string& path, const Image& premultiplied, const Image& cover) {
    return writePngRows(path, premultiplied.w, premultiplied.h, true, [&](int y, uint8_t* out) {
        for (int x = 0; x < premultiplied.w; ++x) {
            const float* p = premultiplied.at(x, y);
            float a = cover.at(x, y)[0];
            // PNG stores colour not multiplied by alpha, so coverage is divided out: 0.3 at
            // coverage 0.5 becomes 0.6, stored as 153. Zero coverage writes black rather than
            // dividing by zero.
            for (int c = 0; c < 3; ++c) out[x * 4 + c] = to8(a > 0 ? p[c] / a : 0.f);
            out[x * 4 + 3] = to8(a);
        }
    });
}

bool readPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb) {
    png_image im;
    std::memset(&im, 0, sizeof im);
    im.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&im, path.c_str())) return false;
    im.format = PNG_FORMAT_RGB;
    // The size macro depends on the format set just before. With no background given, libpng
    // composites transparent pixels onto this buffer, so the zero fill makes them black.
    rgb.assign(PNG_IMAGE_SIZE(im), 0);
    if (!png_image_finish_read(&im, nullptr, rgb.data(), 0, nullptr)) { png_image_free(&im); return false; }
    w = int(im.width); h = int(im.height);
    return true;
}

static void put16(std::vector<uint8_t>& b, unsigned v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
static void put32(std::vector<uint8_t>& b, unsigned v) { put16(b, v & 0xFFFF); put16(b, v >> 16); }

static bool writeAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) { std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno)); return false; }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The close comes first in the test so the file is closed even after a short write.
    return std::fclose(f) == 0 && ok;
}

bool writeBmp24(const std::string& path, const Image& img) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    int stride = (img.w * 3 + 3) & ~3;
    std::vector<uint8_t> b;
    b.push_back('B'); b.push_back('M');
    put32(b, unsigned(54 + stride * img.h)); put32(b, 0); put32(b, 54);
    put32(b, 40); put32(b, unsigned(img.w)); put32(b, unsigned(img.h));
    put16(b, 1); put16(b, 24); put32(b, 0); put32(b, unsigned(stride * img.h));
    put32(b, 2835); put32(b, 2835); put32(b, 0); put32(b, 0);
    for (int y = img.h - 1; y >= 0; --y) {  // BMP rows run bottom-up, pixels as BGR
        for (int x = 0; x < img.w; ++x) {
            const float* p = img.at(x, y);
            b.push_back(to8(p[2])); b.push_back(to8(p[1])); b.push_back(to8(p[0]));
        }
        for (int i = img.w * 3; i < stride; ++i) b.push_back(0);
    }
    return writeAll(path, b);
}

bool writeWav(const std::string& path, const std::vector<float>& samples, int channels, int rate) {
    std::vector<uint8_t> b;
    unsigned dataBytes = unsigned(samples.size() * 2);
    // The RIFF size counts what follows this field: 36 header bytes plus the samples.
    b.insert(b.end(), {'R', 'I', 'F', 'F'}); put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16); put16(b, 1); put16(b, unsigned(channels)); put32(b, unsigned(rate));
    put32(b, unsigned(rate * channels * 2)); put16(b, unsigned(channels * 2)); put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'}); put32(b, dataBytes);
    for (float s : samples) {
        // Clamping keeps loud samples from wrapping round in 16 bits; scaling by 32767 maps -1 to
        // -32767.
        float c = s > 1 ? 1 : (s < -1 ? -1 : s);
        put16(b, unsigned(uint16_t(int16_t(std::lround(c * 32767.0f)))));
    }
    return writeAll(path, b);
}

// Creates each prefix in turn, parents first: "a/b/c" makes "a", "a/b", then "a/b/c". The empty
// prefix before a leading slash is skipped, and existing entries don't stop the walk.
bool makeDirs(const std::string& path) {
    std::string cur;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!cur.empty() && mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        if (i < path.size()) cur += path[i];
    }
    return true;
}
