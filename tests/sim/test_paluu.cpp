// Coming back to a running match: the host's check of the key a new connection shows, the
// slots and pilots given back, the full picture taken by a client whose picture was another,
// and both roles against a peer that did not announce the extension.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "ctf.h"
#include "domination.h"
#include "kaksi_prosessia.h"
#include "laajennus.h"
#include "net.h"
#include "paluu.h"
#include "sieni.h"
#include "verkko_ottelu.h"

namespace {

// The key of the last "avain" among the bytes; 0 when none came.
unsigned long long avainTavuista(const Tavut& t)
{
    size_t kohta = t.rfind("avain");
    if (kohta == Tavut::npos || kohta + AVAINVIESTI > t.size())
        return 0;
    unsigned long long a = 0;
    for (int b = 0; b < 8; b++)
        a |= static_cast<unsigned long long>(static_cast<unsigned char>(t[kohta + 5 + b])) << (8 * b);
    return a;
}

Tavut takaisin(unsigned long long avain)
{
    unsigned char msg[TAKAISINVIESTI];
    Kursori k = kursori(msg, sizeof(msg));
    kirjotaTakaisin(k, avain);
    return Tavut(reinterpret_cast<char*>(msg), sizeof(msg));
}

class Paluu : public VerkkoOttelu {
protected:
    void SetUp() override
    {
        VerkkoOttelu::SetUp();
        paluuaika = PALUUAIKA;
        avaimenOdotus = 300;
        omatLaajennukset = LAAJ_TAHTI | LAAJ_PALUU;
        for (unsigned& l : yhteydenLaajennukset)
            l = 0;
    }
    void TearDown() override
    {
        paluuaika = PALUUAIKA;
        avaimenOdotus = AVAIMEN_ODOTUS;
        for (unsigned& l : yhteydenLaajennukset)
            l = 0;
        VerkkoOttelu::TearDown();
    }

    // The host's player, the client's two players (pilots 1 and 2), two computer pilots; the
    // client announced the extension or not. Its connection number.
    int ottelu(TestiKlientti& k, unsigned laajennukset)
    {
        int i = liita(k, 2);
        yhteydenLaajennukset[i] = laajennukset;
        aloita(1, {i}, 2);
        return i;
    }

    // Host passes until `ehto`, the test clients reading as they go.
    template <class F>
    bool kierroksia(F ehto, std::initializer_list<TestiKlientti*> lukijat)
    {
        return odota([&] {
            hostKuuntelePeli();
            for (TestiKlientti* k : lukijat)
                k->lue();
            return ehto();
        });
    }

