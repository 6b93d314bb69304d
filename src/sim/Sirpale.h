// One 3D debris fragment: sparks, explosions and a ship's break-up pieces.
#ifndef SIRPALE_H
#define SIRPALE_H

struct Sirpale {
    double x, y, z;
    double xv, yv, zv;
    double koko;
    double red, green, blue;
    double maxaika;  // life at birth, used to fade
    int aika;        // remaining life in frames; alive while > 0
    int muoto;       // shape: 0 or 10
};

#endif
