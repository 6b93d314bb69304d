// Primary projectiles: one frame of ageing, flight, the planet and hits on pilots, with each
// ship's own flight law and hit effect reached through one row per ship.
#include "Player_padit.h"

#include <cmath>

#include "Player.h"
#include "Player_liiku.h"
#include "Sets.h"
#include "main.h"
#include "scene.h"
#include "tilasto.h"

namespace {

// The planet at the origin swallows projectiles inside radius 8 and pulls them inside 40.
const double PLANEETTA_NIELEE2 = 8 * 8;
const double PLANEETTA_VETAA2 = 40 * 40;
const double PLANEETAN_VETO = 0.1;

// Contacts are tested against the sum of the radii scaled by this.
const double KOSKETUSKERROIN = 0.785;

// The shell of ship 4 bursts into this many fragments, 12 degrees apart.
const int KRANAATIN_SIRPALEITA = 30;
const double SIRPALEEN_ETAISYYS = 4;
const double SIRPALEEN_NOPEUS = 0.15;
const short SIRPALEEN_AIKA = 40;
const double SIRPALEEN_OSUUS = 0.125;  // of the shell's energy and damage

// Homing missiles look this far for a target.
const double HAKUETAISYYS = 640;

double rad(double kulma)
{
    return kulma / 180 * PI;
}

double asteina(double radiaanit)
{
    return radiaanit * 180 / PI;
}

// Drag of the steered shots: each component v becomes v / ((|v| + 1) c + 1).
void jarruta(Pati& s, double c)
{
    s.xv = static_cast<float>(s.xv / ((std::fabs(s.xv) + 1) * c + 1));
    s.yv = static_cast<float>(s.yv / ((std::fabs(s.yv) + 1) * c + 1));
}

// The trigger as this machine knows it: the keyboard's on a master, the reported one on a client.
bool liipaisin(const Player& p)
{
    return joinpeli ? p.joinase : p.pfire;
}

// Ship 0's raised shield stops every projectile.
bool kilpiYlhaalla(const Player& p)
{
    return onPiirre(p.alus, KILPI) && p.suojapaalla;
}

void tyonna(const Pati& s, double potkasu, Player& kohde)
{
    kohde.xvauhti += s.xv * potkasu;
    kohde.yvauhti += s.yv * potkasu;
}

// A hit of ships 1 and 5 sprays sparks from the pilot it hits, carried along by the shot.
void sirpalesuihku(const Player& kohde, const Pati& s)
{
    int n = sets->detail * 50 + 150;
    for (int i = vapaaSirpale(0); i >= 0 && n > 0; i = vapaaSirpale(i + 1), n--) {
        Sirpale& d = sirpale[i];
        d.x = kohde.x;
        d.y = kohde.y;
        d.z = 0;
        // A uniform point in a disc of radius 0.2.
        do {
            d.xv = random(400) / 1000 - 0.2;
            d.yv = random(400) / 1000 - 0.2;
        } while (d.xv * d.xv + d.yv * d.yv > 0.04);
        d.xv += s.xv;
        d.yv += s.yv;
        d.zv = 0;
        d.maxaika = 75;
        d.aika = static_cast<int>(random(50) + 25);
        d.koko = 2 * random(30) / 100;
        d.red = random(100) / 50 + 0.5;
        d.green = random(100) / 100;
        d.blue = random(100) / 100;
        d.muoto = 0;
    }
}

// --- Moves ---

// Ship 15's mine drifts at random and never by its velocity.
void kavele(const Player& p, Pati& s)
{
    const double v = p.alus.patinopeus;
    s.x += random(100) / 100 * v - v * 0.5;
    s.y += random(100) / 100 * v - v * 0.5;
}

// Ship 23's ball is pushed back into the arena from outside it.
void pomppaa(Pati& s)
{
    if (s.x > AREENA_X)
        s.xv -= 0.02;
    if (s.x < -AREENA_X)
        s.xv += 0.02;
    if (s.y > AREENA_Y)
        s.yv -= 0.02;
    if (s.y < -AREENA_Y)
        s.yv += 0.02;
}

// Ship 22's shots spin as they fly.
void pyori(Player& p, int i)
{
    p.pati[i].kulma += 0.06981317;
}

// The shell of ship 4 bursts into fragments around itself; on a client only the sound.
void hajota(Player& p)
{
    soitaTehoste(p.eampumisaani);
    if (joinpeli)
        return;
    Pati& kuori = p.pati[0];
    kuori.aika = 0;
    const int paikat = paikkoja(p.alus.maxpadit, maksimipadit);
    int n = KRANAATIN_SIRPALEITA;
    for (int j = 1; j < paikat && n > 0; j++) {
        Pati& s = p.pati[j];
        if (s.aika != 0)
            continue;
        n--;
        const double a = 2 * PI * n / KRANAATIN_SIRPALEITA;
        s.x = static_cast<float>(kuori.x + SIRPALEEN_ETAISYYS * std::cos(a));
        s.y = static_cast<float>(kuori.y + SIRPALEEN_ETAISYYS * std::sin(a));
        s.xv = static_cast<float>(SIRPALEEN_NOPEUS * std::cos(a));
        s.yv = static_cast<float>(SIRPALEEN_NOPEUS * std::sin(a));
        s.aika = SIRPALEEN_AIKA;
        s.energia = static_cast<float>(p.alus.patienergia * SIRPALEEN_OSUUS);
    }
}

// Slot 0 of ship 4 is the shell: it is nudged back at the walls and flies while the trigger
// is held; released, or at the end of its time, it bursts. The other slots are its fragments.
void kranaatti(Player& p, int i)
{
    if (i != 0)
        return;
    Pati& s = p.pati[0];
    if (s.x + s.xv > AREENA_X)
        s.xv -= 0.03;
    if (s.y + s.yv > AREENA_Y)
        s.yv -= 0.03;
    if (s.x + s.xv < -AREENA_X)
        s.xv += 0.03;
    if (s.y + s.yv < -AREENA_Y)
        s.yv += 0.03;
    if (!(s.aika > 0 && liipaisin(p)))
        hajota(p);
}

// --- Hit effects ---

void osumaTavallinen(Player& p, int i, Player& kohde)
{
    Pati& s = p.pati[i];
    soitaTehoste(p.osumisaani);
    if (!joinpeli)
        s.aika = 0;
    kohde.energia -= p.alus.damage;
    tyonna(s, p.alus.patipotkasu, kohde);
}

// Ships 1 and 5: the common hit with a spray of sparks.
void osumaSuihkuten(Player& p, int i, Player& kohde)
{
    Pati& s = p.pati[i];
    soitaTehoste(p.osumisaani);
    if (!joinpeli)
        s.aika = 0;
    sirpalesuihku(kohde, s);
    kohde.energia -= p.alus.damage;
    tyonna(s, p.alus.patipotkasu, kohde);
}

// Ship 13: damage grows with the charge; the charging ball (slot 0) hitting someone costs the
// pilot the full firing delay.
void osumaLataus(Player& p, int i, Player& kohde)
{
    Pati& s = p.pati[i];
    soitaTehoste(p.osumisaani);
    if (!joinpeli) {
        s.aika = 0;
        if (i == 0)
            p.ampumisviive = static_cast<int>(p.alus.ampumisnopeus);
    }
    kohde.energia -= p.alus.damage / 2000 * s.energia;
    tyonna(s, p.alus.patipotkasu, kohde);
}

// Ship 4: the shell hits with its full damage and its own sound, a fragment with an eighth.
void osumaKranaatti(Player& p, int i, Player& kohde)
{
    Pati& s = p.pati[i];
    if (!joinpeli)
        s.aika = 0;
    if (i == 0) {
        soitaTehoste(p.eosumisaani);
        kohde.energia -= p.alus.damage;
    } else {
        soitaTehoste(p.osumisaani);
        kohde.energia -= p.alus.damage * SIRPALEEN_OSUUS;
    }
    tyonna(s, p.alus.patipotkasu, kohde);
}

// Ships 7 and 14: a pilot with a hit sound hurts on every machine, and a master hurts again.
void osumaOhjus(Player& p, int i, Player& kohde)
{
    Pati& s = p.pati[i];
    if (p.osumisaani) {
        kohde.energia -= p.alus.damage;
        soitaTehoste(p.osumisaani);
    }
    if (joinpeli)
        return;
    s.aika = 0;
    kohde.energia -= p.alus.damage;
    tyonna(s, p.alus.patipotkasu, kohde);
}

// Ships 15, 16 and 20: a master deals the damage twice.
void osumaKaksinkertainen(Player& p, int i, Player& kohde)
{
    Pati& s = p.pati[i];
    soitaTehoste(p.osumisaani);
    if (joinpeli)
        return;
    kohde.energia -= p.alus.damage;
    s.aika = 0;
    kohde.energia -= p.alus.damage;
    tyonna(s, p.alus.patipotkasu, kohde);
}

// Ship 23: the ball shoves the pilot by the ratio of their masses, is slowed by what it hit
// and flies on.
void osumaPallo(Player& p, int i, Player& kohde)
{
    Pati& s = p.pati[i];
    soitaTehoste(p.osumisaani);
    kohde.energia -= p.alus.damage;
    const double kerroin = p.alus.patipotkasu / kohde.alus.paino * p.alus.paino;
    const double ox = kohde.xvauhti, oy = kohde.yvauhti;
    kohde.xvauhti += s.xv * kerroin;
    s.xv -= kohde.alus.paino * ox / 200;
    kohde.yvauhti += s.yv * kerroin;
    s.yv -= kohde.alus.paino * oy / 200;
}

// --- Steering after the hits ---

// Ship 7: towards the nearest enemy in reach, or gently towards pilot 0 when there is none.
void hakeudu(Player& p, Pati& s)
{
    int kohde = -1;
    double paras = HAKUETAISYYS;
    for (int j = 0; j < players; j++) {
        const Player& k = player[j];
        if (j == p.numero || k.tiimi == p.tiimi || !pelissa(j))
            continue;
        const double d = std::hypot(static_cast<double>(k.x) - s.x, static_cast<double>(k.y) - s.y);
        if (d < paras) {
            paras = d;
            kohde = j;
        }
    }
    if (kohde < 0) {
        kohde = 0;
        paras = HAKUETAISYYS;
    }
    const double dx = static_cast<double>(player[kohde].x) - s.x;
    const double dy = static_cast<double>(player[kohde].y) - s.y;
    // A missile right on its target has no direction to turn to.
    if (paras > 0) {
        s.xv += dx / paras * p.alus.patinopeus;
        s.yv += dy / paras * p.alus.patinopeus;
    }
    jarruta(s, 0.006);
    s.kulma = static_cast<float>(asteina(std::atan2(dy, dx)));
}

// Ship 14: the rocket burns along its heading, which the pilot turns (flight step).
void kiihdyta(Player& p, Pati& s)
{
    s.xv += p.alus.patinopeus * std::cos(rad(s.kulma));
    s.yv += p.alus.patinopeus * std::sin(rad(s.kulma));
    jarruta(s, 0.006);
}

// Ship 16: two degrees left or right at random every frame, at the same speed.
void vaella(Player&, Pati& s)
{
    const double v = std::sqrt(static_cast<double>(s.xv) * s.xv + static_cast<double>(s.yv) * s.yv);
    double a = std::atan2(static_cast<double>(s.yv), static_cast<double>(s.xv));
    if (static_cast<int>(random(2)) == 1)
        a += 0.034906585;
    else
        a -= 0.034906585;
    s.xv = static_cast<float>(v * std::cos(a));
    s.yv = static_cast<float>(v * std::sin(a));
    s.kulma = static_cast<float>(asteina(a));
}

// Ship 20: a sideways wobble whose phase follows the age of the shot; kulma is a phase in
// radians here.
void heilu(Player& p, Pati& s)
{
    const double t1 = (p.alus.patiaika - s.aika) / 10;
    const double t2 = p.alus.patiaika - s.aika / 10.0;
    s.kulma += std::cos(t1);
    const double a = static_cast<double>(s.kulma) + PI / 2;
    s.xv += 0.03 * std::cos(a) * std::cos(t2);
    s.yv += 0.03 * std::sin(a) * std::cos(t2);
}

// One row per ship: traits, before the move, the move, after the move, hit, steering.
const Patilaki patilait[ALUKSIA] = {
    /*  0 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /*  1 */ {0, nullptr, nullptr, nullptr, osumaSuihkuten, nullptr},
    /*  2 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /*  3 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /*  4 */ {IKAA_MASTERILLA, nullptr, nullptr, kranaatti, osumaKranaatti, nullptr},
    /*  5 */ {0, nullptr, nullptr, nullptr, osumaSuihkuten, nullptr},
    /*  6 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /*  7 */ {IKAA_MASTERILLA | OSUU_OMISTAJAAN, nullptr, nullptr, nullptr, osumaOhjus, hakeudu},
    /*  8 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /*  9 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 10 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 11 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 12 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 13 */ {0, nullptr, nullptr, nullptr, osumaLataus, nullptr},
    /* 14 */ {OSUU_OMISTAJAAN, nullptr, nullptr, nullptr, osumaOhjus, kiihdyta},
    /* 15 */ {IKAA_MASTERILLA, nullptr, kavele, nullptr, osumaKaksinkertainen, nullptr},
    /* 16 */ {IKAA_MASTERILLA, nullptr, nullptr, nullptr, osumaKaksinkertainen, vaella},
    /* 17 */ {OMAT_ERIKOISET_OHI, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 18 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 19 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 20 */ {0, nullptr, nullptr, nullptr, osumaKaksinkertainen, heilu},
    /* 21 */ {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr},
    /* 22 */ {OMAT_ERIKOISET_OHI, nullptr, nullptr, pyori, osumaTavallinen, nullptr},
    /* 23 */ {IKAA_MASTERILLA | OSUU_OMISTAJAAN | PLANEETTA_MASTERILLA, pomppaa, nullptr, nullptr,
              osumaPallo, nullptr},
};

// A ship number outside the catalogue flies and hits the common way.
const Patilaki tavallinenLaki = {0, nullptr, nullptr, nullptr, osumaTavallinen, nullptr};

void planeetta(Pati& s, unsigned piirteet, bool master)
{
    const double r2 = static_cast<double>(s.x) * s.x + static_cast<double>(s.y) * s.y;
    if (piirteet & PLANEETTA_MASTERILLA) {
        if (!master)
            return;
        if (r2 < PLANEETTA_NIELEE2) {
            s.aika = 0;
            return;
        }
    } else if (master && r2 < PLANEETTA_NIELEE2) {
        s.aika = 0;
    }
    // Exactly at the centre there is no direction to pull in.
    if (r2 < PLANEETTA_VETAA2 && r2 > 0) {
        s.xv -= s.x / r2 * PLANEETAN_VETO;
        s.yv -= s.y / r2 * PLANEETAN_VETO;
    }
}

// The pilots a pilot's shots can hit this frame, in slot order, with their reach. Neither
// positions nor shields change while the shots fly, so this is worked out once per frame.
struct Kohde {
    double x, y, raja2;
    int j;
};

struct Kohteet {
    Kohde k[PELAAJIA];
    int n;
    // A box around every reach: a shot outside it hits nobody.
    double xmin, xmax, ymin, ymax;
};

void keraaKohteet(const Player& p, const Patilaki& laki, Kohteet& kt)
{
    kt.n = 0;
    kt.xmin = kt.ymin = HUGE_VAL;
    kt.xmax = kt.ymax = -HUGE_VAL;
    for (int j = 0; j < players; j++) {
        const Player& t = player[j];
        if ((j == p.numero && !(laki.piirteet & OSUU_OMISTAJAAN)) || !pelissa(j) || kilpiYlhaalla(t))
            continue;
        Kohde& k = kt.k[kt.n++];
        k.x = t.x;
        k.y = t.y;
        k.raja2 = osumaraja2(t.alus, p.alus);
        k.j = j;
        // A hair wider than the reach, so the box never turns away a hit the exact test allows.
        const double r = std::sqrt(k.raja2) * (1 + 1e-9) + 1e-9;
        kt.xmin = std::fmin(kt.xmin, k.x - r);
        kt.xmax = std::fmax(kt.xmax, k.x + r);
        kt.ymin = std::fmin(kt.ymin, k.y - r);
        kt.ymax = std::fmax(kt.ymax, k.y + r);
    }
}

bool osuu(double kx, double ky, const Pati& s, double raja2)
{
    const double dx = kx - s.x, dy = ky - s.y;
    return dx * dx + dy * dy < raja2;
}

// Every pilot in reach is hit in slot order; a removed shot still hits the rest this frame.
void osumat(Player& p, const Patilaki& laki, int i, const Kohteet& kt)
{
    const Pati& s = p.pati[i];
    if (!(s.x >= kt.xmin && s.x <= kt.xmax && s.y >= kt.ymin && s.y <= kt.ymax))
        return;
    for (int n = 0; n < kt.n; n++) {
        const Kohde& k = kt.k[n];
        if (osuu(k.x, k.y, s, k.raja2)) {
            Player& kohde = player[k.j];
            const float ennen = kohde.energia;
            laki.osuma(p, i, kohde);
            tilastoiOsuma(p, kohde, ennen - kohde.energia);
        }
    }
}

} // namespace

const Patilaki& patilaki(const Alus& a)
{
    if (a.numero < 0 || a.numero >= ALUKSIA)
        return tavallinenLaki;
    return patilait[a.numero];
}

double osumaraja2(const Alus& kohde, const Alus& ampuja)
{
    const double r = (kohde.sade + ampuja.patisade) * KOSKETUSKERROIN;
    return r * r;
}

int paikkoja(double maksimi, int kapasiteetti)
{
    if (!(maksimi > 0))
        return 0;
    if (maksimi >= kapasiteetti)
        return kapasiteetti;
    return static_cast<int>(std::ceil(maksimi));
}

bool Player::tormaa(Pati pati2, Alus alus2)
{
    if (kilpiYlhaalla(*this))
        return false;
    return osuu(x, y, pati2, osumaraja2(alus, alus2));
}

void Player::liikutaPadit()
{
    const Patilaki& laki = patilaki(alus);
    const bool master = !joinpeli;
    Kohteet kohteet;
    keraaKohteet(*this, laki, kohteet);
    const int n = paikkoja(alus.maxpadit, maksimipadit);
    // Slots are taken in order as they are now: fragments a burst has just placed further on
    // fly their first frame in the same pass.
    for (int i = 0; i < n; i++) {
        Pati& s = pati[i];
        if (s.aika <= 0)
            continue;
        if (master || !(laki.piirteet & IKAA_MASTERILLA))
            s.aika--;
        if (laki.ennenLiiketta)
            laki.ennenLiiketta(s);
        if (laki.liike) {
            laki.liike(*this, s);
        } else {
            s.x += s.xv;
            s.y += s.yv;
        }
        if (laki.liikkeenJalkeen)
            laki.liikkeenJalkeen(*this, i);
        planeetta(s, laki.piirteet, master);
        osumat(*this, laki, i, kohteet);
        if (laki.ohjaus)
            laki.ohjaus(*this, s);
    }
}
