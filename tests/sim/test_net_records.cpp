// The wire records: their bytes at the edges worked out by hand, short buffers refused,
// and random records through writer and reader.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Pati.h"
#include "Player.h"
#include "ctf.h"
#include "net.h"
#include "sieni.h"

namespace {

// A pilot whose ship copy holds full energy 100 and full fuel 50.
struct Lentaja {
    Player p;
    Lentaja()
    {
        // Energy and fuel travel as shares of these two capacities, 200 meaning full, so writer
        // and reader need the same ship. Energy 50 of 100 goes out as byte 100, and a reader whose
        // ship held 200 would turn it into 100.
        p.alus.energia = 100;
        p.alus.fuel = 50;
        p.x = p.y = p.kulma = 0;
        p.energia = 100;
        p.fuel = 50;
        // The death clock has to start at zero, since a running one makes the writer send energy
        // 0.
        p.kuolema = 0;
        p.pisteet = 0;
        p.pfire = p.pease = p.pylos = p.pleft = p.pright = p.palas = p.suojapaalla = false;
    }
};

// Puts a signed 16-bit value together from two bytes, low byte first, without using the readers
// under test. -300 lies in the buffer as D4 FE, which gives 65236, and subtracting 65536 brings
// back -300.
int short16(const unsigned char* b)
{
    int v = b[0] | (b[1] << 8);
    return v >= 32768 ? v - 65536 : v;
}

// Two rules turn a float into a short. Both multiply by the scale and drop the fraction, but past
// the range one stops at 32760 either way while the other keeps the low 16 bits, so 45000 becomes
// 45000 - 65536 = -20536.
TEST(NetRecords, ScalingRulesAtTheirEdges)
{
    struct Tapaus {
        float arvo, skaala;
        int rajattu, leikattu;
    };
    const Tapaus tapaukset[] = {
        {300, 150, 32760, -20536},      // 45000: clamped, or its low 16 bits
        {-300, 150, -32760, 20536},
        {218.4f, 150, 32760, 32760},    // exactly the limit
        {218.41f, 150, 32760, 32761},   // one past it
        {0, 150, 0, 0},
        {-0.004f, 150, 0, 0},           // truncated towards zero
        {-90, 150, -13500, -13500},
        {40, 1000, 32760, -25536},      // an asteroid speed of 40
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.arvo);
        EXPECT_EQ(rajattuShort(t.arvo, t.skaala), t.rajattu);
        EXPECT_EQ(skaalattuShort(t.arvo, t.skaala), t.leikattu);
    }
    // Values that fit no integer give 0, not undefined behaviour.
    EXPECT_EQ(skaalattuShort(NAN, 150), 0);
    EXPECT_EQ(rajattuShort(NAN, 150), 0);
    // Infinity, unlike NaN, has a direction, so the clamping rule takes it to the limit instead of
    // to 0.
    EXPECT_EQ(rajattuShort(INFINITY, 150), 32760);
    // A share is held to 0..1 and then truncated to a byte: 0.5 * 255 = 127.5 becomes 127, and 1.2
    // ends at 255 instead of wrapping round.
    const float osuudet[] = {1.2f, 1.0f, 0.5f, 0, -0.1f};
    const int tavut[] = {255, 255, 127, 0, 0};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(osuusTavu(osuudet[i]), tavut[i]) << osuudet[i];
}

