// Draws every texture picture of the game, the intro ground and the window icon.
// Usage: gen_textures <run dir> [name ...]   (no names: all of them)
// Sprites that the game draws additively are bright shapes on pure black; the borders of
// every sprite are exactly black so no square edge ever shows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "glyphs.h"
#include "kit.h"

namespace {

const double PI = 3.14159265358979323846;

// Written as two comparisons, so a NaN fails both and comes back unchanged. Infinities do land on
// 0 or 1.
double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Eased step: 0 up to e0, 1 from e1 on, with zero slope at both ends so no crease shows. Halfway
// gives exactly 0.5, e.g. smooth(0.8, 0.97, 0.885). e0 and e1 must differ, since their difference
// is the divisor. Callers write 1 - smooth(...) for a falling edge.
double smooth(double e0, double e1, double x) {
    double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// Takes a distance that is already squared, and s2 is the squared distance at which the value has
// dropped to 1/e, about 0.37. So gauss(d2, 0.015) has a radius of about 0.12, the square root of
// 0.015. Passing (r - r0) squared instead of r squared turns the spot into a ring of radius r0.
double gauss(double d2, double s2) { return std::exp(-d2 / s2); }
double mix(double a, double b, double t) { return a + (b - a) * t; }

struct Rgb { double r, g, b; };

// Fills an N x N sprite from a function of (u, v) in -1..1 with v pointing up (the top of the
// picture is the direction of flight for sprites the game turns to their heading), then fades
// everything to black towards the edge.
Image sprite(int n, const std::function<Rgb(double, double)>& fn) {
    Image img(n, n);
    const int ss = 3;  // supersampling keeps thin shapes smooth at small sizes
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double acc[3] = {0, 0, 0};
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i) {
                    // The samples sit at 1/6, 1/2 and 5/6 of the pixel, symmetric about its
                    // centre, so mirrored shapes stay mirrored. v is flipped because picture rows
                    // count downwards.
                    double u = ((x + (i + 0.5) / ss) / n) * 2 - 1;
                    double v = 1 - ((y + (j + 0.5) / ss) / n) * 2;
                    double r = std::sqrt(u * u + v * v);
                    // Full strength up to radius 0.8 and nothing from 0.97, so a shape meant to
                    // keep its brightness has to stay inside 0.8. The corners, at radius 1.41, are
                    // black whatever fn returns.
                    double win = 1 - smooth(0.8, 0.97, r);
                    Rgb c = fn(u, v);
                    acc[0] += c.r * win; acc[1] += c.g * win; acc[2] += c.b * win;
                }
            double k = 1.0 / (ss * ss);
            img.set(x, y, float(acc[0] * k), float(acc[1] * k), float(acc[2] * k));
        }
    // The fade alone is not enough at small sizes. With n = 64 the innermost sample of an edge
    // pixel lies at 0.974, past the end of the fade. With n = 32 it lies at 0.948, where about 5
    // percent of the light is left, and the frame removes that.
    for (int i = 0; i < n; ++i) {  // a hard black frame
        img.set(i, 0, 0, 0, 0); img.set(i, n - 1, 0, 0, 0);
        img.set(0, i, 0, 0, 0); img.set(n - 1, i, 0, 0, 0);
    }
    return img;
}

// Distance from (px, py) to the segment a-b.
double segDist(double px, double py, double ax, double ay, double bx, double by) {
    double dx = bx - ax, dy = by - ay;
    // The projection onto the line is clamped to the two ends, which gives strokes round caps. The
    // tiny term in the divisor keeps a zero-length segment from dividing 0 by 0: t becomes 0 and
    // the result is the distance to point a.
    double t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy + 1e-12));
    double ex = px - ax - t * dx, ey = py - ay - t * dy;
    return std::sqrt(ex * ex + ey * ey);
}

// ---- projectile and effect sprites ----

Image pati0() {  // the common plasma bolt: white-hot core in an orange glow
    return sprite(64, [](double u, double v) {
        double d2 = u * u + v * v;
        double core = gauss(d2, 0.015), halo = gauss(d2, 0.12);
        // The core enters red and green at full weight and the wide halo mostly red, so the middle
        // goes white while the edge stays orange. At the exact centre the sums are 2.0, 1.55 and
        // 0.92. Nothing is clamped here, and the averaging in sprite works on these raw values.
        return Rgb{core + halo * 1.0, core + halo * 0.55, core * 0.8 + halo * 0.12};
    });
}

Image pati1() {  // heavy ion ball: blue-white orb with a bright shell
    return sprite(64, [](double u, double v) {
        double r = std::sqrt(u * u + v * v);
        // The ring peaks at radius 0.5 and falls to 1/e about 0.063 to either side, the square
        // root of 0.004.
        double core = gauss(r * r, 0.04), ring = gauss((r - 0.5) * (r - 0.5), 0.004);
        double halo = gauss(r * r, 0.25) * 0.35;
        return Rgb{core * 0.8 + ring * 0.35 + halo * 0.2, core * 0.9 + ring * 0.6 + halo * 0.4,
                   core + ring + halo};
    });
}

Image jalki() {  // a hot puff with a smoky trail behind it
    return sprite(64, [](double u, double v) {
        double head = gauss(u * u + (v - 0.35) * (v - 0.35), 0.05);
        // Runs from 0 at the head, v = 0.35, to 1 at v = -0.75. The tail widens with it while its
        // brightness falls to nothing, so it spreads like smoke instead of ending in a cut. The
        // noise multiplies only the tail, and the head stays smooth.
        double along = clamp01((0.35 - v) / 1.1);
        double width = 0.01 + 0.08 * along;
        double tail = (v < 0.35 ? gauss(u * u, width) * (1 - along) : 0) * 0.8;
        double n = 0.6 + 0.4 * fbm(u * 4 + 10, v * 4, 0, 3, 61);
        double b = head + tail * n;
        return Rgb{b * 1.0, b * 0.55 + head * 0.4, b * 0.35 + head * 0.5};
    });
}

