// One flying line segment (beams and break-up lines).
#ifndef VIIVAKASA_H
#define VIIVAKASA_H

struct Viivakasa {
    double x1, y1, x2, y2;
    double r, g, b;
    double aika;     // remaining life; alive while > 0
    double xv, yv;   // velocity of the whole segment
};

#endif
