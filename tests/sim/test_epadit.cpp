// Special projectiles: who each law hurts on a master and on a client, the planet's three rules,
// the seekers' steps, the leech, drones, grenades, the gravity well, slime, both cluster bombs'
// bursts with a full and a short pool, mines, the timed bomb's blast, and slime on a pilot.
// Pools are set up directly; nothing here needs the special key.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Player_epadit.h"
#include "test_frame_ottelu.h"
#include "tilasto.h"

namespace {

const double PII = static_cast<double>(3.1415927f);

class Erikoiset : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        players = 3;
        // The owner, an enemy and a third pilot, far apart; every pilot on a team of its own.
        aseta(0, 1, -150, -110);
        aseta(1, 1, 50, 50);
        aseta(2, 1, 150, 110);
        joinpeli = hostpeli = false;
        limalaitetaan = false;
    }

    void TearDown() override
    {
        joinpeli = hostpeli = false;
        Ottelu::TearDown();
    }

    static Pati& erikois(Player& p, int i, float x, float y, float xv = 0, float yv = 0, short aika = 30,
                         float energia = 5)
    {
        return pati(p.epati[i], x, y, xv, yv, aika, energia);
    }

    static int elossa(const Player& p)
    {
        int n = 0;
        for (int i = 0; i < maksimiepadit; i++)
            n += p.epati[i].aika > 0;
        return n;
    }
};

// --- Who gets hurt ---

TEST_F(Erikoiset, EachLawHurtsItsOwnerAndAnEnemyAsItsShipSaysOnAMasterAndOnAClient)
{
    // A projectile placed right on a pilot, one frame. Ships 8, 9 and 23 hurt on every
    // machine; the others only on a master. 8, 20, 21, 22 (and the creeper, and the bombs
    // of 16 and 23) hurt their own pilot; 1, 2, 9, 13 and 17 never do.
    struct Tapaus {
        int laiva;
        short aika;
        double omistajalle, kohteelle;  // energy lost on a master
        bool kaikilla;                  // ... and on a client too
    };
    const Tapaus tapaukset[] = {
        {1, 30, 0, 1, false},   {2, 30, 0, 0, false} /* uses no slots */, {3, 30, 5, 5, false},    {8, 30, 4, 4, true},
        {9, 30, 0, 1.5, true},  {13, 30, 0, 0, false},  {16, 30, 1.5, 1.5, false}, {17, 30, 0, 3, false},
        {20, 30, 2, 2, false},  {21, 30, 2.5, 2.5, false}, {22, 30, 1.5, 1.5, false}, {23, 2, 85, 85, true},
    };
    for (const Tapaus& t : tapaukset)
        for (bool omalle : {true, false})
            for (bool client : {false, true}) {
                SCOPED_TRACE(testing::Message() << "ship " << t.laiva << (omalle ? " on its owner" : " on an enemy")
                                                << (client ? ", client" : ", master"));
                Player& p = aseta(0, t.laiva, -150, -110);
                Player& kohde = aseta(1, 1, 50, 50);
                const Player& osuttu = omalle ? p : kohde;
                erikois(p, 0, osuttu.x, osuttu.y, 0, 0, t.aika);
                joinpeli = client;
                std::srand(5);
                Ottelutilasto tilastot{};
                for (int& o : tilastot.viimeinenOsuja)
                    o = OSUJA_EI;
                tilasto = &tilastot;
                p.liikutaePadit();
                tilasto = nullptr;
                const double odotus = (!client || t.kaikilla) ? (omalle ? t.omistajalle : t.kohteelle) : 0;
                EXPECT_FLOAT_EQ(p.energia, static_cast<float>(alus[t.laiva].energia - (omalle ? odotus : 0)));
                EXPECT_FLOAT_EQ(kohde.energia, static_cast<float>(alus[1].energia - (omalle ? 0 : odotus)));
                // The statistics count a hit on another pilot with what it took; one's own are none.
                const bool osuma = !omalle && odotus > 0;
                EXPECT_EQ(tilastot.osumat[0], osuma ? 1 : 0);
                EXPECT_NEAR(tilastot.vahinko[0], osuma ? odotus : 0, 1e-4);
                EXPECT_EQ(tilastot.viimeinenOsuja[1], osuma ? 0 : OSUJA_EI);
                joinpeli = false;
            }
}

TEST_F(Erikoiset, AStandardBoltFliesAndOnAMasterHitsOnceAndPushes)
{
    Player& p = aseta(0, 1, -150, -110);
    Player& kohde = player[1];
    Pati& vapaa = erikois(p, 0, 40, 10, 0.5f, -0.25f, 30);
    Pati& osuva = erikois(p, 1, 49, 50, 1, 0, 30);
    p.liikutaePadit();
    EXPECT_EQ(vapaa.aika, 29);
    EXPECT_FLOAT_EQ(vapaa.x, 40.5f);
    EXPECT_FLOAT_EQ(vapaa.y, 9.75f);
    EXPECT_FLOAT_EQ(vapaa.xv, 0.5f);
    EXPECT_FLOAT_EQ(vapaa.yv, -0.25f);
    EXPECT_EQ(osuva.aika, 0);
    EXPECT_FLOAT_EQ(kohde.energia, 15 - 1);
    // Pushed by the bolt's velocity times epatipotkasu 0.05.
    EXPECT_FLOAT_EQ(kohde.xvauhti, 0.05f);
    EXPECT_FLOAT_EQ(kohde.yvauhti, 0);
    // Ship 0's raised shield stops the bolt: it flies on.
    Player& kilpi = aseta(1, 0, 50, 50);
    kilpi.suojapaalla = true;
    Pati& torjuttu = erikois(p, 1, 49, 50, 1, 0, 30);
    p.liikutaePadit();
    EXPECT_EQ(torjuttu.aika, 29);
    EXPECT_FLOAT_EQ(kilpi.energia, 50);
}

