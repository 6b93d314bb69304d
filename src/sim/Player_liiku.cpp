// Flight: one pilot's step each frame (buttons, thrust, turning, fuel, walls, sparks,
// smoke, the tail, the two ship effects that live here) and ship-to-ship contacts.
#include "Player_liiku.h"

#include <cmath>

#include "Player.h"
#include "Sets.h"
#include "main.h"
#include "scene.h"
#include "tilasto.h"

namespace {

// Heading in degrees to radians, always through the single-precision pi.
double rad(float kulma)
{
    return kulma / 180 * PI;
}

// Drag: each velocity component v becomes v / ((|v| + 1) c + 1).
void jarruta(Player& p, double c)
{
    p.xvauhti = p.xvauhti / ((std::fabs(p.xvauhti) + 1) * c + 1);
    p.yvauhti = p.yvauhti / ((std::fabs(p.yvauhti) + 1) * c + 1);
}

// A ship protected from ramming: the timed shield is up.
bool suojattu(const Player& p)
{
    return onPiirre(p.alus, KILPI) && p.suojapaalla;
}

// Ship 14 rams with what is left in its tank, and empties it.
double rynnaysTankilla(Player& tekija)
{
    const double vahinko = tekija.fuel * tekija.alus.edamage / tekija.alus.fuel;
    tekija.fuel = 0;
    return vahinko;
}

// Ship 15's hull hurts whatever it touches.
double rynnaysRungolla(Player& tekija)
{
    return tekija.alus.edamage;
}

// Ship 19's lunge: while its special runs, a point ahead of the nose reaches out and back
// and hurts every pilot it touches.
void laskeSyoksy(Player& p)
{
    if (!(p.easeviive > 0 && p.ampumispuoli > 1))
        return;
    const double d = p.easeviive < p.alus.easenopeus * 0.5 ? p.easeviive / 20
                                                          : (p.alus.easenopeus - p.easeviive) / 20;
    const double k = rad(p.kulma);
    const double px = p.x + (2 * d + p.alus.sade) * std::cos(k);
    const double py = p.y + (2 * d + p.alus.sade) * std::sin(k);
    for (int j = 0; j < players; j++) {
        if (j == p.numero || !pelissa(j))
            continue;
        Player& kohde = player[j];
        const double dx = px - kohde.x, dy = py - kohde.y;
        const double raja = (kohde.alus.sade + 0.2) * 0.785;
        if (dx * dx + dy * dy < raja * raja) {
            if (!joinpeli) {
                kohde.energia -= p.alus.edamage;
                tilastoiOsuma(p, kohde, p.alus.edamage);
            }
            p.ampumispuoli = 1;
            soitaTehoste(p.eosumisaani);
        }
    }
}

// Ship 20's ring: one special projectile a frame, around the full circle.
void laskeRengas(Player& p)
{
    if (!(p.easeviive > 0 && p.ampumispuoli == 3))
        return;
    if (p.easeviive == 1)
        p.ampumispuoli = 1;
    soitaTehoste(p.eampumisaani);
    const int n = static_cast<int>(p.alus.easenopeus - p.easeviive);
    const double a = 2 * PI * n / p.alus.easenopeus + rad(p.kulma);
    if (joinpeli)
        return;
    Pati& e = p.epati[n];
    e.aika = 100;
    e.x = p.x + 6 * std::cos(a);
    e.y = p.y + 6 * std::sin(a);
    e.xv = p.alus.easevauhti * std::cos(a) + p.xvauhti;
    e.yv = p.alus.easevauhti * std::sin(a) + p.yvauhti;
    e.energia = p.alus.epatienergia;
    e.kulma = std::atan2(e.yv, e.xv) * 180 / PI;
}

// The two lasting specials that change flight.
//                               tyontaa kuluttaa vaiti  tyonto kitka   kaanto jako seina tankkaus
const Suojalento polttoainekilpi = {true,   true,    true,  20,    0.0654, 1.5,   1,   0.2,  1};
const Suojalento kaksoistykki =    {false,  false,   false, 2,     0.003,  1,     5,   0.02, 0.125};

// One row per ship: traits, nozzles (degrees behind the heading), lasting special,
// ramming, own effect.
const Lentotapa lentotavat[ALUKSIA] = {
    /*  0 */ {KILPI, 180, 180, nullptr, nullptr, nullptr},
    /*  1 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /*  2 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /*  3 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /*  4 */ {ROOTTORI | KAKSOISJALKI, 215, 145, nullptr, nullptr, nullptr},
    /*  5 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /*  6 */ {VAKIONOPEUS | PYSAHTYY | TELEPORTTI, 180, 180, nullptr, nullptr, nullptr},
    /*  7 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /*  8 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /*  9 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /* 10 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /* 11 */ {0, 180, 180, &kaksoistykki, nullptr, nullptr},
    /* 12 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /* 13 */ {LATAUSPAASTAA, 180, 180, nullptr, nullptr, nullptr},
    /* 14 */ {OHJATTAVAT, 180, 180, nullptr, rynnaysTankilla, nullptr},
    /* 15 */ {0, 180, 180, &polttoainekilpi, rynnaysRungolla, nullptr},
    /* 16 */ {EIKIPINOITA | ROOTTORI, 180, 180, nullptr, nullptr, nullptr},
    /* 17 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /* 18 */ {VAKIONOPEUS | KAASUKAANTAA | ROOTTORI, 180, 180, nullptr, nullptr, nullptr},
    /* 19 */ {0, 180, 180, nullptr, nullptr, laskeSyoksy},
    /* 20 */ {0, 180, 180, nullptr, nullptr, laskeRengas},
    /* 21 */ {0, 180, 180, nullptr, nullptr, nullptr},
    /* 22 */ {VAKIONOPEUS | PYSAHTYY | AINAKAASU | EIKIPINOITA | HANTASEURAA, 180, 180, nullptr,
              nullptr, nullptr},
    /* 23 */ {KAKSOISJALKI, 205, 155, nullptr, nullptr, nullptr},
};

// Grey-red smoke from a damaged hull, likelier the less energy is left.
void savuta(Player& p)
{
    if (!(p.kuolema < 1 && p.energia < p.alus.energia &&
          random(15000) / 100 * p.energia < p.alus.energia))
        return;
    const int i = vapaaSirpale(0);
    if (i < 0)
        return;
    Sirpale& s = sirpale[i];
    s.x = p.x;
    s.y = p.y;
    s.z = 0;
    s.xv = random(200) / 200 + p.xvauhti - 0.5;
    s.yv = random(200) / 200 + p.yvauhti - 0.5;
    s.zv = random(100) / 200 - 0.25;
    s.maxaika = 150;
    s.aika = static_cast<int>(50 + random(120));
    s.koko = random(45) / 100 + 0.45;
    s.red = random(50) / 100 + 0.5;
    s.green = random(40) / 100;
    s.blue = random(40) / 100;
    if (random(10) <= 7) {
        s.muoto = 0;
        s.aika = static_cast<int>(s.aika * 1.5);
    } else {
        s.muoto = 10;
        s.koko /= 2;
    }
}

// Up to `maara` sparks from the nozzle of a thrusting ship.
void kipinoi(Player& p, const Lentotapa& t, int maara)
{
    const double taakse = rad(p.kulma - 180);
    int i = 0;
    for (int n = 0; n < maara; n++) {
        i = vapaaSirpale(i);
        if (i < 0)
            return;
        float suutin = t.suutin1;
        if (t.suutin1 != t.suutin2)
            suutin = random(2) >= 1 ? t.suutin1 : t.suutin2;
        const double a = rad(p.kulma - suutin);
        Sirpale& s = sirpale[i];
        s.x = p.x + std::cos(a) * p.alus.sade + random(300) / 1000 - 0.15;
        s.y = p.y + std::sin(a) * p.alus.sade + random(300) / 1000 - 0.15;
        s.z = 0;
        s.xv = p.xvauhti + std::cos(taakse) * 0.35 + random(200) / 1000 - 0.1;
        s.yv = p.yvauhti + std::sin(taakse) * 0.35 + random(200) / 1000 - 0.1;
        s.zv = random(200) / 1000 - 0.1;
        s.maxaika = 100;
        s.aika = static_cast<int>(50 + random(50));
        s.koko = random(80) / 100 + 0.15 + p.alus.sade / 5;
        s.red = random(60) / 100 + 0.5;
        s.green = random(50) / 100;
        s.blue = random(50) / 100;
        if (random(10) > 9) {
            s.muoto = 10;
            s.koko /= 4;
        } else {
            s.muoto = 0;
        }
    }
}

// The turret swings back towards the heading by 1.5 degrees a frame.
void kaannaTykki(Player& p)
{
    while (p.asekulma > p.kulma + 180)
        p.asekulma -= 360;
    while (p.asekulma < p.kulma - 180)
        p.asekulma += 360;
    if (p.asekulma > p.kulma)
        p.asekulma -= 1.5;
    if (p.asekulma < p.kulma)
        p.asekulma += 1.5;
}

// The push of one frame's thrust on the speed, by the ship's way of flying.
void tyonto(Player& p, const Lentotapa& t)
{
    const double s = limakerroin(p);
    const double k = rad(p.kulma);
    if (t.piirteet & VAKIONOPEUS) {
        p.xvauhti = p.alus.nopeus * s * std::cos(k);
        p.yvauhti = p.alus.nopeus * s * std::sin(k);
    } else {
        const Suojalento& m = lentomuoto(p);
        p.xvauhti += m.tyonto * p.alus.nopeus * s * std::cos(k);
        p.yvauhti += m.tyonto * p.alus.nopeus * s * std::sin(k);
        jarruta(p, m.kitka);
    }
}

// Thrust for one frame: the push, and the exhaust puff of the lowest detail.
void tyonna(Player& p, const Lentotapa& t)
{
    tyonto(p, t);
    if (sets->detail == 0) {
        p.kaasujalki[0].alpha = 1;
        if (t.piirteet & KAKSOISJALKI)
            p.kaasujalki2[0].alpha = 1;
    }
}

// Degrees one frame of a turning key turns the ship.
double kaantoAskel(const Player& p)
{
    const Suojalento& m = lentomuoto(p);
    return p.alus.kaantonopeus * limakerroin(p) * m.kaantokerroin / m.kaantojakaja;
}

// Turning by one key: +1 left, -1 right.
void kaanna(Player& p, const Lentotapa& t, int suunta)
{
    const double d = kaantoAskel(p);
    if (!joinpeli) {
        p.kulma += suunta * d;
        p.asekulma += suunta * d;
    }
    if (t.piirteet & OHJATTAVAT) {
        for (int i = 0; i < static_cast<int>(p.alus.maxpadit); i++)
            if (p.pati[i].aika > 0)
                p.pati[i].kulma += suunta * 2 * p.alus.kaantonopeus;
    }
}

// The arena walls are soft: outside, the ship is nudged back a little each frame.
void seinat(Player& p, const Lentotapa& t)
{
    if (t.piirteet & VAKIONOPEUS) {
        const double n = p.alus.nopeus;
        if (p.x > AREENA_X)
            p.x -= n;
        if (p.x < -AREENA_X)
            p.x += n;
        if (p.y > AREENA_Y)
            p.y -= n;
        if (p.y < -AREENA_Y)
            p.y += n;
        return;
    }
    const double w = lentomuoto(p).seina;
    if (p.x > AREENA_X)
        p.xvauhti -= w;
    if (p.x < -AREENA_X)
        p.xvauhti += w;
    if (p.y > AREENA_Y)
        p.yvauhti -= w;
    if (p.y < -AREENA_Y)
        p.yvauhti += w;
}

} // namespace

