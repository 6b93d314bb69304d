// Pilot construction and release, and the life cycle: ship assignment, placement, assembly.
#include "Player.h"

#include <cmath>
#include <cstring>

#include "audio.h"
#include "main.h"

namespace {
// While a simulation frame runs its sprays the pool only fills, so every slot below this
// index is known to be taken and the search can start there instead of at 0. -1: unknown
// (between frames tests, the network code or a new pool may have written anything).
int sirpaleVihje = -1;
const Sirpale* vihjeenPooli = nullptr;
int vihjeenKoko = 0;
} // namespace

void avaaSirpaleVihje()
{
    sirpaleVihje = 0;
    vihjeenPooli = sirpale;
    vihjeenKoko = sirpaleita;
}

void suljeSirpaleVihje()
{
    sirpaleVihje = -1;
}

int vapaaSirpale(int alku)
{
    if (alku < 0)
        alku = 0;
    const bool vihje = sirpaleVihje >= 0 && vihjeenPooli == sirpale && vihjeenKoko == sirpaleita;
    int i = vihje && sirpaleVihje > alku ? sirpaleVihje : alku;
    while (i < sirpaleita && sirpale[i].aika >= 1)
        i++;
    // A search from at or below the known-taken prefix has seen every slot up to i taken.
    if (vihje && alku <= sirpaleVihje)
        sirpaleVihje = i;
    return i < sirpaleita ? i : -1;
}

Player::Player()
{
    // Start from all-zero so that the arrays a ship assignment allocates are
    // null until then and every counter starts at rest.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    alus = Alus();
    easeviive = 0;
    easekesto = 0;
    kulma = 0;
    x = 0;
    y = 0;
    // Never start on top of the planet.
    while (x * x + y * y < 15 * 15) {
        x = random(320) - 160;
        y = random(240) - 120;
    }
    pylos = palas = pleft = pright = pfire = pease = false;
    suojapaalla = false;
    xvauhti = 0;
    yvauhti = 0;
    alpha = 1;
    kaasujalki = new Kaasujalki[KAASUJALKIA]();
    kaasujalki2 = new Kaasujalki[KAASUJALKIA]();
    asekulma = 0;
    propelli = 0;
}

Player::~Player()
{
    delete[] kaasujalki;
    delete[] kaasujalki2;
    delete[] pati;
    delete[] epati;
    delete[] lima;
    delete[] alkusirpale;
    delete[] viivat;
    delete ampumisaani;
    delete osumisaani;
    delete eampumisaani;
    delete eosumisaani;
}

