// Buying ships in a credit match: what a pilot can pay for, random ships, a confirmed entry
// of the selection screen and the computer pilots' preferred ships. Shared by the local and
// the network ship selection; no drawing, so the rules run headless.
#ifndef ALUSOSTO_H
#define ALUSOSTO_H

class Alus;
class Player;

const int SATUNNAINEN_VALINTA = 24;   // the "random ship" entry after the 24 ship types
const int EIVARAA_VALINTA = 2;        // where the cursor jumps when the pilot cannot pay

// A ship type 0..23 from trunc(random(24)); random(24) can be 24 itself, which is drawn again.
int arvoAlus();
// The pilot's credits reach ship type k's price.
bool varaa(float pisteet, int k);
// Some ship type is within the credits.
bool jokinVaraa(float pisteet);
// Random ships until one is within the credits; -1 when none is.
int arvoVarattava(float pisteet);

// A confirmed entry 0..24 of the selection screen: the ship type to buy, or -1. Entry 24
// draws a random ship the credits reach (-1 only when none does). A ship too dear, or an
// entry that is no ship, moves `valinta` to EIVARAA_VALINTA and gives -1.
int valinnanAlus(int& valinta, float pisteet);

// A computer pilot's preferred ship against (or, in a network match, after) ship `a`, from
// one draw of trunc(random(100)); -1 when it has none and takes a random ship.
int suosikkiAlus(const Alus& a);
// Below 50 credits the aim must be payable: no aim (-1) becomes a random ship, and random
// ships are drawn while the aim costs more than the credits. Unchanged when nothing is payable.
int varattavaTavoite(int tavoite, float pisteet);
// The network computer pilot's next ship after flying `nykyinen`: its preference, payable
// below 50 credits, else a random payable ship; -1 when it can pay for none.
int tietokoneenNetAlus(const Alus& nykyinen, float pisteet);

// Respawns the pilot on ship type k and takes its price from the credits.
void ostaAlus(Player& p, int k);

#endif
