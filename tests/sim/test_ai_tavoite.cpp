// The computer pilot's objective layer: the goal it picks in each mode's typical situations,
// the steering that flies it to a place (keys worked out from the numbers), and the proof that
// plain and credit matches keep the rules' keys exactly.
#include <cmath>
#include <vector>

#include "Player_ai.h"
#include "Player_ai_tavoite.h"
#include "ctf.h"
#include "domination.h"
#include "ohjaus.h"
#include "sieni.h"
#include "test_frame_ottelu.h"

namespace {

// --- Steering ---

OhjausRunko runko(double kulma, double kaanto, int vakio, int kaantyy, double nopeus = 0.003)
{
    OhjausRunko r = {-100, 60, 0, 0, kulma, nopeus, kaanto, 0, 0, vakio, vakio && !kaantyy, 0, kaantyy};
    return r;
}

TEST(Ohjaus, KeysToAPlaceByTheShipsFlightTraits)
{
    struct Tapaus {
        const char* mika;
        OhjausRunko r;
        double mx, my;
        int ylosEnnen;
        int ylos, vasen, oikea;
    };
    OhjausRunko liikkuu = runko(0, 2, 0, 0);
    liikkuu.xv = 0.3;
    OhjausRunko vedossa = runko(0, 2, 0, 0);
    vedossa.vetoy = 0.005;
    const Tapaus tapaukset[] = {
        // At rest, goal 50 ahead: the wanted velocity 0.3 along the nose: thrust, no turn.
        {"ahead", runko(0, 2, 0, 0), -50, 60, 0, 1, 0, 0},
        // 90 degrees left: turn, no thrust beyond 30 degrees off.
        {"to the left", runko(0, 2, 0, 0), -100, 110, 0, 0, 1, 0},
        // Already at 0.3 towards it: nothing to change.
        {"at speed", liikkuu, -50, 60, 0, 0, 0, 0},
        // Pulled up at 0.005 a frame: lean against forty frames of it, (0.3, -0.2) is 33.7
        // degrees right: turn right, no thrust yet.
        {"against the pull", vedossa, -50, 60, 0, 0, 0, 1},
        // Thrust sets the speed: thrust when within 20 degrees (10 right), turn past 1.75.
        {"speed ship, 10 right", runko(0, 3.5, 1, 0, 0.31), -100 + 50 * std::cos(0.174533), 60 - 50 * std::sin(0.174533), 0, 1, 0, 1},
        {"speed ship, 30 right", runko(0, 3.5, 1, 0, 0.31), -100 + 50 * std::cos(0.523599), 60 - 50 * std::sin(0.523599), 0, 0, 0, 1},
        // Turning round on a new press of thrust: the goal behind (178.9 degrees, left).
        {"turns round on a press", runko(0, 1.4, 1, 1, 0.36), -150, 61, 0, 1, 1, 0},
        {"thrust held last frame", runko(0, 1.4, 1, 1, 0.36), -150, 61, 1, 0, 1, 0},
        // 10 to the left lies inside its turning circle (radius 14.73 about (-100, 74.73)):
        // fly straight on.
        {"inside the turning circle", runko(0, 1.4, 1, 1, 0.36), -100, 70, 0, 0, 0, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const OhjausNapit n = ohjaaPaikkaan(&t.r, t.mx, t.my, t.ylosEnnen);
        EXPECT_EQ(n.ylos, t.ylos);
        EXPECT_EQ(n.vasen, t.vasen);
        EXPECT_EQ(n.oikea, t.oikea);
    }
}

TEST(Ohjaus, AGoalBehindThePlanetIsReachedByWayOfAPointBesideIt)
{
    struct Tapaus {
        const char* mika;
        double x, y, mx, my, ox, oy;
    };
    const Tapaus tapaukset[] = {
        // Straight through the centre: a point 88 (1.6 x 55) to the side.
        {"through the centre", -100, 0, 100, 0, 0, 88},
        // Inside the danger radius (55): straight out from the planet first.
        {"too near the planet", 10, 0, 100, 100, 88, 0},
        // A line passing 60 from the centre needs no detour.
        {"clear of it", -100, 60, 100, 60, 100, 60},
        // A goal near the planet shrinks the radius to 0.8 x 20.6155 = 16.49; the way passes
        // at (0, 5), inside it: by (0, 1.6 x 16.49).
        {"goal near the planet", -100, 5, 20, 5, 0, 1.28 * 20.6155281280883},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        double mx = t.mx, my = t.my;
        kierraPlaneetta(t.x, t.y, &mx, &my);
        EXPECT_NEAR(mx, t.ox, 1e-9);
        EXPECT_NEAR(my, t.oy, 1e-9);
    }
}

// --- Goals ---

class Tavoite : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        for (int i = 0; i < PELAAJIA; i++)
            player[i].ihmispelaaja = false;
    }

