// Exhaust trails and flying lines: how often the trail moves, how its puffs dim and go out,
// where the nozzles of the twin-engine ships put them, and how the lines drift and age.
#include <cmath>

#include "test_frame_ottelu.h"

namespace {

using Jaljet = Ottelu;

const double TARKKUUS = 1e-5;

void asetaAlfat(Kaasujalki* j, const double (&alfat)[KAASUJALKIA])
{
    for (int i = 0; i < KAASUJALKIA; i++) {
        j[i].alpha = alfat[i];
        j[i].x = 10.0 * i;
        j[i].y = -1.0 * i;
    }
}

// One advance of the trail, whatever the pilot's counter says.
void siirra(Player& p)
{
    p.kaasujalkiaika = 0;
    p.laskeKaasujaljet();
}

bool pimea(const Kaasujalki* j)
{
    for (int i = 0; i < KAASUJALKIA; i++)
        if (j[i].alpha > 0)
            return false;
    return true;
}

TEST_F(Jaljet, TheTrailMovesOnceEveryElevenFrames)
{
    Player& p = aseta(0, 1, 50, 30, 0);
    ASSERT_EQ(p.kaasujalkiaika, 10) << "a new life starts the counter at 10";
    for (int kierros = 0; kierros < 2; kierros++) {
        p.kaasujalki[0].alpha = 1;
        p.kaasujalki[0].x = -7;
        p.kaasujalki[0].y = -8;
        for (int n = 1; n <= 10; n++) {
            p.laskeKaasujaljet();
            EXPECT_EQ(p.kaasujalkiaika, 10 - n);
            EXPECT_EQ(p.kaasujalki[0].x, -7) << "frame " << n << " of round " << kierros;
            EXPECT_EQ(p.kaasujalki[0].alpha, 1) << "frame " << n << " of round " << kierros;
        }
        p.laskeKaasujaljet();
        EXPECT_EQ(p.kaasujalkiaika, 10) << "round " << kierros;
        // Puff 0 now sits at the nozzle, one radius (2.4) behind the ship.
        EXPECT_NEAR(p.kaasujalki[0].x, 50 - 2.4, TARKKUUS) << "round " << kierros;
        EXPECT_NEAR(p.kaasujalki[0].y, 30, TARKKUUS) << "round " << kierros;
        EXPECT_NEAR(p.kaasujalki[0].alpha, 0.99, TARKKUUS) << "round " << kierros;
        EXPECT_NEAR(p.kaasujalki[1].x, 50 - 2.4, TARKKUUS) << "puff 1 takes puff 0's place";
        EXPECT_NEAR(p.kaasujalki[1].alpha, 0.6, TARKKUUS);
    }
}

TEST_F(Jaljet, EachMoveDimsTheOlderPuffsByAFifthOfTheirPlace)
{
    static const struct {
        double ennen[KAASUJALKIA];
        double jalkeen[KAASUJALKIA];
    } tapaukset[] = {
        // Thrust held: puff 0 is lit every frame.
        {{1, 1, 1, 1, 1}, {0.99, 0.6, 0.4, 0.2, 0}},
        {{1, 0, 0, 0, 0}, {0.99, 0.6, 0, 0, 0}},
        // Thrust released: puff 0 goes out first, each older puff takes its place's value
        // only if the newer one was lit.
        {{0.99, 0.6, 0.4, 0.2, 0}, {-0.01, 0, 0.4, 0.2, 0}},
        {{0.5, 0.05, 0, 0.3, 0}, {-0.01, 0, 0.4, 0, 0}},
        {{-0.01, 0, 0, 0, 0}, {-0.01, 0, 0, 0, 0}},
    };
    Player& p = aseta(0, 1, 50, 30, 0);
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "puff 0 at " << t.ennen[0] << ", puff 1 at " << t.ennen[1]);
        asetaAlfat(p.kaasujalki, t.ennen);
        const bool palaa = t.ennen[0] >= 1;
        siirra(p);
        for (int i = 0; i < KAASUJALKIA; i++)
            EXPECT_NEAR(p.kaasujalki[i].alpha, t.jalkeen[i], TARKKUUS) << "puff " << i;
        // Every puff takes the place of the newer one; puff 0 moves only while lit.
        for (int i = 1; i < KAASUJALKIA; i++) {
            const double x0 = (i == 1 && palaa) ? 50 - 2.4 : 10.0 * (i - 1);
            EXPECT_NEAR(p.kaasujalki[i].x, x0, TARKKUUS) << "puff " << i;
        }
        EXPECT_NEAR(p.kaasujalki[0].x, palaa ? 50 - 2.4 : 0, TARKKUUS);
    }
}

TEST_F(Jaljet, AfterTheThrustStopsTheTrailGoesDarkWithinThreeMoves)
{
    for (int laiva : {1, 4, 23}) {
        SCOPED_TRACE(testing::Message() << "ship " << laiva);
        Player& p = aseta(0, laiva, 50, 30, 45);
        for (int n = 0; n < 6; n++) {
            p.kaasujalki[0].alpha = 1;
            p.kaasujalki2[0].alpha = 1;
            siirra(p);
        }
        ASSERT_FALSE(pimea(p.kaasujalki));
        siirra(p);
        siirra(p);
        EXPECT_FALSE(pimea(p.kaasujalki)) << "still glowing after two moves";
        siirra(p);
        EXPECT_TRUE(pimea(p.kaasujalki));
        if (laiva != 1) {
            EXPECT_TRUE(pimea(p.kaasujalki2)) << "the twin trail goes out with the first";
        }
    }
}

