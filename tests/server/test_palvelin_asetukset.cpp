// The server's configuration: every key with its edges, bad and unknown keys named, the file
// of key = value lines, the command line over the file, and the rules between keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "palvelin_asetukset.h"

namespace {

// One row of the key table. avain and arvo go into asetaAvain, hyva is the answer it must give,
// and kentta reads one number back out of the settings, so a single loop can check fields of
// different kinds. In a refused row odotettu is the default, which shows that a bad value leaves
// the field as it was.
struct Tapaus {
    const char* avain;
    const char* arvo;
    bool hyva;
    int (*kentta)(const PalvelimenAsetukset&);
    int odotettu;
};

int portti(const PalvelimenAsetukset& a) { return a.portti; }
int pelaajia(const PalvelimenAsetukset& a) { return a.pelaajia; }
int tietokoneita(const PalvelimenAsetukset& a) { return a.tietokoneita; }
// Slots count from 0 while the teams in the text count from 1: "1, 2,2" gives slot 1 the text's
// team 2, stored as 1.
int tiimi1(const PalvelimenAsetukset& a) { return a.tiimit[1]; }
int tiimi3(const PalvelimenAsetukset& a) { return a.tiimit[3]; }
int muoto(const PalvelimenAsetukset& a) { return a.muoto; }
int krediitit(const PalvelimenAsetukset& a) { return a.krediitit; }
int fps(const PalvelimenAsetukset& a) { return a.fps; }
int aloittajia(const PalvelimenAsetukset& a) { return a.aloittajia; }
int laskenta(const PalvelimenAsetukset& a) { return a.laskenta; }
// The length stands in for the text so that the greeting fits the table's int column; the file
// test compares the text itself.
int tervehdys(const PalvelimenAsetukset& a) { return static_cast<int>(a.tervehdys.size()); }

// The unnamed stream is destroyed at the end of its statement, so the file is flushed and closed
// before the path is returned. An existing file is emptied first, which lets two tests use the
// name rivi.conf.
std::string kirjoita(const std::string& nimi, const std::string& sisalto)
{
    const std::string polku = testing::TempDir() + nimi;
    std::ofstream(polku) << sisalto;
    return polku;
}

// Builds an argc and argv as main would get them. The words are taken by value because the program
// name is added and the parser gets writable pointers into them.
int komentorivi(PalvelimenAsetukset& a, std::vector<std::string> sanat, std::string& tiedosto, std::string& virhe)
{
    // This has to come before the addresses are taken: inserting moves the strings and would leave
    // argv pointing at old storage.
    sanat.insert(sanat.begin(), "zarnu-server");
    std::vector<char*> argv;
    for (std::string& s : sanat)
        argv.push_back(&s[0]);
    // The closing null is not counted in argc: {"--fps"} gives argc 2 and three pointers.
    argv.push_back(nullptr);
    return lueKomentorivi(a, static_cast<int>(sanat.size()), argv.data(), tiedosto, virhe);
}

} // namespace

