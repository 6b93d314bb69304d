// The frame step by its numbers: the camera's follow, height and tilt, the star ripple and
// the debris, one frame from a given state against values worked out by hand.
#include <cmath>

#include "test_frame_ottelu.h"

namespace {

using RuutuLuvut = Ottelu;

TEST_F(RuutuLuvut, TheCameraFollowsRisesAndTilts)
{
    // Two wrecks (they stay put) at p0 and p1. Follow: c = (19 c + box middle / 1.2) / 20.
    // Height: target the larger spread (x wins over y x 1 in the 3D camera, over y x 0.75
    // otherwise), z = (target x 4/3 + 19 z) / 20. Tilt, with px, py = 0.75 c, h = z + 35,
    // r = |(px, py)| and degrees as radians x 180 / 3.14: alfa = angle of (px, py);
    // alfa2 = (250 alfa2 + r/50 angle) / (r/50 + 250); beta2 = -angle of (h, r);
    // beta = (19 beta + beta2) / 20. The 2D camera has no tilt.
    struct Tapaus {
        const char* mika;
        float x0, y0, x1, y1;
        int cammode;
        double cx, cy, cz;
        float alfa2, beta;
        double odCx, odCy, odCz;
        float odAlfa, odAlfa2, odBeta2, odBeta;
    };
    const Tapaus tapaukset[] = {
        // middle (70, 40): (190 + 58.33333) / 20; spread 60 x 40: (80 + 570) / 20
        {"right and up", 100, 60, 40, 20, 0, 10, -5, 30, 5, -10,
         12.4166666, -3.0833334, 32.5, -13.9528027f, 4.98546267f, -8.09466457f, -9.90473366f},
        // spread 60 x 100: y wins, (133.333 + 950) / 20
        {"left and down", -120, -90, -60, 10, 0, -40, 20, 50, -30, -25,
         -41.75, 17.3333334, 54.1666672, 157.533127f, -29.4927292f, -20.8288822f, -24.7914448f},
        // spread 60 x 70: y wins in the 3D camera...
        {"far off", 100, 60, 40, -10, 0, 120, 90, 10, -60, 0,
         116.916667, 86.5416666, 14.1666668, 36.5273476f, -59.1648293f, -65.7735062f, -3.28867531f},
        // ...and x in the 2D one, since 60 > 0.75 x 70; no tilt there
        {"2D camera", 100, 60, 40, -10, 1, 120, 90, 10, -60, 7,
         116.916667, 86.5416666, 13.5, 0, 0, 0, 0},
        // spread 60 x 82: y wins again, since 60 < 0.75 x 82
        {"2D camera, y wins", 100, 60, 40, -22, 1, 120, 90, 10, -60, 7,
         116.916667, 86.2916667, 14.9666668, 0, 0, 0, 0},
        // alfa2 is averaged as plain numbers, with no wrap round 180
        {"bottom right, turning through 180", 150, -100, 130, -110, 0, -20, -100, 0, 170, -40,
         -13.1666668, -99.375, 1.3333334, -97.5969086f, 168.400131f, -64.2395782f, -41.2119789f},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        sets->cammode = t.cammode;
        hylky(aseta(0, 1, t.x0, t.y0));
        hylky(aseta(1, 1, t.x1, t.y1));
        camposx = t.cx;
        camposy = t.cy;
        camposz = t.cz;
        alfa = 99;
        alfa2 = t.alfa2;
        beta = t.beta;
        beta2 = 99;
        calculateFrame(0);
        EXPECT_NEAR(camposx, t.odCx, 1e-5);
        EXPECT_NEAR(camposy, t.odCy, 1e-5);
        EXPECT_NEAR(camposz, t.odCz, 1e-5);
        EXPECT_NEAR(alfa, t.odAlfa, 1e-4);
        EXPECT_NEAR(alfa2, t.odAlfa2, 1e-4);
        EXPECT_NEAR(beta2, t.odBeta2, 1e-4);
        EXPECT_NEAR(beta, t.odBeta, 1e-4);
    }
}

TEST_F(RuutuLuvut, TheFirstSeventyFiveStarsRipple)
{
    // z = -8 sin(((x + 45)^2 + (y - 45)^2) / 70 + frame / 50) - 50; later stars keep their z.
    struct Tapaus {
        int tahti;
        double x, y;
        int ruutu;
        double odZ;
    };
    const Tapaus tapaukset[] = {
        {0, -45, 45, 0, -50},
        {1, 0, 0, 0, -57.7263250477},      // sin(4050 / 70)
        {2, -30, 50, 100, -44.7746799525}, // sin(250 / 70 + 2)
        {74, 10, -20, 75, -42.1179423233}, // the last that ripples; 75 / 50 is 1.5
        {3, -45, 45, 25, -53.8354043088},  // half a radian in 25 frames: the wave moves smoothly
        {4, 12.5, -3, 1234, -42.6852931705},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "star " << t.tahti << " frame " << t.ruutu);
        for (int i = 0; i < TAHTIA; i++)
            star[i].z = -123;
        star[t.tahti].x = t.x;
        star[t.tahti].y = t.y;
        star[75].x = t.x;
        star[75].y = t.y;
        calculateFrame(t.ruutu);
        EXPECT_NEAR(star[t.tahti].z, t.odZ, 1e-9);
        EXPECT_EQ(star[75].z, -123);
        EXPECT_EQ(star[TAHTIA - 1].z, -123);
        EXPECT_EQ(star[t.tahti].x, t.x);
        EXPECT_EQ(star[t.tahti].y, t.y);
    }
}

