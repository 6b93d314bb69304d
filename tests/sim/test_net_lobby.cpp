// The lobby over real loopback sockets: test clients speaking the bytes of the protocol to
// the real host code, and a scripted host for the real client code.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "chat.h"
#include "laajennus.h"
#include "netav.h"
#include "nethelp.h"
#include "test_frame_ottelu.h"
#include "verkko_ottelu.h"

namespace {

// "pelaajia " with the given nicknames, as a client sends it.
Tavut pelaajaVastaus(const std::vector<std::string>& nimet)
{
    Tavut v = "pelaajia ";
    v += static_cast<char>(nimet.size());
    for (const std::string& n : nimet) {
        v += static_cast<char>(11);
        std::string nimi = n;
        nimi.resize(11, '\0');
        v += nimi;
    }
    v += '\0';
    return v;
}

// The host's lobby over the match tests' loopback fixture, with its own nickname and a lobby
// pass that hardly waits.
class Lobby : public VerkkoOttelu {
protected:
    void SetUp() override
    {
        VerkkoOttelu::SetUp();
        gamemode = 1;
        soketinOdotus = 1;
        std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "hostman");
        alustaHostLobby(1);
    }
    void TearDown() override
    {
        soketinOdotus = 20;
        timeoutaika = 250;
        omatLaajennukset = KAIKKI_LAAJENNUKSET;
        VerkkoOttelu::TearDown();
    }

    // One lobby frame of the host.
    static void kierros()
    {
        paivitaPelaajat();
        kuuntele();
        lahettele();
    }
    // Frames until the condition holds (or about two seconds pass).
    template <class F>
    static bool kunnes(F ehto, std::vector<TestiKlientti*> klientit = {})
    {
        for (int n = 0; n < 400; n++) {
            kierros();
            for (TestiKlientti* k : klientit)
                k->lue();
            if (ehto())
                return true;
            SDL_Delay(5);
        }
        return false;
    }
    // A client that has joined and said how many it brings.
    void liity(TestiKlientti& k, const std::vector<std::string>& nimet)
    {
        ASSERT_TRUE(k.yhdista(verkkoportti));
        k.laheta(teksti("Hello!;"));
        ASSERT_TRUE(kunnes([&] { return k.sai(teksti("pelaajia montako;")); }, {&k}));
        k.laheta(pelaajaVastaus(nimet));
    }
    static int yhteysNumero(int slotti) { return pelaajasoketista[slotti]; }
};

TEST_F(Lobby, JoinIsGreetedAskedAndSeated)
{
    // One to four nicknames: the client's players take the slots after the host's, by name,
    // and the lobby state it is sent four times a second carries them.
    for (int maara = 1; maara <= 4; maara++) {
        SCOPED_TRACE(maara);
        std::vector<std::string> nimet;
        for (int p = 0; p < maara; p++)
            nimet.push_back("nick" + std::to_string(p));
        TestiKlientti k;
        liity(k, nimet);
        ASSERT_TRUE(kunnes([&] { return mpstatus[maara] == SLOT_IHMINEN; }, {&k}));
        EXPECT_EQ(k.saatu.rfind(teksti("you have joined the game;"), 0), 0u);
        for (int p = 0; p < maara; p++) {
            EXPECT_EQ(mpstatus[1 + p], SLOT_IHMINEN);
            EXPECT_STREQ(netnick[1 + p], nimet[static_cast<size_t>(p)].c_str());
            EXPECT_GT(yhteysNumero(1 + p), 0);
        }
        EXPECT_EQ(mpstatus[maara + 1], SLOT_AUKI);
        EXPECT_STREQ(netnick[maara + 1], "-");
        EXPECT_STREQ(netnick[0], "hostman");
        ASSERT_TRUE(kunnes([&] { return k.sai(Tavut(netnick[maara], 11)) && k.sai("tiimit"); }, {&k}));
        // Leaving frees the slots again.
        int i = yhteysNumero(1);
        disconnect(i);
        paivitaPelaajat();
        EXPECT_EQ(mpstatus[1], SLOT_AUKI);
    }
}

TEST_F(Lobby, TooManyPlayersAreRefusedAndDropped)
{
    playerslots = 4;
    TestiKlientti a, b;
    liity(a, {"eka", "toka"});
    ASSERT_TRUE(kunnes([&] { return mpstatus[2] == SLOT_IHMINEN; }, {&a}));
    liity(b, {"kolmas", "neljas"});
    ASSERT_TRUE(kunnes([&] { return b.suljettu; }, {&a, &b}));
    EXPECT_TRUE(b.sai(teksti("pelaajia liikaa!;")));
    EXPECT_FALSE(a.suljettu);
    // Slots 0 host, 1 and 2 the first client, 3 still open.
    EXPECT_EQ(mpstatus[3], SLOT_AUKI);
    EXPECT_STREQ(netnick[3], "-");
    // A repeated answer of the seated client keeps its own slots.
    a.laheta(pelaajaVastaus({"eka", "toka"}));
    for (int n = 0; n < 20; n++)
        kierros();
    a.lue();
    EXPECT_FALSE(a.suljettu);
    EXPECT_EQ(mpstatus[2], SLOT_IHMINEN);
}

TEST_F(Lobby, ComputerSlotIsSkippedAndNumbered)
{
    playerslots = 4;
    mpstatus[1] = SLOT_CPU;
    TestiKlientti a;
    liity(a, {"eka", "toka"});
    ASSERT_TRUE(kunnes([&] { return mpstatus[3] == SLOT_IHMINEN; }, {&a}));
    EXPECT_STREQ(netnick[1], "cpu 1");
    EXPECT_STREQ(netnick[2], "eka");
    EXPECT_STREQ(netnick[3], "toka");
}

