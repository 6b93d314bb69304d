// SDL's dummy video and its real event queue for the input tests: key events pushed as the
// window would send them, the pilots' flags read back, and today's key table.
#ifndef TEST_SDL_JONO_H
#define TEST_SDL_JONO_H

#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstdlib>

#include "main.h"

// Queues a key event for the next event pass.
inline void tyonnaNappain(SDLKey key, bool down, Uint16 unicode = 0)
{
    SDL_Event e;
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.which = 0;
    e.key.keysym.scancode = 0;
    e.key.keysym.sym = key;
    e.key.keysym.mod = KMOD_NONE;
    e.key.keysym.unicode = unicode;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
}

class SdlJono : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(64, 64, 0, 0), nullptr) << SDL_GetError();
        if (!player)
            player = new Player[PELAAJIA];
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    static void clearFlags(Player& p) { p.pylos = p.palas = p.pleft = p.pright = p.pfire = p.pease = false; }

    static void send(SDLKey key, bool down, Uint16 unicode = 0)
    {
        push(key, down, unicode);
        processEvents();
    }

    static void push(SDLKey key, bool down, Uint16 unicode = 0) { tyonnaNappain(key, down, unicode); }

    // A pilot's six flags as one number: thrust 1, down 2, left 4, right 8, fire 16, special 32.
    static int flagsOf(int slot)
    {
        const Player& p = player[slot];
        return p.pylos | p.palas << 1 | p.pleft << 2 | p.pright << 3 | p.pfire << 4 | p.pease << 5;
    }
};

// The keys the game has always had: each keyboard pilot's and how many pilots must play for them.
struct KeyRow {
    int slot;
    int needPlayers;
    SDLKey keys[6];  // thrust, down, left, right, fire, special
};

inline const KeyRow keyTable[] = {
    {0, 1, {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_RSHIFT, SDLK_RCTRL}},
    {1, 2, {SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_LSHIFT, SDLK_LCTRL}},
    {2, 3, {SDLK_i, SDLK_k, SDLK_j, SDLK_l, SDLK_b, SDLK_n}},
    {3, 4, {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6, SDLK_KP0, SDLK_KP_PERIOD}},
};

#endif
