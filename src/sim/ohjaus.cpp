// Steering to a place by the ship's flight traits: round the planet rather than over it,
// towards the goal at a speed it can turn from, leaning against the planet's pull.
#include "ohjaus.h"

#include <cmath>

namespace {

const double PII = 3.14159265358979;

} // namespace

double ohjausKulmaero(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

void kierraPlaneetta(double x, double y, double* mx, double* my)
{
    // Keep well off the planet, but a goal close to it is still flown to.
    const double vaara = std::fmax(14, std::fmin(55, 0.8 * std::hypot(*mx, *my))), kaari = vaara * 1.6;
    const double r = std::hypot(x, y);
    if (r < vaara) {
        *mx = r > 1 ? x / r * kaari : kaari;
        *my = r > 1 ? y / r * kaari : 0;
        return;
    }
    const double bx = *mx - x, by = *my - y;
    const double pituus2 = bx * bx + by * by;
    if (pituus2 < 1)
        return;
    const double osa = -(x * bx + y * by) / pituus2;
    if (osa <= 0 || osa >= 1)
        return;
    double cx = x + osa * bx, cy = y + osa * by;
    double c = std::hypot(cx, cy);
    if (c >= vaara)
        return;
    if (c < 1) {
        cx = -by;
        cy = bx;
        c = std::hypot(cx, cy);
    }
    *mx = cx / c * kaari;
    *my = cy / c * kaari;
}

OhjausNapit ohjaaPaikkaan(const OhjausRunko* p, double mx, double my, int ylosEnnen)
{
    OhjausNapit n = {0, 0, 0};
    kierraPlaneetta(p->x, p->y, &mx, &my);
    const double ex = mx - p->x, ey = my - p->y;
    const double d = std::hypot(ex, ey);
    if (d < 1e-6)
        return n;
    double ero;
    if (p->vakionopeus) {
        // Thrust sets the speed: point at the goal; a ship that stops thrusts when it points
        // there, one that never stops only steers.
        const int lentaa = p->ainakaasu || p->kaantyy;
        ero = ohjausKulmaero(std::atan2(ey, ex) * 180 / PII, p->kulma);
        if (!lentaa)
            n.ylos = std::fabs(ero) < 20;
        if (p->kaantyy)
            n.ylos = std::fabs(ero) > 120 && !ylosEnnen; // each new press turns it round
        if (lentaa && !n.ylos && p->kaantonopeus > 0) {
            // A goal inside the circle it turns on is never reached by turning: fly straight on
            // until it is outside (or behind, where this ship turns round at once).
            const double sade = p->nopeus / (p->kaantonopeus * PII / 180);
            const double k = p->kulma * PII / 180, puoli = ero > 0 ? 1 : -1;
            const double kx = p->x - std::sin(k) * sade * puoli, ky = p->y + std::cos(k) * sade * puoli;
            if (std::hypot(mx - kx, my - ky) < sade * 1.05)
                return n;
        }
    } else {
        // The wanted change of velocity: towards the goal, slower near it, plus what the
        // planet's pull takes away over the next forty frames.
        const double v = std::fmin(0.3, 0.01 * d + 0.04);
        const double ax = ex / d * v - p->xv - 40 * p->vetox;
        const double ay = ey / d * v - p->yv - 40 * p->vetoy;
        ero = ohjausKulmaero(std::atan2(ay, ax) * 180 / PII, p->kulma);
        n.ylos = std::fabs(ero) < 30 && std::hypot(ax, ay) > 0.01;
    }
    const double tarkkuus = std::fmax(1.5, p->kaantonopeus / 2);
    if (ero > tarkkuus)
        n.vasen = 1;
    else if (ero < -tarkkuus)
        n.oikea = 1;
    return n;
}
