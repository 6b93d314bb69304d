// One simulation frame of a match: camera, flight, planet, deaths, respawns, debris, stars.
#ifndef SCENE_H
#define SCENE_H

#include "Define.h"

class Sound;

// An explosion position; the network host sends these to its clients as they are.
struct asteroidipox {
    float x, y;
};

extern bool playerrajahtaa[PELAAJIA];     // per slot: an explosion to show (host → client)
extern asteroidipox prajahdys[PELAAJIA];  // where that explosion happened
extern char playeruudestaan[PELAAJIA];    // per slot: 1 respawn, 2 respawn after a ship choice
extern float alfa, beta, alfa2, beta2;    // tilt of the 3D camera, degrees
extern float ckuolemapisteet;             // team penalty per death, capture the flower
extern float skuolemapisteet;             // team penalty per death, eat the mushroom

// The camera step of a frame: follows the pilots in play and, in the 3D camera, tilts.
void laskeKamera();

// Advances the match by one frame; framecount only drives the star ripple.
void calculateFrame(int framecount);

// A slot takes part unless it has run out of credits in a credit match.
bool pelissa(int i);

// The burst of debris of an exploding ship at (x, y), into free slots of the shared pool.
void laitaRajahdys(float x, float y);

// Effects go through these two, so the simulation needs no mixer header.
// soitaTehoste plays only when effects are on; both skip a missing sound.
void soitaTehoste(Sound* aani);
void pysaytaAani(Sound* aani);

#endif
