// The local pilots' controls: which key or gamepad input each of a pilot's six buttons
// answers to, the defaults, the file they are kept in, and the gamepads found at start-up.
#ifndef OHJAIMET_H
#define OHJAIMET_H

#include <cstddef>
#include <string>

class Player;

// The four pilots at this machine's keyboard and gamepads.
const int OHJATTAVIA = 4;

// A pilot's buttons, in the order the controls screen and the file list them.
enum Ohjainnappi { NAPPI_KAASU, NAPPI_ALAS, NAPPI_VASEN, NAPPI_OIKEA, NAPPI_AMPU, NAPPI_ERIKOINEN, NAPPEJA };

enum SidontaLaji {
    SIDONTA_EI,       // the button answers to nothing
    SIDONTA_NAPPAIN,  // a key: koodi is its SDLKey
    SIDONTA_NAPPI,    // a gamepad button: koodi is its number
    SIDONTA_HATTU,    // a gamepad hat direction: koodi the hat, suunta one SDL_HAT_ bit
    SIDONTA_AKSELI,   // a gamepad axis direction: koodi the axis, suunta -1 or +1
};

// One input. Gamepad inputs name their gamepad by its index at start-up (laite 0..).
struct Sidonta {
    int laji;
    int laite;
    int koodi;
    int suunta;
};

bool samaSidonta(const Sidonta& a, const Sidonta& b);

// The binding of every pilot's every button, and the device its row shows: 0 the keyboard,
// k the k-th gamepad (whose default layout was applied).
struct Ohjaimet {
    Sidonta nappi[OHJATTAVIA][NAPPEJA];
    int laite[OHJATTAVIA];
};

extern Ohjaimet ohjaimet;

// The keys of each pilot as the game has always had them, and how many pilots must be in
// play for a pilot's buttons to act (pilot 1's always act).
Sidonta oletusSidonta(int pilotti, int nappi);
int vahimmatPelaajat(int pilotti);
Ohjaimet oletusOhjaimet();

// A gamepad's layout for a pilot: the stick (or the hat, on a pad without axes) turns and
// pulls down, buttons 1, 2 and 3 thrust, fire and use the special.
void asetaPeliohjain(Ohjaimet& o, int pilotti, int laite, int akseleita);

// The match button other than (pilotti, nappi) that already answers to `s`: true and its
// pilot and button in *haltija; "none" is held by nobody.
struct Haltija {
    int pilotti;
    int nappi;
};
bool sidontaVarattu(const Ohjaimet& o, const Sidonta& s, int pilotti, int nappi, Haltija* haltija);

// --- Names, as the screen shows them and the file keeps them ---
// A key by SDL's name ("up", "w", "right shift"; "keypad 8" for SDL's "[8]"), "gamepad 1
// button 3", "gamepad 2 hat 1 up", "gamepad 1 axis 2 -" (all counted from 1), "none".
void sidonnanNimi(const Sidonta& s, char* kohde, size_t koko);
// The inverse of sidonnanNimi, also taking "key #N" for a key SDL has no name for.
bool lueSidonta(const char* teksti, Sidonta* s);
const char* napinNimi(int nappi);  // "thrust", "down", "left", "right", "fire", "special"

// --- The file ---
// The name of the player's file the controls are kept in, beside the settings (omaTiedosto).
const char* ohjainTiedosto();
// The text of the file: a comment line, then for each pilot "pilot N device = ..." and one
// "pilot N button = binding" line per button.
std::string ohjaintenTeksti(const Ohjaimet& o);
// Reads the text of a controls file into `o` (which starts at the defaults). A line that is
// not understood, names an unknown pilot, button or input, or binds an input a match button
// read before already holds, is named on standard output and leaves its button at its
// default; a default that clashes with what the file set leaves that button unbound.
void lueOhjaimet(const char* teksti, Ohjaimet& o);
// The file at `polku`, or the defaults when there is none (a file that cannot be read is
// named on standard output).
Ohjaimet lataaOhjaimet(const char* polku);
// Saves the player's controls file as the settings are saved (tallennaOma: whole or not at all);
// false and a line on standard output when it fails.
bool tallennaOhjaimet(const Ohjaimet& o);

// --- Gamepads ---
// Opens every joystick SDL finds (the joystick subsystem is started here), lists them on
// standard output and in the list of gamepads found. Their count and names for the controls screen.
void avaaPeliohjaimet();
// The list itself: a gamepad added as start-up adds each one found (tests add their own), and
// emptied.
void lisaaPeliohjain(const char* nimi, int akseleita);
void unohdaPeliohjaimet();
int peliohjaimia();
const char* peliohjaimenNimi(int laite);
int peliohjaimenAkselit(int laite);

// How far an axis must lean to press its direction (of 32767), and to be taken as the new
// binding on the controls screen.
const int KUOLLUT_ALUE = 8000;
const int KAAPPAUS_RAJA = 16000;

// --- The input layer (Main_input.cpp) ---
// While on, the next key press (other than Escape and Enter) or gamepad input is kept in
// `saatu` instead of moving any button; the controls screen turns it on and off.
struct Kaappaus {
    bool paalla;
    bool saatu;
    Sidonta sidonta;
};
extern Kaappaus kaappaus;

// The flags of every pilot's buttons that answer to a key, a gamepad button, hat or axis.
void asetaNappain(int key, bool down);
void asetaPeliohjainNappi(int laite, int nappi, bool down);
void asetaHattu(int laite, int hattu, int arvo);
void asetaAkseli(int laite, int akseli, int arvo);

// The presses of each pilot's buttons in this event pass (zeroed at its start): a press and
// its release may both land in one pass, and leave the held flag as it was. The match reads
// the flags; screens that step once per press read these.
extern int painallukset[OHJATTAVIA][NAPPEJA];
// The presses of one button in this pass: the count, or one for a flag no counted press set
// (a computer pilot's, or a test's); both are used up.
int otaPainallukset(int& laskuri, bool& lippu);
// The same for button `nappi` of `p`, one of the pilots at this machine's controls (another
// pilot has only its flag).
int otaNapinPainallukset(Player& p, int nappi);
// Forgets this pass's presses of `p`'s buttons (a computer pilot presses its own).
void unohdaPainallukset(const Player& p);

// The short name the compact lines use: a key's name, "pad1 b2", "pad1 hat up", "pad1 axis1-".
void lyhytNimi(const Sidonta& s, char* kohde, size_t koko);
// The keys of each human pilot stand beside its panel in the first seconds of a local match:
// fully for NAPPIOHJE_MS, then fading out over NAPPIOHJE_HAIPUU_MS. The start is the
// currenttime of the match's start, -1 for none.
const int NAPPIOHJE_MS = 5000;
const int NAPPIOHJE_HAIPUU_MS = 2000;
extern int nappiohjeAlkaa;
// The hint's opacity at currenttime `nyt`: 1, falling linearly to 0, or 0.
float nappiohjeenNakyvyys(int nyt);

// A compact line of a pilot's bindings for the menus, thrust, down, left and right first:
// "P1: up down left right, fire right shift, special right ctrl".
void pilotinNapit(int pilotti, char* kohde, size_t koko);

#endif
