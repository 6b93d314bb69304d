// The send rate a client asks for: which frames a batching host sends with the pilot records
// and when its writes go out, what a plain client (one that announced nothing) receives beside
// it, requests the host must refuse, the client's step per frame between records, and the
// client's request, which a plain host never gets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chat.h"
#include "ennuste.h"
#include "laajennus.h"
#include "net.h"
#include "netav.h"
#include "netpeli.h"
#include "tahti.h"
#include "verkko_ottelu.h"

namespace {

// The whole messages in a client's bytes, as the client frames them.
std::vector<Tavut> viestit(const Tavut& t)
{
    std::vector<Tavut> v;
    size_t kohta = 0;
    while (kohta < t.size()) {
        int n = viestinPituus(reinterpret_cast<const unsigned char*>(t.data()) + kohta,
                              static_cast<int>(t.size() - kohta), KLIENTILLE_OTTELUSSA);
        if (n <= 0)
            break;
        v.push_back(t.substr(kohta, static_cast<size_t>(n)));
        kohta += static_cast<size_t>(n);
    }
    EXPECT_EQ(kohta, t.size()) << "bytes that are no whole message";
    return v;
}

Tavut tahtiPyynto(int n)
{
    return Tavut("tahti", 5) + static_cast<char>(n) + Tavut(";\0", 2);
}

class TahtiHost : public VerkkoOttelu {
protected:
    TestiKlientti tahdissa, tavallinen;
    int a = -1, b = -1;

