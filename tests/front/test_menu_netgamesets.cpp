// The network settings menu without drawing: every row's step, the rows a client or a running
// match may not change, leaving with or without applying, and what applying writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "netgamesets.h"
#include "netpeli.h"
#include "test_menu_maailma.h"

namespace {

// Checks the settings menu at three depths: muutaNetAsetusta steps one row of a NetAsetukset
// working copy, netAsetusAskel turns the global key flags into such steps or into leaving, and
// otaNetAsetuksetKayttoon writes the copy out. Most tests take a fresh copy from lueNetAsetukset
// for each case, change it and compare it with a table row. The keys, sets, the debris counts and
// the join, host and quit flags are globals shared by the whole test program, so the fixture puts
// them in a known state before each test.
class NetAsetusmenu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { luoTestimaailma(); }

    void SetUp() override
    {
        vapautaNapit();
        // The file goes before the new Sets is made, so nothing that an earlier test saved can
        // carry over. The old Sets object is deleted here, so a test must not keep a pointer into
        // it for a later one.
        std::remove("sets.txt");
        delete sets;
        sets = new Sets();
        // The debris counts follow from the detail level: detail 1 gives 1 * 500 + 1000 = 1500
        // pieces and 1500 / 12.5 = 120 for alkusirpaleita. The last test expects the same two
        // numbers after applying.
        sirpaleita = sets->detail * 500 + 1000;
        alkusirpaleita = static_cast<int>(sirpaleita / 12.5);
        calculatefps = static_cast<float>(sets->fps);
        netGameQuit = false;
        joinpeli = hostpeli = false;
    }
    void TearDown() override
    {
        // Other suites read the same globals, so held keys, a requested quit or a client role must
        // not outlive the test. The Sets object stays as the test left it until the next SetUp
        // replaces it.
        vapautaNapit();
        netGameQuit = false;
        joinpeli = hostpeli = false;
        calculatefps = 100;
    }

