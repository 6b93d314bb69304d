// Flight by its numbers: one step from a given state, checked against values worked out by
// hand (thrust and drag, the lasting specials, turning, walls, fuel, rotor, turret, counters,
// the tail, ship contacts and ramming, the lunge and the ring).
#include <cmath>

#include "Player_liiku.h"
#include "test_frame_ottelu.h"

namespace {

class LentoLuvut : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        sets->detail = 0;  // no sparks or smoke: they only use up random draws
        players = 1;
    }

    // The one pilot at (x, y), heading kulma, moving (vx, vy), pushing `nopeus` a frame.
    Player& lentaja(int laiva, float x, float y, float kulma, float vx, float vy, double nopeus)
    {
        Player& p = aseta(0, laiva, x, y, kulma);
        p.xvauhti = vx;
        p.yvauhti = vy;
        p.alus.nopeus = nopeus;
        p.fuel = 10;
        return p;
    }
};

// Float fields that went through a few float stores.
const double NOPEUS_TARKKUUS = 2e-7;
const double PAIKKA_TARKKUUS = 4e-6;

TEST_F(LentoLuvut, ThrustAndDragByTheShipsWayOfFlying)
{
    // From (50, 30). Plain thrust adds nopeus x slime factor along the heading, then divides
    // each component by (|v| + 1) c + 1 with c = 0.0054, and every frame by (|v| + 1) 0.0006 + 1.
    struct Tapaus {
        const char* mika;
        int laiva;
        bool suoja;
        int limoja;
        bool kaasu;
        int ampumispuoli;
        float kulma, vx, vy;
        double nopeus;
        float odKulma, odVx, odVy;
    };
    const Tapaus tapaukset[] = {
        // (1.2 + 0.05) / (2.25 * 0.0054 + 1) / (2.2334 * 0.0006 + 1) = 1.23334086
        {"plain thrust", 1, false, 0, true, 1, 0, 1.2f, -0.8f, 0.05, 0, 1.23334086f, -0.791447759f},
        // 15 blobs: 0.6 of the push, 0.03 at 120 degrees
        {"slimed thrust", 1, false, 15, true, 1, 120, 0, 0, 0.05, 120, -0.0149091566f, 0.0258217193f},
        {"thirty blobs", 1, false, 30, true, 1, -45, -2, 0.5f, 0.05, -45, -1.95775354f, 0.488550335f},
        // 1.5 / (2.5 * 0.0006 + 1)
        {"coasting", 1, false, 0, false, 1, 0, 1.5f, -2.5f, 0.05, 0, 1.49775338f, -2.49476099f},
        // Fuel shield: thrusts unasked, 20 x the push, drag 0.0654
        {"fuel shield", 15, true, 0, false, 1, 60, 0.5f, 0.5f, 0.05, 60, 0.883331001f, 1.18142688f},
        {"fuel shield and key", 15, true, 0, true, 1, 60, 0.5f, 0.5f, 0.05, 60, 0.883331001f,
         1.18142688f},
        {"ship 15 unshielded", 15, false, 0, false, 1, 60, 0.5f, 0.5f, 0.05, 60, 0.499550402f,
         0.499550402f},
        // Twin guns: 2 x the push, drag 0.003; no thrust of its own
        {"twin guns", 11, true, 0, true, 1, -150, 1, 1, 0.05, -150, 0.907145739f, 0.943374217f},
        {"twin guns coasting", 11, true, 0, false, 1, -150, 1, 1, 0.05, -150, 0.99880141f,
         0.99880141f},
        // Ship 6 flies at nopeus x slime factor, whatever it had, and stops without thrust
        {"ship 6", 6, false, 15, true, 1, 30, 5, 5, 0.3, 30, 0.155884564f, 0.0900000036f},
        {"ship 6 released", 6, false, 0, false, 1, 30, 0.2f, 0.1f, 0.3, 30, 0, 0},
        // Ship 18: a new press turns it round before it flies
        {"ship 18 press", 18, false, 0, true, 1, 30, 0, 0, 0.36, -150, -0.311769128f, -0.180000007f},
        {"ship 18 no key", 18, false, 0, false, 0, 30, 0, 0, 0.36, 30, 0.311769128f, 0.180000007f},
        // Ship 22 always thrusts
        {"ship 22", 22, false, 0, false, 1, -90, 0, 0, 0.17, -90, 0, -0.170000002f},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = lentaja(t.laiva, 50, 30, t.kulma, t.vx, t.vy, t.nopeus);
        p.suojapaalla = t.suoja;
        p.limacount = t.limoja;
        p.pylos = t.kaasu;
        p.ampumispuoli = t.ampumispuoli;
        p.liiku();
        EXPECT_NEAR(p.kulma, t.odKulma, 1e-5);
        EXPECT_NEAR(p.xvauhti, t.odVx, NOPEUS_TARKKUUS);
        EXPECT_NEAR(p.yvauhti, t.odVy, NOPEUS_TARKKUUS);
        EXPECT_NEAR(p.x, 50 + t.odVx, PAIKKA_TARKKUUS);
        EXPECT_NEAR(p.y, 30 + t.odVy, PAIKKA_TARKKUUS);
    }
}

