// The local pilots' bindings: the default table, the controls file (round trip, damaged lines,
// unknown names, duplicates, the atomic save), gamepad events through SDL's event queue, the
// capture of a new input, the controls screen's steps and the keys' hint at a match's start.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Menu.h"
#include "main.h"
#include "ohjaimet.h"
#include "ohjainruutu.h"
#include "polut.h"
#include "test_sdl_jono.h"

namespace {

class Ohjaus : public SdlJono {
protected:
    void SetUp() override
    {
        char polku[] = "/tmp/zarnu_controls_XXXXXX";
        ASSERT_NE(mkdtemp(polku), nullptr);
        kansio = polku;
        ohjaimet = oletusOhjaimet();
        kaappaus = Kaappaus{false, false, {SIDONTA_EI, 0, 0, 0}};
        luetaan = 0;
        players = 4;
        tyhjennaValikkoNapit();
        for (int i = 0; i < PELAAJIA; i++)
            clearFlags(player[i]);
    }
    void TearDown() override
    {
        ohjaimet = oletusOhjaimet();
        kaappaus.paalla = false;
        unohdaPeliohjaimet();
        std::string t = "rm -rf '" + kansio + "'";
        ASSERT_EQ(std::system(t.c_str()), 0);
    }

    static Sidonta nappain(SDLKey k) { return Sidonta{SIDONTA_NAPPAIN, 0, k, 0}; }

    static void tapahtuma(SDL_Event& e)
    {
        ASSERT_EQ(SDL_PushEvent(&e), 0);
        processEvents();
    }
    static void akseli(int laite, int akseli, int arvo)
    {
        SDL_Event e = {};
        e.type = SDL_JOYAXISMOTION;
        e.jaxis.type = e.type;
        e.jaxis.which = static_cast<Uint8>(laite);
        e.jaxis.axis = static_cast<Uint8>(akseli);
        e.jaxis.value = static_cast<Sint16>(arvo);
        tapahtuma(e);
    }
    static void hattu(int laite, int h, int arvo)
    {
        SDL_Event e = {};
        e.type = SDL_JOYHATMOTION;
        e.jhat.type = e.type;
        e.jhat.which = static_cast<Uint8>(laite);
        e.jhat.hat = static_cast<Uint8>(h);
        e.jhat.value = static_cast<Uint8>(arvo);
        tapahtuma(e);
    }
    static void nappi(int laite, int b, bool down)
    {
        SDL_Event e = {};
        e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        e.jbutton.type = e.type;
        e.jbutton.which = static_cast<Uint8>(laite);
        e.jbutton.button = static_cast<Uint8>(b);
        e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        tapahtuma(e);
    }

    // Enter on the screen: the message it leaves.
    static std::string enter(OhjainKursori& k)
    {
        entterpressed = true;
        ohjainruudunAskel(k);
        return k.viesti;
    }

