// One background star.
#ifndef STAR_H
#define STAR_H

struct Star {
    double x, y, z;
    double xv, yv, zv;
    double r, g, b;
    double koko;
};

#endif
