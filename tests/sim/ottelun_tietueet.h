// The match records as start-up creates them (settings, pilots, catalogue, debris pool, stars),
// built fresh for a headless test or benchmark and taken down again.
#ifndef OTTELUN_TIETUEET_H
#define OTTELUN_TIETUEET_H

#include "Alustuksia.h"
#include "Player.h"
#include "Sets.h"
#include "main.h"

// A plain local match at the given detail with `pelaajia` pilots in play. No sounds and no
// display lists: the catalogue is filled as on a dedicated server.
inline void luoOttelu(int detail, int pelaajia)
{
    dserver = true;
    efektitpaalla = false;
    sets = new Sets();
    sets->detail = detail;
    sets->cammode = 0;
    sirpaleita = sets->detail * 500 + 1000;
    alkusirpaleita = static_cast<int>(sirpaleita / 12.5);
    player = new Player[PELAAJIA];
    alus = new Alus[ALUKSIA];
    sirpale = new Sirpale[sirpaleita]();
    star = new Star[TAHTIA]();
    players = pelaajia;
    gamemode = 1;
    pistepeli = saavalita = ekapisteframe = hostpeli = joinpeli = false;
    camposx = camposy = 0;
    camposz = 20;
}

// The pilots, the catalogue and the stars, created once if a test before did not: for tests that
// share the records across the whole run instead of building a fresh match.
inline void varmistaTietueet()
{
    if (!player)
        player = new Player[PELAAJIA];
    if (!alus)
        alus = new Alus[ALUKSIA];
    if (!star)
        star = new Star[TAHTIA]();
}

inline void puraOttelu()
{
    delete[] player;
    delete[] alus;
    delete[] sirpale;
    delete[] star;
    delete sets;
    player = nullptr;
    alus = nullptr;
    sirpale = nullptr;
    star = nullptr;
    sets = nullptr;
    players = 0;
    pistepeli = saavalita = ekapisteframe = hostpeli = joinpeli = false;
    gamemode = 1;
}

#endif
