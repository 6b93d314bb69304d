// The full picture of a running match that a client coming back gets at once: its bytes, its
// framing, and the client's taking of it.
#include <cmath>
#include <cstring>

#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "net.h"
#include "netpeli.h"
#include "paluu.h"
#include "scene.h"
#include "sieni.h"

namespace {

// "kokokuva", in order:
//   the host's netframe (uint16), gamemode (1)
//   pilots n (1), per pilot: ship type (1), coords (13), xvauhti, yvauhti, pisteet (floats)
//   asteroids a (1), per asteroid: index (1), compact record (10)
//   little men m (uint16), per man: pikkumiessiirto (16), ampumisviive (int16)
//   slime s (uint16), per blob: limajuttu (12), aika (int16)
//   domination: f (1), f x team | capture the flower: c (1), c x CPiste (6) |
//   mushroom: c (1), c x (index (1), SPiste (4))
//   ";" zero
// "kokopadit": kind (1: 0 primary, 1 special), count c (1), per projectile: netPati (15), the
//   slot's high byte (1), aika (int16); ";" zero.
const int PILOTTITIETO = 1 + 13 + 12;
const int ASTEROIDITIETO = 11;
const int MIESTIETO = 18;
const int LIMATIETO = 14;
const int PATITIETO = 18;
const int PATEJA_VIESTISSA = 200;
const int KOKOLIMOJA = PELAAJIA * LIMOJA;

// A walk over a message whose counts are each checked before the bytes they announce.
struct Kavely {
    const unsigned char* b;
    int n;
    int kohta;
    int tulos;   // 0 walking, VIESTI_KESKEN, VIESTI_TUNTEMATON
};

int laskuri(Kavely& w, int leveys, int suurin)
{
    if (w.tulos)
        return 0;
    if (w.kohta + leveys > w.n) {
        w.tulos = VIESTI_KESKEN;
        return 0;
    }
    int c = w.b[w.kohta] | (leveys == 2 ? w.b[w.kohta + 1] << 8 : 0);
    w.kohta += leveys;
    if (c > suurin)
        w.tulos = VIESTI_TUNTEMATON;
    return c;
}

void ohita(Kavely& w, int tavuja)
{
    if (!w.tulos)
        w.kohta += tavuja;
}

int loppu(Kavely& w)
{
    if (w.tulos)
        return w.tulos;
    if (w.kohta + 2 > w.n)
        return VIESTI_KESKEN;
    return w.b[w.kohta] == ';' && w.b[w.kohta + 1] == 0 ? w.kohta + 2 : VIESTI_TUNTEMATON;
}

// The section of the objectives, by the mode the message names: bytes per entry and most entries.
void tavoiteMitat(int muoto, int& leveys, int& suurin)
{
    leveys = muoto == 2 ? 1 : (muoto == 3 ? 6 : 5);
    suurin = muoto == 2 ? DPISTEITA : (muoto == 3 ? CPISTEITA : SPISTEITA);
}

bool aarellinen(float v)
{
    return std::isfinite(v);
}

void kirjotaPadit(Kursori& k, bool erikois, int& jaljella)
{
    const int maksimi = erikois ? maksimiepadit : maksimipadit;
    int maara = 0, laskurinKohta = -1;
    for (int p = 0; p < players; p++) {
        const Player& pl = player[p];
        const Pati* padit = erikois ? pl.epati : pl.pati;
        int m = static_cast<int>(erikois ? pl.alus.maxepadit : pl.alus.maxpadit);
        m = m < maksimi ? m : maksimi;
        for (int j = 0; j < m && jaljella > 0; j++) {
            const Pati& q = padit[j];
            if (q.aika <= 0)
                continue;
            if (laskurinKohta < 0) {
                kirjotaTavut(k, "kokopadit", 9);
                kirjotaTavu(k, erikois);
                laskurinKohta = k.kohta;
                kirjotaTavu(k, 0);
            }
            netPati n = {q.x, q.y, q.xv, q.yv, q.kulma, static_cast<char>(p), static_cast<unsigned short>(j),
                         q.r, q.g, q.b};
            kirjotaNetpati(k, &n);
            kirjotaTavu(k, j >> 8);
            kirjotaShort(k, q.aika);
            jaljella--;
            if (++maara == PATEJA_VIESTISSA) {
                if (laskurinKohta < k.koko)
                    k.data[laskurinKohta] = static_cast<unsigned char>(maara);
                kirjotaTavut(k, ";", 2);
                maara = 0;
                laskurinKohta = -1;
            }
        }
    }
    if (laskurinKohta >= 0) {
        if (laskurinKohta < k.koko)
            k.data[laskurinKohta] = static_cast<unsigned char>(maara);
        kirjotaTavut(k, ";", 2);
    }
}

} // namespace

