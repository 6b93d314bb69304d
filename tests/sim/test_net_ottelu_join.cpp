// The client's side of a network match: the framing of the in-match messages (whole, cut at
// every byte, counts out of range), the applying of "pal", "p2a" and the victory, records
// naming what does not exist, and the same client state whatever the reads were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Alustuksia.h"
#include "Player_epadit.h"
#include "ctf.h"
#include "domination.h"
#include "net.h"
#include "netav.h"
#include "netpeli.h"
#include "scene.h"
#include "sieni.h"
#include "test_frame_ottelu.h"

namespace {

using Tavut = std::string;

// The length the framing gives exactly these bytes, read from a buffer of exactly their size
// (so a read past them is a sanitizer report).
int pituus(const Tavut& t, size_t n, Suunta suunta)
{
    std::unique_ptr<unsigned char[]> b(new unsigned char[n > 0 ? n : 1]);
    std::memcpy(b.get(), t.data(), n);
    return viestinPituus(b.get(), static_cast<int>(n), suunta);
}

// A match of `n` computer pilots of two teams as the host runs it, without sockets.
void hostinOttelu(int muoto, int n)
{
    hostpeli = true;
    joinpeli = false;
    gamemode = muoto;
    mpcredits = 400;
    players = n;
    verkkopelaajia = n;
    for (int k = 0; k < n; k++) {
        pelaajanSoketti[k] = -2;
        player[k].ihmispelaaja = false;
        player[k].tiimi = k % 2;
    }
    aloitaHostPeli();
}

Tavut pal()
{
    static unsigned char b[PELIPUSKURI];
    int n = kirjotaPal(b, sizeof(b));
    return Tavut(reinterpret_cast<char*>(b), static_cast<size_t>(n));
}

// One host frame as the match loop runs it, and its state message.
Tavut hostinFreimi(int f)
{
    netframe++;
    calculateFrame(f);
    playeritUudestaanJuttu();
    return pal();
}

class JoinOttelu : public Ottelu {
protected:
    void SetUp() override
    {
        Ottelu::SetUp();
        nollaaYhteys(joinsoketti);
        netAlusvalinta = nullptr;
    }
    void TearDown() override
    {
        nollaaYhteys(joinsoketti);
        netGameQuit = false;
        voittoSaapui = false;
        Ottelu::TearDown();
    }
    // The client's start with `n` pilots of two teams and `paikallisia` players here.
    void klientti(int muoto, int n, int paikallisia = 1)
    {
        gamemode = muoto;
        players = n;
        joinaavia = paikallisia;
        for (int k = 0; k < n; k++)
            player[k].tiimi = k % 2;
        aloitaJoinPeli();
    }
    static void anna(const Tavut& t) { kasittelePeliMsg(reinterpret_cast<unsigned char*>(const_cast<char*>(t.data())), static_cast<int>(t.size())); }
};

// A busy state message of the mode: explosions, a respawn, projectiles born and dead, little
// men and slime, the objectives.
Tavut vilkasPal(int muoto)
{
    hostinOttelu(muoto, 6);
    playeritUudestaanJuttu();
    pal();
    Player& p = player[2];
    p.uudestaan(alus[3]);
    for (int j = 0; j < 12; j++)
        p.pati[j].aika = 30;
    for (int j = 0; j < 5; j++)
        p.epati[j].aika = 30;
    pal();
    for (int j = 0; j < 4; j++)
        p.pati[j].aika = 0;
    for (int j = 20; j < 26; j++)
        p.pati[j].aika = 30;
    asteroidirajahtaa = true;
    playerrajahtaa[1] = playerrajahtaa[4] = true;
    playeruudestaan[3] = 1;
    siirrot[0] = {1, 2, 3, 40, 5};
    siirrot[6] = {4, 5, 6, 40, 9};
    limalaitetaan = true;
    netlima = {1, 1, 2, 3};
    if (muoto == 4)
        spiste[0].uusiks = true;
    return pal();
}

TEST_F(JoinOttelu, EveryMatchMessageIsWholeOnlyWhenAllOfItHasArrived)
{
    struct Tapaus {
        const char* nimi;
        Tavut viesti;
        Suunta suunta;
        int muoto;
    };
    std::vector<Tapaus> tapaukset;
    for (int muoto = 0; muoto <= 4; muoto++)
        tapaukset.push_back({"pal", vilkasPal(muoto), KLIENTILLE_OTTELUSSA, muoto});
    tapaukset.push_back({"p2a", Tavut("p2a\x02\x00\x03\x01\x05plo;\0\0\0\0", 16), KLIENTILLE_OTTELUSSA, 0});
    tapaukset.push_back({"victoryo", Tavut("victoryo\x01;\0", 11), KLIENTILLE_OTTELUSSA, 2});
    tapaukset.push_back({"victoryd", Tavut("victoryd\x00\x02\x78\x00\x00\x00\x28\x00\x02\x00;\0", 20), KLIENTILLE_OTTELUSSA, 0});
    tapaukset.push_back({"quiting", Tavut("quiting..;\0", 11), KLIENTILLE_OTTELUSSA, 0});
    tapaukset.push_back({"kaikki kunnossa", Tavut("kaikki kunnossa;\0", 17), KLIENTILLE_OTTELUSSA, 0});
    tapaukset.push_back({"nap", Tavut("nap\x03\x40\x10\x02;\0", 9), HOSTILLE, 0});
    tapaukset.push_back({"alusv", Tavut("alusv\x01\x04;\0", 9), HOSTILLE, 0});
    tapaukset.push_back({"tiimit saatu", Tavut("tiimit saatu\0", 13), HOSTILLE, 0});
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.nimi) + " mode " + std::to_string(t.muoto));
        gamemode = t.muoto;
        const int n = static_cast<int>(t.viesti.size());
        for (int k = 1; k < n; k++)
            ASSERT_EQ(pituus(t.viesti, static_cast<size_t>(k), t.suunta), VIESTI_KESKEN) << "cut at " << k;
        EXPECT_EQ(pituus(t.viesti, t.viesti.size(), t.suunta), n);
        Tavut perassa = t.viesti + "pal";
        EXPECT_EQ(pituus(perassa, perassa.size(), t.suunta), n);
    }
    // The lobby's own direction still leaves the match messages to the match.
    EXPECT_EQ(pituus(tapaukset[0].viesti, tapaukset[0].viesti.size(), KLIENTILLE), VIESTI_PELI);
}