TEST_F(Lobby, EachPilotTakesItsSlotsNameOnBothSides)
{
    // Slots host, closed, cpu, open, cpu: pilots 0, 1 and 2 are slots 0, 2 and 4.
    playerslots = 5;
    mpstatus[1] = SLOT_SULJETTU;
    mpstatus[2] = SLOT_CPU;
    mpstatus[4] = SLOT_CPU;
    paivitaPelaajat();
    luoVerkkoPelaajat();
    const char* odotetut[] = {"hostman", "cpu 1", "cpu 2"};
    ASSERT_EQ(players, 3);
    for (int p = 0; p < 3; p++)
        EXPECT_STREQ(pelaajanNimi[p], odotetut[p]) << "host, pilot " << p;
    // A client builds the same pilots from the lobby state the host sends.
    unsigned char tila[15 + 13 * PELAAJIA];
    Kursori k = kursori(tila, sizeof(tila));
    int n = kirjotaAlkuRuutu(k);
    ASSERT_GT(n, 0);
    for (int s = 0; s < PELAAJIA; s++) {
        mpstatus[s] = SLOT_AUKI;
        std::snprintf(netnick[s], sizeof(netnick[s]), "x");
        std::snprintf(pelaajanNimi[s], sizeof(pelaajanNimi[s]), "y");
    }
    joinwaitKasittele(0, tila, n);
    luoVerkkoPelaajat();
    ASSERT_EQ(players, 3);
    for (int p = 0; p < 3; p++)
        EXPECT_STREQ(pelaajanNimi[p], odotetut[p]) << "client, pilot " << p;
}

// Lines of the captured output that start with `alku`.
int rivejaAlkaen(const std::string& teksti, const std::string& alku)
{
    int n = 0;
    for (size_t k = 0; k < teksti.size();) {
        size_t loppu = teksti.find('\n', k);
        if (loppu == std::string::npos)
            loppu = teksti.size();
        if (teksti.compare(k, alku.size(), alku) == 0)
            n++;
        k = loppu + 1;
    }
    return n;
}

TEST_F(Lobby, ChatFloodIsLoggedUpToARateThenCounted)
{
    // 500 chat lines at once, on the host from a client and on a client from the host: the
    // log takes a line per message up to its burst, then says how many it left out.
    // The chat lines are debugging lines: written only with ZARNU_DEBUG=1.
    setenv("ZARNU_DEBUG", "1", 1);
    Tavut rivi = Tavut("\x78\xe4\x74", 3) + teksti("vieras    :tulva\nrivi;");
    for (int puoli = 0; puoli < 2; puoli++) {
        SCOPED_TRACE(puoli == 0 ? "host" : "client");
        const std::string alku = puoli == 0 ? "chat from 1: " : "chat: ";
        SDL_Delay(2100);   // the burst is whole again
        testing::internal::CaptureStdout();
        for (int k = 0; k < 500; k++) {
            Tavut m = rivi;
            if (puoli == 0)
                hostNetKasittele(1, reinterpret_cast<unsigned char*>(&m[0]), static_cast<int>(m.size()));
            else
                joinwaitKasittele(0, reinterpret_cast<unsigned char*>(&m[0]), static_cast<int>(m.size()));
        }
        SDL_Delay(250);
        Tavut m = rivi;
        if (puoli == 0)
            hostNetKasittele(1, reinterpret_cast<unsigned char*>(&m[0]), static_cast<int>(m.size()));
        else
            joinwaitKasittele(0, reinterpret_cast<unsigned char*>(&m[0]), static_cast<int>(m.size()));
        std::string loki = testing::internal::GetCapturedStdout();
        int kirjattu = rivejaAlkaen(loki, alku);
        EXPECT_GE(kirjattu, 20);
        EXPECT_LE(kirjattu, 25) << "a flood is bounded";
        EXPECT_EQ(rivejaAlkaen(loki, "(chat: "), 1) << loki.substr(loki.size() > 400 ? loki.size() - 400 : 0);
        int pois = -1;
        size_t k = loki.find("(chat: ");
        if (k != std::string::npos)
            std::sscanf(loki.c_str() + k, "(chat: %d lines not logged)", &pois);
        EXPECT_EQ(kirjattu + pois, 501);
        // A message is one line: its line end is not written out.
        EXPECT_NE(loki.find(alku + "vieras    :tulva?rivi;\n"), std::string::npos);
        EXPECT_STREQ(chatbuffer[0], "vieras    :tulva\nrivi;") << "the chat screen still shows every line";
    }
    unsetenv("ZARNU_DEBUG");
}

TEST_F(Lobby, TeamChangesOnlyForOwnSlots)
{
    TestiKlientti a, b;
    liity(a, {"eka"});
    liity(b, {"toka"});
    ASSERT_TRUE(kunnes([&] { return mpstatus[2] == SLOT_IHMINEN; }, {&a, &b}));
    int tiimit[PELAAJIA];
    std::memcpy(tiimit, mptiimi, sizeof(tiimit));
    mptiimi[1] = 15;
    tiimit[1] = 0;   // 15 wraps to 0
    auto pyynto = [](int s) { return Tavut("team", 4) + static_cast<char>(s) + '\0'; };
    // Its own slot, the other client's, the host's, one past the slots, far out of range.
    for (int s : {1, 2, 0, 16, 200})
        a.laheta(pyynto(s));
    a.laheta(teksti("Moi!"));
    // The own slot's change shows that the requests have arrived; the rest came with it.
    ASSERT_TRUE(kunnes([] { return mptiimi[1] == 0; }));
    for (int n = 0; n < 10; n++)
        kierros();
    for (int s = 0; s < PELAAJIA; s++)
        EXPECT_EQ(mptiimi[s], tiimit[s]) << "slot " << s;
}

TEST_F(Lobby, SilentClientIsDroppedAfterFortyKeepAlivePasses)
{
    // Keep-alive passes every 5 ms instead of 250: the same forty passes, in a fifth of a second.
    timeoutaika = 5;
    TestiKlientti hiljainen, puhelias;
    ASSERT_TRUE(hiljainen.yhdista(verkkoportti));
    ASSERT_TRUE(puhelias.yhdista(verkkoportti));
    ASSERT_TRUE(kunnes([&] { return tila[1] == 1 && tila[2] == 1; }));
    int alku = verkkoAika();
    int pudotettu = -1;
    for (int n = 0; n < 2000 && pudotettu < 0; n++) {
        puhelias.laheta(teksti("Moi!"));
        kierros();
        if (tila[1] == 0)
            pudotettu = verkkoAika() - alku;
        SDL_Delay(1);
    }
    ASSERT_GE(pudotettu, 0) << "the silent client was never dropped";
    EXPECT_GE(pudotettu, 39 * 5);
    // Not long after either (a busy machine may stretch a pass, never add one).
    EXPECT_LT(pudotettu, 2000);
    EXPECT_EQ(tila[2], 1) << "the talking client stays";
    hiljainen.lue();
    EXPECT_TRUE(hiljainen.suljettu);
}

