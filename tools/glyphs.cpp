// FreeType glyph rendering for the data tools.
#include "glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>

// Turns characters into float coverage bitmaps with FreeType and composes them into lines of text.
// A GlyphFace pairs the library and face handles; both start null so that closeFace can release a
// half-opened one. renderGlyphScaled does the rasterising, textMask gathers the glyphs into one
// mask, and drawText colours the image through that mask. The caller owns what openFace returns.
struct GlyphFace {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
};

GlyphFace* openFace(const char* path, int pixelSize) {
    GlyphFace* f = new GlyphFace;
    if (FT_Init_FreeType(&f->lib) != 0 || FT_New_Face(f->lib, path, 0, &f->face) != 0) {
        std::fprintf(stderr, "cannot open font %s\n", path);
        closeFace(f);
        return nullptr;
    }
    FT_Set_Pixel_Sizes(f->face, 0, FT_UInt(pixelSize));
    return f;
}

// The face is released before the library it came from. Null is accepted, and so are null handles
// left by a failed open.
void closeFace(GlyphFace* f) {
    if (!f) return;
    if (f->face) FT_Done_Face(f->face);
    if (f->lib) FT_Done_FreeType(f->lib);
    delete f;
}

bool renderGlyph(GlyphFace* f, unsigned cp, Glyph& out) { return renderGlyphScaled(f, cp, 1.0, out); }

bool renderGlyphScaled(GlyphFace* f, unsigned cp, double xscale, Glyph& out) {
    out = Glyph();
    FT_Matrix m;
    // FreeType matrices are 16.16 fixed point, so 1.5 becomes 98304. The transform stays on the
    // face, so it is set on every call, and before the load that applies it.
    m.xx = FT_Fixed(xscale * 65536.0); m.xy = 0; m.yx = 0; m.yy = 0x10000;
    FT_Set_Transform(f->face, &m, nullptr);
    FT_UInt index = FT_Get_Char_Index(f->face, cp);
    if (index == 0) return false;
    if (FT_Load_Glyph(f->face, index, FT_LOAD_DEFAULT) != 0) return false;
    if (FT_Render_Glyph(f->face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    FT_GlyphSlot s = f->face->glyph;
    out.w = int(s->bitmap.width);
    out.h = int(s->bitmap.rows);
    out.left = s->bitmap_left;
    out.top = s->bitmap_top;
    // Advances come in 1/64 pixel: 640 gives 10.0.
    out.advance = s->advance.x / 64.0;
    out.a.resize(size_t(out.w) * out.h);
    // Rows of the FreeType bitmap are pitch bytes apart, which can be more than the width.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            out.a[size_t(y) * out.w + x] = s->bitmap.buffer[y * s->bitmap.pitch + x] / 255.0f;
    return true;
}

double textWidth(GlyphFace* f, const std::string& text) {
    double w = 0;
    Glyph g;
    for (unsigned char c : text)
        if (renderGlyph(f, c, g)) w += g.advance;
    return w;
}

std::vector<float> textMask(int w, int h, GlyphFace* f, const std::string& text, double x, double y) {
    std::vector<float> m(size_t(w) * h, 0.f);
    Glyph g;
    // pen stays fractional and only the drawing position is rounded, so rounding errors do not add
    // up along the line.
    double pen = x;
    for (unsigned char c : text) {
        if (!renderGlyph(f, c, g)) continue;
        int ox = int(std::lround(pen)) + g.left, oy = int(std::lround(y)) - g.top;
        for (int j = 0; j < g.h; ++j)
            for (int i = 0; i < g.w; ++i) {
                int px = ox + i, py = oy + j;
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                float& d = m[size_t(py) * w + px];
                // Overlapping glyphs add up but stop at 1, which keeps 1 - a in drawText from
                // going negative.
                d = std::fmin(1.f, d + g.a[size_t(j) * g.w + i]);
            }
        pen += g.advance;
    }
    return m;
}

void drawText(Image& img, GlyphFace* f, const std::string& text, double x, double y,
              float r, float g, float b, bool blend) {
    std::vector<float> m = textMask(img.w, img.h, f, text, x, y);
    for (int py = 0; py < img.h; ++py)
        for (int px = 0; px < img.w; ++px) {
            float a = m[size_t(py) * img.w + px];
            if (a <= 0) continue;
            float* p = img.at(px, py);
            if (blend) {
                p[0] = p[0] * (1 - a) + r * a; p[1] = p[1] * (1 - a) + g * a; p[2] = p[2] * (1 - a) + b * a;
            } else {
                p[0] += r * a; p[1] += g * a; p[2] += b * a;
            }
        }
}