TEST_F(Erikoiset, ThePlanetSwallowsOnAMasterAndPullsAsEachKindSays)
{
    struct Tapaus {
        int laiva;
        float x, y;
        bool client, poistuu, vetaa;
    };
    const Tapaus tapaukset[] = {
        // P1: swallowed or pulled, on a master only.
        {1, 6, 5, false, true, false},   {1, 6, 5, true, false, false},
        {1, 30, 0, false, false, true},  {1, 30, 0, true, false, false},
        {22, -25, 20, false, false, true},
        // P2: swallowed on a master, never pulled.
        {3, 3, 4, false, true, false},   {3, 3, 4, true, false, false},
        {9, 30, 0, false, false, false}, {5, 3, -4, false, true, false},
        {13, -3, 4, false, true, false},
        // P3: swallowed on a master, pulled everywhere.
        {8, 30, 0, true, false, true},   {8, 6, 5, false, true, true},
        {4, 30, 0, true, false, true},   {4, 3, 4, false, true, true},
        // No planet at all.
        {16, 6, 5, false, false, false}, {17, 3, 4, false, false, false}, {23, 3, 4, false, false, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " at " << t.x << "," << t.y
                                        << (t.client ? " client" : " master"));
        Player& p = aseta(0, t.laiva, -150, -110);
        players = 1;  // nothing to seek, hit or pull
        Pati& s = erikois(p, 0, t.x, t.y, 0, 0, 3000);
        joinpeli = t.client;
        std::srand(9);
        p.liikutaePadit();
        players = 3;
        joinpeli = false;
        EXPECT_EQ(s.aika <= 0, t.poistuu);
        if (t.laiva == 22 || t.laiva == 4)
            continue;  // their own velocity changes too
        const double r2 = static_cast<double>(t.x) * t.x + static_cast<double>(t.y) * t.y;
        EXPECT_NEAR(s.xv, t.vetaa ? -t.x / r2 * 0.1 : 0, 1e-7);
        EXPECT_NEAR(s.yv, t.vetaa ? -t.y / r2 * 0.1 : 0, 1e-7);
    }
}

// --- Seekers ---

TEST_F(Erikoiset, ACreeperCrawlsAtTheNearestEnemyAndOneWithoutAnEnemyKeepsTheLastOffset)
{
    Player& p = aseta(0, 3, -150, -110);
    player[2].tiimi = p.tiimi;  // a teammate nearer than the enemy is not chased
    player[2].x = 35;
    player[2].y = 50;
    Pati& lahella = erikois(p, 0, 40, 50);                 // 10 from the enemy at (50, 50)
    Pati& kaukana = erikois(p, 1, 1000, 1000);             // 560 and more from everyone
    p.liikutaePadit();
    EXPECT_FLOAT_EQ(lahella.x, 40.25f);                    // easevauhti 0.25 along -e/d
    EXPECT_FLOAT_EQ(lahella.y, 50);
    // With d 560 and the offset (-10, 0) the first creeper saw.
    EXPECT_FLOAT_EQ(kaukana.x, static_cast<float>(1000 + 10.0 / 560 * 0.25));
    EXPECT_FLOAT_EQ(kaukana.y, 1000);
    // The first projectile of a pass with no enemy stands still.
    Pati& yksin = erikois(p, 0, 1000, 1000);
    kaukana.aika = 0;
    p.liikutaePadit();
    EXPECT_FLOAT_EQ(yksin.x, 1000);
    // Touching its own teammate within (0.6 + 2.4) * 0.6 = 1.8 bursts it on him.
    Pati& kaveriin = erikois(p, 0, 36.7f, 50);
    p.liikutaePadit();
    EXPECT_EQ(kaveriin.aika, 0);
    EXPECT_FLOAT_EQ(player[2].energia, 15 - 5);
    // Just beyond it, nothing.
    Pati& ohi = erikois(p, 0, 36.85f, 50);
    p.liikutaePadit();
    EXPECT_GT(ohi.aika, 0);
    EXPECT_FLOAT_EQ(player[2].energia, 15 - 5);
}

