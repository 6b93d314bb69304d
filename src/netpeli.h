// The network match after the lobby: the host simulates and sends the state every frame,
// clients apply it and send their buttons; ship choices, the settings menu and the end of
// the match run while the network keeps going.
// Everything declared here runs without a display except where noted; the loops and the
// screens live in netpeli_silmukat.cpp, netpeli_valinta.cpp, netpeli_loppu_piirto.cpp and
// netgamesets.cpp.
#ifndef NETPELI_H
#define NETPELI_H

#include <SDL/SDL_net.h>

#include "Define.h"

// --- Host and client ---
extern bool netGameQuit;                 // ends the match loop

// --- Host (netpeli.cpp) ---
void hostKuuntelePeli();
void hostKasittele(unsigned char* msg, int result, int i);
void hostLahetaPeli();
void playeritUudestaanJuttu();
void hostPeliNetwork();

// --- Client (netpeli.cpp) ---
void joinKuuntelePeli();
void kasittelePeliMsg(unsigned char* msg, int result);
void lahetaNapitHostille();
void joinPeliNetwork();

// --- The match loops (netpeli_silmukat.cpp, front end) ---
void netHostPeli();
void netJoinPeli();

// --- Ship choice (netpeli_valinta.cpp, front end) ---
// Pilot `netplayer` chooses, steered by the keys of local player `localplayer`; computer
// pilots choose at once.
void netValitseAlus(int localplayer, int netplayer);
// The simulation's way to the ship choice: set at start-up to netValitseAlus; left empty
// (headless), computer pilots choose and the others take a random affordable ship.
extern void (*netAlusvalinta)(int localplayer, int netplayer);

// --- Settings menu (netgamesets.cpp, front end) ---
void netGameSets(bool gamestarted);

// --- The end of the match (netpeli_loppu.cpp; the screens in netpeli_loppu_piirto.cpp) ---
extern char voittotiimi;
void netVictory();        // host: sends the victory message, then shows its screen
void netVictoryLoop();    // the victory screen until Enter or Escape

#endif
