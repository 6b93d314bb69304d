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

struct Kursori;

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

// --- The match kept running under a menu (netpeli_taustalla.cpp) ---
extern unsigned short netframe;          // host: state messages sent; client: received
extern unsigned short netframe2;         // client: state messages already simulated
// Every pilot in respawn state 1 comes back on a random ship (in the credit modes one it can
// pay for, paid), with its start debris and its death clock one step on; the state stays 1
// for the next state message to announce.
void uudestaanSatunnaisilla();
// One frame of the match while a menu is open. Host: receive, the respawns of state 1,
// state 3 to 1, the frame step, netframe on, the state message. Client: receive and send
// the buttons, the frame step, netframe2 = netframe.
void netTaustaFreimi(int framecount);
// The frames due on the clock since oldframecounter, only one when more than 10 are due.
void netPeliTaustalla();
// A computer pilot on the host takes its next ship at once and pays for it; false when it
// can pay for none.
bool tietokoneValitsee(int numero);
// "alusv": a client's choice of ship `tyyppi` for pilot `pilotti`, 9 bytes (0 if no room).
int kirjotaAlusvalinta(Kursori& k, int pilotti, int tyyppi);

// --- Ship choice (netpeli_valinta.cpp, front end) ---
// Pilot `netplayer` chooses, steered by the keys of local player `localplayer`; computer
// pilots choose at once.
void netValitseAlus(int localplayer, int netplayer);
// The simulation's way to the ship choice: set at start-up to netValitseAlus; left empty
// (headless), computer pilots choose and the others take a random affordable ship.
extern void (*netAlusvalinta)(int localplayer, int netplayer);
// The selection screen for pilot `numero` with entry `alusnumero` highlighted; swaps buffers.
void drawNetAlusValinta(int numero, int alusnumero);

// --- Settings menu (netgamesets.cpp, front end; its steps in netgamesets.h) ---
// The visual and audio settings; `gamestarted` while a match runs underneath.
void netGameSets(bool gamestarted);

// --- The end of the match (netpeli_loppu.cpp; the screens in netpeli_loppu_piirto.cpp) ---
extern char voittotiimi;  // client: the winning team the host sent (255: nobody)
// The host's victory message for the current mode ("victoryo" or "victoryd"); its length,
// 0 when it does not fit or the mode has no end.
int kirjotaVoitto(Kursori& k);
// A client's "victory..." message of n bytes: the winning team, the mode to show and, after
// a credit match, the winners' scores. False (nothing changed) when it is malformed;
// records naming no pilot of the match are passed over.
bool otaVoitto(const unsigned char* msg, int n);

// Who stands on a victory screen and what it says.
struct NetVoitto {
    int tiimi;               // the winning team (shown + 1); -1: nobody
    int maara;               // pilots drawn
    int paikat[PELAAJIA];    // their slots, in pilot order
    int rivissa;             // places of the row they are spaced over
    int krediitit;           // the "with .. credits" line; -1 none
};
NetVoitto hostinVoitto();
NetVoitto joininVoitto();

void netVictory();        // host: sends the victory message, then shows its screen
void netVictoryLoop();    // the victory screen until Enter or Escape
void drawNetVictoryLoop();      // the host's screen ("draw" when nobody won); swaps buffers
void drawJoinNetVictoryLoop();  // a client's screen ("nobody won"); swaps buffers
// Either picture without the swap (for tools that read pixels).
void piirraNetVoitto(bool hostinRuutu);

#endif