TEST_F(JoinOttelu, CountsOutOfRangeAreRefusedWithoutReadingOn)
{
    // A quiet capture-the-flower message of 2 pilots: offsets of its counts.
    hostinOttelu(3, 2);
    playeritUudestaanJuttu();
    pal();
    for (bool& a : asteroidiuudestaan)
        a = false;
    asteroidipaivitysaika = 1000;
    const Tavut hyva = pal();
    ASSERT_EQ(hyva.size(), static_cast<size_t>(4 + 26 + 1 + 1 + 5 + 1 + 12 + 5));
    struct Tapaus {
        const char* nimi;
        size_t kohta;
        unsigned char arvo;
    } tapaukset[] = {
        {"pilots", 3, 17},
        {"asteroids", 30, 21},
        {"pilot explosions", 31, 17 << 2},
        {"new projectiles", 32, 31},
        {"dead projectiles", 33, 31},
        {"new specials", 34, 31},
        {"dead specials", 35, 255},
        {"little men", 36, 2 * 11},
        {"flowers", 37, 17},
        {"end", 38 + 12, 'x'},
    };
    gamemode = 3;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Tavut paha = hyva;
        paha[t.kohta] = static_cast<char>(t.arvo);
        EXPECT_EQ(pituus(paha, paha.size(), KLIENTILLE_OTTELUSSA), VIESTI_TUNTEMATON);
    }
    // The others: p2a of five local players, victoryd of 17 pilots, a victory of neither kind.
    EXPECT_EQ(pituus(Tavut("p2a\x05", 4), 4, KLIENTILLE_OTTELUSSA), VIESTI_TUNTEMATON);
    EXPECT_EQ(pituus(Tavut("victoryd\x00\x11", 10), 10, KLIENTILLE_OTTELUSSA), VIESTI_TUNTEMATON);
    EXPECT_EQ(pituus(Tavut("victoryx", 8), 8, KLIENTILLE_OTTELUSSA), VIESTI_TUNTEMATON);
    EXPECT_EQ(pituus(Tavut("nap\x11", 4), 4, HOSTILLE), VIESTI_TUNTEMATON);
}

