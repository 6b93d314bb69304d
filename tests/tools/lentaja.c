/* The test pilot's reading of the state line and its choice of goal; it flies there by the
   game's own steering (ohjaus.h), the one the computer pilots of the objective matches use. */
#include "lentaja.h"

#include "ohjaus.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

static const double PII = 3.14159265358979;

/* Reads one number at *p and moves *p past it. When no number stands there, *p stays where it was
   and the result is 0. */
static int seuraava(const char** p, double* arvo)
{
    char* loppu;
    *arvo = strtod(*p, &loppu);
    if (loppu == *p)
        return 0;
    *p = loppu;
    return 1;
}

/* On failure the numbers read so far stay in a and *p has moved past them, so the caller must give
   up the whole line. */
static int luvut(const char** p, double* a, int n)
{
    for (int i = 0; i < n; i++)
        if (!seuraava(p, &a[i]))
            return 0;
    return 1;
}

/* Skips spaces, then takes the letter c. On another letter the cursor stays on it, which lets
   lentajaLue try the next optional group at the same place. */
static int tunnus(const char** p, char c)
{
    while (**p == ' ')
        (*p)++;
    if (**p != c)
        return 0;
    (*p)++;
    return 1;
}

/* Groups come in a fixed order: F, one P for each pilot, then optional C, D and S groups. After a
   result of 0, t may be half filled and must not be used. */
int lentajaLue(const char* rivi, LentajaTila* t)
{
    const char* p = rivi;
    /* Sized for the longest group, the 19 numbers of a P. */
    double a[19];
    /* The counts kukkia, dpisteita and sienia must start at zero: the loops below count up from
       there. */
    memset(t, 0, sizeof(*t));
    if (!tunnus(&p, 'F') || !luvut(&p, a, 3))
        return 0;
    t->freimi = (int)a[0];
    t->mode = (int)a[1];
    t->pilotteja = (int)a[2];
    /* This count bounds the writes into t->p, so it is checked before the loop. */
    if (t->pilotteja < 1 || t->pilotteja > LENTAJA_PILOTTEJA)
        return 0;
    for (int i = 0; i < t->pilotteja; i++) {
        if (!tunnus(&p, 'P') || !luvut(&p, a, 19))
            return 0;
        LentajaPilotti* q = &t->p[i];
        q->x = a[0];
        q->y = a[1];
        q->xv = a[2];
        q->yv = a[3];
        q->kulma = a[4];
        q->kuolema = (int)a[5];
        q->alus = (int)a[6];
        q->tiimi = (int)a[7];
        q->pisteet = a[8];
        q->energia = a[9];
        q->paino = a[10];
        q->nopeus = a[11];
        q->kaantonopeus = a[12];
        q->vetox = a[13];
        q->vetoy = a[14];
        q->vakionopeus = (int)a[15];
        q->pysahtyy = (int)a[16];
        q->ainakaasu = (int)a[17];
        q->kaantyy = (int)a[18];
    }
    /* The room is tested before the letter is taken. A 17th C therefore stays unread and the end
       test refuses the line. */
    while (t->kukkia < LENTAJA_KUKKIA && tunnus(&p, 'C')) {
        if (!luvut(&p, a, 6))
            return 0;
        LentajaKukka* k = &t->c[t->kukkia++];
        k->x = a[0];
        k->y = a[1];
        k->kantaja = (int)a[2];
        k->kaytossa = (int)a[3];
        k->kotix = a[4];
        k->kotiy = a[5];
    }
    while (t->dpisteita < LENTAJA_DPISTEITA && tunnus(&p, 'D')) {
        if (!luvut(&p, a, 3))
            return 0;
        t->dx[t->dpisteita] = (int)a[0];
        t->dy[t->dpisteita] = (int)a[1];
        t->dtiimi[t->dpisteita++] = (int)a[2];
    }
    if (tunnus(&p, 'S')) {
        if (!luvut(&p, a, 2))
            return 0;
        t->sx = a[0];
        t->sy = a[1];
        t->sienia = 1;
    }
    while (*p == ' ')
        p++;
    return *p == '\n' || *p == '\0';
}

static double etaisyys(double x, double y, double x2, double y2) { return hypot(x2 - x, y2 - y); }

/* mx and my are set only when the result is 1. s is used as an index unchecked, so the caller must
   keep it within the pilots read. */
