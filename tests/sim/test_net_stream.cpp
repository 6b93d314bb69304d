// The lobby's byte streams without sockets: the same messages delivered whole, a byte at a
// time, at random split points or all at once give the same lobby; garbage is skipped and
// never grows a buffer; the slot, chat and text entry rules of the lobby.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Sets.h"
#include "chat.h"
#include "main.h"
#include "netav.h"

namespace {

using Tavut = std::string;

Tavut teksti(const char* t)
{
    return Tavut(t, std::strlen(t) + 1);
}

Tavut chatRivi(const char* nikki10, const std::string& t)
{
    return Tavut("\x78\xE4\x74", 3) + nikki10 + ":" + t + ";" + '\0';
}

Tavut pelaajaVastaus(const std::vector<std::string>& nimet)
{
    Tavut v = "pelaajia ";
    v += static_cast<char>(nimet.size());
    for (std::string n : nimet) {
        v += static_cast<char>(11);
        n.resize(11, '\0');
        v += n;
    }
    return v + '\0';
}

Tavut lobbyTila(int slotteja, int tiimi0, int muoto)
{
    Tavut t = "tiimit";
    t += static_cast<char>(slotteja);
    for (int s = 0; s < slotteja; s++) {
        t += static_cast<char>(s == 0 ? tiimi0 : s);
        t += static_cast<char>(s % 4);
        std::string nimi = "nimi" + std::to_string(s);
        nimi.resize(11, '\0');
        t += nimi;
    }
    float fps = 75;
    t += static_cast<char>(muoto);
    t += Tavut("\xE8\x03", 2);   // 1000
    t += Tavut(reinterpret_cast<const char*>(&fps), 4);
    return t + ';';
}

// The ways a stream may arrive: each message on its own, a byte per read, random cuts, one read.
enum Jako { KOKONAISINA, TAVU_KERRALLAAN, SATUNNAISESTI, YHDESSA };

std::vector<Tavut> paloiksi(const std::vector<Tavut>& viestit, Jako jako, unsigned siemen)
{
    Tavut kaikki;
    for (const Tavut& v : viestit)
        kaikki += v;
    std::vector<Tavut> palat;
    switch (jako) {
    case KOKONAISINA:
        return viestit;
    case TAVU_KERRALLAAN:
        for (char c : kaikki)
            palat.push_back(Tavut(1, c));
        return palat;
    case SATUNNAISESTI: {
        std::srand(siemen);
        size_t i = 0;
        while (i < kaikki.size()) {
            size_t n = 1 + static_cast<size_t>(std::rand() % 40);
            palat.push_back(kaikki.substr(i, n));
            i += n;
        }
        return palat;
    }
    default:
        return {kaikki};
    }
}

class Virta : public ::testing::Test {
protected:
    Sets* vanha;
    Virta() : vanha(sets) { sets = new Sets(); }
    ~Virta() override
    {
        delete sets;
        sets = vanha;
    }
    // A fresh lobby on both sides; may be called again within a test.
    void SetUp() override
    {
        std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "isanta");
        std::snprintf(sets->nick[1], sizeof(sets->nick[1]), "toinen");
        alustaJoinLobby();
        nollaaYhteys(joinsoketti);
        joinaavia = 2;
        playerslots = 8;
        gamemode = 1;
        mpcredits = 250;
        calculatefps = 100;
        alustaHostLobby(1);
        for (int i = 1; i < PELAAJIA; i++) {
            nollaaYhteys(tcpsoketit[i]);
            tila[i] = 0;
            for (char* n : tcpnick[i])
                std::memset(n, 0, 11);
        }
    }
    void TearDown() override
    {
        hostpeli = false;
        verkkopelaajia = 0;
        playerslots = 16;
        calculatefps = 100;
        gamemode = 1;
        mpcredits = 250;
    }

    // Connection 1 as if it had just been accepted, fed bytes by hand.
    static void liitaKlientti()
    {
        tila[1] = 1;
        timeout[1] = TIMEOUT_KIERROKSIA;
    }
    static void hostilleTulee(const Tavut& t)
    {
        ASSERT_EQ(lisaaSaapuneet(tcpsoketit[1], t.data(), static_cast<int>(t.size())), static_cast<int>(t.size()));
        puraViestit(tcpsoketit[1], HOSTILLE, hostNetKasittele, 1);
    }
    static void klientilleTulee(const Tavut& t)
    {
        ASSERT_EQ(lisaaSaapuneet(joinsoketti, t.data(), static_cast<int>(t.size())), static_cast<int>(t.size()));
        puraViestit(joinsoketti, KLIENTILLE, joinwaitKasittele, 0);
    }