TEST_F(JoinOttelu, RefusedMessageIsSkippedAndTheNextOneApplied)
{
    hostinOttelu(1, 2);
    Tavut eka = pal();
    player[0].x = 33;
    Tavut toka = pal();
    klientti(1, 2);
    Tavut paha = eka;
    paha[3] = 40;   // 40 pilots
    anna(paha + toka);
    EXPECT_EQ(netframe, 1);
    EXPECT_NEAR(player[0].x, 33, 1.0 / 150);
    EXPECT_EQ(joinsoketti.saapuneita, 0);
}

TEST_F(JoinOttelu, StateMessageIsAppliedInOrderAndWrongRecordsAreSkipped)
{
    klientti(1, 2, 1);
    const int laiva = 6;
    unsigned char b[512];
    Kursori k = kursori(b, sizeof(b));
    kirjotaTavut(k, "pal", 3);
    kirjotaTavu(k, 2);
    Player lahde;
    lahde.asetaAlus(alus[1]);
    lahde.x = 10;
    lahde.y = -20;
    lahde.kulma = 30;
    lahde.energia = static_cast<float>(lahde.alus.energia);
    lahde.fuel = static_cast<float>(lahde.alus.fuel);
    lahde.kuolema = 0;
    lahde.pisteet = 77;
    kirjotaCoords(k, &lahde);
    kirjotaCoords(k, &lahde);
    // Asteroids: index 25 is none, index 3 is.
    Pati kivi = {};
    kivi.x = 50;
    kivi.y = 60;
    kivi.koko = 0.5f;
    kirjotaTavu(k, 2);
    kirjotaTavu(k, 25);
    kirjotaAsteroidi(k, &kivi);
    kirjotaTavu(k, 3);
    kirjotaAsteroidi(k, &kivi);
    // Events: an asteroid burst, pilot explosions of 5 (not in play) and 1, three respawns.
    kirjotaTavu(k, 1 | 2 | (2 << 2));
    asteroidipox paikka = {7, 8};
    kirjotaAsteroidipox(k, &paikka);
    kirjotaTavu(k, 5);
    kirjotaAsteroidipox(k, &paikka);
    kirjotaTavu(k, 1);
    kirjotaAsteroidipox(k, &paikka);
    kirjotaTavu(k, 3);
    const unsigned char uudet[3][2] = {{7, 2}, {1, 30}, {1, laiva}};
    for (const auto& u : uudet) {
        kirjotaTavu(k, u[0]);
        kirjotaTavu(k, u[1]);
    }
    // New primary: owner 9 is nobody, pilot 1's slot 3 is real.
    netPati uusi = {1, 2, 0.5f, -0.5f, 90, 9, 3, 1, 0.5f, 0};
    kirjotaTavu(k, 2);
    kirjotaNetpati(k, &uusi);
    uusi.pelaaja = 1;
    kirjotaNetpati(k, &uusi);
    // Dead primary: slot 250 is past every array, pilot 0's slot 4 holds nothing.
    kuolevaPati kuollut = {250, 0};
    kirjotaTavu(k, 2);
    kirjotaKuolevapati(k, &kuollut);
    kuollut.pati = 4;
    kirjotaKuolevapati(k, &kuollut);
    // New special at pilot 0's slot 7; dead special of pilot 12 (not in play).
    netPati erikois = {3, 4, 0, 0, 0, 0, 7, 0, 0, 1};
    kirjotaTavu(k, 1);
    kirjotaNetpati(k, &erikois);
    kuolevaPati kuollut2 = {1, 12};
    kirjotaTavu(k, 1);
    kirjotaKuolevapati(k, &kuollut2);
    // Little men 500 (none) and 7, and slime in pilot 1's last slot.
    kirjotaTavu(k, 2 * 2 + 1);
    pikkumiessiirto s1 = {1, 1, 1, 10, 500};
    pikkumiessiirto s2 = {11, 12, 13, 14, 7};
    kirjotaPikkumiessiirto(k, &s1);
    kirjotaPikkumiessiirto(k, &s2);
    limajuttu lima = {0.5f, -0.5f, 1, LIMOJA - 1};
    kirjotaLimajuttu(k, &lima);
    kirjotaTavut(k, "plo;", 5);
    ASSERT_FALSE(k.ylivuoto);
    pikkumies[7].xv = 3;
    player[9].pati[3].aika = 0;
    anna(Tavut(reinterpret_cast<char*>(b), static_cast<size_t>(k.kohta)));

    EXPECT_EQ(netframe, 1);
    EXPECT_EQ(joinsoketti.saapuneita, 0);
    EXPECT_NEAR(player[0].x, 10, 1.0 / 150);
    EXPECT_NEAR(player[0].pisteet, 77, 0);
    EXPECT_FLOAT_EQ(asteroidi[3].x, 50);
    EXPECT_FLOAT_EQ(asteroidi[3].koko, 0.5f);
    EXPECT_TRUE(asteroidirajahtaa);
    EXPECT_FLOAT_EQ(arajahdys.x, 7);
    EXPECT_TRUE(playerrajahtaa[1]);
    EXPECT_FALSE(playerrajahtaa[5]);
    EXPECT_FLOAT_EQ(prajahdys[1].y, 8);
    // The respawn comes before the projectiles: pilot 1's new shot has ship 6's numbers.
    const Player& p = player[1];
    EXPECT_EQ(p.alus.numero, laiva);
    const Pati& q = p.pati[3];
    EXPECT_EQ(q.aika, static_cast<short>(alus[laiva].patiaika));
    EXPECT_FLOAT_EQ(q.energia, static_cast<float>(alus[laiva].patienergia));
    EXPECT_FLOAT_EQ(q.koko, static_cast<float>(alus[laiva].patisade));
    EXPECT_NEAR(q.xv, 0.5f, 1.0 / 2000);
    EXPECT_NEAR(q.kulma, 90, 1.0 / 50);
    EXPECT_FLOAT_EQ(q.g, 127.0f / 255);
    const Pati& e = player[0].epati[7];
    EXPECT_EQ(e.aika, static_cast<short>(player[0].alus.easekesto));
    EXPECT_FLOAT_EQ(e.b, 1);
    EXPECT_EQ(player[0].pati[4].aika, 0);
    // The shot of pilot 9, who is not in this match, went nowhere.
    EXPECT_EQ(player[9].pati[3].aika, 0);
    const Pati& m = pikkumies[7];
    EXPECT_EQ(m.aika, 14);
    EXPECT_FLOAT_EQ(m.energia, 13);
    EXPECT_FLOAT_EQ(m.x, 11);
    EXPECT_FLOAT_EQ(m.xv, 0);
    EXPECT_EQ(m.ampumisviive, 70);
    EXPECT_EQ(p.lima[LIMOJA - 1].aika, 400);
    EXPECT_FLOAT_EQ(p.lima[LIMOJA - 1].x, 0.5f);
}

