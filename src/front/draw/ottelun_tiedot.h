// What a match tells its players beyond the world: whose ship is whose, why a pilot died and
// when it is back, the kill feed, the scoreboard under Tab and the goal of an objective match.
// The texts come from plain functions so that tests read them without a picture.
#ifndef OTTELUN_TIEDOT_H
#define OTTELUN_TIEDOT_H

#include <cstddef>

#include "tilasto.h"

class Player;

// Seconds the kill feed keeps a death, and the goal line stands at the start of a match.
const int SYOTE_SEKUNTEJA = 5;
const int TAVOITE_SEKUNTEJA = 5;

// The name a pilot goes by: its nickname in a network match, "player N" otherwise.
void pilotinNimi(int i, char* teksti, size_t koko);
// "destroyed by player 2", "destroyed by the planet", "destroyed by own shot", "destroyed".
void kuolinteksti(const Kuolinilmoitus& k, char* teksti, size_t koko);
// The record of pilot i's last death from the match statistics (empty entry when none).
Kuolinilmoitus viimeisinKuolema(int i);
// A dead pilot still in the match: its panel shows why it died and when it is back, in the
// lines the keys of a match's first seconds would take.
bool kuolinriviNakyy(const Player& p);
// Whole seconds, rounded up, until a dead pilot is back in the match.
int sekunnitTakaisin(const Player& p);
// The text above pilot i's ship, or null: "P1".."P4" for a pilot at this machine's keys in a
// local match, the nickname of a pilot at this machine in a network match.
const char* merkkiTeksti(int i);
// The kill feed entry n (0 newest) while it is younger than SYOTE_SEKUNTEJA, or null; its
// age in seconds in `ika`.
const Kuolinilmoitus* syotteenRivi(int n, double& ika);
// The goal of the objective mode being played for its first seconds, or null.
const char* tavoiteTeksti();
// While a client is on its way back to its match after a lost connection, the line that says
// so (written into `teksti`); null otherwise.
const char* paluuTeksti(char* teksti, size_t koko);

// The pieces of the picture. Markers go in the world, after the ships, in the sprite state;
// the rest in the head-up frame (the panel's line inside its own transform).
void piirraMerkit();
void piirraKuolinrivi(const Player& p);
void piirraTapposyote();
void piirraTavoiteRivi();
void piirraPaluuRivi();
// The scoreboard, while Tab is held.
void piirraPistetaulu();
// The per-pilot table of the scoreboard and the victory screen, rows from the top at `y`
// in units of the current matrix, `rivivali` apart, glyphs `koko`.
void piirraPilottitaulu(float x, float y, float rivivali, float koko);

#endif