    // What the host's lobby holds of connection 1 and the slots.
    static std::string hostinTila()
    {
        std::string s;
        char b[64];
        for (int i = 0; i < PELAAJIA; i++) {
            std::snprintf(b, sizeof(b), "%d/%d/%.10s ", mptiimi[i], mpstatus[i], netnick[i]);
            s += b;
        }
        std::snprintf(b, sizeof(b), "| tila %d pelaajia %d timeout %d |", tila[1], pelaajiasoketista[1], timeout[1]);
        s += b;
        for (int p = 0; p < 4; p++)
            s += Tavut(tcpnick[1][p], 11);
        for (int r = 0; r < CHATRIVEJA; r++)
            s += std::string(chatbuffer[r]) + "\n";
        return s;
    }
    static std::string klientinTila()
    {
        std::string s;
        char b[96];
        for (int i = 0; i < PELAAJIA; i++) {
            std::snprintf(b, sizeof(b), "%d/%d/%.10s ", mptiimi[i], mpstatus[i], netnick[i]);
            s += b;
        }
        std::snprintf(b, sizeof(b), "| slots %d mode %d cr %d fps %g st %d alku %d ok %d quit %d |", playerslots,
                      gamemode, mpcredits, static_cast<double>(calculatefps), started2, alkujuttusaatu,
                      valmiinaalottamaan, gamequited);
        s += b;
        for (int r = 0; r < CHATRIVEJA; r++)
            s += std::string(chatbuffer[r]) + "\n";
        // The answers it queued for the host, and what it left for the match loop.
        s += Tavut(reinterpret_cast<char*>(joinsoketti.jono + joinsoketti.jonoAlku),
                   static_cast<size_t>(joinsoketti.jonossa));
        s += "|" + Tavut(reinterpret_cast<char*>(joinsoketti.saapunut), static_cast<size_t>(joinsoketti.saapuneita));
        return s;
    }
};

TEST_F(Virta, HostSeesTheSameLobbyHoweverTheBytesArrive)
{
    const std::vector<Tavut> viestit = {
        teksti("Hello!;"),
        Tavut("team\x01", 5) + '\0',
        teksti("Moi!"),
        Tavut("team\x02", 5) + '\0',
        chatRivi("vieras    ", std::string(200, 'q')),
        Tavut("team\x00", 5) + '\0',          // the host's own slot: not the client's to change
        Tavut("nap\x02\x40\x10;", 7) + '\0',   // a match message the lobby does not use
        teksti("alku huomattu"),
        teksti("tiimit saatu"),
        chatRivi("vieras    ", "moi kaikki"),
        Tavut("team\x01", 5) + '\0',
    };
    std::string odotettu;
    for (Jako jako : {KOKONAISINA, TAVU_KERRALLAAN, SATUNNAISESTI, YHDESSA}) {
        for (unsigned siemen = 1; siemen <= (jako == SATUNNAISESTI ? 5u : 1u); siemen++) {
            SCOPED_TRACE(testing::Message() << "jako " << jako << " siemen " << siemen);
            SetUp();
            liitaKlientti();
            // The player count first, and a lobby frame to seat the players.
            hostilleTulee(pelaajaVastaus({"vieras", "kaveri"}));
            paivitaPelaajat();
            ASSERT_EQ(pelaajasoketista[1], 1);
            ASSERT_EQ(pelaajasoketista[2], 1);
            for (const Tavut& pala : paloiksi(viestit, jako, siemen)) {
                hostilleTulee(pala);
                paivitaPelaajat();
            }
            EXPECT_EQ(tcpsoketit[1].saapuneita, 0);
            std::string tilanne = hostinTila();
            if (odotettu.empty())
                odotettu = tilanne;
            EXPECT_EQ(tilanne, odotettu);
            TearDown();
        }
    }
    // And the lobby is the one the messages describe.
    SetUp();
    liitaKlientti();
    hostilleTulee(pelaajaVastaus({"vieras", "kaveri"}));
    paivitaPelaajat();
    for (const Tavut& v : viestit)
        hostilleTulee(v);
    EXPECT_EQ(mptiimi[1], 1 + 2);    // open slots start in team 1; two requests
    EXPECT_EQ(mptiimi[2], 1 + 1);
    EXPECT_EQ(mptiimi[0], 0);
    EXPECT_EQ(tila[1], 3);
    EXPECT_STREQ(netnick[1], "vieras");
    EXPECT_STREQ(netnick[2], "kaveri");
    // The 200-letter line: three shown lines of 73, 73 and 54 letters with ";", each part
    // added as a new line, so the text reads on from the upper line to the lower.
    EXPECT_STREQ(chatbuffer[0], "vieras    :moi kaikki;");
    EXPECT_EQ(std::strlen(chatbuffer[1]), 11u + 54 + 1);
    EXPECT_EQ(std::strlen(chatbuffer[2]), 11u + 73);
    EXPECT_EQ(std::strlen(chatbuffer[3]), 11u + 73);
    EXPECT_EQ(std::strncmp(chatbuffer[3], "vieras    :qqq", 14), 0);
}

