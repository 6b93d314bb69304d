// Sets sample lines with the font texture the way the game's text drawing does (one
// textured square per character, advancing by letterwidth), to check spacing by eye.
// Usage: font_sample <teksti.png> <out.png>
#include <cmath>
#include <cstdio>
#include <vector>

#include "fontgrid.h"
#include "kit.h"
#include "letterwidth.h"

namespace {

struct Tex {
    int w, h;
    std::vector<uint8_t> rgb;
    float sample(double u, double v) const {  // bilinear, u and v in texels
        u -= 0.5; v -= 0.5;
        int x = int(std::floor(u)), y = int(std::floor(v));
        double fx = u - x, fy = v - y;
        auto t = [&](int xx, int yy) {
            xx = xx < 0 ? 0 : (xx >= w ? w - 1 : xx); yy = yy < 0 ? 0 : (yy >= h ? h - 1 : yy);
            return rgb[(size_t(yy) * w + xx) * 3] / 255.0;
        };
        return float((t(x, y) * (1 - fx) + t(x + 1, y) * fx) * (1 - fy) + (t(x, y + 1) * (1 - fx) + t(x + 1, y + 1) * fx) * fy);
    }
};

// Draws text whose first glyph is centred at (x, y) with half-size s pixels.
void println(Image& img, const Tex& tex, double x, double y, double s, const char* text, float r, float g, float b) {
    double scale = tex.w / double(kFontImage);
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        int col = *c % 16, row = *c / 16;
        double u0 = (col * 64 + 2) * scale, u1 = ((col + 1) * 64 - 1) * scale;
        double v0 = (row * 64 + 2) * scale, v1 = ((row + 1) * 64 - 1) * scale;
        for (int py = int(y - s); py < int(y + s); ++py)
            for (int px = int(x - s); px < int(x + s); ++px) {
                double fx = (px + 0.5 - (x - s)) / (2 * s), fy = (py + 0.5 - (y - s)) / (2 * s);
                if (fx < 0 || fx > 1 || fy < 0 || fy > 1) continue;
                float a = tex.sample(u0 + (u1 - u0) * fx, v0 + (v1 - v0) * fy);
                img.add(px, py, r * a, g * a, b * a);  // the game draws text additively
            }
        x += 2 * s * letterWidthOf(*c);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <teksti.png> <out.png>\n", argv[0]);
        return 2;
    }
    Tex tex;
    if (!readPng(argv[1], tex.w, tex.h, tex.rgb)) { std::fprintf(stderr, "cannot read %s\n", argv[1]); return 1; }
    Image img(1024, 400);
    const char* lines[] = {
        "Zarnu  - player 1  team 2  shield  fuel  credits 200 / 1000",
        "The quick brown fox jumps over the lazy dog.",
        "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG!",
        "0123456789 (x+y)*[z]/{w} <a=b> #$%&@ ~^_|\\ ';:\",.?`",
        "Mikko Illi Wolf Minimum illusion HWMNOQ ijl!.,:",
    };
    double y = 30;
    for (const char* l : lines) { println(img, tex, 20, y, 12, l, 1.f, 0.3f, 0.3f); y += 34; }
    for (const char* l : lines) { println(img, tex, 20, y, 7, l, 1.f, 1.f, 1.f); y += 22; }
    println(img, tex, 20, y + 20, 24, "Zarnu Main Menu", 1.f, 0.9f, 0.4f);
    return writePng(argv[2], img) ? 0 : 1;
}