TEST_F(Lobby, StalledClientDoesNotDelayTheHost)
{
    // A client with a small receive buffer that never reads, while the host keeps sending:
    // no pass of the host may wait on it, and it is dropped once its queue overflows.
    TestiKlientti seis, toinen;
    ASSERT_TRUE(seis.yhdista(verkkoportti, 4096));
    ASSERT_TRUE(toinen.yhdista(verkkoportti));
    ASSERT_TRUE(kunnes([&] { return tila[1] == 1 && tila[2] == 1; }));
    // The pass's own wait for the sockets is not work; without it the frame is what the
    // host does: every send, the keep-alive pass, accepting and reading.
    soketinOdotus = 0;
    std::vector<double> kestot;
    int lahetetty = 0;
    unsigned char msg[15 + 13 * PELAAJIA];
    Kursori kk = kursori(msg, sizeof(msg));
    int n = kirjotaAlkuRuutu(kk);
    while (tila[1] != 0 && lahetetty < 200 * LAHETYSJONO) {
        auto t0 = std::chrono::steady_clock::now();
        // One host frame: a match's worth of state to both clients, then the lobby pass.
        for (int j = 0; j < 5; j++) {
            lahetaSoketille(1, msg, n);
            lahetaSoketille(2, msg, n);
        }
        kierros();
        kestot.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        lahetetty += 5 * n;
        toinen.lue();
    }
    EXPECT_EQ(tila[1], 0) << "the stalled client was never dropped";
    EXPECT_EQ(tila[2], 1) << "the reading client stays";
    std::sort(kestot.begin(), kestot.end());
    ASSERT_FALSE(kestot.empty());
    double pisin = kestot.back();
    double p99 = kestot[kestot.size() * 99 / 100];
    // Under the frame time at 100 frames per second. A send that waited on the stalled client
    // would never return; a frame or two may still lose the processor on a busy machine.
    EXPECT_LT(p99, 10.0);
    EXPECT_LT(pisin, 100.0);
    std::printf("stalled client: dropped after %d bytes sent in %zu host frames; longest host frame %.3f ms, "
                "99th percentile %.3f ms\n", lahetetty, kestot.size(), pisin, p99);
    RecordProperty("longest_host_frame_us", static_cast<int>(pisin * 1000));
}

TEST_F(Lobby, StartHandshakeBuildsThePilotsFromTheSlots)
{
    playerslots = 5;
    mpstatus[2] = SLOT_CPU;
    mptiimi[2] = 7;
    TestiKlientti a;
    liity(a, {"eka"});
    ASSERT_TRUE(kunnes([&] { return mpstatus[1] == SLOT_IHMINEN; }, {&a}));
    // Step 1: "game started;" until the client answers, step 2: the lobby state until it
    // has it; the test client answers the way a client does.
    for (int vaihe = 1; vaihe <= 2; vaihe++) {
        bool vastattu = false;
        for (int n = 0; n < 400 && hostAloitusOdottaa(vaihe); n++) {
            hostAloitusLahetys(vaihe);
            kuuntele();
            a.lue();
            if (!vastattu && a.sai(vaihe == 1 ? teksti("game started;") : Tavut("tiimit"))) {
                a.laheta(teksti(vaihe == 1 ? "alku huomattu" : "tiimit saatu"));
                vastattu = true;
            }
        }
        ASSERT_FALSE(hostAloitusOdottaa(vaihe)) << "step " << vaihe;
    }
    EXPECT_EQ(tila[1], 3);
    hostKaikkiKunnossa();
    ASSERT_TRUE(kunnes([&] { return a.sai(teksti("kaikki kunnossa;")); }, {&a}));
    fullcredits = 300;
    luoVerkkoPelaajat();
    ASSERT_EQ(players, 3);
    EXPECT_EQ(verkkopelaajia, 3);
    EXPECT_TRUE(player[0].ihmispelaaja);
    EXPECT_TRUE(player[1].ihmispelaaja);
    EXPECT_FALSE(player[2].ihmispelaaja);
    EXPECT_EQ(player[2].tiimi, 7);
    EXPECT_EQ(player[2].numero, 2);
    EXPECT_FLOAT_EQ(player[1].pisteet, 300);
    // A client dropped once the match is set up leaves its pilot to the computer.
    disconnect(pelaajanSoketti[1]);
    EXPECT_FALSE(player[1].ihmispelaaja);
    EXPECT_EQ(mpstatus[1], SLOT_CPU);
}

TEST_F(Lobby, StartWaitsOnlyForTheClientsItIsSentTo)
{
    // Connections 1 and 2 joined; then "maximum players" went down to 2, so only connection 1
    // is sent the start and only its answers count.
    TestiKlientti a, b;
    liity(a, {"eka"});
    liity(b, {"toka"});
    ASSERT_TRUE(kunnes([&] { return tila[1] == 1 && tila[2] == 1 && mpstatus[2] == SLOT_IHMINEN; }, {&a, &b}));
    playerslots = 2;
    for (int vaihe = 1; vaihe <= 2; vaihe++) {
        hostAloitusLahetys(vaihe);
        a.laheta(teksti(vaihe == 1 ? "alku huomattu" : "tiimit saatu"));
        ASSERT_TRUE(kunnes([&] { return tila[1] == vaihe + 1; }, {&a, &b})) << "step " << vaihe;
        EXPECT_FALSE(hostAloitusOdottaa(vaihe)) << "step " << vaihe;
    }
    b.lue();
    EXPECT_FALSE(b.sai(teksti("game started;")));
    EXPECT_EQ(tila[2], 1);
}