TEST_F(Jaljet, EachTrailLeavesItsOwnNozzle)
{
    // Worked by hand: nozzle = position + radius * (cos, sin)(heading - angle).
    static const struct {
        int laiva;
        float kulma;
        double x, y;   // puff 0 of the first trail
        bool kaksi;
        double x2, y2; // puff 0 of the twin trail
    } tapaukset[] = {
        // Ship 4 (radius 4.4): heading 90, nozzles at -55 and -125 degrees.
        {4, 90, 10 + 2.523734, 20 - 3.604270, true, 10 - 2.523734, 20 - 3.604270},
        // Ship 23 (radius 3.9): heading 0, nozzles at -155 and -205 degrees.
        {23, 0, 10 - 3.534603, 20 - 1.648210, true, 10 - 3.534603, 20 + 1.648210},
        // Ship 1 (radius 2.4): heading 30, straight behind at -150; no twin trail.
        {1, 30, 10 - 2.078461, 20 - 1.2, false, 0, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        Player& p = aseta(0, t.laiva, 10, 20, t.kulma);
        p.kaasujalki[0].alpha = 1;
        p.kaasujalki2[0].alpha = 1;
        p.kaasujalki2[0].x = p.kaasujalki2[0].y = -99;
        siirra(p);
        EXPECT_NEAR(p.kaasujalki[0].x, t.x, TARKKUUS);
        EXPECT_NEAR(p.kaasujalki[0].y, t.y, TARKKUUS);
        if (t.kaksi) {
            EXPECT_NEAR(p.kaasujalki2[0].x, t.x2, TARKKUUS);
            EXPECT_NEAR(p.kaasujalki2[0].y, t.y2, TARKKUUS);
            EXPECT_NEAR(p.kaasujalki2[0].alpha, 0.99, TARKKUUS);
            EXPECT_NEAR(p.kaasujalki2[1].alpha, 0.6, TARKKUUS);
        } else {
            EXPECT_EQ(p.kaasujalki2[0].x, -99) << "a single-engine ship leaves its second trail alone";
            EXPECT_EQ(p.kaasujalki2[0].alpha, 1);
        }
    }
}

TEST_F(Jaljet, TheFrameStepMovesTheTrailOfLivePilotsRightAfterTheirFlight)
{
    // Only the low-detail thrust lights the trail; a wreck's trail does not move at all.
    static const struct {
        int detail;
        bool elossa;
        bool palaa;
    } tapaukset[] = {{0, true, true}, {3, true, false}, {0, false, false}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "detail " << t.detail << (t.elossa ? " alive" : " wreck"));
        sets->detail = t.detail;
        Player& p = aseta(0, 1, 50, 30, 0);
        for (int i = 0; i < KAASUJALKIA; i++)
            p.kaasujalki[i] = Kaasujalki{};
        hylky(aseta(1, 1, -150, -110));
        p.pylos = true;
        if (!t.elossa)
            hylky(p);
        for (int f = 0; f < 10; f++)
            calculateFrame(f);
        EXPECT_EQ(p.kaasujalkiaika, t.elossa ? 0 : 10);
        EXPECT_EQ(p.kaasujalki[1].alpha, 0) << "nothing moved in ten frames";
        calculateFrame(10);
        if (t.palaa) {
            // Placed after this frame's flight moved the ship, behind where it is now.
            EXPECT_NEAR(p.kaasujalki[0].x, p.x - 2.4, TARKKUUS);
            EXPECT_NEAR(p.kaasujalki[0].y, p.y, TARKKUUS);
            EXPECT_NEAR(p.kaasujalki[0].alpha, 0.99, TARKKUUS);
            EXPECT_NEAR(p.kaasujalki[1].alpha, 0.6, TARKKUUS);
        } else {
            EXPECT_TRUE(pimea(p.kaasujalki));
        }
    }
}

TEST_F(Jaljet, LinesDriftByTheirVelocityAndAgeOneFramePerCall)
{
    Player& p = aseta(0, 9, 50, 30, 0);
    Viivakasa* v = p.viivat;
    v[0] = {1, 2, 4, 6, 0, 1, 0, 3, 0.5, -1};
    v[VIIVOJA - 1] = {-5, -5, 5, 5, 1, 1, 1, 0.5, 2, 0};
    v[7] = {7, 7, 8, 8, 0, 0, 1, 0, 1, 1};
    v[8] = {9, 9, 9, 9, 0, 0, 1, -1, 1, 1};

    p.laskeViivat();
    EXPECT_DOUBLE_EQ(v[0].aika, 2);
    EXPECT_DOUBLE_EQ(v[0].x1, 1.5);
    EXPECT_DOUBLE_EQ(v[0].y1, 1);
    EXPECT_DOUBLE_EQ(v[0].x2, 4.5);
    EXPECT_DOUBLE_EQ(v[0].y2, 5);
    EXPECT_DOUBLE_EQ(v[VIIVOJA - 1].aika, -0.5) << "the last of the 60 is moved too";
    EXPECT_DOUBLE_EQ(v[VIIVOJA - 1].x1, -3);
    EXPECT_DOUBLE_EQ(v[VIIVOJA - 1].x2, 7);
    EXPECT_DOUBLE_EQ(v[7].x1, 7) << "a dead line stays put";
    EXPECT_DOUBLE_EQ(v[7].aika, 0);
    EXPECT_DOUBLE_EQ(v[8].y2, 9);
    EXPECT_DOUBLE_EQ(v[8].aika, -1);

    p.laskeViivat();
    EXPECT_DOUBLE_EQ(v[0].aika, 1);
    EXPECT_DOUBLE_EQ(v[0].x1, 2);
    EXPECT_DOUBLE_EQ(v[0].y2, 4);
    EXPECT_DOUBLE_EQ(v[VIIVOJA - 1].x1, -3) << "it died on the first call";
}

} // namespace