TEST(PalvelimenAsetukset, EveryKeyTakesItsRangeAndNamesABadValue)
{
    // The table keeps only the c_str() pointers of these two strings, so they must live as long as
    // it does.
    const std::string pitka(TERVEHDYSMAX, 'x');
    const std::string liianPitka(TERVEHDYSMAX + 1, 'x');
    // A numeric range is tried at both ends and one step past them: port takes 1 and 65535 and
    // refuses 0 and 65536. The long teams row has 17 entries, one more than the 16 players
    // allowed.
    const Tapaus tapaukset[] = {
        {"port", "1", true, portti, 1},
        {"port", "65535", true, portti, 65535},
        {"port", "0", false, portti, 9999},
        {"port", "65536", false, portti, 9999},
        {"port", "99x", false, portti, 9999},
        {"port", "", false, portti, 9999},
        {"max-players", "2", true, pelaajia, 2},
        {"max-players", "16", true, pelaajia, 16},
        {"max-players", "1", false, pelaajia, 16},
        {"max-players", "17", false, pelaajia, 16},
        {"computers", "0", true, tietokoneita, 0},
        {"computers", "15", true, tietokoneita, 15},
        {"computers", "16", false, tietokoneita, 0},
        {"computers", "-1", false, tietokoneita, 0},
        {"teams", "ffa", true, tiimi3, 3},
        {"teams", "two", true, tiimi3, 1},
        {"teams", "1, 2,2", true, tiimi1, 1},
        {"teams", "1,2,2", true, tiimi3, 3},   // past the list: its own team
        {"teams", "0", false, tiimi3, 3},
        {"teams", "17", false, tiimi3, 3},
        {"teams", "1,,2", false, tiimi3, 3},
        {"teams", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", false, tiimi3, 3},
        {"mode", "capture", true, muoto, 3},
        {"mode", "4", true, muoto, 4},
        {"mode", "random-ships", true, muoto, 1},
        {"mode", "5", false, muoto, 0},
        {"mode", "flowers", false, muoto, 0},
        {"credits", "1", true, krediitit, 1},
        {"credits", "9000", true, krediitit, 9000},
        {"credits", "0", false, krediitit, 250},
        {"credits", "9001", false, krediitit, 250},
        {"fps", "10", true, fps, 10},
        {"fps", "400", true, fps, 400},
        {"fps", "9", false, fps, 100},
        {"fps", "401", false, fps, 100},
        {"start-humans", "1", true, aloittajia, 1},
        {"start-humans", "16", true, aloittajia, 16},
        {"start-humans", "0", false, aloittajia, 2},
        {"start-humans", "17", false, aloittajia, 2},
        {"countdown", "0", true, laskenta, 0},
        {"countdown", "3600", true, laskenta, 3600},
        {"countdown", "3601", false, laskenta, 10},
        {"greeting", "", true, tervehdys, 0},
        {"greeting", pitka.c_str(), true, tervehdys, TERVEHDYSMAX},
        {"greeting", liianPitka.c_str(), false, tervehdys, static_cast<int>(PalvelimenAsetukset().tervehdys.size())},
        {"greeting", "one; two", false, tervehdys, static_cast<int>(PalvelimenAsetukset().tervehdys.size())},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.avain) + " = " + t.arvo);
        // Fresh settings for each row, so that a refused value is compared with the default and
        // not with what an earlier row stored.
        PalvelimenAsetukset a;
        std::string virhe;
        // This call fills both a and virhe; the checks after it read what it left there.
        EXPECT_EQ(asetaAvain(a, t.avain, t.arvo, virhe), t.hyva);
        EXPECT_EQ(t.kentta(a), t.odotettu);
        if (!t.hyva) {
            EXPECT_NE(virhe.find(t.avain), std::string::npos) << virhe;
            // The quotes are part of the search, so even the empty port value must show up in the
            // message, as "".
            EXPECT_NE(virhe.find(std::string("\"") + t.arvo + "\""), std::string::npos) << virhe;
        }
    }
    PalvelimenAsetukset a;
    std::string virhe;
    EXPECT_FALSE(asetaAvain(a, "colour", "red", virhe));
    EXPECT_EQ(virhe, "unknown key \"colour\"");
}

TEST(PalvelimenAsetukset, TheFileHasCommentsBlankLinesAndSpacesAndStopsAtABadLine)
{
    PalvelimenAsetukset a;
    std::string virhe;
    // Two lines end in \r\n. Port refuses trailing characters, as "99x" in the table shows, so the
    // \r has to be cut off first. The greeting holds a second equals sign: only the first one
    // splits the line.
    const std::string hyva = kirjoita("hyva.conf", "# two teams of three\r\n\n  port = 10001\r\nmax-players=6\n"
                                                   "teams = two\ngreeting = hello = world\n");
    ASSERT_TRUE(lueAsetustiedosto(a, hyva.c_str(), virhe)) << virhe;
    EXPECT_EQ(a.portti, 10001);
    EXPECT_EQ(a.pelaajia, 6);
    EXPECT_EQ(a.tiimit[5], 1);
    EXPECT_EQ(a.tervehdys, "hello = world");

    const std::string huono = kirjoita("huono.conf", "port = 10002\n# fine so far\nfps = fast\nmode = 2\n");
    PalvelimenAsetukset b;
    EXPECT_FALSE(lueAsetustiedosto(b, huono.c_str(), virhe));
    // Comment lines count too: fps stands on the third line of the file, hence ":3:".
    EXPECT_EQ(virhe, huono + ":3: bad value for fps: \"fast\" (takes 10..400)");
    EXPECT_EQ(b.muoto, 0);   // nothing after the bad line
    const std::string rivi = kirjoita("rivi.conf", "port 10003\n");
    EXPECT_FALSE(lueAsetustiedosto(b, rivi.c_str(), virhe));
    EXPECT_NE(virhe.find(":1: \"port 10003\" is no key = value line"), std::string::npos) << virhe;
    EXPECT_FALSE(lueAsetustiedosto(b, "/nonexistent/zarnu.conf", virhe));
    EXPECT_NE(virhe.find("/nonexistent/zarnu.conf"), std::string::npos);
}