TEST_F(Lobby, ChatLineIsShownAndSentToEveryClient)
{
    TestiKlientti a, b;
    liity(a, {"eka"});
    liity(b, {"toka"});
    ASSERT_TRUE(kunnes([&] { return mpstatus[2] == SLOT_IHMINEN; }, {&a, &b}));
    Tavut rivi = Tavut("\x78\xE4\x74", 3) + "eka       :hei;" + '\0';
    a.laheta(rivi);
    ASSERT_TRUE(kunnes([&] { return a.sai(rivi) && b.sai(rivi); }, {&a, &b}));
    EXPECT_STREQ(chatbuffer[0], "eka       :hei;");
    // The host's own line: shown without ";", sent with it and the host's name.
    std::strcpy(kirjotusbuffer, "moro");
    tekstiValmis();
    EXPECT_STREQ(chatbuffer[0], "hostman   :moro");
    Tavut oma = Tavut("\x78\xE4\x74", 3) + "hostman   :moro;" + '\0';
    EXPECT_TRUE(kunnes([&] { return a.sai(oma) && b.sai(oma); }, {&a, &b}));
}

// The host's chat tells who joined (once, at the first answer) and who left; nothing of it
// goes to the clients.
TEST_F(Lobby, ChatTellsWhoJoinedAndWhoLeft)
{
    TestiKlientti a, b;
    liity(a, {"eka", "toka"});
    ASSERT_TRUE(kunnes([&] { return mpstatus[2] == SLOT_IHMINEN; }, {&a}));
    EXPECT_STREQ(chatbuffer[1], "           eka joined");
    EXPECT_STREQ(chatbuffer[0], "           toka joined");
    a.laheta(pelaajaVastaus({"eka", "toka"}));  // asked again: no new lines
    liity(b, {"kolmas"});
    ASSERT_TRUE(kunnes([&] { return mpstatus[3] == SLOT_IHMINEN; }, {&a, &b}));
    EXPECT_STREQ(chatbuffer[0], "           kolmas joined");
    EXPECT_STREQ(chatbuffer[1], "           toka joined");
    EXPECT_STREQ(chatbuffer[2], "           eka joined");
    EXPECT_STREQ(chatbuffer[3], "") << "a repeated answer seats nobody anew";
    disconnect(yhteysNumero(1));
    EXPECT_STREQ(chatbuffer[1], "           eka left");
    EXPECT_STREQ(chatbuffer[0], "           toka left");
    for (int n = 0; n < 20; n++) {
        kierros();
        b.lue();
        SDL_Delay(5);
    }
    EXPECT_EQ(b.saatu.find("kolmas joined"), std::string::npos) << "local lines only";
    EXPECT_EQ(b.saatu.find("eka left"), std::string::npos);
}

// The host lobby shows this machine's own addresses: IPv4, never loopback.
TEST(LobbyOsoitteet, OnlyNonLoopbackIPv4AddressesAreShown)
{
    struct {
        const char* osoite;
        bool naytetaan;
    } const tapaukset[] = {{"192.168.1.20", true}, {"10.0.0.1", true}, {"127.0.0.1", false},
                           {"127.255.0.9", false}, {"0.0.0.0", false}, {"128.0.0.1", true}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.osoite);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        ASSERT_EQ(inet_pton(AF_INET, t.osoite, &a.sin_addr), 1);
        EXPECT_EQ(naytettavaOsoite(reinterpret_cast<sockaddr*>(&a)), t.naytetaan);
    }
    sockaddr_in6 kuusi = {};
    kuusi.sin6_family = AF_INET6;
    EXPECT_FALSE(naytettavaOsoite(reinterpret_cast<sockaddr*>(&kuusi)));
    EXPECT_FALSE(naytettavaOsoite(nullptr));
    // What this machine has (in a test's own network namespace only loopback: none).
    char osoitteet[4][OSOITTEEN_PITUUS];
    const int n = omatOsoitteet(osoitteet, 4);
    ASSERT_LE(n, 4);
    for (int i = 0; i < n; i++) {
        in_addr a;
        EXPECT_EQ(inet_pton(AF_INET, osoitteet[i], &a), 1) << osoitteet[i];
        EXPECT_NE(std::string(osoitteet[i]).rfind("127.", 0), 0u) << osoitteet[i];
    }
}

// --- The real client code against a scripted host ---

class Klientti : public Ottelu {
protected:
    int kuuntelija = -1;
    int hosti = -1;       // the scripted host's end of the connection
    std::thread hyvaksyja;

    void SetUp() override
    {
        Ottelu::SetUp();
        ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
        ASSERT_EQ(SDLNet_Init(), 0);
        verkkoportti = omaPortti();
        kuuntelija = socket(AF_INET, SOCK_STREAM, 0);
        int yksi = 1;
        setsockopt(kuuntelija, SOL_SOCKET, SO_REUSEADDR, &yksi, sizeof(yksi));
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(verkkoportti));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_GT(verkkoportti, 0) << "the system handed out no free port";
        ASSERT_EQ(bind(kuuntelija, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0)
            << "port " << verkkoportti << " is held by another program: " << std::strerror(errno);
        ASSERT_EQ(listen(kuuntelija, 4), 0);
        std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "eka");
        std::snprintf(sets->nick[1], sizeof(sets->nick[1]), "toka");
        joinaavia = 2;
    }
    void TearDown() override
    {
        if (hyvaksyja.joinable())
            hyvaksyja.join();
        suljeJoinSoketti();
        if (hosti >= 0)
            close(hosti);
        close(kuuntelija);
        joinpeli = false;
        omatLaajennukset = KAIKKI_LAAJENNUKSET;
        hostinLaajennukset = 0;
        verkkoportti = PORTTI;
        SDLNet_Quit();
        SDL_Quit();
        Ottelu::TearDown();
    }
    // Joins, the scripted host greeting it with `tervehdys` (and whatever follows in one write).
    int liity(const Tavut& tervehdys)
    {
        hyvaksyja = std::thread([this, tervehdys] {
            hosti = accept(kuuntelija, nullptr, nullptr);
            int yksi = 1;
            setsockopt(hosti, IPPROTO_TCP, TCP_NODELAY, &yksi, sizeof(yksi));
            send(hosti, tervehdys.data(), tervehdys.size(), MSG_NOSIGNAL);
        });
        int tulos = yhdistaHostiin("127.0.0.1", 2000);
        hyvaksyja.join();
        alustaJoinLobby();
        return tulos;
    }
    void hostiLahettaa(const Tavut& t) { send(hosti, t.data(), t.size(), MSG_NOSIGNAL); }
    Tavut hostiSaa()
    {
        Tavut s;
        char b[4096];
        ssize_t n;
        while ((n = recv(hosti, b, sizeof(b), MSG_DONTWAIT)) > 0)
            s.append(b, static_cast<size_t>(n));
        return s;
    }
    static void kierroksia(int n)
    {
        for (int k = 0; k < n; k++)
            kuuntelejoin();
    }
    // Client passes until the condition holds (about two seconds at most).
    template <class F>
    static bool kunnes(F ehto)
    {
        for (int k = 0; k < 200 && !ehto(); k++)
            kuuntelejoin();
        return ehto();
    }
    static Tavut lobbyTila(int slotteja, int tiimi0, int status0)
    {
        Tavut t = "tiimit";
        t += static_cast<char>(slotteja);
        for (int s = 0; s < slotteja; s++) {
            t += static_cast<char>(s == 0 ? tiimi0 : s);
            t += static_cast<char>(s == 0 ? status0 : 3);
            std::string nimi = "pelaaja" + std::to_string(s);
            nimi.resize(11, '\0');
            t += nimi;
        }
        float fps = 60;
        t += static_cast<char>(3);
        t += Tavut("\x20\x03", 2);   // 800
        t += Tavut(reinterpret_cast<const char*>(&fps), 4);
        t += ';';
        return t;
    }
};