const Suojalento normaaliLento = {false, false, false, 1, 0.0054, 1, 1, 0.02, 1};

const Lentotapa& lentotapa(const Alus& a)
{
    return lentotavat[a.numero];
}

const Suojalento& lentomuoto(const Player& p)
{
    const Suojalento* m = lentotapa(p.alus).suoja;
    return p.suojapaalla && m ? *m : normaaliLento;
}

double limakerroin(const Player& p)
{
    return 1 - (p.limacount / 30.0) * 0.8;
}

bool saaKayttaaErikoista(const Player& p, bool nappi)
{
    return nappi && p.fuel >= p.alus.easefuel && p.easeviive < 1;
}

bool saaAmpua(const Player& p, bool liipaisin)
{
    return liipaisin && !lentomuoto(p).aseetVaiti && p.fuel >= p.alus.patifuel &&
           p.ampumisviive < 1;
}

bool kaasuPohjassa(const Player& p)
{
    return p.pylos || onPiirre(p.alus, AINAKAASU);
}

void Player::liiku()
{
    const Lentotapa& t = lentotapa(alus);
    const bool master = !joinpeli;

    // A network client flies the buttons the host reported, not the keyboard's.
    const bool liipaisin = joinpeli ? joinase : pfire;
    const bool easenappi = joinpeli ? joinease : pease;
    const bool kaasunappi = joinpeli ? kaasu : kaasuPohjassa(*this);
    const bool vasen = joinpeli ? joinleft : pleft;
    const bool oikea = joinpeli ? joinright : pright;

    if (saaKayttaaErikoista(*this, easenappi))
        ease();
    if (easekesto > 0)
        easekesto -= 1;
    if (suojapaalla && lentomuoto(*this).kuluttaa) {
        if (fuel <= 0) {
            suojapaalla = false;
            fuel = 0;
        } else {
            fuel -= alus.easefuel;
        }
    }
    if (easekesto <= 0 && (t.piirteet & KILPI))
        suojapaalla = false;
    if (easeviive > 0)
        easeviive -= 1;

    if (saaAmpua(*this, liipaisin))
        ammu();
    else if (!liipaisin && (t.piirteet & LATAUSPAASTAA) && pati[0].aika > 0)
        ammu();  // letting go of the trigger sends the charged shot

    // The turret stays where it aims while the trigger could fire; the fuel shield's
    // silence does not count here.
    const bool ampuu = liipaisin && fuel >= alus.patifuel && ampumisviive <= 0;
    if (!ampuu)
        kaannaTykki(*this);

    if (master && (t.piirteet & KAASUKAANTAA)) {
        if (!kaasunappi && ampumispuoli == 0)
            ampumispuoli = 1;
        if (kaasunappi && ampumispuoli == 1) {
            kulma += 180;
            if (kulma > 180)
                kulma -= 360;
            ampumispuoli = 0;
        }
    }

    const bool tyontaa = kaasunappi || (suojapaalla && lentomuoto(*this).tyontaa) ||
                         (t.piirteet & KAASUKAANTAA);
    if (sets->detail >= 1) {
        savuta(*this);
        if (tyontaa && !(t.piirteet & EIKIPINOITA))
            kipinoi(*this, t, sets->detail);
    }
    if (tyontaa)
        tyonna(*this, t);
    if (master && (t.piirteet & PYSAHTYY) && !kaasunappi) {
        xvauhti = 0;
        yvauhti = 0;
    }

    for (int k = HANTAA - 1; k > 0; k--) {
        xhanta[k] = xhanta[k - 1];
        yhanta[k] = yhanta[k - 1];
        kulmahanta[k] = kulmahanta[k - 1];
    }
    if (t.piirteet & HANTASEURAA) {
        xhanta[0] = x;
        yhanta[0] = y;
        kulmahanta[0] = kulma;
    }

    if (vasen)
        kaanna(*this, t, 1);
    if (oikea)
        kaanna(*this, t, -1);
    if (master) {
        if (kulma > 180)
            kulma -= 360;
        if (kulma < -180)
            kulma += 360;
    }
    if (ampumisviive > 0)
        ampumisviive--;

    if (master) {
        const bool lataa = (t.piirteet & LATAUSPAASTAA) && pati[0].aika > 0;
        if (fuel < alus.fuel && !lataa)
            fuel += alus.tankkaus * lentomuoto(*this).tankkaus;
        if (!(t.piirteet & VAKIONOPEUS))
            jarruta(*this, 0.0006);
        seinat(*this, t);
    }

    if (t.piirteet & ROOTTORI) {
        const double k = rad(kulma);
        propelli += 30 * (xvauhti * std::cos(k) + yvauhti * std::sin(k));
    }
    if (!liipaisin && laseraani) {
        pysaytaAani(ampumisaani);
        laseraani = false;
    }

    if (master) {
        // Each pair is handled once, by the lower slot's step.
        for (int j = numero + 1; j < players; j++)
            if (player[j].kuolema < 1)
                player[j].tormaa(x + xvauhti, y + yvauhti, alus.sade, numero);
        if ((t.piirteet & TELEPORTTI) && teleportattu) {
            teleportattu = false;
            x = uusx;
            y = uusy;
        }
    }

    if (t.erikoisliike)
        t.erikoisliike(*this);

    if (ampumisjuttu > 0) {
        ampumisjuttu -= 0.3;
        if (ampumisjuttu <= 0)
            ampumisjuttu = 0;
    }
    if (master) {
        x += xvauhti;
        y += yvauhti;
    }
}