// Each case sends one pilot through the 13-byte record into another. Positions stop at 32760 / 150
// = 218.4, and energy and fuel at byte 250, which is 125 percent of the ship's capacity.
TEST(NetRecords, CoordsEdgeCases)
{
    struct Tapaus {
        const char* nimi;
        float x, kulma, energia, fuel;
        // Any running death clock here makes energy arrive as 0, while fuel still arrives as sent.
        short kuolema;
        // expected on arrival
        float x2, kulma2, energia2, fuel2;
        int energiaTavu;
    };
    const Tapaus tapaukset[] = {
        {"far right", 300, 0, 100, 50, 0, 218.4f, 0, 100, 50, 200},
        {"far left", -300, 0, 100, 50, 0, -218.4f, 0, 100, 50, 200},
        {"heading -90", 0, -90, 100, 50, 0, 0, -90, 100, 50, 200},
        {"heading 179.9", 0, 179.9f, 100, 50, 0, 0, 179.9f, 100, 50, 200},
        {"overcharged", 0, 0, 150, 75, 0, 0, 0, 125, 62.5f, 250},
        {"negative", 0, 0, -5, -1, 0, 0, 0, 0, 0, 0},
        {"dying", 0, 0, 100, 50, 200, 0, 0, 0, 50, 0},
        {"half", 0, 0, 50, 25, 0, 0, 0, 50, 25, 100},
        // trunc(200 * 26.5 / 100) = 53, where 200 * (26.5 / 100) in floats gives 52.99.. and 52;
        // the same for the fuel 13.25 of 50
        {"product first", 0, 0, 26.5f, 13.25f, 0, 0, 0, 26.5f, 13.25f, 53},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A new pair for every case keeps one case's values out of the next. The receiver starts
        // with full energy and fuel, so a value the reader failed to store would show in the cases
        // that expect something else.
        Lentaja a, b;
        a.p.x = t.x;
        a.p.kulma = t.kulma;
        a.p.energia = t.energia;
        a.p.fuel = t.fuel;
        a.p.kuolema = t.kuolema;
        unsigned char buf[13];
        Kursori k = kursori(buf, sizeof(buf));
        ASSERT_EQ(kirjotaCoords(k, &a.p), 13);
        // Byte 6 comes right after the three shorts for x, y and heading.
        EXPECT_EQ(buf[6], t.energiaTavu);
        Kursori r = kursori(buf, sizeof(buf));
        ASSERT_EQ(lueCoords(&b.p, r), 13);
        EXPECT_NEAR(b.p.x, t.x2, 1e-4);
        // Truncation can cost up to one step of 1/150 degree, so the heading is compared less
        // tightly than the clamped positions.
        EXPECT_NEAR(b.p.kulma, t.kulma2, 1.0 / 150);
        EXPECT_FLOAT_EQ(b.p.energia, t.energia2);
        EXPECT_FLOAT_EQ(b.p.fuel, t.fuel2);
    }
}

TEST(NetRecords, CoordsBytesSpeedDeathClockAndButtons)
{
    Lentaja a, b;
    a.p.x = 1;
    a.p.y = -2;
    a.p.kulma = -90;
    a.p.kuolema = 7;
    // Points travel as a whole number cut towards zero, so -3.7 arrives as -3 and not -4.
    a.p.pisteet = -3.7f;
    a.p.pfire = a.p.pleft = a.p.suojapaalla = true;
    a.p.palas = true;   // not sent
    unsigned char buf[13];
    Kursori k = kursori(buf, sizeof(buf));
    kirjotaCoords(k, &a.p);
    EXPECT_EQ(short16(buf), 150);
    EXPECT_EQ(short16(buf + 2), -300);
    EXPECT_EQ(short16(buf + 4), -13500);
    EXPECT_EQ(buf[6], 0);             // dying: no energy
    // Fuel keeps its full 200 although the pilot is dying; the death clock blanks the energy byte
    // alone.
    EXPECT_EQ(buf[7], 200);
    EXPECT_EQ(short16(buf + 8), 7);
    EXPECT_EQ(short16(buf + 10), -3);
    EXPECT_EQ(buf[12], 1 | 8 | 32);
    // The speed is the step since the last record; a local death clock of 1 stays.
    b.p.x = 0.5f;
    b.p.y = -1;
    b.p.kuolema = 1;
    // Set beforehand so that the reader has to clear them. If it only switched buttons on, a key
    // released on the sender's side would stay held on the receiver's.
    b.p.kaasu = b.p.joinright = true;
    Kursori r = kursori(buf, sizeof(buf));
    lueCoords(&b.p, r);
    // From (0.5, -1) to the record's (1, -2) the step is (0.5, -1). The reader therefore needs the
    // old position before it stores the new one.
    EXPECT_FLOAT_EQ(b.p.xvauhti, 0.5f);
    EXPECT_FLOAT_EQ(b.p.yvauhti, -1);
    EXPECT_EQ(b.p.kuolema, 1);
    EXPECT_FLOAT_EQ(b.p.pisteet, -3);
    EXPECT_TRUE(b.p.joinase);
    EXPECT_TRUE(b.p.joinleft);
    EXPECT_TRUE(b.p.suojapaalla);
    EXPECT_FALSE(b.p.joinease);
    EXPECT_FALSE(b.p.kaasu);
    EXPECT_FALSE(b.p.joinright);
    // The same bytes now set the clock to 7, which shows that the 1 above survived because of the
    // receiver's own state. The cursor is made anew because the first read used it up.
    b.p.kuolema = 0;
    r = kursori(buf, sizeof(buf));
    lueCoords(&b.p, r);
    EXPECT_EQ(b.p.kuolema, 7);
}

