// The screens outside a match: main menu, settings, player set-up and the local-match menu.
// Each menu is a loop, a few small key/apply functions that tests can drive, and a picture.
#ifndef MENU_H
#define MENU_H

class Sets;

// --- The menus ---
void mainmenu();
void drawmenu(int selection);
void asetusmenu();
void drawAsetusmenu(int selection, int twidht, int theight, int tfull, int tai, int tmus, int tef, int tcr,
                    int tfps, int tmv, int tsv, int tp);
void playerMenu();
void drawPlayerMenu(int selection, int selectionrivi);
void onePlayerGameMenu();
void drawOnePlayerGameMenu(int selection);
void piirraPaikallinenValikko(int selection);  // without the swap

// --- The loop shape every menu shares (Menu.cpp) ---
// Reads Up/Down and the one-shot keys for a list of items 0..viimeinen: each press of Up or
// Down since the last look moves one row with wrap-around (used up), Escape picks the last
// item. True when Enter or Escape asks the menu to act on the selection.
// A press is a menu key's press in the last event pass (valikkonapit) or, when there was
// none, pilot 0's flag of that button (its gamepad, or a key bound elsewhere).
bool lueValikkoNapit(int& selection, int viimeinen);
// Left or Right pressed since the last look, used up: -1, +1 (Left wins when both), or 0.
int lueValikonSivu();
// Any of Up, Down, Left and Right pressed since the last look, all used up.
bool lueValikonLiike();
// One tick of the frame clock, marked as handled.
void odotaValikkoFreimi();
// Clears what an action may have left pressed, so it does not act again in the next menu.
void tyhjennaValikkoNapit();

// --- The look every menu shares (Menu_piirto.cpp) ---
// The view of the menu screens: widened until their layouts fit the window, whatever its shape.
// Screens outside the menus that lay text out the same way (ship selection, victory) use it too.
void asetaValikkoProjektio();
void palautaProjektio();
// Clears, then draws the background picture of the texture slot and a translucent panel
// over x0..x1, y0..y1 (text units at z = -40); leaves red text state on.
void aloitaValikkoKuva(int taustapaikka, float x0, float y0, float x1, float y1);
// Red menu text at z = -40.
void valikkoTeksti(float x, float y, const char* text);
// A line that tells the key to go on, white and centred at height y of the text plane
// (below the view's bottom: just above it), in a projection of its own; the GL state is kept.
void vihjeRivi(const char* teksti, float y = -100);
// The spinning arrow at (x, y) in arrow space, scaled; `vasemmalle` points it the other way.
void piirraValikkoNuoli(float x, float y, float sx, float sy, float sz, bool vasemmalle);
// Where the arrow stands for a row of text at height y.
float nuolenY(float tekstiY);
// Where the arrow stands for text at x.
float nuolenX(float tekstiX);
// The compact lines of the bindings of pilots 0..n-1 (at most four; a computer pilot says so
// when `ihmiset`), from y downwards in small text.
void piirraPilottienNapit(float x, float y, int n, bool ihmiset);
// Swaps the picture in and turns the arrow on for the next one.
void lopetaValikkoKuva();
// The same without the swap (for tools that read pixels).
void paataValikkoKuva();

// --- Video modes of start-up and the settings menu (Menu_asetukset.cpp) ---
struct SDL_Rect;
// The index in `lista` (SDL's full-screen modes, largest first) for a configured width:
// each mode no wider than it is taken while the index is still 0.
int valitseModenumber(SDL_Rect** lista, int leveys);
// Sets a video mode and reads the real size back; false when SDL refuses (asetaVideotila).
typedef bool (*VideotilanAsettaja)(int width, int height, bool fullscreen);
// The start-up mode at screenwidth x screenheight: full screen when the settings ask for it,
// else a window. A refused full screen or window falls back to a 640 x 480 window and stores
// it in the record (not in the file); a refused window says so, naming "sets.txt" and the size.
// False when no mode could be set.
// A window larger than the desktop is first cut to the largest listed mode that fits the
// desktop and the asked size, said on standard error with both sizes.
bool avaaAloitusVideotila(VideotilanAsettaja aseta);
// The desktop's size before the game's first mode (0: not known, nothing is cut).
extern int tyopoytaLeveys, tyopoytaKorkeus;
// The largest mode of `lista` no larger than leveys x korkeus that fits the desktop, when the
// asked size does not; false (sizes unchanged) when it fits or no listed mode does.
bool sovitaTyopoydalle(SDL_Rect** lista, int& leveys, int& korkeus);

// --- Settings menu logic (Menu_asetukset.cpp) ---
// The values the settings menu edits before they are applied.
struct AsetusArvot {
    int width, height;
    int fullscreen;
    int ai;
    int musics, efects;
    int credits;
    int fps;
    int musicvolume, soundvolume;
    int players;
};