int kokokuvanPituus(const unsigned char* b, int n)
{
    Kavely w = {b, n, 8, 0};
    ohita(w, 2);
    int muoto = laskuri(w, 1, 4);
    ohita(w, PILOTTITIETO * laskuri(w, 1, PELAAJIA));
    ohita(w, ASTEROIDITIETO * laskuri(w, 1, ASTEROIDEJA));
    ohita(w, MIESTIETO * laskuri(w, 2, PIKKUMIEHIA));
    ohita(w, LIMATIETO * laskuri(w, 2, KOKOLIMOJA));
    if (muoto >= 2) {
        int leveys, suurin;
        tavoiteMitat(muoto, leveys, suurin);
        ohita(w, leveys * laskuri(w, 1, suurin));
    }
    return loppu(w);
}

int kokopatienPituus(const unsigned char* b, int n)
{
    Kavely w = {b, n, 9, 0};
    laskuri(w, 1, 1);
    ohita(w, PATITIETO * laskuri(w, 1, PATEJA_VIESTISSA));
    return loppu(w);
}

int kirjotaKokokuva(unsigned char* msg, int koko)
{
    Kursori k = kursori(msg, koko);
    kirjotaTavut(k, "kokokuva", 8);
    kirjotaShort(k, netframe);
    kirjotaTavu(k, gamemode);
    kirjotaTavu(k, players);
    for (int p = 0; p < players; p++) {
        const Player& pl = player[p];
        kirjotaTavu(k, pl.alus.numero);
        kirjotaCoords(k, &pl);
        kirjotaFloat(k, pl.xvauhti);
        kirjotaFloat(k, pl.yvauhti);
        kirjotaFloat(k, pl.pisteet);
    }
    kirjotaTavu(k, ASTEROIDEJA);
    for (int a = 0; a < ASTEROIDEJA; a++) {
        kirjotaTavu(k, a);
        kirjotaAsteroidi(k, &asteroidi[a]);
    }
    int miehia = 0;
    for (const Pati& m : pikkumies)
        miehia += m.aika > 0;
    kirjotaShort(k, miehia);
    for (int i = 0; i < PIKKUMIEHIA; i++) {
        const Pati& m = pikkumies[i];
        if (m.aika <= 0)
            continue;
        pikkumiessiirto s = {m.x, m.y, m.energia, m.aika, static_cast<short>(i)};
        kirjotaPikkumiessiirto(k, &s);
        kirjotaShort(k, m.ampumisviive);
    }
    int limoja = 0;
    for (int p = 0; p < players; p++)
        for (int j = 0; j < LIMOJA; j++)
            limoja += player[p].lima[j].aika > 0;
    kirjotaShort(k, limoja);
    for (int p = 0; p < players; p++)
        for (int j = 0; j < LIMOJA; j++) {
            const Pati& b = player[p].lima[j];
            if (b.aika <= 0)
                continue;
            limajuttu l = {b.x, b.y, static_cast<short>(p), static_cast<short>(j)};
            kirjotaLimajuttu(k, &l);
            kirjotaShort(k, b.aika);
        }
    if (gamemode == 2) {
        kirjotaTavu(k, dpisteita);
        for (int i = 0; i < dpisteita; i++)
            kirjotaTavu(k, dpiste[i].tiimi & 0xFF);
    } else if (gamemode == 3) {
        kirjotaTavu(k, cpisteita);
        for (int i = 0; i < cpisteita; i++)
            kirjotaCPiste(k, &cpiste[i]);
    } else if (gamemode == 4) {
        kirjotaTavu(k, spisteita);
        for (int i = 0; i < spisteita; i++) {
            kirjotaTavu(k, i);
            kirjotaSPiste(k, &spiste[i]);
        }
    }
    kirjotaTavut(k, ";", 2);
    int jaljella = KOKOKUVAN_PATEJA;
    kirjotaPadit(k, false, jaljella);
    kirjotaPadit(k, true, jaljella);
    return k.ylivuoto ? 0 : k.kohta;
}

