// The match world beyond the pilots: asteroids, little men, the three objective modes and the
// end of a match, each rule checked from a small hand-made state.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ctf.h"
#include "domination.h"
#include "peliloppu.h"
#include "sieni.h"
#include "test_frame_ottelu.h"

namespace {

class Maailma : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        // The pilots wait in a far corner and every asteroid apart from the ones a test
        // places stands still in a row along the bottom, well clear of each other.
        for (int i = 0; i < PELAAJIA; i++) {
            player[i].x = -150 + i;
            player[i].y = 110;
            player[i].xvauhti = player[i].yvauhti = 0;
        }
        for (int i = 0; i < ASTEROIDEJA; i++)
            sijoita(i, -150 + 15 * i, -110, 0, 0, 1);
        for (Pati& m : pikkumies)
            m.aika = 0;
        asteroidirajahtaa = false;
        for (bool& u : asteroidiuudestaan)
            u = false;
    }

    static Pati& sijoita(int i, float x, float y, float xv, float yv, float koko)
    {
        Pati& a = asteroidi[i];
        a.x = x;
        a.y = y;
        a.xv = xv;
        a.yv = yv;
        a.koko = koko;
        a.energia = 10;
        return a;
    }

    // The pull of the planet and the one step of motion, as one asteroid on its own takes it.
    static void liike(float& x, float& xv, float y)
    {
        const double r2 = static_cast<double>(x) * x + static_cast<double>(y) * y;
        xv -= static_cast<float>(x / r2 * 0.1);
        x += xv;
    }
};

TEST_F(Maailma, TwoAsteroidsBounceByTheirSizesAsMasses)
{
    // Sizes 2 and 1, the big one moving at 0.1 into the still small one.
    Pati& a = sijoita(0, 50, 0, 0.1f, 0, 2);
    Pati& b = sijoita(1, 51, 0, 0, 0, 1);
    laskeAsteroidit();
    // mu = 1 / (1/2 + 1/1) = 2/3; J = 2 mu |0 - 0.1| = 0.13333, along +x.
    float ax = 50, axv = 0.1f - 0.0666667f;
    float bx = 51, bxv = 0.1333333f;
    liike(ax, axv, 0);
    liike(bx, bxv, 0);
    EXPECT_NEAR(a.xv, axv, 1e-6);
    EXPECT_NEAR(a.x, ax, 1e-5);
    EXPECT_NEAR(b.xv, bxv, 1e-6);
    EXPECT_NEAR(b.x, bx, 1e-5);
    EXPECT_FLOAT_EQ(a.yv, 0);
    EXPECT_FLOAT_EQ(b.yv, 0);
}

TEST_F(Maailma, ContactsCountAtAQuarterPiOfTheSizesAndThePlanetAtNine)
{
    // Two rocks of size 1 touch closer than 2 * 0.25 * pi = 1.5708 (measured after the first
    // one's move); a rock breaks on the planet inside R^2 = 81.
    struct Tapaus {
        float erotus;
        bool kosketus;
    };
    for (const Tapaus& t : {Tapaus{1.55f, true}, Tapaus{1.59f, false}}) {
        sijoita(0, 50, 0, 0, 0, 1);
        Pati& b = sijoita(1, 50 + t.erotus, 0, 0.1f, 0, 1);
        laskeAsteroidit();
        // The push takes no account of which way they move: touching, b gains J = 0.1.
        EXPECT_EQ(b.xv > 0.15f, t.kosketus) << "apart " << t.erotus;
    }
    for (float x : {8.9f, 9.1f}) {
        sijoita(2, x, 0, 0, 0, 1);
        asteroidiuudestaan[2] = false;
        laskeAsteroidit();
        EXPECT_EQ(asteroidiuudestaan[2], x < 9) << "at " << x;
    }
}