// These records mix clamped, wrapped and truncated fields, so each input is picked to go past one
// field's limit and show which rule applies there.
TEST(NetRecords, NetPatiAsteroidPointsEdgeCases)
{
    netPati n = {300, -1, 20, -0.5f, 90, 3, 300, 1.2f, -0.1f, 0.5f};
    unsigned char buf[64];
    Kursori k = kursori(buf, sizeof(buf));
    ASSERT_EQ(kirjotaNetpati(k, &n), 15);
    netPati m = {};
    Kursori r = kursori(buf, sizeof(buf));
    ASSERT_EQ(lueNetpati(&m, r), 15);
    EXPECT_FLOAT_EQ(m.x, 218.4f);
    EXPECT_FLOAT_EQ(m.xv, 16.38f);       // 40000 clamped to 32760
    EXPECT_FLOAT_EQ(m.yv, -0.5f);
    EXPECT_FLOAT_EQ(m.kulma, 90);
    EXPECT_EQ(m.pati, 44);               // 300: only the low 8 bits travel
    EXPECT_EQ(m.pelaaja, 3);
    // Colours are share bytes: 1.2 and -0.1 are cut to 1 and 0, and 0.5 comes back as 127 / 255, a
    // little under a half.
    EXPECT_FLOAT_EQ(m.r, 1);
    EXPECT_FLOAT_EQ(m.g, 0);
    EXPECT_FLOAT_EQ(m.b, 127.0f / 255);

    // In the compact asteroid record position is clamped and speed is not: y of -400 stops at
    // -327.6, while a speed of 40 becomes 40000, wraps to -25536 and arrives as -25.536.
    Pati a = {};
    a.x = 1.5f;
    a.y = -400;
    a.xv = 40;
    a.yv = -0.25f;
    a.koko = 2.5f;              // 25000
    a.energia = 3;
    a.aika = 77;
    k = kursori(buf, sizeof(buf));
    ASSERT_EQ(kirjotaAsteroidi(k, &a), 10);
    Pati b = {};
    b.aika = 5;
    r = kursori(buf, sizeof(buf));
    ASSERT_EQ(lueAsteroidi(&b, r), 10);
    EXPECT_FLOAT_EQ(b.x, 1.5f);
    EXPECT_FLOAT_EQ(b.y, -327.6f);
    EXPECT_FLOAT_EQ(b.xv, -25.536f);
    EXPECT_FLOAT_EQ(b.yv, -0.25f);
    EXPECT_FLOAT_EQ(b.koko, 2.5f);
    // The sender had 3. Five shorts fill the ten bytes, so energy has no place in the record and
    // the receiver ends up with 10.
    EXPECT_FLOAT_EQ(b.energia, 10);
    EXPECT_EQ(b.aika, 5);            // not on the wire: left as it was

    CPiste c = {10, -300, 100, 7, true};
    k = kursori(buf, sizeof(buf));
    ASSERT_EQ(kirjotaCPiste(k, &c), 6);
    // The number shares its byte with the enabled flag, which is worth 32, so numbers have to stay
    // below 32 to keep the two apart.
    EXPECT_EQ(buf[4], 7 + 32);
    EXPECT_EQ(buf[5], 100);
    CPiste d = {};
    r = kursori(buf, sizeof(buf));
    ASSERT_EQ(lueCPiste(&d, r), 6);
    EXPECT_TRUE(d.enabled);
    EXPECT_EQ(d.numero, 7);
    EXPECT_EQ(d.player, 100);
    EXPECT_FLOAT_EQ(d.y, -218.4f);

    SPiste s = {-100, 50, true};
    k = kursori(buf, sizeof(buf));
    ASSERT_EQ(kirjotaSPiste(k, &s), 4);
    SPiste t = {};
    r = kursori(buf, sizeof(buf));
    ASSERT_EQ(lueSPiste(&t, r), 4);
    EXPECT_EQ(t.x, -100);
    EXPECT_EQ(t.y, 50);

    // The slot number is cut to its low byte just as in the netPati record, so 300 becomes 44 in
    // both and they still name the same slot.
    kuolevaPati kp = {300, 9};
    k = kursori(buf, sizeof(buf));
    ASSERT_EQ(kirjotaKuolevapati(k, &kp), 2);
    kuolevaPati kq = {};
    r = kursori(buf, sizeof(buf));
    lueKuolevapati(&kq, r);
    EXPECT_EQ(kq.pati, 44);
    EXPECT_EQ(kq.pelaaja, 9);
}