    std::string polku(const char* nimi) const { return kansio + "/" + nimi; }
    static std::string sisalto(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void kirjoita(const std::string& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }

    // Reads `teksti` over the defaults; what the reader printed.
    static std::string lue(const std::string& teksti, Ohjaimet& o)
    {
        o = oletusOhjaimet();
        testing::internal::CaptureStdout();
        lueOhjaimet(teksti.c_str(), o);
        return testing::internal::GetCapturedStdout();
    }

    std::string kansio;
};

TEST_F(Ohjaus, TheDefaultsAreTodaysKeyTableRowForRow)
{
    const Ohjaimet o = oletusOhjaimet();
    ASSERT_EQ(sizeof(keyTable) / sizeof(keyTable[0]), static_cast<size_t>(OHJATTAVIA));
    for (int p = 0; p < OHJATTAVIA; p++) {
        ASSERT_EQ(keyTable[p].slot, p);
        // Pilot 1's keys always act: a count of none or one is the same rule.
        EXPECT_EQ(std::max(vahimmatPelaajat(p), 1), keyTable[p].needPlayers) << "pilot " << p + 1;
        EXPECT_EQ(o.laite[p], 0);
        for (int b = 0; b < NAPPEJA; b++) {
            SCOPED_TRACE(testing::Message() << "pilot " << p + 1 << " " << napinNimi(b));
            EXPECT_EQ(o.nappi[p][b].laji, SIDONTA_NAPPAIN);
            EXPECT_EQ(o.nappi[p][b].koodi, keyTable[p].keys[b]);
            EXPECT_TRUE(samaSidonta(ohjaimet.nappi[p][b], o.nappi[p][b])) << "the game starts on them";
        }
    }
}

// --- The file ---

TEST_F(Ohjaus, TheFileReadsBackWhatWasWrittenAndReadsAsAPlayerWouldWriteIt)
{
    Ohjaimet o = oletusOhjaimet();
    const std::string oletukset = ohjaintenTeksti(o);
    for (const char* rivi : {"pilot 1 device = keyboard\n", "pilot 1 thrust = up\n", "pilot 1 fire = right shift\n",
                             "pilot 2 special = left ctrl\n", "pilot 4 thrust = keypad 8\n",
                             "pilot 4 special = keypad .\n"})
        EXPECT_NE(oletukset.find(rivi), std::string::npos) << rivi << oletukset;

    o.nappi[0][NAPPI_KAASU] = nappain(SDLK_e);
    asetaPeliohjain(o, 1, 0, 2);
    o.nappi[2][NAPPI_AMPU] = Sidonta{SIDONTA_HATTU, 1, 2, SDL_HAT_LEFT};
    o.nappi[2][NAPPI_ERIKOINEN] = Sidonta{SIDONTA_EI, 0, 0, 0};
    o.nappi[3][NAPPI_VASEN] = nappain(SDLK_F5);
    const std::string teksti = ohjaintenTeksti(o);
    for (const char* rivi : {"pilot 1 thrust = e\n", "pilot 2 device = gamepad 1\n", "pilot 2 thrust = gamepad 1 button 1\n",
                             "pilot 2 left = gamepad 1 axis 1 -\n", "pilot 2 down = gamepad 1 axis 2 +\n",
                             "pilot 3 fire = gamepad 2 hat 3 left\n", "pilot 3 special = none\n",
                             "pilot 4 left = f5\n"})
        EXPECT_NE(teksti.find(rivi), std::string::npos) << rivi << teksti;

    Ohjaimet luettu;
    EXPECT_EQ(lue(teksti, luettu), "") << "a written file has nothing to complain about";
    EXPECT_EQ(ohjaintenTeksti(luettu), teksti);
    for (int p = 0; p < OHJATTAVIA; p++) {
        EXPECT_EQ(luettu.laite[p], o.laite[p]);
        for (int b = 0; b < NAPPEJA; b++)
            EXPECT_TRUE(samaSidonta(luettu.nappi[p][b], o.nappi[p][b])) << p << " " << b;
    }

    // By hand: any case, spaces, CR LF line ends, comments, blank lines, a key with no name.
    EXPECT_EQ(lue("# mine\r\n\r\n  Pilot 1 Thrust  =  E \r\nPILOT 3 left=Left\r\npilot 2 fire = key #300\r\n", luettu),
              "controls.txt: pilot 3 left is left, the default of pilot 1 left, which is left unbound\n");
    EXPECT_EQ(luettu.nappi[0][NAPPI_KAASU].koodi, SDLK_e);
    EXPECT_EQ(luettu.nappi[2][NAPPI_VASEN].koodi, SDLK_LEFT);
    EXPECT_EQ(luettu.nappi[0][NAPPI_VASEN].laji, SIDONTA_EI);
    EXPECT_EQ(luettu.nappi[1][NAPPI_AMPU].koodi, 300);
}

TEST_F(Ohjaus, DamagedLinesAreNamedAndLeaveTheirButtonAtItsDefault)
{
    struct Tapaus {
        const char* rivi;
        const char* sanoo;  // in the line printed
        int pilotti, nappi; // the button that stays at its default (-1: none named)
    };
    const Tapaus tapaukset[] = {
        {"pilot 1 thrust = banana", "unknown input \"banana\"; pilot 1 thrust stays up", 0, NAPPI_KAASU},
        {"pilot 2 fire = gamepad 0 button 1", "unknown input", 1, NAPPI_AMPU},
        {"pilot 2 fire = gamepad 1 button 0", "unknown input", 1, NAPPI_AMPU},
        {"pilot 2 fire = gamepad 1 axis 1", "unknown input", 1, NAPPI_AMPU},
        {"pilot 2 fire = gamepad 1 hat 1 sideways", "unknown input", 1, NAPPI_AMPU},
        {"pilot 3 down = keypad", "unknown input", 2, NAPPI_ALAS},
        {"pilot 1 jump = e", "unknown button \"jump\"", -1, -1},
        {"pilot 5 thrust = e", "no pilot 5 at this machine", -1, -1},
        {"pilot 0 thrust = e", "no pilot 0", -1, -1},
        {"pilot thrust = e", "not a \"pilot N button = input\" line", -1, -1},
        {"thrust e", "not a \"pilot N button = input\" line", -1, -1},
        {"pilot 2 device = joystick", "unknown device \"joystick\"", -1, -1},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.rivi);
        Ohjaimet o;
        const std::string tulos = lue(std::string("pilot 4 thrust = e\n") + t.rivi + "\n", o);
        EXPECT_NE(tulos.find(std::string("controls.txt line 2 (\"") + t.rivi + "\"): "), std::string::npos) << tulos;
        EXPECT_NE(tulos.find(t.sanoo), std::string::npos) << tulos;
        EXPECT_EQ(tulos.find("line 1"), std::string::npos) << "the good line is taken";
        EXPECT_EQ(o.nappi[3][NAPPI_KAASU].koodi, SDLK_e);
        if (t.pilotti >= 0) {
            EXPECT_TRUE(samaSidonta(o.nappi[t.pilotti][t.nappi], oletusSidonta(t.pilotti, t.nappi)));
        }
        EXPECT_EQ(o.laite[1], 0);
    }
}

TEST_F(Ohjaus, AnInputTwoMatchButtonsClaimGoesToTheFirstOrToTheFileOverADefault)
{
    Ohjaimet o;
    // Two lines give E: the second is refused and names the holder.
    std::string tulos = lue("pilot 1 fire = e\npilot 3 fire = e\n", o);
    EXPECT_NE(tulos.find("line 2 (\"pilot 3 fire = e\"): \"e\" is already pilot 1 fire; pilot 3 fire stays b"),
              std::string::npos) << tulos;
    EXPECT_EQ(o.nappi[0][NAPPI_AMPU].koodi, SDLK_e);
    EXPECT_EQ(o.nappi[2][NAPPI_AMPU].koodi, SDLK_b);

    // A line takes W, pilot 2's default thrust, which the file does not move: pilot 2's thrust
    // is left unbound and that is said.
    tulos = lue("pilot 1 thrust = w\n", o);
    EXPECT_EQ(o.nappi[0][NAPPI_KAASU].koodi, SDLK_w);
    EXPECT_EQ(o.nappi[1][NAPPI_KAASU].laji, SIDONTA_EI);
    EXPECT_NE(tulos.find("pilot 1 thrust is w, the default of pilot 2 thrust, which is left unbound"),
              std::string::npos) << tulos;
    // ...unless the file gives pilot 2 another thrust, before or after.
    for (const char* t : {"pilot 1 thrust = w\npilot 2 thrust = up\n", "pilot 2 thrust = up\npilot 1 thrust = w\n"}) {
        EXPECT_EQ(lue(t, o), "") << t;
        EXPECT_EQ(o.nappi[0][NAPPI_KAASU].koodi, SDLK_w);
        EXPECT_EQ(o.nappi[1][NAPPI_KAASU].koodi, SDLK_UP);
    }
    // "none" is nobody's, so any number of buttons may have it.
    EXPECT_EQ(lue("pilot 1 fire = none\npilot 2 fire = none\n", o), "");
}

TEST_F(Ohjaus, TheFileIsSavedAsThePlayersOwnAndAMissingOrStrangeOneMeansDefaults)
{
    // The player's files in the scratch folder, as an installed game keeps them in its own.
    const Polut ennen = polut();
    Polut omat = ennen;
    omat.omat = kansio;
    omat.tallentuu = true;
    ASSERT_TRUE(otaPolutKayttoon(omat));
    const std::string p = omaTiedosto(ohjainTiedosto());
    EXPECT_EQ(p, polku("controls.txt")) << "beside the settings";
    EXPECT_EQ(omaTiedosto("sets.txt"), polku("sets.txt"));

    testing::internal::CaptureStdout();
    Ohjaimet o = lataaOhjaimet(p.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "no file is no fault";
    EXPECT_EQ(ohjaintenTeksti(o), ohjaintenTeksti(oletusOhjaimet()));

    o.nappi[0][NAPPI_KAASU] = nappain(SDLK_e);
    ASSERT_TRUE(tallennaOhjaimet(o));
    EXPECT_EQ(sisalto(p), ohjaintenTeksti(o));
    EXPECT_EQ(lataaOhjaimet(p.c_str()).nappi[0][NAPPI_KAASU].koodi, SDLK_e);

    // An unwritable folder leaves the old file byte for byte, and says so.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(kansio.c_str(), 0555), 0);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(tallennaOhjaimet(oletusOhjaimet()));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("Saving the controls not finished"), std::string::npos);
        chmod(kansio.c_str(), 0755);
        EXPECT_EQ(lataaOhjaimet(p.c_str()).nappi[0][NAPPI_KAASU].koodi, SDLK_e);
    }

    // A folder where the file should be: read as defaults and said; the save fails and says so.
    ASSERT_EQ(std::remove(p.c_str()), 0);
    ASSERT_EQ(mkdir(p.c_str(), 0755), 0);
    testing::internal::CaptureStdout();
    o = lataaOhjaimet(p.c_str());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("cannot be read"), std::string::npos);
    EXPECT_EQ(o.nappi[0][NAPPI_KAASU].koodi, SDLK_UP);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tallennaOhjaimet(o));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Saving the controls not finished"), std::string::npos);
    otaPolutKayttoon(ennen);
}

