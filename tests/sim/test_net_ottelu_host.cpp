// The host's side of a network match: the state message byte by byte, the projectile budget,
// buttons and ship choices from clients over real loopback sockets, dropped clients.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Alustuksia.h"
#include "Player_epadit.h"
#include "ctf.h"
#include "domination.h"
#include "netav.h"
#include "netpeli.h"
#include "verkko_ottelu.h"

namespace {

class HostOttelu : public VerkkoOttelu {
protected:
    // After the start's own respawn announcements the match is quiet: no asteroid refresh,
    // no events, no projectiles, nobody waiting for a ship.
    void hiljaiseksi()
    {
        playeritUudestaanJuttu();
        palaa();
        for (int k = 0; k < PELAAJIA; k++) {
            playeruudestaan[k] = 0;
            playerrajahtaa[k] = false;
            for (int j = 0; j < maksimipadit; j++)
                player[k].pati[j].aika = 0;
            for (int j = 0; j < maksimiepadit; j++)
                player[k].epati[j].aika = 0;
        }
        palaa();
        for (bool& a : asteroidiuudestaan)
            a = false;
        asteroidipaivitysaika = 1000;
        asteroidirajahtaa = false;
        limalaitetaan = false;
        for (pikkumiessiirto& s : siirrot)
            s.aika = 0;
    }
    static Tavut palaa()
    {
        static unsigned char b[PELIPUSKURI];
        int n = kirjotaPal(b, sizeof(b));
        return Tavut(reinterpret_cast<char*>(b), static_cast<size_t>(n));
    }
    // Offset of the first projectile count in a quiet message of n pilots.
    static size_t patiKohta(int n) { return static_cast<size_t>(4 + 13 * n + 1 + 1); }
};

TEST_F(HostOttelu, QuietStateMessageHasTheSizeOfItsSections)
{
    // 3 tag + 1 count + 13 per pilot + asteroid count + event flags + four projectile counts
    // + the little-men byte + the objective section + "plo;" and its zero; one refreshed
    // asteroid adds 11.
    struct Tapaus {
        int muoto;
        int tavoite;   // bytes of the objective section
    } tapaukset[] = {
        {0, 0},
        {1, 0},
        {2, 1 + DPISTEITA},   // count and a team per flower
        {3, 1 + 6 * 2},       // two teams in play: two flowers enabled
        {4, 1},               // no mushroom moved since the start was sent
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.muoto);
        aloitaKoneilla(t.muoto, 2);
        player[1].tiimi = 1;
        if (t.muoto == 3) {
            for (int i = 0; i < cpisteita; i++)
                cpiste[i].enabled = i < 2;
        }
        hiljaiseksi();
        Tavut m = palaa();
        EXPECT_EQ(m.size(), static_cast<size_t>(3 + 1 + 26 + 1 + 1 + 5 + t.tavoite + 5));
        EXPECT_EQ(m.substr(0, 3), "pal");
        EXPECT_EQ(m[3], 2);
        EXPECT_EQ(m.substr(m.size() - 5), Tavut("plo;", 5));
        // The next one refreshes asteroid 0: its index and compact record.
        asteroidipaivitysaika = 0;
        paivitettavaasteroidi = 0;
        Tavut r = palaa();
        EXPECT_EQ(r.size(), m.size() + 11);
        EXPECT_EQ(r[30], 1);
        EXPECT_EQ(r[31], 0);
    }
}

TEST_F(HostOttelu, OneAsteroidIsRefreshedEveryThirdFrameInTurn)
{
    aloitaKoneilla(1, 2);
    hiljaiseksi();
    asteroidipaivitysaika = 0;
    paivitettavaasteroidi = 19;
    // Frames 0, 3, 6 refresh asteroids 19, 0, 1; the others none.
    const int odotettu[7] = {19, -1, -1, 0, -1, -1, 1};
    for (int f = 0; f < 7; f++) {
        SCOPED_TRACE(f);
        Tavut m = palaa();
        if (odotettu[f] < 0) {
            EXPECT_EQ(m[30], 0);
        } else {
            ASSERT_EQ(m[30], 1);
            EXPECT_EQ(static_cast<unsigned char>(m[31]), odotettu[f]);
        }
    }
}

