// The network match's settings menu, step by step: its working values, what each row does
// to them and applying them, so that tests drive it without a window.
#ifndef NETGAMESETS_H
#define NETGAMESETS_H

#include "Menu.h"

// The working copies, taken from the settings (and the running frame rate) when the menu
// opens and written back only by "apply & save settings".
struct NetAsetukset {
    int tempwidth, tempheight;
    int tempfull;
    int tempcam;
    int tempmus, tempef;
    int tmv, tsv;       // music and sound volume 0..100
    int tfp;            // frames per second
};

enum NetAsetusRivi {
    NA_RESOLUUTIO, NA_FULLSCREEN, NA_KAMERA, NA_MUSIIKKI, NA_EFEKTIT, NA_MUSIIKKIVOIMAKKUUS,
    NA_AANIVOIMAKKUUS, NA_FPS, NA_DETAIL, NA_TALLENNA, NA_JATKA, NA_POISTU, NETASETUSRIVEJA
};

// The window sizes the menu steps through, smallest first.
const int NETRESOLUUTIOITA = 11;
extern const int netresoluutiot[NETRESOLUUTIOITA][2];

NetAsetukset lueNetAsetukset();
// The last row a pass may reach: "exit multiplayer" only while a match runs.
int viimeinenNetRivi(bool gamestarted);
// One key on a row: suunta -1 left, +1 right, 0 Enter. The detail goes into the settings at
// once; the rest changes working values only. "fps:" changes only when `fpsSallittu`.
void muutaNetAsetusta(NetAsetukset& a, int rivi, int suunta, bool fpsSallittu);
// "apply & save settings": the record, the frame rate, the debris sizes, a new video mode
// (through `aseta`; null: the game's own), music, effects, during a match fresh sounds for
// every pilot, new debris arrays, the file.
void otaNetAsetuksetKayttoon(const NetAsetukset& a, bool gamestarted, VideotilanAsettaja aseta);
// The keys of one pass: Up/Down move with wrap-around, Left/Right/Enter act on the row,
// Escape takes the last row and acts. True when the menu is to close ("resume", or
// "exit multiplayer", which also sets netGameQuit).
bool netAsetusAskel(NetAsetukset& a, int& selection, bool gamestarted);

// The picture, from the selection and the working values; swaps buffers.
void netGameSetsDraw(int selection);
// Its picture without the swap, with the values given.
void piirraNetAsetukset(int selection, const NetAsetukset& a, bool gamestarted);

#endif