TEST_F(JoinOttelu, CutMessageWaitsForItsRestAndTwoInOneReadAreTwoFrames)
{
    hostinOttelu(1, 3);
    playeritUudestaanJuttu();
    pal();
    player[0].uudestaan(alus[3]);
    player[0].x = 40;
    player[0].pati[0].aika = 20;
    Tavut eka = pal();
    player[0].x = 41;
    Tavut toka = pal();
    // The one new projectile is the record before the last nine bytes: cut inside it.
    size_t patikohta = eka.size() - 9 - 10 - 5;
    klientti(1, 3);
    player[0].x = -99;
    anna(eka.substr(0, patikohta + 5));
    EXPECT_EQ(netframe, 0);
    EXPECT_EQ(player[0].x, -99);
    anna(eka.substr(patikohta + 5) + toka.substr(0, 10));
    EXPECT_EQ(netframe, 1);
    EXPECT_NEAR(player[0].x, 40, 1.0 / 150);
    EXPECT_GT(player[0].pati[0].aika, 0);
    anna(toka.substr(10) + toka);
    EXPECT_EQ(netframe, 3);
    EXPECT_NEAR(player[0].x, 41, 1.0 / 150);
}

TEST_F(JoinOttelu, ShipRequestsVictoryAndQuitting)
{
    klientti(0, 4, 2);
    for (int k = 0; k < 4; k++)
        player[k].pisteet = 9;
    // Local player 1 chooses for pilot 3; a local player 3 is not at this machine.
    anna(Tavut("p2a\x02\x01\x03\x03\x02plo;\0\0\0\0", 16));
    EXPECT_EQ(playeruudestaan[1], 2);
    EXPECT_EQ(pelaajanumero[1], 3);
    EXPECT_EQ(playeruudestaan[3], 0);
    joinValinnat();
    EXPECT_EQ(playeruudestaan[1], 0);
    // Headless, an affordable ship goes back as "alusv".
    ASSERT_EQ(joinsoketti.jonossa, 9);
    const unsigned char* v = joinsoketti.jono + joinsoketti.jonoAlku;
    EXPECT_EQ(std::memcmp(v, "alusv\x03", 6), 0);
    EXPECT_LE(alus[v[6]].pistemaara, 9);
    EXPECT_EQ(std::memcmp(v + 7, ";", 2), 0);
    // Buttons: "nap", two local players, their bytes, ";" and zero.
    joinsoketti.jonossa = 0;
    player[0].pylos = player[0].pfire = true;
    player[1].pleft = true;
    lahetaNapitHostille();
    ASSERT_EQ(joinsoketti.jonossa, 8);
    EXPECT_EQ(std::memcmp(joinsoketti.jono + joinsoketti.jonoAlku, "nap\x02\x50\x04;", 8), 0);

    // A lobby answer arriving late is still the lobby's.
    valmiinaalottamaan = false;
    anna(Tavut("kaikki kunnossa;\0", 17));
    EXPECT_TRUE(valmiinaalottamaan);
    EXPECT_FALSE(netGameQuit);

    // The death match's victory: the team and the scores; nothing after it is applied.
    anna(Tavut("victoryd\x00\x02\x78\x00\x00\x00\x28\x00\x02\x00;\0", 20) + Tavut("quiting..;\0", 11));
    EXPECT_TRUE(voittoSaapui);
    EXPECT_TRUE(netGameQuit);
    EXPECT_EQ(gamemode, 0);
    EXPECT_EQ(voittotiimi, 0);
    EXPECT_FLOAT_EQ(player[0].pisteet, 120);
    EXPECT_FLOAT_EQ(player[2].pisteet, 40);
    EXPECT_EQ(voittoviestinPituus, 20);
    EXPECT_EQ(std::memcmp(voittoviesti, "victoryd", 8), 0);

    netGameQuit = voittoSaapui = false;
    anna(Tavut("victoryo\xff;\0", 11));
    EXPECT_EQ(gamemode, 2);
    EXPECT_EQ(static_cast<unsigned char>(voittotiimi), 255);

    netGameQuit = voittoSaapui = false;
    anna(Tavut("quiting..;\0", 11));
    EXPECT_TRUE(netGameQuit);
    EXPECT_FALSE(voittoSaapui);
}

