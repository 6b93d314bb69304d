// Asteroids and little men: one frame of each, the asteroids' burst of rock and their return
// from beyond the arena edge.
#include <cmath>
#include <cstdint>
#include <vector>

#include "Player.h"
#include "Player_liiku.h"
#include "Sets.h"
#include "main.h"
#include "scene.h"
#include "solut.h"

bool asteroidiuudestaan[ASTEROIDEJA];
bool asteroidirajahtaa = false;
asteroidipox arajahdys;
pikkumiessiirto siirrot[SIIRTOJA];

namespace {

// Contacts of asteroids count at a quarter of the sum of the sizes times pi.
const double KOSKETUS = 0.25 * PI;

double pituus(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

// An elastic push of reduced mass mu at angle a: body 2 goes along it, body 1 against it.
void tyonna(float& xv1, float& yv1, double m1, float& xv2, float& yv2, double m2, double a)
{
    const double mu = 1 / (1 / m1 + 1 / m2);
    const double j = 2 * mu * pituus(xv2 - xv1, yv2 - yv1);
    xv2 += static_cast<float>(j / m2 * std::cos(a));
    yv2 += static_cast<float>(j / m2 * std::sin(a));
    xv1 -= static_cast<float>(j / m1 * std::cos(a));
    yv1 -= static_cast<float>(j / m1 * std::sin(a));
}

bool koskee(const Pati& a, double x, double y, double sade)
{
    const double dx = x - (a.x + a.xv), dy = y - (a.y + a.yv);
    const double raja = (a.koko + sade) * KOSKETUS;
    return dx * dx + dy * dy < raja * raja;
}

// A new asteroid just outside the arena, never flying straight out.
void luoAsteroidi(Pati& a)
{
    a.koko = static_cast<float>(random(50) / 100 + 0.8);
    a.alku = static_cast<float>(random(10000) / 10);
    a.r = static_cast<float>(random(300) / 100 - 1.5);
    a.g = static_cast<float>(random(300) / 100 - 1.5);
    a.b = static_cast<float>(random(300) / 100 - 1.5);
    a.energia = 10;
    do {
        a.x = static_cast<float>(random(384) - 192);
        a.y = static_cast<float>(random(384) - 192);
    } while (std::fabs(a.x) < 160 && std::fabs(a.y) < 160);
    const double suunta = std::atan2(a.y, a.x);
    for (;;) {
        a.xv = static_cast<float>(random(1000) / 2000 - 0.25);
        a.yv = static_cast<float>(random(1000) / 2000 - 0.25);
        double ero = std::fabs(std::atan2(a.yv, a.xv) - suunta);
        if (ero > PI)
            ero = 2 * PI - ero;
        if (ero >= 30 * PI / 180)
            break;
    }
}

// The live projectiles of every pilot, put in cells once per frame: projectiles do not move
// while the rocks are tested, so each rock looks only at the cells its reach covers, pilot by
// pilot and pool by pool as the rule goes. Within one pilot's pool the order of the hits does
// not matter: each takes the same damage off the rock and ends its own projectile, and a
// projectile a rock took is skipped by the rocks after it through its aika.
const double PATISOLU = 32;
const int PATISOLUJA_X = 2 * AREENA_X / 32;
const int PATISOLUJA_Y = 2 * AREENA_Y / 32;
enum Pooli { PRIMAARI, ERIKOIS, POOLEJA };

// The cell along an axis; everything beyond the arena falls into the edge cells, which keeps
// every point of a reach inside the cells taken for it.
int patiSolu(double c, double alku, int n)
{
    return soluAkselilla((c - alku) / PATISOLU, n);
}

struct PatiRuudukko {
    std::vector<uint32_t> alku;  // key k holds paikat[alku[k] .. alku[k + 1])
    std::vector<int> paikat;     // slot indices, grouped by key

    // The group of one pilot's pool in one cell.
    static int avain(int sx, int sy, int pilotti, int pooli)
    {
        return ((sy * PATISOLUJA_X + sx) * PELAAJIA + pilotti) * POOLEJA + pooli;
    }

    template <class F>
    static void kayElavat(F&& f)
    {
        for (int k = 0; k < players && k < PELAAJIA; k++) {
            const Player& p = player[k];
            if (!pelissa(k))
                continue;
            for (int i = 0; p.pati && i < p.alus.maxpadit && i < maksimipadit; i++)
                if (p.pati[i].aika > 0)
                    f(k, PRIMAARI, i, p.pati[i]);
            for (int i = 0; p.epati && i < p.alus.maxepadit && i < maksimiepadit; i++)
                if (p.epati[i].aika > 0)
                    f(k, ERIKOIS, i, p.epati[i]);
        }
    }

    // One walk over the pools notes each live slot with its key; a counting sort then groups them.
    void rakenna()
    {
        avaimet.clear();
        slotit.clear();
        kayElavat([&](int k, int pooli, int i, const Pati& q) {
            avaimet.push_back(static_cast<uint32_t>(
                avain(patiSolu(q.x, -AREENA_X, PATISOLUJA_X), patiSolu(q.y, -AREENA_Y, PATISOLUJA_Y), k, pooli)));
            slotit.push_back(i);
        });
        jarjestaSoluihin(slotit, avaimet, PATISOLUJA_X * PATISOLUJA_Y * PELAAJIA * POOLEJA, alku, paikat);
    }

    // Every slot of pilot k's pool whose projectile may lie within r of (x, y).
    template <class F>
    void lahella(int k, int pooli, double x, double y, double r, F&& f) const
    {
        const int x0 = patiSolu(x - r, -AREENA_X, PATISOLUJA_X), x1 = patiSolu(x + r, -AREENA_X, PATISOLUJA_X);
        const int y0 = patiSolu(y - r, -AREENA_Y, PATISOLUJA_Y), y1 = patiSolu(y + r, -AREENA_Y, PATISOLUJA_Y);
        for (int sy = y0; sy <= y1; sy++)
            for (int sx = x0; sx <= x1; sx++) {
                const int avain = PatiRuudukko::avain(sx, sy, k, pooli);
                for (uint32_t n = alku[avain]; n < alku[avain + 1]; n++)
                    f(paikat[n]);
            }
    }

    // Working storage, kept from frame to frame so a frame allocates nothing once grown.
    std::vector<uint32_t> avaimet;
    std::vector<int> slotit;
};
PatiRuudukko ruudukko;

void asteroidiJaPilotti(Pati& a, Player& p, bool master)
{
    const Alus& s = p.alus;
    if (koskee(a, p.x, p.y, s.sade)) {
        const double kulma = std::atan2(p.y - (a.y + a.yv), p.x - (a.x + a.xv));
        const double ma = a.koko * 100.0;
        const double mu = 1 / (1 / ma + 1 / s.paino);
        const double j = 2 * mu * pituus(p.xvauhti - a.xv, p.yvauhti - a.yv);
        if (planeetanKestava(s)) {
            // Ships that fly at a set speed are moved, not pushed.
            p.x -= (a.x - p.x) * 0.4f;
            p.y -= (a.y - p.y) * 0.4f;
        } else {
            p.xvauhti += static_cast<float>(j / s.paino * std::cos(kulma));
            p.yvauhti += static_cast<float>(j / s.paino * std::sin(kulma));
        }
        a.xv -= static_cast<float>(j / ma * std::cos(kulma));
        a.yv -= static_cast<float>(j / ma * std::sin(kulma));
        const Lentotapa& t = lentotapa(s);
        if (master && t.rynnays)
            a.energia -= static_cast<float>(t.rynnays(p));
    }
    if (!master)
        return;
    const double cx = a.x + a.xv, cy = a.y + a.yv;
    ruudukko.lahella(p.numero, PRIMAARI, cx, cy, (a.koko + s.patisade) * KOSKETUS, [&](int i) {
        Pati& q = p.pati[i];
        if (q.aika > 0 && koskee(a, q.x, q.y, s.patisade)) {
            a.energia -= static_cast<float>(s.damage);
            q.aika = 0;
        }
    });
    if (s.numero == 9)
        return;
    ruudukko.lahella(p.numero, ERIKOIS, cx, cy, (a.koko + s.epatisade) * KOSKETUS, [&](int i) {
        Pati& q = p.epati[i];
        if (q.aika > 0 && koskee(a, q.x, q.y, s.epatisade)) {
            a.energia -= static_cast<float>(s.edamage);
            q.aika = 0;
        }
    });
}

} // namespace

void laitaAsteroidiRajahdys(float x, float y)
{
    int n = sets->detail * 15 + 35;
    for (int i = vapaaSirpale(0); i >= 0 && n > 0; i = vapaaSirpale(i + 1), n--) {
        Sirpale& s = sirpale[i];
        s.x = x;
        s.y = y;
        s.z = 0;
        do {
            s.xv = random(200) / 500 - 0.2;
            s.yv = random(200) / 500 - 0.2;
            s.zv = random(200) / 500 - 0.2;
        } while (s.xv * s.xv + s.yv * s.yv + s.zv * s.zv > 0.09);
        s.maxaika = 250;
        s.aika = static_cast<int>(random(200) + 50);
        s.muoto = 0;
        s.koko = random(30) / 100 + 0.2;
        s.red = random(20) / 100 + 0.5;
        s.green = random(20) / 100 + 0.5;
        s.blue = random(15) / 100 + 0.35;
    }
}

void laskeAsteroidit()
{
    const bool master = !joinpeli;
    if (joinpeli && asteroidirajahtaa) {
        asteroidirajahtaa = false;
        laitaAsteroidiRajahdys(arajahdys.x, arajahdys.y);
    }
    if (master)
        ruudukko.rakenna();
    for (int i = 0; i < ASTEROIDEJA; i++) {
        Pati& a = asteroidi[i];
        const double r2 = static_cast<double>(a.x) * a.x + static_cast<double>(a.y) * a.y;
        if (r2 < 81 && master)
            a.energia = 0;
        for (int j = i + 1; j < ASTEROIDEJA; j++) {
            Pati& b = asteroidi[j];
            const double dx = b.x - (a.x + a.xv), dy = b.y - (a.y + a.yv);
            const double raja = (a.koko + b.koko) * KOSKETUS;
            if (dx * dx + dy * dy < raja * raja)
                tyonna(a.xv, a.yv, a.koko, b.xv, b.yv, b.koko, std::atan2(dy, dx));
        }
        for (int k = 0; k < players; k++)
            if (pelissa(k))
                asteroidiJaPilotti(a, player[k], master);
        // The planet pulls with 1/R, and a fast rock is slowed down a little.
        if (r2 > 0) {
            a.xv -= static_cast<float>(a.x / r2 * 0.1);
            a.yv -= static_cast<float>(a.y / r2 * 0.1);
        }
        if (pituus(a.xv, a.yv) > 0.7) {
            a.xv /= 1.01f;
            a.yv /= 1.01f;
        }
        a.x += a.xv;
        a.y += a.yv;
        if (a.energia <= 0 && master) {
            laitaAsteroidiRajahdys(a.x, a.y);
            asteroidiuudestaan[i] = true;
            asteroidirajahtaa = true;
            arajahdys.x = a.x;
            arajahdys.y = a.y;
            luoAsteroidi(a);
        }
    }
}

void ilmoitaPikkumies(int i)
{
    if (i < 0 || i >= PIKKUMIEHIA)
        return;
    const Pati& m = pikkumies[i];
    for (pikkumiessiirto& s : siirrot)
        if (s.aika < 1) {
            s.x = m.x;
            s.y = m.y;
            s.aika = m.aika;
            s.energia = m.energia;
            s.numero = static_cast<short>(i);
            return;
        }
}

void laskePikkumiehet()
{
    for (int i = 0; i < PIKKUMIEHIA; i++) {
        Pati& m = pikkumies[i];
        if (m.aika <= 0)
            continue;
        m.aika--;
        if (m.ampumisviive < 1) {
            bool otettu = false;
            for (int k = 0; k < players; k++) {
                Player& p = player[k];
                if (pelissa(k) && pituus(p.x - m.x, p.y - m.y) < p.alus.sade) {
                    p.energia += 1;
                    otettu = true;
                }
            }
            // Every pilot touching it this frame gains before it is gone.
            if (otettu)
                m.aika = 0;
        } else {
            m.ampumisviive--;
        }
        if (hostpeli && m.aika < 1)
            ilmoitaPikkumies(i);
    }
}
