// One projectile; the same record holds asteroids, little men and slime blobs.
#ifndef PATI_H
#define PATI_H

struct Pati {
    float x, y;      // position
    float xv, yv;    // velocity, units per frame
    float kulma;     // direction, degrees
    float energia;   // destroyed when below the kind's limit
    float r, g, b;   // colour
    float alku;      // per-kind start value
    float koko;      // size
    short aika;      // remaining life in frames; alive while > 0
    short ampumisviive; // delay counter of kinds that fire from their projectiles
};

#endif