TEST_F(Maailma, ARockPushesAShipAsAMassOfAHundredTimesItsSize)
{
    Pati& a = sijoita(0, 50, 0, 0.2f, 0, 1);
    Player& p = aseta(0, 1, 52, 0);
    hylky(p);
    laskeAsteroidit();
    // mu = 1 / (1/100 + 1/paino); J = 2 mu * 0.2, along +x (the ship is ahead of the rock).
    const double paino = alus[1].paino;
    const double j = 2 / (1.0 / 100 + 1 / paino) * 0.2;
    EXPECT_NEAR(p.xvauhti, j / paino, 1e-6);
    float ax = 50, axv = static_cast<float>(0.2 - j / 100);
    liike(ax, axv, 0);
    EXPECT_NEAR(a.xv, axv, 1e-6);
    EXPECT_NEAR(a.x, ax, 1e-5);
}

TEST_F(Maailma, AFastAsteroidIsSlowedAndEveryOneFalls)
{
    Pati& a = sijoita(0, 0, 100, 0, 0.8f, 1);
    laskeAsteroidit();
    // Pull 100 / 10000 * 0.1 = 0.001 towards the centre, then 0.799 > 0.7 is divided by 1.01.
    EXPECT_NEAR(a.yv, 0.799f / 1.01f, 1e-6);
    EXPECT_NEAR(a.y, 100 + 0.799f / 1.01f, 1e-5);
}

TEST_F(Maailma, ThePlanetBreaksAnAsteroidWhichComesBackOutsideTheArena)
{
    int sirpaleetEnnen = elossaSirpaleita();
    sijoita(3, 5, 0, 0, 0, 1);
    laskeAsteroidit();
    const Pati& a = asteroidi[3];
    EXPECT_TRUE(asteroidiuudestaan[3]);
    EXPECT_TRUE(asteroidirajahtaa);
    EXPECT_FALSE(asteroidiuudestaan[2]);
    EXPECT_NEAR(arajahdys.x, 5 - 0.02f, 1e-5);  // where it burst, after its last move
    EXPECT_FLOAT_EQ(a.energia, 10);
    EXPECT_TRUE(std::fabs(a.x) >= 160 || std::fabs(a.y) >= 160) << a.x << ", " << a.y;
    EXPECT_EQ(elossaSirpaleita() - sirpaleetEnnen, sets->detail * 15 + 35);
}

TEST_F(Maailma, ANewAsteroidNeverStartsInsideNorFliesStraightOut)
{
    for (int n = 0; n < 300; n++) {
        sijoita(0, 3, 3, 0, 0, 1);
        laskeAsteroidit();
        const Pati& a = asteroidi[0];
        ASSERT_TRUE(std::fabs(a.x) >= 160 || std::fabs(a.y) >= 160);
        ASSERT_LE(std::fabs(a.x), 192);
        ASSERT_LE(std::fabs(a.y), 192);
        ASSERT_GE(a.koko, 0.8f);
        ASSERT_LE(a.koko, 1.3f);
        double ero = std::fabs(std::atan2(a.yv, a.xv) - std::atan2(a.y, a.x));
        if (ero > M_PI)
            ero = 2 * M_PI - ero;
        ASSERT_GE(ero, 30 * M_PI / 180 - 1e-6);
    }
}

TEST_F(Maailma, OnAClientAsteroidsNeverBreakBySelfButShowTheHostsBursts)
{
    joinpeli = true;
    sijoita(3, 5, 0, 0, 0, 1);
    Player& p = aseta(0, 1, 60, 0);
    hylky(p);
    p.pati[0].aika = 10;
    p.pati[0].x = -90;
    p.pati[0].y = -110;  // on asteroid 4
    laskeAsteroidit();
    EXPECT_FALSE(asteroidiuudestaan[3]);
    EXPECT_FLOAT_EQ(asteroidi[3].energia, 10) << "only a master lets the planet break it";
    EXPECT_FLOAT_EQ(asteroidi[4].energia, 10);
    EXPECT_EQ(p.pati[0].aika, 10);

    const int ennen = elossaSirpaleita();
    asteroidirajahtaa = true;
    arajahdys = {40, 40};
    laskeAsteroidit();
    EXPECT_FALSE(asteroidirajahtaa);
    EXPECT_EQ(elossaSirpaleita() - ennen, sets->detail * 15 + 35);
}