TEST(PalvelimenAsetukset, TheExampleOfTheServiceReadsAsItSays)
{
    PalvelimenAsetukset a;
    std::string virhe;
    ASSERT_TRUE(lueAsetustiedosto(a, ZARNU_SOURCE_DIR "/scripts/systemd/example.conf", virhe)) << virhe;
    EXPECT_TRUE(tarkistaAsetukset(a, virhe)) << virhe;
    // Both numbers differ from the defaults, 16 and 10, so they can only have come from the
    // example file. Whoever changes them there must change them here.
    EXPECT_EQ(a.pelaajia, 8);
    EXPECT_EQ(a.laskenta, 20);
}

TEST(PalvelimenAsetukset, TheCommandLineWinsOverTheFileAndTheKeysMustAgree)
{
    const std::string conf = kirjoita("rivi.conf", "port = 5000\nfps = 50\ncomputers = 2\n");
    // One command line without the program name, the result it must give and a piece of the error
    // text. An empty piece is found in any string, so the rows that succeed put no demand on the
    // message.
    struct Rivi {
        std::vector<std::string> sanat;
        int tulos;
        const char* virheessa;
    };
    // Help is answered although a bad port follows it. In the last rows 4 players less 2 computers
    // leave 2 slots for humans: start-humans 3 is refused and 2 is accepted.
    const Rivi rivit[] = {
        {{"--port=6000", "--config", conf}, KOMENTORIVI_AJA, ""},
        {{"--help", "--port", "0"}, KOMENTORIVI_OHJE, ""},
        {{"--fps"}, KOMENTORIVI_VIRHE, "--fps needs a value"},
        {{"port", "6000"}, KOMENTORIVI_VIRHE, "\"port\" is no option"},
        {{"--colour", "red"}, KOMENTORIVI_VIRHE, "unknown key \"colour\""},
        {{"--config", "/nonexistent/z.conf"}, KOMENTORIVI_VIRHE, "/nonexistent/z.conf"},
        {{"--max-players", "3", "--computers", "3"}, KOMENTORIVI_VIRHE, "computers (3) must leave a slot"},
        {{"--max-players", "4", "--computers", "2", "--start-humans", "3"}, KOMENTORIVI_VIRHE,
         "start-humans (3) is more than the 2 slots"},
        {{"--max-players", "4", "--computers", "2", "--start-humans", "2"}, KOMENTORIVI_AJA, ""},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.sanat[0]);
        PalvelimenAsetukset a;
        std::string tiedosto, virhe;
        EXPECT_EQ(komentorivi(a, r.sanat, tiedosto, virhe), r.tulos);
        EXPECT_NE(virhe.find(r.virheessa), std::string::npos) << virhe;
    }
    PalvelimenAsetukset a;
    std::string tiedosto, virhe;
    // Here --config comes first and uses the = form, while the port is given as two words; the
    // first row of the table has both the other way round.
    ASSERT_EQ(komentorivi(a, {"--config=" + conf, "--port", "6000"}, tiedosto, virhe), KOMENTORIVI_AJA) << virhe;
    EXPECT_EQ(tiedosto, conf);
    EXPECT_EQ(a.portti, 6000);
    // The file's 50 and not the default 100: the command line replaces only the keys it names.
    EXPECT_EQ(a.fps, 50);
    EXPECT_EQ(a.tietokoneita, 2);
}