TEST_F(Virta, ClientSeesTheSameLobbyHoweverTheBytesArrive)
{
    const std::vector<Tavut> viestit = {
        teksti("pelaajia montako;"),
        lobbyTila(4, 6, 2),
        chatRivi("isanta    ", "tervetuloa"),
        teksti("game started;"),
        lobbyTila(5, 9, 4),
        teksti("kaikki kunnossa;"),
        Tavut("pal\x02", 4) + Tavut(30, 'x'),   // the first match state stays for the match loop
    };
    std::string odotettu;
    for (Jako jako : {KOKONAISINA, TAVU_KERRALLAAN, SATUNNAISESTI, YHDESSA}) {
        for (unsigned siemen = 1; siemen <= (jako == SATUNNAISESTI ? 5u : 1u); siemen++) {
            SCOPED_TRACE(testing::Message() << "jako " << jako << " siemen " << siemen);
            SetUp();
            for (const Tavut& pala : paloiksi(viestit, jako, siemen))
                klientilleTulee(pala);
            std::string tilanne = klientinTila();
            if (odotettu.empty())
                odotettu = tilanne;
            EXPECT_EQ(tilanne, odotettu);
            TearDown();
        }
    }
    SetUp();
    for (const Tavut& v : viestit)
        klientilleTulee(v);
    EXPECT_EQ(playerslots, 5);
    EXPECT_EQ(mptiimi[0], 9);
    EXPECT_STREQ(netnick[4], "nimi4");
    EXPECT_EQ(gamemode, 4);
    EXPECT_EQ(mpcredits, 1000);
    EXPECT_FLOAT_EQ(calculatefps, 75);
    EXPECT_EQ(started2, 1);
    EXPECT_TRUE(alkujuttusaatu);
    EXPECT_TRUE(valmiinaalottamaan);
    EXPECT_STREQ(chatbuffer[0], "isanta    :tervetuloa;");
    // Its answer to the count question: 11 + 12 × 2 bytes with both nicknames.
    ASSERT_EQ(joinsoketti.jonossa, 11 + 12 * 2);
    EXPECT_EQ(std::memcmp(joinsoketti.jono, "pelaajia \x02\x0bisanta", 17), 0);
    EXPECT_EQ(std::memcmp(joinsoketti.jono + 22, "\x0btoinen", 7), 0);
    EXPECT_EQ(std::memcmp(joinsoketti.saapunut, "pal", 3), 0);
}

TEST_F(Virta, HandshakeStatesMoveOnlyInOrder)
{
    liitaKlientti();
    hostilleTulee(teksti("tiimit saatu"));      // state 1: nothing
    EXPECT_EQ(tila[1], 1);
    hostilleTulee(teksti("alku huomattu"));
    EXPECT_EQ(tila[1], 2);
    hostilleTulee(teksti("alku huomattu"));     // state 2: nothing
    EXPECT_EQ(tila[1], 2);
    SetUp();
    liitaKlientti();
    hostilleTulee(teksti("alku huomattu") + teksti("tiimit saatu"));   // both in one read
    EXPECT_EQ(tila[1], 3);
}