TEST_F(Maailma, ShotsAndRammingWearAsteroidsDown)
{
    // Ramming ships sitting on asteroid 6: ship 14 with a full and an empty tank, ship 15's
    // hull, and ship 1, which does not ram.
    struct Tapaus {
        int laiva;
        bool tyhjaTankki;
        double menetys;  // 0 = none; otherwise the ship's edamage
    };
    const Tapaus tapaukset[] = {{1, false, 0}, {14, false, 1}, {14, true, 0}, {15, false, 1}, {15, true, 1}};
    // Tough rocks, so that a hit wears them down without breaking them.
    for (const Tapaus& t : tapaukset) {
        sijoita(6, -60, -110, 0, 0, 1).energia = 100;
        Player& p = aseta(0, t.laiva, -60, -110);
        hylky(p);
        if (t.tyhjaTankki)
            p.fuel = 0;
        laskeAsteroidit();
        EXPECT_NEAR(100 - asteroidi[6].energia, t.menetys * alus[t.laiva].edamage, 1e-4)
            << "ship " << t.laiva << (t.tyhjaTankki ? ", empty tank" : "");
        if (t.laiva == 14) {
            EXPECT_FLOAT_EQ(p.fuel, 0);
        }
    }

    asteroidi[10].energia = asteroidi[11].energia = 100;
    Player& ampuja = aseta(1, 1, 100, 100);
    hylky(ampuja);
    ampuja.pati[0].aika = 5;
    ampuja.pati[0].x = 0;
    ampuja.pati[0].y = -110;  // asteroid 10
    ampuja.epati[0].aika = 5;
    ampuja.epati[0].x = 15;
    ampuja.epati[0].y = -110;  // asteroid 11
    laskeAsteroidit();
    EXPECT_NEAR(asteroidi[10].energia, 100 - alus[1].damage, 1e-5);
    EXPECT_NEAR(asteroidi[11].energia, 100 - alus[1].edamage, 1e-5);
    EXPECT_EQ(ampuja.pati[0].aika, 0);
    EXPECT_EQ(ampuja.epati[0].aika, 0);
}

