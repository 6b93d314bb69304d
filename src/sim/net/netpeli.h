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
struct pikkumiessiirto;

// --- Host and client ---
extern bool netGameQuit;                 // ends the match loop
extern unsigned short netframe;          // host: state messages sent; client: received
extern unsigned short netframe2;         // client: state messages already simulated

// --- Host (netpeli.cpp) ---
extern int yhteyksia;                    // client connections still in the match
extern int asteroidipaivitysaika;        // frames until one more asteroid is refreshed
extern int paivitettavaasteroidi;        // the next asteroid to refresh, 0..19
// Changes of projectile slots one state message may carry, primary and special together.
const int PATIBUDJETTI = 30;
// Sized for the longest state message (16 pilots, 20 asteroids, every list full).
const int PELIPUSKURI = 64000;

// The host's start of a match: connections counted, every pilot alive with its credits (or
// no score) and a random ship, respawn states set for the mode, the objectives placed.
void aloitaHostPeli();
void hostKuuntelePeli();
// Takes `result` bytes from connection i and handles every whole message among them.
void hostKasittele(unsigned char* msg, int result, int i);
// One whole message from connection i ("nap", "alusv", a late "tiimit saatu").
void hostPeliViesti(int i, unsigned char* msg, int pituus);
// Writes this frame's "pal" into `msg` (moving the announcement states on); its length.
int kirjotaPal(unsigned char* msg, int koko);
void hostLahetaPeli();
void playeritUudestaanJuttu();
void hostPeliNetwork();
// One network frame of the host: receive, simulate, respawns, send.
void hostPeliFreimi(int framecount);
// Frames one pass of the host simulates: those due since frame `viimeinen`, at most `raja`;
// the rest wait for the next passes.
int hostinFreimit(int viimeinen, int nyt, int raja);

// --- Client (netpeli.cpp) ---
// A little man's transfer from the host: true when it names one of ours and its numbers are numbers.
bool kelpaaSiirto(const pikkumiessiirto& s);
// Applies it: place, energy and life, standing still, firing again after `ampumisviive` frames.
void otaSiirto(const pikkumiessiirto& s, short ampumisviive);
extern char pelaajanumero[PELAAJIA];     // per local player: the pilot it must choose a ship for
// The host's victory message arrived: the loop shows the victory screen after its pass.
// Its bytes stay in voittoviesti for the screen.
extern bool voittoSaapui;
extern unsigned char voittoviesti[12 + 4 * PELAAJIA];
extern int voittoviestinPituus;

// The client's start of a match: every pilot alive without projectiles, the local players'
// buttons cleared, the objectives placed.
void aloitaJoinPeli();
void joinKuuntelePeli();
// Takes `result` received bytes and applies every whole message among them, in order; a
// message cut by the end of the bytes waits for the rest.
void kasittelePeliMsg(unsigned char* msg, int result);
// One whole message from the host.
void joinPeliViesti(int i, unsigned char* msg, int pituus);
void lahetaNapitHostille();
// A projectile the host told of, into its owner's slot with its ship's lifetime, energy and
// size; null (nothing changed) when it names no pilot or slot of this match.
struct netPati;
struct Pati;
Pati* otaUusiPati(const netPati& n, bool erikois);
// "alusv": the ship a local player chose for pilot `pilotti`; false when the send failed.
bool lahetaAlusvalinta(int pilotti, int tyyppi);
// The ship choices the host asked for ("p2a"), each through netAlusvalinta; headless, a
// random ship the pilot can afford is sent.
void joinValinnat();
void joinPeliNetwork();
// State messages one pass of the client simulates: the new ones (the 16-bit counters wrap),
// at most `raja`; `simuloituja` (the client's netframe2) moves on by them.
int klientinFreimit(unsigned short saapuneita, unsigned short& simuloituja, int raja);

// --- The host's match loop (netpeli_hostsilmukka.cpp), shared by the game and the server ---
// What a pass does besides the network and the frame step; every step but the first may be empty.
struct HostinKierros {
    void (*odotaFreimi)();          // until the clock's frame (framecounter) moves on
    void (*ennenFreimia)();         // before every simulated frame (the window's keys)
    void (*kierroksenLopuksi)();    // after the frames of a pass (drawing, sound, menus)
    void (*voitonJalkeen)();        // after the victory message went out (the victory screen)
};
// Starts the host's match and runs it until netGameQuit; a match that is over sends the
// victory message first.
void ajaHostPeli(const HostinKierros& k);

// --- The client's match loop (netpeli_joinsilmukka.cpp), shared by the game and the headless client ---
struct Ennuste;
// What a pass does besides the network, the frame steps and the picture's prediction; every
// step may be empty.
struct JoininKierros {
    void (*ennenFreimia)();               // before every frame step (the window's keys, a pilot)
    void (*piirra)(const Ennuste& e);     // the picture of the pass
    void (*kierroksenLopuksi)();          // after the picture (keys, sound)
    void (*voitonJalkeen)();              // after the victory message arrived (the victory screen)
    void (*valikot)();                    // last in a pass that goes on (the settings menu)
};
// Starts the client's match and runs it until netGameQuit or the victory.
void ajaJoinPeli(const JoininKierros& k);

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

// Host: the victory message to every client (and the line saying so on standard output);
// its length, 0 when the mode has none.
int lahetaVoitto();
void netVictory();        // host: sends the victory message, then shows its screen
void netVictoryLoop();    // the victory screen until Enter or Escape
void drawNetVictoryLoop();      // the host's screen ("draw" when nobody won); swaps buffers
void drawJoinNetVictoryLoop();  // a client's screen ("nobody won"); swaps buffers
// Either picture without the swap (for tools that read pixels).
void piirraNetVoitto(bool hostinRuutu);

#endif