TEST_F(Virta, GarbageIsSkippedToTheNextMessageAndNeverPilesUp)
{
    liitaKlientti();
    // Junk, then a ";" and a message after it.
    hostilleTulee(Tavut("\x01\x02zz!!;\x00", 8) + Tavut("team\x01", 5) + '\0');
    paivitaPelaajat();
    EXPECT_EQ(tcpsoketit[1].saapuneita, 0);
    // A flood with no ";" at all: the buffer is emptied as it comes, whatever its size.
    Tavut roska(5000, '#');
    for (int n = 0; n < 100; n++) {
        hostilleTulee(roska);
        ASSERT_LE(tcpsoketit[1].saapuneita, 0);
    }
    // A player count out of range or a nickname length below zero is no message.
    hostilleTulee(Tavut("pelaajia \x05", 10) + Tavut(60, '\0') + ";");
    EXPECT_EQ(pelaajiasoketista[1], 0);
    hostilleTulee(Tavut("pelaajia \x01\xF0", 11) + Tavut(20, 'a') + ";");
    EXPECT_EQ(pelaajiasoketista[1], 0);
    // A chat line with no end is dropped once it is longer than any line can be.
    hostilleTulee(Tavut("\x78\xE4\x74", 3) + Tavut(CHATRIVIMAX, 'a'));
    EXPECT_STREQ(chatbuffer[0], "");
    EXPECT_LT(tcpsoketit[1].saapuneita, CHATRIVIMAX);
    // A lobby state claiming 17 slots, or without its ";", is no message for the client.
    playerslots = 0;
    Tavut iso = lobbyTila(4, 0, 1);
    iso[6] = 17;
    klientilleTulee(iso);
    Tavut ilman = lobbyTila(3, 0, 1);
    ilman.back() = 'x';
    klientilleTulee(ilman);
    EXPECT_EQ(playerslots, 0);
    klientilleTulee(lobbyTila(3, 2, 1));
    EXPECT_EQ(playerslots, 3);
}

TEST_F(Virta, LongNicknameIsSteppedOverAndShortOneKept)
{
    liitaKlientti();
    // Two players: one with a 20-byte name (skipped), one with "abc".
    Tavut v = Tavut("pelaajia \x02", 10) + '\x14' + Tavut(20, 'z') + '\x03' + "abc" + '\0';
    hostilleTulee(v);
    EXPECT_EQ(pelaajiasoketista[1], 2);
    EXPECT_STREQ(tcpnick[1][1], "abc");
    paivitaPelaajat();
    EXPECT_STREQ(netnick[2], "abc");
}

TEST_F(Virta, SlotAssignmentKeepsClosedAndComputerSlots)
{
    // Slots 0 human (host), 1 closed, 2 cpu; a client brings two players.
    playerslots = 6;
    mpstatus[1] = SLOT_SULJETTU;
    mpstatus[2] = SLOT_CPU;
    mpstatus[5] = SLOT_CPU;
    liitaKlientti();
    hostilleTulee(pelaajaVastaus({"a", "b"}));
    paivitaPelaajat();
    EXPECT_STREQ(netnick[1], "closed");
    EXPECT_STREQ(netnick[2], "cpu 1");
    EXPECT_STREQ(netnick[3], "a");
    EXPECT_STREQ(netnick[4], "b");
    EXPECT_STREQ(netnick[5], "cpu 2");
    EXPECT_EQ(pelaajasoketista[3], 1);
    EXPECT_EQ(pelaajasoketista[2], -2);
    EXPECT_EQ(pelaajasoketista[1], -1);
    // Slots of a client that left become open and answer to nobody.
    disconnect(1);
    paivitaPelaajat();
    EXPECT_EQ(mpstatus[3], SLOT_AUKI);
    EXPECT_STREQ(netnick[3], "-");
    EXPECT_NE(pelaajasoketista[3], 1);
}