TEST_F(HostOttelu, ProjectileBudgetIsThirtyChangesSharedByBothKinds)
{
    struct Tapaus {
        int padit, epadit;               // alive in one frame
        int eka[4], toka[4];             // the four counts of the two messages that follow
    } tapaukset[] = {
        {40, 0, {30, 0, 0, 0}, {10, 0, 0, 0}},
        {20, 20, {20, 0, 10, 0}, {0, 0, 10, 0}},
        {0, 35, {0, 0, 30, 0}, {0, 0, 5, 0}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.padit);
        aloitaKoneilla(1, 2);
        hiljaiseksi();
        // Ship 3: 40 primary and 40 special slots.
        Player& p = player[0];
        p.uudestaan(alus[3]);
        ASSERT_GE(p.alus.maxpadit, 40);
        ASSERT_GE(p.alus.maxepadit, 40);
        for (int j = 0; j < t.padit; j++)
            p.pati[j].aika = 50;
        for (int j = 0; j < t.epadit; j++)
            p.epati[j].aika = 50;
        for (int viesti = 0; viesti < 2; viesti++) {
            const int* odotettu = viesti == 0 ? t.eka : t.toka;
            Tavut m = palaa();
            size_t k = patiKohta(2);
            for (int lista = 0; lista < 4; lista++) {
                int maara = static_cast<unsigned char>(m[k]);
                EXPECT_EQ(maara, odotettu[lista]) << "message " << viesti << " list " << lista;
                k += 1 + static_cast<size_t>(maara) * (lista % 2 == 0 ? 15 : 2);
            }
            EXPECT_EQ(k + 1 + 5, m.size());
        }
    }
}

TEST_F(HostOttelu, ProjectileSlotsAreAnnouncedBornThenDeadAndNeverBothBetweenMessages)
{
    aloitaKoneilla(1, 2);
    hiljaiseksi();
    Player& p = player[1];
    p.uudestaan(alus[3]);
    Pati& q = p.pati[5];
    q = {};
    q.x = 12.5f;
    q.y = -3;
    q.xv = 0.25f;
    q.kulma = 45;
    q.r = 1;
    q.aika = 20;
    Tavut m = palaa();
    size_t k = patiKohta(2);
    ASSERT_EQ(m[k], 1);
    // netPati: x*150, y*150, xv*2000, yv*2000, kulma*50, r g b, slot, owner.
    unsigned char* r = reinterpret_cast<unsigned char*>(&m[k + 1]);
    EXPECT_EQ(static_cast<short>(r[0] | r[1] << 8), 1875);
    EXPECT_EQ(static_cast<short>(r[2] | r[3] << 8), -450);
    EXPECT_EQ(static_cast<short>(r[4] | r[5] << 8), 500);
    EXPECT_EQ(static_cast<short>(r[8] | r[9] << 8), 2250);
    EXPECT_EQ(r[10], 255);
    EXPECT_EQ(r[13], 5);
    EXPECT_EQ(r[14], 1);
    // Still alive: nothing to say. Then dead: one dead record (slot, owner).
    EXPECT_EQ(palaa()[k], 0);
    q.aika = 0;
    Tavut d = palaa();
    EXPECT_EQ(d[k], 0);
    ASSERT_EQ(d[k + 1], 1);
    EXPECT_EQ(d[k + 2], 5);
    EXPECT_EQ(d[k + 3], 1);
    EXPECT_EQ(palaa()[k + 1], 0);
    // Born and dead between two messages: never announced at all.
    p.pati[7].aika = 3;
    p.pati[7].aika = 0;
    Tavut h = palaa();
    EXPECT_EQ(h[k], 0);
    EXPECT_EQ(h[k + 1], 0);
}

