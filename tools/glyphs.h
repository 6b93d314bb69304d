// FreeType glyph rendering for the font atlas, the lettering on pictures and labels.
#ifndef ZARNU_TOOLS_GLYPHS_H
#define ZARNU_TOOLS_GLYPHS_H

#include <string>
#include <vector>

#include "kit.h"

struct Glyph {
    int w = 0, h = 0;     // bitmap size in pixels
    int left = 0, top = 0; // bitmap offset from the pen (top is above the baseline)
    double advance = 0;   // pen advance in pixels
    std::vector<float> a; // coverage 0..1, row 0 at the top
};

struct GlyphFace;

// Opens a face at a pixel size (em height); null when FreeType or the file fails.
GlyphFace* openFace(const char* path, int pixelSize);
void closeFace(GlyphFace* face);
// False when the face has no glyph for this Unicode code point.
bool renderGlyph(GlyphFace* face, unsigned codepoint, Glyph& out);
// The same with the outline stretched horizontally by xscale before rendering.
bool renderGlyphScaled(GlyphFace* face, unsigned codepoint, double xscale, Glyph& out);
// Width in pixels of a line of Latin-1 text, from the advances.
double textWidth(GlyphFace* face, const std::string& text);
// Draws Latin-1 text with its baseline at y starting at pen x; colour is added times coverage,
// or, with blend set, mixed over what is there.
void drawText(Image& img, GlyphFace* face, const std::string& text, double x, double y,
              float r, float g, float b, bool blend);
// Coverage mask of a text line the size of img, for effects like outlines and gradients.
std::vector<float> textMask(int w, int h, GlyphFace* face, const std::string& text, double x, double y);

#define ZARNU_FONT_DIR "/usr/share/fonts/truetype/dejavu/"

#endif