namespace {

// A uniform draw between a and b, in hundredths as the colour rows use.
double vali(double a, double b)
{
    return a + random(100 * (b - a)) / 100;
}

// Some rows tie one colour component to another instead of drawing it.
enum Sidos {
    VAPAA,        // three independent draws
    HARMAA,       // green and blue are the red drawn
    VIHREA_SAMA,  // green is the red; blue grows with the red
    SININEN_EKA,  // blue first; red and green scale with it
};

// One colour row of the assembly fragments: ship, highest n of the row, ranges.
struct VariRivi {
    int alus;
    int ylin;
    double r0, r1, g0, g1, b0, b1;
    Sidos sidos;
};

const VariRivi alkuvarit[] = {
    // alus  n   red          green        blue
    {0, 79, 0.6, 1.5, 0.4, 1.2, 0.3, 0.8, VAPAA},
    {0, 100, 0.6, 0.8, 0.6, 0.8, 0.6, 0.8, VAPAA},
    {1, 32, 0.6, 0.9, 0.4, 0.7, 0, 0.2, VAPAA},
    {1, 65, 0.8, 1, 0.4, 0.7, 0.8, 1, VAPAA},
    {1, 100, 0.8, 1, 0.8, 1, 0.8, 1, VAPAA},
    {2, 32, 0.7, 1, 0, 0.2, 0, 0.2, VAPAA},
    {2, 65, 0.7, 1, 0.7, 1, 0, 0.2, VAPAA},
    {2, 100, 0.5, 1, 0, 0.3, 0.7, 1, VAPAA},
    {3, 59, 0.45, 0.55, 0.36, 0.43, 0.36, 0.43, VAPAA},
    {3, 79, 0.7, 1, 0, 0.2, 0, 0.2, VAPAA},
    {3, 100, 0.7, 0.9, 0.7, 0.9, 0.7, 0.9, VAPAA},
    {4, 32, 0.7, 1, 0.7, 1, 0.7, 1, VAPAA},
    {4, 65, 0.7, 1, 0.7, 1, 0, 0.2, VAPAA},
    {4, 100, 0, 0.2, 0, 0.2, 0.7, 1, VAPAA},
    {5, 32, 0.6, 0.9, 0.6, 0.9, 0.6, 0.9, VAPAA},
    {5, 65, 0.7, 1, 0.4, 0.7, 0.2, 0.5, VAPAA},
    {5, 100, 0.5, 1, 0.3, 0.8, 0.1, 0.6, VAPAA},
    {6, 100, 0, 0.25, 0, 0.25, 0.75, 1, VAPAA},
    {7, 65, 0.7, 0.9, 0, 0, 0, 0, HARMAA},
    {7, 87, 0.7, 1, 0, 0.2, 0, 0.2, VAPAA},
    {7, 100, 0.7, 1, 0.7, 1, 0, 0.2, VAPAA},
    {8, 32, 0.7, 0.9, 0, 0.1, 0.4, 0.6, VAPAA},
    {8, 100, 0.6, 0.8, 0.5, 0.7, 0.45, 0.65, VAPAA},
    {9, 100, 0, 0.25, 0.75, 1, 0, 0.25, VAPAA},
    {10, 100, 0.7, 1, 0.2, 0.35, 0, 0, VAPAA},
    {11, 100, 0.6, 1, 0.6, 1, 0.6, 1, VAPAA},
    {12, 65, 0, 0.15, 0, 0.15, 0.6, 1, VAPAA},
    {12, 100, 0.6, 0.8, 0, 0, 0, 0, HARMAA},
    {13, 100, 0, 0.05, 0.3, 0.9, 0, 0.05, VAPAA},
    {14, 59, 0.1, 0.6, 0, 0, 0, 0, VIHREA_SAMA},
    {14, 84, 0.8, 1, 0, 0.4, 0, 0.4, VAPAA},
    {14, 100, 0, 0, 0.5, 1, 0, 0, VAPAA},
    {15, 49, 0, 0, 0, 0, 0.5, 1, SININEN_EKA},
    {15, 79, 0.5, 0.7, 0, 0.1, 0, 0.1, VAPAA},
    {15, 100, 0.8, 1, 0.1, 0.6, 0.4, 0.7, VAPAA},
    {16, 49, 0.05, 0.15, 0.7, 1, 0.05, 0.15, VAPAA},
    {16, 84, 0.7, 1, 0.05, 0.15, 0.05, 0.15, VAPAA},
    {16, 100, 0.05, 0.15, 0.05, 0.15, 0.7, 1, VAPAA},
    {17, 59, 0.5, 0.8, 0.5, 0.8, 0.5, 0.8, VAPAA},
    {17, 74, 0.7, 1, 0.05, 0.15, 0.05, 0.15, VAPAA},
    {17, 100, 0.05, 0.15, 0.05, 0.15, 0.7, 1, VAPAA},
    {18, 69, 0.7, 1, 0, 0.1, 0, 0.1, VAPAA},
    {18, 100, 0.5, 0.7, 0.5, 0.7, 0.5, 0.7, VAPAA},
    {19, 79, 0.1, 0.3, 0.1, 0.3, 0.7, 1, VAPAA},
    {19, 100, 0.7, 1, 0, 0.1, 0, 0.1, VAPAA},
    {20, 100, 0.1, 0.3, 0.6, 1, 0.1, 0.3, VAPAA},
    {21, 34, 0.5, 0.7, 0.35, 0.55, 0.35, 0.55, VAPAA},
    {21, 74, 0.15, 0.25, 0.7, 1, 0.15, 0.25, VAPAA},
    {21, 100, 0.7, 1, 0.05, 0.15, 0.05, 0.15, VAPAA},
    {22, 89, 0.1, 0.3, 0.3, 1, 0.1, 0.3, VAPAA},
    {22, 100, 0.7, 1, 0, 0.1, 0, 0.1, VAPAA},
    {23, 100, 0.6, 0.8, 0.6, 0.95, 0.6, 0.8, VAPAA},
};

// Colours one assembly fragment from its ship's rows; ships with one row draw no n.
void varita(Sirpale& s, int alusnro)
{
    const int riveja = static_cast<int>(sizeof(alkuvarit) / sizeof(alkuvarit[0]));
    int eka = 0;
    while (eka < riveja && alkuvarit[eka].alus != alusnro)
        eka++;
    if (eka == riveja) {
        s.red = s.green = s.blue = 1;
        return;
    }
    int omia = 0;
    while (eka + omia < riveja && alkuvarit[eka + omia].alus == alusnro)
        omia++;
    const VariRivi* r = &alkuvarit[eka];
    if (omia > 1) {
        int n = static_cast<int>(random(100));
        while (r < &alkuvarit[eka + omia - 1] && n > r->ylin)
            r++;
    }
    switch (r->sidos) {
    case VAPAA:
        s.red = vali(r->r0, r->r1);
        s.green = vali(r->g0, r->g1);
        s.blue = vali(r->b0, r->b1);
        break;
    case HARMAA:
        s.red = s.green = s.blue = vali(r->r0, r->r1);
        break;
    case VIHREA_SAMA:
        s.red = s.green = vali(r->r0, r->r1);
        s.blue = random(100 * s.red) / 100 + s.red / 10;
        break;
    case SININEN_EKA:
        s.blue = vali(r->b0, r->b1);
        s.red = random(50 * s.blue) / 100 + 0.1;
        s.green = random(100 * s.blue / 1.5) / 100 + 0.1;
        break;
    }
}

void vaihdaAani(Sound*& oma, Sound* aluksen)
{
    delete oma;
    oma = aluksen ? new Sound(aluksen) : nullptr;
}

// What every new ship and every new life starts from: first weapon side, no teleport, no
// slime, a cold gun, the tail lined up behind the ship, and the pilot's own sounds.
void aloitaLento(Player& p)
{
    p.ampumispuoli = 1;
    p.teleportattu = false;
    p.limacount = 0;
    p.ampumisjuttu = 0;
    for (int k = 0; k < HANTAA; k++) {
        p.xhanta[k] = static_cast<float>(p.x - k * p.alus.nopeus);
        p.yhanta[k] = p.y;
        p.kulmahanta[k] = p.kulma;
    }
    p.annaAanet(p.alus);
}

} // namespace