TEST_F(Maailma, RocksTakeExactlyTheShotsAPlainWalkOverThePoolsGives)
{
    // Crowded pools of two pilots over the arena and beyond its edge, and rocks in and out of
    // the arena; the rocks stand still, so at test time each one's reach is centred on it.
    // The plain rule: rock by rock, pilot by pilot, slot by slot.
    Player& a = aseta(0, 1, -150, 110);
    Player& b = aseta(1, 21, -148, 110);
    hylky(a);
    hylky(b);
    for (int kierros = 0; kierros < 20; kierros++) {
        for (int i = 0; i < ASTEROIDEJA; i++) {
            Pati& r = sijoita(i, static_cast<float>(random(380) - 190), static_cast<float>(random(280) - 140), 0, 0,
                              static_cast<float>(0.8 + random(0.5)));
            r.energia = 1e6f;
            if (r.x * r.x + r.y * r.y < 100)
                r.x += 30;
        }
        for (Player* p : {&a, &b}) {
            // Most shots crowd round a rock, within a few units: hits and near misses.
            auto paikka = [](Pati& q) {
                const Pati& r = asteroidi[static_cast<int>(random(ASTEROIDEJA - 0.01))];
                q.x = static_cast<float>(r.x + random(10) - 5);
                q.y = static_cast<float>(r.y + random(10) - 5);
            };
            for (int k = 0; k < maksimipadit; k++) {
                Pati& q = p->pati[k];
                q.aika = k < p->alus.maxpadit && random(10) < 8 ? 5 : 0;
                paikka(q);
            }
            for (int k = 0; k < maksimiepadit; k++) {
                Pati& q = p->epati[k];
                q.aika = k < p->alus.maxepadit && random(10) < 5 ? 5 : 0;
                paikka(q);
            }
        }
        float energia[ASTEROIDEJA];
        std::vector<short> pati[2], epati[2];
        for (int i = 0; i < ASTEROIDEJA; i++)
            energia[i] = asteroidi[i].energia;
        for (int n = 0; n < 2; n++) {
            Player& p = player[n];
            for (int k = 0; k < maksimipadit; k++)
                pati[n].push_back(p.pati[k].aika);
            for (int k = 0; k < maksimiepadit; k++)
                epati[n].push_back(p.epati[k].aika);
        }
        for (int i = 0; i < ASTEROIDEJA; i++) {
            const Pati& r = asteroidi[i];
            for (int n = 0; n < 2; n++) {
                const Player& p = player[n];
                auto osuu = [&](const Pati& q, double sade) {
                    const double dx = q.x - r.x, dy = q.y - r.y, raja = (r.koko + sade) * 0.25 * PI;
                    return dx * dx + dy * dy < raja * raja;
                };
                for (int k = 0; k < p.alus.maxpadit; k++)
                    if (pati[n][k] > 0 && osuu(p.pati[k], p.alus.patisade)) {
                        energia[i] -= static_cast<float>(p.alus.damage);
                        pati[n][k] = 0;
                    }
                for (int k = 0; k < p.alus.maxepadit; k++)
                    if (epati[n][k] > 0 && osuu(p.epati[k], p.alus.epatisade)) {
                        energia[i] -= static_cast<float>(p.alus.edamage);
                        epati[n][k] = 0;
                    }
            }
        }
        laskeAsteroidit();
        int osumia = 0;
        for (int i = 0; i < ASTEROIDEJA; i++) {
            ASSERT_EQ(asteroidi[i].energia, energia[i]) << "rock " << i << ", round " << kierros;
            osumia += energia[i] < 1e6f;
        }
        for (int n = 0; n < 2; n++) {
            for (int k = 0; k < maksimipadit; k++)
                ASSERT_EQ(player[n].pati[k].aika, pati[n][k]) << "pilot " << n << " slot " << k;
            for (int k = 0; k < maksimiepadit; k++)
                ASSERT_EQ(player[n].epati[k].aika, epati[n][k]) << "pilot " << n << " special slot " << k;
        }
        EXPECT_GT(osumia, 0) << "the round should have hits to compare";
    }
}

TEST_F(Maailma, ALittleManWaitsItsDelayThenEveryoneTouchingItGains)
{
    Pati& m = pikkumies[7];
    m.x = 20;
    m.y = 20;
    m.aika = 100;
    m.ampumisviive = 2;
    Player& a = aseta(0, 1, 20, 20);
    Player& b = aseta(1, 1, 20.2f, 20);
    const float ea = a.energia, eb = b.energia;
    laskePikkumiehet();
    laskePikkumiehet();
    EXPECT_EQ(m.aika, 98);
    EXPECT_FLOAT_EQ(a.energia, ea);
    laskePikkumiehet();
    EXPECT_EQ(m.aika, 0);
    EXPECT_FLOAT_EQ(a.energia, ea + 1);
    EXPECT_FLOAT_EQ(b.energia, eb + 1);
}

TEST_F(Maailma, AHostReportsALittleManThatIsGone)
{
    hostpeli = true;
    for (pikkumiessiirto& s : siirrot)
        s.aika = 0;
    siirrot[0].aika = 5;  // taken
    Pati& m = pikkumies[42];
    m.x = 1;
    m.y = 2;
    m.aika = 1;
    m.energia = 3;
    m.ampumisviive = 10;
    laskePikkumiehet();
    EXPECT_EQ(siirrot[1].numero, 42);
    EXPECT_FLOAT_EQ(siirrot[1].x, 1);
    EXPECT_FLOAT_EQ(siirrot[1].energia, 3);
    EXPECT_EQ(siirrot[1].aika, 0);
}

