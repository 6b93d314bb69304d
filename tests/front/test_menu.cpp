// Menu logic without drawing: the shared key handling, every settings item, applying and
// saving the settings, and the player set-up table.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <vector>

#include "Menu.h"
#include "audio.h"
#include "test_audio_apu.h"
#include "test_menu_maailma.h"

namespace {

// Each test gets a new settings record with default values and no sets.txt in the working
// directory. The world from luoTestimaailma is shared by the suite, so pilots and other globals
// keep what an earlier test left unless the set-up below or the test resets them.
class Menu : public ::testing::Test {
protected:
    static void SetUpTestSuite() { luoTestimaailma(); }

    void SetUp() override
    {
        vapautaNapit();
        // One test puts a directory where the settings file belongs, so both a file and an empty
        // directory of that name are cleared away.
        std::remove("sets.txt");
        rmdir("sets.txt");
        delete sets;
        sets = new Sets();
        // Globals that mirror the record are brought into step with the new one by hand, since the
        // previous test may have left other values in them.
        players = sets->playermaara;
        fullcredits = sets->credits;
        // Same formula as the menu's detail item: the default detail 3 gives 3 * 500 + 1000 = 2500
        // fragments, and 2500 / 12.5 = 200 for the smaller pool each pilot has.
        sirpaleita = sets->detail * 500 + 1000;
        alkusirpaleita = static_cast<int>(sirpaleita / 12.5);
        modes = nullptr;
        modenumber = 0;
    }
    void TearDown() override
    {
        vapautaNapit();
        // Several tests point modes at arrays on their own stack, so the pointer must not outlive
        // the test.
        modes = nullptr;
        rmdir("sets.txt");
    }