// --- Input through SDL's event queue ---

TEST_F(Ohjaus, GamepadEventsSetAndClearTheBoundFlagsWithADeadZone)
{
    asetaPeliohjain(ohjaimet, 0, 0, 2);  // pilot 1: gamepad 1's stick and buttons 1..3
    ohjaimet.nappi[1][NAPPI_VASEN] = Sidonta{SIDONTA_HATTU, 1, 0, SDL_HAT_LEFT};  // pilot 2: gamepad 2's hat
    ohjaimet.nappi[1][NAPPI_KAASU] = Sidonta{SIDONTA_HATTU, 1, 0, SDL_HAT_UP};
    ohjaimet.nappi[1][NAPPI_AMPU] = Sidonta{SIDONTA_NAPPI, 1, 5, 0};

    akseli(0, 0, -KUOLLUT_ALUE - 1);
    EXPECT_EQ(flagsOf(0), 4) << "past the dead zone to the left";
    akseli(0, 0, -KUOLLUT_ALUE);
    EXPECT_EQ(flagsOf(0), 0) << "back within the dead zone";
    akseli(0, 0, 32767);
    EXPECT_EQ(flagsOf(0), 8);
    akseli(0, 0, -32768);
    EXPECT_EQ(flagsOf(0), 4) << "straight from right to left";
    akseli(0, 0, 0);
    akseli(0, 1, 20000);
    EXPECT_EQ(flagsOf(0), 2) << "the stick pulled back is down";
    akseli(0, 1, -20000);
    EXPECT_EQ(flagsOf(0), 0) << "pushed forward is nothing of this layout";
    akseli(1, 0, -20000);
    EXPECT_EQ(flagsOf(0), 0) << "another gamepad's axis";

    nappi(0, 0, true);
    nappi(0, 1, true);
    nappi(0, 2, true);
    EXPECT_EQ(flagsOf(0), 1 | 16 | 32);
    nappi(0, 1, false);
    EXPECT_EQ(flagsOf(0), 1 | 32);
    nappi(0, 0, false);
    nappi(0, 2, false);
    EXPECT_EQ(flagsOf(0), 0);
    nappi(1, 0, true);
    EXPECT_EQ(flagsOf(0), 0) << "gamepad 2's first button is not gamepad 1's";
    EXPECT_EQ(flagsOf(1), 0);

    hattu(1, 0, SDL_HAT_LEFTUP);
    EXPECT_EQ(flagsOf(1), 4 | 1) << "a diagonal presses both";
    hattu(1, 0, SDL_HAT_UP);
    EXPECT_EQ(flagsOf(1), 1);
    hattu(1, 0, SDL_HAT_CENTERED);
    EXPECT_EQ(flagsOf(1), 0);
    hattu(1, 1, SDL_HAT_UP);
    EXPECT_EQ(flagsOf(1), 0) << "another hat";
    nappi(1, 5, true);
    EXPECT_EQ(flagsOf(1), 16);
    nappi(1, 5, false);
    EXPECT_EQ(flagsOf(1), 0);
}

