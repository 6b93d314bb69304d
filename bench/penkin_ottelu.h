// The matches the drawing benchmark draws, each set up from fresh records so that a case drawn
// alone (--benchmark_filter) draws what it draws in the full run: the typical match, its
// variants, and the busy fight of computer pilots. Needs the window of penkin_ikkuna.h (or a
// test's) with the textures and lists of its context.
#ifndef PENKIN_OTTELU_H
#define PENKIN_OTTELU_H

#include <cmath>
#include <cstdlib>

#include "Define.h"
#include "Menu.h"
#include "Sets.h"
#include "main.h"
#include "scene.h"

// Fresh pilots, debris pool and world (the catalogue keeps its texture names), then the
// typical match: 16 pilots on mixed ships in flight, sparks behind every ship, one wreck's
// debris, a pilot assembling.
inline void uusiOttelu()
{
    std::srand(7);
    delete[] player;
    player = new Player[PELAAJIA];
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i] = Sirpale();
    players = PELAAJIA;
    gamemode = 1;
    pistepeli = saavalita = ekapisteframe = hostpeli = joinpeli = false;
    camposx = camposy = 0;
    camposz = 20;
    for (int i = 0; i < PELAAJIA; i++)
        sets->team[i] = i;
    alota();
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        p.asetaAlus(alus[1]);
        p.uudestaan(alus[i * 7 % ALUKSIA]);
        p.pylos = true;
        p.pleft = i % 3 == 0;
    }
    laitaRajahdys(-60, 40);
    for (int f = 0; f < 120; f++)
        calculateFrame(f);
}

// The typical match with every pilot alive on a ship of 200 primary slots (8, 21, 22), each
// slot a shot in flight in a cone ahead of the ship.
inline void taydetPoolit()
{
    uusiOttelu();
    static const int lajit[3] = {8, 21, 22};
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        const float x = p.x, y = p.y, kulma = p.kulma;
        p.uudestaan(alus[lajit[i % 3]]);
        p.x = x;
        p.y = y;
        p.kulma = p.asekulma = kulma;
        p.kuolema = 0;
        for (int k = 0; k < p.alus.maxpadit; k++) {
            Pati& q = p.pati[k];
            const double a = (p.kulma + random(40) - 20) * PI / 180, r = 4 + random(50);
            q.x = static_cast<float>(p.x + r * std::cos(a));
            q.y = static_cast<float>(p.y + r * std::sin(a));
            q.kulma = static_cast<float>(a * 180 / PI);
            q.energia = static_cast<float>(p.alus.patienergia);
            q.aika = static_cast<short>(p.alus.patiaika);
        }
    }
}

// The typical match with nobody alive and no debris: only the world and the 16 panels.
inline void tyhjaAreena()
{
    uusiOttelu();
    for (int i = 0; i < players; i++)
        player[i].kuolema = 300;
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 0;
}

// A match of 16 computer pilots on random ships, started as the menu starts one: they hunt,
// fire their weapons and specials, die and come back among the asteroids. Fifteen seconds are
// played before the pictures and the fight goes on between them, two frames a picture as in
// the game at 50 drawn fps, so every pool holds what such a fight keeps alive.
inline int& taisteluRuutu()
{
    static int ruutu = 0;
    return ruutu;
}

inline void taistelu()
{
    uusiOttelu();
    std::srand(11);
    for (int i = 0; i < players; i++) {
        player[i].ihmispelaaja = false;
        player[i].tiimi = i;
    }
    alustaPaikallinenPeli(KOHTA_SATUNNAISET);
    for (taisteluRuutu() = 0; taisteluRuutu() < 1500; taisteluRuutu()++)
        calculateFrame(taisteluRuutu());
}

inline void jatkaTaistelua()
{
    for (int k = 0; k < 2; k++, taisteluRuutu()++)
        calculateFrame(taisteluRuutu());
}

// What the pictures held, summed over the pictures drawn: live sparks, primary and special
// projectiles, slime blobs, pilots alive and pilots assembling.
struct Sisalto {
    double sirpaleet = 0, padit = 0, epadit = 0, limat = 0, elossa = 0, kokoutuvat = 0;

    void laske()
    {
        for (int i = 0; i < sirpaleita; i++)
            sirpaleet += sirpale[i].aika > 0;
        for (int i = 0; i < players; i++) {
            const Player& p = player[i];
            if (p.kuolema >= 1) {
                kokoutuvat += p.kuolema <= 199;
                continue;
            }
            elossa++;
            for (int k = 0; k < p.alus.maxpadit; k++)
                padit += p.pati[k].aika > 0;
            for (int k = 0; k < p.alus.maxepadit && k < maksimiepadit; k++)
                epadit += p.epati[k].aika > 0;
            for (int k = 0; k < LIMOJA; k++)
                limat += p.lima[k].aika > 0;
        }
    }
};

#endif