int lentajaMaali(const LentajaTila* t, int s, double* mx, double* my, int* kohde)
{
    const LentajaPilotti* p = &t->p[s];
    *kohde = -1;
    if (t->mode == 4 && t->sienia) {
        *mx = t->sx;
        *my = t->sy;
        return 1;
    }
    if (t->mode == 2 && t->dpisteita > 0) {
        /* The nearest flower the own team does not hold, else the nearest. */
        int paras = -1;
        /* The second pass runs only if the first found nothing. For team 0, holders {0, 1} at
           distances 50 and 200 give index 1; holders {0, 0} give index 0. */
        for (int pass = 0; pass < 2 && paras < 0; pass++)
            for (int i = 0; i < t->dpisteita; i++)
                if ((pass || t->dtiimi[i] != p->tiimi) &&
                    (paras < 0 || etaisyys(p->x, p->y, t->dx[i], t->dy[i]) <
                                      etaisyys(p->x, p->y, t->dx[paras], t->dy[paras])))
                    paras = i;
        *mx = t->dx[paras];
        *my = t->dy[paras];
        return 1;
    }
    /* Flower i belongs to team i, so the team number must also be a valid flower index. */
    if (t->mode != 3 || p->tiimi < 0 || p->tiimi >= t->kukkia)
        return 0;
    const LentajaKukka* oma = &t->c[p->tiimi];
    int kantaa = 0;
    for (int i = 0; i < t->kukkia; i++)
        if (t->c[i].kaytossa && t->c[i].kantaja == s)
            kantaa = 1;
    /* The own flower must be at home for a capture: a dropped one is touched to send it back. */
    if (oma->kantaja == LENTAJA_PUDONNUT) {
        *mx = oma->x;
        *my = oma->y;
        return 1;
    }
    /* An enemy with the own flower must be shot down: it drops the flower where it dies. */
    if (oma->kantaja >= 0 && oma->kantaja < t->pilotteja && oma->kantaja != s) {
        *kohde = oma->kantaja;
        *mx = t->p[*kohde].x;
        *my = t->p[*kohde].y;
        return 1;
    }
    /* Comes after the own flower's cases, so a carrier first sees to a dropped or stolen flower
       and only then heads home. */
    if (kantaa) {
        *mx = oma->kotix;
        *my = oma->kotiy;
        return 1;
    }
    int paras = -1;
    double lahin = 1e9;
    for (int i = 0; i < t->kukkia; i++) {
        const LentajaKukka* k = &t->c[i];
        /* A kantaja below 100 is a pilot's slot: a flower already carried is passed over, while
           those at home (100) or dropped (101) are goals. */
        if (!k->kaytossa || i == p->tiimi || k->kantaja < LENTAJA_KOTONA)
            continue;
        double e = etaisyys(p->x, p->y, k->x, k->y);
        if (e < lahin) {
            lahin = e;
            paras = i;
        }
    }
    if (paras < 0)
        return 0;
    *mx = t->c[paras].x;
    *my = t->c[paras].y;
    return 1;
}

LentajaNapit lentajaOhjaa(const LentajaTila* t, int s, LentajaNapit edellinen)
{
    LentajaNapit n = {0, 0, 0, 0};
    const LentajaPilotti* p = &t->p[s];
    double mx, my;
    int kohde;
    if (p->kuolema != 0 || !lentajaMaali(t, s, &mx, &my, &kohde))
        return n;
    if (kohde >= 0) {
        /* The bearing is turned into degrees to match kulma. A target 50 across and 5 along y has
           a bearing of 5.7 degrees and a distance of 50.2, so a ship pointing that way fires. */
        double ero = ohjausKulmaero(atan2(my - p->y, mx - p->x) * 180 / PII, p->kulma);
        n.ampuu = fabs(ero) < 10 && etaisyys(p->x, p->y, mx, my) < 60;
    }
    /* Filled by position: the order must match the fields of OhjausRunko. */
    OhjausRunko r = {p->x, p->y, p->xv, p->yv, p->kulma, p->nopeus, p->kaantonopeus, p->vetox, p->vetoy,
                     p->vakionopeus, p->pysahtyy, p->ainakaasu, p->kaantyy};
    OhjausNapit o = ohjaaPaikkaan(&r, mx, my, edellinen.ylos);
    n.ylos = o.ylos;
    n.vasen = o.vasen;
    n.oikea = o.oikea;
    return n;
}