TEST_F(Erikoiset, ALeechDrainsFuelEveryFrameItTouchesAndIsNeverConsumed)
{
    Player& p = aseta(0, 4, -150, -110);
    Player& kohde = player[1];
    kohde.fuel = 100;
    Pati& s = erikois(p, 0, 50.5f, 50, 0, 0, 20000);
    p.liikutaePadit();
    // One frame by hand: e = (0.5, 0) -> (0.5, 0.01), d = 0.5; velocity (0.05, 0.05) + the
    // target's (0, 0), dragged by 1 / (1 * 0.006 + 1), less e / d * 0.0055.
    const double xv = 0.05 / 1.006 - 0.5 / 0.5 * 0.0055, yv = 0.05 / 1.006 - 0.01 / 0.5 * 0.0055;
    EXPECT_FLOAT_EQ(kohde.fuel, 97.5f);
    EXPECT_NEAR(s.xv, xv, 1e-7);
    EXPECT_NEAR(s.yv, yv, 1e-7);
    EXPECT_FLOAT_EQ(s.x, static_cast<float>(50.5f + static_cast<float>(xv)));
    EXPECT_NEAR(s.kulma, std::atan2(0.01, 0.5) * 180 / PII - 180, 1e-4);
    EXPECT_EQ(s.aika, 19999);
    for (int f = 0; f < 30; f++)
        p.liikutaePadit();
    EXPECT_FLOAT_EQ(kohde.fuel, 100 - 31 * 2.5f);
    EXPECT_GT(s.aika, 0);
    // An empty tank stays at 0.
    kohde.fuel = 1;
    p.liikutaePadit();
    EXPECT_FLOAT_EQ(kohde.fuel, 0);
}

TEST_F(Erikoiset, ALeechInThePlanetBurstsIntoFiftySparksOnAMaster)
{
    Player& p = aseta(0, 4, -150, -110);
    erikois(p, 0, 3, 4, 0, 0, 20000);
    p.liikutaePadit();
    EXPECT_EQ(p.epati[0].aika, 0);
    EXPECT_EQ(elossaSirpaleita(), 50);
    for (int i = 0; i < sirpaleita; i++) {
        const Sirpale& d = sirpale[i];
        if (d.aika <= 0)
            continue;
        EXPECT_LE(d.xv * d.xv + d.yv * d.yv, 0.09);
        EXPECT_EQ(d.maxaika, 150);
        EXPECT_GE(d.aika, 50);
        EXPECT_LE(d.aika, 150);
    }
}

TEST_F(Erikoiset, ADroneHuntsHoldsOffZapsAndComesHomeToHealItsOwnerByOne)
{
    struct Tapaus {
        float dx;          // from the enemy (ship 1, radius 2.4), along x
        short viive;       // cooldown before the frame
        bool client;
        float xJalkeen;    // offset after the frame
        bool zap, poistuu;
    };
    const Tapaus tapaukset[] = {
        {20, 0, false, 19.76f, false, false},  // far: 0.24 closer
        {3.7f, 0, false, 3.7f, true, false},    // in the band 3.6..3.9: zaps
        {3.7f, 0, true, 3.7f, true, false},     // a client draws the line, deals nothing
        {3.7f, 5, false, 3.7f, false, false},   // cooling down: holds
        {3, 0, false, 3.24f, false, false},     // too close: backs off
        {3.55f, 0, false, 3.79f, false, false}, // just inside the band's near edge: backs off
        {0.5f, 0, false, 0.5f, false, true},    // right on it: gone
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "at " << t.dx << " cooldown " << t.viive << (t.client ? " client" : ""));
        Player& p = aseta(0, 5, -150, -110);
        Player& kohde = aseta(1, 1, 50, 50);
        Pati& s = erikois(p, 0, 50 + t.dx, 50, 0, 0, 4000);
        s.ampumisviive = t.viive;
        joinpeli = t.client;
        p.liikutaePadit();
        joinpeli = false;
        EXPECT_NEAR(s.x, 50 + t.xJalkeen, 1e-5);
        EXPECT_FLOAT_EQ(s.y, 50);
        EXPECT_FLOAT_EQ(s.kulma, 90);
        EXPECT_EQ(s.aika <= 0, t.poistuu);
        EXPECT_EQ(s.ampumisviive, t.zap ? 30 : std::max(t.viive - 1, 0));
        EXPECT_FLOAT_EQ(kohde.energia, static_cast<float>(15 - (t.zap && !t.client ? 0.12 : 0)));
        const Viivakasa& v = p.viivat[0];
        EXPECT_EQ(v.aika > 0, t.zap);
        if (t.zap) {
            EXPECT_FLOAT_EQ(static_cast<float>(v.x1), 50 + t.dx);
            EXPECT_FLOAT_EQ(static_cast<float>(v.x2), 50);
            EXPECT_EQ(v.r, 1);
            EXPECT_EQ(v.g, 1);
            EXPECT_EQ(v.aika, 2);
        }
        p.viivat[0].aika = 0;
    }

    // Coming home in the last third of its life: 0.24 towards the owner, and inside the
    // owner's radius (4.4) it is gone and gives exactly one point of energy.
    Player& p = aseta(0, 5, -150, -110);
    p.energia = 20;
    Pati& kotiin = erikois(p, 0, -146, -110, 0, 0, 1000);
    Pati& matkalla = erikois(p, 1, -130, -110, 0, 0, 1000);
    p.liikutaePadit();
    EXPECT_EQ(kotiin.aika, 0);
    EXPECT_FLOAT_EQ(p.energia, 21);
    EXPECT_FLOAT_EQ(matkalla.x, -130.24f);
    EXPECT_GT(matkalla.aika, 0);
}

