// Advances of the bitmap font's characters, in units of a glyph's half-width. The game lays
// text out with them and the font generator draws each glyph to fill its advance, so both
// read this one table.
#ifndef GLAPI_LEVEYDET_H
#define GLAPI_LEVEYDET_H

// The printable codes 32..126; every other code advances a full glyph.
static const float tulostettavat[95] = {
    0.5f, 0.2f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.2f, 0.45f, 0.2f, 0.5f,          // space .. /
    0.6f, 0.5f, 0.6f, 0.6f, 0.65f, 0.65f, 0.6f, 0.65f, 0.6f, 0.6f,              // 0 .. 9
    0.2f, 1, 1, 1, 1, 0.5f, 1,                                                  // : .. @
    0.7f, 0.6f, 0.7f, 0.7f, 0.65f, 0.6f, 0.7f, 0.8f, 0.6f, 0.7f, 0.7f, 0.6f, 0.9f, // A .. M
    0.85f, 0.8f, 0.6f, 0.9f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 1, 0.8f, 0.7f, 0.8f,  // N .. Z
    1, 1, 1, 1, 1, 1,                                                           // [ .. `
    0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f, 0.6f, 0.6f, 0.2f, 0.4f, 0.6f, 0.2f, 0.8f, // a .. m
    0.5f, 0.55f, 0.55f, 0.55f, 0.5f, 0.55f, 0.55f, 0.55f, 0.6f, 0.8f, 0.6f, 0.6f, 0.6f, // n .. z
    1, 1, 1, 1,                                                                 // { .. ~
};

inline float kirjaimenLeveys(int code)
{
    return (code >= 32 && code <= 126) ? tulostettavat[code - 32] : 1.0f;
}

#endif
