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

// Where a victory screen puts its per-pilot table and its row of winners. The table's rows
// go from the top at `taulunY` (at the table's depth), `rivivali` apart, glyphs `koko`; the
// row of winners is drawn at `skaala`, `lasku` lower than its usual place in its own units.
struct VoittoAsettelu {
    float taulunY, rivivali, koko, skaala, lasku;
};
// With many pilots the table's rows step closer and its glyphs shrink so that its last row
// stays above the tallest of the winners `paikat` (spaced over `rivissa` places); only what
// still does not fit at the smallest glyphs that read makes the row of winners small and
// moves it down. A table that fits is laid out as it always was.
VoittoAsettelu voittoAsettelu(const int* paikat, int maara, int rivissa, bool tasapeli);

// The pieces of a victory screen, shared with the network match's screens (menu projection
// set, lighting and blending off). The winners `paikat` in a row spaced over `rivissa`
// places, at the layout's scale (smaller from five places on); leaves red text state on.
void piirraVoittajarivi(const int* paikat, int maara, int rivissa, const VoittoAsettelu& a);
// "team", tiimi + 1, "won", and below "with", the credits, "credits" unless they are negative.
void piirraVoittoTekstit(int tiimi, int krediitit);

// The per-pilot table of the victory screens, under the team line, or lower for a draw
// (menu projection set).
void piirraVoittoTaulu(const VoittoAsettelu& a);

// What the victory screen shows: the winners in slot order and the credit total.
struct Voittajat {
    int tiimi;              // objective modes: the winning team, or -1
    int maara;              // pilots shown
    int paikat[16];         // their slots
    int krediitit;          // credit matches: credits left plus each winner's ship price
};
Voittajat laskeVoittajat();

#endif