TEST_F(Erikoiset, ADroneWithNoEnemyDriftsToPilotZeroOrPilotOneWhenItsOwnerIsZero)
{
    for (int omistaja : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "owner " << omistaja);
        for (int j = 0; j < 3; j++)
            player[j].tiimi = 0;
        Player& p = aseta(omistaja, 5, 0, -100);
        const Player& kohde = player[omistaja == 0 ? 1 : 0];
        Pati& s = erikois(p, 0, kohde.x + 100, kohde.y, 0, 0, 4000);
        p.liikutaePadit();
        // d stays 560: the step is (100 / 560) * 0.24 towards it.
        EXPECT_NEAR(s.x, kohde.x + 100 - 100.0 / 560 * 0.24, 1e-4);
        EXPECT_FLOAT_EQ(s.y, kohde.y);
        s.aika = 0;
    }
}

// --- Grenades, wells, slime ---

TEST_F(Erikoiset, AGrenadeTurnsBackAtTheWallsAndSpraysGritOffWhatItHits)
{
    Player& p = aseta(0, 8, -150, -110);
    Pati& ulkona = erikois(p, 0, 170, -130, 0.1f, 0, 500);
    p.liikutaePadit();
    // Nudged by 0.02 inward on both axes before it moves, and turned along its velocity.
    EXPECT_FLOAT_EQ(ulkona.xv, 0.08f);
    EXPECT_FLOAT_EQ(ulkona.yv, 0.02f);
    EXPECT_FLOAT_EQ(ulkona.x, 170.08f);
    EXPECT_NEAR(ulkona.kulma, std::atan2(0.02, 0.08) * 180 / PII, 1e-4);

    Player& kohde = player[1];
    Pati& osuva = erikois(p, 1, 49.5f, 50, 0.5f, 0, 500);
    p.liikutaePadit();
    EXPECT_EQ(osuva.aika, 0);
    EXPECT_FLOAT_EQ(kohde.energia, 15 - 4);
    EXPECT_FLOAT_EQ(kohde.xvauhti, 0.25f);  // 0.5 * epatipotkasu 0.5
    EXPECT_EQ(elossaSirpaleita(), sets->detail * 50 + 150);
    for (int i = 0; i < sirpaleita; i++) {
        const Sirpale& d = sirpale[i];
        if (d.aika <= 0)
            continue;
        EXPECT_LE((d.xv - 0.5) * (d.xv - 0.5) + d.yv * d.yv, 0.01 + 1e-9);
        EXPECT_EQ(d.red, d.green);
        EXPECT_EQ(d.green, d.blue);
        EXPECT_EQ(d.maxaika, 75);
    }
}

TEST_F(Erikoiset, TheWellPullsPilotsAndShotsAndBurnsShieldedShipZeroToo)
{
    Player& p = aseta(0, 9, -150, -110);
    Player& kilpi = aseta(1, 0, 50, 50);
    kilpi.suojapaalla = true;
    Player& kauempana = aseta(2, 16, 89.9f, 50);
    Pati& kaivo = erikois(p, 0, 51, 50, 0, 0, 3000);
    // Shots of pilot 2: one 10 from the well, one right in it (reach (1 + 0.7) * 0.785).
    Pati& laukaus = kauempana.pati[0];
    laukaus = Pati();
    laukaus.x = 51;
    laukaus.y = 60;
    laukaus.aika = 50;
    laukaus.energia = 5;
    Pati& reunalla = kauempana.pati[1];
    reunalla = laukaus;
    reunalla.x = 51 - 39.9f;
    reunalla.y = 50;
    Pati& pommi = erikois(kauempana, 0, 51.5f, 50, 0, 0, 60, 1);
    p.liikutaePadit();
    EXPECT_FLOAT_EQ(kaivo.x, 51);
    // Ship 0 at 1: inside (1 + 2.6) * 0.785, so it burns with its shield up, and is pulled by
    // w / d^2 * 0.08 * 200 / 200 with w = (-1, 0).
    EXPECT_FLOAT_EQ(kilpi.energia, 50 - 1.5f);
    EXPECT_NEAR(kilpi.xvauhti, 0.08, 1e-7);
    EXPECT_FLOAT_EQ(kilpi.yvauhti, 0);
    // Ship 16 at 38.9, just inside the reach of 40: pulled by w / d^2 * 0.08 * 200 / 550, not burnt.
    const double w = 89.9f - 51.0;
    EXPECT_NEAR(kauempana.xvauhti, -w / (w * w) * 0.08 * 200 / 550, 1e-8);
    EXPECT_FLOAT_EQ(kauempana.energia, static_cast<float>(alus[16].energia));
    // The shot 10 off: pulled by w / d^2 * 0.4; the bomb inside the reach: pulled, loses 1.5
    // and dies below 0.
    EXPECT_NEAR(laukaus.yv, -10.0 / 100 * 0.4, 1e-7);
    const double wr = (51 - 39.9f) - 51.0;
    EXPECT_NEAR(reunalla.xv, -wr / (wr * wr) * 0.4, 1e-7);
    EXPECT_EQ(laukaus.aika, 50);
    EXPECT_NEAR(pommi.xv, -0.5 / 0.25 * 0.4, 1e-6);
    EXPECT_EQ(pommi.aika, 0);
    // Every frame again.
    p.liikutaePadit();
    EXPECT_FLOAT_EQ(kilpi.energia, 50 - 3.0f);
}