// What the client knows, to compare runs exactly.
std::vector<float> klientinTila()
{
    std::vector<float> t;
    for (int k = 0; k < players; k++) {
        const Player& p = player[k];
        t.insert(t.end(), {p.x, p.y, p.kulma, p.energia, p.fuel, static_cast<float>(p.kuolema), p.pisteet,
                           static_cast<float>(p.alus.numero), p.xvauhti});
        for (int j = 0; j < maksimipadit; j++)
            if (p.pati[j].aika > 0)
                t.insert(t.end(), {static_cast<float>(j), p.pati[j].x, p.pati[j].y, static_cast<float>(p.pati[j].aika)});
        for (int j = 0; j < maksimiepadit; j++)
            if (p.epati[j].aika > 0)
                t.insert(t.end(), {static_cast<float>(-j), p.epati[j].x, p.epati[j].y, static_cast<float>(p.epati[j].aika)});
    }
    for (const Pati& a : asteroidi)
        t.insert(t.end(), {a.x, a.y, a.xv, a.yv, a.koko});
    for (int i = 0; i < PIKKUMIEHIA; i++)
        if (pikkumies[i].aika > 0)
            t.insert(t.end(), {static_cast<float>(i), pikkumies[i].x, pikkumies[i].y});
    for (int i = 0; i < cpisteita; i++)
        t.insert(t.end(), {cpiste[i].x, cpiste[i].y, static_cast<float>(cpiste[i].player), static_cast<float>(cpiste[i].enabled)});
    return t;
}