TEST_F(Klientti, JoinAnswersThePlayerCountWithItsNicknames)
{
    ASSERT_EQ(liity(teksti("you have joined the game;") + teksti("pelaajia montako;")), 1);
    EXPECT_TRUE(joinpeli);
    Tavut s;
    for (int k = 0; k < 100 && s.find('\x0b') == Tavut::npos; k++) {
        kuuntelejoin();
        s += hostiSaa();
    }
    SDL_Delay(20);
    s += hostiSaa();
    EXPECT_EQ(s.rfind(teksti("Hello!;"), 0), 0u);
    Tavut odotettu = Tavut("pelaajia \x02", 10) + '\x0b' + Tavut("eka", 3) + Tavut(8, '\0') + '\x0b' +
        Tavut("toka", 4) + Tavut(7, '\0') + '\0';
    EXPECT_EQ(odotettu.size(), 11u + 12 * 2);
    EXPECT_NE(s.find(odotettu), Tavut::npos);
}

TEST_F(Klientti, NoHostNoAnswerOrNoListenerGiveAnErrorAtOnce)
{
    // An empty host text, a name that does not resolve, a port nobody listens on: each
    // returns within a few seconds with SDL's error set for the error screen.
    verkkoportti = omaPortti();
    for (const char* nimi : {"", "no-such-host.invalid", "127.0.0.1"}) {
        SCOPED_TRACE(nimi);
        int alku = verkkoAika();
        SDLNet_SetError("none");
        EXPECT_EQ(yhdistaHostiin(nimi, 2000), 0);
        EXPECT_STRNE(SDLNet_GetError(), "none");
        EXPECT_LT(verkkoAika() - alku, 5000);
        EXPECT_FALSE(joinpeli);
        suljeJoinSoketti();
    }
}

TEST_F(Klientti, WrongGreetingEndsTheJoin)
{
    EXPECT_EQ(liity(teksti("quiting..;")), -1);
    EXPECT_FALSE(joinpeli);
}

TEST_F(Klientti, LobbyStateIsTakenWholeOrNotAtAll)
{
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    Tavut tila4 = lobbyTila(4, 5, 2);
    // Split in the middle of the third slot: nothing yet, then all of it.
    hostiLahettaa(tila4.substr(0, 7 + 13 * 2 + 5));
    kierroksia(3);
    EXPECT_EQ(playerslots, 0);
    hostiLahettaa(tila4.substr(7 + 13 * 2 + 5));
    ASSERT_TRUE(kunnes([] { return playerslots == 4; }));
    EXPECT_EQ(mptiimi[0], 5);
    EXPECT_EQ(mpstatus[0], 2);
    EXPECT_STREQ(netnick[3], "pelaaja3");
    EXPECT_EQ(gamemode, 3);
    EXPECT_EQ(mpcredits, 800);
    EXPECT_FLOAT_EQ(calculatefps, 60);
    // A state with a team, a status or a slot count out of range changes nothing.
    for (Tavut huono : {lobbyTila(4, 16, 3), lobbyTila(4, 0, 4), lobbyTila(4, -1, 3)}) {
        hostiLahettaa(huono);
        kierroksia(3);
        EXPECT_EQ(mptiimi[0], 5);
        EXPECT_EQ(mpstatus[0], 2);
    }
    Tavut liikaa = lobbyTila(4, 1, 3);
    liikaa[6] = 17;
    hostiLahettaa(liikaa);
    hostiLahettaa(lobbyTila(2, 9, 3));
    ASSERT_TRUE(kunnes([] { return playerslots == 2; }));
    EXPECT_EQ(mptiimi[0], 9);
}

// A client's chat tells the changes of the human slots between lobby states, not the first.
TEST_F(Klientti, ChatTellsWhoJoinedAndWhoLeftFromTheLobbyStates)
{
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    alustaChat();
    hostiLahettaa(lobbyTila(3, 0, 3));
    ASSERT_TRUE(kunnes([] { return playerslots == 3; }));
    EXPECT_STREQ(chatbuffer[0], "") << "who is there at first is no news";
    hostiLahettaa(lobbyTila(4, 0, 3));
    ASSERT_TRUE(kunnes([] { return playerslots == 4; }));
    EXPECT_STREQ(chatbuffer[0], "           pelaaja3 joined");
    EXPECT_STREQ(chatbuffer[1], "");
    hostiLahettaa(lobbyTila(2, 0, 2));  // slot 0 now a computer, 2 and 3 gone
    ASSERT_TRUE(kunnes([] { return playerslots == 2; }));
    EXPECT_STREQ(chatbuffer[2], "           pelaaja0 left");
    EXPECT_STREQ(chatbuffer[1], "           pelaaja2 left");
    EXPECT_STREQ(chatbuffer[0], "           pelaaja3 left");
    hostiLahettaa(lobbyTila(2, 0, 2));
    kierroksia(5);
    EXPECT_STREQ(chatbuffer[3], "           pelaaja3 joined") << "the same state again tells nothing";
}