// The wells find the projectiles they pull through cells; whatever the crowd, every pool must
// end exactly as a plain walk gives: well by well in slot order, pilot by pilot, primary
// before special, slot by slot.
TEST_F(Erikoiset, WellsPullAndBurnExactlyAsAPlainWalkOverEveryProjectile)
{
    struct Kopio {
        std::vector<Pati> padit[2];
    };
    const int laivat[] = {9, 16, 21, 9, 1, 4, 8, 23};
    players = 8;
    int vedettyja = 0, poltettuja = 0;
    for (unsigned siemen = 1; siemen <= 6; siemen++) {
        const bool client = siemen % 3 == 0;
        SCOPED_TRACE(testing::Message() << "seed " << siemen << (client ? ", client" : ", master"));
        std::srand(siemen);
        // Everything crowded into a box around (40, 30), where the wells are too.
        for (int j = 0; j < players; j++) {
            Player& t = aseta(j, laivat[j], static_cast<float>(random(120) - 20), static_cast<float>(random(100) - 20));
            for (int laji = 0; laji < 2; laji++) {
                Pati* padit = laji ? t.epati : t.pati;
                const int n = static_cast<int>(laji ? t.alus.maxepadit : t.alus.maxpadit);
                for (int i = 0; i < n; i++) {
                    Pati& q = padit[i];
                    q = Pati();
                    q.aika = random(10) < 7 ? static_cast<short>(2 + random(100)) : 0;
                    q.x = static_cast<float>(random(120) - 20);
                    q.y = static_cast<float>(random(100) - 20);
                    q.xv = static_cast<float>(random(2) - 1);
                    q.yv = static_cast<float>(random(2) - 1);
                    q.energia = static_cast<float>(random(4) - 0.5);
                }
            }
        }
        Player& p = player[0];
        // Some shots sit right on a well after it moves, some exactly where a well is.
        for (int k = 0; k < 3; k++) {
            const Pati& w = p.epati[k];
            Pati& q = player[2 + k].pati[k];
            q.aika = 5;
            q.x = w.x + w.xv;
            q.y = w.y + w.yv;
        }
        std::vector<Kopio> kopiot(players);
        for (int j = 0; j < players; j++) {
            kopiot[j].padit[0].assign(player[j].pati, player[j].pati + maksimipadit);
            kopiot[j].padit[1].assign(player[j].epati, player[j].epati + maksimiepadit);
        }
        std::vector<bool> toimii(maksimiepadit);
        for (int i = 0; i < maksimiepadit; i++)
            toimii[i] = i < p.alus.maxepadit && p.epati[i].aika > 0;

        joinpeli = client;
        p.liikutaePadit();
        joinpeli = false;

        // The wells act from where they moved to, each once.
        const Alus& a = p.alus;
        for (int w = 0; w < maksimiepadit; w++) {
            if (!toimii[w])
                continue;
            const Pati& kaivo = p.epati[w];
            for (int j = 1; j < players; j++) {
                const Player& t = player[j];
                const double sateet[2] = {t.alus.patisade, t.alus.epatisade};
                const double maarat[2] = {t.alus.maxpadit, t.alus.maxepadit};
                for (int laji = 0; laji < 2; laji++)
                    for (int i = 0; i < maarat[laji]; i++) {
                        Pati& q = kopiot[j].padit[laji][i];
                        if (q.aika <= 0)
                            continue;
                        const double wx = static_cast<double>(q.x) - kaivo.x, wy = static_cast<double>(q.y) - kaivo.y;
                        const double d2 = wx * wx + wy * wy, d = std::sqrt(d2);
                        if (!(d < 40))
                            continue;
                        if (d2 > 0) {
                            q.xv = static_cast<float>(q.xv - wx / d2 * 0.08 * 5);
                            q.yv = static_cast<float>(q.yv - wy / d2 * 0.08 * 5);
                            vedettyja++;
                        }
                        if (!client && d < (a.epatisade + sateet[laji]) * 0.785) {
                            q.energia = static_cast<float>(q.energia - a.edamage);
                            if (q.energia < 0)
                                q.aika = 0;
                            poltettuja++;
                        }
                    }
            }
        }
        for (int j = 1; j < players; j++)
            for (int laji = 0; laji < 2; laji++) {
                const Pati* padit = laji ? player[j].epati : player[j].pati;
                const std::vector<Pati>& v = kopiot[j].padit[laji];
                for (size_t i = 0; i < v.size(); i++)
                    if (padit[i].xv != v[i].xv || padit[i].yv != v[i].yv || padit[i].aika != v[i].aika ||
                        padit[i].energia != v[i].energia || padit[i].x != v[i].x || padit[i].y != v[i].y) {
                        ADD_FAILURE() << "pilot " << j << (laji ? " special " : " primary ") << i << ": xv "
                                      << padit[i].xv << " yv " << padit[i].yv << " aika " << padit[i].aika
                                      << " energia " << padit[i].energia << ", the plain walk gives " << v[i].xv
                                      << " " << v[i].yv << " " << v[i].aika << " " << v[i].energia;
                        break;
                    }
            }
    }
    // The crowds must really have been pulled and burnt.
    EXPECT_GT(vedettyja, 5000);
    EXPECT_GT(poltettuja, 20);
}