TEST_F(LentoLuvut, TurningRateBySlimeAndLastingSpecial)
{
    // Heading and turret turn together by kaantonopeus x slime factor, x 1.5 under the fuel
    // shield, / 5 in twin-gun mode; the heading is then brought back within -180..180, the
    // turret is not. Ship 14's live shots turn by 2 x kaantonopeus, slime or not.
    struct Tapaus {
        const char* mika;
        int laiva;
        bool suoja;
        int limoja;
        int suunta;  // +1 left, -1 right
        float kulma;
        double kaanto;
        float odKulma, odAsekulma;
    };
    const Tapaus tapaukset[] = {
        {"left", 1, false, 0, 1, 10, 2.5, 12.5f, 12.5f},
        {"right, 15 blobs", 1, false, 15, -1, 10, 2.5, 8.5f, 8.5f},
        {"fuel shield", 15, true, 0, 1, 10, 2, 13, 13},
        {"fuel shield off, 30 blobs", 15, false, 30, 1, 10, 2, 10.4f, 10.4f},
        {"twin guns", 11, true, 0, -1, 10, 2.5, 9.5f, 9.5f},
        {"twin guns off", 11, false, 0, 1, 10, 2.5, 12.5f, 12.5f},
        {"over 180", 1, false, 0, 1, 179, 2.5, -178.5f, 181.5f},
        {"under -180", 1, false, 0, -1, -179.5f, 2.5, 178, -182},
        {"steerable shots", 14, false, 30, 1, 10, 1.2, 10.24f, 10.24f},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = lentaja(t.laiva, 50, 30, t.kulma, 0, 0, 0);
        p.alus.kaantonopeus = t.kaanto;
        p.suojapaalla = t.suoja;
        p.limacount = t.limoja;
        p.pleft = t.suunta > 0;
        p.pright = t.suunta < 0;
        p.pati[0].aika = 20;
        p.pati[0].kulma = 40;
        p.pati[1].aika = 0;
        p.pati[1].kulma = 40;
        p.liiku();
        EXPECT_NEAR(p.kulma, t.odKulma, 1e-5);
        EXPECT_NEAR(p.asekulma, t.odAsekulma, 1e-5);
        const float ammus = t.laiva == 14 ? static_cast<float>(40 + t.suunta * 2 * t.kaanto) : 40;
        EXPECT_NEAR(p.pati[0].kulma, ammus, 1e-5);
        EXPECT_EQ(p.pati[1].kulma, 40);  // a spent shot stays where it was
    }
}

