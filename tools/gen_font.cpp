// Renders the game's bitmap font: white glyphs on black in a 16 x 16 grid, each glyph
// stretched or centred so that it fills the advance the text layout gives its code.
// Usage: gen_font <run dir>   writes textures/teksti.png and textures/teksti_256.png
#include <cmath>
#include <cstdio>
#include <string>

#include "fontgrid.h"
#include "glyphs.h"
#include "kit.h"
#include "letterwidth.h"

namespace {

const double kMinStretch = 0.8, kMaxStretch = 1.45;  // beyond these a glyph looks wrong
const float kInkThreshold = 0.2f;                     // coverage that counts as ink

// Ink extent of a glyph bitmap: first and last column with coverage above the threshold.
bool inkColumns(const Glyph& g, int& first, int& last) {
    first = g.w; last = -1;
    for (int x = 0; x < g.w; ++x)
        for (int y = 0; y < g.h; ++y)
            if (g.a[size_t(y) * g.w + x] > kInkThreshold) {
                if (x < first) first = x;
                last = x;
                break;
            }
    return last >= first;
}

void placeGlyph(Image& img, GlyphFace* face, unsigned code, float lw) {
    Glyph g;
    if (!renderGlyph(face, code, g)) return;
    int f0, l0;
    if (!inkColumns(g, f0, l0)) return;
    double natural = l0 - f0 + 1, box = inkBox(lw);
    double stretch = box / natural;
    if (stretch < kMinStretch) stretch = kMinStretch;
    if (stretch > kMaxStretch) stretch = kMaxStretch;
    if (std::fabs(stretch - 1) > 0.02 && !renderGlyphScaled(face, code, stretch, g)) return;
    int f, l;
    if (!inkColumns(g, f, l)) return;
    double ink = l - f + 1;
    // Ink starts at the left of the advance box; a glyph that may not stretch far enough is
    // centred in its box instead, so the gaps on both sides stay equal.
    double left = kInkLeft + (ink < box ? (box - ink) / 2 : 0);
    int col = int(code % 16), row = int(code / 16);
    int ox = col * kFontCell + int(std::lround(left)) - f;
    int oy = row * kFontCell + kBaseline - g.top;
    int cellX0 = col * kFontCell + kCellFirst, cellX1 = (col + 1) * kFontCell - 2;
    int cellY0 = row * kFontCell + kCellFirst, cellY1 = (row + 1) * kFontCell - 2;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            int px = ox + x, py = oy + y;
            if (px < cellX0 || px > cellX1 || py < cellY0 || py > cellY1) continue;  // never bleed into a neighbour
            float a = g.a[size_t(y) * g.w + x];
            float* p = img.at(px, py);
            float v = std::fmin(1.f, p[0] + a);
            p[0] = p[1] = p[2] = v;
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <run dir>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    if (!makeDirs(dir + "/textures")) return 1;
    const int em = 50;
    GlyphFace* sans = openFace(ZARNU_FONT_DIR "DejaVuSans-Bold.ttf", em);
    GlyphFace* mono = openFace(ZARNU_FONT_DIR "DejaVuSansMono-Bold.ttf", em);
    if (!sans || !mono) return 1;
    Image img(kFontImage, kFontImage);
    for (unsigned code = 33; code < 256; ++code) {
        if (code >= 127 && code < 161) continue;  // DEL and the Latin-1 control codes
        // A plain bar "I" and a narrow "J" drown in their wide advances; the monospace
        // face has them with serifs and a wider hook.
        GlyphFace* face = (code == 'I' || code == 'J') ? mono : sans;
        placeGlyph(img, face, code, letterWidthOf(int(code)));
    }
    closeFace(sans);
    closeFace(mono);
    if (!writePng(dir + "/textures/teksti.png", img)) return 1;
    if (!writePng(dir + "/textures/teksti_256.png", downscale(img, 4))) return 1;
    return 0;
}