Image alus5_2() {  // the artillery shell: a churning fireball
    return sprite(64, [](double u, double v) {
        double r = std::sqrt(u * u + v * v);
        double body = 1 - smooth(0.45, 0.62, r);
        double n = fbm(u * 3 + 5, v * 3 + 7, 0, 4, 77);
        double hot = gauss(r * r, 0.05);
        double glow = gauss(r * r, 0.3) * 0.4;
        double b = body * (0.45 + 0.75 * n);
        return Rgb{b + hot + glow, b * 0.55 + hot * 0.9 + glow * 0.4, b * 0.12 + hot * 0.6};
    });
}

Image sucker() {  // the leech: a toothed mouth ring with a wriggling tail
    return sprite(64, [](double u, double v) {
        double cx = u, cy = v - 0.25;
        double r = std::sqrt(cx * cx + cy * cy), a = std::atan2(cy, cx);
        double ring = gauss((r - 0.32) * (r - 0.32), 0.004);
        double teeth = 0;
        for (int i = 0; i < 8; ++i) {
            double ta = i * PI / 4;
            double tx = std::cos(ta), ty = std::sin(ta);
            // Each tooth is a short stroke from just inside the ring, radius 0.3, towards the
            // middle, radius 0.14. The mouth is centred at v = 0.25, so the teeth use cx and cy,
            // while the tail below uses the sprite's own u and v.
            double d = segDist(cx, cy, tx * 0.3, ty * 0.3, tx * 0.14, ty * 0.14);
            teeth += gauss(d * d, 0.0012);
        }
        (void)a;
        double tail = 0;
        double wig = 0.08 * std::sin(v * 9);
        // The tail exists only in the lower half. Going down it gets wider and dimmer: at v = -0.9
        // its factor is 1 - 0.99 = 0.01, so it has faded out before the picture ends. Its centre
        // line follows the sine in wig.
        if (v < 0) tail = gauss((u - wig) * (u - wig), 0.004 + 0.01 * (-v)) * (1 + v * 1.1);
        double body = ring + teeth * 0.8 + tail * 0.8;
        return Rgb{body * 0.95, body * 0.25 + teeth * 0.3, body * 0.85};
    });
}

Image pikku() {  // a little man in a space suit, glowing white
    return sprite(64, [](double u, double v) {
        double head = std::sqrt(u * u + (v - 0.42) * (v - 0.42));
        // d collects the smallest distance to any stroke, and one glow is computed from it at the
        // end. Adding up a glow for each limb instead would leave bright blobs where the strokes
        // meet at the shoulders and hips.
        double d = std::fabs(head - 0.16);                               // helmet outline
        d = std::fmin(d, segDist(u, v, 0, 0.26, 0, -0.18));             // body
        d = std::fmin(d, segDist(u, v, 0, 0.15, -0.32, -0.02));         // arms
        d = std::fmin(d, segDist(u, v, 0, 0.15, 0.32, -0.02));
        d = std::fmin(d, segDist(u, v, 0, -0.18, -0.22, -0.62));        // legs
        d = std::fmin(d, segDist(u, v, 0, -0.18, 0.22, -0.62));
        double line = gauss(d * d, 0.0025);
        double visor = gauss(u * u + (v - 0.44) * (v - 0.44), 0.006) * 0.6;
        return Rgb{line + visor * 0.3, line + visor * 0.8, line * 0.9 + visor};
    });
}

Image pati6() {  // the shock wave: a magenta crescent thrown forwards
    return sprite(128, [](double u, double v) {
        double r = std::sqrt(u * u + (v + 0.1) * (v + 0.1)), a = std::atan2(v + 0.1, u);
        // The angle is measured from the shifted centre (0, -0.1), the same point r uses, so the
        // crescent stays on its circle. The factor is 1 straight up and only about 0.012 at right
        // angles to that, which leaves the arc open at the back.
        double span = std::exp(-std::pow((a - PI / 2) / 0.75, 2));  // strongest straight ahead
        double arc = gauss((r - 0.6) * (r - 0.6), 0.006) * span;
        double inner = gauss((r - 0.45) * (r - 0.45), 0.03) * span * 0.35;
        double b = arc + inner;
        return Rgb{b * 1.0 + arc * 0.3, b * 0.25 + arc * 0.5, b * 0.9 + arc * 0.4};
    });
}

Image pati20() {  // green plasma diamond
    return sprite(64, [](double u, double v) {
        // Adding the absolute values instead of squares makes the lines of equal brightness
        // diamonds. The 1.6 on u makes them narrower than tall: a diamond reaching v = 0.8 reaches
        // only u = 0.5.
        double dd = std::fabs(u) * 1.6 + std::fabs(v);
        double body = gauss(dd * dd, 0.08), core = gauss(u * u + v * v, 0.01);
        return Rgb{body * 0.25 + core, body * 1.0 + core, body * 0.35 + core};
    });
}

Image ohjus() {  // the missile, nose up, with its flame below
    return sprite(64, [](double u, double v) {
        double au = std::fabs(u);
        double body = (au < 0.1 && v > -0.4 && v < 0.35) ? 1 : 0;
        // The nose half-width is 0.1 at v = 0.35, matching the body it sits on, and shrinks to 0
        // at the tip, v = 0.62. The 0.27 is the difference of those two heights, so the three
        // numbers have to change together. The fins below widen the same way, from 0.1 at v =
        // -0.15 to 0.28 at v = -0.45.
        double noseW = 0.1 * clamp01((0.62 - v) / 0.27);
        double nose = (v >= 0.35 && v < 0.62 && au < noseW) ? 1 : 0;
        double fin = (v > -0.45 && v < -0.15 && au < 0.1 + 0.18 * clamp01((-0.15 - v) / 0.3)) ? 1 : 0;
        double flame = (v < -0.4) ? gauss(u * u, 0.004 + 0.01 * (-0.4 - v)) * gauss((v + 0.55) * (v + 0.55), 0.03) : 0;
        double shade = 0.75 + 0.25 * (1 - au / 0.1);
        Rgb c{0, 0, 0};
        // The order of these tests decides the colours. The fin shape also covers part of the
        // body, so both first get the rounded body shade, then the fin outside the body is
        // repainted flat. That shade is meant for distances up to 0.1 from the axis and would keep
        // darkening across the fins. The flame is added last, on top of whatever is there.
        if (body > 0 || fin > 0) c = Rgb{0.8 * shade, 0.82 * shade, 0.88 * shade};
        if (fin > 0 && body == 0) c = Rgb{0.55, 0.6, 0.7};
        if (nose > 0) c = Rgb{1.0, 0.25, 0.15};
        c.r += flame * 1.2; c.g += flame * 0.7; c.b += flame * 0.2;
        return c;
    });
}

