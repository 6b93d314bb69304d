// The local match loop in a real window: how many frames one pass simulates under each
// backlog rule, what it counts, and when it stops by itself. Needs X and the generated data.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "Menu.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"

namespace {

// Fixture that runs pelaaPaikallinen one pass at a time: SetUp puts the match globals and the
// event queue in a known state, yksiKierros sets the backlog and returns what the pass added to
// the counters. A test that expects no ending by itself must queue Escape first.
class PaikallinenSilmukka : public IkkunaTesti<640, 480> {
protected:
    void SetUp() override
    {
        IkkunaTesti<640, 480>::SetUp();
        // The base class can only return from its own SetUp, so the check is repeated here before
        // any game state is touched.
        if (eiAjeta())
            return;
        players = 4;
        fullcredits = 200;
        gamemode = 1;
        pistepeli = false;
        entterpressed = escpressed = false;
        // Every pilot starts alive, without points and on a team of its own, so neither the score
        // limit nor a last remaining team ends the match early.
        for (int i = 0; i < PELAAJIA; i++) {
            player[i].pisteet = 0;
            player[i].tiimi = i;
            player[i].kuolema = 0;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }
    void TearDown() override { escpressed = false; }

    // Escape waits in SDL's queue, so the loop stops after its first pass.
    static void escapeJonoon()
    {
        SDL_Event e = {};
        e.type = SDL_KEYDOWN;
        e.key.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = SDLK_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&e), 0);
    }

    struct Kierros {
        bool loppui;
        unsigned long simuloitu, piirretty;
    };

    // One pass with the simulation `jalki` frames behind the clock.
    static Kierros yksiKierros(PaikallinenPeli peli, int jalki, bool escape)
    {
        waitFrame();
        oldframecounter = framecounter - jalki;
        // The counters keep running from pass to pass, so only their differences belong to this
        // one.
        unsigned long c0 = calculatedframes, d0 = drawedframes;
        int f0 = framesdrawn;
        if (escape)
            escapeJonoon();
        Kierros k;
        k.loppui = pelaaPaikallinen(peli, false);
        k.simuloitu = calculatedframes - c0;
        k.piirretty = drawedframes - d0;
        EXPECT_EQ(static_cast<unsigned long>(framesdrawn - f0), k.piirretty);
        return k;
    }
};

TEST_F(PaikallinenSilmukka, APassRunsTheBacklogItsRulesAllowAndDrawsOnce)
{
    // The last two numbers bound the simulated frames. They may exceed the backlog, 60 for 40 or 5
    // for 3, since the clock can advance during the pass.
    struct {
        const char* nimi;
        PaikallinenPeli peli;
        int jalki;
        unsigned long vahintaan, enintaan;
    } const tapaukset[] = {
        {"plain runs every frame behind", PELI_VAPAA, 40, 40, 60},
        {"credits drop a backlog of 40", PELI_KREDIITIT, 40, 0, 0},
        {"credits run a backlog of 3", PELI_KREDIITIT, 3, 3, 5},
        {"domination runs one frame of a backlog of 40", PELI_DOMINOINTI, 40, 1, 1},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        Kierros k = yksiKierros(t.peli, t.jalki, true);
        EXPECT_FALSE(k.loppui) << "Escape interrupts, it does not end the match";
        EXPECT_GE(k.simuloitu, t.vahintaan);
        EXPECT_LE(k.simuloitu, t.enintaan);
        EXPECT_EQ(k.piirretty, 1u);
        EXPECT_TRUE(escpressed);
        // The flag outlives the pass and would carry over into the next case.
        escpressed = false;
    }
}

TEST_F(PaikallinenSilmukka, AnEndedMatchStopsTheLoopByItself)
{
    // Exactly fullcredits. No Escape is queued, so only the match's own end can stop the loop.
    player[1].pisteet = 200;
    Kierros k = yksiKierros(PELI_SIENI, 1, false);
    EXPECT_TRUE(k.loppui);
    EXPECT_EQ(k.piirretty, 1u);
    EXPECT_TRUE(escpressed);

    escpressed = false;
    // This also overwrites the 200 points of player 1.
    for (int i = 0; i < players; i++) {
        player[i].tiimi = 3;
        player[i].pisteet = 50;
    }
    k = yksiKierros(PELI_KREDIITIT, 1, false);
    EXPECT_TRUE(k.loppui) << "one team left in a credit match";
}

TEST_F(PaikallinenSilmukka, AResumedMatchRunsPlainWithoutItsObjectives)
{
    // The mode and both network flags start opposite to what is expected afterwards, so the pass
    // itself must change them.
    gamemode = 3;
    pistepeli = false;
    hostpeli = joinpeli = true;
    waitFrame();
    oldframecounter = framecounter - 1;
    escapeJonoon();
    EXPECT_FALSE(pelaaPaikallinen(PELI_VAPAA, true));
    EXPECT_EQ(gamemode, 1);
    EXPECT_FALSE(pistepeli || hostpeli || joinpeli);
}

} // namespace