enum AsetusKohta {
    KOHTA_RESOLUUTIO, KOHTA_FULLSCREEN, KOHTA_PELAAJAT, KOHTA_MUSIIKKI, KOHTA_EFEKTIT, KOHTA_KREDIITIT,
    KOHTA_FPS, KOHTA_MUSIIKKIVOIMAKKUUS, KOHTA_AANIVOIMAKKUUS, KOHTA_PELAAJAVALIKKO, KOHTA_OHJAIMET, KOHTA_KAMERA,
    KOHTA_DETAIL, KOHTA_TALLENNA, KOHTA_TALLENNA_JA_POISTU, ASETUSKOHTIA
};

// What an item asks the settings loop to do beyond changing values.
enum AsetusToiminto {
    ASETUS_MUUTETTU, ASETUS_PELAAJAVALIKKO, ASETUS_OHJAIMET, ASETUS_TALLENNA, ASETUS_TALLENNA_JA_POISTU
};

AsetusArvot lueAsetusArvot(const Sets& s);
// One decrease (suunta -1) or increase (+1) of the item. Working values change; the camera,
// the detail and the two volumes go into the record at once, as the menu shows them live.
AsetusToiminto muutaAsetusta(AsetusArvot& a, int kohta, int suunta);
// A changed pilot count: every slot below it is reset for a new match, with a random
// ship when `uudetAlukset` (the apply items) and keeping its ship otherwise.
void asetaPelaajamaara(int maara, bool uudetAlukset);
// Every apply step: record, pilots, video mode, music, effects, sounds, debris, file.
void otaAsetuksetKayttoon(const AsetusArvot& a);
// The apply steps both settings menus share once the record and screenwidth/screenheight hold
// the new values: the video mode when asked (`aseta` sets it up for OpenGL; null: the game's
// own, ending the program when refused), music switched on or off, the effects flag and
// volumes, fresh sound copies for every pilot when asked, new debris arrays, the file.
void otaLaitteetKayttoon(bool uusiVideotila, bool musiikki, bool efektit, bool uudetAanet,
                         VideotilanAsettaja aseta);
// Steps both settings menus share: a value past either end of lo..hi wraps to the other end;
// the fps step (-1 or +1); the volume step, fine (1) while pilot 0's or 1's fire is held.
int kierra(int arvo, int lo, int hi);
int vaihdaFps(int fps, int suunta);
int voimakkuudenAskel();
// The keys of one settings-menu pass acted on (opening the player set-up when asked);
// true when the menu is to close.
bool asetusmenunAskel(AsetusArvot& a, int& selection);

// --- Player set-up logic (Menu.cpp) ---
enum { SARAKE_IHMINEN, SARAKE_TIIMI };
// The cursor of the set-up table: `rivi` 0..players (the last row leaves), `sarake` the column.
struct PelaajaKursori {
    int rivi;
    int sarake;
};
// Left/Right/Up/Down of pilot 0 move the cursor (the flags are used up).
void liikutaPelaajaKursoria(PelaajaKursori& k);
// Enter or Escape on the cursor; true when the set-up screen should close.
bool toimiPelaajaKursorilla(PelaajaKursori& k);
// The keys of one set-up pass: the cursor moves, then Enter acts on it and Escape acts
// on the leaving row; true when the screen is to close.
bool pelaajaValikonAskel(PelaajaKursori& k);

// --- Local match logic (localgame.cpp) ---
// The rules a running local match follows: its backlog limit and its end test.
enum PaikallinenPeli { PELI_VAPAA, PELI_KREDIITIT, PELI_DOMINOINTI, PELI_LIPPU, PELI_SIENI };
enum PaikallisenValikonKohta {
    KOHTA_SATUNNAISET, KOHTA_JATKA, KOHTA_KREDIITTIPELI, KOHTA_KREDIITIT_SATUNNAISET, KOHTA_DOMINOINTI,
    KOHTA_LIPPU, KOHTA_SIENI, KOHTA_ASETUKSET, KOHTA_PELIN_OHJAIMET, KOHTA_POISTU
};
// A ship type for a new match, 0..23.
int satunnainenAlus();
// Sets the match flags and the pilots up for one of the starting items (not "Resume Game").
void alustaPaikallinenPeli(int kohta);
// The rules of an item; "Resume Game" keeps a credit match a credit match and makes anything else plain.
PaikallinenPeli pelinSaannot(int kohta);
// How far the simulation may lag behind the clock: may move oldframecounter on.
void rajaaJalkea(PaikallinenPeli peli);
// The end test of the rules after the frames of a pass.
bool paikallinenPeliOhi(PaikallinenPeli peli);
// The team with the best whole score (team 0 when nobody scores above -2).
int voittajaTiimi();
// "Resume Game": a credit match is set to hand out ships again in its next frame (false);
// anything else is to run as a plain match (true), see jatkaVapaana.
bool valmisteleJatko();
// The flags a resumed match that was not a credit match takes on every pass.
void jatkaVapaana();
// Runs the match loop until Escape or the end; true when the match ended.
bool pelaaPaikallinen(PaikallinenPeli peli, bool jatkoVapaana);

#endif
