// The end of a match: the host's end test and the local victory screen.
#ifndef PELILOPPU_H
#define PELILOPPU_H

// The score limit of an objective match: the credits setting of this match, the network one
// (mpcredits) when hosting or joining, the local one (fullcredits) otherwise.
double pisteraja();
// 1 when the match is over, 0 otherwise.
int peliloppu();
// The local victory screen; numero is the winning team of a credit match. Swaps buffers.
void drawVictory(int numero);
// Its picture without the swap (for tools that read pixels).
void piirraVoitto(int numero);

// The pieces of a victory screen, shared with the network match's screens (menu projection
// set, lighting and blending off). The winners `paikat` in a row spaced over `rivissa`
// places, smaller from five places on; leaves red text state on.
void piirraVoittajarivi(const int* paikat, int maara, int rivissa);
// "team", tiimi + 1, "won", and below "with", the credits, "credits" unless they are negative.
void piirraVoittoTekstit(int tiimi, int krediitit);

// The per-pilot table of the victory screens, under the team line, or lower for a draw
// (menu projection set).
void piirraVoittoTaulu(bool tasapeli);

// What the victory screen shows: the winners in slot order and the credit total.
struct Voittajat {
    int tiimi;              // objective modes: the winning team, or -1
    int maara;              // pilots shown
    int paikat[16];         // their slots
    int krediitit;          // credit matches: credits left plus each winner's ship price
};
Voittajat laskeVoittajat();

#endif