    void TearDown() override
    {
        gamemode = 1;
        Ottelu::TearDown();
    }

    // n pilots, teams 0, 1, 0, 1, ..., far from every objective, in mode `moodi`.
    void ottelu(int moodi, int n)
    {
        gamemode = moodi;
        players = n;
        for (int i = 0; i < n; i++) {
            aseta(i, 1, 0, static_cast<float>(-110 + 10 * i));
            player[i].tiimi = i % 2;
        }
        alustaCPisteet();
        aloitaCPisteet();
        alustaDPisteet();
        aloitaDPisteet();
        alustaSPisteet();
    }

    static void paikka(int i, double x, double y)
    {
        SCOPED_TRACE(testing::Message() << "pilot " << i);
        Aitavoite g;
        ASSERT_TRUE(aitavoite(player[i], g));
        EXPECT_TRUE(g.paikka);
        EXPECT_EQ(g.kohde, -1);
        EXPECT_NEAR(g.x, x, 1e-4);
        EXPECT_NEAR(g.y, y, 1e-4);
    }

    static void jahti(int i, int kohde)
    {
        SCOPED_TRACE(testing::Message() << "pilot " << i);
        Aitavoite g;
        ASSERT_TRUE(aitavoite(player[i], g));
        EXPECT_FALSE(g.paikka);
        EXPECT_EQ(g.kohde, kohde);
    }

    static void eiTavoitetta(int i)
    {
        Aitavoite g;
        EXPECT_FALSE(aitavoite(player[i], g)) << "pilot " << i;
    }
};

TEST_F(Tavoite, PlainAndCreditMatchesAndWrecksHaveNoGoal)
{
    for (int moodi : {0, 1}) {
        ottelu(moodi, 4);
        eiTavoitetta(0);
    }
    ottelu(4, 4);
    player[2].kuolema = 300;
    eiTavoitetta(2);
}

TEST_F(Tavoite, CaptureTheFlowerRoles)
{
    // Team 0 (slots 0, 2) is at home at (140, 100), team 1 (slots 1, 3) at (-140, -100).
    ottelu(3, 4);
    paikka(0, -140, -100);  // everything at home: both go for the enemy flower
    paikka(2, -140, -100);

    cpiste[1].player = 0;   // 0 carries it: home with it
    paikka(0, 140, 100);
    aseta(2, 1, 30, 30);    // 2 escorts it
    player[2].tiimi = 0;
    aseta(0, 1, 60, 70).tiimi = 0;
    paikka(2, 60, 70);

    cpiste[0].player = 1;   // and 1 has team 0's: the carrier waits at home, 2 hunts 1
    paikka(0, 140, 100);
    jahti(2, 1);
    player[2].kuolema = 300;  // with 2 dead nobody else can: the carrier hunts 1 itself
    jahti(0, 1);
    player[2].kuolema = 0;

    // Team 0's flower dropped at (50, 50): the first free pilot of the team, and the nearest,
    // fetch it; the carrier waits at home.
    cpiste[0].player = PUDONNUT;
    cpiste[0].x = 50;
    cpiste[0].y = 50;
    paikka(2, 50, 50);
    paikka(0, 140, 100);
    cpiste[1].player = KOTONA;
    aseta(0, 1, -100, -100).tiimi = 0;
    paikka(0, 50, 50);
    paikka(2, 50, 50);
}

TEST_F(Tavoite, CaptureTheFlowerKeepsAGuardHomeInATeamOfThree)
{
    ottelu(3, 6);  // team 0: slots 0, 2, 4
    paikka(0, 140, 100);
    paikka(2, -140, -100);
    paikka(4, -140, -100);
    aseta(1, 1, 110, 90).tiimi = 1;  // an enemy 31.6 from team 0's home: the guard fights it
    eiTavoitetta(0);
}