Image pati8() {  // a small cyan spark with four short rays
    return sprite(32, [](double u, double v) {
        double d2 = u * u + v * v;
        double core = gauss(d2, 0.03), halo = gauss(d2, 0.15) * 0.5;
        double rays = (gauss(u * u, 0.002) + gauss(v * v, 0.002)) * gauss(d2, 0.3) * 0.5;
        double b = halo + rays;
        return Rgb{core + b * 0.3, core + b * 0.95, core + b};
    });
}

Image muna() {  // the grenade: a banded glowing egg
    return sprite(64, [](double u, double v) {
        // The upper half of the egg is taller than the lower, 0.5 against 0.4. The halves join
        // without a step because the v term is 0 on the line where the radius changes. e is 1 on
        // the outline, and the inside mask and rim are both built on it.
        double sy = v > 0 ? 0.5 : 0.4;
        double e = std::sqrt((u / 0.36) * (u / 0.36) + (v / sy) * (v / sy));
        double inside = 1 - smooth(0.9, 1.0, e);
        // One band repeats every 2 * PI / 28, about 0.22, which puts four bands over the egg's
        // height of 0.9. Brightness swings between 0.3 and 1.0, so no band goes fully black.
        double band = 0.65 + 0.35 * std::cos(v * 28);
        double rim = gauss((e - 0.95) * (e - 0.95), 0.004);
        double glow = gauss(e * e, 0.8) * 0.25;
        double hi = gauss((u + 0.12) * (u + 0.12) + (v - 0.2) * (v - 0.2), 0.006) * 0.7;
        double b = inside * band * 0.7;
        return Rgb{b * 0.7 + rim * 0.6 + glow * 0.4 + hi, b * 1.0 + rim + glow + hi, b * 0.2 + rim * 0.3 + hi};
    });
}

Image aukko() {  // the gravity well: a swirling ring around a black eye
    return sprite(128, [](double u, double v) {
        double r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
        // Three arms that twist with the radius. The factor on the angle has to be a whole number,
        // because atan2 jumps by 2 * PI on the left side and only whole multiples hide that jump.
        double swirl = 0.5 + 0.5 * std::sin(a * 3 + r * 14);
        double disk = gauss((r - 0.45) * (r - 0.45), 0.03) * (0.4 + 0.6 * swirl);
        double rim = gauss((r - 0.22) * (r - 0.22), 0.0015);
        // Darkens the disk inside radius 0.16 but is not applied to the rim, so the thin bright
        // line at 0.22 survives right at the edge of the eye.
        double hole = smooth(0.16, 0.24, r);
        double b = disk * hole;
        return Rgb{b * 0.7 + rim * 0.9, b * 0.35 + rim * 0.8, b * 1.0 + rim};
    });
}

Image pati15() {  // a red-orange teardrop bolt, head forwards
    return sprite(64, [](double u, double v) {
        double head = gauss(u * u + (v - 0.3) * (v - 0.3), 0.025);
        double along = clamp01((0.3 - v) / 1.0);
        // Here the tail narrows as it dims, drawing out to a point at v = -0.7. The added 0.001
        // keeps the divisor in gauss above zero at the very end, where the rest of the width is 0.
        double tail = v < 0.3 ? gauss(u * u, 0.02 * (1 - along) + 0.001) * (1 - along) : 0;
        double core = gauss(u * u + (v - 0.32) * (v - 0.32), 0.004);
        double b = head + tail * 0.9;
        return Rgb{b + core, b * 0.35 + core, b * 0.1 + core * 0.7};
    });
}

Image epati18() {  // a spiked mine with a red heart
    return sprite(64, [](double u, double v) {
        double r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
        // The sixth power sharpens the eight cosine bumps into spikes: at the tip the value is 1,
        // but halfway down the wave it is 0.5 to the sixth, about 0.016. The body radius follows
        // it, from 0.25 between spikes to 0.55 at the tips, with a soft edge of 0.03 each way.
        double spikes = std::pow(0.5 + 0.5 * std::cos(a * 8), 6);
        double body = 1 - smooth(0.25 + 0.3 * spikes - 0.03, 0.25 + 0.3 * spikes + 0.03, r);
        double core = gauss(r * r, 0.02);
        double ring = gauss((r - 0.2) * (r - 0.2), 0.002);
        return Rgb{body * 0.8 + core + ring, body * 0.25 + core * 0.6 + ring * 0.4, body * 0.2 + core * 0.4};
    });
}

Image epati20() {  // a yellow-white star sparkle
    return sprite(64, [](double u, double v) {
        double d2 = u * u + v * v;
        double core = gauss(d2, 0.01);
        double rays = gauss(u * u, 0.0015) * gauss(v * v, 0.35) + gauss(v * v, 0.0015) * gauss(u * u, 0.35);
        // The same coordinates turned by 45 degrees, 0.7071 being half the square root of 2, so
        // the diagonal rays can use the formula of the upright ones. They are shorter and dimmer
        // than those.
        double x1 = (u + v) * 0.7071, y1 = (u - v) * 0.7071;
        double diag = (gauss(x1 * x1, 0.001) * gauss(y1 * y1, 0.08) + gauss(y1 * y1, 0.001) * gauss(x1 * x1, 0.08)) * 0.6;
        double halo = gauss(d2, 0.1) * 0.35;
        double b = rays + diag + halo;
        return Rgb{core + b, core + b * 0.9, core * 0.9 + b * 0.45};
    });
}

Image pati22() {  // an acid-green orb with a spiky corona
    return sprite(64, [](double u, double v) {
        double r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
        double spikes = std::pow(0.5 + 0.5 * std::cos(a * 12), 4) * gauss(r * r, 0.3) * 0.6;
        double core = gauss(r * r, 0.02), body = gauss(r * r, 0.08);
        double b = spikes + body;
        return Rgb{b * 0.55 + core, b * 1.0 + core, b * 0.2 + core * 0.6};
    });
}

// ---- surfaces for lit models ----