TEST_F(Virta, LobbyStateBytes)
{
    playerslots = 2;
    gamemode = 3;
    mpcredits = 1100;
    calculatefps = 100;
    unsigned char b[15 + 13 * PELAAJIA];
    Kursori k = kursori(b, sizeof(b));
    ASSERT_EQ(kirjotaAlkuRuutu(k), 15 + 13 * 2);
    EXPECT_EQ(std::memcmp(b, "tiimit\x02", 7), 0);
    EXPECT_EQ(b[7], 0);      // slot 0: team 0, human, "isanta"
    EXPECT_EQ(b[8], 3);
    EXPECT_EQ(std::memcmp(b + 9, "isanta\0\0\0\0\0", 11), 0);
    EXPECT_EQ(b[20], 1);     // slot 1: open, team 1
    EXPECT_EQ(b[21], 0);
    const unsigned char loppu[8] = {3, 0x4C, 0x04, 0, 0, 0xC8, 0x42, ';'};
    EXPECT_EQ(std::memcmp(b + 33, loppu, 8), 0);
}

TEST(NetChat, LinesScrollAndSplit)
{
    alustaChat();
    for (int i = 0; i < 24; i++) {
        char rivi[32];
        std::snprintf(rivi, sizeof(rivi), "nick      :%d", i);
        lisaaRivi(rivi, static_cast<int>(std::strlen(rivi)));
    }
    // The 24th line pushed the first out.
    EXPECT_STREQ(chatbuffer[0], "nick      :23");
    EXPECT_STREQ(chatbuffer[22], "nick      :1");
    // Exactly 73 letters fit one line; 74 make two.
    alustaChat();
    std::string r = "nick      :" + std::string(73, 'a');
    lisaaRivi(r.c_str(), static_cast<int>(r.size()));
    EXPECT_EQ(std::strlen(chatbuffer[0]), 84u);
    EXPECT_STREQ(chatbuffer[1], "");
    r += "b";
    lisaaRivi(r.c_str(), static_cast<int>(r.size()));
    EXPECT_STREQ(chatbuffer[0], "nick      :b");
    EXPECT_EQ(std::strlen(chatbuffer[1]), 84u);
    // A line shorter than its head does not read past itself.
    lisaaRivi("ab", 2);
    EXPECT_STREQ(chatbuffer[0], "ab");
}

TEST(NetChat, WireLineAndEditor)
{
    Sets* vanha = sets;
    sets = new Sets();
    std::snprintf(sets->nick[0], sizeof(sets->nick[0]), "lyhyt");
    unsigned char msg[600];
    int n = kirjotaChatRivi(msg, "hei", 3);
    ASSERT_EQ(n, 3 + 16);
    EXPECT_EQ(std::memcmp(msg, "\x78\xE4\x74lyhyt     :hei;\0", 19), 0);
    std::string pitka(700, 'x');
    EXPECT_EQ(kirjotaChatRivi(msg, pitka.c_str(), 700), 500 + 16);
    // Typing 600 letters: the cursor stops at 498 and later letters replace the last one.
    tyhjennaKirjotusBufferi();
    for (int i = 0; i < 600; i++)
        kirjotaChatMerkki(i < 599 ? 'a' : 'z');
    EXPECT_EQ(kirjotettavakirjain, 498);
    EXPECT_EQ(kirjotusbuffer[498], 'z');
    EXPECT_EQ(kirjotusbuffer[499], 0);
    // The view keeps the cursor shown, ten letters before it where it can.
    EXPECT_LE(kirjotettavakirjain - vasenkirjain, ruudunleveys);
    for (int i = 0; i < 495; i++)
        poistaChatMerkki();
    EXPECT_EQ(kirjotettavakirjain, 3);
    EXPECT_EQ(vasenkirjain, 0);
    delete sets;
    sets = vanha;
}

TEST(NetTextEntry, HostAndNicknameRules)
{
    struct Tapaus {
        Tekstilaji laji;
        const char* kirjoitetaan;
        const char* tulos;
    };
    const Tapaus tapaukset[] = {
        {TEKSTI_HOSTI, "Host.Example-1", "host.example-1"},
        {TEKSTI_HOSTI, "a_b/c d", "abcd"},
        {TEKSTI_HOSTI, "127.0.0.1\b2", "127.0.0.2"},
        {TEKSTI_HOSTI, "Box.Lan:10000", "box.lan:10000"},
        {TEKSTI_NIKKI, "a:b", "ab"},
        {TEKSTI_NIKKI, "Big Name-2", "Big Name2"},
        {TEKSTI_NIKKI, "abcdefghijkl", "abcdefghl"},   // 12 letters: the last one in ninth place
        {TEKSTI_NIKKI, "x_y!z", "xyz"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kirjoitetaan);
        char teksti[48] = "old text";
        int kohta = 0;
        for (const char* c = t.kirjoitetaan; *c; c++)
            lueTekstiMerkki(teksti, kohta, static_cast<unsigned char>(*c), t.laji);
        EXPECT_STREQ(teksti, t.tulos);
    }
    char pitka[48] = {};
    int kohta = 0;
    for (int i = 0; i < 60; i++)
        lueTekstiMerkki(pitka, kohta, 'a', TEKSTI_HOSTI);
    EXPECT_EQ(std::strlen(pitka), 47u);
}