// --- Capture the flower ---

class Lippu : public Maailma {
protected:
    void SetUp() override
    {
        Maailma::SetUp();
        players = 3;
        player[0].tiimi = 0;
        player[1].tiimi = 1;
        player[2].tiimi = 1;
        alustaCPisteet();
        aloitaCPisteet();
    }
};

TEST_F(Lippu, OnlyTheTeamsInPlayHaveFlowers)
{
    EXPECT_TRUE(cpiste[0].enabled);
    EXPECT_TRUE(cpiste[1].enabled);
    for (int i = 2; i < CPISTEITA; i++)
        EXPECT_FALSE(cpiste[i].enabled) << i;
    EXPECT_FLOAT_EQ(cpiste[1].x, -140);
    EXPECT_FLOAT_EQ(cpiste[1].y, -100);
}

TEST_F(Lippu, AnEnemyTakesTheFlowerHomeToScore)
{
    aseta(0, 1, -140, -100);  // at team 1's flower
    laskeCPisteet();
    EXPECT_EQ(cpiste[1].player, 0);
    aseta(0, 1, 140, 100);    // back at its own, which is at home
    laskeCPisteet();
    EXPECT_EQ(cpiste[1].player, KOTONA);
    EXPECT_FLOAT_EQ(cpiste[1].x, -140);
    EXPECT_FLOAT_EQ(player[0].pisteet, 25);
    EXPECT_FLOAT_EQ(player[1].pisteet, 0);
}

TEST_F(Lippu, NoCaptureWhileTheOwnFlowerIsAway)
{
    cpiste[1].player = 0;       // pilot 0 carries team 1's flower
    cpiste[0].player = 1;       // while pilot 1 carries team 0's
    aseta(0, 1, 140, 100);
    aseta(1, 1, 60, 60);
    laskeCPisteet();
    EXPECT_EQ(cpiste[1].player, 0);
    EXPECT_FLOAT_EQ(player[0].pisteet, 0);
}

TEST_F(Lippu, ACarrierWhoDiesDropsItAtTheWreckForEnemyOrTeamMate)
{
    cpiste[1].player = 0;
    Player& kantaja = aseta(0, 1, 30, 40);
    kantaja.energia = -1;
    laskeCPisteet();
    EXPECT_EQ(cpiste[1].player, PUDONNUT);
    EXPECT_FLOAT_EQ(cpiste[1].x, 30);
    EXPECT_FLOAT_EQ(cpiste[1].y, 40);

    // A team mate (team 1) sends its own flower home.
    kantaja.x = 100;
    aseta(2, 1, 33, 40);
    laskeCPisteet();
    EXPECT_EQ(cpiste[1].player, KOTONA);
    EXPECT_FLOAT_EQ(cpiste[1].x, -140);

    cpiste[1].player = PUDONNUT;
    cpiste[1].x = 30;
    cpiste[1].y = 40;
    aseta(2, 1, 100, 0);
    aseta(0, 1, 31, 40);  // a live enemy (team 0) picks it up again
    laskeCPisteet();
    EXPECT_EQ(cpiste[1].player, 0);
}

TEST_F(Lippu, AWreckTakesUpNoFlower)
{
    // Pilot 0's wreck lies on the flower it dropped, first in slot order: it neither takes it
    // back nor keeps pilot 2 (team 1) from sending it home; nor does a wreck take a flower at home.
    for (bool kuollut : {true, false}) {
        SCOPED_TRACE(kuollut ? "the wreck's energy below zero" : "the death clock running");
        cpiste[1].player = PUDONNUT;
        cpiste[1].x = 30;
        cpiste[1].y = 40;
        Player& hylky = aseta(0, 1, 30, 40);
        if (kuollut)
            hylky.energia = -1;
        else
            hylky.kuolema = 300;
        aseta(2, 1, 100, 0);
        laskeCPisteet();
        EXPECT_EQ(cpiste[1].player, PUDONNUT);
        aseta(2, 1, 32, 40);
        laskeCPisteet();
        EXPECT_EQ(cpiste[1].player, KOTONA);
        hylky.x = -140;
        hylky.y = -100;
        laskeCPisteet();
        EXPECT_EQ(cpiste[1].player, KOTONA);
    }
}