Image tottero1() {  // ship 15's shield skin: glowing hexagonal cells
    const int n = 128;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // hex grid that tiles in 128 pixels: 4 cells across, rows of height 16 * sqrt(3)
            double px = x / 32.0 * 2, py = y / 32.0 * 2;
            double qx = px, qy = py / 1.7320508 * 1.5;
            double best = 1e9, second = 1e9;
            // The range runs past the picture on each side so that pixels at the border still find
            // their nearest centres outside it. For j = -1 the test j & 1 also gives 1, so the row
            // above the picture is shifted by half a cell like the other odd rows.
            for (int j = -1; j <= 9; ++j)
                for (int i = -1; i <= 9; ++i) {
                    double cx = i + (j & 1) * 0.5, cy = j * 1.0;
                    double dx = qx - cx, dy = (qy - cy) * 0.86;
                    double d = dx * dx + dy * dy;
                    // Keeps the two smallest squared distances in one pass. When a new nearest
                    // centre turns up, the old one becomes the second, since dropping it would
                    // lose a candidate.
                    if (d < best) { second = best; best = d; } else if (d < second) second = d;
                }
            // On a border between two cells the nearest two centres are equally far, so this
            // difference is 0 there and grows towards the middle of a cell. That draws the cell
            // outlines without working out any polygon.
            double edge = std::sqrt(second) - std::sqrt(best);
            double line = gauss(edge * edge, 0.004);
            double n2 = fbm(x / 16.0, y / 16.0, 8, 3, 91);
            float r = float(0.08 + line * 0.4), g = float(0.25 + line * 0.7 + n2 * 0.15), b = float(0.45 + line * 0.55 + n2 * 0.2);
            img.set(x, y, r, g, b);
        }
    return img;
}

Image alus20() {  // hull plating: bevelled panels with rivets and wear
    const int n = 256;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int cell = 64;
            int px = x % cell, py = y % cell;
            int row = y / cell;
            // Odd rows are shifted by half a panel, so the vertical seams are staggered like
            // bricks: at x = 32 a row with an odd number starts a new panel, px = 0.
            if (row % 2) px = (x + 32) % cell;
            double edge = std::fmin(std::fmin(px, cell - 1 - px), std::fmin(py, cell - 1 - py));
            // The outer two pixels of a panel form a dark seam and the next two a bright lip.
            // Between neighbouring panels the seam is therefore four pixels wide.
            double bevel = edge < 2 ? 0.35 : (edge < 4 ? 1.15 : 1.0);
            double light = (px < 3 || py < 3) ? 1.2 : 1.0;
            double n1 = fbm(x / 32.0, y / 32.0, 8, 5, 201);
            double panel = 0.5 + 0.1 * ((x / cell + row * 3) % 3);
            double rivet = 0;
            for (int k = 0; k < 4; ++k) {
                double rx = (k & 1) ? cell - 8 : 8, ry = (k & 2) ? cell - 8 : 8;
                double d2 = (px - rx) * (px - rx) + (py - ry) * (py - ry);
                rivet += gauss(d2, 3);
            }
            double b = (panel * (0.8 + 0.35 * n1)) * bevel * light + rivet * 0.4;
            img.set(x, y, float(b * 0.78), float(b * 0.82), float(b * 0.9));
        }
    return img;
}

Image meteor2() {  // the asteroid surface: rock, grit and craters, wrapping sideways
    const int n = 512;
    Rng rng(4242);
    struct Crater { double x, y, r; } craters[70];
    // The braces fix the order of the draws as x, y, radius, so a given seed gives the same rock.
    // Squaring the draw favours small craters: 0.5 gives a radius of 13 and 1 gives 40.
    for (auto& c : craters) c = Crater{rng.range(0, n), rng.range(0, n), 4 + 36 * std::pow(rng.uni(), 2)};
    // A height field first, then light from the upper left over its slopes.
    std::vector<double> h(size_t(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double v = fbm(x / 64.0, y / 64.0, 8, 6, 303) * 0.8 + valueNoise(x / 4.0, y / 4.0, 128, 304) * 0.08;
            for (const auto& c : craters) {
                // Takes the shorter way round the picture, so a crater cut by one edge continues
                // at the opposite one. With x = 505 and a centre at 5 the plain distance is 500
                // and the wrapped one 12.
                double dx = std::fabs(x - c.x); dx = std::fmin(dx, n - dx);  // wrap
                double dy = std::fabs(y - c.y); dy = std::fmin(dy, n - dy);
                double d = std::sqrt(dx * dx + dy * dy) / c.r;
                // Bigger craters are deeper: radius 36 digs 0.3 at its centre. The bowl reaches
                // the old level at d = 1, where the rim starts at half the depth and runs down to
                // nothing at d = 1.5.
                double depth = c.r / 120.0;
                if (d < 1) v -= depth * (1 - d * d);                           // bowl
                else if (d < 1.5) v += depth * 0.5 * (1 - (d - 1) / 0.5);      // raised rim
            }
            h[size_t(y) * n + x] = v;
        }
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double gx = h[size_t(y) * n + (x + 1) % n] - h[size_t(y) * n + (x + n - 1) % n];
            double gy = h[size_t((y + 1) % n) * n + x] - h[size_t((y + n - 1) % n) * n + x];
            // Level ground gets 0.62. A summed slope of about 0.07 already takes this to 0 and one
            // of -0.042 to 1, so steep crater walls pass both limits and need the clamp below.
            double shade = 0.62 - (gx + gy) * 9.0;
            double albedo = 0.75 + 0.35 * fbm(x / 20.0 + 7, y / 20.0, 0, 3, 305);
            double b = clamp01(shade) * albedo;
            img.set(x, y, float(b * 0.9), float(b * 0.8), float(b * 0.68));
        }
    return img;
}

