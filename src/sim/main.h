// The shared globals of the program: start-up, input, the frame clock and the match records.
#ifndef MAIN_H
#define MAIN_H

#include "Alus.h"
#include "Define.h"
#include "Pati.h"
#include "Player.h"
#include "Sirpale.h"
#include "Star.h"

class Sets;
class Sound;
struct SDL_Rect;

// --- Start-up and window ---
extern bool dserver;              // dedicated mode ("-d")
extern int screenwidth, screenheight;
extern int screenbpp;
extern SDL_Rect** modes;          // full-screen modes SDL reported (null: none, or any size)
extern int modenumber;
extern Sets* sets;

// --- Match flags ---
extern int players;               // pilots in play: slots 0..players-1
extern double fullcredits;        // starting credits, or an objective match's score limit
extern int gamemode;              // 0 credits + chosen ships, 1 plain/random, 2 domination, 3 ctf, 4 mushroom
extern bool pistepeli;            // credit match
extern bool saavalita;            // pilots choose ships on the selection screen
extern bool ekapisteframe;        // the next frame buys the starting ships of a credit match
extern bool hostpeli;             // this machine hosts a network match
extern bool joinpeli;             // this machine is a network client

// --- Frame clock and statistics ---
extern int starttime;
extern int currenttime;
extern float calculatefps;
extern int framecounter, oldframecounter;
extern int framesdrawn;
extern unsigned long calculatedframes, drawedframes;
extern int results, packets;      // game data a network client received

// --- Input ---
extern bool entterpressed, escpressed, spacepressed;
extern bool tabpidetty;           // Tab is held: the scoreboard shows
extern int luetaan;               // text entry: 0 off, >0 reading, 2 = a character arrived
extern unsigned char luettunappi;
extern unsigned char modifier;
extern int sdlnappi;              // SDL key symbol of the last text-entry key
// Presses of the menu keys (the arrows) in the last event pass. A tap whose press and
// release arrive in one pass leaves the pilots' held flags as they were, but still moves a
// menu once; presses no menu reads are dropped at the next pass.
struct ValikkoNapit {
    int ylos, alas, vasen, oikea;
};
extern ValikkoNapit valikkonapit;

// --- Sound and music ---
extern bool musiikkipaalla, efektitpaalla;
extern char** names;              // the music playlist
extern int count;
extern Sound* backgroundsong;
extern bool alotettu;             // the intro is over

// --- Camera ---
extern double camposx, camposy, camposz;

// --- Network nicks and the network match's credits (or objective score limit) ---
extern char netnick[PELAAJIA][11];          // per lobby slot
extern char pelaajanNimi[PELAAJIA][11];     // per pilot of a network match, from its slot's name
extern int mpcredits;
extern char tcpnick[PELAAJIA][PELAAJIA][11];

// --- Match records ---
extern Player* player;            // PELAAJIA pilots
extern Alus* alus;                // ALUKSIA ship types
extern Sirpale* sirpale;          // shared debris pool, sirpaleita entries
extern int sirpaleita;
// First free slot of the shared debris pool at or after `alku`, or -1 when the pool is full.
int vapaaSirpale(int alku);
// A simulation frame opens the search's memory of taken slots before its sprays and the ageing
// pass closes it before it frees any; outside that window every search scans.
void avaaSirpaleVihje();
void suljeSirpaleVihje();
extern int alkusirpaleita;        // break-up fragments per pilot
extern Star* star;                // TAHTIA stars
extern Pati asteroidi[ASTEROIDEJA];
extern Pati pikkumies[PIKKUMIEHIA];
extern int maksimipadit, maksimiepadit;

// --- Functions of the program shell ---
double random(double x);
void processEvents();
struct SDL_keysym;
void handleKeydown(SDL_keysym* keysym);
void handleKeyup(SDL_keysym* keysym);
void exitProgram(int code);
// The run statistics printed after SDL is shut down (frames, time, rates, network bytes).
void printStatistics();
// One tick of the frame clock: sleeps in 2 ms steps until the frame number moves.
void waitFrame();
// Sets the game's OpenGL, resizable video mode at the desktop depth and reads the real size
// back into screenwidth/screenheight; on failure says why on standard error and returns false.
bool asetaVideotila(int width, int height, bool fullscreen);
// The smallest window the menus and the match still fit in.
const int PIENIN_LEVEYS = 320;
const int PIENIN_KORKEUS = 240;
// Moves a window size within the smallest usable one and the largest SDL and X accept at
// the desktop depth; true when it had to move.
bool rajaaIkkunanKoko(int& width, int& height);
// A data file the game cannot do without is missing or unreadable: name it and stop.
void missingDataFile(const char* path, const char* why);

// The ship catalogue and start-up world (tables and steps in Alustuksia.h).
void alota();
void setSoundVolumes();
// The end callback of every background track: the next tune (start tune during the intro).
void test(Sound* sound);

#endif