TEST_F(Tavoite, DominationTakesTheNearestFreeFlowerSpreadsAndHoldsAContestedOne)
{
    ottelu(2, 4);  // flowers at (140, 100) and (-140, -100)
    aseta(0, 1, 100, 80).tiimi = 0;
    aseta(2, 1, 110, 90).tiimi = 0;
    paikka(0, 140, 100);    // the nearest
    paikka(2, -140, -100);  // the second of the team: the other one

    dpiste[0].tiimi = 0;    // team 0 holds the first: one takes the other, one stays
    paikka(0, -140, -100);
    paikka(2, 140, 100);

    aseta(0, 1, 141, 100).tiimi = 0;  // on the held flower, an enemy 20 away: hold it
    aseta(1, 1, 160, 100).tiimi = 1;
    paikka(0, 140, 100);
    player[1].x = 175;                // 35 away: no contest, on to the free one
    paikka(0, -140, -100);

    dpiste[1].tiimi = 0;    // both held: spread over them
    aseta(0, 1, 0, 100).tiimi = 0;
    paikka(0, 140, 100);
    paikka(2, -140, -100);
}

TEST_F(Tavoite, TheMushroomIsRacedFor)
{
    ottelu(4, 2);
    spiste[0].x = 30;
    spiste[0].y = -40;
    paikka(0, 30, -40);
    paikka(1, 30, -40);
}

// A goal's flight takes over thrust and turning; firing stays the rules'.
TEST_F(Tavoite, AFlightToTheGoalTakesTheKeysAndFiringStaysTheRules)
{
    ottelu(4, 2);
    spiste[0].x = -100;
    spiste[0].y = 110;            // the mushroom 90 degrees left of pilot 0
    Player& p = aseta(0, 1, -100, 60, 0);
    p.tiimi = 0;
    aseta(1, 1, -80, 60).tiimi = 1;  // an enemy 20 ahead, in reach (28)
    p.ailiiku();
    EXPECT_FALSE(p.pylos);
    EXPECT_TRUE(p.pleft);
    EXPECT_FALSE(p.pright);
    EXPECT_TRUE(p.pfire);
    // The rules alone would thrust at the enemy and hold the nose there.
    aisaannoilla(p);
    EXPECT_TRUE(p.pylos);
}

unsigned napit(const Player& p)
{
    return p.pylos | p.pleft << 1 | p.pright << 2 | p.pfire << 3 | p.pease << 4;
}

void asetaNapit(Player& p, unsigned n)
{
    p.pylos = n & 1;
    p.pleft = n & 2;
    p.pright = n & 4;
    p.pfire = n & 8;
    p.pease = n & 16;
}

// How many computer pilots' keys differ, frame by frame over a crowded match, between the goal
// layer and the rules alone, each thinking from the same state (the AI changes nothing else).
std::vector<int> erot(int ruutuja)
{
    std::vector<int> e;
    for (int f = 0; f < ruutuja; f++) {
        int n = 0;
        for (int i = 0; i < players; i++) {
            Player& p = player[i];
            const unsigned ennen = napit(p);
            aisaannoilla(p);
            const unsigned saannoin = napit(p);
            asetaNapit(p, ennen);
            p.ailiiku();
            n += napit(p) != saannoin;
            asetaNapit(p, ennen);  // the frame thinks again from the same keys
        }
        e.push_back(n);
        calculateFrame(f);
    }
    return e;
}

TEST_F(Tavoite, PlainAndCreditMatchesKeepTheRulesKeysEveryFrame)
{
    for (int moodi : {0, 1, 3}) {
        SCOPED_TRACE(moodi);
        tungos(99);
        for (int i = 0; i < players; i++)
            player[i].tiimi = i % 2;
        alustaCPisteet();
        aloitaCPisteet();
        gamemode = moodi;
        pistepeli = moodi == 0;
        long yht = 0;
        for (int n : erot(300))
            yht += n;
        if (moodi == 3)
            EXPECT_GT(yht, 0) << "capture the flower flies by its goals";
        else
            EXPECT_EQ(yht, 0);
        pistepeli = false;
    }
}

} // namespace