// A jagged bolt from a to b by midpoint displacement, drawn as glow.
void bolt(Image& img, Rng& rng, double ax, double ay, double bx, double by, double spread, int depth,
          double width, double bright) {
    // Only the last level draws, one straight piece per call. A bolt started with depth 6 splits
    // its main path into 64 pieces, plus whatever the side branches add.
    if (depth == 0) {
        int x0 = int(std::fmin(ax, bx) - width * 4), x1 = int(std::fmax(ax, bx) + width * 4);
        int y0 = int(std::fmin(ay, by) - width * 4), y1 = int(std::fmax(ay, by) + width * 4);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Wraps the pixel to the other side of the picture, while the distance below uses
                // the unwrapped x and y. The extra + img.w is needed because % keeps the sign in
                // C++: for x = -3 and a width of 256 it turns -3 into 253.
                int wx = ((x % img.w) + img.w) % img.w, wy = ((y % img.h) + img.h) % img.h;
                double d = segDist(x, y, ax, ay, bx, by);
                double core = gauss(d * d, width * width * 0.5) * bright;
                double glow = gauss(d * d, width * width * 8) * bright * 0.25;
                float* p = img.at(wx, wy);
                // Keeps the brighter of old and new instead of adding. Neighbouring pieces share
                // an end point and their glows overlap, so a sum would string bright beads along
                // the bolt.
                p[0] = float(std::fmax(p[0], core * 0.8 + glow * 0.3));
                p[1] = float(std::fmax(p[1], core * 0.9 + glow * 0.5));
                p[2] = float(std::fmax(p[2], core + glow));
            }
        return;
    }
    // The midpoint is pushed aside and the halves recurse with half the spread, so the large bends
    // come first and the small jags last. A spread of 40 goes on as 20, 10, 5.
    double mx = (ax + bx) / 2 + rng.bip() * spread, my = (ay + by) / 2 + rng.bip() * spread;
    bolt(img, rng, ax, ay, mx, my, spread / 2, depth - 1, width, bright);
    bolt(img, rng, mx, my, bx, by, spread / 2, depth - 1, width, bright);
    // The lower limit of 3 also guards the recursion. A branch drops two levels, and from depth 1
    // that would give -1, which steps past the depth == 0 test and never ends.
    if (depth >= 3 && rng.uni() < 0.35)  // a side branch
        bolt(img, rng, mx, my, mx + rng.bip() * spread * 2, my + rng.bip() * spread * 2, spread / 3, depth - 2,
             width * 0.7, bright * 0.7);
}

Image electric() {  // crawling lightning on deep blue
    const int n = 256;
    Image img(n, n);
    // The background has to be laid first, since it overwrites each pixel and the bolts compare
    // their light with what is already there.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double f = fbm(x / 32.0, y / 32.0, 8, 4, 505);
            img.set(x, y, float(0.02 + 0.05 * f), float(0.04 + 0.1 * f), float(0.15 + 0.25 * f));
        }
    Rng rng(5050);
    for (int i = 0; i < 9; ++i) {
        double ax = rng.range(0, n), ay = rng.range(0, n);
        double a = rng.range(0, 2 * PI), len = rng.range(90, 200);
        bolt(img, rng, ax, ay, ax + std::cos(a) * len, ay + std::sin(a) * len, len * 0.25, 6, 1.3, 1.0);
    }
    return img;
}

Image ground() {  // the meadow: bright grassy grain, tinted green by the intro's colour
    const int n = 512;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double broad = fbm(x / 64.0, y / 64.0, 8, 4, 601);
            // The sampling is four times denser across than down, which stretches the grain into
            // upright blades.
            double blades = valueNoise(x / 1.5, y / 6.0, 0, 602);
            double fine = valueNoise(x / 1.0, y / 1.0, 512, 603);
            double b = 0.55 + 0.3 * broad + 0.15 * blades - 0.08 * fine;
            img.set(x, y, float(b * 0.85), float(b), float(b * 0.6));
        }
    Rng rng(606);  // a sprinkle of small flowers
    for (int i = 0; i < 400; ++i) {
        int cx = int(rng.range(0, n)), cy = int(rng.range(0, n));
        double hue = rng.uni();
        float r = hue < 0.5 ? 1.0f : 0.9f, g = hue < 0.5 ? 1.0f : 0.5f, b = hue < 0.5 ? 0.9f : 1.0f;
        for (int j = -2; j <= 2; ++j)
            for (int k = -2; k <= 2; ++k)
                if (j * j + k * k <= 4) img.set((cx + k + n) % n, (cy + j + n) % n, r, g, b);
    }
    return img;
}

// ---- backgrounds ----

void starfield(Image& img, uint64_t seed, int count) {
    Rng rng(seed);
    double scale = img.w / 1024.0;
    for (int i = 0; i < count; ++i) {
        double x = rng.range(0, img.w), y = rng.range(0, img.h);
        // The sixth power pushes nearly all stars towards faint and small: a draw of 0.5 gives
        // 0.016, one of 0.9 gives 0.53. Size and brightness both use m, so the big stars are also
        // the bright ones.
        double m = std::pow(rng.uni(), 6);  // mostly faint, a few bright
        double size = (0.5 + 2.5 * m) * scale;
        double t = rng.uni();
        double cr = 0.8 + 0.2 * t, cg = 0.8 + 0.1 * rng.uni(), cb = 1.0 - 0.25 * t;
        double bright = 0.25 + 0.75 * m + 0.2 * rng.uni();
        // Reaches at least three times the star's size, where the glow is down to exp(-9), about
        // 0.0001, so the square cut-off cannot be seen. Near the border the loops pass coordinates
        // outside the picture on to add, without a check here.
        int rad = int(size * 3) + 1;
        for (int j = -rad; j <= rad; ++j)
            for (int k = -rad; k <= rad; ++k) {
                double d2 = (x - (int(x) + k + 0.5)) * (x - (int(x) + k + 0.5)) + (y - (int(y) + j + 0.5)) * (y - (int(y) + j + 0.5));
                double a = gauss(d2, size * size) * bright;
                img.add(int(x) + k, int(y) + j, float(a * cr), float(a * cg), float(a * cb));
            }
    }
}