TEST_F(LentoLuvut, WallsNudgeTheVelocityOrMoveTheShip)
{
    // From rest with no push: outside a wall the velocity gains 0.02 towards the arena (0.2
    // under the fuel shield); ships 6, 18 and 22 are moved by nopeus instead. The walls are
    // strict: on the line is inside.
    struct Tapaus {
        const char* mika;
        int laiva;
        bool suoja;
        float x, y;
        double nopeus;
        int ampumispuoli;
        float odX, odY, odVx, odVy;
    };
    const Tapaus tapaukset[] = {
        {"right", 1, false, 165, 0, 0, 1, 164.98f, 0, -0.02f, 0},
        {"bottom left", 1, false, -170, -125, 0, 1, -169.98f, -124.98f, 0.02f, 0.02f},
        {"top", 1, false, 0, 121, 0, 1, 0, 120.98f, 0, -0.02f},
        {"on the corner", 1, false, 160, -120, 0, 1, 160, -120, 0, 0},
        {"fuel shield", 15, true, 165, -130, 0, 1, 164.8f, -129.8f, -0.2f, 0.2f},
        {"twin guns", 11, true, 165, 0, 0, 1, 164.98f, 0, -0.02f, 0},
        {"ship 6", 6, false, 165, -125, 0.3, 1, 164.7f, -124.7f, 0, 0},
        // pushed back 0.2, then flies 0.2 at heading 0
        {"ship 22", 22, false, -170, 130, 0.2, 1, -169.6f, 129.8f, 0.2f, 0},
        {"ship 18", 18, false, 170, 0, 0.36, 0, 170, 0, 0.36f, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = lentaja(t.laiva, t.x, t.y, 0, 0, 0, t.nopeus);
        p.suojapaalla = t.suoja;
        p.ampumispuoli = t.ampumispuoli;
        p.liiku();
        EXPECT_NEAR(p.xvauhti, t.odVx, NOPEUS_TARKKUUS);
        EXPECT_NEAR(p.yvauhti, t.odVy, NOPEUS_TARKKUUS);
        EXPECT_NEAR(p.x, t.odX, PAIKKA_TARKKUUS);
        EXPECT_NEAR(p.y, t.odY, PAIKKA_TARKKUUS);
    }
}

TEST_F(LentoLuvut, RefuellingAndTheFuelShieldsDrain)
{
    // Below a full tank the ship gains tankkaus a frame (an eighth of it in twin-gun mode,
    // nothing while ship 13 charges), unclamped; the fuel shield burns easefuel first and
    // goes off on an empty tank.
    struct Tapaus {
        const char* mika;
        int laiva;
        bool suoja;
        bool lataa;  // a charged shot is held
        float fuel;
        double tankki, tankkaus;
        float odFuel;
        bool odSuoja;
    };
    const Tapaus tapaukset[] = {
        {"below full", 1, false, false, 10, 60, 0.04, 10.04f, false},
        {"full", 1, false, false, 60, 60, 0.04, 60, false},
        {"not clamped", 1, false, false, 59.99f, 60, 0.04, 60.0300026f, false},
        {"twin guns", 11, true, false, 10, 40, 0.16, 10.02f, true},
        {"charging", 13, false, true, 10, 30, 0.11, 10, false},
        {"ship 13 not charging", 13, false, false, 10, 30, 0.11, 10.11f, false},
        {"fuel shield burns", 15, true, false, 10, 25, 0.05, 9.55f, true},
        {"fuel shield empty", 15, true, false, 0, 25, 0.05, 0.05f, false},
        {"fuel shield overdrawn", 15, true, false, -0.2f, 25, 0.05, 0.05f, false},
        {"ship 15 unshielded", 15, false, false, 10, 25, 0.05, 10.05f, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = lentaja(t.laiva, 50, 30, 0, 0, 0, 0);
        p.suojapaalla = t.suoja;
        p.alus.fuel = t.tankki;
        p.alus.tankkaus = t.tankkaus;
        p.alus.easefuel = 0.5;
        p.fuel = t.fuel;
        // Charging means holding the trigger with a shot out; the gun is kept cold so no
        // shot leaves this frame.
        p.pati[0].aika = t.lataa ? 30 : 0;
        p.pfire = t.lataa;
        p.ampumisviive = 10;
        p.liiku();
        EXPECT_NEAR(p.fuel, t.odFuel, 2e-6);
        EXPECT_EQ(p.suojapaalla, t.odSuoja);
    }
}

TEST_F(LentoLuvut, TheRotorSpinsWithTheForwardSpeed)
{
    // propelli += 30 x (velocity . heading), with the velocity after drag and the heading
    // after turning.
    struct Tapaus {
        const char* mika;
        int laiva;
        float kulma, vx, vy;
        bool kaasu, vasen;
        double nopeus;
        float odPropelli;
    };
    const Tapaus tapaukset[] = {
        {"ship 16 coasting", 16, 90, 0.3f, 0.4f, false, false, 0, 10 + 11.9899273f},
        {"ship 4 backwards", 4, 180, 0.5f, 0, false, false, 0, 10 - 14.9865122f},
        {"ship 18", 18, 0, 0, 0, false, false, 0.36, 10 + 10.8f},
        // turned to -59 first: 30 x (-0.243182451 cos -59 + 0.585744083 sin -59)
        {"ship 16 thrusting and turning", 16, -60, -0.25f, 0.6f, true, true, 0.01,
         10 - 18.8198662f},
        {"no rotor", 1, 0, 0.5f, 0, false, false, 0, 10},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = lentaja(t.laiva, 50, 30, t.kulma, t.vx, t.vy, t.nopeus);
        p.alus.kaantonopeus = 1;
        p.ampumispuoli = 0;
        p.propelli = 10;
        p.pylos = t.kaasu;
        p.pleft = t.vasen;
        p.liiku();
        EXPECT_NEAR(p.propelli, t.odPropelli, 2e-5);
    }
}

TEST_F(LentoLuvut, TheTurretSwingsBackOneAndAHalfDegrees)
{
    // First within 180 degrees of the heading, then -1.5 if above it and, tested afresh,
    // +1.5 if below it: a turret within 1.5 above the heading jumps back up.
    struct Tapaus {
        float kulma, asekulma, odAsekulma;
    };
    const Tapaus tapaukset[] = {
        {0, 20, 18.5f},   {0, -20, -18.5f},  {170, -170, 188.5f}, {-170, 170, -188.5f},
        {10, 10.5f, 10.5f}, {10, 9, 10.5f},  {0, 730, 8.5f},      {0, -0.5f, 1},
        {0, 0, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "heading " << t.kulma << " turret " << t.asekulma);
        Player& p = lentaja(1, 50, 30, t.kulma, 0, 0, 0);
        p.asekulma = t.asekulma;
        p.liiku();
        EXPECT_NEAR(p.asekulma, t.odAsekulma, 1e-5);
        EXPECT_EQ(p.kulma, t.kulma);
    }
}

TEST_F(LentoLuvut, CountersRunDownAndTheTimedShieldEnds)
{
    struct Tapaus {
        const char* mika;
        int laiva;
        bool suoja;
        float easekesto, easeviive, ampumisjuttu;
        int ampumisviive;
        float odKesto, odViive, odJuttu;
        int odAmpumisviive;
        bool odSuoja;
    };
    const Tapaus tapaukset[] = {
        {"running", 1, false, 3, 2, 1, 5, 2, 1, 0.7f, 4, false},
        {"below one", 1, false, 0.5f, 0.5f, 0.2f, 0, -0.5f, -0.5f, 0, 0, false},
        {"at rest", 1, false, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"timed shield ends", 0, true, 1, 0, 0, 0, 0, 0, 0, 0, false},
        {"timed shield lasts", 0, true, 2, 0, 0, 0, 1, 0, 0, 0, true},
        {"fuel shield has no clock", 15, true, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {"twin guns have no clock", 11, true, 0, 0, 0, 0, 0, 0, 0, 0, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = lentaja(t.laiva, 50, 30, 0, 0, 0, 0);
        p.suojapaalla = t.suoja;
        p.easekesto = t.easekesto;
        p.easeviive = t.easeviive;
        p.ampumisjuttu = t.ampumisjuttu;
        p.ampumisviive = t.ampumisviive;
        p.liiku();
        EXPECT_FLOAT_EQ(p.easekesto, t.odKesto);
        EXPECT_FLOAT_EQ(p.easeviive, t.odViive);
        EXPECT_NEAR(p.ampumisjuttu, t.odJuttu, 1e-6);
        EXPECT_EQ(p.ampumisviive, t.odAmpumisviive);
        EXPECT_EQ(p.suojapaalla, t.odSuoja);
    }
}

TEST_F(LentoLuvut, TheTailShiftsAndShip22LaysItsHeadWhereItWas)
{
    // Each joint takes the one before it; ship 22's joint 0 takes the ship's position and
    // heading before it turns and moves this frame. Other ships leave joint 0 as it was.
    for (int laiva : {22, 1}) {
        SCOPED_TRACE(testing::Message() << "ship " << laiva);
        Player& p = lentaja(laiva, 10, 20, 45, 0, 0, 0.17);
        p.alus.kaantonopeus = 4.5;
        p.pleft = true;
        for (int k = 0; k < HANTAA; k++) {
            p.xhanta[k] = static_cast<float>(k);
            p.yhanta[k] = static_cast<float>(100 + k);
            p.kulmahanta[k] = static_cast<float>(-100 - k);
        }
        p.liiku();
        for (int k = 1; k < HANTAA; k++) {
            EXPECT_EQ(p.xhanta[k], k - 1) << k;
            EXPECT_EQ(p.yhanta[k], 99 + k) << k;
            EXPECT_EQ(p.kulmahanta[k], -99 - k) << k;
        }
        if (laiva == 22) {
            EXPECT_EQ(p.xhanta[0], 10);
            EXPECT_EQ(p.yhanta[0], 20);
            EXPECT_EQ(p.kulmahanta[0], 45);
            EXPECT_FLOAT_EQ(p.kulma, 49.5f);
            EXPECT_NEAR(p.x, 10 + 0.17 * std::cos(45 / 180.0 * M_PI), 1e-5);
        } else {
            EXPECT_EQ(p.xhanta[0], 0);
            EXPECT_EQ(p.yhanta[0], 100);
            EXPECT_EQ(p.kulmahanta[0], -100);
        }
    }
}

TEST_F(LentoLuvut, ANewLifeLinesTheTailUpBehindTheShip)
{
    // Joint k at x - k x nopeus, at the ship's y and heading, from the new position.
    for (int laiva : {22, 6, 1}) {
        SCOPED_TRACE(testing::Message() << "ship " << laiva);
        Player& p = player[0];
        p.kulma = -33;
        p.uudestaan(alus[laiva]);
        for (int k = 0; k < HANTAA; k++) {
            EXPECT_FLOAT_EQ(p.xhanta[k], static_cast<float>(p.x - k * alus[laiva].nopeus)) << k;
            EXPECT_EQ(p.yhanta[k], p.y) << k;
            EXPECT_EQ(p.kulmahanta[k], -33) << k;
        }
        p.kulma = 12;
        p.asetaAlus(alus[laiva]);
        EXPECT_EQ(p.kulmahanta[HANTAA - 1], 12);
        EXPECT_FLOAT_EQ(p.xhanta[HANTAA - 1],
                        static_cast<float>(p.x - (HANTAA - 1) * alus[laiva].nopeus));
    }
}

// Ship contacts, B (this pilot, slot 1) against A (slot 0) at their next positions.
struct Kosketus {
    const char* mika;
    struct Puoli {
        int laiva;
        float x, y, vx, vy;
        double sade, paino;
        float fuel;
        double edamage;
        bool suoja;
    } b, a;
    bool osuu;
    float aX, aY, aVx, aVy, aEnergia, aFuel;
    float bX, bY, bVx, bVy, bEnergia, bFuel;
};

void asetaPuoli(Player& p, const Kosketus::Puoli& s)
{
    p.x = s.x;
    p.y = s.y;
    p.xvauhti = s.vx;
    p.yvauhti = s.vy;
    p.alus.sade = s.sade;
    p.alus.paino = s.paino;
    p.alus.fuel = 25;
    p.alus.edamage = s.edamage;
    p.fuel = s.fuel;
    p.energia = 20;
    p.suojapaalla = s.suoja;
}

TEST_F(LentoLuvut, ContactsPushByTheImpulseAndRam)
{
    // Touching when the next positions are closer than 0.785 x the summed radii. J =
    // 2 mu |vA - vB|, mu = 1 / (1/mB + 1/mA), along theta from B to A: A gains J/mA, B loses
    // J/mB. Ships 6, 18, 22 are moved a fifth of the way apart instead (B from A's new place).
    // Ship 15 rams for edamage, ship 14 for fuel x edamage / full tank, emptying it; a raised
    // timed shield (ship 0) protects.
    const Kosketus tapaukset[] = {
        // mu 1.2, |dv| = sqrt(0.2), J = 1.0733; theta = atan2(1, 2): A + (0.32, 0.16), B - (0.48, 0.24)
        {"impulse", {1, 0, 0, 0.3f, 0, 2, 2, 10, 0, false}, {1, 2, 1, -0.1f, 0.2f, 2, 3, 10, 0, false},
         true, 2, 1, 0.22f, 0.36f, 20, 10, 0, 0, -0.18f, -0.24f, 20, 10},
        {"impulse, other masses", {1, 0, 0, -0.3f, 0.4f, 2, 150, 10, 0, false},
         {1, 1.5f, -2, 0.2f, 0.1f, 3, 60, 10, 0, false},
         true, 1.5f, -2, 0.699795902f, -0.566394508f, 20, 10, 0, 0, -0.499918371f, 0.666557789f, 20, 10},
        {"at rest", {1, 0, 0, 0, 0, 2, 50, 10, 0, false}, {1, 2, 1, 0, 0, 2, 50, 10, 0, false},
         true, 2, 1, 0, 0, 20, 10, 0, 0, 0, 0, 20, 10},
        // the reach is 0.785 x (1 + 1) = 1.57
        {"just within reach", {1, 0, 0, 0, 0, 1, 100, 10, 0, false},
         {1, 1.56f, 0, 0, 0, 1, 100, 10, 0, false},
         true, 1.56f, 0, 0, 0, 20, 10, 0, 0, 0, 0, 20, 10},
        {"just out of reach", {1, 0, 0, 0, 0, 1, 100, 10, 0, false},
         {1, 1.58f, 0, 0, 0, 1, 100, 10, 0, false},
         false, 1.58f, 0, 0, 0, 20, 10, 0, 0, 0, 0, 20, 10},
        // J = 0.5: B stops; A (ship 6) moves 0.2 further away
        {"A flies by nopeus", {1, 0, 0, 0.5f, 0, 2, 1, 10, 0, false}, {6, 1, 0, 0, 0, 2, 1, 10, 0, false},
         true, 1.2f, 0, 0, 0, 20, 10, 0, 0, 0, 0, 20, 10},
        {"B flies by nopeus", {18, 0, 0, 0, 0, 2, 1, 10, 0, false}, {1, 1, 0, 0.5f, 0, 2, 1, 10, 0, false},
         true, 1, 0, 1, 0, 20, 10, -0.2f, 0, 0, 0, 20, 10},
        {"both by nopeus", {6, 0, 0, 0, 0, 2, 100, 10, 0, false}, {22, 1, 0, 0, 0, 2, 100, 10, 0, false},
         true, 1.2f, 0, 0, 0, 20, 10, -0.24f, 0, 0, 0, 20, 10},
        {"A ship 15 rams", {1, 0, 0, 0.2f, 0.1f, 2, 100, 10, 0, false},
         {15, 1, 1, 0, 0, 2, 100, 10, 3, false},
         true, 1, 1, 0.158113882f, 0.158113882f, 20, 10, 0, 0, 0.0418861173f, -0.0581138842f, 17, 10},
        {"B ship 15 rams", {15, 0, 0, 0, 0, 2, 100, 10, 3, false}, {1, 1, 1, 0, 0, 2, 100, 10, 0, false},
         true, 1, 1, 0, 0, 17, 10, 0, 0, 0, 0, 20, 10},
        // 10 x 5 / 25 = 2
        {"ship 14 rams with its tank", {1, 0, 0, 0, 0, 2, 100, 10, 0, false},
         {14, 1, 1, 0, 0, 2, 100, 10, 5, false},
         true, 1, 1, 0, 0, 20, 0, 0, 0, 0, 0, 18, 10},
        {"timed shield up", {0, 0, 0, 0, 0, 2, 100, 10, 0, true}, {14, 1, 1, 0, 0, 2, 100, 10, 5, false},
         true, 1, 1, 0, 0, 20, 10, 0, 0, 0, 0, 20, 10},
        {"timed shield down", {0, 0, 0, 0, 0, 2, 100, 10, 0, false},
         {14, 1, 1, 0, 0, 2, 100, 10, 5, false},
         true, 1, 1, 0, 0, 20, 0, 0, 0, 0, 0, 18, 10},
        {"shield protects A", {15, 0, 0, 0, 0, 2, 100, 10, 3, false}, {0, 1, 1, 0, 0, 2, 100, 10, 0, true},
         true, 1, 1, 0, 0, 20, 10, 0, 0, 0, 0, 20, 10},
    };
    players = 2;
    for (const Kosketus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& a = aseta(0, t.a.laiva, 0, 0);
        Player& b = aseta(1, t.b.laiva, 0, 0);
        asetaPuoli(a, t.a);
        asetaPuoli(b, t.b);
        EXPECT_EQ(b.tormaa(a.x + a.xvauhti, a.y + a.yvauhti, a.alus.sade, 0), t.osuu);
        EXPECT_NEAR(a.x, t.aX, 1e-6);
        EXPECT_NEAR(a.y, t.aY, 1e-6);
        EXPECT_NEAR(a.xvauhti, t.aVx, NOPEUS_TARKKUUS);
        EXPECT_NEAR(a.yvauhti, t.aVy, NOPEUS_TARKKUUS);
        EXPECT_NEAR(a.energia, t.aEnergia, 1e-5);
        EXPECT_NEAR(a.fuel, t.aFuel, 1e-6);
        EXPECT_NEAR(b.x, t.bX, 1e-6);
        EXPECT_NEAR(b.y, t.bY, 1e-6);
        EXPECT_NEAR(b.xvauhti, t.bVx, NOPEUS_TARKKUUS);
        EXPECT_NEAR(b.yvauhti, t.bVy, NOPEUS_TARKKUUS);
        EXPECT_NEAR(b.energia, t.bEnergia, 1e-5);
        EXPECT_NEAR(b.fuel, t.bFuel, 1e-6);
    }
}

TEST_F(LentoLuvut, TheLowerSlotsStepTestsContactsWhereBothWillBe)
{
    // Slot 0 coasts along x towards or away from slot 1 at rest or moving; equal masses and
    // radii 2 (reach 3.14). Slot 0's velocity after drag meets slot 1's at their next places;
    // on contact the two velocities are exchanged. Slot 1's own step tests no pair.
    struct Tapaus {
        const char* mika;
        float x1, vx0, vx1;
        float odVx0, odVx1;
    };
    const Tapaus tapaukset[] = {
        {"apart now, touching next", 3.3f, 0.5f, 0, 0, 0.499550402f},
        {"touching now, apart next", 3.0f, -1, 0, -0.99880141f, 0},
        {"head on", 2.5f, 0.3f, -0.2f, -0.2f, 0.299766183f},
    };
    players = 2;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p0 = aseta(0, 1, 0, 60);
        Player& p1 = aseta(1, 1, t.x1, 60);
        for (Player* p : {&p0, &p1}) {
            p->alus.sade = 2;
            p->alus.paino = 100;
        }
        p0.xvauhti = t.vx0;
        p1.xvauhti = t.vx1;
        p0.liiku();
        EXPECT_NEAR(p0.xvauhti, t.odVx0, NOPEUS_TARKKUUS);
        EXPECT_NEAR(p1.xvauhti, t.odVx1, NOPEUS_TARKKUUS);
        EXPECT_NEAR(p0.x, t.odVx0, 1e-6);
        EXPECT_EQ(p1.x, t.x1);

        const float v0 = p0.xvauhti;
        p0.x = p1.x - 1;
        p1.liiku();
        EXPECT_EQ(p0.xvauhti, v0);
    }
}

TEST_F(LentoLuvut, Ship19sLungeReachesOutAndBack)
{
    // easeviive is lowered first; d = easeviive / 20 in the first half of easenopeus (30),
    // (30 - easeviive) / 20 after. The point 2d + radius (2) ahead of the nose hits a pilot
    // closer than (its radius 1 + 0.2) x 0.785 = 0.942, for edamage 4, dead or alive.
    struct Tapaus {
        float easeviive;
        float kohdeX;
        bool kuollut;
        bool osuu;
    };
    const Tapaus tapaukset[] = {
        {6, 3.0f, false, true},    // d 0.25: point at 2.5
        {6, 3.4f, false, true},
        {6, 3.5f, false, false},
        {22, 2.0f, false, true},   // d 0.45: point at 2.9
        {22, 3.8f, false, true},
        {22, 3.9f, false, false},
        {6, 2.0f, true, true},
    };
    players = 2;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "easeviive " << t.easeviive << " target at " << t.kohdeX);
        Player& p = aseta(0, 19, 0, 60, 0);
        p.alus.sade = 2;
        p.alus.easenopeus = 30;
        p.alus.edamage = 4;
        p.easeviive = t.easeviive;
        p.ampumispuoli = 2;
        Player& k = aseta(1, 1, t.kohdeX, 60);
        k.alus.sade = 1;
        k.energia = 20;
        if (t.kuollut)
            hylky(k);
        p.liiku();
        EXPECT_FLOAT_EQ(k.energia, t.osuu ? 16 : 20);
        EXPECT_EQ(p.ampumispuoli, t.osuu ? 1 : 2);
    }
}

TEST_F(LentoLuvut, Ship20sRingLaunchesOneShotAFrameAroundTheCircle)
{
    // easeviive is lowered first; shot n = 20 - easeviive leaves at angle 2 pi n / 20 plus
    // the heading, 6 out from (10, 20), at 0.5 plus the ship's velocity after this frame's
    // drag (0.1 / 1.00066 = 0.0999340, 0).
    struct Tapaus {
        float easeviive;
        float kulma;
        int n;
        float x, y, xv, yv, suunta;
        int odPuoli;
    };
    const Tapaus tapaukset[] = {
        // 2 pi 16/20 + 90 degrees = 18 degrees
        {5, 90, 16, 15.7063389f, 21.8541031f, 0.575462282f, 0.154508591f, 15.0291586f, 3},
        // the last shot, 2 pi 19/20 - 30 degrees = -48 degrees, ends the ring
        {2, -30, 19, 14.0147839f, 15.541132f, 0.434499383f, -0.371572375f, -40.5361862f, 1},
    };
    ASSERT_GT(maksimiepadit, 19);
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "easeviive " << t.easeviive);
        Player& p = lentaja(20, 10, 20, t.kulma, 0.1f, 0, 0);
        p.alus.easenopeus = 20;
        p.alus.easevauhti = 0.5;
        p.alus.epatienergia = 7;
        p.easeviive = t.easeviive;
        p.ampumispuoli = 3;
        p.liiku();
        const Pati& e = p.epati[t.n];
        EXPECT_EQ(e.aika, 100);
        EXPECT_NEAR(e.x, t.x, 1e-5);
        EXPECT_NEAR(e.y, t.y, 1e-5);
        EXPECT_NEAR(e.xv, t.xv, 1e-6);
        EXPECT_NEAR(e.yv, t.yv, 1e-6);
        EXPECT_NEAR(e.kulma, t.suunta, 1e-4);
        EXPECT_FLOAT_EQ(e.energia, 7);
        EXPECT_EQ(p.ampumispuoli, t.odPuoli);
        int muita = 0;
        for (int i = 0; i < maksimiepadit; i++)
            muita += i != t.n && p.epati[i].aika > 0;
        EXPECT_EQ(muita, 0);
    }
}