TEST_F(Erikoiset, SlimeThrowersStickToEnemiesOnlyAndSlimeStopsAtThirtyBlobs)
{
    Player& p = aseta(0, 13, -150, -110);
    Player& kohde = player[1];
    Player& kaveri = aseta(2, 1, -100, 0);
    kaveri.tiimi = p.tiimi;
    // (1 + 2.4) * 0.6 = 2.04 from each.
    Pati& viholliseen = erikois(p, 0, 52, 50);
    Pati& ohi = erikois(p, 3, 50, 47.9f);
    Pati& kaveriin = erikois(p, 1, -100, 1);
    Pati& omaan = erikois(p, 2, -150, -109);
    p.liikutaePadit();
    EXPECT_EQ(viholliseen.aika, 0);
    EXPECT_GT(ohi.aika, 0);
    EXPECT_EQ(kohde.limacount, 1);
    EXPECT_EQ(kohde.lima[0].aika, 400);
    EXPECT_GT(kaveriin.aika, 0);
    EXPECT_GT(omaan.aika, 0);
    EXPECT_EQ(kaveri.limacount, 0);
    EXPECT_EQ(p.limacount, 0);

    // Blobs sit from -0.75 to 1.5 * 0.785 * radius - 0.75 off the centre; a host announces
    // each; the 31st changes nothing.
    hostpeli = true;
    for (int n = 1; n < 40; n++)
        kohde.lisaalima();
    EXPECT_EQ(kohde.limacount, LIMOJA);
    for (int n = 0; n < LIMOJA; n++) {
        EXPECT_EQ(kohde.lima[n].aika, 400);
        EXPECT_GE(kohde.lima[n].x, -0.75f);
        EXPECT_LE(kohde.lima[n].x, static_cast<float>(1.5 * 0.785 * 2.4 - 0.75));
        EXPECT_GE(kohde.lima[n].y, -0.75f);
    }
    EXPECT_TRUE(limalaitetaan);
    EXPECT_EQ(netlima.player, 1);
    EXPECT_EQ(netlima.kohta, LIMOJA - 1);
    EXPECT_FLOAT_EQ(netlima.x, kohde.lima[LIMOJA - 1].x);
    limalaitetaan = false;
    kohde.lisaalima();
    EXPECT_FALSE(limalaitetaan);
    EXPECT_EQ(kohde.limacount, LIMOJA);
    // The respawn wipes it.
    kohde.uudestaan(alus[1]);
    EXPECT_EQ(kohde.limacount, 0);
}

// --- Cluster bombs ---

TEST_F(Erikoiset, ShipSixteensRedBombGivesTwentyGreenAndThreeHundredBlueWhenThePoolAllows)
{
    Player& p = aseta(0, 16, -150, -110);
    players = 1;
    Pati& pommi = erikois(p, 0, 0, 60, 0.5f, 0, 1);
    pommi.r = 1;
    p.liikutaePadit();
    EXPECT_EQ(elossa(p), 20);
    // The first child takes slot 0 (the bomb's own), n = 19: at 3.5 u(2 pi 19 / 20), flying
    // 0.4 along it, for 35 frames, green. Children after slot 0 fly their first frame at once.
    const double a = 2 * PII * 19 / 20;
    EXPECT_NEAR(p.epati[0].x, 3.5 * std::cos(a), 1e-5);
    EXPECT_NEAR(p.epati[0].y, 60 + 3.5 * std::sin(a), 1e-5);
    EXPECT_NEAR(p.epati[0].xv, 0.4 * std::cos(a), 1e-6);
    EXPECT_EQ(p.epati[0].aika, 35);
    EXPECT_EQ(p.epati[1].aika, 34);
    EXPECT_EQ(p.epati[0].g, 1);
    EXPECT_EQ(p.epati[0].r, 0);
    int vihreita = 0;
    for (int f = 0; f < 40; f++) {
        p.liikutaePadit();
        if (f == 0)
            vihreita = elossa(p);
    }
    EXPECT_EQ(vihreita, 20);
    int sinisia = 0;
    for (int i = 0; i < maksimiepadit; i++)
        sinisia += p.epati[i].aika > 0 && p.epati[i].b == 1;
    EXPECT_EQ(sinisia, 300);
    EXPECT_EQ(elossa(p), 300);
    for (int f = 0; f < 40; f++)
        p.liikutaePadit();
    EXPECT_EQ(elossa(p), 0) << "a blue one just goes";
}

TEST_F(Erikoiset, ShipSixteensBombsOnlyTryPilotsBelowAndLeftOfThreePastThem)
{
    // Against ship 16 (reach (5 + 2.4) * 0.785 = 5.81) a bomb 4 right of the pilot hits, one 4
    // left of it does not: the pilot must be less than 3 beyond it on each axis.
    struct Tapaus {
        float dx, dy;  // bomb - pilot
        bool osuu;
    };
    const Tapaus tapaukset[] = {{4, 0, true}, {-4, 0, false}, {0, 4, true}, {0, -4, false}, {-2.9f, -2.9f, true}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "bomb at " << t.dx << "," << t.dy);
        Player& p = aseta(0, 16, -150, -110);
        Player& kohde = aseta(1, 16, 50, 50);
        Pati& s = erikois(p, 0, 50 + t.dx, 50 + t.dy, 0, 0, 30);
        p.liikutaePadit();
        EXPECT_EQ(s.aika <= 0, t.osuu);
        EXPECT_FLOAT_EQ(kohde.energia, static_cast<float>(alus[16].energia - (t.osuu ? 1.5 : 0)));
    }
}