TEST_F(Ohjaus, AGamepadActsForThePilotsInPlayAndAlwaysReleases)
{
    asetaPeliohjain(ohjaimet, 2, 0, 0);  // pilot 3, on a pad without axes: the hat turns
    EXPECT_EQ(ohjaimet.nappi[2][NAPPI_VASEN].laji, SIDONTA_HATTU);
    players = 3;
    hattu(0, 0, SDL_HAT_RIGHT);
    nappi(0, 1, true);
    EXPECT_EQ(flagsOf(2), 8 | 16);
    players = 2;  // pilot 3 leaves play with its buttons held
    hattu(0, 0, SDL_HAT_LEFT);
    EXPECT_EQ(flagsOf(2), 16) << "no new press, but the right is let go";
    nappi(0, 1, false);
    EXPECT_EQ(flagsOf(2), 0);
}

TEST_F(Ohjaus, ARemappedKeyFliesThePilotAndTheMenusKeepTheArrows)
{
    ohjaimet.nappi[0][NAPPI_KAASU] = nappain(SDLK_e);
    ohjaimet.nappi[0][NAPPI_ALAS] = nappain(SDLK_q);
    send(SDLK_e, true);
    EXPECT_EQ(flagsOf(0), 1);
    send(SDLK_e, false);
    send(SDLK_UP, true);
    EXPECT_EQ(flagsOf(0), 0) << "the old key no longer thrusts";
    int valinta = 3;
    lueValikkoNapit(valinta, 5);
    EXPECT_EQ(valinta, 2) << "but moves the menus";
    send(SDLK_UP, false);
    // Down still moves the menus too; Q, pilot 1's down now, moves them as pilot 1's Down did.
    send(SDLK_DOWN, true);
    lueValikkoNapit(valinta, 5);
    EXPECT_EQ(valinta, 3);
    send(SDLK_DOWN, false);
    send(SDLK_q, true);
    lueValikkoNapit(valinta, 5);
    EXPECT_EQ(valinta, 4);
    send(SDLK_q, false);
}