    static std::string tiedosto(const char* nimi)
    {
        // Binary mode keeps the "\r\n" line ends that the last test searches for. A file that
        // cannot be opened gives an empty string, not an error.
        std::ifstream f(nimi, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    // One pass of the menu with these keys pressed.
    static bool askel(NetAsetukset& a, int& valinta, bool peli, bool vasen, bool oikea, bool enter, bool esc)
    {
        // Clearing comes first because it resets every key flag and forgets the presses already
        // seen; the same key passed in two calls running then counts as two presses.
        vapautaNapit();
        player[0].pleft = vasen;
        player[0].pright = oikea;
        entterpressed = enter;
        escpressed = esc;
        return netAsetusAskel(a, valinta, peli);
    }
};

TEST_F(NetAsetusmenu, ResolutionStepsThroughTheSizesAndWrapsBothWays)
{
    // The direction suunta is 1 for right, -1 for left and 0 for enter. On this row enter goes the
    // way of left, so 1024 becomes 800.
    struct {
        const char* nimi;
        int leveys, suunta;
        int odotettuL, odotettuK;
    } const tapaukset[] = {
        {"right from the largest wraps to the smallest", 1800, 1, 320, 240},
        {"left from the smallest wraps to the largest", 320, -1, 1800, 1440},
        {"right: the next larger, its height with it", 640, 1, 800, 600},
        {"left: the next smaller", 640, -1, 512, 384},
        {"enter: the next smaller too", 1024, 0, 800, 600},
        {"right from 1600", 1600, 1, 1792, 1344},
        {"a width not in the list steps up to the next one", 1000, 1, 1024, 768},
        {"and down to the one below", 1000, -1, 800, 600},
        {"wider than every size, right wraps", 2560, 1, 320, 240},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NetAsetukset a = lueNetAsetukset();
        a.tempwidth = t.leveys;
        // No expected height is 1, so a step that changed the width and forgot the height would
        // fail.
        a.tempheight = 1;
        muutaNetAsetusta(a, NA_RESOLUUTIO, t.suunta, true);
        EXPECT_EQ(a.tempwidth, t.odotettuL);
        EXPECT_EQ(a.tempheight, t.odotettuK);
    }
}

// The working value a row shows.
int* arvo(NetAsetukset& a, int rivi)
{
    // The array is indexed by the row constant, so its order must match the NA_ rows from
    // resolution to frames per second. Resolution is represented by its width alone. Detail has no
    // entry, as its value is held in sets->detail and not in the working copy.
    int* const arvot[] = {&a.tempwidth, &a.tempfull, &a.tempcam, &a.tempmus, &a.tempef, &a.tmv, &a.tsv, &a.tfp};
    return arvot[rivi];
}

TEST_F(NetAsetusmenu, SwitchesVolumesAndFramesPerSecondStepAndWrap)
{
    // Enter goes the way of right for frames per second, unlike on the resolution row. A step past
    // a limit lands on the opposite limit and the overshoot is dropped: music volume 3 - 5 = -2
    // becomes 100, and 200 + 10 frames becomes 50. Holding fire cuts the volume step from 5 to 1.
    struct {
        const char* nimi;
        int rivi, suunta, alku, odotettu;
        bool tuli;   // pilot 0's fire held
    } const tapaukset[] = {
        {"full screen on", NA_FULLSCREEN, 1, 0, 1, false},
        {"full screen off", NA_FULLSCREEN, -1, 1, 0, false},
        {"camera 3d to 2d", NA_KAMERA, 0, 0, 1, false},
        {"camera 2d to 3d", NA_KAMERA, 1, 1, 0, false},
        {"music off", NA_MUSIIKKI, 0, 1, 0, false},
        {"effects on", NA_EFEKTIT, -1, 0, 1, false},
        {"music volume up by 5", NA_MUSIIKKIVOIMAKKUUS, 1, 50, 55, false},
        {"music volume up by 1 with fire held", NA_MUSIIKKIVOIMAKKUUS, 1, 50, 51, true},
        {"music volume below 0 wraps to 100", NA_MUSIIKKIVOIMAKKUUS, -1, 3, 100, false},
        {"sound volume above 100 wraps to 0", NA_AANIVOIMAKKUUS, 1, 100, 0, false},
        {"sound volume down by 1 with fire held", NA_AANIVOIMAKKUUS, -1, 40, 39, true},
        {"fps: enter adds 5 below 100", NA_FPS, 0, 95, 100, false},
        {"fps: right adds 10 from 100", NA_FPS, 1, 100, 110, false},
        {"fps above 200 wraps to 50", NA_FPS, 1, 200, 50, false},
        {"fps: left takes 5 below 110", NA_FPS, -1, 105, 100, false},
        {"fps: left takes 10 from 110", NA_FPS, -1, 110, 100, false},
        {"fps below 50 wraps to 200", NA_FPS, -1, 50, 200, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        NetAsetukset a = lueNetAsetukset();
        *arvo(a, t.rivi) = t.alku;
        // Copied after the start value is in place, so the comparison below sees only what the
        // step itself did.
        const NetAsetukset ennen = a;
        vapautaNapit();
        // Set after vapautaNapit, which would clear it again.
        player[0].pfire = t.tuli;
        muutaNetAsetusta(a, t.rivi, t.suunta, true);
        EXPECT_EQ(*arvo(a, t.rivi), t.odotettu);
        // Nothing else moved, the other volume included.
        NetAsetukset e = ennen;
        // Relies on the rows from NA_FULLSCREEN to NA_FPS being consecutive numbers.
        for (int r = NA_FULLSCREEN; r <= NA_FPS; r++) {
            if (r != t.rivi) {
                EXPECT_EQ(*arvo(a, r), *arvo(e, r)) << "row " << r;
            }
        }
    }
}

TEST_F(NetAsetusmenu, DetailIsAppliedAtOnceWithItsOwnWrap)
{
    // The two directions run through different cycles: right goes 0, 1, 2, 0 and left goes 3, 2,
    // 1, 3. Level 3 is therefore reached only by left or enter, and level 0 only by right.
    struct {
        int alku, suunta, odotettu;
    } const tapaukset[] = {
        {1, 1, 2}, {2, 1, 0}, {3, 1, 0}, {0, 1, 1},   // right: past maxdetail - 1 back to 0
        {3, -1, 2}, {2, -1, 1}, {1, -1, 3}, {0, -1, 3}, // left: below 1 to maxdetail
        {2, 0, 1}, {1, 0, 3},                           // enter is left
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.alku << " by " << t.suunta);
        sets->detail = t.alku;
        // Detail changes at once but the count must not: sirpaleita has to agree with the size of
        // the allocated sirpale array, which is renewed only when the settings are applied.
        const int ennen = sirpaleita;
        NetAsetukset a = lueNetAsetukset();
        muutaNetAsetusta(a, NA_DETAIL, t.suunta, true);
        EXPECT_EQ(sets->detail, t.odotettu);
        EXPECT_EQ(sirpaleita, ennen) << "the debris pool keeps its size until applied";
    }
}

TEST_F(NetAsetusmenu, FramesPerSecondStayOnAClientAndDuringAMatch)
{
    // Each case presses right, left, right. Where the row may change, the value goes 100, 110,
    // 100, 110; where it is locked, it stays at 100 throughout.
    struct {
        const char* nimi;
        bool join, peli;
        int odotettu;
    } const tapaukset[] = {
        {"the host's lobby", false, false, 110},
        {"a client's lobby", true, false, 100},
        {"the host during a match", false, true, 100},
        {"a client during a match", true, true, 100},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        joinpeli = t.join;
        calculatefps = 100;
        NetAsetukset a = lueNetAsetukset();
        int valinta = NA_FPS;
        EXPECT_FALSE(askel(a, valinta, t.peli, false, true, false, false));
        EXPECT_FALSE(askel(a, valinta, t.peli, true, false, false, false));
        EXPECT_FALSE(askel(a, valinta, t.peli, false, true, false, false));
        EXPECT_EQ(a.tfp, t.odotettu);
    }
}

TEST_F(NetAsetusmenu, TheKeysMoveLeaveAndExitTheMatchOnlyDuringOne)
{
    // NA_POISTU is the last row only while a match runs; otherwise the list ends at NA_JATKA, and
    // both wraps follow that. The field sulkee is the returned value, lopettaa the state of
    // netGameQuit. Escape first moves the selection to the row it stands for, then leaves.
    struct {
        const char* nimi;
        bool peli;
        int alku;
        bool ylos, alas, enter, esc;
        int valinta;
        bool sulkee, lopettaa;
    } const tapaukset[] = {
        {"up from the first row wraps to resume outside a match", false, 0, true, false, false, false, NA_JATKA,
         false, false},
        {"and to exit multiplayer during one", true, 0, true, false, false, false, NA_POISTU, false, false},
        {"down from resume wraps to the first outside a match", false, NA_JATKA, false, true, false, false, 0,
         false, false},
        {"down from resume reaches exit multiplayer in a match", true, NA_JATKA, false, true, false, false,
         NA_POISTU, false, false},
        {"enter on resume leaves", true, NA_JATKA, false, false, true, false, NA_JATKA, true, false},
        {"escape outside a match resumes", false, 3, false, false, false, true, NA_JATKA, true, false},
        {"escape during a match leaves the match", true, 3, false, false, false, true, NA_POISTU, true, true},
        {"enter on exit multiplayer leaves the match", true, NA_POISTU, false, false, true, false, NA_POISTU, true,
         true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Reset for each case, because a case that quits the match would otherwise leave the flag
        // true for the next one.
        netGameQuit = false;
        NetAsetukset a = lueNetAsetukset();
        int valinta = t.alku;
        vapautaNapit();
        player[0].pylos = t.ylos;
        player[0].palas = t.alas;
        entterpressed = t.enter;
        escpressed = t.esc;
        EXPECT_EQ(netAsetusAskel(a, valinta, t.peli), t.sulkee);
        EXPECT_EQ(valinta, t.valinta);
        EXPECT_EQ(netGameQuit, t.lopettaa);
        // The step must clear both flags itself, or one press would act again on the next pass or
        // in the menu beneath.
        EXPECT_FALSE(entterpressed || escpressed) << "used up";
    }
}

TEST_F(NetAsetusmenu, ChangesThatAreNotAppliedLeaveTheSettingsFileAsItWas)
{
    // Saving first gives a complete file to compare byte by byte at the end.
    ASSERT_EQ(sets->saveFile(), 1);
    const std::string ennen = tiedosto("sets.txt");
    ASSERT_FALSE(ennen.empty());
    const int leveys = sets->width, fps = sets->fps, koko = sets->fullscreen, kamera = sets->cammode;
    const float mv = sets->musicvolume, sv = sets->soundvolume;
    NetAsetukset a = lueNetAsetukset();
    int valinta = 0;
    // Every changeable row once to the right, then the menu is left by "resume".
    for (int rivi = NA_RESOLUUTIO; rivi <= NA_DETAIL; rivi++) {
        // The detail row is included although it changes sets->detail immediately; the unchanged
        // file shows that even this is not saved on leaving.
        valinta = rivi;
        EXPECT_FALSE(askel(a, valinta, false, false, true, false, false));
    }
    // Proves that the presses did reach the working copy; without this the unchanged settings
    // below would prove nothing.
    EXPECT_NE(a.tempwidth, leveys);
    EXPECT_NE(a.tfp, fps);
    valinta = NA_JATKA;
    EXPECT_TRUE(askel(a, valinta, false, false, false, true, false));
    EXPECT_EQ(tiedosto("sets.txt"), ennen);
    EXPECT_EQ(sets->width, leveys);
    EXPECT_EQ(sets->fps, fps);
    EXPECT_EQ(sets->fullscreen, koko);
    EXPECT_EQ(sets->cammode, kamera);
    EXPECT_FLOAT_EQ(sets->musicvolume, mv);
    EXPECT_FLOAT_EQ(sets->soundvolume, sv);
}

// A video-mode setter that only remembers what it was asked.
std::vector<int> pyydetty;
// Passed to otaNetAsetuksetKayttoon as its mode setter, so no real video mode is set. It reports
// success and updates the global screen size to the one requested.
bool valeTila(int w, int h, bool koko)
{
    pyydetty = {w, h, koko ? 1 : 0};
    screenwidth = w;
    screenheight = h;
    return true;
}

TEST_F(NetAsetusmenu, ApplyingWritesTheWorkingValuesAndSetsTheWindowUpAgain)
{
    // With the old file gone, the text read at the end can only come from applying.
    std::remove("sets.txt");
    sets->detail = 1;
    NetAsetukset a = lueNetAsetukset();
    a.tempwidth = 800;
    a.tempheight = 600;
    a.tempfull = 1;
    a.tempcam = 1;
    a.tempmus = 0;
    a.tempef = 0;
    a.tmv = 35;
    a.tsv = 65;
    a.tfp = 70;
    // The record is a global, so an earlier call's values must not be able to satisfy the check
    // below.
    pyydetty.clear();
    // Keeps what applying prints out of the test log; the capture has to be ended by the matching
    // Get call.
    testing::internal::CaptureStdout();
    otaNetAsetuksetKayttoon(a, false, valeTila);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(pyydetty, (std::vector<int>{800, 600, 1})) << "the mode is set again even at the same size";
    EXPECT_FLOAT_EQ(calculatefps, 70);
    EXPECT_EQ(sirpaleita, 1500);
    EXPECT_EQ(alkusirpaleita, 120);
    EXPECT_FALSE(efektitpaalla);
    const std::string s = tiedosto("sets.txt");
    // Each text includes the semicolon and line end, so fps=70 cannot be matched by a longer
    // number such as 700.
    for (const char* rivi : {"screenwidth=800;\r\n", "screenheight=600;\r\n", "fullscreen=1;\r\n", "fps=70;\r\n",
                             "music volume=35;\r\n", "sound volume=65;\r\n", "musics=0;\r\n", "soundeffects=0;\r\n",
                             "cammode=1;\r\n", "detail=1;\r\n"})
        EXPECT_NE(s.find(rivi), std::string::npos) << rivi;
    // Writes to index 1499, the last of 1500 pieces, which lies outside the array if only the
    // count had grown.
    sirpale[sirpaleita - 1].aika = 1;   // the new pool has room for the new size
}

} // namespace