namespace {

// Everything the picture names is of this match, and every number is a number: only then is
// any of it taken.
bool kelpaaKokokuva(const unsigned char* msg, int n)
{
    if (kokokuvanPituus(msg, n) != n)
        return false;
    Kursori k = kursori(const_cast<unsigned char*>(msg), n);
    k.kohta = 10;
    if (lueTavu(k) != gamemode || lueTavu(k) != players)
        return false;
    for (int p = 0; p < players; p++) {
        if (lueTavu(k) >= ALUKSIA)
            return false;
        k.kohta += 13;
        for (int f = 0; f < 3; f++)
            if (!aarellinen(lueFloat(k)))
                return false;
    }
    int asteroideja = lueTavu(k);
    for (int a = 0; a < asteroideja; a++) {
        if (lueTavu(k) >= ASTEROIDEJA)
            return false;
        k.kohta += 10;
    }
    int miehia = lueShort(k) & 0xFFFF;
    for (int j = 0; j < miehia; j++) {
        pikkumiessiirto s;
        luePikkumiessiirto(&s, k);
        k.kohta += 2;
        if (!kelpaaSiirto(s))
            return false;
    }
    int limoja = lueShort(k) & 0xFFFF;
    for (int j = 0; j < limoja; j++) {
        limajuttu l;
        lueLimajuttu(&l, k);
        k.kohta += 2;
        if (l.player < 0 || l.player >= players || l.kohta < 0 || l.kohta >= LIMOJA || !aarellinen(l.x) ||
            !aarellinen(l.y))
            return false;
    }
    return !k.ylivuoto;
}

} // namespace

bool otaKokokuva(const unsigned char* msg, int n)
{
    if (!kelpaaKokokuva(msg, n))
        return false;
    Kursori k = kursori(const_cast<unsigned char*>(msg), n);
    k.kohta = 8;
    // The client's count of state messages is the host's, so what follows lines up with it; the
    // picture is stepped once, as a state message is, and nothing older is.
    netframe = static_cast<unsigned short>(lueShort(k) + 1);
    netframe2 = static_cast<unsigned short>(netframe - 1);
    k.kohta += 2;
    for (int p = 0; p < players; p++) {
        Player& pl = player[p];
        pl.uudestaan(alus[lueTavu(k)]);
        // Nothing of the old picture stays: no projectile or slime until the host names it.
        for (int j = 0; j < maksimipadit; j++)
            pl.pati[j].aika = 0;
        for (int j = 0; j < maksimiepadit; j++)
            pl.epati[j].aika = 0;
        for (int j = 0; j < LIMOJA; j++)
            pl.lima[j].aika = 0;
        pl.kuolema = 0;
        lueCoords(&pl, k);
        pl.xvauhti = lueFloat(k);
        pl.yvauhti = lueFloat(k);
        pl.pisteet = lueFloat(k);
        playeruudestaan[p] = 0;
        playerrajahtaa[p] = false;
    }
    int asteroideja = lueTavu(k);
    for (int a = 0; a < asteroideja; a++) {
        int i = lueTavu(k);
        lueAsteroidi(&asteroidi[i], k);
    }
    for (Pati& m : pikkumies)
        m.aika = 0;
    int miehia = lueShort(k) & 0xFFFF;
    for (int j = 0; j < miehia; j++) {
        pikkumiessiirto s;
        luePikkumiessiirto(&s, k);
        otaSiirto(s, static_cast<short>(lueShort(k)));
    }
    int limoja = lueShort(k) & 0xFFFF;
    for (int j = 0; j < limoja; j++) {
        limajuttu l;
        lueLimajuttu(&l, k);
        Pati& b = player[l.player].lima[l.kohta];
        b.x = l.x;
        b.y = l.y;
        b.aika = static_cast<short>(lueShort(k));
    }
    if (gamemode >= 2) {
        int c = lueTavu(k);
        for (int j = 0; j < c; j++) {
            if (gamemode == 2) {
                int t = lueMerkkitavu(k);
                if (j < dpisteita)
                    dpiste[j].tiimi = t;
            } else if (gamemode == 3) {
                CPiste piste;
                lueCPiste(&piste, k);
                int i = static_cast<unsigned char>(piste.numero);
                if (i < cpisteita)
                    cpiste[i] = piste;
            } else {
                int i = lueTavu(k);
                SPiste piste;
                lueSPiste(&piste, k);
                if (i < spisteita) {
                    spiste[i].x = piste.x;
                    spiste[i].y = piste.y;
                }
            }
        }
    }
    asteroidirajahtaa = false;
    return true;
}

bool otaKokopadit(const unsigned char* msg, int n)
{
    if (kokopatienPituus(msg, n) != n)
        return false;
    Kursori k = kursori(const_cast<unsigned char*>(msg), n);
    k.kohta = 9;
    const bool erikois = lueTavu(k) == 1;
    int maara = lueTavu(k);
    for (int j = 0; j < maara; j++) {
        netPati uusi;
        lueNetpati(&uusi, k);
        uusi.pati = static_cast<unsigned short>(uusi.pati | lueTavu(k) << 8);
        int aika = lueShort(k);
        Pati* q = otaUusiPati(uusi, erikois);
        if (q)
            q->aika = static_cast<short>(aika);
    }
    return true;
}
