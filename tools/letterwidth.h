// Advances of the printable characters 32..126 in the game's text layout (a copy of the
// game's letterwidth table, checked against it by the font test), in units of
// the glyph's half-width; every other code advances 1. The font is drawn to fit them.
#ifndef ZARNU_TOOLS_LETTERWIDTH_H
#define ZARNU_TOOLS_LETTERWIDTH_H

static const float kPrintableWidth[95] = {
    0.5f, 0.2f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
    1.0f, 1.0f, 1.0f, 1.0f, 0.2f, 0.45f, 0.2f, 0.5f,
    0.6f, 0.5f, 0.6f, 0.6f, 0.65f, 0.65f, 0.6f, 0.65f,
    0.6f, 0.6f, 0.2f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f,
    1.0f, 0.7f, 0.6f, 0.7f, 0.7f, 0.65f, 0.6f, 0.7f,
    0.8f, 0.6f, 0.7f, 0.7f, 0.6f, 0.9f, 0.85f, 0.8f,
    0.6f, 0.9f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 1.0f,
    0.8f, 0.7f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
    1.0f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f, 0.6f,
    0.6f, 0.2f, 0.4f, 0.6f, 0.2f, 0.8f, 0.5f, 0.55f,
    0.55f, 0.55f, 0.5f, 0.55f, 0.55f, 0.55f, 0.6f, 0.8f,
    0.6f, 0.6f, 0.6f, 1.0f, 1.0f, 1.0f, 1.0f,
};

inline float letterWidthOf(int code) {
    return (code >= 32 && code <= 126) ? kPrintableWidth[code - 32] : 1.0f;
}

#endif