TEST_F(HostOttelu, EventsRespawnsLittleMenAndSlimeTravelInOrder)
{
    aloitaKoneilla(1, 3);
    hiljaiseksi();
    asteroidirajahtaa = true;
    arajahdys = {1.5f, -2};
    playerrajahtaa[2] = true;
    prajahdys[2] = {7, 8};
    playeruudestaan[1] = 1;
    player[1].uudestaan(alus[6]);
    siirrot[4] = {3, 4, 5, 60, 17};
    limalaitetaan = true;
    netlima = {0.5f, 0.25f, 2, 9};
    Tavut m = palaa();
    size_t k = 4 + 39 + 1;
    ASSERT_EQ(static_cast<unsigned char>(m[k]), 1 | 2 | (1 << 2));
    float f;
    std::memcpy(&f, &m[k + 1], 4);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(m[k + 9], 2);           // the exploding pilot
    std::memcpy(&f, &m[k + 14], 4);
    EXPECT_EQ(f, 8.0f);
    EXPECT_EQ(m[k + 18], 1);          // one respawn: pilot 1 on ship 6
    EXPECT_EQ(m[k + 19], 1);
    EXPECT_EQ(m[k + 20], 6);
    k += 21 + 4;                      // four empty projectile lists
    EXPECT_EQ(m[k], 2 * 1 + 1);       // one transfer and the slime
    short numero;
    std::memcpy(&numero, &m[k + 1 + 14], 2);
    EXPECT_EQ(numero, 17);
    short kohta;
    std::memcpy(&kohta, &m[k + 17 + 10], 2);
    EXPECT_EQ(kohta, 9);
    EXPECT_EQ(m.size(), k + 17 + 12 + 5);
    // All of it was said once: the next message is quiet again.
    EXPECT_EQ(playeruudestaan[1], 0);
    EXPECT_EQ(siirrot[4].aika, 0);
    EXPECT_EQ(palaa().size(), static_cast<size_t>(3 + 1 + 39 + 1 + 1 + 5 + 5));
}

TEST_F(HostOttelu, ButtonsGoToTheConnectionsOwnPilotsInOrder)
{
    TestiKlientti a, b;
    int ia = liita(a, 2);
    int ib = liita(b, 1);
    aloita(1, {ia, ib}, 0);
    ASSERT_EQ(players, 4);   // host, a, a, b
    ASSERT_EQ(pelaajanSoketti[1], ia);
    ASSERT_EQ(pelaajanSoketti[2], ia);
    ASSERT_EQ(pelaajanSoketti[3], ib);
    // Three button bytes from a connection with two pilots: the third is nobody's.
    struct Tapaus {
        unsigned char tavu;
        bool ylos, alas, vasen, oikea, ampu, ease;
    } napit[] = {
        {64, true, false, false, false, false, false}, {2, false, true, false, false, false, false},
        {4, false, false, true, false, false, false},  {8, false, false, false, true, false, false},
        {16, false, false, false, false, true, false}, {32, false, false, false, false, false, true},
        {1, false, false, false, false, false, false}, {127, true, true, true, true, true, true},
    };
    for (const Tapaus& t : napit) {
        SCOPED_TRACE(static_cast<int>(t.tavu));
        player[3].pfire = false;
        unsigned char nap[9] = {'n', 'a', 'p', 3, t.tavu, 0, 16, ';', 0};
        hostKasittele(nap, 9, ia);
        const Player& p = player[1];
        EXPECT_EQ(p.pylos, t.ylos);
        EXPECT_EQ(p.palas, t.alas);
        EXPECT_EQ(p.pleft, t.vasen);
        EXPECT_EQ(p.pright, t.oikea);
        EXPECT_EQ(p.pfire, t.ampu);
        EXPECT_EQ(p.pease, t.ease);
        EXPECT_FALSE(player[2].pylos || player[2].pfire);
        EXPECT_FALSE(player[3].pfire);
    }
    // One byte moves only the first pilot; a count above the pilots moves no stranger.
    unsigned char yksi[7] = {'n', 'a', 'p', 1, 16, ';', 0};
    player[2].pfire = true;
    hostKasittele(yksi, 7, ia);
    EXPECT_TRUE(player[1].pfire);
    EXPECT_TRUE(player[2].pfire);
    unsigned char bn[7] = {'n', 'a', 'p', 1, 64, ';', 0};
    hostKasittele(bn, 7, ib);
    EXPECT_TRUE(player[3].pylos);
    EXPECT_FALSE(player[0].pylos);
}

TEST_F(HostOttelu, RemoteButtonsOverTheSocketMoveTheShip)
{
    TestiKlientti a;
    int ia = liita(a, 1);
    aloita(1, {ia}, 0);
    playeritUudestaanJuttu();
    palaa();
    // Pilot 1 at rest far from the planet and the host's pilot, heading along +y.
    Player& p = aseta(1, 1, 120, 0, 90);
    aseta(0, 1, -120, 0, 0);
    const unsigned char ylos[7] = {'n', 'a', 'p', 1, 64, ';', 0};
    for (int f = 0; f < 30; f++) {
        a.laheta(Tavut(reinterpret_cast<const char*>(ylos), 7));
        SDL_Delay(1);
        hostPeliFreimi(f);
        a.lue();
    }
    EXPECT_TRUE(p.pylos);
    EXPECT_GT(p.yvauhti, 0.05f);
    EXPECT_GT(p.y, 1.0f);
    // The host's own pilot, with no key, only fell towards the planet.
    EXPECT_NEAR(player[0].y, 0, 0.01);
    EXPECT_GT(a.saatu.size(), 30u * 20);
}