TEST(NetTextEntry, HostAndPortSplitAtTheLastColonWithTheGamePortByDefault)
{
    struct Tapaus {
        const char* teksti;
        bool hyva;
        const char* nimi;
        int portti;
    };
    const Tapaus tapaukset[] = {
        {"127.0.0.1", true, "127.0.0.1", PORTTI},
        {"127.0.0.1:9999", true, "127.0.0.1", 9999},
        {"box.lan:1", true, "box.lan", 1},
        {"box.lan:65535", true, "box.lan", 65535},
        {"box.lan:65536", false, "box.lan", PORTTI},
        {"box.lan:0", false, "box.lan", PORTTI},
        {"box.lan:", false, "box.lan", PORTTI},
        {"box.lan:99x", false, "box.lan", PORTTI},
        {"box.lan:99999999999", false, "box.lan", PORTTI},
        {"a:b:10001", true, "a:b", 10001},
        {"", true, "", PORTTI},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        char nimi[48] = "old";
        int portti = -1;
        EXPECT_EQ(erotaPortti(t.teksti, nimi, sizeof(nimi), portti), t.hyva);
        EXPECT_STREQ(nimi, t.nimi);
        if (t.hyva) {
            EXPECT_EQ(portti, t.portti);
        }
    }
    // A name longer than its buffer is cut, never overrun.
    char lyhyt[4];
    int portti = 0;
    EXPECT_TRUE(erotaPortti("abcdefgh:77", lyhyt, sizeof(lyhyt), portti));
    EXPECT_STREQ(lyhyt, "abc");
    EXPECT_EQ(portti, 77);
}

TEST(NetHostSettings, CreditSteps)
{
    const int tapaukset[][3] = {
        // credits, direction, result
        {1000, 1, 1100}, {1000, -1, 975}, {25, -1, 9000}, {9000, 1, 25}, {975, 1, 1000},
        {1100, -1, 1000}, {250, 0, 250}, {8950, 1, 25},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(muutaKrediitteja(t[0], t[1]), t[2]) << t[0] << " " << t[1];
}

TEST(NetLastHost, FileKeepsFortyBytesAndNoLineEnd)
{
    char kansio[] = "/tmp/zarnu_lasthost_XXXXXX";
    ASSERT_NE(mkdtemp(kansio), nullptr);
    char vanha[4096];
    ASSERT_NE(getcwd(vanha, sizeof(vanha)), nullptr);
    ASSERT_EQ(chdir(kansio), 0);
    char ip[48] = "x";
    readHostFile(ip);
    EXPECT_STREQ(ip, "");
    std::FILE* f = std::fopen("lasthost.txt", "wb");
    std::string sata(100, 'h');
    std::fwrite(sata.data(), 1, 100, f);
    std::fclose(f);
    readHostFile(ip);
    EXPECT_EQ(std::string(ip), std::string(40, 'h'));
    writeHostFile("10.0.0.2");
    f = std::fopen("lasthost.txt", "rb");
    char b[32] = {};
    size_t n = std::fread(b, 1, sizeof(b), f);
    std::fclose(f);
    EXPECT_EQ(std::string(b, n), "10.0.0.2");
    std::remove("lasthost.txt");
    // A named pipe in its place gives an empty host text at once instead of hanging the menu.
    ASSERT_EQ(mkfifo("lasthost.txt", 0600), 0);
    std::strcpy(ip, "x");
    readHostFile(ip);
    EXPECT_STREQ(ip, "");
    std::remove("lasthost.txt");
    ASSERT_EQ(chdir(vanha), 0);
    rmdir(kansio);
}

} // namespace