    void SetUp() override
    {
        VerkkoOttelu::SetUp();
        omatLaajennukset = KAIKKI_LAAJENNUKSET;
        a = liita(tahdissa, 1);
        b = liita(tavallinen, 1);
        // The first announced and was granted; the second is a plain client.
        yhteydenLaajennukset[a] = LAAJ_TAHTI | LAAJ_PALUU;
        yhteydenLaajennukset[b] = 0;
        aloita(1, {a, b}, 1);
        playeritUudestaanJuttu();
        hostLahetaPeli();
        hiljaa();
        // What the start sent is not what these tests look at.
        lueKaikki();
        tahdissa.saatu.clear();
        tavallinen.saatu.clear();
    }
    void TearDown() override
    {
        for (unsigned& l : yhteydenLaajennukset)
            l = 0;
        VerkkoOttelu::TearDown();
    }
    // Nobody respawns, comes alive or has a projectile: only the rate decides the records.
    void hiljaa()
    {
        for (int k = 0; k < players; k++) {
            playeruudestaan[k] = 0;
            player[k].kuolema = 0;
            player[k].pfire = player[k].pease = false;
            for (int j = 0; j < maksimipadit; j++)
                player[k].pati[j].aika = 0;
        }
    }
    void pyyda(int i, const Tavut& t)
    {
        hostKasittele(reinterpret_cast<unsigned char*>(const_cast<char*>(t.data())), static_cast<int>(t.size()), i);
    }
    // One frame's state message, then the queues written as the host's next pass does.
    void freimi()
    {
        hostLahetaPeli();
        for (int i = 1; i < PELAAJIA; i++)
            if (tcpsoketit[i].soketti)
                tyhjennaJono(tcpsoketit[i]);
    }
    // Loopback is quick, but not instant: everything written is read.
    void lueKaikki()
    {
        SDL_Delay(20);
        tahdissa.lue();
        tavallinen.lue();
    }
};

TEST_F(TahtiHost, EveryThirdFrameOneWriteOnlyTheNewestWithPilotsAPlainClientGetsEveryFrameWhole)
{
    pyyda(a, tahtiPyynto(3));
    ASSERT_EQ(yhteydenTahti(a), 3);
    EXPECT_EQ(yhteydenTahti(b), 1);
    // Frame 4 announces a respawn and frame 5 has a pilot coming alive: both carry the records
    // though neither is a write frame. Frame 7 is held at the end.
    std::vector<size_t> kirjoitettu;   // bytes the batching client had after each frame
    for (int f = 1; f <= 7; f++) {
        hiljaa();
        if (f == 4)
            playeruudestaan[2] = 1;
        if (f == 5)
            player[3].kuolema = 1;
        freimi();
        lueKaikki();
        kirjoitettu.push_back(tahdissa.saatu.size());
        // The plain client has every frame at once.
        EXPECT_EQ(viestit(tavallinen.saatu).size(), static_cast<size_t>(f)) << "frame " << f;
    }
    // Writes at frames 3 and 6 only; frames 1, 2, 4, 5 and 7 were held.
    EXPECT_EQ(kirjoitettu[0], 0u);
    EXPECT_EQ(kirjoitettu[1], 0u);
    EXPECT_GT(kirjoitettu[2], 0u);
    EXPECT_EQ(kirjoitettu[3], kirjoitettu[2]);
    EXPECT_EQ(kirjoitettu[4], kirjoitettu[2]);
    EXPECT_GT(kirjoitettu[5], kirjoitettu[2]);
    EXPECT_EQ(kirjoitettu[6], kirjoitettu[5]);

    std::vector<Tavut> t = viestit(tahdissa.saatu), p = viestit(tavallinen.saatu);
    ASSERT_EQ(t.size(), 6u);
    ASSERT_EQ(p.size(), 7u);
    const int pilotteja[6] = {0, 0, 4, 4, 4, 4};
    for (int f = 0; f < 6; f++) {
        SCOPED_TRACE(f + 1);
        ASSERT_EQ(p[f].substr(0, 3), "pal");
        EXPECT_EQ(p[f][3], 4) << "a plain client's every message carries the pilots";
        EXPECT_EQ(t[f][3], pilotteja[f]);
        if (pilotteja[f] > 0) {
            EXPECT_EQ(t[f], p[f]);
        } else {
            // The same message with its 4 × 13 bytes of records cut out.
            EXPECT_EQ(t[f], Tavut("pal\0", 4) + p[f].substr(4 + 4 * 13));
            EXPECT_EQ(t[f].size() + 52, p[f].size());
        }
    }
    // Another message to it (a chat line here) sends the held frame 7 first, in order.
    unsigned char rivi[64];
    const int n = kirjotaChatRivi(rivi, "hei", 3);
    ASSERT_GT(n, 0);
    ASSERT_TRUE(lahetaSoketille(a, rivi, n));
    lueKaikki();
    const Tavut loppu = tahdissa.saatu.substr(kirjoitettu[6]);
    ASSERT_GT(loppu.size(), static_cast<size_t>(n));
    EXPECT_EQ(loppu.substr(0, loppu.size() - static_cast<size_t>(n)), Tavut("pal\0", 4) + p[6].substr(56));
    EXPECT_EQ(loppu.substr(loppu.size() - static_cast<size_t>(n)), Tavut(reinterpret_cast<char*>(rivi), n));
}

TEST_F(TahtiHost, RequestsOutOfRangeCutOrBeforeTheGrantChangeNothing)
{
    struct Tapaus {
        const char* nimi;
        Tavut tavut;
        unsigned lupa;    // what the connection was granted
        int tahti;        // frames per write after it
        bool napit;       // the buttons right after it are taken
        unsigned myohemmin = 0;   // granted after it
    } tapaukset[] = {
        {"granted, 2", tahtiPyynto(2), LAAJ_TAHTI, 2, true},
        {"granted, the largest", tahtiPyynto(TAHTI_SUURIN), LAAJ_TAHTI, TAHTI_SUURIN, true},
        {"granted, 1 is every frame", tahtiPyynto(1), LAAJ_TAHTI, 1, true},
        {"zero frames", tahtiPyynto(0), LAAJ_TAHTI, 1, true},
        {"one past the largest", tahtiPyynto(TAHTI_SUURIN + 1), LAAJ_TAHTI, 1, true},
        {"255", tahtiPyynto(255), LAAJ_TAHTI, 1, true},
        {"before any grant", tahtiPyynto(3), 0, 1, true},
        {"before the grant that came later", tahtiPyynto(3), 0, 1, true, LAAJ_TAHTI},
        {"granted only the other extension", tahtiPyynto(3), LAAJ_PALUU, 1, true},
        {"cut before its zero", Tavut("tahti\3;", 7), LAAJ_TAHTI, 1, true},
        // No ";": garbage, skipped up to the next ";", which is the buttons' own.
        {"no ';'", Tavut("tahti\3:\0", 8), LAAJ_TAHTI, 1, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A fresh connection: the host knows nothing of an earlier request in this entry.
        irrotaYhteys(tcpsoketit[a]);
        a = liita(tahdissa, 1);
        yhteydenLaajennukset[a] = t.lupa;
        pelaajanSoketti[1] = a;
        // A refused or cut request holds up nothing: the buttons after it are taken.
        pyyda(a, t.tavut + Tavut("nap\1\x02;\0", 7));
        if (t.myohemmin)
            yhteydenLaajennukset[a] = t.myohemmin;
        EXPECT_EQ(yhteydenTahti(a), t.tahti);
        EXPECT_EQ(player[1].palas, t.napit);
        player[1].palas = false;
    }
}

TEST_F(TahtiHost, ANewClientInTheSameEntryStartsPlain)
{
    pyyda(a, tahtiPyynto(3));
    ASSERT_EQ(yhteydenTahti(a), 3);
    disconnect(a);
    TestiKlientti uusi;
    const int c = liita(uusi, 1);
    ASSERT_EQ(c, a);
    // Granted again (it announced), but it asked for no rate yet.
    yhteydenLaajennukset[c] = LAAJ_TAHTI;
    EXPECT_EQ(yhteydenTahti(c), 1);
}

// The client's side: state messages made by the host's own writer, applied by the client.
class TahtiJoin : public VerkkoOttelu {
protected:
    void SetUp() override
    {
        VerkkoOttelu::SetUp();
        nollaaYhteys(joinsoketti);
        omatLaajennukset = KAIKKI_LAAJENNUKSET;
        hostinLaajennukset = 0;
    }
    void TearDown() override
    {
        hostinLaajennukset = 0;
        unsetenv("ZARNU_NET_RATE");
        nollaaYhteys(joinsoketti);
        VerkkoOttelu::TearDown();
    }
    // The host's message with pilot 0 at (x, y); the others stay where they are.
    static Tavut pal(float x, float y)
    {
        player[0].x = x;
        player[0].y = y;
        static unsigned char b[PELIPUSKURI];
        const int n = kirjotaPal(b, sizeof(b));
        return Tavut(reinterpret_cast<char*>(b), static_cast<size_t>(n));
    }
    static Tavut tiivis(const Tavut& t)
    {
        static unsigned char b[PELIPUSKURI];
        const int n = tiivistaPal(reinterpret_cast<const unsigned char*>(t.data()), static_cast<int>(t.size()), b,
                                  sizeof(b));
        return Tavut(reinterpret_cast<char*>(b), static_cast<size_t>(n));
    }
    static void anna(const Tavut& t)
    {
        kasittelePeliMsg(reinterpret_cast<unsigned char*>(const_cast<char*>(t.data())), static_cast<int>(t.size()));
    }
    // Frames 1..4 as a host at three frames per write sends them: 1 and 4 with the records.
    std::vector<Tavut> nelja()
    {
        aloitaKoneilla(1, 3);
        playeritUudestaanJuttu();
        for (int k = 0; k < players; k++)
            playeruudestaan[k] = 0;
        std::vector<Tavut> v;
        v.push_back(pal(10, 0));
        v.push_back(tiivis(pal(11, -0.5f)));
        v.push_back(tiivis(pal(12, -1)));
        v.push_back(pal(13, -1.5f));
        hostpeli = false;
        joinpeli = true;
        joinaavia = 1;
        aloitaJoinPeli();
        for (int k = 0; k < players; k++)
            player[k].x = player[k].y = 0;
        return v;
    }
};

TEST_F(TahtiJoin, StepPerFrameIsTheMoveBetweenRecordsOverTheFramesBetween)
{
    struct Tapaus {
        unsigned lupa;
        float xv, yv;   // pilot 0's step after frame 4
    } tapaukset[] = {
        // (13 - 10) / 3 and (-1.5 - 0) / 3.
        {LAAJ_TAHTI, 1.0f, -0.5f},
        // A plain host never sends a message without records; if one did, the client of today
        // takes the whole move as one frame's step.
        {0, 3.0f, -1.5f},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.lupa);
        std::vector<Tavut> v = nelja();
        hostinLaajennukset = t.lupa;
        for (const Tavut& m : v)
            anna(m);
        EXPECT_EQ(netframe, 4);
        EXPECT_EQ(koordinaatteja, 2);
        EXPECT_FLOAT_EQ(player[0].x, 13);
        EXPECT_FLOAT_EQ(player[0].xvauhti, t.xv);
        EXPECT_FLOAT_EQ(player[0].yvauhti, t.yv);
        if (t.lupa) {
            // The picture carries pilot 0 on by that step: two frames later it is at 15.
            Ennuste e;
            aloitaEnnuste(e, -1);
            ennusteTila(e);
            ennusteFreimi(e, 0);
            ennusteFreimi(e, 0);
            EXPECT_FLOAT_EQ(piirtoX(e, 0), 15);
            EXPECT_FLOAT_EQ(piirtoY(e, 0), -2.5f);
        }
    }
}

TEST_F(TahtiJoin, RespawnedPilotStandsAtItsRecordAndTakesNoStepFromIt)
{
    for (unsigned lupa : {static_cast<unsigned>(LAAJ_TAHTI), 0u}) {
        SCOPED_TRACE(lupa);
        aloitaKoneilla(1, 3);
        playeritUudestaanJuttu();
        for (int k = 0; k < players; k++)
            playeruudestaan[k] = 0;
        player[1].x = 40;
        player[1].y = 40;
        Tavut eka = pal(10, 0);
        // Pilot 1 comes back at (-90, 70): the respawn carries the records, the next one not.
        player[1].x = -90;
        player[1].y = 70;
        playeruudestaan[1] = 1;
        Tavut uusi = pal(11, 0);
        Tavut kolmas = tiivis(pal(12, 0));
        hostpeli = false;
        joinpeli = true;
        joinaavia = 1;
        aloitaJoinPeli();
        hostinLaajennukset = lupa;
        anna(eka);
        anna(uusi);
        anna(lupa ? kolmas : uusi);
        EXPECT_FLOAT_EQ(player[1].xvauhti, 0);
        EXPECT_FLOAT_EQ(player[1].yvauhti, 0);
        if (lupa) {
            // The respawn drew a place of its own; the record's place stands.
            EXPECT_FLOAT_EQ(player[1].x, -90);
            EXPECT_FLOAT_EQ(player[1].y, 70);
        } else {
            // From a plain host the client stays as it is today: where the respawn drew it.
            EXPECT_NE(player[1].x, -90);
        }
    }
}

TEST_F(TahtiJoin, RequestGoesOnceAMatchAndOnlyToAHostThatGrantedIt)
{
    struct Tapaus {
        const char* nimi;
        unsigned omat;      // what this game offers
        unsigned vastaus;   // the host's answer: 0 none (a plain host)
        const char* tahti;  // ZARNU_NET_RATE
        Tavut lahetetty;
    } tapaukset[] = {
        {"granted", KAIKKI_LAAJENNUKSET, KAIKKI_LAAJENNUKSET, nullptr, tahtiPyynto(TAHTI_PYYNTO)},
        {"granted, asks 2", KAIKKI_LAAJENNUKSET, LAAJ_TAHTI, "2", tahtiPyynto(2)},
        {"a rate out of range is the default", KAIKKI_LAAJENNUKSET, LAAJ_TAHTI, "9", tahtiPyynto(TAHTI_PYYNTO)},
        {"a plain host", KAIKKI_LAAJENNUKSET, 0, nullptr, Tavut()},
        {"granted the other one only", KAIKKI_LAAJENNUKSET, LAAJ_PALUU, nullptr, Tavut()},
        {"this game plain", 0, KAIKKI_LAAJENNUKSET, nullptr, Tavut()},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        nollaaYhteys(joinsoketti);
        hostinLaajennukset = 0;
        omatLaajennukset = t.omat;
        if (t.tahti)
            setenv("ZARNU_NET_RATE", t.tahti, 1);
        else
            unsetenv("ZARNU_NET_RATE");
        if (t.vastaus) {
            unsigned char m[LAAJENNUSVIESTI];
            Kursori k = kursori(m, sizeof(m));
            ASSERT_EQ(kirjotaLaajennukset(k, t.vastaus), LAAJENNUSVIESTI);
            joinwaitKasittele(0, m, LAAJENNUSVIESTI);
        }
        aloitaJoinPeli();
        for (int kierros = 0; kierros < 3; kierros++)
            pyydaTahti();
        EXPECT_EQ(Tavut(reinterpret_cast<char*>(joinsoketti.jono + joinsoketti.jonoAlku),
                        static_cast<size_t>(joinsoketti.jonossa)),
                  t.lahetetty);
    }
    omatLaajennukset = KAIKKI_LAAJENNUKSET;
}

} // namespace