TEST(NetRecords, ShortBuffersAreRefusedAndChangeNothing)
{
    unsigned char buf[64] = {};
    // Each record's size, and a reader that gets one byte less.
    Lentaja l;
    netPati n = {};
    kuolevaPati kp = {};
    // One Pati serves two rows of the table, the compact 10-byte asteroid record and the raw
    // 48-byte one.
    Pati p = {};
    pikkumiessiirto ps = {};
    limajuttu lj = {};
    asteroidipox ap = {};
    CPiste c = {};
    SPiste s = {};
    VictoryPlayer v = {};
    AlkuTiedot at = {};
    // Untyped pointers let records of different types share one loop. The lambdas capture nothing,
    // so they convert to plain function pointers and cast back to the row's own type.
    struct Lukija {
        int koko;
        int (*lue)(Kursori&, void*);
        int (*kirjota)(Kursori&, void*);
        void* tietue;
        // How many bytes of the record to compare after a refused read; 0 skips the comparison, as
        // the Player row does.
        int tavuja;
    };
    const Lukija lukijat[] = {
        {13, [](Kursori& k, void* t) { return lueCoords(static_cast<Player*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaCoords(k, static_cast<Player*>(t)); }, &l.p, 0},
        {15, [](Kursori& k, void* t) { return lueNetpati(static_cast<netPati*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaNetpati(k, static_cast<netPati*>(t)); }, &n, sizeof(n)},
        {2, [](Kursori& k, void* t) { return lueKuolevapati(static_cast<kuolevaPati*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaKuolevapati(k, static_cast<kuolevaPati*>(t)); }, &kp, sizeof(kp)},
        {10, [](Kursori& k, void* t) { return lueAsteroidi(static_cast<Pati*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaAsteroidi(k, static_cast<Pati*>(t)); }, &p, sizeof(p)},
        {48, [](Kursori& k, void* t) { return luePati(static_cast<Pati*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaPati(k, static_cast<Pati*>(t)); }, &p, sizeof(p)},
        {16, [](Kursori& k, void* t) { return luePikkumiessiirto(static_cast<pikkumiessiirto*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaPikkumiessiirto(k, static_cast<pikkumiessiirto*>(t)); }, &ps, sizeof(ps)},
        {12, [](Kursori& k, void* t) { return lueLimajuttu(static_cast<limajuttu*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaLimajuttu(k, static_cast<limajuttu*>(t)); }, &lj, sizeof(lj)},
        {8, [](Kursori& k, void* t) { return lueAsteroidipox(static_cast<asteroidipox*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaAsteroidipox(k, static_cast<asteroidipox*>(t)); }, &ap, sizeof(ap)},
        {6, [](Kursori& k, void* t) { return lueCPiste(static_cast<CPiste*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaCPiste(k, static_cast<CPiste*>(t)); }, &c, sizeof(c)},
        {4, [](Kursori& k, void* t) { return lueSPiste(static_cast<SPiste*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaSPiste(k, static_cast<SPiste*>(t)); }, &s, sizeof(s)},
        {4, [](Kursori& k, void* t) { return lueVictoryPlayer(static_cast<VictoryPlayer*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaVictoryPlayer(k, static_cast<VictoryPlayer*>(t)); }, &v, sizeof(v)},
        {7, [](Kursori& k, void* t) { return lueAlkuTiedot(static_cast<AlkuTiedot*>(t), k); },
         [](Kursori& k, void* t) { return kirjotaAlkuTiedot(k, static_cast<AlkuTiedot*>(t)); }, &at, sizeof(at)},
    };
    // Must stay in the same order as the table above, because j steps through it alongside the
    // rows.
    const int koot[] = {coordkoko, netpatikoko, kuolevapatikoko, asteroidikoko, patikoko, pikkumieskoko,
                        limakoko, asteroidipoxkoko, cpistekoko, spistekoko, VICTORYPLAYERKOKO, ALKUTIEDOTKOKO};
    int j = 0;
    for (const Lukija& lk : lukijat) {
        SCOPED_TRACE(lk.koko);
        EXPECT_EQ(koot[j++], lk.koko);
        std::memset(buf, 0x5A, sizeof(buf));
        Kursori w = kursori(buf, lk.koko);
        EXPECT_EQ(lk.kirjota(w, lk.tietue), lk.koko);
        EXPECT_FALSE(w.ylivuoto);
        Kursori lyhyt = kursori(buf, lk.koko - 1);
        // The write gets its own copy of the cursor; otherwise its overflow mark would already be
        // set when the read is tried.
        Kursori wl = lyhyt;
        EXPECT_EQ(lk.kirjota(wl, lk.tietue), 0);
        EXPECT_TRUE(wl.ylivuoto);
        std::vector<unsigned char> ennen(static_cast<const unsigned char*>(lk.tietue),
                                         static_cast<const unsigned char*>(lk.tietue) + lk.tavuja);
        EXPECT_EQ(lk.lue(lyhyt, lk.tietue), 0);
        EXPECT_TRUE(lyhyt.ylivuoto);
        // A refused read must not move the cursor either, not even past the fields that would have
        // fitted.
        EXPECT_EQ(lyhyt.kohta, 0);
        if (lk.tavuja > 0) {
            EXPECT_EQ(0, std::memcmp(ennen.data(), lk.tietue, static_cast<size_t>(lk.tavuja)));
        }
    }
}

// Spreads rand() evenly from a to b with both ends possible: for -200 and 200, a result of 0 gives
// -200 and RAND_MAX gives 200.
float satunnainen(float a, float b)
{
    return a + (b - a) * static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
}

TEST(NetRecords, RandomRecordsRoundTrip)
{
    // The fixed seed makes a failure repeatable with the same C library. Adding or removing a
    // rand() call changes every value drawn after it.
    std::srand(1618);
    unsigned char buf[64];
    for (int n = 0; n < 2000; n++) {
        // Within the ranges the game keeps them in, a record comes back within its scale's step.
        netPati a = {satunnainen(-200, 200), satunnainen(-200, 200), satunnainen(-16, 16), satunnainen(-16, 16),
                     satunnainen(-180, 180), static_cast<char>(std::rand() % 16),
                     static_cast<unsigned short>(std::rand() % 256), satunnainen(0, 1), satunnainen(0, 1), satunnainen(0, 1)};
        Kursori k = kursori(buf, sizeof(buf));
        kirjotaNetpati(k, &a);
        netPati b = {};
        Kursori r = kursori(buf, sizeof(buf));
        ASSERT_EQ(lueNetpati(&b, r), 15);
        // The ranges stay inside the clamp, 200 * 150 = 30000 against 32760, so truncation is the
        // only loss and stays within one step of the field's scale.
        EXPECT_NEAR(b.x, a.x, 1.0 / 150);
        EXPECT_NEAR(b.y, a.y, 1.0 / 150);
        EXPECT_NEAR(b.xv, a.xv, 1.0 / 2000);
        EXPECT_NEAR(b.kulma, a.kulma, 1.0 / 50);
        EXPECT_NEAR(b.r, a.r, 1.0 / 255);
        EXPECT_EQ(b.pati, a.pati);
        EXPECT_EQ(b.pelaaja, a.pelaaja);

        Lentaja l1, l2;
        l1.p.x = satunnainen(-160, 160);
        l1.p.y = satunnainen(-120, 120);
        l1.p.kulma = satunnainen(-180, 180);
        // 125 and 62.5 are the most the bytes can carry for this ship, 250 / 200 of its
        // capacities.
        l1.p.energia = satunnainen(0, 125);
        l1.p.fuel = satunnainen(0, 62.5f);
        // Whole points within a short's range lose nothing on the way, which allows the exact
        // comparison below.
        l1.p.pisteet = static_cast<float>(std::rand() % 20000 - 10000);
        l1.p.kuolema = static_cast<short>(std::rand() % 2 ? 0 : std::rand() % 350);
        k = kursori(buf, sizeof(buf));
        kirjotaCoords(k, &l1.p);
        r = kursori(buf, sizeof(buf));
        ASSERT_EQ(lueCoords(&l2.p, r), 13);
        EXPECT_NEAR(l2.p.x, l1.p.x, 1.0 / 150);
        EXPECT_NEAR(l2.p.kulma, l1.p.kulma, 1.0 / 150);
        // One step of the byte is 100 / 200 = 0.5 for energy and 50 / 200 = 0.25 for fuel. A dying
        // pilot's energy is expected as 0 whatever it was.
        EXPECT_NEAR(l2.p.energia, l1.p.kuolema > 0 ? 0 : l1.p.energia, 0.5 + 1e-4);
        EXPECT_NEAR(l2.p.fuel, l1.p.fuel, 0.25 + 1e-4);
        EXPECT_EQ(l2.p.kuolema, l1.p.kuolema);
        EXPECT_FLOAT_EQ(l2.p.pisteet, l1.p.pisteet);

        // The raw records come back bit for bit.
        pikkumiessiirto s = {satunnainen(-1e6f, 1e6f), satunnainen(-1, 1), satunnainen(0, 100),
                             static_cast<short>(std::rand()), static_cast<short>(std::rand())};
        limajuttu lj = {satunnainen(-5, 5), satunnainen(-5, 5), static_cast<short>(std::rand()),
                        static_cast<short>(std::rand())};
        Pati p = {};
        // Listed in the order Pati declares them, because the check below walks the same eleven
        // floats from p2.x by index. Reordering the members or putting one between them breaks
        // that pairing.
        float* kentat[] = {&p.x, &p.y, &p.xv, &p.yv, &p.kulma, &p.energia, &p.r, &p.g, &p.b, &p.alku, &p.koko};
        for (float* f : kentat)
            *f = satunnainen(-1000, 1000);
        p.aika = static_cast<short>(std::rand());
        p.ampumisviive = static_cast<short>(std::rand());
        k = kursori(buf, sizeof(buf));
        kirjotaPikkumiessiirto(k, &s);
        // Goes straight after the first record through the same cursor, 16 + 12 = 28 bytes, so the
        // readers have to run in the same order.
        kirjotaLimajuttu(k, &lj);
        ASSERT_FALSE(k.ylivuoto);
        r = kursori(buf, sizeof(buf));
        pikkumiessiirto s2 = {};
        limajuttu lj2 = {};
        luePikkumiessiirto(&s2, r);
        lueLimajuttu(&lj2, r);
        // Comparing whole structs also compares padding; three floats and two shorts fill 16 bytes
        // and leave none.
        EXPECT_EQ(0, std::memcmp(&s, &s2, sizeof(s)));
        EXPECT_EQ(lj2.x, lj.x);
        EXPECT_EQ(lj2.player, lj.player);
        EXPECT_EQ(lj2.kohta, lj.kohta);
        k = kursori(buf, sizeof(buf));
        kirjotaPati(k, &p);
        Pati p2 = {};
        r = kursori(buf, sizeof(buf));
        // Eleven floats and two shorts: 44 + 4 = 48 bytes.
        ASSERT_EQ(luePati(&p2, r), 48);
        for (int f = 0; f < 11; f++)
            EXPECT_EQ(*kentat[f], (&p2.x)[f]);
        EXPECT_EQ(p2.aika, p.aika);
        EXPECT_EQ(p2.ampumisviive, p.ampumisviive);
    }
}

// A round trip cannot notice a byte order that writer and reader both get wrong, so these two
// records are checked against bytes written out by hand.
TEST(NetRecords, LittleEndianLayoutOfTheRawRecords)
{
    unsigned char buf[16];
    pikkumiessiirto s = {1.0f, -2.0f, 0.5f, 0x1234, -2};
    Kursori k = kursori(buf, sizeof(buf));
    ASSERT_EQ(kirjotaPikkumiessiirto(k, &s), 16);
    // 1.0f is 0x3F800000, so it is stored as 00 00 80 3F; 0x1234 becomes 34 12, and the short -2,
    // 0xFFFE, becomes FE FF.
    const unsigned char odotettu[16] = {0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0, 0, 0, 0x3F, 0x34, 0x12, 0xFE, 0xFF};
    EXPECT_EQ(0, std::memcmp(buf, odotettu, 16));
    AlkuTiedot a = {3, 800, 100.0f};
    k = kursori(buf, sizeof(buf));
    ASSERT_EQ(kirjotaAlkuTiedot(k, &a), 7);
    // One byte for 3, two for 800 = 0x0320, and four for 100.0f = 0x42C80000, packed with no gap
    // between them.
    const unsigned char alku[7] = {3, 0x20, 0x03, 0, 0, 0xC8, 0x42};
    EXPECT_EQ(0, std::memcmp(buf, alku, 7));
}

} // namespace