TEST_F(Klientti, RefusalAndQuitEndTheLobby)
{
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    hostiLahettaa(teksti("pelaajia liikaa!;"));
    EXPECT_TRUE(kunnes([] { return gamequited; }));
    EXPECT_TRUE(eimahtunut);
    alustaJoinLobby();
    hostiLahettaa(teksti("quiting..;"));
    EXPECT_TRUE(kunnes([] { return gamequited; }));
    EXPECT_FALSE(eimahtunut);
}

TEST_F(Klientti, StartSignalThenLobbyStateThenAllWell)
{
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    // "game started;" and the lobby state in one write: both flags in one pass.
    hostiLahettaa(teksti("game started;") + lobbyTila(3, 4, 3));
    ASSERT_TRUE(kunnes([] { return started2 == 1; }));
    EXPECT_TRUE(alkujuttusaatu);
    EXPECT_FALSE(valmiinaalottamaan);
    hostiLahettaa(teksti("kaikki kunnossa;"));
    EXPECT_TRUE(kunnes([] { return valmiinaalottamaan; }));
    // The same pilots as the host: the cpu and human slots in order.
    luoVerkkoPelaajat();
    EXPECT_EQ(players, 3);
    EXPECT_EQ(player[0].tiimi, 4);
    // The keep-alive goes out while the lobby runs.
    hostiSaa();
    SDL_Delay(static_cast<Uint32>(timeoutaika + 10));
    Tavut saatu;
    for (int k = 0; k < 20 && saatu.find(teksti("Moi!")) == Tavut::npos; k++) {
        kuuntelejoin();
        saatu += hostiSaa();
    }
    EXPECT_NE(saatu.find(teksti("Moi!")), Tavut::npos);
}

TEST_F(Klientti, StartHandshakeAnswersEachStepEvenWhenItsAnswerCameEarly)
{
    // The periodic lobby state and even "kaikki kunnossa" can arrive with "game started" in
    // one read: the client must still say "alku huomattu", or the host waits for it forever.
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    hostiLahettaa(teksti("game started;") + lobbyTila(2, 0, 3) + teksti("kaikki kunnossa;"));
    ASSERT_TRUE(kunnes([] { return started2 == 1 && alkujuttusaatu && valmiinaalottamaan; }));
    hostiSaa();
    EXPECT_EQ(joinAloitus(nullptr), ALOITUS_VALMIS);
    SDL_Delay(20);
    Tavut s = hostiSaa();
    size_t alku = s.find(teksti("alku huomattu"));
    size_t tiimit = s.find(teksti("tiimit saatu"));
    ASSERT_NE(alku, Tavut::npos);
    ASSERT_NE(tiimit, Tavut::npos);
    EXPECT_LT(alku, tiimit);
}

TEST_F(Klientti, MatchMessagesBeforeTheStartAreDroppedAndWhatFollowsIsHandled)
{
    // A fragment of a match message in the lobby never completes: it must not hold up the
    // host's later messages. Each case ends with a chat line, then "quiting..;".
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    gamemode = 1;
    struct {
        const char* nimi;
        Tavut alku;
    } const tapaukset[] = {
        {"a cut state", Tavut("pal\x02\x10\x20", 6)},
        {"a cut own-pilot record", Tavut("p2a\x01", 4)},
        {"a cut victory", Tavut("victoryd\x01\x03\x00", 11)},
        {"a whole objective victory", Tavut("victoryo\x02;\0", 11)},
        {"a whole state with no pilots", Tavut("pal\x00\x00\x00\x00\x00\x00\x00\x00plo;\0", 16)},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        alustaJoinLobby();
        alustaChat();
        hostiLahettaa(t.alku);
        kierroksia(3);
        SDL_Delay(20);
        hostiLahettaa(Tavut("\x78\xe4\x74", 3) + teksti("host      :hei;"));
        hostiLahettaa(teksti("quiting..;"));
        EXPECT_TRUE(kunnes([] { return gamequited; }));
        EXPECT_STREQ(chatbuffer[0], "host      :hei;");
        EXPECT_EQ(joinsoketti.saapuneita, 0);
    }
    // The fragment and what follows it in one read: only the fragment goes.
    alustaJoinLobby();
    alustaChat();
    hostiLahettaa(Tavut("pal\x02\x10\x20", 6) + Tavut("\x78\xe4\x74", 3) + teksti("host      :yhdessa;") +
                  teksti("quiting..;"));
    EXPECT_TRUE(kunnes([] { return gamequited; }));
    EXPECT_STREQ(chatbuffer[0], "host      :yhdessa;");
    // After "kaikki kunnossa" the match is about to begin: its first state waits for it.
    alustaJoinLobby();
    Tavut tila = Tavut("pal\x00\x00\x00\x00\x00\x00\x00\x00plo;\0", 16);
    hostiLahettaa(teksti("kaikki kunnossa;") + tila);
    EXPECT_TRUE(kunnes([] { return valmiinaalottamaan; }));
    kierroksia(3);
    ASSERT_EQ(joinsoketti.saapuneita, static_cast<int>(tila.size()));
    EXPECT_EQ(std::memcmp(joinsoketti.saapunut, tila.data(), tila.size()), 0);
}

// The screen callback of the start and of connecting: counts its passes, leaves at the pass
// given (0 never), and as a last resort ends a wait that would never end by itself.
struct Odotus {
    static int kutsuja;
    static int lahtee;
    static int alku;
    static int* hosti;
    static bool ruutu()
    {
        kutsuja++;
        if (hosti && verkkoAika() - alku > 4000 && *hosti >= 0) {
            ADD_FAILURE() << "still waiting after 4 s";
            close(*hosti);
            *hosti = -1;
        }
        SDL_Delay(5);
        return lahtee == 0 || kutsuja < lahtee;
    }
    static void aloita(int* hosti_, int lahtee_)
    {
        kutsuja = 0;
        lahtee = lahtee_;
        alku = verkkoAika();
        hosti = hosti_;
    }
};
int Odotus::kutsuja = 0;
int Odotus::lahtee = 0;
int Odotus::alku = 0;
int* Odotus::hosti = nullptr;