void nebula(Image& img, uint32_t seed, Rgb c1, Rgb c2, double strength) {
    // Positions are rescaled as if the picture were 1024 wide, so the clouds keep their shape and
    // share of the picture at any size.
    double s = 1024.0 / img.w;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            double X = x * s, Y = y * s;
            // A coarse noise that shifts the sampling points of the two finer ones, bending their
            // blobs into curls and strands. The different seed offsets keep the three patterns
            // unrelated.
            double warp = fbm(X / 300.0, Y / 300.0, 0, 3, seed + 7);
            double f = fbm(X / 220.0 + warp * 2, Y / 220.0 - warp, 0, 6, seed);
            double g = fbm(X / 150.0 - 3, Y / 150.0 + warp * 3, 0, 5, seed + 11);
            // Noise at or below 0.35 gives no cloud at all, which leaves dark sky between the
            // patches, and the power softens their edges. For f = 0.6 and a strength of 0.9 this
            // is 0.55 to the power 2.2, times 0.9, about 0.24.
            double d = std::pow(clamp01((f - 0.35) * 2.2), 2.2) * strength;
            double e = std::pow(clamp01((g - 0.45) * 2.5), 2.5) * strength * 0.8;
            img.add(x, y, float(d * c1.r + e * c2.r), float(d * c1.g + e * c2.g), float(d * c1.b + e * c2.b));
        }
}

Image tausta2() {
    Image img(1024, 1024);
    nebula(img, 700, Rgb{0.55, 0.12, 0.3}, Rgb{0.6, 0.35, 0.1}, 0.9);
    starfield(img, 701, 2600);
    return img;
}

Image tausta3() {
    Image img(1024, 1024);
    nebula(img, 800, Rgb{0.08, 0.25, 0.55}, Rgb{0.1, 0.45, 0.4}, 0.9);
    starfield(img, 801, 2600);
    return img;
}

Image galaxy(int n, uint32_t seed, double tilt, double rot, int arms, Rgb coreC, Rgb armC) {
    Image img(n, n);
    double ca = std::cos(rot), sa = std::sin(rot);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double u = (x + 0.5) / n * 2 - 1, v = (y + 0.5) / n * 2 - 1;
            // Turns the pixel back by rot and divides by tilt, which gives its place on the disk
            // seen face on. Everything after this can treat the galaxy as round. With tilt 0.55 a
            // pixel 0.55 off the long axis lies at radius 1.
            double ru = u * ca - v * sa, rv = (u * sa + v * ca) / tilt;
            double r = std::sqrt(ru * ru + rv * rv), a = std::atan2(rv, ru);
            double core = gauss(r * r, 0.012) * 1.3 + gauss(r * r, 0.06) * 0.4;
            double spiral = 0;
            if (arms > 0) {
                // The logarithm makes the arms open outwards, and the 0.02 keeps it finite at the
                // centre. arms has to be whole, or a seam would show where atan2 jumps. The last
                // factor in the next line hides the middle, where the winding becomes too tight to
                // draw.
                double ph = a * arms - std::log(r + 0.02) * 5.0;
                spiral = std::pow(0.5 + 0.5 * std::cos(ph), 3) * gauss(r * r, 0.25) * smooth(0.02, 0.15, r);
            } else {
                spiral = gauss(r * r, 0.3) * 0.8 + gauss(r * r, 0.05) * 0.5;  // a broad elliptical glow
            }
            double dust = fbm(ru * 6 + 3, rv * 6, 0, 4, seed);
            spiral *= 0.4 + 0.9 * dust;
            // Only a galaxy without arms gets the dark dust lane. Multiplying by tilt undoes the
            // earlier division, so the lane's thickness is measured on the picture. It is absent
            // at ru = 0 and reaches its full 70 percent darkening from 0.1 outwards, leaving the
            // centre bright.
            double lane = arms == 0 ? 1 - 0.7 * gauss(rv * rv * tilt * tilt, 0.0008) * smooth(0.0, 0.1, std::fabs(ru)) : 1;
            double edge = 1 - smooth(0.75, 0.98, std::sqrt(u * u + v * v));
            double R = (core * coreC.r + spiral * armC.r) * lane * edge;
            double G = (core * coreC.g + spiral * armC.g) * lane * edge;
            double B = (core * coreC.b + spiral * armC.b) * lane * edge;
            img.set(x, y, float(R), float(G), float(B));
        }
    Rng rng(seed + 1);  // bright star knots along the disk
    for (int i = 0; i < n / 2; ++i) {
        double r = std::pow(rng.uni(), 0.7) * 0.6, a = rng.range(0, 2 * PI);
        double ru = r * std::cos(a), rv = r * std::sin(a) * tilt;
        // The exact reverse of the rotation used for the pixels above, with rv already flattened
        // by tilt. If the signs in one place change, the other has to follow or the knots leave
        // the disk.
        double u = ru * ca + rv * sa, v = -ru * sa + rv * ca;
        int px = int((u + 1) / 2 * n), py = int((v + 1) / 2 * n);
        float b = float(0.25 + 0.5 * rng.uni()) * float(1 - smooth(0.5, 0.7, r));
        img.add(px, py, b * 0.8f, b * 0.9f, b);
    }
    for (int i = 0; i < n; ++i) {
        img.set(i, 0, 0, 0, 0); img.set(i, n - 1, 0, 0, 0); img.set(0, i, 0, 0, 0); img.set(n - 1, i, 0, 0, 0);
    }
    return img;
}

Image galax() { return galaxy(512, 901, 0.55, 0.5, 2, Rgb{1.0, 0.9, 0.7}, Rgb{0.45, 0.6, 1.0}); }
Image galax2() { return galaxy(256, 902, 0.42, -0.35, 0, Rgb{1.0, 0.8, 0.6}, Rgb{0.9, 0.6, 0.45}); }

// Separable running-mean blur of a one-channel w x h map, radius r.
void boxBlur(std::vector<float>& m, int w, int h, int r) {
    std::vector<float> tmp(m.size());
    for (int pass = 0; pass < 2; ++pass) {
        bool rows = pass == 0;
        int len = rows ? w : h, lines = rows ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> float& { return rows ? m[size_t(l) * w + i] : m[size_t(i) * w + l]; };
            double acc = 0;
            // The sum for the window around pixel 0. From there on each step adds the value
            // entering on the right and takes off the one leaving on the left, so the cost does
            // not grow with r.
            for (int i = -r; i <= r; ++i) acc += at(std::min(std::max(i, 0), len - 1));
            for (int i = 0; i < len; ++i) {
                size_t k = rows ? size_t(l) * w + i : size_t(i) * w + l;
                // Results go to tmp because the sliding sum still has to take off original values
                // further along. Writing into m would feed blurred values back in. The swap after
                // each pass hands the result on to the next.
                tmp[k] = float(acc / (2 * r + 1));
                acc += at(std::min(i + r + 1, len - 1)) - at(std::max(i - r, 0));
            }
        }
        m.swap(tmp);
    }
}