TEST_F(LentoLuvut, SparksLeaveTheNozzlesAtTheirSpeedsAndSizes)
{
    // Heading 30, radius 2, moving (0.2, -0.1), detail 3. Each spark starts at the nozzle
    // (heading minus 180, or ship 4's 215/145 and ship 23's 205/155) x radius, within 0.15;
    // flies at the ship's velocity plus 0.35 straight back (0.35 (cos -150, sin -150) =
    // (-0.3031089, -0.175)), within 0.1 (z within 0.1); lives
    // 50..100 of 100; is 0.15 + radius/5 plus up to 0.8 big (a tenth are streaks of a
    // quarter of that); red 0.5..1.1, green, blue 0..0.5.
    struct Tapaus {
        int laiva;
        float suutin1, suutin2;
    };
    const Tapaus tapaukset[] = {{1, 180, 180}, {4, 215, 145}, {23, 205, 155}};
    sets->detail = 3;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva);
        int kummastakin[2] = {0, 0};
        int viiruja = 0;
        for (int n = 0; n < 200; n++) {
            for (int i = 0; i < sirpaleita; i++)
                sirpale[i].aika = 0;
            Player& p = lentaja(t.laiva, 50, 30, 30, 0.2f, -0.1f, 0);
            p.alus.sade = 2;
            p.pylos = true;
            p.liiku();
            ASSERT_EQ(elossaSirpaleita(), 3);
            for (int i = 0; i < 3; i++) {
                const Sirpale& s = sirpale[i];
                int osuma = -1;
                const float suuttimet[2] = {t.suutin1, t.suutin2};
                for (int k = 0; k < 2; k++) {
                    const double a = (30 - suuttimet[k]) / 180.0 * M_PI;
                    if (std::fabs(s.x - (50 + 2 * std::cos(a))) <= 0.15 + 1e-6 &&
                        std::fabs(s.y - (30 + 2 * std::sin(a))) <= 0.15 + 1e-6)
                        osuma = k;
                }
                ASSERT_GE(osuma, 0) << s.x << "," << s.y;
                kummastakin[osuma]++;
                ASSERT_EQ(s.z, 0);
                ASSERT_NEAR(s.xv, 0.2 - 0.3031089, 0.1 + 1e-6);
                ASSERT_NEAR(s.yv, -0.1 - 0.175, 0.1 + 1e-6);
                ASSERT_NEAR(s.zv, 0, 0.1 + 1e-9);
                ASSERT_EQ(s.maxaika, 100);
                ASSERT_GE(s.aika, 50);
                ASSERT_LE(s.aika, 100);
                // one in ten is a streak a quarter of the size
                const double koko = s.muoto == 10 ? 4 * s.koko : s.koko;
                viiruja += s.muoto == 10;
                ASSERT_TRUE(s.muoto == 0 || s.muoto == 10);
                ASSERT_GE(koko, 0.55 - 1e-9);
                ASSERT_LE(koko, 1.35 + 1e-9);
                ASSERT_GE(s.red, 0.5);
                ASSERT_LE(s.red, 1.1 + 1e-9);
                ASSERT_LE(s.green, 0.5 + 1e-9);
                ASSERT_LE(s.blue, 0.5 + 1e-9);
            }
        }
        EXPECT_GT(viiruja, 30);  // about 60 of 600
        EXPECT_LT(viiruja, 90);
        if (t.suutin1 != t.suutin2) {
            EXPECT_GT(kummastakin[0], 200);  // about 300 each
            EXPECT_GT(kummastakin[1], 200);
        }
    }
}