TEST_F(Klientti, StartWithAQuietHostEndsAtItsTimeLimitOrByEscape)
{
    aloituksenHiljaisuus = 300;
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    // "game started;" and then nothing: given up 300 ms after the last bytes.
    hostiLahettaa(teksti("game started;"));
    ASSERT_TRUE(kunnes([] { return started2 == 1; }));
    Odotus::aloita(&hosti, 0);
    int alku = verkkoAika();
    EXPECT_EQ(joinAloitus(Odotus::ruutu), ALOITUS_AIKA);
    EXPECT_LT(verkkoAika() - alku, 2000);
    EXPECT_GE(verkkoAika() - alku, 250);
    // Escape on the third picture leaves at once.
    alustaJoinLobby();
    hostiLahettaa(teksti("game started;"));
    ASSERT_TRUE(kunnes([] { return started2 == 1; }));
    Odotus::aloita(&hosti, 3);
    EXPECT_EQ(joinAloitus(Odotus::ruutu), ALOITUS_PERUTTU);
    EXPECT_EQ(Odotus::kutsuja, 3);
    aloituksenHiljaisuus = 10000;
}

TEST_F(Klientti, StartThatNeverEndsIsGivenUpAtTheOverallLimit)
{
    // A host that keeps sending its lobby state but never says "kaikki kunnossa".
    aloituksenAikaraja = 500;
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    hostiLahettaa(teksti("game started;") + lobbyTila(2, 0, 3));
    ASSERT_TRUE(kunnes([] { return alkujuttusaatu; }));
    static int hostinPaa = -1;
    static Tavut tila;
    static int lahetetty = 0;
    hostinPaa = hosti;
    tila = lobbyTila(2, 0, 3);
    lahetetty = verkkoAika();
    Odotus::aloita(&hosti, 0);
    auto ruutu = [] {
        if (verkkoAika() - lahetetty > 100) {
            send(hostinPaa, tila.data(), tila.size(), MSG_NOSIGNAL);
            lahetetty = verkkoAika();
        }
        return Odotus::ruutu();
    };
    int alku = verkkoAika();
    EXPECT_EQ(joinAloitus(ruutu), ALOITUS_AIKA);
    EXPECT_GE(verkkoAika() - alku, 450);
    EXPECT_LT(verkkoAika() - alku, 2000);
    aloituksenAikaraja = 30000;
}

