// A headless match for flight and frame tests: the real catalogue, 16 pilots on ships,
// a debris pool and stars, with every match flag at a plain local match.
#ifndef TEST_FRAME_OTTELU_H
#define TEST_FRAME_OTTELU_H

#include <gtest/gtest.h>

#include <cstdlib>

#include "ottelun_tietueet.h"
#include "scene.h"

class Ottelu : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::srand(20261218);
        luoOttelu(3, 2);
        for (int i = 0; i < PELAAJIA; i++) {
            sets->team[i] = i;
            playerrajahtaa[i] = false;
            playeruudestaan[i] = 0;
        }
        alota();
        for (int i = 0; i < PELAAJIA; i++) {
            player[i].numero = i;
            player[i].tiimi = i;
            player[i].asetaAlus(alus[1]);
            player[i].uudestaan(alus[1]);
        }
    }

    void TearDown() override { puraOttelu(); }

    // The match of the computer-pilot tests: every pilot a computer, "ai vs ai" off, and the
    // asteroids parked far off, so no asteroid is in the way unless a test puts one there.
    void tietokoneidenOttelu()
    {
        Ottelu::SetUp();
        sets->aikohteet = false;
        for (Pati& a : asteroidi) {
            a.x = 1000;
            a.y = 1000;
        }
        for (int i = 0; i < PELAAJIA; i++)
            player[i].ihmispelaaja = false;
    }

    // Pilot i on ship `laiva` at (x, y), at rest, heading `kulma`, ready to fire.
    Player& aseta(int i, int laiva, float x, float y, float kulma = 0)
    {
        Player& p = player[i];
        p.uudestaan(alus[laiva]);
        p.x = x;
        p.y = y;
        p.kulma = p.asekulma = kulma;
        p.xvauhti = p.yvauhti = 0;
        p.ampumisviive = 0;
        p.easeviive = 0;
        p.kuolema = 0;
        p.pylos = p.pleft = p.pright = p.pfire = p.pease = false;
        return p;
    }

    // A fresh crowded match: 16 computer pilots on ships 0, 5, 10, ... (mod 24), one team each,
    // placed by the seed.
    void tungos(unsigned siemen)
    {
        puraOttelu();
        Ottelu::SetUp();
        players = PELAAJIA;
        std::srand(siemen);
        for (int i = 0; i < players; i++) {
            player[i].ihmispelaaja = false;
            player[i].uudestaan(alus[i * 5 % ALUKSIA]);
        }
    }

    // Keeps a pilot out of the flight step (a wreck waiting) so a frame shows only
    // what the frame step itself does to it.
    static void hylky(Player& p) { p.kuolema = 300; }

    // A projectile record in a pool slot: cleared, then placed, moving, with its life and energy.
    static Pati& pati(Pati& s, float x, float y, float xv, float yv, short aika, float energia, float kulma = 0)
    {
        s = Pati();
        s.x = x;
        s.y = y;
        s.xv = xv;
        s.yv = yv;
        s.aika = aika;
        s.energia = energia;
        s.kulma = kulma;
        return s;
    }

    static int elossaSirpaleita()
    {
        int n = 0;
        for (int i = 0; i < sirpaleita; i++)
            n += sirpale[i].aika > 0;
        return n;
    }
};

#endif
