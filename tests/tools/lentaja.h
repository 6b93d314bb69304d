/* The test pilot: flies one slot of a local match to the objective of its mode, from the match
   state the game writes (one line a frame, ZARNU_TRACE) to the three keys a player would hold.
   The end-to-end tests fly it with X key events; the headless arena with the pilot's flags. */
#ifndef LENTAJA_H
#define LENTAJA_H

#ifdef __cplusplus
extern "C" {
#endif

#define LENTAJA_PILOTTEJA 16
#define LENTAJA_KUKKIA 16
#define LENTAJA_DPISTEITA 2

typedef struct {
    double x, y, xv, yv, kulma, pisteet, energia, paino, nopeus, kaantonopeus;
    double vetox, vetoy;  /* the change of velocity the planet's pull gives this frame */
    int kuolema, alus, tiimi;
    int vakionopeus;      /* thrust sets the speed (no pull, no drag) instead of adding to it */
    int pysahtyy;         /* ...and the ship stops when thrust is let go */
    int ainakaasu;        /* thrust is held for the pilot */
    int kaantyy;          /* always flies, each press of thrust turning it round */
} LentajaPilotti;

/* Where a flower is when no pilot carries it (otherwise its carrier's slot). */
#define LENTAJA_KOTONA 100
#define LENTAJA_PUDONNUT 101

typedef struct {
    double x, y, kotix, kotiy;
    int kantaja;  /* at home, dropped in the field, or the carrier's slot */
    int kaytossa;
} LentajaKukka;

typedef struct {
    int freimi, mode, pilotteja, kukkia, dpisteita, sienia;
    LentajaPilotti p[LENTAJA_PILOTTEJA];
    LentajaKukka c[LENTAJA_KUKKIA];
    int dx[LENTAJA_DPISTEITA], dy[LENTAJA_DPISTEITA], dtiimi[LENTAJA_DPISTEITA];
    double sx, sy;
} LentajaTila;

typedef struct {
    int ylos, vasen, oikea, ampuu;
} LentajaNapit;

/* 1 when the line is one whole state record (a cut or foreign line gives 0). */
int lentajaLue(const char* rivi, LentajaTila* t);
/* Where slot s should go next in its mode; 0 when there is nothing to go for. The goal is
   an enemy pilot (its slot in *kohde, else -1) when that one carries the own team's flower. */
int lentajaMaali(const LentajaTila* t, int s, double* mx, double* my, int* kohde);
/* The keys for this frame; edellinen is what was held in the last one. */
LentajaNapit lentajaOhjaa(const LentajaTila* t, int s, LentajaNapit edellinen);

#ifdef __cplusplus
}
#endif

#endif