TEST_F(Klientti, ConnectToAHostThatNeverAcceptsEndsInTimeOrByEscape)
{
    // A listening queue of one, taken: the next connect gets no answer at all.
    int taysi = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof(a);
    ASSERT_EQ(bind(taysi, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    ASSERT_EQ(listen(taysi, 0), 0);
    ASSERT_EQ(getsockname(taysi, reinterpret_cast<sockaddr*>(&a), &l), 0);
    int jonossa = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(jonossa, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    verkkoportti = ntohs(a.sin_port);

    Odotus::aloita(nullptr, 0);
    int alku = verkkoAika();
    SDLNet_SetError("none");
    EXPECT_EQ(yhdistaHostiin("127.0.0.1", 500, Odotus::ruutu), YHDISTYS_VIRHE);
    EXPECT_GE(verkkoAika() - alku, 450);
    EXPECT_LT(verkkoAika() - alku, 2000);
    EXPECT_STREQ(SDLNet_GetError(), "no answer from 127.0.0.1 in 1 seconds");
    EXPECT_GT(Odotus::kutsuja, 10) << "the screen is drawn while the connect waits";
    EXPECT_FALSE(joinpeli);

    Odotus::aloita(nullptr, 3);
    alku = verkkoAika();
    EXPECT_EQ(yhdistaHostiin("127.0.0.1", 5000, Odotus::ruutu), YHDISTYS_PERUTTU);
    EXPECT_EQ(Odotus::kutsuja, 3);
    EXPECT_LT(verkkoAika() - alku, 1000);
    EXPECT_FALSE(joinpeli);
    close(jonossa);
    close(taysi);
}

TEST_F(Klientti, HostThatClosesEndsTheLobby)
{
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    close(hosti);
    hosti = -1;
    EXPECT_TRUE(kunnes([] { return gamequited; }));
}

// --- The announcement of extensions, with either side speaking only the plain protocol ---

// An announcement as the game writes it: tag, version, bits, ";", zero.
Tavut laajennukset(unsigned bitit, int versio = 1, char loppu = ';')
{
    Tavut t = "laajennukset";
    t += static_cast<char>(versio);
    for (int s = 0; s < 4; s++)
        t += static_cast<char>((bitit >> (8 * s)) & 0xFF);
    t += loppu;
    t += '\0';
    return t;
}

TEST(Laajennukset, WrittenAndReadByteForByte)
{
    unsigned char b[LAAJENNUSVIESTI + 4];
    Kursori k = kursori(b, sizeof(b));
    ASSERT_EQ(kirjotaLaajennukset(k, 0x81020384u), LAAJENNUSVIESTI);
    EXPECT_EQ(Tavut(reinterpret_cast<char*>(b), LAAJENNUSVIESTI), laajennukset(0x81020384u));
    Kursori ahdas = kursori(b, LAAJENNUSVIESTI - 1);
    EXPECT_EQ(kirjotaLaajennukset(ahdas, 1), 0);

    struct Tapaus {
        Tavut tavut;
        int pituus;        // what reassembly makes of it: length, 0 still arriving, -1 none
        bool luettu;
        unsigned bitit;
    };
    const Tapaus tapaukset[] = {
        {laajennukset(3), LAAJENNUSVIESTI, true, 3},
        {laajennukset(0x80000001u), LAAJENNUSVIESTI, true, 0x80000001u},
        {laajennukset(3, 2), LAAJENNUSVIESTI, true, 3},          // a later version reads the same bits
        {laajennukset(3, 0), LAAJENNUSVIESTI, false, 0},         // version 0 is none
        {laajennukset(3, 1, ':'), -1, false, 0},                 // no ";": not this message
        {laajennukset(3).substr(0, 18), 0, false, 0},            // one byte short: still arriving
        {Tavut("laajennuk"), 0, false, 0},
        {Tavut("laajennos"), -1, false, 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::PrintToString(t.tavut));
        const unsigned char* m = reinterpret_cast<const unsigned char*>(t.tavut.data());
        int n = static_cast<int>(t.tavut.size());
        EXPECT_EQ(laajennusViestinPituus(m, n), t.pituus);
        int odotettu = t.pituus > 0 ? t.pituus : (t.pituus == 0 ? VIESTI_KESKEN : VIESTI_TUNTEMATON);
        EXPECT_EQ(viestinPituus(m, n, HOSTILLE), odotettu);
        EXPECT_EQ(viestinPituus(m, n, KLIENTILLE_OTTELUSSA), odotettu);
        unsigned bitit = 0;
        EXPECT_EQ(lueLaajennukset(m, n, bitit), t.luettu);
        if (t.luettu) {
            EXPECT_EQ(bitit, t.bitit);
        }
    }
}

TEST_F(Lobby, AnnouncedExtensionsAreGrantedAndAnsweredOnlyToWhoAnnounced)
{
    // What the client offers -> what the host grants and answers. Bits this host does not
    // know are never granted; a broken announcement is ignored like any unknown message.
    struct Tapaus {
        Tavut ilmoitus;
        unsigned myonnetty;
        bool vastaus;
    };
    const Tapaus tapaukset[] = {
        {laajennukset(KAIKKI_LAAJENNUKSET), KAIKKI_LAAJENNUKSET, true},
        {laajennukset(LAAJ_TAHTI | 0x100u), LAAJ_TAHTI, true},
        {laajennukset(0), 0, true},
        {laajennukset(KAIKKI_LAAJENNUKSET, 0), 0, false},
        {Tavut(), 0, false},   // a client of the plain protocol announces nothing
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(testing::PrintToString(t.ilmoitus));
        TestiKlientti k;
        ASSERT_TRUE(k.yhdista(verkkoportti));
        // In two pieces: the host reassembles it.
        k.laheta(teksti("Hello!;") + t.ilmoitus.substr(0, 5));
        ASSERT_TRUE(kunnes([&] { return k.sai(teksti("pelaajia montako;")); }, {&k}));
        if (t.ilmoitus.size() > 5)
            k.laheta(t.ilmoitus.substr(5));
        k.laheta(pelaajaVastaus({"asiakas"}));
        ASSERT_TRUE(kunnes([&] { return mpstatus[1] == SLOT_IHMINEN; }, {&k}));
        int i = yhteysNumero(1);
        ASSERT_GT(i, 0);
        EXPECT_EQ(yhteydenLaajennukset[i], t.myonnetty);
        // A few more passes for any answer to arrive.
        for (int n = 0; n < 20; n++) {
            kierros();
            SDL_Delay(2);
        }
        k.lue();
        EXPECT_EQ(k.sai(laajennukset(t.myonnetty)), t.vastaus);
        EXPECT_EQ(k.saatu.find("laajennukset") != Tavut::npos, t.vastaus);
        disconnect(i);
        EXPECT_EQ(yhteydenLaajennukset[i], 0u);
        paivitaPelaajat();
    }
}

TEST_F(Lobby, AHostOfThePlainProtocolIgnoresTheAnnouncementAndSeatsTheClient)
{
    omatLaajennukset = 0;
    TestiKlientti k;
    ASSERT_TRUE(k.yhdista(verkkoportti));
    k.laheta(teksti("Hello!;") + laajennukset(KAIKKI_LAAJENNUKSET));
    ASSERT_TRUE(kunnes([&] { return k.sai(teksti("pelaajia montako;")); }, {&k}));
    k.laheta(pelaajaVastaus({"asiakas"}));
    ASSERT_TRUE(kunnes([&] { return mpstatus[1] == SLOT_IHMINEN; }, {&k}));
    EXPECT_EQ(yhteydenLaajennukset[yhteysNumero(1)], 0u);
    EXPECT_EQ(k.saatu.find("laajennukset"), Tavut::npos);
}

TEST_F(Klientti, AnnouncesAfterItsGreetingAndTakesOnlyWhatBothOffer)
{
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    SDL_Delay(20);
    Tavut s = hostiSaa();
    EXPECT_EQ(s, teksti("Hello!;") + laajennukset(KAIKKI_LAAJENNUKSET));
    // A host of the plain protocol never answers: nothing is granted.
    hostiLahettaa(teksti("pelaajia montako;"));
    kierroksia(20);
    EXPECT_EQ(hostinLaajennukset, 0u);
    // Our host answers with what it grants; bits this client does not offer stay off, in the
    // lobby and during the match alike.
    hostiLahettaa(laajennukset(LAAJ_PALUU | 0x40u));
    EXPECT_TRUE(kunnes([] { return hostinLaajennukset != 0; }));
    EXPECT_EQ(hostinLaajennukset, static_cast<unsigned>(LAAJ_PALUU));
    Tavut vastaus = laajennukset(LAAJ_TAHTI);
    joinPeliViesti(0, reinterpret_cast<unsigned char*>(&vastaus[0]), static_cast<int>(vastaus.size()));
    EXPECT_EQ(hostinLaajennukset, static_cast<unsigned>(LAAJ_TAHTI));
}

TEST_F(Klientti, AClientOfThePlainProtocolSendsOnlyItsGreetingAndTakesNoGrant)
{
    omatLaajennukset = 0;
    ASSERT_EQ(liity(teksti("you have joined the game;")), 1);
    SDL_Delay(20);
    EXPECT_EQ(hostiSaa(), teksti("Hello!;"));
    hostiLahettaa(laajennukset(KAIKKI_LAAJENNUKSET));
    kierroksia(20);
    EXPECT_EQ(hostinLaajennukset, 0u);
}

} // namespace