// --- Domination and the mushroom ---

TEST_F(Maailma, DominationHoldsScoresAndContestedFlowersKeepTheirHolder)
{
    players = 3;
    player[0].tiimi = 0;
    player[1].tiimi = 1;
    player[2].tiimi = 2;
    alustaDPisteet();
    aseta(0, 1, 140, 100);
    aseta(1, 1, -140, -100);
    laskeDPisteet();
    EXPECT_EQ(dpiste[0].tiimi, 0);
    EXPECT_EQ(dpiste[1].tiimi, 1);
    EXPECT_FLOAT_EQ(player[0].pisteet, 0.005f);
    EXPECT_FLOAT_EQ(player[2].pisteet, 0);

    aseta(2, 1, 141, 101);  // team 2 joins team 0 at flower 0: contested
    aseta(1, 1, 139, 99);   // and team 1 leaves its flower for it
    laskeDPisteet();
    EXPECT_EQ(dpiste[0].tiimi, 0);
    EXPECT_EQ(dpiste[1].tiimi, 1);

    // One team holding both gains 0.01 a frame per pilot.
    player[1].tiimi = 0;
    player[2].tiimi = 0;
    const float ennen = player[1].pisteet;
    aseta(1, 1, -140, -100);
    laskeDPisteet();
    EXPECT_EQ(dpiste[1].tiimi, 0);
    EXPECT_NEAR(player[1].pisteet - ennen, 0.01f, 1e-6);
}

TEST_F(Maailma, EatingTheMushroomScoresForTheTeamAndItLandsAwayFromThePlanet)
{
    players = 3;
    player[0].tiimi = 4;
    player[1].tiimi = 5;
    player[2].tiimi = 4;
    alustaSPisteet();
    EXPECT_EQ(spiste[0].x, 0);
    EXPECT_EQ(spiste[0].y, 50);
    aseta(0, 1, 3, 47);  // distance 4.24
    laskeSPisteet();
    EXPECT_FLOAT_EQ(player[0].pisteet, 10);
    EXPECT_FLOAT_EQ(player[2].pisteet, 10);
    EXPECT_FLOAT_EQ(player[1].pisteet, 0);
    EXPECT_TRUE(spiste[0].uusiks);
    for (int n = 0; n < 500; n++) {
        aseta(0, 1, static_cast<float>(spiste[0].x), static_cast<float>(spiste[0].y));
        laskeSPisteet();
        const int x = spiste[0].x, y = spiste[0].y;
        ASSERT_GE(x * x + y * y, 500);
        ASSERT_LE(std::abs(x), 160);
        ASSERT_LE(std::abs(y), 120);
    }
}

// --- The end of a match ---

