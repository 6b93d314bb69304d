// One simulation frame of a match: camera, flight, planet, deaths, respawns, debris, stars.
#ifndef SCENE_H
#define SCENE_H

#include <cstdio>

#include "Define.h"
#include "net.h"  // asteroidipox, pikkumiessiirto

class Player;
class Sound;

extern bool playerrajahtaa[PELAAJIA];     // per slot: an explosion to show (host → client)
extern asteroidipox prajahdys[PELAAJIA];  // where that explosion happened
extern char playeruudestaan[PELAAJIA];    // per slot: 1 respawn, 2 respawn after a ship choice
extern float alfa, beta, alfa2, beta2;    // tilt of the 3D camera, degrees
extern float ckuolemapisteet;             // team penalty per death, capture the flower
extern float skuolemapisteet;             // team penalty per death, eat the mushroom

// Asteroid and little-man news a network host sends (plain state here).
extern bool asteroidiuudestaan[ASTEROIDEJA]; // the asteroid was re-created
extern bool asteroidirajahtaa;               // an asteroid burst to show
extern asteroidipox arajahdys;               // where it burst
extern pikkumiessiirto siirrot[SIIRTOJA];
// The host records little man i (placed, or gone) in the first free transfer for the clients.
void ilmoitaPikkumies(int i);

// Set by the front end to the ship selection screen; with none (headless programs) a pilot
// who must choose buys a random ship it can afford.
extern void (*alusvalinta)(int numero);

// The camera step of a frame: follows the pilots in play and, in the 3D camera, tilts.
void laskeKamera();

// Advances the match by one frame; framecount only drives the star ripple.
void calculateFrame(int framecount);

// The change of velocity the planet's pull gives the pilot in one frame (none for a
// planet-proof ship, or exactly at the centre).
void planeetanVeto(const Player& p, double& vx, double& vy);

// A slot takes part unless it has run out of credits in a credit match.
bool pelissa(int i);

// The burst of debris of an exploding ship at (x, y), into free slots of the shared pool.
void laitaRajahdys(float x, float y);

// One frame of the asteroids (planet, each other, ships, shots, drift, re-creation) and of
// the little men (pick-up, ageing, host reports).
void laskeAsteroidit();
void laskePikkumiehet();
// The burst of rock of a destroyed asteroid at (x, y).
void laitaAsteroidiRajahdys(float x, float y);
// A pilot who needs a ship: the selection screen, or a random affordable ship headless.
void hankiAlus(int numero);
// Buys the pilot a random ship it can afford and places it on it (no ship: nothing changes).
void ostaSatunnainenAlus(Player& p);

// One line of the match state (pilots, flowers, mushrooms) for an outside watcher; the local
// match writes it to the file named by ZARNU_TRACE.
void kirjaaTila(std::FILE* f, int freimi);

// Effects go through these two, so the simulation needs no mixer header.
// soitaTehoste plays only when effects are on; both skip a missing sound.
void soitaTehoste(Sound* aani);
void pysaytaAani(Sound* aani);

#endif