TEST_F(HostOttelu, RefusedShipIsAskedForAgainAndAnAcceptedOneIsAnnounced)
{
    ASSERT_EQ(alus[4].pistemaara, 30);
    ASSERT_EQ(alus[2].pistemaara, 9);
    TestiKlientti a;
    int ia = liita(a, 1);
    aloita(0, {ia}, 1);
    ASSERT_EQ(players, 3);   // host, remote, computer
    player[1].pisteet = 12;
    playeritUudestaanJuttu();   // the host's and the computer's choices: they are placed
    EXPECT_EQ(playeruudestaan[0], 1);
    EXPECT_EQ(playeruudestaan[2], 1);
    EXPECT_EQ(playeruudestaan[1], 2);
    hostLahetaPeli();
    EXPECT_EQ(playeruudestaan[1], 4);
    const Tavut p2a = Tavut("p2a\x01\x00\x01plo;", 10) + Tavut(4, '\0');
    ASSERT_TRUE(odota([&] { a.lue(); return a.sai(p2a); }));
    // Not yet asked again while the answer is awaited.
    a.saatu.clear();
    hostLahetaPeli();
    SDL_Delay(20);
    a.lue();
    EXPECT_FALSE(a.sai("p2a"));
    // Ship 4 costs 30 of its 12 credits: refused, asked again.
    unsigned char kallis[9] = {'a', 'l', 'u', 's', 'v', 1, 4, ';', 0};
    hostKasittele(kallis, 9, ia);
    EXPECT_EQ(playeruudestaan[1], 2);
    EXPECT_EQ(player[1].pisteet, 12);
    hostLahetaPeli();
    ASSERT_TRUE(odota([&] { a.lue(); return a.sai(p2a); }));
    // Ship 2 for 9: taken, placed, announced in the next state message.
    player[1].kuolema = 200;
    unsigned char halpa[9] = {'a', 'l', 'u', 's', 'v', 1, 2, ';', 0};
    hostKasittele(halpa, 9, ia);
    EXPECT_EQ(playeruudestaan[1], 3);
    EXPECT_EQ(player[1].alus.numero, 2);
    EXPECT_FLOAT_EQ(player[1].pisteet, 3);
    EXPECT_EQ(player[1].kuolema, 199);
    // A second answer to no question changes nothing.
    hostKasittele(halpa, 9, ia);
    EXPECT_FLOAT_EQ(player[1].pisteet, 3);
    playeritUudestaanJuttu();
    EXPECT_EQ(playeruudestaan[1], 1);
    asteroidipaivitysaika = 1000;
    for (bool& b : asteroidiuudestaan)
        b = false;
    Tavut m = palaa();
    size_t k = 4 + 39 + 1;
    ASSERT_EQ(m[k] & 2, 2);
    EXPECT_EQ(m[k + 1], 1);
    EXPECT_EQ(m[k + 2], 1);
    EXPECT_EQ(m[k + 3], 2);
}

TEST_F(HostOttelu, ShipChoiceForAPilotOfAnotherConnectionIsIgnored)
{
    TestiKlientti a, b;
    int ia = liita(a, 1);
    int ib = liita(b, 1);
    aloita(0, {ia, ib}, 0);
    hostLahetaPeli();
    ASSERT_EQ(playeruudestaan[2], 4);
    float ennen = player[2].pisteet;
    unsigned char vieras[9] = {'a', 'l', 'u', 's', 'v', 2, 2, ';', 0};
    hostKasittele(vieras, 9, ia);
    EXPECT_EQ(playeruudestaan[2], 4);
    EXPECT_EQ(player[2].pisteet, ennen);
    // Out of range pilots and ships are no one's.
    for (int arvo : {-1, 24, 100}) {
        unsigned char v[9] = {'a', 'l', 'u', 's', 'v', static_cast<unsigned char>(arvo), 2, ';', 0};
        hostKasittele(v, 9, ia);
        unsigned char s[9] = {'a', 'l', 'u', 's', 'v', 1, static_cast<unsigned char>(arvo), ';', 0};
        hostKasittele(s, 9, ia);
    }
    EXPECT_EQ(playeruudestaan[1], 4);
}