std::vector<std::vector<float>> kuvat;

// The client's frame step once per applied state message, as its loop does, and the picture.
void kasitteleJaSimuloi(int i, unsigned char* msg, int n)
{
    unsigned short ennen = netframe;
    joinPeliViesti(i, msg, n);
    if (netframe != ennen) {
        netframe2 = netframe;
        calculateFrame(netframe);
        kuvat.push_back(klientinTila());
    }
}

class OttelunVirta : public JoinOttelu {
protected:
    // The state messages of 300 host frames of capture the flower with 8 computer pilots.
    Tavut tallenna()
    {
        hostinOttelu(3, 8);
        playeritUudestaanJuttu();
        Tavut t = pal();
        for (int f = 1; f <= 300; f++)
            t += hostinFreimi(f);
        return t;
    }
    // A fresh client fed the bytes in reads of the given lengths (the rest in one read).
    std::vector<std::vector<float>> syota(const Tavut& virta, const std::vector<size_t>& palat)
    {
        TearDown();
        SetUp();
        klientti(3, 8);
        std::srand(99);
        kuvat.clear();
        size_t i = 0;
        size_t p = 0;
        while (i < virta.size()) {
            size_t n = p < palat.size() ? palat[p++] : virta.size() - i;
            n = std::min(n, virta.size() - i);
            size_t kohta = 0;
            while (kohta < n) {
                int otettu = lisaaSaapuneet(joinsoketti, virta.data() + i + kohta, static_cast<int>(n - kohta));
                puraViestit(joinsoketti, KLIENTILLE_OTTELUSSA, kasitteleJaSimuloi, 0);
                kohta += static_cast<size_t>(otettu);
                if (otettu == 0)
                    break;
            }
            i += n;
        }
        EXPECT_EQ(joinsoketti.saapuneita, 0);
        return kuvat;
    }
};