TEST_F(Maailma, TheEndTestOfEachKindOfMatch)
{
    enum Rooli { PAIKALLINEN, HOST, CLIENT };
    struct Tapaus {
        const char* nimi;
        int gamemode;
        Rooli rooli;
        float pisteet[3];
        int tiimit[3];
        int loppu;
    };
    // The local limit (fullcredits 30) and the network one (mpcredits 50) differ, so a test
    // against the wrong one shows.
    static const Tapaus tapaukset[] = {
        {"local objective, below its limit", 2, PAIKALLINEN, {29.9f, 10, 0}, {0, 1, 2}, 0},
        {"local objective, at its limit", 3, PAIKALLINEN, {10, 30, 0}, {0, 1, 2}, 1},
        {"local objective, the network limit does not count", 4, PAIKALLINEN, {10, 0, 49}, {0, 1, 2}, 1},
        {"hosted objective, past the local limit only", 2, HOST, {10, 49.9f, 0}, {0, 1, 2}, 0},
        {"hosted objective, at the network limit", 4, HOST, {10, 0, 50}, {0, 1, 2}, 1},
        {"joined objective, at the network limit", 3, CLIENT, {50, 0, 0}, {0, 1, 2}, 1},
        {"credits, two teams in", 0, HOST, {10, -1, 5}, {0, 1, 2}, 0},
        {"credits, one team left", 1, HOST, {10, -1, 5}, {0, 1, 0}, 1},
        {"credits, nobody left", 0, HOST, {-1, -1, -1}, {0, 1, 2}, 1},
        {"unknown mode", 7, HOST, {100, 100, 100}, {0, 1, 2}, 0},
    };
    players = 3;
    fullcredits = 30;
    mpcredits = 50;
    for (const Tapaus& t : tapaukset) {
        gamemode = t.gamemode;
        hostpeli = t.rooli == HOST;
        joinpeli = t.rooli == CLIENT;
        for (int i = 0; i < 3; i++) {
            player[i].pisteet = t.pisteet[i];
            player[i].tiimi = t.tiimit[i];
        }
        EXPECT_EQ(peliloppu(), t.loppu) << t.nimi;
        EXPECT_EQ(pisteraja(), t.rooli == PAIKALLINEN ? 30 : 50) << t.nimi;
    }
    hostpeli = joinpeli = false;
    mpcredits = 250;
}

TEST_F(Maailma, TheVictoryScreenShowsTheWinnersAndTheirCredits)
{
    players = 4;
    pistepeli = true;
    gamemode = 0;
    const float krediitit[4] = {12.7f, -1, 30.6f, -1};
    const int laivat[4] = {1, 2, 7, 3};
    for (int i = 0; i < 4; i++) {
        aseta(i, laivat[i], 0, 0);
        player[i].pisteet = krediitit[i];
    }
    Voittajat v = laskeVoittajat();
    ASSERT_EQ(v.maara, 2);
    EXPECT_EQ(v.paikat[0], 0);
    EXPECT_EQ(v.paikat[1], 2);
    // Truncated after each addition: 12 + price(1), then + 30, + price(7).
    int odotettu = static_cast<int>(12.7f);
    odotettu = static_cast<int>(odotettu + alus[1].pistemaara);
    odotettu = static_cast<int>(odotettu + 30.6f);
    odotettu = static_cast<int>(odotettu + alus[7].pistemaara);
    EXPECT_EQ(v.krediitit, odotettu);

    for (int i = 0; i < 4; i++)
        player[i].pisteet = -1;
    EXPECT_EQ(laskeVoittajat().maara, 0) << "both last teams out in one frame: a draw";

    gamemode = 2;
    fullcredits = 50;
    for (int i = 0; i < 4; i++) {
        player[i].pisteet = i == 1 || i == 3 ? 50 : 20;
        player[i].tiimi = i % 2;
    }
    v = laskeVoittajat();
    EXPECT_EQ(v.tiimi, 1);
    ASSERT_EQ(v.maara, 2);
    EXPECT_EQ(v.paikat[1], 3);

    // The winning team is the last one at the limit of this match: locally the credits setting,
    // in a network match the network one.
    players = 3;
    const float pisteet[3] = {50, 30, 30};
    const int tiimit[3] = {1, 0, 0};
    for (int i = 0; i < 3; i++) {
        player[i].pisteet = pisteet[i];
        player[i].tiimi = tiimit[i];
    }
    mpcredits = 20;
    v = laskeVoittajat();
    EXPECT_EQ(v.tiimi, 1) << "locally only pilot 0 has reached 50";
    EXPECT_EQ(v.maara, 1);
    hostpeli = true;
    v = laskeVoittajat();
    EXPECT_EQ(v.tiimi, 0) << "hosting, the limit is 20: pilot 2 is the last one at it";
    EXPECT_EQ(v.maara, 2);
    hostpeli = false;
    mpcredits = 250;
}

} // namespace