    // Pilots 1 .. viimeinen are connection i's, human, in human slots.
    static void pilotitOvat(int i, int viimeinen = 2)
    {
        for (int k = 1; k <= viimeinen; k++) {
            SCOPED_TRACE(k);
            EXPECT_EQ(pelaajanSoketti[k], i);
            EXPECT_TRUE(player[k].ihmispelaaja);
            EXPECT_EQ(mpstatus[pelaajanSlotti[k]], SLOT_IHMINEN);
            EXPECT_EQ(pelaajasoketista[pelaajanSlotti[k]], i);
        }
    }
    static void pilotitKoneella()
    {
        for (int k = 1; k <= 2; k++) {
            SCOPED_TRACE(k);
            EXPECT_EQ(pelaajanSoketti[k], -2);
            EXPECT_FALSE(player[k].ihmispelaaja);
            EXPECT_EQ(mpstatus[pelaajanSlotti[k]], SLOT_CPU);
        }
    }
};

TEST_F(Paluu, ANewConnectionComesBackOnlyWithTheKeyOfThisMatchInTime)
{
    enum Lahetys { OIKEA, VAARA, KATKAISTU, TERVEHDYS };
    struct Tapaus {
        const char* nimi;
        bool pudotaEnsin;     // the host dropped the old connection before the new one came
        bool odotaYli;        // the slots' time is over before the key comes
        Lahetys lahetys;
        bool palaa;
    } tapaukset[] = {
        {"the right key, the old connection still open", false, false, OIKEA, true},
        {"the right key after the drop", true, false, OIKEA, true},
        {"a wrong key", true, false, VAARA, false},
        {"the right key after the slots' time", true, true, OIKEA, false},
        {"a key cut short", true, false, KATKAISTU, false},
        {"a plain client's hello", true, false, TERVEHDYS, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        TestiKlientti vanha, uusi;
        const int i = ottelu(vanha, LAAJ_PALUU);
        ASSERT_TRUE(kierroksia([&] { return avainTavuista(vanha.saatu) != 0; }, {&vanha}));
        const unsigned long long avain = avainTavuista(vanha.saatu);
        if (t.pudotaEnsin) {
            paluuaika = t.odotaYli ? 100 : PALUUAIKA;
            disconnect(i, "test");
            pilotitKoneella();
            EXPECT_TRUE(paluuOdottaa());
            if (t.odotaYli) {
                SDL_Delay(150);
                hostKuuntelePeli();
                EXPECT_FALSE(paluuOdottaa());
            }
        }
        ASSERT_TRUE(uusi.yhdista(verkkoportti));
        const Tavut viesti = t.lahetys == OIKEA ? takaisin(avain)
            : t.lahetys == VAARA               ? takaisin(avain ^ 1)
            : t.lahetys == KATKAISTU           ? takaisin(avain).substr(0, 12)
                                               : teksti("Hello!;");
        uusi.laheta(viesti);
        if (t.palaa) {
            ASSERT_TRUE(kierroksia([&] { return uusi.sai("kokokuva"); }, {&vanha, &uusi}));
            EXPECT_EQ(tila[i], 3);
            EXPECT_EQ(pelaajiasoketista[i], 2);
            pilotitOvat(i);
            EXPECT_FALSE(paluuOdottaa());
            // The old connection is closed by the host.
            EXPECT_TRUE(kierroksia([&] { return vanha.suljettu; }, {&vanha}));
        } else {
            ASSERT_TRUE(kierroksia([&] { return uusi.suljettu; }, {&uusi}));
            EXPECT_FALSE(uusi.sai("kokokuva"));
            EXPECT_TRUE(uusi.sai(teksti("ei paluuta;")));
            if (t.pudotaEnsin)
                pilotitKoneella();
            EXPECT_EQ(yhteysAuki(tcpsoketit[i]), !t.pudotaEnsin);
        }
        suljeHostinSoketit();
        tcpsoketit[0].soketti = nullptr;
        IPaddress osoite;
        ASSERT_EQ(SDLNet_ResolveHost(&osoite, nullptr, static_cast<Uint16>(verkkoportti)), 0);
        tcpsoketit[0].soketti = SDLNet_TCP_Open(&osoite);
        ASSERT_NE(tcpsoketit[0].soketti, nullptr);
        alustaHostLobby(1);
    }
}

TEST_F(Paluu, AKeyOpensTheSlotsOnceOnly)
{
    TestiKlientti vanha, toinen, kolmas;
    const int i = ottelu(vanha, LAAJ_PALUU);
    ASSERT_TRUE(kierroksia([&] { return avainTavuista(vanha.saatu) != 0; }, {&vanha}));
    const unsigned long long avain = avainTavuista(vanha.saatu);
    ASSERT_TRUE(toinen.yhdista(verkkoportti));
    toinen.laheta(takaisin(avain));
    ASSERT_TRUE(kierroksia([&] { return toinen.sai("kokokuva"); }, {&toinen}));
    // Until it is heard from, its picture may have been lost on the way: the key stays.
    EXPECT_EQ(avainTavuista(toinen.saatu), 0ull);
    EXPECT_EQ(avaimenYhteys(avain), i);
    // Its buttons: it has the picture, and a new key comes.
    toinen.laheta(Tavut("nap\x01\x00;\0", 7));
    ASSERT_TRUE(kierroksia([&] { return avainTavuista(toinen.saatu) != 0; }, {&toinen}));
    EXPECT_NE(avainTavuista(toinen.saatu), avain);
    // The same key again, from a third connection: the second one keeps the slots.
    ASSERT_TRUE(kolmas.yhdista(verkkoportti));
    kolmas.laheta(takaisin(avain));
    ASSERT_TRUE(kierroksia([&] { return kolmas.suljettu; }, {&toinen, &kolmas}));
    EXPECT_TRUE(kolmas.sai(teksti("ei paluuta;")));
    EXPECT_FALSE(toinen.suljettu);
    pilotitOvat(i);
    // The key it was given this time does open them.
    TestiKlientti neljas;
    ASSERT_TRUE(neljas.yhdista(verkkoportti));
    neljas.laheta(takaisin(avainTavuista(toinen.saatu)));
    ASSERT_TRUE(kierroksia([&] { return neljas.sai("kokokuva"); }, {&toinen, &neljas}));
    pilotitOvat(i);
}

TEST_F(Paluu, APlainClientIsDroppedAsBeforeAndNobodyIsLetInDuringTheMatch)
{
    TestiKlientti vanha, koputtaja;
    const int i = ottelu(vanha, LAAJ_TAHTI);
    for (int n = 0; n < 20; n++) {
        hostKuuntelePeli();
        hostLahetaPeli();
        SDL_Delay(2);
    }
    vanha.lue();
    EXPECT_FALSE(vanha.sai("avain")) << "no key for a client without the extension";
    disconnect(i, "test");
    pilotitKoneella();
    EXPECT_FALSE(paluuOdottaa());
    // A connection during the match waits unseen, as it always did.
    ASSERT_TRUE(koputtaja.yhdista(verkkoportti));
    koputtaja.laheta(takaisin(0x1234));
    for (int n = 0; n < 20; n++) {
        hostKuuntelePeli();
        SDL_Delay(2);
    }
    koputtaja.lue();
    EXPECT_TRUE(koputtaja.saatu.empty());
    EXPECT_FALSE(koputtaja.suljettu);
    TCPsocket s = SDLNet_TCP_Accept(tcpsoketit[0].soketti);
    EXPECT_NE(s, nullptr) << "still waiting to be accepted";
    if (s)
        SDLNet_TCP_Close(s);
}

// --- The full picture ---

// The pilots, asteroids, projectiles, little men, slime and objectives, each number with the
// largest difference the wire's rounding allows next to it.
struct Luku {
    float arvo, ero;
};
std::vector<Luku> ottelunKuva()
{
    std::vector<Luku> t;
    auto lisaa = [&](float arvo, float ero) { t.push_back({arvo, ero}); };
    for (int k = 0; k < players; k++) {
        const Player& p = player[k];
        lisaa(static_cast<float>(p.alus.numero), 0);
        lisaa(p.x, 1.0f / 150);
        lisaa(p.y, 1.0f / 150);
        lisaa(p.kulma, 1.0f / 150);
        // The wire carries 0 .. 1.25 of the ship's full energy and fuel, and no energy of a wreck.
        const float e = static_cast<float>(p.alus.energia), f = static_cast<float>(p.alus.fuel);
        lisaa(p.kuolema > 0 ? 0 : std::fmax(0, std::fmin(p.energia, 1.25f * e)), e / 200 + 1e-3f);
        lisaa(std::fmax(0, std::fmin(p.fuel, 1.25f * f)), f / 200 + 1e-3f);
        lisaa(p.kuolema, 0);
        lisaa(p.pisteet, 0);
        lisaa(p.xvauhti, 0);
        lisaa(p.yvauhti, 0);
        for (int lista = 0; lista < 2; lista++) {
            const Pati* padit = lista ? p.epati : p.pati;
            const int m = lista ? maksimiepadit : maksimipadit;
            for (int j = 0; j < m; j++) {
                if (padit[j].aika <= 0)
                    continue;
                lisaa(static_cast<float>(k * 10000 + lista * 5000 + j), 0);
                lisaa(padit[j].x, std::fabs(padit[j].x) > 218 ? 1e9f : 1.0f / 150);
                lisaa(padit[j].y, std::fabs(padit[j].y) > 218 ? 1e9f : 1.0f / 150);
                lisaa(padit[j].xv, std::fabs(padit[j].xv) > 16 ? 1e9f : 1.0f / 2000);
                lisaa(padit[j].yv, std::fabs(padit[j].yv) > 16 ? 1e9f : 1.0f / 2000);
                lisaa(padit[j].aika, 0);
            }
        }
        for (int j = 0; j < LIMOJA; j++)
            if (p.lima[j].aika > 0)
                t.insert(t.end(), {{static_cast<float>(j), 0}, {p.lima[j].x, 0}, {p.lima[j].y, 0}, {static_cast<float>(p.lima[j].aika), 0}});
    }
    // Past the most a record carries, a place arrives at that edge.
    auto paikka = [](float v, float ero, float suurin) { return std::fabs(v) > suurin ? 1e9f : ero; };
    for (const Pati& a : asteroidi)
        t.insert(t.end(), {{a.x, paikka(a.x, 0.01f, 320)}, {a.y, paikka(a.y, 0.01f, 320)}, {a.xv, 0.001f},
                           {a.yv, 0.001f}, {a.koko, 1e-4f}});
    for (int i = 0; i < PIKKUMIEHIA; i++)
        if (pikkumies[i].aika > 0)
            t.insert(t.end(), {{static_cast<float>(i), 0}, {pikkumies[i].x, 0}, {static_cast<float>(pikkumies[i].aika), 0}});
    // The objectives of the mode being played.
    for (int i = 0; i < dpisteita && gamemode == 2; i++)
        lisaa(static_cast<float>(dpiste[i].tiimi), 0);
    for (int i = 0; i < cpisteita && gamemode == 3; i++)
        t.insert(t.end(), {{cpiste[i].x, 1.0f / 150}, {static_cast<float>(cpiste[i].player), 0},
                           {static_cast<float>(cpiste[i].enabled), 0}});
    for (int i = 0; i < spisteita && gamemode == 4; i++)
        t.insert(t.end(), {{static_cast<float>(spiste[i].x), 1}, {static_cast<float>(spiste[i].y), 1}});
    return t;
}

class Kokokuva : public Ottelu {};

TEST_F(Kokokuva, AClientWithAnotherPictureTakesTheHostsWithinTheWiresRounding)
{
    for (int muoto : {0, 2, 3, 4}) {
        SCOPED_TRACE(muoto);
        tungos(40 + static_cast<unsigned>(muoto));
        gamemode = muoto;
        hostpeli = true;
        for (int f = 1; f <= 250; f++)
            calculateFrame(f);
        // Some of everything the picture carries, whatever the frames left.
        player[3].kuolema = 120;
        player[4].pisteet = 12.375f;
        player[5].lima[7] = Pati();
        player[5].lima[7].x = 1.5f;
        player[5].lima[7].y = -0.25f;
        player[5].lima[7].aika = 321;
        pikkumies[150].aika = 77;
        pikkumies[150].x = 12.5f;
        // A special projectile past slot 255, whose slot travels in two bytes.
        player[6].uudestaan(alus[16]);
        pati(player[6].epati[300], 4, 5, 0.25f, -0.5f, 33, 1);
        player[3].energia = 0;
        for (int i = 0; i < dpisteita; i++)
            dpiste[i].tiimi = i % 3 - 1;
        for (int i = 0; i < cpisteita; i++) {
            cpiste[i].enabled = i % 2;
            cpiste[i].player = static_cast<char>(i == 1 ? 5 : KOTONA);
            cpiste[i].x = 10.0f * static_cast<float>(i);
        }
        for (int i = 0; i < spisteita; i++)
            spiste[i].x = 7 * i;
        netframe = 4321;
        int eloisia = 0;
        for (int k = 0; k < players; k++)
            for (int j = 0; j < maksimipadit; j++)
                eloisia += player[k].pati[j].aika > 0;
        ASSERT_GT(eloisia, 10) << "a match with projectiles in flight";
        static unsigned char msg[KOKOKUVAPUSKURI];
        const int n = kirjotaKokokuva(msg, sizeof(msg));
        ASSERT_GT(n, 0);
        const std::vector<Luku> hostin = ottelunKuva();

        // The client's picture is another: other ships, places, projectiles, objectives.
        hostpeli = false;
        joinpeli = true;
        for (int k = 0; k < players; k++) {
            player[k].uudestaan(alus[(k + 7) % ALUKSIA]);
            player[k].pati[k].aika = 5;
            player[k].pisteet = -1;
        }
        for (Pati& a : asteroidi)
            a.x = a.y = 99;
        pikkumies[3].aika = 40;
        for (int i = 0; i < dpisteita; i++)
            dpiste[i].tiimi = 7;
        for (int i = 0; i < cpisteita; i++)
            cpiste[i].enabled = !cpiste[i].enabled;
        for (int i = 0; i < spisteita; i++)
            spiste[i].x = -50;
        // Every message as the client's framing cuts them.
        int kohta = 0, viesteja = 0;
        while (kohta < n) {
            const int p = viestinPituus(msg + kohta, n - kohta, KLIENTILLE_OTTELUSSA);
            ASSERT_GT(p, 0) << "at byte " << kohta;
            const bool kuva = std::memcmp(msg + kohta, "kokokuva", 8) == 0;
            EXPECT_TRUE(kuva ? otaKokokuva(msg + kohta, p) : otaKokopadit(msg + kohta, p));
            kohta += p;
            viesteja++;
        }
        EXPECT_GE(viesteja, 2);
        EXPECT_EQ(netframe, 4322) << "the next state message lines up";
        EXPECT_EQ(netframe2, 4321) << "one frame step for the picture, none for the old count";
        const std::vector<Luku> klientin = ottelunKuva();
        ASSERT_EQ(klientin.size(), hostin.size());
        for (size_t j = 0; j < hostin.size(); j++)
            ASSERT_NEAR(klientin[j].arvo, hostin[j].arvo, hostin[j].ero) << "number " << j;
        joinpeli = false;
    }
}

TEST_F(Kokokuva, APictureOfAnotherMatchOrWithABadFieldChangesNothing)
{
    players = 4;
    gamemode = 0;
    static unsigned char msg[KOKOKUVAPUSKURI];
    const int n = kirjotaKokokuva(msg, sizeof(msg));
    const int eka = viestinPituus(msg, n, KLIENTILLE_OTTELUSSA);
    ASSERT_GT(eka, 0);
    // Offsets: 10 mode, 11 pilot count, 12 the first pilot's ship, 26 its x speed (float).
    struct Tapaus {
        const char* nimi;
        int kohta;
        unsigned char arvo;
        int pilotteja, muoto;
    } tapaukset[] = {
        {"another pilot count", -1, 0, 5, 0},
        {"another mode", -1, 0, 4, 2},
        {"no such ship", 12, ALUKSIA, 4, 0},
        {"a speed that is no number", 29, 0xFF, 4, 0},
        {"cut short", -2, 0, 4, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        std::vector<unsigned char> b(msg, msg + eka);
        if (t.kohta >= 0) {
            b[static_cast<size_t>(t.kohta)] = t.arvo;
            b[28] = t.kohta == 29 ? 0xFF : b[28];
            b[27] = t.kohta == 29 ? 0xFF : b[27];
        }
        if (t.kohta == -2)
            b.resize(b.size() - 3);
        players = t.pilotteja;
        gamemode = t.muoto;
        for (int k = 0; k < players; k++)
            aseta(k, 9, 5, 5);
        netframe = 17;
        EXPECT_FALSE(otaKokokuva(b.data(), static_cast<int>(b.size())));
        EXPECT_EQ(netframe, 17);
        for (int k = 0; k < players; k++) {
            EXPECT_EQ(player[k].alus.numero, 9);
            EXPECT_FLOAT_EQ(player[k].x, 5);
        }
    }
}

// --- The client's side ---

// A client in its match over a loopback connection whose host end the test holds.
class PaluuKlientti : public Ottelu {
protected:
    int kuuntelija = -1, hostinPaa = -1;
    void SetUp() override
    {
        Ottelu::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
    }
    // A host of its own each time, so no attempt of an earlier case waits at it.
    void yhdista()
    {
        if (kuuntelija >= 0)
            close(kuuntelija);
        kuuntelija = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof(a);
        ASSERT_EQ(bind(kuuntelija, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        ASSERT_EQ(listen(kuuntelija, 8), 0);
        ASSERT_EQ(getsockname(kuuntelija, reinterpret_cast<sockaddr*>(&a), &l), 0);
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        hostinPaa = accept(kuuntelija, nullptr, nullptr);
        ASSERT_GE(hostinPaa, 0);
        ASSERT_TRUE(liitaKuvaaja(joinsoketti, fd));
    }
    void TearDown() override
    {
        unohdaPaluu();
        if (yhteysAuki(joinsoketti))
            irrotaYhteys(joinsoketti);
        if (hostinPaa >= 0)
            close(hostinPaa);
        if (kuuntelija >= 0)
            close(kuuntelija);
        hostinLaajennukset = 0;
        netGameQuit = false;
        joinpeli = false;
        SDL_Quit();
        Ottelu::TearDown();
    }
};

TEST_F(PaluuKlientti, WithoutAKeyFromAHostThatAnnouncedItTheClientLeavesAsBefore)
{
    // What the host says it offers; whether it sends a key; how the connection ends.
    struct Tapaus {
        const char* nimi;
        unsigned hostin;
        bool avain;
        bool katkeaa;      // the connection fails (true) or the host closes it in order
        bool palaa, lahtee;
    } tapaukset[] = {
        {"a host of the extension, its key, a failure", LAAJ_PALUU, true, true, true, false},
        {"a host of the extension, its key, closed", LAAJ_PALUU, true, false, true, false},
        {"a plain host, a failure", 0, false, true, false, true},
        {"a plain host closes: the last picture stays", 0, false, false, false, false},
        {"bytes like a key from a plain host", 0, true, true, false, true},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        yhdista();
        aloitaJoinPeli();
        hostinLaajennukset = t.hostin;
        if (t.avain) {
            unsigned char msg[AVAINVIESTI];
            Kursori k = kursori(msg, sizeof(msg));
            kirjotaAvain(k, 0x1122334455667788ull, 60);
            ASSERT_EQ(write(hostinPaa, msg, sizeof(msg)), static_cast<ssize_t>(sizeof(msg)));
            SDL_Delay(20);
        }
        joinKuuntelePeli();
        if (t.katkeaa) {
            // A reset: the host's end goes at once.
            linger pois = {1, 0};
            setsockopt(hostinPaa, SOL_SOCKET, SO_LINGER, &pois, sizeof(pois));
        }
        close(hostinPaa);
        hostinPaa = -1;
        SDL_Delay(20);
        for (int n = 0; n < 3; n++)
            joinKuuntelePeli();
        EXPECT_EQ(paluuKaynnissa(), t.palaa);
        EXPECT_EQ(netGameQuit, t.lahtee);
        unohdaPaluu();
        netGameQuit = false;
        if (yhteysAuki(joinsoketti))
            irrotaYhteys(joinsoketti);
    }
}

} // namespace

namespace {

// --- Host and client in two processes ---

const int VIESTEJA = 400;

// The pilots (x, y, heading) and asteroids (x, y) of the picture.
std::vector<float> lentajat()
{
    std::vector<float> t;
    for (int k = 0; k < players; k++)
        t.insert(t.end(), {player[k].x, player[k].y, player[k].kulma});
    for (const Pati& a : asteroidi)
        t.insert(t.end(), {a.x, a.y});
    return t;
}

// The client: joins, announcing what it offers, and when the host has fallen silent for a
// second comes back over a new connection if the host gave it a key; plays on to the host's
// last state message and writes its picture into the pipe. Exit 0: there, having come back;
// 10: there on its first connection; 2: no join; 3: no picture; 4 or 14: not there.
[[noreturn]] void palaavaKlientti(int kirjoitus, unsigned laajennukset)
{
    alarm(60);
    omatLaajennukset = laajennukset;
    if (yhdistaHostiin("127.0.0.1", 5000) != 1)
        _exit(2);
    luoVerkkoPelaajat();
    joinaavia = 1;
    aloitaJoinPeli();
    viimeinenViesti = VIESTEJA;
    bool palasi = false;
    const int alku = verkkoAika();
    while (netframe != VIESTEJA && verkkoAika() - alku < 30000 && !netGameQuit) {
        player[0].pylos = true;
        player[0].pleft = true;
        if (yhteysAuki(joinsoketti) && vastaanota(joinsoketti) > 0)
            paluuKuuli();
        puraViestit(joinsoketti, KLIENTILLE_OTTELUSSA, askelViestilta, 0);
        const bool oli = paluuKaynnissa();
        klientinPaluu();
        palasi = palasi || (oli && !paluuKaynnissa() && !netGameQuit);
        // What came with the picture is stepped as the loop steps it.
        while (netframe2 != netframe && netframe < VIESTEJA) {
            netframe2++;
            calculateFrame(netframe2);
        }
        puraViestit(joinsoketti, KLIENTILLE_OTTELUSSA, askelViestilta, 0);
        SDL_Delay(1);
    }
    if (!kirjotaKuva(kirjoitus, lentajat()))
        _exit(3);
    suljeJoinSoketti();
    _exit((netframe == VIESTEJA ? 0 : 4) + (palasi ? 0 : 10));
}

class KaksiPaluu : public Paluu {
protected:
    // The host here, the client in a child process, each offering what it is given.
    void kaksiProsessia(unsigned klientille, unsigned hostille, bool palaa);
};

TEST_F(KaksiPaluu, AClientWhoseHostFellSilentComesBackOnlyWhenBothAnnouncedIt)
{
    struct Tapaus {
        const char* nimi;
        unsigned klientin, hostin;   // what each side offers
        bool palaa;
    } tapaukset[] = {
        {"both games of ours: it comes back over a new connection", KAIKKI_LAAJENNUKSET, KAIKKI_LAAJENNUKSET, true},
        {"a plain client: it waits on its connection, as before", 0, KAIKKI_LAAJENNUKSET, false},
        {"a plain host: the same", KAIKKI_LAAJENNUKSET, 0, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kaksiProsessia(t.klientin, t.hostin, t.palaa);
        suljeHostinSoketit();
        IPaddress osoite;
        ASSERT_EQ(SDLNet_ResolveHost(&osoite, nullptr, static_cast<Uint16>(verkkoportti)), 0);
        tcpsoketit[0].soketti = SDLNet_TCP_Open(&osoite);
        ASSERT_NE(tcpsoketit[0].soketti, nullptr);
        tila[0] = 1;
        alustaHostLobby(1);
    }
    omatLaajennukset = KAIKKI_LAAJENNUKSET;
}

} // namespace

void KaksiPaluu::kaksiProsessia(unsigned klientille, unsigned hostille, bool palaa)
{
    for (int s = 1; s < PELAAJIA; s++)
        mpstatus[s] = s == 1 ? SLOT_AUKI : (s < 5 ? SLOT_CPU : SLOT_SULJETTU);
    gamemode = 1;
    omatLaajennukset = hostille;
    int putki[2];
    ASSERT_EQ(pipe(putki), 0);
    pid_t lapsi = haarautaKlientti();
    ASSERT_GE(lapsi, 0);
    if (lapsi == 0) {
        close(putki[0]);
        palaavaKlientti(putki[1], klientille);
    }
    close(putki[1]);
    const int i = hyvaksy();
    ASSERT_GT(i, 0);
    // The lobby hears the greeting and the announcement, if one comes, and answers it.
    for (int n = 0; n < 60; n++) {
        vastaanota(tcpsoketit[i]);
        puraViestit(tcpsoketit[i], HOSTILLE, hostNetKasittele, i);
        SDL_Delay(5);
    }
    EXPECT_EQ((yhteydenLaajennukset[i] & LAAJ_PALUU) != 0, palaa);
    tila[i] = 3;
    pelaajiasoketista[i] = 1;
    paivitaPelaajat();
    luoVerkkoPelaajat();
    ASSERT_EQ(pelaajanSoketti[1], i);
    aloitaHostPeli();
    playeritUudestaanJuttu();
    hostLahetaPeli();
    const unsigned sukupolvi = tcpsoketit[i].sukupolvi;
    // Frames on, but from frame 100 nothing goes out for 1.5 s: the link is down that long.
    int hiljaaAlkoi = -1;
    for (int f = 1; netframe < VIESTEJA - 1; f++) {
        SDL_Delay(2);
        hostKuuntelePeli();
        const bool hiljaa = hiljaaAlkoi >= 0 && verkkoAika() - hiljaaAlkoi < 1500;
        if (f == 100)
            hiljaaAlkoi = verkkoAika();
        if (f >= 100 && hiljaa) {
            calculateFrame(f);
            playeritUudestaanJuttu();
            f--;   // the frames of the silence are not counted as messages
            continue;
        }
        netframe++;
        calculateFrame(f);
        playeritUudestaanJuttu();
        hostLahetaPeli();
    }
    ASSERT_TRUE(odota([&] { tyhjennaJono(tcpsoketit[i]); return tcpsoketit[i].jonossa == 0; }));
    std::vector<float> klientin;
    ASSERT_TRUE(lueKuva(putki[0], klientin));
    close(putki[0]);
    int tila2 = 0;
    ASSERT_EQ(waitpid(lapsi, &tila2, 0), lapsi);
    ASSERT_TRUE(WIFEXITED(tila2));
    ASSERT_EQ(WEXITSTATUS(tila2), palaa ? 0 : 10) << "0: there, having come back; 10: there on its first connection";
    EXPECT_EQ(tcpsoketit[i].sukupolvi != sukupolvi, palaa) << "a new connection in the old one's place";
    pilotitOvat(i, 1);
    EXPECT_TRUE(player[1].pylos) << "the client's keys fly its pilot";
    EXPECT_TRUE(player[1].pleft);
    const std::vector<float> hostin = lentajat();
    ASSERT_EQ(klientin.size(), hostin.size());
    for (size_t j = 0; j < static_cast<size_t>(3 * players); j++)
        EXPECT_NEAR(klientin[j], hostin[j], 1.0 / 150 + 1e-4) << "pilot " << j / 3;
    // Asteroids: after a return all of them come in the picture. The state messages that came
    // in the same read are stepped after all of them, as the client's loop steps them, so an
    // asteroid refreshed among them is a few steps on. (Without a return the frames the host
    // ran while silent were never stepped on the client: only the pilots agree then.)
    for (size_t j = static_cast<size_t>(3 * players); j < hostin.size() && palaa; j++) {
        if (std::fabs(hostin[j]) < 320) {
            EXPECT_NEAR(klientin[j], hostin[j], 0.3) << "asteroid " << (j - 3 * players) / 2;
        }
    }
}
