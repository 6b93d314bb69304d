// One exhaust puff of a ship's trail.
#ifndef KAASUJALKI_H
#define KAASUJALKI_H

struct Kaasujalki {
    double x, y;
    double alpha;
    int aika;
};

#endif