TEST_F(LentoLuvut, ADamagedHullSmokesByHowHurtItIs)
{
    // A puff when random(15000)/100 x energy < full energy: at energy 0.4 of 15 a quarter of
    // the frames. Each puff: at the ship, the ship's velocity within 0.5 (z within 0.25),
    // 150 frames at most; a round puff (muoto 0) lives 1.5 x (50..170) and is 0.45..0.9 big,
    // a flake (muoto 10) lives 50..170 and is half that; red 0.5..1, green, blue 0..0.4.
    sets->detail = 1;
    int puhuja = 0, pyoreita = 0;
    const int ruutuja = 4000;
    for (int n = 0; n < ruutuja; n++) {
        for (int i = 0; i < sirpaleita; i++)
            sirpale[i].aika = 0;
        Player& p = lentaja(1, 50, 30, 0, 0.3f, -0.2f, 0);
        p.alus.energia = 15;
        p.energia = 0.4f;
        p.liiku();
        const int n2 = elossaSirpaleita();
        ASSERT_LE(n2, 1);
        if (n2 == 0)
            continue;
        puhuja++;
        const Sirpale& s = sirpale[0];
        ASSERT_EQ(s.x, 50);
        ASSERT_EQ(s.y, 30);
        ASSERT_EQ(s.z, 0);
        ASSERT_NEAR(s.xv, 0.3, 0.5 + 1e-6);
        ASSERT_NEAR(s.yv, -0.2, 0.5 + 1e-6);
        ASSERT_NEAR(s.zv, 0, 0.25 + 1e-9);
        ASSERT_EQ(s.maxaika, 150);
        if (s.muoto == 0) {
            pyoreita++;
            ASSERT_GE(s.aika, 75);
            ASSERT_LE(s.aika, 255);
            ASSERT_GE(s.koko, 0.45 - 1e-9);
            ASSERT_LE(s.koko, 0.9 + 1e-9);
        } else {
            ASSERT_EQ(s.muoto, 10);
            ASSERT_GE(s.aika, 50);
            ASSERT_LE(s.aika, 170);
            ASSERT_GE(s.koko, 0.225 - 1e-9);
            ASSERT_LE(s.koko, 0.45 + 1e-9);
        }
        ASSERT_GE(s.red, 0.5);
        ASSERT_LE(s.red, 1 + 1e-9);
        ASSERT_LE(s.green, 0.4 + 1e-9);
        ASSERT_LE(s.blue, 0.4 + 1e-9);
    }
    // 1000 expected, sd about 27; round puffs when random(10) <= 7, about 0.7 of them
    EXPECT_GT(puhuja, 880);
    EXPECT_LT(puhuja, 1120);
    EXPECT_GT(pyoreita, puhuja * 0.6);
    EXPECT_LT(pyoreita, puhuja * 0.8);
}

