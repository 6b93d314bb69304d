// Keyboard input through the real SDL event queue: which pilot flag each key moves, text entry
// and the count of presses the menus and the selection screen read.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstdlib>
#include <vector>

#include "Menu.h"
#include "main.h"
#include "ohjaimet.h"
#include "scene_valinta.h"
#include "test_sdl_jono.h"

namespace {

class Input : public SdlJono {
protected:
    void SetUp() override
    {
        luetaan = 0;
        entterpressed = escpressed = spacepressed = false;
        for (int i = 0; i < PELAAJIA; i++)
            clearFlags(player[i]);
    }
    void TearDown() override { luetaan = 0; }
};

TEST_F(Input, EachKeyMovesOnlyItsPilotsFlagWhenEnoughPilotsPlay)
{
    for (int count : {1, 2, 3, 4, 16}) {
        players = count;
        for (const KeyRow& row : keyTable) {
            for (int b = 0; b < 6; b++) {
                SCOPED_TRACE(::testing::Message() << "players=" << count << " slot=" << row.slot << " button=" << b);
                bool acts = count >= row.needPlayers;
                send(row.keys[b], true);
                for (int s = 0; s < PELAAJIA; s++)
                    EXPECT_EQ(flagsOf(s), (s == row.slot && acts) ? 1 << b : 0) << "pilot " << s;
                send(row.keys[b], false);
                for (int s = 0; s < PELAAJIA; s++)
                    EXPECT_EQ(flagsOf(s), 0) << "pilot " << s;
            }
        }
    }
}

TEST_F(Input, LeftShiftAndCtrlReleaseClearSlotOneWhateverThePilotCount)
{
    players = 2;
    send(SDLK_LSHIFT, true);
    send(SDLK_LCTRL, true);
    ASSERT_TRUE(player[1].pfire && player[1].pease);
    players = 1;  // the count dropped while the keys were held
    send(SDLK_w, true);
    EXPECT_FALSE(player[1].pylos);
    send(SDLK_LSHIFT, false);
    send(SDLK_LCTRL, false);
    EXPECT_FALSE(player[1].pfire);
    EXPECT_FALSE(player[1].pease);
}

TEST_F(Input, OneShotKeysHaveNoReleaseAction)
{
    players = 2;
    send(SDLK_RETURN, true);
    send(SDLK_ESCAPE, true);
    send(SDLK_SPACE, true);
    send(SDLK_RETURN, false);
    send(SDLK_ESCAPE, false);
    send(SDLK_SPACE, false);
    EXPECT_TRUE(entterpressed);
    EXPECT_TRUE(escpressed);
    EXPECT_TRUE(spacepressed);
}

TEST_F(Input, TextEntryTakesCharactersButShiftAndCtrlStillAct)
{
    players = 4;
    luetaan = 1;
    send(SDLK_UP, true);
    EXPECT_EQ(luetaan, 2);
    EXPECT_FALSE(player[0].pylos);

    luetaan = 1;
    send(SDLK_a, true, 0x00C1);  // a Unicode value above 7 bits keeps its low 7 bits
    EXPECT_EQ(luetaan, 2);
    EXPECT_EQ(luettunappi, 0x41);
    EXPECT_EQ(sdlnappi, SDLK_a);
    EXPECT_FALSE(player[1].pleft);

    luetaan = 1;
    send(SDLK_RSHIFT, true);
    EXPECT_TRUE(player[0].pfire);
    EXPECT_EQ(luetaan, 1);
    send(SDLK_LCTRL, true);
    EXPECT_TRUE(player[1].pease);

    send(SDLK_RETURN, true);
    EXPECT_TRUE(entterpressed);
    send(SDLK_ESCAPE, true);
    EXPECT_TRUE(escpressed);
    EXPECT_EQ(luetaan, 1);
    EXPECT_FALSE(spacepressed);
}

// The dummy video surface has no GL, so only the size is followed here; the picture of a
// real window dragged larger is checked by binary_resize.sh.
TEST_F(Input, ResizeStoresTheNewSizeAtOnce)
{
    SDL_Event e;
    e.type = SDL_VIDEORESIZE;
    e.resize.type = SDL_VIDEORESIZE;
    e.resize.w = 812;
    e.resize.h = 577;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    processEvents();
    EXPECT_EQ(screenwidth, 812);
    EXPECT_EQ(screenheight, 577);
}

// A menu pass pumps the events once, then looks. A tap whose press and release both land in
// one pass still moves the menu once per press; a held key moves it once; presses from a pass
// no menu looked at (a match) are gone by the next pass.
TEST_F(Input, EveryMenuKeyPressMovesTheMenuOnceWhateverItsRelease)
{
    struct Tapahtuma {
        SDLKey key;
        bool down;
    };
    struct Tapaus {
        const char* nimi;
        std::vector<std::vector<Tapahtuma>> passit;  // the events of each pass before the look
        int rivit;                                    // rows moved in all (down +, up -)
        int sivu;                                     // the last pass's Left/Right
    };
    const Tapaus tapaukset[] = {
        {"a tap within one pass", {{{SDLK_DOWN, true}, {SDLK_DOWN, false}}}, 1, 0},
        {"two taps within one pass", {{{SDLK_DOWN, true}, {SDLK_DOWN, false}, {SDLK_DOWN, true}, {SDLK_DOWN, false}}},
         2, 0},
        {"up and down taps", {{{SDLK_UP, true}, {SDLK_UP, false}, {SDLK_DOWN, true}, {SDLK_DOWN, false},
                               {SDLK_UP, true}, {SDLK_UP, false}}},
         -1, 0},
        {"a held key moves once", {{{SDLK_DOWN, true}}, {}, {}}, 1, 0},
        {"a press released in the next pass", {{{SDLK_UP, true}}, {{SDLK_UP, false}}}, -1, 0},
        {"a left tap", {{{SDLK_LEFT, true}, {SDLK_LEFT, false}}}, 0, -1},
        {"a right tap", {{{SDLK_RIGHT, true}, {SDLK_RIGHT, false}}}, 0, 1},
    };
    players = 2;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        tyhjennaValikkoNapit();
        int valinta = 5;
        int sivu = 0;
        for (const std::vector<Tapahtuma>& passi : t.passit) {
            for (const Tapahtuma& e : passi)
                push(e.key, e.down);
            processEvents();
            sivu = lueValikonSivu();
            EXPECT_FALSE(lueValikkoNapit(valinta, 9));
        }
        EXPECT_EQ(valinta - 5, t.rivit);
        EXPECT_EQ(sivu, t.sivu);
        EXPECT_EQ(flagsOf(0), 0) << "the pilot's held flags are the keys' (all released, or used up)";
    }