TEST_F(Erikoiset, ABurstIntoAShortPoolPlacesFewerAndNeverWritesPastIt)
{
    struct Tapaus {
        int laiva;
        int paikkoja;
        int elossa;  // after the bursts
    };
    // Ship 16: a red bomb in slot 0 and the 20 greens bursting at once into 100 slots; ship 21:
    // its fan into 12.
    // The scan only moves on, so the greens' own slots behind it stay free.
    const Tapaus tapaukset[] = {{16, 100, 81}, {16, 21, 2}, {21, 12, 12}, {21, 40, 30}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.laiva << " in " << t.paikkoja << " slots");
        Player& p = aseta(0, t.laiva, -150, -110);
        players = 1;
        p.alus.maxepadit = t.paikkoja;
        for (int i = 0; i < maksimiepadit; i++)
            p.epati[i] = Pati();
        for (int i = t.paikkoja; i < maksimiepadit; i++)
            p.epati[i].x = 12345;
        if (t.laiva == 16) {
            for (int i = 1; i <= 20; i++) {
                erikois(p, i, 0, 60 + i, 0, 0, 1).g = 1;
            }
        } else {
            erikois(p, 0, 0, 60, 0, 0, 1).r = 1;
        }
        p.liikutaePadit();
        EXPECT_EQ(elossa(p), t.elossa);
        for (int i = t.paikkoja; i < maksimiepadit; i++)
            ASSERT_EQ(p.epati[i].x, 12345) << "slot " << i;
    }
}

TEST_F(Erikoiset, ShipTwentyOnesBombOpensAFanAroundItsPilotsHeading)
{
    Player& p = aseta(0, 21, -150, -110, 30);
    players = 1;
    Pati& pommi = erikois(p, 0, 0, 60, 0.2f, -0.1f, 1);
    pommi.r = 1;
    std::srand(11);
    p.liikutaePadit();
    EXPECT_EQ(elossa(p), 30);
    // Slot 0 takes n = 30: a = 360 + 30 degrees, 1.3 * 3.4 out, fresh energy, green.
    const Pati& eka = p.epati[0];
    const double a = (30 * 12 + 30) * PII / 180;
    EXPECT_NEAR(eka.x, 3.4 * 1.3 * std::cos(a), 1e-5);
    EXPECT_NEAR(eka.y, 60 + 3.4 * 1.3 * std::sin(a), 1e-5);
    EXPECT_EQ(eka.aika, 50);
    EXPECT_EQ(eka.energia, 6);
    EXPECT_EQ(eka.g, 1);
    EXPECT_EQ(eka.r, 0);
    EXPECT_EQ(eka.kulma, 0);
    // Its speed on top of the bomb's is 0.7 * (0.15 .. 0.5) along a, per axis.
    const double vx = (eka.xv - 0.2) / std::cos(a), vy = (eka.yv + 0.1) / std::sin(a);
    EXPECT_GE(vx, 0.7 * 0.15 - 1e-6);
    EXPECT_LE(vx, 0.7 * 0.5 + 1e-6);
    EXPECT_GE(vy, 0.7 * 0.15 - 1e-6);
    EXPECT_LE(vy, 0.7 * 0.5 + 1e-6);
    // A green one at its end just goes.
    for (int i = 0; i < maksimiepadit; i++)
        if (p.epati[i].aika > 0)
            p.epati[i].aika = 1;
    p.liikutaePadit();
    EXPECT_EQ(elossa(p), 0);
}

// --- Mines and the timed bomb ---

TEST_F(Erikoiset, AMineHurtsWhoeverComesWithinItsReachButNotItsLayerNorARaisedShield)
{
    struct Tapaus {
        int kohdeAlus;
        bool kilpi;
        float dx;
        bool osuu;
    };
    // Reach (2 + 2.4) * 0.785 = 3.454 for ship 1, (2 + 2.6) * 0.785 = 3.611 for ship 0.
    const Tapaus tapaukset[] = {{1, false, 3.45f, true}, {1, false, 3.46f, false}, {0, false, 3.6f, true},
                                {0, true, 0, false}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "ship " << t.kohdeAlus << " at " << t.dx << (t.kilpi ? " shield" : ""));
        Player& p = aseta(0, 17, -150, -110);
        Player& kohde = aseta(1, t.kohdeAlus, 50, 50);
        kohde.suojapaalla = t.kilpi;
        Pati& miina = erikois(p, 0, 50 + t.dx, 50);
        Pati& omalla = erikois(p, 1, -150, -110);
        p.liikutaePadit();
        EXPECT_EQ(miina.aika <= 0, t.osuu);
        EXPECT_FLOAT_EQ(kohde.energia, static_cast<float>(alus[t.kohdeAlus].energia - (t.osuu ? 3 : 0)));
        EXPECT_EQ(miina.x, 50 + t.dx) << "a mine never moves";
        EXPECT_EQ(omalla.aika, 29);
        EXPECT_FLOAT_EQ(p.energia, static_cast<float>(alus[17].energia));
    }
}