TEST_F(LentoLuvut, AClientThrustsButLeavesTheRestToTheHost)
{
    // On a client the reported buttons thrust and steer the shots, but the heading, the
    // frame's drag, the walls, refuelling, stopping, ship 18's flip, ship 22's held key and
    // the move itself are the host's.
    struct Tapaus {
        const char* mika;
        int laiva;
        bool kaasu, vasen;
        int ampumispuoli;
        float x, kulma, vx, vy;
        double nopeus;
        float odVx, odVy;
    };
    const Tapaus tapaukset[] = {
        // (1.2 + 0.05) / (2.25 x 0.0054 + 1), and no 0.0006 after it
        {"plain thrust", 1, true, true, 1, 50, 0, 1.2f, -0.8f, 0.05, 1.23499477f, -0.792298853f},
        {"outside the wall, no key", 1, false, false, 1, 170, 0, 0.5f, 0, 0.05, 0.5f, 0},
        {"ship 22 without the key", 22, false, false, 1, 50, 30, 0.1f, 0.2f, 0.17, 0.1f, 0.2f},
        {"ship 6 released", 6, false, false, 1, 50, 30, 0.1f, 0.2f, 0.3, 0.1f, 0.2f},
        {"ship 18 pressing", 18, true, false, 1, 50, 30, 0, 0, 0.36, 0.311769128f, 0.180000007f},
        {"ship 14 steering", 14, false, true, 1, 50, 30, 0, 0, 0.05, 0, 0},
    };
    joinpeli = true;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = lentaja(t.laiva, t.x, 30, t.kulma, t.vx, t.vy, t.nopeus);
        p.alus.kaantonopeus = 1.2;
        p.alus.fuel = 60;
        p.kaasu = t.kaasu;
        p.joinleft = t.vasen;
        p.ampumispuoli = t.ampumispuoli;
        p.pati[0].aika = 20;
        p.pati[0].kulma = 40;
        p.liiku();
        EXPECT_NEAR(p.xvauhti, t.odVx, NOPEUS_TARKKUUS);
        EXPECT_NEAR(p.yvauhti, t.odVy, NOPEUS_TARKKUUS);
        EXPECT_EQ(p.x, t.x);
        EXPECT_EQ(p.y, 30);
        EXPECT_EQ(p.kulma, t.kulma);
        EXPECT_EQ(p.fuel, 10);
        EXPECT_FALSE(p.pylos);  // the client's own key goes to the host as it is
        EXPECT_NEAR(p.pati[0].kulma, t.laiva == 14 ? 42.4f : 40, 1e-5);
    }
    joinpeli = false;
}

} // namespace