bool Player::tormaa(double x2, double y2, double sade2, int i)
{
    Player& b = *this;
    Player& a = player[i];
    // Both ships are tested where they will be next frame.
    const double dx = b.x + b.xvauhti - x2;
    const double dy = b.y + b.yvauhti - y2;
    if (std::sqrt(dx * dx + dy * dy) >= (sade2 + b.alus.sade) * 0.785)
        return false;

    const double theta = std::atan2(a.y - b.y, a.x - b.x);
    const double mu = 1 / (1 / b.alus.paino + 1 / a.alus.paino);
    const double dvx = a.xvauhti - b.xvauhti, dvy = a.yvauhti - b.yvauhti;
    const double j = 2 * mu * std::sqrt(dvx * dvx + dvy * dvy);

    const Lentotapa& ta = lentotapa(a.alus);
    const Lentotapa& tb = lentotapa(b.alus);
    if (ta.rynnays && !suojattu(b)) {
        const double v = ta.rynnays(a);
        b.energia -= v;
        tilastoiOsuma(a, b, v);
    }
    if (tb.rynnays && !suojattu(a)) {
        const double v = tb.rynnays(b);
        a.energia -= v;
        tilastoiOsuma(b, a, v);
    }

    // Each ship gets the same impulse divided by its own mass.
    if (ta.piirteet & VAKIONOPEUS) {
        a.x -= (b.x - a.x) * 0.2;
        a.y -= (b.y - a.y) * 0.2;
    } else {
        a.xvauhti += j / a.alus.paino * std::cos(theta);
        a.yvauhti += j / a.alus.paino * std::sin(theta);
    }
    if (tb.piirteet & VAKIONOPEUS) {
        b.x -= (a.x - b.x) * 0.2;
        b.y -= (a.y - b.y) * 0.2;
    } else {
        b.xvauhti -= j / b.alus.paino * std::cos(theta);
        b.yvauhti -= j / b.alus.paino * std::sin(theta);
    }
    return true;
}

void ennustaLento(Player& p, bool kaasunappi, bool vasen, bool oikea)
{
    const Lentotapa& t = lentotapa(p.alus);
    kaasunappi = kaasunappi || (t.piirteet & AINAKAASU);
    if (kaasunappi || (p.suojapaalla && lentomuoto(p).tyontaa) || (t.piirteet & KAASUKAANTAA))
        tyonto(p, t);
    if ((t.piirteet & PYSAHTYY) && !kaasunappi) {
        p.xvauhti = 0;
        p.yvauhti = 0;
    }
    if (vasen)
        p.kulma += kaantoAskel(p);
    if (oikea)
        p.kulma -= kaantoAskel(p);
    if (p.kulma > 180)
        p.kulma -= 360;
    if (p.kulma < -180)
        p.kulma += 360;
    if (!(t.piirteet & VAKIONOPEUS))
        jarruta(p, 0.0006);
    seinat(p, t);
    p.x += p.xvauhti;
    p.y += p.yvauhti;
}