    // Reads in binary so that the \r\n line ends stay visible to the searches. A file that does
    // not exist gives an empty string, which the tests use as proof that nothing was written.
    static std::string tiedosto(const char* nimi)
    {
        std::ifstream f(nimi, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// --- The key handling every menu shares ---

struct NappiTapaus {
    const char* nimi;
    // alku is the selection before the pass and odotettu the one after it; toimii is the return
    // value, true when the chosen item is to act.
    int alku;
    bool ylos, alas, enter, esc;
    int odotettu;
    bool toimii;
};

TEST_F(Menu, SharedKeysMoveWrapAndAct)
{
    const NappiTapaus tapaukset[] = {
        {"up moves up", 3, true, false, false, false, 2, false},
        {"up from the first wraps to the last", 0, true, false, false, false, 8, false},
        {"down from the last wraps to the first", 8, false, true, false, false, 0, false},
        {"down moves down", 2, false, true, false, false, 3, false},
        {"enter acts where it is", 5, false, false, true, false, 5, true},
        {"escape picks the way out and acts", 2, false, false, false, true, 8, true},
        {"enter wins over escape", 4, false, false, true, true, 4, true},
    };
    for (const NappiTapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        vapautaNapit();
        player[0].pylos = t.ylos;
        player[0].palas = t.alas;
        entterpressed = t.enter;
        escpressed = t.esc;
        int valinta = t.alku;
        // The second argument is the index of the last item, not the number of items: with 8 the
        // selection runs from 0 to 8, up from 0 gives 8 and down from 8 gives 0. Escape moves the
        // selection to that last index before it acts.
        EXPECT_EQ(lueValikkoNapit(valinta, 8), t.toimii);
        EXPECT_EQ(valinta, t.odotettu);
        EXPECT_FALSE(player[0].pylos || player[0].palas) << "a move is used up once it is made";
        EXPECT_FALSE(entterpressed || escpressed) << "so is Enter or Escape, or the next menu would act on it";
    }
}

TEST_F(Menu, AfterAnActionNothingStaysPressed)
{
    Player& p = player[0];
    // Sideways and fire keys are included as well, since the settings items react to them and a
    // key still down would act again in the next menu.
    p.pylos = p.palas = p.pleft = p.pright = p.pfire = true;
    entterpressed = escpressed = true;
    tyhjennaValikkoNapit();
    EXPECT_FALSE(p.pylos || p.palas || p.pleft || p.pright || p.pfire || entterpressed || escpressed);
}

// --- Settings items ---

struct AsetusTapaus {
    const char* nimi;
    int kohta;
    // suunta is 1 for a step up and -1 for a step down; a toggle flips either way.
    int suunta;
    int alku;
    int odotettu;
};

// Returns a reference, so one table can both set the start value and read the result. Items
// without a case fall to the sound volume; detail, camera and resolution are not covered here and
// have tests of their own.
int& arvo(AsetusArvot& a, int kohta)
{
    switch (kohta) {
    case KOHTA_FULLSCREEN: return a.fullscreen;
    case KOHTA_PELAAJAT: return a.players;
    case KOHTA_MUSIIKKI: return a.musics;
    case KOHTA_EFEKTIT: return a.efects;
    case KOHTA_KREDIITIT: return a.credits;
    case KOHTA_FPS: return a.fps;
    case KOHTA_MUSIIKKIVOIMAKKUUS: return a.musicvolume;
    default: return a.soundvolume;
    }
}

TEST_F(Menu, EverySettingStepsAndWrapsAsShown)
{
    // A step past either end goes to the opposite end instead of stopping: music volume 3 less 5
    // is below 0 and becomes 100. The fps step depends on the value and the direction, 5 below 100
    // and 10 from 100 when going up, but 10 only from 110 when going down, so 105 and 110 both
    // step down to 100.
    const AsetusTapaus tapaukset[] = {
        {"full screen on", KOHTA_FULLSCREEN, 1, 0, 1},
        {"full screen off", KOHTA_FULLSCREEN, -1, 1, 0},
        {"pilots down from 2 wrap to 16", KOHTA_PELAAJAT, -1, 2, 16},
        {"pilots up from 16 wrap to 2", KOHTA_PELAAJAT, 1, 16, 2},
        {"pilots up", KOHTA_PELAAJAT, 1, 2, 3},
        {"music toggles", KOHTA_MUSIIKKI, 1, 1, 0},
        {"effects toggle", KOHTA_EFEKTIT, -1, 0, 1},
        {"credits up", KOHTA_KREDIITIT, 1, 200, 225},
        {"credits below 25 wrap to 1000", KOHTA_KREDIITIT, -1, 25, 1000},
        {"credits above 1000 wrap to 25", KOHTA_KREDIITIT, 1, 1000, 25},
        {"fps down by 5 below 110", KOHTA_FPS, -1, 105, 100},
        {"fps down by 10 from 110", KOHTA_FPS, -1, 110, 100},
        {"fps below 50 wraps to 200", KOHTA_FPS, -1, 50, 200},
        {"fps up by 5 below 100", KOHTA_FPS, 1, 95, 100},
        {"fps up by 10 from 100", KOHTA_FPS, 1, 100, 110},
        {"fps above 200 wraps to 50", KOHTA_FPS, 1, 200, 50},
        {"music volume down", KOHTA_MUSIIKKIVOIMAKKUUS, -1, 50, 45},
        {"music volume below 0 wraps to 100", KOHTA_MUSIIKKIVOIMAKKUUS, -1, 3, 100},
        {"sound volume above 100 wraps to 0", KOHTA_AANIVOIMAKKUUS, 1, 100, 0},
    };
    for (const AsetusTapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A new working copy for each row, because the item changes the copy and the next row must
        // not start from it.
        AsetusArvot a = lueAsetusArvot(*sets);
        arvo(a, t.kohta) = t.alku;
        EXPECT_EQ(muutaAsetusta(a, t.kohta, t.suunta), ASETUS_MUUTETTU);
        EXPECT_EQ(arvo(a, t.kohta), t.odotettu);
    }
}

TEST_F(Menu, VolumesStepFinelyWithFireHeldAndReachTheRecordAtOnce)
{
    AsetusArvot a = lueAsetusArvot(*sets);
    a.musicvolume = 50;
    a.soundvolume = 50;
    // Fire from either of the first two pilots makes the step 1 instead of 5, so each is tried on
    // a different volume: 50 becomes 51 with slot 1 and 49 with slot 0.
    player[1].pfire = true;
    muutaAsetusta(a, KOHTA_MUSIIKKIVOIMAKKUUS, 1);
    player[1].pfire = false;
    player[0].pfire = true;
    muutaAsetusta(a, KOHTA_AANIVOIMAKKUUS, -1);
    EXPECT_EQ(a.musicvolume, 51);
    EXPECT_EQ(a.soundvolume, 49);
    // Volumes are written to the record during the step, before anything is applied. Credits, by
    // contrast, wait in the working copy until the settings are applied.
    EXPECT_FLOAT_EQ(sets->musicvolume, 51);
    EXPECT_FLOAT_EQ(sets->soundvolume, 49);
}

TEST_F(Menu, DetailWrapsAndTheDebrisCapacityFollows)
{
    struct {
        // Detail runs from 0 to 3 and wraps. The last two fields are the pool sizes that go with
        // it: detail 0 gives 1000 and 80, detail 2 gives 2000 and 160.
        int alku, suunta, odotettu, sirpaleet, alku_sirpaleet;
    } const tapaukset[] = {
        {3, 1, 0, 1000, 80},
        {0, -1, 3, 2500, 200},
        {1, 1, 2, 2000, 160},
    };
    for (const auto& t : tapaukset) {
        sets->detail = t.alku;
        AsetusArvot a = lueAsetusArvot(*sets);
        muutaAsetusta(a, KOHTA_DETAIL, t.suunta);
        // The result is looked up in the record and the globals, not in the working copy, since
        // this item changes them directly.
        EXPECT_EQ(sets->detail, t.odotettu);
        EXPECT_EQ(sirpaleita, t.sirpaleet);
        EXPECT_EQ(alkusirpaleita, t.alku_sirpaleet);
    }
}

TEST_F(Menu, CameraTogglesAndTheActionItemsAskTheLoop)
{
    AsetusArvot a = lueAsetusArvot(*sets);
    muutaAsetusta(a, KOHTA_KAMERA, 1);
    // Like detail, the camera mode goes straight to the record.
    EXPECT_EQ(sets->cammode, 1);
    muutaAsetusta(a, KOHTA_KAMERA, -1);
    EXPECT_EQ(sets->cammode, 0);
    // For these items the step only returns a code and the menu loop does the work. The direction
    // makes no difference, so Left and Right reach them as well as Enter.
    EXPECT_EQ(muutaAsetusta(a, KOHTA_PELAAJAVALIKKO, 1), ASETUS_PELAAJAVALIKKO);
    EXPECT_EQ(muutaAsetusta(a, KOHTA_TALLENNA, -1), ASETUS_TALLENNA);
    EXPECT_EQ(muutaAsetusta(a, KOHTA_TALLENNA_JA_POISTU, 1), ASETUS_TALLENNA_JA_POISTU);
}

// One pass of the settings menu's keys: Left/Right/Enter step the item, Escape leaves by the last item.
TEST_F(Menu, SettingsKeysStepAtOnceAndEscapeAppliesSavesAndLeaves)
{
    struct {
        const char* nimi;
        int alku;
        bool vasen, oikea, enter, esc;
        int valinta, krediitit;   // selection and working credits after the pass
        bool sulkee, tallentaa;   // the menu closes; the settings were applied and saved
    } const tapaukset[] = {
        {"left steps down at once", KOHTA_KREDIITIT, true, false, false, false, KOHTA_KREDIITIT, 275, false, false},
        {"right steps up at once", KOHTA_KREDIITIT, false, true, false, false, KOHTA_KREDIITIT, 325, false, false},
        {"enter steps up", KOHTA_KREDIITIT, false, false, true, false, KOHTA_KREDIITIT, 325, false, false},
        {"escape applies the working values, saves and leaves", KOHTA_KREDIITIT, false, false, false, true,
         KOHTA_TALLENNA_JA_POISTU, 300, true, true},
        {"escape does not step the item it was on", KOHTA_FPS, false, false, false, true,
         KOHTA_TALLENNA_JA_POISTU, 300, true, true},
        {"apply and save stays in the menu", KOHTA_TALLENNA, false, false, true, false, KOHTA_TALLENNA, 300, false,
         true},
        {"apply, save and exit leaves", KOHTA_TALLENNA_JA_POISTU, false, true, false, false,
         KOHTA_TALLENNA_JA_POISTU, 300, true, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        std::remove("sets.txt");
        // The record and fullcredits hold 200 while the working copy holds 300. A pass that
        // applies the settings leaves 300 in both, and one that only steps the item leaves 200, so
        // the two cases cannot be confused.
        sets->credits = fullcredits = 200;
        sets->fps = 100;
        calculatefps = 100;
        AsetusArvot a = lueAsetusArvot(*sets);
        a.credits = 300;  // changed in the menu, not yet applied
        vapautaNapit();
        player[0].pleft = t.vasen;
        player[0].pright = t.oikea;
        entterpressed = t.enter;
        escpressed = t.esc;
        int valinta = t.alku;
        // Output is captured only to keep the saving messages out of the test log; the text is not
        // examined here.
        testing::internal::CaptureStdout();
        // Returns true when the menu has to close. Enter counts as a step up, 300 to 325, while
        // Escape first moves the selection to the last item and then acts there, which applies and
        // saves.
        EXPECT_EQ(asetusmenunAskel(a, valinta), t.sulkee);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(valinta, t.valinta);
        EXPECT_EQ(a.credits, t.krediitit);
        // Guards the row where Escape is pressed on the fps item: a step taken before leaving
        // would show as a value other than 100.
        EXPECT_EQ(a.fps, 100);
        EXPECT_DOUBLE_EQ(fullcredits, t.tallentaa ? 300 : 200);
        EXPECT_DOUBLE_EQ(sets->credits, t.tallentaa ? 300 : 200);
        // The file was removed at the start of the row, so finding the line means that this very
        // pass wrote it.
        EXPECT_EQ(tiedosto("sets.txt").find("credits=300;\r\n") != std::string::npos, t.tallentaa);
        EXPECT_FALSE(entterpressed || escpressed || player[0].pleft || player[0].pright) << "every key is used up";
    }
    calculatefps = 100;
}

TEST_F(Menu, ModeNumberTakesTheFittingModeWhileItIsStillZero)
{
    SDL_Rect m1280 = {0, 0, 1280, 1024}, m1024 = {0, 0, 1024, 768}, m800 = {0, 0, 800, 600},
             m640 = {0, 0, 640, 480};
    // Lists have the form SDL_ListModes gives: pointers to sizes, largest first, closed by a null
    // pointer.
    SDL_Rect* nelja[] = {&m1280, &m1024, &m800, &m640, nullptr};
    SDL_Rect* yksi[] = {&m800, nullptr};
    SDL_Rect* tyhja[] = {nullptr};
    struct {
        const char* nimi;
        SDL_Rect** lista;
        int leveys, odotettu;
    } const tapaukset[] = {
        {"wider than every mode: the first fits, so the second replaces it", nelja, 2000, 1},
        {"exactly the largest: the same", nelja, 1280, 1},
        {"the second is the first that fits", nelja, 1024, 1},
        {"the third is the first that fits", nelja, 900, 2},
        {"only the last fits", nelja, 640, 3},
        {"narrower than every mode", nelja, 320, 0},
        {"a single mode that fits", yksi, 1024, 0},
        {"an empty list", tyhja, 1024, 0},
        {"no list", nullptr, 1024, 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The number is replaced by each fitting mode only while it is still 0, and index 0 leaves
        // it at 0. For width 2000 mode 0 fits but the number stays 0, so mode 1 is taken too and
        // ends the choice. For width 900 the first fit is 800 at index 2, giving 2.
        EXPECT_EQ(valitseModenumber(t.lista, t.leveys), t.odotettu);
    }
}

// A video-mode setter that refuses what it is told to and remembers every request.
struct Pyynto {
    // One request as the setter received it; koko is true for full screen and false for a window.
    int w, h;
    bool koko;
};
// The setter is passed as a plain function and cannot carry state, so its log and its refusals
// live in globals. Tests clear the log and set the switches before each use.
std::vector<Pyynto> pyynnot;
bool kieltaaKoko = false, kieltaaIkkuna = false, kieltaaPieni = false;
// Logs the request before deciding, so that refused attempts are counted too. The screen size is
// changed only when the request is accepted.
bool valeVideotila(int w, int h, bool koko)
{
    pyynnot.push_back({w, h, koko});
    // Only a 640x480 window obeys kieltaaPieni; full screen of the same size obeys kieltaaKoko.
    // This lets the fallback be refused separately from the first attempt.
    bool pieni = !koko && w == 640 && h == 480;
    if (koko ? kieltaaKoko : (pieni ? kieltaaPieni : kieltaaIkkuna))
        return false;
    screenwidth = w;
    screenheight = h;
    return true;
}

TEST_F(Menu, StartUpVideoModeFallsBackFromARefusedModeTo640x480AndStoresIt)
{
    struct {
        const char* nimi;
        int koko;
        bool kieltaaKoko, kieltaaIkkuna, kieltaaPieni;
        bool onnistuu;
        // The requests expected, in order: one when the first mode opens, two when the 640x480
        // window has to be tried.
        std::vector<Pyynto> pyynnot;
        int leveys, korkeus, kokoJalkeen;  // the settings record afterwards
    } const tapaukset[] = {
        {"window", 0, false, false, false, true, {{1024, 768, false}}, 1024, 768, 0},
        {"window refused: 640 x 480 window, remembered", 0, false, true, false, true,
         {{1024, 768, false}, {640, 480, false}}, 640, 480, 0},
        {"window and the small window refused", 0, false, true, true, false,
         {{1024, 768, false}, {640, 480, false}}, 1024, 768, 0},
        {"full screen", 1, false, false, false, true, {{1024, 768, true}}, 1024, 768, 1},
        {"full screen refused: 640 x 480 window, remembered", 1, true, false, false, true,
         {{1024, 768, true}, {640, 480, false}}, 640, 480, 0},
        {"both refused", 1, true, true, true, false, {{1024, 768, true}, {640, 480, false}}, 1024, 768, 1},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The record and the screen globals start from the same size in each row, because an
        // earlier row may have left 640x480 in them.
        sets->width = screenwidth = 1024;
        sets->height = screenheight = 768;
        sets->fullscreen = t.koko;
        kieltaaKoko = t.kieltaaKoko;
        kieltaaIkkuna = t.kieltaaIkkuna;
        kieltaaPieni = t.kieltaaPieni;
        pyynnot.clear();
        std::remove("sets.txt");
        testing::internal::CaptureStderr();
        // False is returned only when the small window is refused as well. The record then keeps
        // its 1024x768 and its full-screen flag, so nothing that failed to open is remembered.
        EXPECT_EQ(avaaAloitusVideotila(valeVideotila), t.onnistuu);
        std::string virhe = testing::internal::GetCapturedStderr();
        // A refused window is said with the file and the size; the file is not written.
        if (!t.koko && t.kieltaaIkkuna)
            EXPECT_EQ(virhe,
                      "The 1024x768 window of \"sets.txt\" cannot be opened; a 640x480 window is used instead\n");
        else
            EXPECT_EQ(virhe, "");
        EXPECT_EQ(tiedosto("sets.txt"), "") << "the fallback wrote the settings file";
        // Asserted, since the loop below indexes the expected list with the length of the actual
        // one.
        ASSERT_EQ(pyynnot.size(), t.pyynnot.size());
        for (size_t i = 0; i < pyynnot.size(); i++) {
            EXPECT_EQ(pyynnot[i].w, t.pyynnot[i].w) << i;
            EXPECT_EQ(pyynnot[i].h, t.pyynnot[i].h) << i;
            EXPECT_EQ(pyynnot[i].koko, t.pyynnot[i].koko) << i;
        }
        EXPECT_EQ(sets->width, t.leveys);
        EXPECT_EQ(sets->height, t.korkeus);
        EXPECT_EQ(sets->fullscreen, t.kokoJalkeen);
    }
    kieltaaPieni = false;
    // The fallback is what a later save writes.
    sets->fullscreen = 1;
    // A refused full-screen start changes three fields of the record, both sides and the
    // full-screen flag. All three must reach the file once something saves it.
    kieltaaKoko = true;
    kieltaaIkkuna = false;
    ASSERT_TRUE(avaaAloitusVideotila(valeVideotila));
    EXPECT_EQ(screenwidth, 640);
    EXPECT_EQ(screenheight, 480);
    ASSERT_EQ(sets->saveFile(), 1);
    std::string s = tiedosto("sets.txt");
    for (const char* rivi : {"screenwidth=640;\r\n", "screenheight=480;\r\n", "fullscreen=0;\r\n"})
        EXPECT_NE(s.find(rivi), std::string::npos) << rivi;
    kieltaaKoko = false;
}

TEST_F(Menu, StartUpWindowTooSmallIsRaisedToTheSmallestUsableSize)
{
    // "-1" in the file is read as 1: a 1x1 window has no room for a menu.
    struct {
        // The first pair is the size in the record, the second the size that is opened. Each side
        // is raised separately: 640x1 becomes 640x240 and 1x480 becomes 320x480.
        int w, h;
        int w2, h2;
    } const tapaukset[] = {
        {1, 1, 320, 240}, {10, 10, 320, 240}, {640, 1, 640, 240}, {1, 480, 320, 480}, {0, 0, 320, 240},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.w << "x" << t.h);
        sets->width = screenwidth = t.w;
        sets->height = screenheight = t.h;
        sets->fullscreen = 0;
        kieltaaKoko = kieltaaIkkuna = kieltaaPieni = false;
        pyynnot.clear();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(avaaAloitusVideotila(valeVideotila));
        std::string virhe = testing::internal::GetCapturedStderr();
        // Exactly one request means that the size was corrected before the window was asked for,
        // not after a refusal.
        ASSERT_EQ(pyynnot.size(), 1u);
        EXPECT_EQ(pyynnot[0].w, t.w2);
        EXPECT_EQ(pyynnot[0].h, t.h2);
        EXPECT_EQ(sets->width, t.w2) << "what a later save writes";
        EXPECT_EQ(sets->height, t.h2);
        char odotettu[160];
        // The message names both sizes, so it is put together for each row from the size asked for
        // and the size used.
        std::snprintf(odotettu, sizeof(odotettu),
                      "The %dx%d window of \"sets.txt\" is too small; a %dx%d window is used instead\n", t.w, t.h,
                      t.w2, t.h2);
        EXPECT_EQ(virhe, odotettu);
    }
    // The smallest usable size itself is taken as it is, without a word.
    sets->width = screenwidth = 320;
    sets->height = screenheight = 240;
    pyynnot.clear();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(avaaAloitusVideotila(valeVideotila));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(pyynnot.size(), 1u);
    EXPECT_EQ(pyynnot[0].w, 320);
}

TEST_F(Menu, AResizeIsKeptWithinWhatTheVideoLayerAccepts)
{
    // A row of a surface holds at most 65535 bytes, a window side at most 32767 pixels; the
    // smallest usable window is 320x240.
    const int bpp = screenbpp;
    struct {
        // The width limit follows from the bytes in a pixel: 65535 / 4 = 16383 at 32 bits and
        // 65535 / 3 = 21845 at 24 bits. At 16 bits 65535 / 2 = 32767, the same as the limit for a
        // window side.
        int bpp, w, h;
        int w2, h2;
        bool rajattu;
    } const tapaukset[] = {
        {32, 1000, 750, 1000, 750, false},
        {32, 16383, 600, 16383, 600, false},
        {32, 16384, 600, 16383, 600, true},
        {24, 30000, 40000, 21845, 32767, true},
        {16, 40000, 700, 32767, 700, true},
        {32, 100, 100, 320, 240, true},
        {32, 319, 240, 320, 240, true},
        {32, 320, 239, 320, 240, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(testing::Message() << t.w << "x" << t.h << " at " << t.bpp << " bits");
        // The depth is read from the global, not passed in, so each row sets it and the original
        // value is put back after the loop.
        screenbpp = t.bpp;
        int w = t.w, h = t.h;
        // Both sides are changed in place, and the return value tells whether either of them was.
        // A size exactly on a limit, such as 16383, returns false.
        EXPECT_EQ(rajaaIkkunanKoko(w, h), t.rajattu);
        EXPECT_EQ(w, t.w2);
        EXPECT_EQ(h, t.h2);
    }
    screenbpp = bpp;
}

// A window larger than the desktop is cut to the largest listed mode that fits both the
// desktop and the asked size; one that fits, or no mode that does, leaves the size alone.
TEST_F(Menu, AWindowLargerThanTheDesktopTakesTheLargestListedModeThatFits)
{
    SDL_Rect m1280 = {0, 0, 1280, 1024}, m1024 = {0, 0, 1024, 768}, m800 = {0, 0, 800, 600},
             m640 = {0, 0, 640, 480}, m1600x600 = {0, 0, 1600, 600};
    // 1600x600 stands before 1024x768, which is taller but smaller in area, so width and height
    // have to be checked separately and a wide mode can be the answer.
    SDL_Rect* lista[] = {&m1280, &m1600x600, &m1024, &m800, &m640, nullptr};
    SDL_Rect* isot[] = {&m1280, nullptr};
    struct {
        const char* nimi;
        SDL_Rect** lista;
        // tw and th are the desktop, w and h the size asked for, ow and oh the result. With an
        // 800x600 desktop and 1024x500 asked, 800x600 fits the desktop but is taller than asked,
        // so 640x480 is chosen.
        int tw, th, w, h;
        bool leikattu;
        int ow, oh;
    } const tapaukset[] = {
        {"fits the desktop", lista, 1280, 1024, 1024, 768, false, 1024, 768},
        {"exactly the desktop", lista, 1024, 768, 1024, 768, false, 1024, 768},
        {"an 800 x 600 desktop", lista, 800, 600, 1024, 768, true, 800, 600},
        {"taller than the desktop only", lista, 1280, 700, 1024, 768, true, 800, 600},
        {"a wide mode is no larger than the desktop's height allows", lista, 1700, 650, 1920, 1080, true, 1600, 600},
        {"the largest below the asked size", lista, 1280, 1024, 100000, 100000, true, 1280, 1024},
        {"no taller than asked", lista, 800, 600, 1024, 500, true, 640, 480},
        {"no listed mode fits", isot, 800, 600, 1024, 768, false, 1024, 768},
        {"no list", nullptr, 800, 600, 1024, 768, false, 1024, 768},
        {"desktop not known", lista, 0, 0, 1024, 768, false, 1024, 768},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A desktop of 0x0 stands for a size that is not known, and then nothing is cut.
        tyopoytaLeveys = t.tw;
        tyopoytaKorkeus = t.th;
        int w = t.w, h = t.h;
        EXPECT_EQ(sovitaTyopoydalle(t.lista, w, h), t.leikattu);
        EXPECT_EQ(w, t.ow);
        EXPECT_EQ(h, t.oh);
    }
    // At start-up: the cut window is opened, said and kept in the record, not in the file.
    tyopoytaLeveys = 800;
    tyopoytaKorkeus = 600;
    // The start-up routine takes its list from the global modes, so the local list is hung there
    // for the call and removed again below.
    modes = lista;
    sets->width = screenwidth = 1024;
    sets->height = screenheight = 768;
    sets->fullscreen = 0;
    pyynnot.clear();
    std::remove("sets.txt");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(avaaAloitusVideotila(valeVideotila));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The 1024x768 window of \"sets.txt\" does not fit the 800x600 display; a 800x600 window is used instead\n");
    ASSERT_EQ(pyynnot.size(), 1u);
    EXPECT_EQ(pyynnot[0].w, 800);
    EXPECT_EQ(pyynnot[0].h, 600);
    EXPECT_EQ(sets->width, 800);
    EXPECT_EQ(sets->height, 600);
    // Only the record in memory takes the smaller size at start-up; the file is left for a later
    // save.
    EXPECT_EQ(tiedosto("sets.txt"), "");
    modes = nullptr;
    // Back to a desktop that is not known, or the start-up windows of later tests would be cut to
    // 800x600.
    tyopoytaLeveys = tyopoytaKorkeus = 0;
}

TEST_F(Menu, ResolutionStepsThroughTheModesLargestFirst)
{
    SDL_Rect suuri = {0, 0, 1024, 768}, keski = {0, 0, 800, 600}, pieni = {0, 0, 640, 480};
    SDL_Rect* kolme[] = {&suuri, &keski, &pieni, nullptr};
    SDL_Rect* yksi[] = {&keski, nullptr};
    struct {
        const char* nimi;
        SDL_Rect** lista;
        // Index 0 is the largest mode, so a step up in size lowers the index: from 2 with
        // direction 1 to 1, and from 0 round to 2. leveys is the width that must then stand in the
        // working copy.
        int alku, suunta, odotettu, leveys;
    } const tapaukset[] = {
        {"smaller", kolme, 0, -1, 1, 800},
        {"smallest wraps to largest", kolme, 2, -1, 0, 1024},
        {"larger", kolme, 2, 1, 1, 800},
        {"largest wraps to smallest", kolme, 0, 1, 2, 640},
        {"one mode, down", yksi, 0, -1, 0, 800},
        {"one mode, up", yksi, 0, 1, 0, 800},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        modes = t.lista;
        modenumber = t.alku;
        AsetusArvot a = lueAsetusArvot(*sets);
        // The chosen index goes to the global modenumber and the size to the working copy; the
        // window itself does not change until the settings are applied.
        muutaAsetusta(a, KOHTA_RESOLUUTIO, t.suunta);
        EXPECT_EQ(modenumber, t.odotettu);
        EXPECT_EQ(a.width, t.leveys);
    }
    modes = nullptr;
    AsetusArvot a = lueAsetusArvot(*sets);
    muutaAsetusta(a, KOHTA_RESOLUUTIO, 1);
    EXPECT_EQ(a.width, sets->width) << "without a mode list the item does nothing";
}

// --- Applying ---

TEST_F(Menu, ApplyingOnlyTheDetailRecreatesTheDebrisAndKeepsTheWindow)
{
    SDL_Surface* ikkuna = SDL_GetVideoSurface();
    // The screen size is made equal to the record's, so that the size gives no reason to open a
    // new video mode and the detail is the only change.
    screenwidth = sets->width;
    screenheight = sets->height;
    AsetusArvot a = lueAsetusArvot(*sets);
    muutaAsetusta(a, KOHTA_DETAIL, -1);
    // A mark in the old pool. If the pool were kept instead of recreated, the fragment would still
    // be alive after the apply.
    sirpale[0].aika = 5;
    otaAsetuksetKayttoon(a);
    EXPECT_EQ(SDL_GetVideoSurface(), ikkuna) << "no new video mode for a detail change";
    EXPECT_EQ(sirpaleita, 2000);
    EXPECT_EQ(alkusirpaleita, 160);
    ASSERT_NE(sirpale, nullptr);
    // A fresh pool of the new size: every fragment dead, the last one writable.
    EXPECT_EQ(sirpale[0].aika, 0);
    // Writing to the last fragment of each pool exercises its full length: a pool shorter than the
    // new counts would be overrun here, which a memory checker reports.
    sirpale[sirpaleita - 1].aika = 1;
    // Goes through every slot, not only the pilots in play, since the small pools exist for all of
    // them and must change size together.
    for (int i = 0; i < PELAAJIA; i++) {
        ASSERT_NE(player[i].alkusirpale, nullptr);
        player[i].alkusirpale[alkusirpaleita - 1].aika = 1;
    }
    EXPECT_NE(tiedosto("sets.txt").find("detail=2;\r\n"), std::string::npos);
}

TEST_F(Menu, ApplyStoresEveryWorkingValueAndSavesIt)
{
    AsetusArvot a = lueAsetusArvot(*sets);
    a.credits = 475;
    a.fps = 120;
    a.musicvolume = 35;
    a.soundvolume = 65;
    a.musics = 0;
    a.efects = 1;
    // The saving messages are kept this time, because the absence of the failure text is one of
    // the checks.
    testing::internal::CaptureStdout();
    otaAsetuksetKayttoon(a);
    std::string ulos = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ulos.find("Saving settings not finished"), std::string::npos);
    EXPECT_DOUBLE_EQ(fullcredits, 475);
    EXPECT_FLOAT_EQ(calculatefps, 120);
    // The working value 1 also has to reach the switch that the sound code uses, not only the
    // record.
    EXPECT_TRUE(efektitpaalla);
    std::string s = tiedosto("sets.txt");
    for (const char* rivi : {"credits=475;\r\n", "fps=120;\r\n", "music volume=35;\r\n", "sound volume=65;\r\n",
                             "soundeffects=1;\r\n", "musics=0;\r\n"})
        EXPECT_NE(s.find(rivi), std::string::npos) << rivi;
    // Reads the file back with the program's own reader, so the check covers the whole way from
    // record to text and back, not just the spelling of the lines.
    Sets luettu;
    luettu.loadFile("sets.txt");
    EXPECT_EQ(luettu.fps, 120);
    EXPECT_DOUBLE_EQ(luettu.credits, 475);
    calculatefps = 100;
}

TEST_F(Menu, ApplyGivesEveryPilotTheTeamOfItsSlot)
{
    for (int i = 0; i < PELAAJIA; i++) {
        // Multiplying by 5 spreads the slots over the teams, 0, 5, 10, 15, 4 and so on, so a team
        // taken from a wrong slot is noticed. 15 minus a whole number never equals that number, so
        // every pilot starts on a wrong team.
        sets->team[i] = (i * 5) % 16;
        player[i].tiimi = 15 - sets->team[i];
    }
    AsetusArvot a = lueAsetusArvot(*sets);
    testing::internal::CaptureStdout();
    otaAsetuksetKayttoon(a);
    testing::internal::GetCapturedStdout();
    for (int i = 0; i < PELAAJIA; i++)
        EXPECT_EQ(player[i].tiimi, sets->team[i]) << i;
}

TEST_F(Menu, MusicAndEffectsFollowTheAppliedSwitches)
{
    // Both switches start opposite to what is applied, so each has to change for the test to pass.
    musiikkipaalla = false;
    efektitpaalla = true;
    AsetusArvot a = lueAsetusArvot(*sets);
    a.musics = 1;
    a.efects = 0;
    testing::internal::CaptureStdout();
    otaAsetuksetKayttoon(a);
    EXPECT_TRUE(musiikkipaalla);
    EXPECT_FALSE(efektitpaalla);
    a.musics = 0;
    otaAsetuksetKayttoon(a);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(musiikkipaalla) << "turned off, so the end of the stopped track starts no other";
    EXPECT_EQ(sets->musics, 0);
}

int loppuilmoituksia = 0;
// Counts how often a track is reported as ended. A track stopped by the settings must not be
// reported, since such a notice is what would start the next one.
void laskeLoppu(Sound*) { loppuilmoituksia++; }

TEST_F(Menu, TurningMusicOffStopsTheTrackAndStartsNoOther)
{
    char kansio[4096];
    ASSERT_NE(getcwd(kansio, sizeof(kansio)), nullptr);
    // The track is made here, so the test does not depend on any music file being present.
    ASSERT_TRUE(aaniapu::writeWav("kappale.wav", 3.0));
    {
        // The block bounds the life of the audio output: the Sound is deleted inside it, while the
        // output is still open, and the file is removed after it has closed.
        aaniapu::DiskAudio ulos(kansio);
        ASSERT_TRUE(working);
        Sound* kappale = new Sound("kappale.wav", 2);  // a stream, as the playlist's tracks
        kappale->setStopCallback(laskeLoppu);
        kappale->play();
        // Establishes that the track really is the one playing; otherwise the later check for no
        // music would pass without anything having been stopped.
        ASSERT_EQ(playingMusic(), kappale);
        // Registers the track as the background song and turns the music switch on, the state that
        // the settings code finds while a playlist is running.
        backgroundsong = kappale;
        musiikkipaalla = true;
        sets->musics = 1;
        loppuilmoituksia = 0;
        AsetusArvot a = lueAsetusArvot(*sets);
        a.musics = 0;
        testing::internal::CaptureStdout();
        otaAsetuksetKayttoon(a);
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(musiikkipaalla);
        EXPECT_EQ(playingMusic(), nullptr) << "the track goes on playing";
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        // An end notice or a new track could come later than the stop itself, so the audio update
        // gets 20 passes with short pauses before the state is checked again.
        for (int i = 0; i < 20; i++) {
            updateAudio();
            SDL_Delay(2);
        }
        EXPECT_EQ(playingMusic(), nullptr) << "another track was started";
        EXPECT_EQ(loppuilmoituksia, 0) << "a stopped track is no ended track";
        // Cleared before the delete, so that the global does not point at a freed track.
        backgroundsong = nullptr;
        delete kappale;
    }
    std::remove("kappale.wav");
}

TEST_F(Menu, AnUnwritableSettingsFileIsReportedAndTheValuesStay)
{
    // A directory in the file's place makes the save fail for any user, whereas a read-only file
    // could still be written by a privileged one.
    ASSERT_EQ(mkdir("sets.txt", 0700), 0);
    AsetusArvot a = lueAsetusArvot(*sets);
    a.credits = 300;
    testing::internal::CaptureStdout();
    otaAsetuksetKayttoon(a);
    std::string ulos = testing::internal::GetCapturedStdout();
    EXPECT_NE(ulos.find("Saving settings not finished\n"), std::string::npos);
    // The next line gives the reason and the path.
    EXPECT_NE(ulos.find("Saving settings not finished\nsets.txt: Is a directory (not a regular file, left as it is)\n"),
              std::string::npos)
        << ulos;
    // The failed save does not undo the apply: the record and the running game both keep the new
    // credits.
    EXPECT_DOUBLE_EQ(sets->credits, 300);
    EXPECT_DOUBLE_EQ(fullcredits, 300);
}

TEST_F(Menu, RaisingThePilotCountGivesTheNewSlotItsRecordedSetUp)
{
    sets->team[2] = 7;
    sets->ihminen[2] = false;
    // Leaves of an earlier match in slot 2, the third pilot: a death count, a held fire key and a
    // wrong number. The new pilot must start without them.
    player[2].kuolema = 123;
    player[2].pfire = true;
    player[2].numero = 9;
    AsetusArvot a = lueAsetusArvot(*sets);
    a.credits = 350;
    muutaAsetusta(a, KOHTA_PELAAJAT, 1);
    // The default count is 2, so one step up gives 3 and slot 2 is the only slot that joins.
    ASSERT_EQ(a.players, 3);
    otaAsetuksetKayttoon(a);
    EXPECT_EQ(players, 3);
    EXPECT_EQ(sets->playermaara, 3);
    const Player& p = player[2];
    EXPECT_EQ(p.kuolema, 0);
    EXPECT_EQ(p.numero, 2);
    EXPECT_FALSE(p.pfire);
    // Shows the order inside the apply: with the pilots set up before the credits were stored, the
    // new one would begin with the old amount.
    EXPECT_FLOAT_EQ(p.pisteet, 350) << "the new credits setting, applied before the pilots";
    EXPECT_EQ(p.tiimi, 7);
    EXPECT_FALSE(p.ihmispelaaja);
    EXPECT_GE(p.alus.numero, 0);
    EXPECT_LT(p.alus.numero, ALUKSIA);
    // Compares squared distances, so no root is needed: the pilot has to be at least 80 units from
    // the origin.
    EXPECT_GE(p.x * p.x + p.y * p.y, 80.0f * 80.0f) << "placed like any respawn";
    EXPECT_NE(tiedosto("sets.txt").find("players=3;\r\n"), std::string::npos);
}

TEST_F(Menu, PilotSetUpCountChangeKeepsShipsOutsideTheApplyItems)
{
    player[3].uudestaan(alus[13]);
    sets->team[3] = 4;
    // With false as the second argument the new slots take their recorded team but keep the ship
    // they already have, here number 13.
    asetaPelaajamaara(4, false);
    EXPECT_EQ(players, 4);
    EXPECT_EQ(player[3].alus.numero, 13);
    EXPECT_EQ(player[3].tiimi, 4);
    // The pilot count goes back to the default 2 that the tests after this one start from.
    asetaPelaajamaara(2, false);
}

// --- Player set-up ---

TEST_F(Menu, PlayerSetUpEscapeLeavesByTheLastRowWithoutChangingTheCell)
{
    // Four pilots occupy rows 0 to 3, which makes row 4 the one that leaves the screen.
    players = 4;
    for (int i = 0; i < PELAAJIA; i++)
        sets->ihminen[i] = i < 4;
    struct {
        const char* nimi;
        PelaajaKursori alku;
        bool enter, esc;
        bool sulkee;
        int tiimi2;        // slot 2's team afterwards (5 before)
        bool ihminen1;     // the record's human flag of slot 1 afterwards (true before)
    } const tapaukset[] = {
        {"escape on a team cell", {2, SARAKE_TIIMI}, false, true, true, 5, true},
        {"escape on a human cell", {1, SARAKE_IHMINEN}, false, true, true, 5, true},
        {"enter on a team cell steps it", {2, SARAKE_TIIMI}, true, false, false, 6, true},
        {"enter on a human cell flips it", {1, SARAKE_IHMINEN}, true, false, false, 5, false},
        {"enter wins over escape", {2, SARAKE_TIIMI}, true, true, false, 6, true},
        {"nothing pressed", {2, SARAKE_TIIMI}, false, false, false, 5, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        vapautaNapit();
        sets->ihminen[1] = true;
        player[2].tiimi = 5;
        // Each pilot's flag is set opposite to the record, so it can be seen whether the pass
        // copied the flags over.
        for (int i = 0; i < PELAAJIA; i++)
            player[i].ihmispelaaja = !sets->ihminen[i];
        entterpressed = t.enter;
        escpressed = t.esc;
        PelaajaKursori k = t.alku;
        EXPECT_EQ(pelaajaValikonAskel(k), t.sulkee);
        EXPECT_EQ(player[2].tiimi, t.tiimi2);
        EXPECT_EQ(sets->ihminen[1], t.ihminen1);
        EXPECT_FALSE(entterpressed || escpressed);
        if (t.sulkee) {
            // Escape puts the cursor on the leaving row and in the human column, as that row has
            // no team cell. It does not act on the cell the cursor was on.
            EXPECT_EQ(k.rivi, players);
            EXPECT_EQ(k.sarake, SARAKE_IHMINEN);
            for (int i = 0; i < PELAAJIA; i++)
                EXPECT_EQ(player[i].ihmispelaaja, sets->ihminen[i]) << "leaving hands the flags to the pilots";
        } else {
            EXPECT_EQ(k.rivi, t.alku.rivi);
            // Slot 0 is the one compared, because a row may flip slot 1 in the record and so make
            // it equal to the pilot's flag without any copying.
            EXPECT_NE(player[0].ihmispelaaja, sets->ihminen[0]) << "the flags go to the pilots only on leaving";
        }
    }
    players = 2;
}

TEST_F(Menu, PlayerSetUpCursorMoves)
{
    players = 3;  // rows 0..2 and the leaving row 3
    struct {
        const char* nimi;
        PelaajaKursori alku;
        // sivulle is a single key: with two columns, a move to the right from the team column
        // comes round to the human column.
        bool ylos, alas, sivulle;
        PelaajaKursori odotettu;
    } const tapaukset[] = {
        {"down", {0, SARAKE_IHMINEN}, false, true, false, {1, SARAKE_IHMINEN}},
        {"down onto the leaving row", {2, SARAKE_IHMINEN}, false, true, false, {3, SARAKE_IHMINEN}},
        {"down from the leaving row wraps", {3, SARAKE_IHMINEN}, false, true, false, {0, SARAKE_IHMINEN}},
        {"up from the top wraps to the leaving row", {0, SARAKE_IHMINEN}, true, false, false, {3, SARAKE_IHMINEN}},
        {"team column skips the leaving row", {2, SARAKE_TIIMI}, false, true, false, {0, SARAKE_TIIMI}},
        {"team column wraps up to the last pilot", {0, SARAKE_TIIMI}, true, false, false, {2, SARAKE_TIIMI}},
        {"sideways", {1, SARAKE_IHMINEN}, false, false, true, {1, SARAKE_TIIMI}},
        {"sideways back", {1, SARAKE_TIIMI}, false, false, true, {1, SARAKE_IHMINEN}},
        {"into the team column on the leaving row moves up", {3, SARAKE_IHMINEN}, false, false, true,
         {2, SARAKE_TIIMI}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        vapautaNapit();
        player[0].pylos = t.ylos;
        player[0].palas = t.alas;
        player[0].pright = t.sivulle;
        PelaajaKursori k = t.alku;
        // The leaving row exists only in the human column. Down from team row 2 therefore wraps to
        // 0, and a sideways move from row 3 into the team column lands on row 2, the last pilot.
        liikutaPelaajaKursoria(k);
        EXPECT_EQ(k.rivi, t.odotettu.rivi);
        EXPECT_EQ(k.sarake, t.odotettu.sarake);
    }
    players = 2;
}

TEST_F(Menu, PlayerSetUpActions)
{
    // Eight pilots give slots beyond the four that have keys, and put the leaving row at 8.
    players = 8;
    for (int i = 0; i < PELAAJIA; i++)
        sets->ihminen[i] = i < 4;
    PelaajaKursori k = {1, SARAKE_IHMINEN};
    EXPECT_FALSE(toimiPelaajaKursorilla(k));
    EXPECT_FALSE(sets->ihminen[1]) << "slot 1 becomes a computer pilot";
    k = {5, SARAKE_IHMINEN};
    EXPECT_FALSE(toimiPelaajaKursorilla(k));
    EXPECT_FALSE(sets->ihminen[5]) << "slot 5 has no keys and cannot be made human";

    k = {6, SARAKE_TIIMI};
    // Teams run from 0 to 15, so two steps from 14 show both the last team and the wrap to 0. The
    // step changes the pilot directly, while the human flag above is changed in the record.
    player[6].tiimi = 14;
    toimiPelaajaKursorilla(k);
    EXPECT_EQ(player[6].tiimi, 15);
    toimiPelaajaKursorilla(k);
    EXPECT_EQ(player[6].tiimi, 0) << "team 16 wraps to the first team";

    // The record says computer for slot 1 by now. The pilot is set to human so that the two differ
    // and leaving the screen has something to copy.
    player[1].ihmispelaaja = true;
    k = {8, SARAKE_IHMINEN};
    EXPECT_TRUE(toimiPelaajaKursorilla(k)) << "the leaving row closes the screen";
    for (int i = 0; i < PELAAJIA; i++)
        EXPECT_EQ(player[i].ihmispelaaja, sets->ihminen[i]) << i;
    players = 2;
}

} // namespace