// The title picture: a ringed planet rising under a bright star, "Zarnu" lettered across the
// top, clear of the middle where the menus put their text.
Image alkukuva() {
    const int n = 1024;
    Image img(n, n);
    for (int y = 0; y < n; ++y)  // deep blue-violet sky gradient
        for (int x = 0; x < n; ++x) {
            double t = double(y) / n;
            img.set(x, y, float(0.02 + 0.06 * t), float(0.015 + 0.03 * t), float(0.06 + 0.12 * t));
        }
    nebula(img, 1000, Rgb{0.35, 0.1, 0.45}, Rgb{0.1, 0.25, 0.5}, 0.6);
    starfield(img, 1001, 2000);
    // planet low on the picture with a glowing rim
    double pcx = 512, pcy = 1500, pr = 760;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double dx = x - pcx, dy = y - pcy;
            double d = std::sqrt(dx * dx + dy * dy);
            float* p = img.at(x, y);
            if (d < pr) {
                double band = fbm(x / 180.0, y / 40.0, 0, 5, 1002);
                double lit = clamp01(0.35 + 0.65 * (-dy / pr));
                double r = (0.25 + 0.35 * band) * lit, g = (0.12 + 0.2 * band) * lit, b = (0.3 + 0.25 * band) * lit;
                double limb = smooth(pr - 60, pr, d);
                // Inside the planet the pixel is replaced, which wipes out the sky and stars
                // behind it, while outside the halo is added to them. The sky steps above
                // therefore have to run first.
                p[0] = float(r + limb * 0.3); p[1] = float(g + limb * 0.45); p[2] = float(b + limb * 0.8);
            } else {
                double halo = gauss((d - pr) * (d - pr), 900) * 0.7 + gauss((d - pr) * (d - pr), 8000) * 0.25;
                p[0] += float(halo * 0.35); p[1] += float(halo * 0.55); p[2] += float(halo * 1.0);
            }
        }
    // a bright star with a lens flare, right, under the title
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double dx = x - 850, dy = y - 470;
            double d2 = dx * dx + dy * dy;
            double g = gauss(d2, 250) * 1.5 + gauss(d2, 6000) * 0.35;
            // Two thin streaks crossing at the star, the horizontal one reaching about 200 pixels
            // and the vertical one about 141 before they fall to 1/e.
            g += (gauss(dy * dy, 6) * gauss(dx * dx, 40000) + gauss(dx * dx, 6) * gauss(dy * dy, 20000)) * 0.6;
            img.add(x, y, float(g), float(g * 0.92), float(g * 0.8));
        }
    // the title: warm metal letters with a dark outline and a soft glow
    GlyphFace* face = openFace(ZARNU_FONT_DIR "DejaVuSans-Bold.ttf", 270);
    if (face) {
        const std::string title = "Zarnu";
        double w = textWidth(face, title);
        double bx = (n - w) / 2, by = 290;
        std::vector<float> m = textMask(n, n, face, title, bx, by);
        std::vector<float> grow(m.size(), 0.f);
        const int R = 7;
        for (int y = 0; y < n; ++y)  // outline: the mask widened by R pixels
            for (int x = 0; x < n; ++x) {
                float best = 0;
                // Stops scanning rows as soon as a fully covered pixel is found, since the maximum
                // cannot rise further. That spares most of the 225 reads per pixel inside the
                // letters.
                for (int j = -R; j <= R && best < 1; ++j)
                    for (int i = -R; i <= R; ++i) {
                        int sx = x + i, sy = y + j;
                        if (i * i + j * j > R * R || sx < 0 || sy < 0 || sx >= n || sy >= n) continue;
                        best = std::fmax(best, m[size_t(sy) * n + sx]);
                    }
                grow[size_t(y) * n + x] = best;
            }
        // A copy is needed because boxBlur overwrites its input, and the sharp widened mask is
        // used again for the dark outline.
        std::vector<float> glow = grow;
        for (int k = 0; k < 3; ++k) boxBlur(glow, n, n, 10);  // three box passes: a soft bell
        int top = int(by - 200), bottom = int(by + 10);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                size_t i = size_t(y) * n + x;
                float* p = img.at(x, y);
                float gl = glow[i] * 0.8f;
                // The order of the three layers matters: the glow is added, the outline then
                // darkens glow and background to a tenth, and the letter is blended over that.
                // Adding the glow last would wash out both the outline and the letters.
                p[0] += gl * 1.0f; p[1] += gl * 0.45f; p[2] += gl * 0.1f;
                float o = grow[i];
                p[0] *= 1 - o * 0.9f; p[1] *= 1 - o * 0.9f; p[2] *= 1 - o * 0.9f;
                float a = m[i];
                if (a > 0) {
                    // Runs from 0 at row 90 to 1 at row 300, and shifts the metal from pale yellow
                    // to deep orange. At row 195, t is 0.5 and the sheen nearly 0, so the colour
                    // is about 1.0, 0.70, 0.35.
                    double t = clamp01(double(y - top) / (bottom - top));
                    double sheen = 0.5 + 0.5 * std::cos(t * PI * 2.2);
                    double r = 1.0, g = mix(0.95, 0.45, t) + 0.1 * sheen, b = mix(0.6, 0.1, t) + 0.15 * sheen;
                    p[0] = float(p[0] * (1 - a) + r * a);
                    p[1] = float(p[1] * (1 - a) + g * a);
                    p[2] = float(p[2] * (1 - a) + b * a);
                }
            }
        closeFace(face);
    }
    return img;
}