TEST_F(RuutuLuvut, DebrisFliesByItsVelocityWhileItLives)
{
    struct Tapaus {
        int aika;
        double odX, odY, odZ;
        int odAika;
    };
    const Tapaus tapaukset[] = {
        {3, 10.25, 19.5, -4.875, 2}, {1, 10.25, 19.5, -4.875, 0}, {0, 10, 20, -5, 0},
        {-2, 10, 20, -5, -2},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "aika " << t.aika);
        for (int i = 0; i < sirpaleita; i++)
            sirpale[i].aika = 0;
        hylky(aseta(0, 1, 100, 100));
        hylky(aseta(1, 1, -100, -100));
        Sirpale& s = sirpale[sirpaleita - 1];
        s.x = 10;
        s.y = 20;
        s.z = -5;
        s.xv = 0.25;
        s.yv = -0.5;
        s.zv = 0.125;
        s.aika = t.aika;
        calculateFrame(0);
        EXPECT_DOUBLE_EQ(s.x, t.odX);
        EXPECT_DOUBLE_EQ(s.y, t.odY);
        EXPECT_DOUBLE_EQ(s.z, t.odZ);
        EXPECT_EQ(s.aika, t.odAika);
    }
}

TEST_F(RuutuLuvut, ThePlanetPullsAndThrowsBack)
{
    // Mass 100, radius 2. The pull is (x, y) / d^2.3 x 0.0004 x 500; inside d < 10 the ship
    // loses 5 and its velocity is mirrored on the normal at no less than 0.1, and turned
    // right round if that would still leave it within 5 of the centre.
    struct Tapaus {
        const char* mika;
        float x, y, vx, vy;
        float odVx, odVy, odMenetys;
    };
    const Tapaus tapaukset[] = {
        {"far out: pull only", 30, 40, 0.1f, 0, 0.0992578045f, -0.000989598338f, 0},
        // pulled to -0.0283, bounced at the least speed 0.1, still within 5: turned round
        {"near the middle at rest", 4.5f, 0, 0, 0, -0.1f, 0, 5},
        // pulled to -0.5115, bounced straight back
        {"head on", 9, 0, -0.5f, 0, 0.511495173f, 0, 5},
        // pulled down to -0.0195, the normal part turns round
        {"grazing", 0, 6, 0.3f, 0, 0.3f, 0.0194729958f, 5},
        {"at an angle", -3, -4, 0.2f, 0.1f, -0.054808829f, -0.23974508f, 5},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = aseta(0, 1, t.x, t.y);
        hylky(p);
        hylky(aseta(1, 1, 150, 110));
        p.alus.paino = 100;
        p.alus.sade = 2;
        p.xvauhti = t.vx;
        p.yvauhti = t.vy;
        const float e0 = p.energia;
        calculateFrame(0);
        EXPECT_NEAR(p.xvauhti, t.odVx, 2e-7);
        EXPECT_NEAR(p.yvauhti, t.odVy, 2e-7);
        EXPECT_FLOAT_EQ(e0 - p.energia, t.odMenetys);
    }
}

TEST_F(RuutuLuvut, ExplosionPiecesDrawTheirLivesSizesAndColoursInRange)
{
    // maxaika 400, life 200..400, size 0.6..2.6, red 0.5..1, green and blue 0..1, all at
    // (30, -20, 0), slower than 0.64.
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 0;
    laitaRajahdys(30, -20);
    double pienin = 10, suurin = 0, punaisin = 0, vaalein = 1;
    for (int i = 0; i < sets->detail * 100 + 200; i++) {
        const Sirpale& s = sirpale[i];
        ASSERT_EQ(s.maxaika, 400);
        ASSERT_EQ(s.z, 0);
        ASSERT_EQ(s.muoto, 0);
        ASSERT_GE(s.aika, 200);
        ASSERT_LE(s.aika, 400);
        ASSERT_GE(s.koko, 0.6);
        ASSERT_LE(s.koko, 2.6);
        ASSERT_GE(s.red, 0.5);
        ASSERT_LE(s.red, 1);
        ASSERT_GE(s.green, 0);
        ASSERT_LE(s.green, 1);
        ASSERT_GE(s.blue, 0);
        ASSERT_LE(s.blue, 1);
        pienin = std::fmin(pienin, s.koko);
        suurin = std::fmax(suurin, s.koko);
        punaisin = std::fmax(punaisin, s.red);
        vaalein = std::fmin(vaalein, s.red);
    }
    // 500 draws reach near both ends of each range.
    EXPECT_LT(pienin, 0.65);
    EXPECT_GT(suurin, 2.55);
    EXPECT_GT(punaisin, 0.98);
    EXPECT_LT(vaalein, 0.52);
}

TEST_F(RuutuLuvut, ALocalRespawnCanBeAnyOfTheShips)
{
    // trunc(random(10000) / 10001 x 24): every ship, about evenly.
    int kertoja[ALUKSIA] = {};
    hylky(aseta(1, 1, -100, -100));
    for (int n = 0; n < 2400; n++) {
        Player& p = player[0];
        p.kuolema = 201;
        calculateFrame(n);
        ASSERT_EQ(p.kuolema, 200);
        kertoja[p.alus.numero]++;
        player[1].kuolema = 300;
    }
    for (int k = 0; k < ALUKSIA; k++)
        EXPECT_GT(kertoja[k], 50) << "ship " << k;  // 100 expected
}

} // namespace