    // A tap in a pass no menu looked at is not seen by the next menu pass.
    tyhjennaValikkoNapit();
    push(SDLK_DOWN, true);
    push(SDLK_DOWN, false);
    processEvents();
    processEvents();
    int valinta = 5;
    lueValikkoNapit(valinta, 9);
    EXPECT_EQ(valinta, 5);
}

// The selection screen reads a pilot's own buttons once a pass. A tap whose press and release
// both land in one pass still counts, once per press, for whichever pilot the keys are; a held
// key steps once; a tap of Fire confirms.
TEST_F(Input, EveryPressOnTheSelectionScreenCountsOnce)
{
    struct Tapahtuma {
        SDLKey key;
        bool down;
    };
    struct Tapaus {
        const char* nimi;
        int pilotti;
        std::vector<std::vector<Tapahtuma>> passit;  // the events of each pass before the look
        int valinta;                                  // the entry after them, from 7
        bool vahvistaa;
    };
    const Tapaus tapaukset[] = {
        {"a Down tap within one pass", 0, {{{SDLK_DOWN, true}, {SDLK_DOWN, false}}}, 8, false},
        {"two Down taps within one pass", 0,
         {{{SDLK_DOWN, true}, {SDLK_DOWN, false}, {SDLK_DOWN, true}, {SDLK_DOWN, false}}}, 9, false},
        {"a Right tap steps back", 0, {{{SDLK_RIGHT, true}, {SDLK_RIGHT, false}}}, 6, false},
        {"Up, Left and Up taps", 0,
         {{{SDLK_UP, true}, {SDLK_UP, false}, {SDLK_LEFT, true}, {SDLK_LEFT, false}, {SDLK_UP, true},
           {SDLK_UP, false}}}, 6, false},
        {"a held key steps once", 0, {{{SDLK_DOWN, true}}, {}, {}}, 8, false},
        {"a press released in the next pass", 0, {{{SDLK_UP, true}}, {{SDLK_UP, false}}}, 6, false},
        {"a Fire tap confirms", 0, {{{SDLK_RSHIFT, true}, {SDLK_RSHIFT, false}}}, 7, true},
        {"pilot 2's taps move pilot 2", 1, {{{SDLK_s, true}, {SDLK_s, false}, {SDLK_s, true}, {SDLK_s, false}}}, 9,
         false},
        {"pilot 2's Fire tap", 1, {{{SDLK_LSHIFT, true}, {SDLK_LSHIFT, false}}}, 7, true},
        {"pilot 1's taps are not pilot 2's", 1, {{{SDLK_DOWN, true}, {SDLK_DOWN, false}}}, 7, false},
    };
    players = 2;
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Player& p = player[t.pilotti];
        int valinta = 7;
        bool vahvisti = false;
        for (const std::vector<Tapahtuma>& passi : t.passit) {
            for (const Tapahtuma& e : passi)
                push(e.key, e.down);
            processEvents();
            vahvisti = vahvisti || valinnanNapit(p, valinta);
        }
        EXPECT_EQ(valinta, t.valinta);
        EXPECT_EQ(vahvisti, t.vahvistaa);
        EXPECT_EQ(flagsOf(t.pilotti), 0) << "the pilot's flags are the keys' (all released, or used up)";
        clearFlags(player[0]);
        clearFlags(player[1]);
    }

    // A stick leaning further within one pass is one press, leaning back and again another.
    const Ohjaimet ennen = ohjaimet;
    ohjaimet.nappi[0][NAPPI_ALAS] = Sidonta{SIDONTA_AKSELI, 0, 1, 1};
    int askeleet = 7;
    for (int arvo : {9000, 20000, 32000, 0, 12000, 0}) {
        SDL_Event e = {};
        e.type = e.jaxis.type = SDL_JOYAXISMOTION;
        e.jaxis.axis = 1;
        e.jaxis.value = static_cast<Sint16>(arvo);
        ASSERT_EQ(SDL_PushEvent(&e), 0);
    }
    processEvents();
    EXPECT_FALSE(valinnanNapit(player[0], askeleet));
    EXPECT_EQ(askeleet, 9) << "two leans of the stick";
    ohjaimet = ennen;

    // A tap in a pass the screen did not look at is not seen by its next pass.
    push(SDLK_DOWN, true);
    push(SDLK_DOWN, false);
    processEvents();
    processEvents();
    int valinta = 7;
    EXPECT_FALSE(valinnanNapit(player[0], valinta));
    EXPECT_EQ(valinta, 7);
}

// The latch leaves the match's buttons alone: a held Up is pilot 0's thrust until released.
TEST_F(Input, TheMenuLatchLeavesTheHeldButtonsAsTheyWere)
{
    players = 2;
    push(SDLK_UP, true);
    push(SDLK_w, true);
    processEvents();
    EXPECT_TRUE(player[0].pylos);
    EXPECT_TRUE(player[1].pylos);
    EXPECT_EQ(valikkonapit.ylos, 1);
    processEvents();
    EXPECT_TRUE(player[0].pylos) << "still held";
    push(SDLK_UP, false);
    processEvents();
    EXPECT_FALSE(player[0].pylos);
    EXPECT_TRUE(player[1].pylos);
}

TEST(Random, StaysWithinZeroAndItsArgument)
{
    std::srand(1);
    for (int i = 0; i < 100000; i++) {
        double r = random(24.0);
        ASSERT_GE(r, 0.0);
        ASSERT_LE(r, 24.0);
    }
}

} // namespace