// The window icon drawn large: a swept ship over a blue disc, black beyond the disc, and the
// disc's coverage, from which the desktop icons take their transparency.
void iconArtLarge(Image& img, Image& cover) {
    const int n = 256;
    // Both pictures are replaced, so callers can pass empty ones and anything they held is lost.
    img = Image(n, n);
    cover = Image(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double u = (x + 0.5) / n * 2 - 1, v = 1 - (y + 0.5) / n * 2;
            double r = std::sqrt(u * u + v * v);
            double disc = 1 - smooth(0.9, 0.96, r);
            Rgb c{0.05 * disc, 0.1 * disc, 0.3 * disc + 0.15 * disc * (1 - r)};
            // arrow hull pointing up-right
            double a = -PI / 4;
            double su = u * std::cos(a) - v * std::sin(a), sv = u * std::sin(a) + v * std::cos(a);
            // A triangle in the turned coordinates: the half-width is 0 at the tip, sv = 0.7, and
            // about 0.56 at the back, sv = -0.55. Its rear corners lie at radius 0.79, inside the
            // disc, whose edge starts to fade at 0.9. The notch cuts a smaller triangle out of the
            // back.
            double hull = (sv < 0.7 && sv > -0.55 && std::fabs(su) < (0.7 - sv) * 0.45) ? 1 : 0;
            double notch = (sv < -0.2 && std::fabs(su) < (-0.2 - sv) * 0.5) ? 1 : 0;
            if (hull > 0 && notch == 0) {
                double shade = 0.75 + 0.25 * (su > 0 ? 1 : 0.6);
                c = Rgb{0.95 * shade, 0.8 * shade, 0.35 * shade};
            }
            double flame = gauss(su * su, 0.01) * gauss((sv + 0.55) * (sv + 0.55), 0.02);
            c.r += flame; c.g += flame * 0.5;
            img.set(x, y, float(c.r), float(c.g), float(c.b));
            // The same value goes into all three channels, so coverage can be read from any of
            // them. It is the disc alone: the ship and flame do not widen it.
            cover.set(x, y, float(disc), float(disc), float(disc));
        }
}

Image iconArt() {  // the window icon, 32 x 32 on black
    Image img, cover;
    iconArtLarge(img, cover);
    // 256 / 8 gives the 32 pixels. The coverage is dropped, since this icon is stored on black
    // without transparency.
    return downscale(img, 8);
}

// The desktop icons in the sizes the large drawing divides into, as the icon theme lays them out:
// <dir>/<n>x<n>/apps/zarnu.png.
const int kIconSizes[] = {16, 32, 64, 128, 256};

// Draws once and shrinks colour and coverage by the same factor, so they stay aligned at every
// size. The first failure ends the run, and the sizes written before it stay on disk.
bool writeDesktopIcons(const std::string& dir) {
    Image img, cover;
    iconArtLarge(img, cover);
    for (int size : kIconSizes) {
        std::string folder = dir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        // A whole-number division, so any size added to the list has to divide 256. 16 gives a
        // factor of 16 and 256 gives 1.
        int factor = img.w / size;
        if (!makeDirs(folder) || !writePngAlpha(folder + "/zarnu.png", downscale(img, factor), downscale(cover, factor)))
            return false;
    }
    return true;
}

struct Entry {
    const char* name;  // file under the run dir
    // A pointer to the drawing function, so the table costs nothing until an entry is actually
    // wanted.
    Image (*make)();
    bool small;        // also write a 256 x 256 "_256" variant
};

// Names on the command line are compared with these exactly, including case, so the missile has to
// be asked for as Ohjus.
const Entry kEntries[] = {
    {"textures/pati0.png", pati0, false},     {"textures/pati1.png", pati1, false},
    {"textures/jalki.png", jalki, false},     {"textures/tottero1.png", tottero1, false},
    {"textures/alus5_2.png", alus5_2, false}, {"textures/sucker.png", sucker, false},
    {"textures/pikku.png", pikku, false},     {"textures/pati6.png", pati6, false},
    {"textures/pati20.png", pati20, false},   {"textures/Ohjus.png", ohjus, false},
    {"textures/pati8.png", pati8, false},     {"textures/muna.png", muna, false},
    {"textures/galax.png", galax, false},     {"textures/aukko.png", aukko, false},
    {"textures/galax2.png", galax2, false},   {"textures/pati15.png", pati15, false},
    {"textures/alus20.png", alus20, false},   {"textures/epati18.png", epati18, false},
    {"textures/meteor2.png", meteor2, false}, {"textures/electric.png", electric, false},
    {"textures/epati20.png", epati20, false}, {"textures/pati22.png", pati22, false},
    {"textures/ground.png", ground, false},   {"textures/tausta2.png", tausta2, true},
    {"textures/tausta3.png", tausta3, true},  {"textures/alkukuva.png", alkukuva, true},
};

bool writeEntry(const std::string& dir, const Entry& e) {
    Image img = e.make();
    std::string path = dir + "/" + e.name;
    if (!writePng(path, img)) return false;
    // The factor is width / 256, so this flag suits only pictures whose width is a multiple of
    // 256. The three that set it are 1024 wide and shrink by 4.
    if (e.small) {
        // Cuts off the four characters of ".png", so an entry's name has to end in that:
        // textures/tausta2.png becomes textures/tausta2_256.png.
        std::string p256 = path.substr(0, path.size() - 4) + "_256.png";
        if (!writePng(p256, downscale(img, img.w / 256))) return false;
    }
    return true;
}

}  // namespace

// Exit codes are 2 for a missing directory argument, 1 as soon as a folder or file cannot be
// written, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <run dir> [texture name | icon ...]\n"
                             "       %s <icon dir> desktop-icons\n", argv[0], argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    // Recognised only as the single name after the directory, and handled before the textures
    // folder is made, because here the directory is the root of the icon folders.
    if (argc == 3 && std::strcmp(argv[2], "desktop-icons") == 0) return writeDesktopIcons(dir) ? 0 : 1;
    if (!makeDirs(dir + "/textures")) return 1;
    bool all = argc == 2;
    for (const Entry& e : kEntries) {
        bool wanted = all;
        // Names may come in any order, but drawing follows the table and each entry is drawn at
        // most once, even if named twice. A name that matches no entry selects nothing.
        for (int i = 2; i < argc; ++i)
            if (std::string("textures/") + argv[i] + ".png" == e.name) wanted = true;
        if (wanted && !writeEntry(dir, e)) return 1;
    }
    // The icon is handled apart from the table because it goes out as a BMP directly under the run
    // directory. It is made when no names are given, or when "icon" is among them.
    bool icon = all;
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], "icon") == 0) icon = true;
    if (icon && !writeBmp24(dir + "/icon.bmp", iconArt())) return 1;
    return 0;
}
