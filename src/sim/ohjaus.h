/* Steering a ship to a place by its own flight traits, round the planet: the keys a careful
   player would hold. The computer pilots of the objective matches fly by it, and so does the
   end-to-end tests' pilot (a C program), hence the plain C interface. */
#ifndef OHJAUS_H
#define OHJAUS_H

#ifdef __cplusplus
extern "C" {
#endif

/* What the steering needs to know of a ship now. */
typedef struct {
    double x, y, xv, yv, kulma;    /* position, velocity, heading in degrees */
    double nopeus, kaantonopeus;   /* thrust (or speed) and turning rate of its row */
    double vetox, vetoy;           /* the change of velocity the planet's pull gives this frame */
    int vakionopeus;               /* thrust sets the speed (no pull, no drag) instead of adding to it */
    int pysahtyy;                  /* ...and the ship stops when thrust is let go */
    int ainakaasu;                 /* thrust is held for the pilot */
    int kaantyy;                   /* always flies, each press of thrust turning it round */
} OhjausRunko;

typedef struct {
    int ylos, vasen, oikea;
} OhjausNapit;

/* A goal (*mx, *my) behind the planet becomes a point beside it on the way there. */
void kierraPlaneetta(double x, double y, double* mx, double* my);

/* The keys that take the ship to (mx, my), going round the planet; ylosEnnen is whether thrust
   was held in the last frame (a ship that turns round on each press needs it). */
OhjausNapit ohjaaPaikkaan(const OhjausRunko* r, double mx, double my, int ylosEnnen);

/* Degrees from b to a, within -180..180. */
double ohjausKulmaero(double a, double b);

#ifdef __cplusplus
}
#endif

#endif