TEST_F(HostOttelu, DroppedClientsPilotsFlyOnAsComputerPilots)
{
    TestiKlientti a, b;
    int ia = liita(a, 2);
    int ib = liita(b, 1);
    aloita(0, {ia, ib}, 0);
    hostLahetaPeli();
    ASSERT_EQ(playeruudestaan[1], 4);
    // Connection a goes silent: its keep-alive runs out.
    timeout[ia] = 1;
    timeouttarkistettu = verkkoAika() - timeoutaika - 1;
    hostKuuntelePeli();
    EXPECT_EQ(tila[ia], 0);
    EXPECT_EQ(yhteyksia, 1);
    EXPECT_FALSE(player[1].ihmispelaaja);
    EXPECT_FALSE(player[2].ihmispelaaja);
    EXPECT_TRUE(player[3].ihmispelaaja);
    // The pilots a was asked to choose for are the computer's to place now.
    playeritUudestaanJuttu();
    EXPECT_EQ(playeruudestaan[1], 1);
    EXPECT_EQ(playeruudestaan[2], 1);
    EXPECT_EQ(playeruudestaan[3], 4);
    float x = player[1].x, y = player[1].y;
    b.saatu.clear();
    for (int f = 0; f < 200; f++) {
        hostPeliFreimi(f);
        if (f % 10 == 0)
            b.lue();
    }
    b.lue();
    EXPECT_GT(std::abs(player[1].x - x) + std::abs(player[1].y - y), 1.0f);
    // The other client still hears every frame.
    size_t viesteja = 0;
    for (size_t k = b.saatu.find("pal"); k != Tavut::npos; k = b.saatu.find("pal", k + 1))
        viesteja++;
    EXPECT_GE(viesteja, 200u);
}

int valitsija[PELAAJIA];
void laskeValinnat(int l, int p)
{
    if (l == p && p >= 0 && p < PELAAJIA)
        valitsija[p]++;
}

TEST_F(HostOttelu, HostsOwnAndComputerPilotsChooseThroughTheHookRemoteOnesAreAsked)
{
    TestiKlientti a;
    int ia = liita(a, 1);
    aloita(0, {ia}, 1);
    for (int& v : valitsija)
        v = 0;
    netAlusvalinta = laskeValinnat;
    playeritUudestaanJuttu();
    netAlusvalinta = nullptr;
    EXPECT_EQ(valitsija[0], 1);
    EXPECT_EQ(valitsija[1], 0);
    EXPECT_EQ(valitsija[2], 1);
    // Chosen and placed: announced next; the remote pilot waits for its request.
    EXPECT_EQ(playeruudestaan[0], 1);
    EXPECT_EQ(playeruudestaan[2], 1);
    EXPECT_EQ(playeruudestaan[1], 2);
}

TEST(OttelunTahti, PassesCatchUpInBoundedBursts)
{
    // The host: a clock 25 frames ahead is 10, 10 and 5 frames over three passes.
    struct Tapaus {
        int viimeinen, nyt, odotettu;
    } hostin[] = {{100, 100, 0}, {100, 101, 1}, {100, 110, 10}, {100, 125, 10}, {110, 125, 10}, {120, 125, 5}, {100, 90, 0}};
    for (const Tapaus& t : hostin)
        EXPECT_EQ(hostinFreimit(t.viimeinen, t.nyt, 10), t.odotettu) << t.viimeinen << " " << t.nyt;
    // The client: new state messages, at most 20, across the 16-bit wrap.
    struct Klientin {
        unsigned short netframe, netframe2;
        int odotettu;
        unsigned short sitten;
    } klientin[] = {{5, 5, 0, 5}, {7, 5, 2, 7}, {40, 5, 20, 25}, {3, 65534, 5, 3}, {10, 65530, 16, 10}};
    for (const Klientin& t : klientin) {
        unsigned short n2 = t.netframe2;
        EXPECT_EQ(klientinFreimit(t.netframe, n2, 20), t.odotettu) << t.netframe << " " << t.netframe2;
        EXPECT_EQ(n2, t.sitten);
    }
}

} // namespace