void Player::annaAanet(const Alus& alus2)
{
    vaihdaAani(ampumisaani, alus2.ampumisaani);
    vaihdaAani(eampumisaani, alus2.eampumisaani);
    vaihdaAani(osumisaani, alus2.osumisaani);
    vaihdaAani(eosumisaani, alus2.eosumisaani);
}

void Player::asetaAlus(Alus alus2)
{
    laseraani = false;
    suojapaalla = false;
    alus = alus2;
    energia = static_cast<float>(alus2.energia);
    fuel = static_cast<float>(alus2.fuel);

    delete[] alkusirpale;
    delete[] pati;
    delete[] lima;
    delete[] epati;
    delete[] viivat;
    alkusirpale = new Sirpale[alkusirpaleita]();
    pati = new Pati[maksimipadit]();
    lima = new Pati[LIMOJA]();
    epati = new Pati[maksimiepadit]();
    viivat = new Viivakasa[VIIVOJA]();

    aloitaLento(*this);
}

void Player::uudestaan(Alus alus2)
{
    ampumisviive = 40;
    easeviive = 20;
    alus = alus2;
    kaasujalkiaika = 10;

    // Anywhere in the arena but never close to the planet.
    x = y = 0;
    xvauhti = yvauhti = 0;
    while (std::sqrt(x * x + y * y) < 80) {
        x = static_cast<float>((random(3200) - 1600) / 10);
        y = static_cast<float>((random(2400) - 1200) / 10);
    }
    energia = static_cast<float>(alus.energia);
    fuel = static_cast<float>(alus.fuel);

    for (int i = 0; i < static_cast<int>(alus.maxpadit); i++)
        pati[i].aika = 0;
    for (int i = 0; i < LIMOJA; i++)
        lima[i].aika = 0;
    for (int i = 0; i < static_cast<int>(alus.maxepadit); i++)
        epati[i].aika = 0;
    for (int i = 0; i < VIIVOJA; i++) {
        viivat[i].aika = 0;
        viivat[i].x1 = 100;
    }

    suojapaalla = false;
    aloitaLento(*this);
}

void Player::laitaAlkuSirpaleet()
{
    for (int i = 0; i < alkusirpaleita; i++) {
        Sirpale& s = alkusirpale[i];
        // A shell of radius about 31.6 to 40 around the ship.
        s.x = s.y = s.z = 100;
        while (static_cast<float>(s.x * s.x + s.y * s.y + s.z * s.z) < 1000 ||
               static_cast<float>(s.x * s.x + s.y * s.y + s.z * s.z) > 1600) {
            s.x = random(16000) / 200 - 40;
            s.y = random(16000) / 200 - 40;
            s.z = random(16000) / 200 - 40;
        }
        s.koko = random(250) / 100 + 0.8;
        s.muoto = 0;
        varita(s, alus.numero);
        s.aika = 200;
        s.maxaika = 200;
    }
}

void Player::laskeAlkuSirpaleet()
{
    for (int i = 0; i < alkusirpaleita; i++) {
        Sirpale& s = alkusirpale[i];
        if (s.aika <= 0)
            continue;
        s.aika--;
        double kulma2 = std::atan2(s.y, s.x) + 0.06981317;
        double sade = std::sqrt(s.x * s.x + s.y * s.y);
        s.x = std::cos(kulma2) * sade / 1.0165;
        s.y = std::sin(kulma2) * sade / 1.0165;
        s.z /= 1.0165;
    }
    if (kuolema != 1)
        return;
    kuolema = 0;
    // The pieces fly apart from the finished ship into free debris slots.
    int j = alkusirpaleita - 1;
    for (int i = vapaaSirpale(0); i >= 0 && j >= 0; i = vapaaSirpale(i + 1)) {
        Sirpale& d = sirpale[i];
        const Sirpale& s = alkusirpale[j--];
        d.x = x;
        d.y = y;
        d.z = 0;
        do {
            d.xv = random(10000) / 10000 - 0.5;
            d.yv = random(10000) / 10000 - 0.5;
            d.zv = random(10000) / 10000 - 0.5;
        } while (d.xv * d.xv + d.yv * d.yv + d.zv * d.zv > 0.25);
        d.maxaika = 200;
        d.aika = static_cast<int>(50 + random(150));
        d.muoto = 0;
        d.koko = 0.35 + random(180) / 100;
        d.red = s.red;
        d.green = s.green;
        d.blue = s.blue;
    }
}