TEST_F(Ohjaus, ACaptureTakesTheNextInputAndMovesNothing)
{
    struct Tapaus {
        const char* nimi;
        void (*anna)();
        bool saatu;
        Sidonta odotettu;
    };
    const Tapaus tapaukset[] = {
        {"a key", [] { send(SDLK_e, true); }, true, {SIDONTA_NAPPAIN, 0, SDLK_e, 0}},
        {"an arrow", [] { send(SDLK_UP, true); }, true, {SIDONTA_NAPPAIN, 0, SDLK_UP, 0}},
        {"a shift", [] { send(SDLK_LSHIFT, true); }, true, {SIDONTA_NAPPAIN, 0, SDLK_LSHIFT, 0}},
        {"escape is the way out", [] { send(SDLK_ESCAPE, true); }, false, {}},
        {"enter is the menus'", [] { send(SDLK_RETURN, true); }, false, {}},
        {"a key's release", [] { send(SDLK_e, false); }, false, {}},
        {"a gamepad button", [] { nappi(1, 4, true); }, true, {SIDONTA_NAPPI, 1, 4, 0}},
        {"a hat", [] { hattu(0, 1, SDL_HAT_DOWN); }, true, {SIDONTA_HATTU, 0, 1, SDL_HAT_DOWN}},
        {"an axis well over", [] { akseli(0, 3, -KAAPPAUS_RAJA - 1); }, true, {SIDONTA_AKSELI, 0, 3, -1}},
        {"an axis only past the dead zone", [] { akseli(0, 3, KAAPPAUS_RAJA); }, false, {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kaappaus = Kaappaus{true, false, {SIDONTA_EI, 0, 0, 0}};
        t.anna();
        EXPECT_EQ(kaappaus.saatu, t.saatu);
        if (t.saatu) {
            EXPECT_TRUE(samaSidonta(kaappaus.sidonta, t.odotettu));
        }
        for (int i = 0; i < OHJATTAVIA; i++)
            EXPECT_EQ(flagsOf(i), 0);
        EXPECT_EQ(valikkonapit.ylos, 0);
        entterpressed = escpressed = false;
    }
    kaappaus.paalla = false;
}

// --- The controls screen ---

TEST_F(Ohjaus, TheScreenBindsThePressedInputRefusesADuplicateAndCancels)
{
    OhjainKursori k = uusiOhjainKursori();
    EXPECT_EQ(k.rivi, RIVI_NAPIT + NAPPI_KAASU);
    EXPECT_EQ(k.sarake, 0);

    // Enter on pilot 1's thrust waits; E binds it.
    entterpressed = true;
    EXPECT_FALSE(ohjainruudunAskel(k));
    EXPECT_TRUE(k.odottaa);
    EXPECT_TRUE(kaappaus.paalla);
    EXPECT_NE(std::string(k.viesti).find("pilot 1 thrust (up)"), std::string::npos) << k.viesti;
    send(SDLK_e, true);
    EXPECT_FALSE(ohjainruudunAskel(k));
    EXPECT_FALSE(k.odottaa);
    EXPECT_FALSE(kaappaus.paalla);
    EXPECT_EQ(ohjaimet.nappi[0][NAPPI_KAASU].koodi, SDLK_e);
    EXPECT_STREQ(k.viesti, "pilot 1 thrust is now e");
    EXPECT_TRUE(k.muutettu);
    send(SDLK_e, false);

    // Right to pilot 2, down to its fire; pilot 1's E is refused there, naming the holder.
    valikkonapit.oikea = 1;
    valikkonapit.alas = 4;
    ohjainruudunAskel(k);
    EXPECT_EQ(k.sarake, 1);
    EXPECT_EQ(k.rivi, RIVI_NAPIT + NAPPI_AMPU);
    entterpressed = true;
    ohjainruudunAskel(k);
    send(SDLK_e, true);
    ohjainruudunAskel(k);
    EXPECT_STREQ(k.viesti, "e is already pilot 1 thrust: not changed");
    EXPECT_EQ(ohjaimet.nappi[1][NAPPI_AMPU].koodi, SDLK_LSHIFT);
    send(SDLK_e, false);
    // Its own key again is no duplicate.
    entterpressed = true;
    ohjainruudunAskel(k);
    send(SDLK_LSHIFT, true);
    ohjainruudunAskel(k);
    EXPECT_STREQ(k.viesti, "pilot 2 fire is now left shift");
    send(SDLK_LSHIFT, false);

    // Escape cancels a wait and the screen stays; arrows during a wait are the new input.
    entterpressed = true;
    ohjainruudunAskel(k);
    escpressed = true;
    EXPECT_FALSE(ohjainruudunAskel(k));
    EXPECT_FALSE(k.odottaa);
    EXPECT_FALSE(kaappaus.paalla);
    EXPECT_EQ(ohjaimet.nappi[1][NAPPI_AMPU].koodi, SDLK_LSHIFT);
    EXPECT_EQ(k.rivi, RIVI_NAPIT + NAPPI_AMPU);

    // Left from pilot 1 wraps to pilot 4.
    valikkonapit.vasen = 1;
    ohjainruudunAskel(k);
    valikkonapit.vasen = 1;
    ohjainruudunAskel(k);
    EXPECT_EQ(k.sarake, 3);

    // The device row without gamepads says so and changes nothing.
    valikkonapit.ylos = RIVI_NAPIT + NAPPI_AMPU;
    ohjainruudunAskel(k);
    EXPECT_EQ(k.rivi, RIVI_LAITE);
    entterpressed = true;
    ohjainruudunAskel(k);
    EXPECT_STREQ(k.viesti, "no gamepads were found at start-up");
    EXPECT_EQ(ohjaimet.laite[3], 0);

    // Defaults, then Escape leaves from wherever the cursor is.
    valikkonapit.ylos = 2;  // wraps to "defaults"
    ohjainruudunAskel(k);
    EXPECT_EQ(k.rivi, RIVI_OLETUKSET);
    entterpressed = true;
    EXPECT_FALSE(ohjainruudunAskel(k));
    EXPECT_EQ(ohjaintenTeksti(ohjaimet), ohjaintenTeksti(oletusOhjaimet()));
    escpressed = true;
    EXPECT_TRUE(ohjainruudunAskel(k));
    EXPECT_EQ(k.rivi, RIVI_TAKAISIN);
}

TEST_F(Ohjaus, TheDeviceRowStepsThroughTheGamepadsFoundAndPassesOverOneInUse)
{
    lisaaPeliohjain("pad with a stick", 2);
    lisaaPeliohjain("pad with a hat", 0);
    OhjainKursori k = uusiOhjainKursori();
    valikkonapit.ylos = 1;
    ohjainruudunAskel(k);
    ASSERT_EQ(k.rivi, RIVI_LAITE);

    // Pilot 1 takes gamepad 1 and flies by its stick.
    EXPECT_EQ(enter(k), "pilot 1: gamepad 1");
    EXPECT_EQ(ohjaimet.laite[0], 1);
    EXPECT_TRUE(samaSidonta(ohjaimet.nappi[0][NAPPI_VASEN], Sidonta{SIDONTA_AKSELI, 0, 0, -1}));
    akseli(0, 0, -20000);
    EXPECT_EQ(flagsOf(0), 4);
    akseli(0, 0, 0);
    send(SDLK_LEFT, true);
    EXPECT_EQ(flagsOf(0), 0) << "its old key is free";
    send(SDLK_LEFT, false);

    // Pilot 2's next device would be gamepad 1, which pilot 1 has: it gets gamepad 2, by its hat.
    valikkonapit.oikea = 1;
    ohjainruudunAskel(k);
    EXPECT_EQ(enter(k), "pilot 2: gamepad 2");
    EXPECT_TRUE(samaSidonta(ohjaimet.nappi[1][NAPPI_VASEN], Sidonta{SIDONTA_HATTU, 1, 0, SDL_HAT_LEFT}));
    // ...and then its own keys again.
    EXPECT_EQ(enter(k), "pilot 2: the keyboard, its own keys");
    EXPECT_EQ(ohjaimet.laite[1], 0);
    for (int b = 0; b < NAPPEJA; b++)
        EXPECT_TRUE(samaSidonta(ohjaimet.nappi[1][b], oletusSidonta(1, b))) << napinNimi(b);

    // Pilot 3 has taken Up: pilot 1 goes on to gamepad 2, and from there its keyboard is refused
    // (naming the holder) and gamepad 1 taken.
    ohjaimet.nappi[2][NAPPI_KAASU] = nappain(SDLK_UP);
    valikkonapit.vasen = 1;
    ohjainruudunAskel(k);
    EXPECT_EQ(enter(k), "pilot 1: gamepad 2");
    EXPECT_EQ(enter(k), "pilot 1: gamepad 1");
    EXPECT_EQ(ohjaimet.laite[0], 1);
    // With every other device held, the device stays and the refusal is said.
    asetaPeliohjain(ohjaimet, 3, 1, 0);
    EXPECT_EQ(enter(k), "up is already pilot 3 thrust: device not changed");
    EXPECT_EQ(ohjaimet.laite[0], 1);
}

TEST_F(Ohjaus, AGamepadLayoutTurnsWithTheStickOrTheHat)
{
    // The layouts themselves: a pad with a stick turns with it, one without with its hat.
    Ohjaimet o = oletusOhjaimet();
    asetaPeliohjain(o, 3, 1, 2);
    EXPECT_EQ(o.laite[3], 2);
    const Sidonta tikku[NAPPEJA] = {{SIDONTA_NAPPI, 1, 0, 0},   {SIDONTA_AKSELI, 1, 1, 1}, {SIDONTA_AKSELI, 1, 0, -1},
                                    {SIDONTA_AKSELI, 1, 0, 1}, {SIDONTA_NAPPI, 1, 1, 0},  {SIDONTA_NAPPI, 1, 2, 0}};
    for (int b = 0; b < NAPPEJA; b++)
        EXPECT_TRUE(samaSidonta(o.nappi[3][b], tikku[b])) << napinNimi(b);
    asetaPeliohjain(o, 3, 1, 1);
    EXPECT_TRUE(samaSidonta(o.nappi[3][NAPPI_OIKEA], Sidonta{SIDONTA_HATTU, 1, 0, SDL_HAT_RIGHT}));
    EXPECT_TRUE(samaSidonta(o.nappi[3][NAPPI_ALAS], Sidonta{SIDONTA_HATTU, 1, 0, SDL_HAT_DOWN}));
    Haltija h;
    asetaPeliohjain(o, 0, 1, 1);
    EXPECT_TRUE(sidontaVarattu(o, o.nappi[0][NAPPI_AMPU], 0, NAPPI_AMPU, &h));
    EXPECT_EQ(h.pilotti, 3);
    EXPECT_EQ(h.nappi, NAPPI_AMPU);

}

TEST_F(Ohjaus, TheKeysHintStandsFiveSecondsThenFadesOverTwo)
{
    const int ennen = nappiohjeAlkaa;
    nappiohjeAlkaa = -1;
    EXPECT_EQ(nappiohjeenNakyvyys(0), 0) << "no match started";
    nappiohjeAlkaa = 1000;
    const struct {
        int nyt;
        float nakyvyys;
    } hetket[] = {{999, 0}, {1000, 1}, {6000, 1}, {6500, 0.75f}, {7000, 0.5f}, {7999, 0.0005f}, {8000, 0}, {90000, 0}};
    for (const auto& h : hetket)
        EXPECT_NEAR(nappiohjeenNakyvyys(h.nyt), h.nakyvyys, 1e-4) << h.nyt;
    nappiohjeAlkaa = ennen;
}

} // namespace
