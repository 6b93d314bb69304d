// The font texture fits the text layout: every printable code has a glyph inside the part
// of its cell the text drawing samples, and its ink fills the advance letterwidth gives it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>

#include "../../tools/letterwidth.h"
#include "glapi.h"

namespace {

#if ZARNU_HAVE_DATA
const bool kHaveData = true;
#else
const bool kHaveData = false;
#endif

// The text drawing samples texels 2..62 of each 64-texel cell and advances letterwidth
// times those 61 texels per character.
const int kCell = 64, kFirst = 2, kLast = 62, kSampled = 61;
const int kInk = 51;  // a texel counts as ink from 20 % white
// Glyphs leave a gap of 6 texels to the next; letters and digits, whose advances follow
// their shapes, must fill the rest of the advance to within this many texels (8 % of a
// cell; the font as drawn stays within 2, except "J" at about 4.7).
const int kGap = 6;
const double kLetterTolerance = 5.0;

struct Ink {
    int left = 1000, right = -1, top = 1000, bottom = -1;
    bool any() const { return right >= 0; }
    int width() const { return right - left + 1; }
};

Ink inkOf(SDL_Surface* s, int code, int x0, int x1, int y0, int y1)
{
    Ink ink;
    int cx = (code % 16) * kCell, cy = (code / 16) * kCell;
    const Uint8* px = static_cast<const Uint8*>(s->pixels);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Uint8* p = px + (cy + y) * s->pitch + (cx + x) * s->format->BytesPerPixel;
            if (p[0] < kInk) continue;
            ink.left = std::min(ink.left, x); ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y); ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

bool isAlnum(int c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

TEST(DataFont, EveryPrintableGlyphHasInkInsideItsSampledCellAndAdvance)
{
    if (!kHaveData) GTEST_SKIP() << "data not built in this configuration";
    SDL_Surface* s = IMG_Load(ZARNU_RUN_DIR "/textures/teksti.png");
    ASSERT_NE(s, nullptr) << IMG_GetError();
    ASSERT_EQ(s->w, 1024);
    ASSERT_EQ(s->h, 1024);
    SDL_LockSurface(s);
    for (int code = 32; code <= 126; ++code) {
        SCOPED_TRACE(std::string("code ") + std::to_string(code) + " '" + char(code) + "'");
        Ink whole = inkOf(s, code, 0, kCell - 1, 0, kCell - 1);
        if (code == ' ') {
            EXPECT_FALSE(whole.any()) << "space has ink";
            continue;
        }
        ASSERT_TRUE(whole.any()) << "no glyph";
        // Nothing may fall in the texels the drawing leaves out, or it would be cut.
        EXPECT_GE(whole.left, kFirst);
        EXPECT_GE(whole.top, kFirst);
        EXPECT_LE(whole.bottom, kLast);
        double advance = letterwidth[code] * kSampled;
        // The ink ends before the next glyph begins.
        EXPECT_LE(whole.right, kFirst + advance) << "glyph runs into the next one";
        if (isAlnum(code)) {
            EXPECT_NEAR(whole.width(), advance - kGap, kLetterTolerance) << "ink does not fill the advance";
            EXPECT_LE(whole.left, kFirst + kGap) << "letter does not start at the left of its advance";
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

// The font generator keeps its own copy of the advances; it must be the game's table, or
// the font would be drawn for spacing the game does not use.
TEST(DataFont, GeneratorAdvancesAreTheGames)
{
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        EXPECT_FLOAT_EQ(letterWidthOf(code), letterwidth[code]);
    }
}

// Lower-case letters share a baseline and an x-height, so text reads as one line.
TEST(DataFont, LettersShareBaseline)
{
    if (!kHaveData) GTEST_SKIP() << "data not built in this configuration";
    SDL_Surface* s = IMG_Load(ZARNU_RUN_DIR "/textures/teksti.png");
    ASSERT_NE(s, nullptr) << IMG_GetError();
    SDL_LockSurface(s);
    Ink ref = inkOf(s, 'x', 0, kCell - 1, 0, kCell - 1);
    for (const char* c = "acemnorsuvwxzABCDEFHIKLMNTUVWXZ"; *c; ++c) {
        SCOPED_TRACE(std::string(1, *c));
        Ink ink = inkOf(s, *c, 0, kCell - 1, 0, kCell - 1);
        EXPECT_NEAR(ink.bottom, ref.bottom, 1) << "off the baseline";
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace
