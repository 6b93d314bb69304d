// Text measures and the planet's spike rings: pure arithmetic of the drawing code.
#include <gtest/gtest.h>

#include <string>

#include "glapi.h"
#include "scene_piirra.h"

TEST(TextLayout, LengthIsTheSumOfTheAdvances)
{
    // Bytes from 128 up are negative where char is signed, so "\x80\xff" checks that they still
    // measure 1 each, 2 in all.
    static const struct {
        std::string teksti;
        double pituus;
    } tapaukset[] = {
        {"", 0},      {" ", 0.5},     {"i", 0.2},   {"l!,.:", 1.0}, {"W", 1},
        {"Zarnu", 0.8 + 0.6 + 0.5 + 0.5 + 0.55}, {"\x80\xff", 2}, {"\x01\x1f", 2},
        {std::string(1200, 'W'), 1000}, // only the first 1000 characters count
    };
    // The cut to 20 characters keeps a failure of the 1200-character case readable.
    for (const auto& t : tapaukset)
        EXPECT_NEAR(gl_pituus(t.teksti.c_str()), t.pituus, 1e-5) << '"' << t.teksti.substr(0, 20) << '"';
}

TEST(TextLayout, EveryCodeOutsideThePrintableRangeAdvancesAFullGlyph)
{
    // Codes 0 to 31 and 127 to 255 are checked: 32 + 129 = 161 entries.
    for (int c = 0; c < 256; c++)
        if (c < 32 || c > 126) {
            EXPECT_FLOAT_EQ(letterwidth[c], 1.0f) << c;
        }
    EXPECT_FLOAT_EQ(letterwidth[static_cast<int>(' ')], 0.5f);
    EXPECT_FLOAT_EQ(letterwidth[static_cast<int>('N')], 0.85f);
    EXPECT_FLOAT_EQ(letterwidth[static_cast<int>('~')], 1.0f);
}

TEST(PlanetSpikes, RingsFollowTheirAreasWithTheRoundingCarried)
{
    // Left uninitialised: laskePiikit must fill all eight entries before the loop reads them.
    int maarat[8];
    laskePiikit(maarat);
    const int odotus[8] = {1, 6, 10, 13, 13, 10, 6, 1};
    int summa = 0;
    for (int r = 0; r < 8; r++) {
        EXPECT_EQ(maarat[r], odotus[r]) << "ring " << r;
        summa += maarat[r];
    }
    // Half the rings hold 1 + 6 + 10 + 13 = 30. If a ring above differs, this sum tells a spike
    // moved between rings from one lost or added.
    EXPECT_EQ(summa, 60);
}
