// The computer pilot: whom it hunts, where it aims, and the keys the per-ship rows press in the
// situations where the ships differ most; the planet's avoidance; the same keys every time.
#include <cmath>
#include <vector>

#include "Player_ai.h"
#include "test_frame_ottelu.h"

namespace {

class Tekoaly : public Ottelu {
protected:
    void SetUp() override
    {
        tietokoneidenOttelu();
    }

    // A computer pilot on ship `laiva` far from the planet at (-100, 60), heading `kulma`,
    // and its target (slot 1, ship 1) at distance `d` in direction `suunta` (degrees), at rest.
    Player& kaksintaistelu(int laiva, float kulma, double d, double suunta = 0)
    {
        players = 2;
        Player& p = aseta(0, laiva, -100, 60, kulma);
        const double a = suunta * PI / 180;
        aseta(1, 1, static_cast<float>(-100 + d * std::cos(a)), static_cast<float>(60 + d * std::sin(a)));
        return p;
    }
};

TEST_F(Tekoaly, TheTargetIsTheNearestEnemyAndTiesGoToTheLowerSlot)
{
    // Pilot 0 at (100, 0) looks at slots 1..3 at the given offsets.
    struct Tapaus {
        const char* mika;
        float d1[2], d2[2], d3[2];
        short kuolema2;
        int tiimi1, tiimi2, tiimi3;
        bool aikohteet;
        int odotettu;
    };
    const Tapaus tapaukset[] = {
        {"the nearest of three enemies", {0, 30}, {0, -20}, {40, 0}, 0, 1, 2, 3, false, 2},
        {"a tie goes to the lower slot", {0, 20}, {0, -20}, {40, 0}, 0, 1, 2, 3, false, 1},
        {"a wreck is passed over", {0, 30}, {0, -20}, {40, 0}, 20, 1, 2, 3, false, 1},
        {"a pilot nearly assembled counts", {0, 30}, {0, -20}, {40, 0}, 19, 1, 2, 3, false, 2},
        {"a teammate is passed over", {0, 30}, {0, -20}, {40, 0}, 0, 1, 0, 3, false, 1},
        {"only teammates and wrecks: the nearest of any kind", {0, 30}, {0, -20}, {40, 0}, 300, 0, 2, 0,
         false, 2},
        {"only teammates with ai vs ai: nobody", {0, 30}, {0, -20}, {40, 0}, 0, 0, 0, 0, true, -1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        players = 4;
        sets->aikohteet = t.aikohteet;
        Player& p = aseta(0, 1, 100, 0);
        p.tiimi = 0;
        aseta(1, 1, 100 + t.d1[0], t.d1[1]).tiimi = t.tiimi1;
        aseta(2, 1, 100 + t.d2[0], t.d2[1]).tiimi = t.tiimi2;
        aseta(3, 1, 100 + t.d3[0], t.d3[1]).tiimi = t.tiimi3;
        player[2].kuolema = t.kuolema2;
        EXPECT_EQ(aikohde(p), t.odotettu);
    }
}

TEST_F(Tekoaly, NoTargetWhenAloneOrOutOfCredits)
{
    players = 1;
    EXPECT_EQ(aikohde(aseta(0, 1, 100, 0)), -1);

    // In a credit match a pilot who is out is no target, wrecks and teams aside.
    players = 2;
    pistepeli = true;
    aseta(0, 1, 100, 0).pisteet = 10;
    aseta(1, 1, 100, 20).pisteet = -1;
    EXPECT_EQ(aikohde(player[0]), -1);
    player[1].pisteet = 0;
    EXPECT_EQ(aikohde(player[0]), 1);
    pistepeli = false;
}

TEST_F(Tekoaly, WithoutATargetItNeitherFiresNorUsesItsSpecial)
{
    players = 1;
    Player& p = aseta(0, 13, -100, 60);
    p.pfire = p.pease = p.palas = true;
    p.pylos = p.pleft = true;
    p.ailiiku();
    EXPECT_FALSE(p.pfire);
    EXPECT_FALSE(p.pease);
    // Far from the planet nothing else is decided: the other keys stay as they were.
    EXPECT_TRUE(p.pylos);
    EXPECT_TRUE(p.pleft);
    EXPECT_FALSE(p.pright);
    EXPECT_TRUE(p.palas);
}

TEST_F(Tekoaly, TheLeadAngleOfAFastAndASlowProjectile)
{
    struct Tapaus {
        const char* mika;
        int laiva;
        float tx, ty, txv, tyv, oxv;
        double odotettu;
    };
    const Tapaus tapaukset[] = {
        // Ship 2 (shots at 1, range 30) moving at 0.2 along x; target 20 ahead at (0.05, 0.1):
        // each axis closes at its own speed: kx = 0.05 / (1 + 0.2), ky = 0.1 / (1 + 0);
        // L = |(20 kx + 20, 20 ky)| = 20.9290 <= 30, aim = atan2(L ky, 20 + L kx).
        {"fast shot, target in reach", 2, 20, 0, 0.05f, 0.1f, 0.2f, 0.0999393506},
        // 40 away L > 30: straight at it.
        {"fast shot, out of reach", 2, 40, 10, 0.05f, 0.1f, 0.2f, std::atan2(10.0, 40.0)},
        // Ship 7 (mines at 0.008): t = 50 / 0.004, L = sqrt(t) 0.05 = 5.59017, k = sqrt(L / 0.004)
        // = 37.3837, aim = atan2(40 - 0.04 k, 30 + 0.03 k).
        {"slow mine", 7, 30, 40, 0.03f, -0.04f, 0, 0.8910431034},
        // Ship 15's mines fly at exactly 0.05 and ship 6 shoots no projectile: no lead.
        {"drifting mines", 15, 30, 40, 0.03f, -0.04f, 0, 0.9272952180},
        {"a zap", 6, 30, 40, 0.03f, -0.04f, 0, 0.9272952180},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = aseta(0, t.laiva, 0, 0);
        p.xvauhti = t.oxv;
        Player& k = aseta(1, 1, t.tx, t.ty);
        k.xvauhti = t.txv;
        k.yvauhti = t.tyv;
        EXPECT_NEAR(johtokulma(p, k), t.odotettu, 1e-6);
    }
}

TEST_F(Tekoaly, Ship13LetsGoOfItsChargeOnlyWhenAimedChargedAndInRange)
{
    // Range 100 x 0.5 = 50; it lets go within 40, aimed within 3 degrees, charge over 250.
    struct Tapaus {
        const char* mika;
        float kulma;
        double d;
        float lataus;
        bool liipaisin, odotettu;
    };
    const Tapaus tapaukset[] = {
        {"aimed, charged, in range: let go", 0, 30, 300, true, false},
        {"charge only 250: hold", 0, 30, 250, true, true},
        {"5 degrees off: hold", 5, 30, 300, true, true},
        {"41 away: hold", 0, 41, 300, true, true},
        {"not yet charging: press", 0, 30, 300, false, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = kaksintaistelu(13, t.kulma, t.d);
        p.pati[0].aika = 50;
        p.pati[0].energia = t.lataus;
        p.pfire = t.liipaisin;
        p.ailiiku();
        EXPECT_EQ(p.pfire, t.odotettu);
    }
}

TEST_F(Tekoaly, Ship4FiresAShellWhenAimedAndHoldsItWhileItClosesIn)
{
    struct Tapaus {
        const char* mika;
        float kulma;
        short aika;
        float sxv, syv;
        bool odotettu;
    };
    const Tapaus tapaukset[] = {
        {"no shell, 5 degrees off", 5, 0, 0, 0, true},
        {"no shell, 10 degrees off", 10, 0, 0, 0, false},
        // A shell half-way, flying at the target; the heading no longer matters.
        {"shell flying at the target", 90, 50, 0.8f, 0, true},
        {"shell flying 70 degrees off", 0, 50, 0.8f * 0.342f, 0.8f * 0.94f, false},
        {"shell flying away", 0, 50, -0.8f, 0, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = kaksintaistelu(4, t.kulma, 60);
        Pati& s = p.pati[0];
        s.aika = t.aika;
        s.x = -70;
        s.y = 60;
        s.xv = t.sxv;
        s.yv = t.syv;
        p.ailiiku();
        EXPECT_EQ(p.pfire, t.odotettu);
    }
}

TEST_F(Tekoaly, Ship22TurnsAwayWhenCloseAndTowardsWhenFar)
{
    // Heading 0; the target 60 degrees to the left, or 120. Ship 8 turns away only from a
    // target behind it within 40.
    struct Tapaus {
        const char* mika;
        int laiva;
        double d, suunta;
        bool vasen;
    };
    const Tapaus tapaukset[] = {
        {"close ahead: away", 22, 30, 60, false},
        {"far ahead: towards", 22, 100, 60, true},
        {"middle distance ahead: towards", 22, 60, 60, true},
        {"middle distance behind: away", 22, 60, 120, false},
        {"far behind: towards", 22, 100, 120, true},
        {"ship 8, close ahead: towards", 8, 30, 60, true},
        {"ship 8, close behind: away", 8, 30, 120, false},
        {"ship 8, behind beyond 40: towards", 8, 60, 120, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = kaksintaistelu(t.laiva, 0, t.d, t.suunta);
        p.ailiiku();
        EXPECT_EQ(p.pleft, t.vasen);
        EXPECT_EQ(p.pright, !t.vasen);
    }
}

TEST_F(Tekoaly, Ship18HuntsTheNearestAsteroidWhenOutOfFuel)
{
    // Heading -45: up (the target) is to the left, down is to the right, and 0 (no asteroid in
    // the arena) is to the left.
    struct Tapaus {
        const char* mika;
        float fuel;
        float a1[2], a2[2];
        bool vasen;
    };
    const Tapaus tapaukset[] = {
        {"with fuel, at the target above", 35, {-100, 30}, {1000, 1000}, true},
        {"without fuel, at the asteroid below", 5, {-100, 30}, {1000, 1000}, false},
        {"the nearer asteroid wins", 5, {-100, 30}, {-100, 75}, true},
        {"an asteroid near the edge is no aim", 5, {-100, -10}, {-100, 112}, false},
        {"no asteroid: direction 0", 5, {1000, 1000}, {1000, 1000}, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = kaksintaistelu(18, -45, 30, 90);
        p.fuel = t.fuel;
        asteroidi[3].x = t.a1[0];
        asteroidi[3].y = t.a1[1];
        asteroidi[7].x = t.a2[0];
        asteroidi[7].y = t.a2[1];
        p.pylos = true;
        p.ailiiku();
        EXPECT_EQ(p.pleft, t.vasen);
        EXPECT_EQ(p.pright, !t.vasen);
        EXPECT_FALSE(p.pylos) << "ship 18 flies by itself";
    }
    Player& p = kaksintaistelu(18, 0, 30, 0);
    p.pylos = true;
    p.ailiiku();
    EXPECT_FALSE(p.pylos) << "not even with the target dead ahead";
}

TEST_F(Tekoaly, TheCollectorChasesTheLastLiveLittleMan)
{
    // Ship 10 heading 90; the target far to the right would turn it right.
    struct Tapaus {
        const char* mika;
        float vy;
        float m1[2], m2[2];
        short aika1, aika2;
        bool pylos, vasen, oikea;
    };
    const Tapaus tapaukset[] = {
        // Slowly: towards the man by the nose. 135 degrees lies left of 90.
        {"one man up left", 0, {-110, 70}, {0, 0}, 100, 0, true, true, false},
        // The later slot decides: 45 degrees lies right of 90.
        {"the later man decides", 0, {-110, 70}, {-90, 70}, 100, 100, true, false, true},
        {"a dead later man does not", 0, {-110, 70}, {-90, 70}, 100, 0, true, true, false},
        // Falling fast (velocity at -90) and close: by the flight path; 45 lies left of -90.
        {"close and fast: by the flight path", -0.5f, {-98, 62}, {0, 0}, 100, 0, true, true, false},
        // No man: ship 0's rule, thrust only beyond 2/3 of its range (30), and steering again.
        {"no man: the hunt goes on", 0, {0, 0}, {0, 0}, 0, 0, false, false, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        Player& p = kaksintaistelu(10, 90, 20, 0);
        p.yvauhti = t.vy;
        pikkumies[4].x = t.m1[0];
        pikkumies[4].y = t.m1[1];
        pikkumies[4].aika = t.aika1;
        pikkumies[9].x = t.m2[0];
        pikkumies[9].y = t.m2[1];
        pikkumies[9].aika = t.aika2;
        p.ailiiku();
        EXPECT_EQ(p.pylos, t.pylos);
        EXPECT_EQ(p.pleft, t.vasen);
        EXPECT_EQ(p.pright, t.oikea);
    }
    pikkumies[4].aika = pikkumies[9].aika = 0;
}

TEST_F(Tekoaly, AShipDriftingAtThePlanetIsTurnedAndThrusts)
{
    // Ship 1 (danger radius 45) 30 right of the planet, nose and velocity nearly at the centre.
    // The target far below would turn it left; the planet turns it towards the side its
    // velocity already leans to.
    struct Tapaus {
        const char* mika;
        float yv, kulma;
        bool vasen, oikea;
    };
    const Tapaus tapaukset[] = {
        // vang = pi - 0.067: d < 0, heading within pi/5 of the velocity: right.
        {"leaning up", 0.02f, 176, false, true},
        // vang = -pi + 0.067, brought to pi + 0.067: d > 0: left.
        {"leaning down", -0.02f, -176, true, false},
        // Nose 60 degrees off the velocity: both turns off.
        {"nose off the velocity", 0.02f, 120, false, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        players = 2;
        Player& p = aseta(0, 1, 30, 0, t.kulma);
        p.xvauhti = -0.3f;
        p.yvauhti = t.yv;
        aseta(1, 1, 30, -110);
        p.pylos = false;
        p.ailiiku();
        EXPECT_TRUE(p.pylos);
        EXPECT_EQ(p.pleft, t.vasen);
        EXPECT_EQ(p.pright, t.oikea);
    }
}

TEST_F(Tekoaly, ShipsThatFleeWithTheirSpecialPressItNearThePlanet)
{
    // 15 left of the planet, nose outward, falling in: ship 14 flees with its special (its own
    // row alone would not press it, the target being far); ship 1 has no such escape; without
    // a target the escape is dropped.
    // Drifting almost sideways it is only the pull that brings it in (velocity without the
    // pull: (0.001 - 15 x 0.08 / 15^2.3, 0.05), just past a right angle to the centre): no escape.
    struct Tapaus {
        const char* mika;
        int laiva;
        float xv, yv;
        bool kohde, pease;
    };
    const Tapaus tapaukset[] = {
        {"ship 14 flees", 14, 0.2f, 0, true, true},
        {"ship 1 does not", 1, 0.2f, 0, true, false},
        {"no target: dropped", 14, 0.2f, 0, false, false},
        {"drawn in by the pull alone: no escape", 14, 0.001f, 0.05f, true, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        players = t.kohde ? 2 : 1;
        Player& p = aseta(0, t.laiva, -15, 0, 180);
        p.xvauhti = t.xv;
        p.yvauhti = t.yv;
        aseta(1, 1, -100, 100);
        p.ailiiku();
        EXPECT_EQ(p.pease, t.pease);
        EXPECT_TRUE(p.pylos);
    }
}

TEST_F(Tekoaly, KeysNoRuleTouchesKeepTheirValue)
{
    // Ship 4 firing keeps its special key as it was, whichever it was.
    for (bool ennen : {false, true}) {
        Player& p = kaksintaistelu(4, 0, 60);
        p.pease = ennen;
        p.ailiiku();
        ASSERT_TRUE(p.pfire);
        EXPECT_EQ(p.pease, ennen);
    }
    // Not firing, it presses it.
    Player& p = kaksintaistelu(4, 20, 60);
    p.ailiiku();
    EXPECT_FALSE(p.pfire);
    EXPECT_TRUE(p.pease);
}

// The keys of every computer pilot over a crowded match, frame by frame.
std::vector<unsigned> napit(int ruutuja)
{
    std::vector<unsigned> v;
    for (int f = 0; f < ruutuja; f++) {
        calculateFrame(f);
        for (int i = 0; i < players; i++) {
            const Player& p = player[i];
            v.push_back(p.pylos | p.pleft << 1 | p.pright << 2 | p.pfire << 3 | p.pease << 4);
        }
    }
    return v;
}

TEST_F(Tekoaly, IdenticalMatchesGiveIdenticalKeys)
{
    std::vector<unsigned> kerrat[2];
    for (std::vector<unsigned>& k : kerrat) {
        tungos(99);
        k = napit(400);
    }
    ASSERT_EQ(kerrat[0].size(), kerrat[1].size());
    EXPECT_TRUE(kerrat[0] == kerrat[1]);
    // And they are a fight: someone fires.
    unsigned tuli = 0;
    for (unsigned n : kerrat[0])
        tuli |= n & 8;
    EXPECT_TRUE(tuli);
}

} // namespace