TEST_F(Erikoiset, TheTimedBombDealsItsDamageLessThreePointTwoPerUnitAndNothingFrom25)
{
    struct Tapaus {
        float dx, dy;
        double menetys;
    };
    const Tapaus tapaukset[] = {{0, 0, 85},          {10, 0, 85 - 32},      {0, -24.9f, 85 - 3.2 * 24.9f},
                                {25, 0, 0},          {30, 0, 0},            {20, 20, 0}, {-15, 20, 0}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << "at " << t.dx << "," << t.dy);
        Player& p = aseta(0, 23, -150, -110);
        Player& kohde = aseta(1, 1, 50, 50);
        kohde.energia = 100;
        erikois(p, 0, 50 - t.dx, 50 - t.dy, 0, 0, 3);
        p.liikutaePadit();
        EXPECT_FLOAT_EQ(kohde.energia, 100) << "not yet: 2 frames left";
        EXPECT_FLOAT_EQ(p.epati[0].x, 50 - t.dx);
        p.liikutaePadit();
        EXPECT_EQ(p.epati[0].aika, 0);
        EXPECT_NEAR(kohde.energia, 100 - t.menetys, 1e-4);
    }
    // Shielded ship 0 takes nothing; the owner is hurt like anyone else; the explosion's debris.
    Player& p = aseta(0, 23, -150, -110);
    Player& kilpi = aseta(1, 0, -140, -110);
    kilpi.suojapaalla = true;
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 0;
    erikois(p, 0, -150, -100, 0, 0, 2);
    p.liikutaePadit();
    EXPECT_FLOAT_EQ(kilpi.energia, 50);
    EXPECT_NEAR(p.energia, alus[23].energia - (85 - 32), 1e-4);
    EXPECT_EQ(elossaSirpaleita(), sets->detail * 50 + 200);
}

TEST_F(Erikoiset, TheTimedBombWearsDownProjectilesThatCanBreakOnAMaster)
{
    Player& p = aseta(0, 23, -150, -110);
    Player& kohde = aseta(1, 16, 80, 80);
    for (bool client : {false, true}) {
        SCOPED_TRACE(client ? "client" : "master");
        Pati& laukaus = kohde.pati[0];
        laukaus = Pati();
        laukaus.x = 60;
        laukaus.y = 50;
        laukaus.aika = 50;
        laukaus.energia = 100;
        Pati& pommi = erikois(kohde, 0, 50, 55, 0, 0, 50, 100);
        Pati& kuoleva = erikois(kohde, 1, 50, 50, 0, 0, 50, 85);
        erikois(p, 0, 50, 50, 0, 0, 2);
        joinpeli = client;
        p.liikutaePadit();
        joinpeli = false;
        // A primary loses 85 - 3.2 d, a special 85 - 4 d; at 0 or below it is gone.
        EXPECT_FLOAT_EQ(laukaus.energia, client ? 100 : 100 - (85 - 32));
        EXPECT_FLOAT_EQ(pommi.energia, client ? 100 : 100 - (85 - 20));
        EXPECT_EQ(kuoleva.aika <= 0, !client);
    }
}

// --- In the frame ---

TEST_F(Erikoiset, TheFrameMovesALivePilotsSpecialsOnceAndADeadPilotsNot)
{
    Player& p = aseta(0, 1, -150, -110);
    Pati& s = erikois(p, 0, 40, 10, 0.5f, 0, 30);
    calculateFrame(1);
    EXPECT_FLOAT_EQ(s.x, 40.5f);
    EXPECT_EQ(s.aika, 29);
    p.kuolema = 300;
    calculateFrame(2);
    EXPECT_FLOAT_EQ(s.x, 40.5f);
    EXPECT_EQ(s.aika, 29);
}

} // namespace

namespace {

// Every special law at once in a crowded 16-pilot match for many frames: nothing leaves its
// pool, no count passes its array, and what lives stays finite.
TEST_F(Erikoiset, ACrowdedMatchOfEverySpecialKeepsEveryPoolInBounds)
{
    static const int lajit[PELAAJIA] = {1, 3, 4, 5, 8, 9, 13, 16, 17, 20, 21, 22, 23, 16, 9, 13};
    players = PELAAJIA;
    std::srand(4);
    for (int i = 0; i < PELAAJIA; i++) {
        Player& p = aseta(i, lajit[i], static_cast<float>(random(200) - 100), static_cast<float>(random(160) - 80));
        p.tiimi = i % 3;
        const int n = static_cast<int>(p.alus.maxepadit);
        for (int k = 0; k < n; k++) {
            Pati& s = erikois(p, k, static_cast<float>(random(300) - 150), static_cast<float>(random(220) - 110),
                              static_cast<float>(random(1) - 0.5), static_cast<float>(random(1) - 0.5),
                              static_cast<short>(1 + random(200)), static_cast<float>(p.alus.epatienergia));
            s.r = k % 5 == 0 ? 1 : 0;
            s.g = k % 5 == 1 ? 1 : 0;
        }
    }
    for (int f = 0; f < 600; f++) {
        for (int i = 0; i < PELAAJIA; i++) {
            player[i].energia = 1e6f;
            player[i].kuolema = 0;
        }
        calculateFrame(f);
    }
    for (int i = 0; i < PELAAJIA; i++) {
        const Player& p = player[i];
        EXPECT_LE(p.limacount, LIMOJA);
        for (int k = 0; k < maksimiepadit; k++) {
            const Pati& s = p.epati[k];
            if (k >= p.alus.maxepadit) {
                ASSERT_LE(s.aika, 0) << "pilot " << i << " slot " << k;
                continue;
            }
            if (s.aika > 0) {
                ASSERT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << "pilot " << i << " slot " << k;
            }
        }
    }
}

} // namespace