TEST_F(OttelunVirta, SameClientStateFrameForFrameWhateverTheReads)
{
    const Tavut virta = tallenna();
    // The lengths of the messages themselves: one read each.
    std::vector<size_t> viestit;
    gamemode = 3;
    for (size_t i = 0; i < virta.size();) {
        int n = viestinPituus(reinterpret_cast<const unsigned char*>(virta.data() + i),
                              static_cast<int>(virta.size() - i), KLIENTILLE_OTTELUSSA);
        ASSERT_GT(n, 0) << "at " << i;
        viestit.push_back(static_cast<size_t>(n));
        i += static_cast<size_t>(n);
    }
    ASSERT_EQ(viestit.size(), 301u);
    const auto kokonaan = syota(virta, viestit);
    ASSERT_EQ(kokonaan.size(), 301u);
    std::vector<size_t> tavuittain(virta.size(), 1);
    std::srand(5);
    std::vector<size_t> satunnaiset;
    for (size_t i = 0; i < virta.size(); i += satunnaiset.back())
        satunnaiset.push_back(1 + static_cast<size_t>(std::rand() % 700));
    struct Tapaus {
        const char* nimi;
        std::vector<size_t> palat;
    } tapaukset[] = {
        {"byte by byte", tavuittain},
        {"random splits", satunnaiset},
        {"all at once", {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const auto kuvat2 = syota(virta, t.palat);
        ASSERT_EQ(kuvat2.size(), kokonaan.size());
        for (size_t f = 0; f < kokonaan.size(); f++)
            ASSERT_EQ(kuvat2[f], kokonaan[f]) << "frame " << f;
    }
    // The match was busy: the pilots moved and shots were announced.
    EXPECT_NE(kokonaan.front(), kokonaan.back());
    EXPECT_GT(virta.size(), 301u * 120);
}

// A state message of no pilots and nothing else but its objective section.
Tavut tavoiteViesti(const Tavut& osa)
{
    return Tavut("pal\0\0\0\0\0\0\0\0", 11) + osa + Tavut("plo;", 5);
}

TEST_F(JoinOttelu, ObjectiveRecordsNamingNoFlowerOrMushroomAreSkipped)
{
    // Capture the flower: flower 16 is none (the record after the last), flower 1 is.
    klientti(3, 2);
    const CPiste koti0 = alkupiste[0];
    unsigned char b[64];
    Kursori k = kursori(b, sizeof(b));
    kirjotaTavu(k, 2);
    CPiste vaara = {5, 5, 3, 16, true};
    CPiste oikea = {20, -30, 1, 1, true};
    kirjotaCPiste(k, &vaara);
    kirjotaCPiste(k, &oikea);
    anna(tavoiteViesti(Tavut(reinterpret_cast<char*>(b), static_cast<size_t>(k.kohta))));
    EXPECT_EQ(netframe, 1);
    EXPECT_NEAR(cpiste[1].x, 20, 1.0 / 150);
    EXPECT_EQ(cpiste[1].player, 1);
    EXPECT_TRUE(cpiste[1].enabled);
    EXPECT_EQ(alkupiste[0].x, koti0.x);
    EXPECT_EQ(alkupiste[0].player, koti0.player);
    // Domination: the teams of both flowers; eat the mushroom: mushroom 1 is none, 0 is.
    klientti(2, 2);
    anna(tavoiteViesti(Tavut("\x02\x03\xff", 3)));
    EXPECT_EQ(dpiste[0].tiimi, 3);
    EXPECT_EQ(dpiste[1].tiimi, -1);
    klientti(4, 2);
    anna(tavoiteViesti(Tavut("\x01\x01\x2c\x01\x98\x3a", 6)));
    EXPECT_EQ(spiste[0].x, 0);
    EXPECT_EQ(spiste[0].y, 50);
    anna(tavoiteViesti(Tavut("\x01\x00\x2c\x01\x98\x3a", 6)));
    EXPECT_EQ(spiste[0].x, 2);       // 300 / 150
    EXPECT_EQ(spiste[0].y, 100);     // 15000 / 150
}

int valintaPaikallinen = -1, valintaPilotti = -1;
void muistaValinta(int l, int p)
{
    valintaPaikallinen = l;
    valintaPilotti = p;
}

TEST_F(JoinOttelu, ShipRequestOpensTheChoiceForThatLocalPlayerAndPilot)
{
    klientti(0, 4, 2);
    netAlusvalinta = muistaValinta;
    anna(Tavut("p2a\x01\x01\x03plo;\0\0\0\0", 14));
    joinValinnat();
    netAlusvalinta = nullptr;
    EXPECT_EQ(valintaPaikallinen, 1);
    EXPECT_EQ(valintaPilotti, 3);
    // The screen sends the choice itself: nothing went out here.
    EXPECT_EQ(joinsoketti.jonossa, 0);
    EXPECT_EQ(playeruudestaan[1], 0);
}

} // namespace
