// Render harness kit, weapons: pools filled from each ship's projectile values, the weapons
// sheet and the armed match frames.
#include "harness_aseet.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>

#include "Player_padit_piirto.h"
#include "Sets.h"
#include "aluspiirto_osat.h"
#include "glapi.h"
#include "harness.h"
#include "main.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

// Launch speed of the ship's shots (ships 7 and 14 fly at 150 times the ship's thrust).
float lahtonopeus(const Alus& a)
{
    if (a.numero == 7 || a.numero == 14)
        return static_cast<float>(a.nopeus * 150);
    return static_cast<float>(a.patinopeus);
}

// How far apart shots fired every `ampumisnopeus` frames fly, kept to what a panel shows.
float vali(const Alus& a)
{
    const float d = lahtonopeus(a) * static_cast<float>(a.ampumisnopeus);
    return std::fmin(std::fmax(d, 2.5f), 7.0f);
}

// One shot in slot i: `matka` ahead of the muzzle along heading + `suunta`, `sivu` to the
// side, flying along heading + `suunta`.
void laukaus(Player& p, int i, float matka, float suunta, float sivu, float vauhti)
{
    if (i >= p.alus.maxpadit)
        return;
    const float k = p.kulma;
    const Suuntavektori d = suuntaan(k + suunta), s = suuntaan(k + 90);
    const float r = static_cast<float>(1.5 * p.alus.sade) + matka;
    Pati& q = p.pati[i];
    q = Pati{};
    q.x = p.x + r * d.x + sivu * s.x;
    q.y = p.y + r * d.y + sivu * s.y;
    q.xv = vauhti * d.x;
    q.yv = vauhti * d.y;
    q.kulma = k;
    q.energia = static_cast<float>(p.alus.patienergia);
    q.aika = static_cast<short>(std::fmax(p.alus.patiaika / 2, 1));
}

void viiva(Player& p, int i, Suuntavektori a, Suuntavektori b, float r, float g, float bl, double aika)
{
    Viivakasa& v = p.viivat[i];
    v = Viivakasa{a.x, a.y, b.x, b.y, r, g, bl, aika, 0, 0};
}

Suuntavektori piste(const Player& p, float matka, float suunta)
{
    const Suuntavektori d = suuntaan(p.kulma + suunta);
    return {p.x + matka * d.x, p.y + matka * d.y};
}

// Ship 18's lightning: two jagged bolts of ten segments from the ship to the target.
void salama(Player& p, Suuntavektori kohde)
{
    const Suuntavektori b = {p.x, p.y};
    for (int pultti = 0; pultti < 2; pultti++) {
        Suuntavektori nivel[11];
        for (int n = 0; n <= 10; n++) {
            nivel[n] = {b.x + (kohde.x - b.x) * n / 10, b.y + (kohde.y - b.y) * n / 10};
            if (n > 0 && n < 10) {
                nivel[n].x += static_cast<float>(random(100) / 100 * 2.5 * n / 5);
                nivel[n].y += static_cast<float>(random(100) / 100 * 2.5 * n / 5);
            }
        }
        for (int n = 0; n < 10; n++)
            viiva(p, 1 + 10 * pultti + n, nivel[n], nivel[n + 1], 0.2f, 1, 1, 2);
    }
}

// Five moves of the trail while thrusting, the ship a little further on each time.
void jalki(Player& p)
{
    const float x = p.x, y = p.y;
    const Suuntavektori d = suuntaan(p.kulma);
    for (int n = 0; n < KAASUJALKIA; n++) {
        const float taakse = 2.5f * (KAASUJALKIA - 1 - n);
        p.x = x - taakse * d.x;
        p.y = y - taakse * d.y;
        p.kaasujalki[0].alpha = 1;
        p.kaasujalki2[0].alpha = 1;
        p.kaasujalkiaika = 0;
        p.laskeKaasujaljet();
    }
    p.x = x;
    p.y = y;
}

} // namespace

void asetaAseet(int i)
{
    Player& p = player[i];
    const Alus& a = p.alus;
    for (int k = 0; k < maksimipadit; k++)
        p.pati[k].aika = 0;
    for (int k = 0; k < VIIVOJA; k++)
        p.viivat[k].aika = 0;
    const float v = lahtonopeus(a), d = vali(a);
    const float sade = static_cast<float>(a.sade);
    switch (a.numero) {
    case 0: // two streams from muzzles 45 degrees off the nose
        for (int n = 0; n < 4; n++) {
            laukaus(p, 2 * n, n * d, 0, 0.64f * sade, v);
            laukaus(p, 2 * n + 1, n * d, 0, -0.64f * sade, v);
        }
        break;
    case 3: // alternating sides
    case 16:
    case 19:
        for (int n = 0; n < 6; n++)
            laukaus(p, n, n * d, a.numero == 19 ? (n % 2 ? -4.0f : 4.0f) : 0, (n % 2 ? -0.6f : 0.6f) * sade, v);
        break;
    case 4: { // a new shell, and the ring of fragments the last one burst into
        laukaus(p, 0, 4, 0, 0, v);
        const Suuntavektori keski = piste(p, 1.5f * sade + 13, 30);
        for (int n = 1; n <= 30; n++) {
            Pati& q = p.pati[n];
            const float t = 2 * PI * n / 30;
            q = Pati{};
            q.x = keski.x + 5 * std::cos(t);
            q.y = keski.y + 5 * std::sin(t);
            q.xv = 0.15f * std::cos(t);
            q.yv = 0.15f * std::sin(t);
            q.energia = static_cast<float>(a.patienergia * 0.125);
            q.aika = 25;
        }
        break;
    }
    case 6: // a zap on a target up front
        viiva(p, 0, piste(p, 12, 10), {p.x, p.y}, 0, 1, 1, a.patiaika);
        break;
    case 8: // scatter shot
        for (int n = 0; n < 14; n++)
            laukaus(p, n, 1.0f * n, static_cast<float>(random(40) - 20), 0, v);
        break;
    case 9: // the beam, out to its reach
        viiva(p, 0, piste(p, 1.6f * sade, 0), piste(p, static_cast<float>(a.patisade), 0), 0, 1, 0, a.patiaika);
        break;
    case 11: { // a beam pulse, three frames out
        const float liuku = static_cast<float>((a.epatisade - 1) / 6 * 3);
        viiva(p, 0, piste(p, sade + liuku, 0), piste(p, static_cast<float>((a.epatisade - 1) * 0.25 + 1) + liuku, 0),
              0, 0, 1, 3);
        break;
    }
    case 12: // triple shot: left, ahead, right
        for (int n = 0; n < 2; n++)
            for (int s = 0; s < 3; s++)
                laukaus(p, 3 * n + s, n * d, -90.0f + 90 * s, 0, v);
        break;
    case 13: { // the ball being charged, and two released at different charges
        static const struct {
            float matka, lataus, r, g;
        } pallot[3] = {{0, 600, 0.5f, 0.5f}, {9, 2000, 1, 0}, {18, 150, 0.05f, 0.95f}};
        for (int n = 0; n < 3; n++) {
            laukaus(p, n, pallot[n].matka, 0, 0, n ? v : 0);
            p.pati[n].energia = pallot[n].lataus;
            p.pati[n].r = pallot[n].r;
            p.pati[n].g = pallot[n].g;
            p.pati[n].b = 0;
        }
        break;
    }
    case 15: // mines dropped along the way the ship came round
        for (int n = 0; n < 8; n++)
            laukaus(p, n, 2 + 2.2f * n, 0, static_cast<float>(random(8) - 4), 0);
        break;
    case 18:
        salama(p, piste(p, 14, -8));
        break;
    case 21: // the fan: fastest in the middle
        for (int n = 18; n > 0; n--) {
            const float vn = v * static_cast<float>(std::sin(n * PI / 18) + 0.3);
            laukaus(p, 18 - n, 2 + 8 * vn / v, 45 - n * 90.0f / 18, 0, vn);
        }
        break;
    default:
        for (int n = 0; n < 4; n++)
            laukaus(p, n, n * d, 0, 0, v);
        break;
    }
    for (int n = 0; n < a.maxpadit && n < 40; n++)
        if (a.numero == 22 && p.pati[n].aika > 0)
            p.pati[n].kulma += 40.0f * n; // the spinners turn as they fly
    jalki(p);
}

void piirraAsearkki()
{
    const int w = screenwidth / 6, h = screenheight / 4;
    const int kamera = sets->cammode;
    sets->cammode = 1;
    alfa = beta = alfa2 = beta2 = 0;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    tyhjaAreena(1);
    for (int k = 0; k < ALUKSIA; k++) {
        solu((k % 6) * w, (3 - k / 6) * h, w, h);
        asetaLentaja(0, k, 60, 40, 90, k % 16);
        player[0].pylos = true;
        asetaAseet(0);
        glClear(GL_DEPTH_BUFFER_BIT);
        // Looking down on the ship from 36 units, with room for its shots ahead.
        gluLookAt(60, 49, -35 + 36, 60, 49, -35, 0, 1, 0);
        otteluValo();
        spriteTila();
        piirraLentaja(player[0]);
        glLoadIdentity();
        nimilappu(k, -9.5f, -11, -30, 0.8f);
    }
    player[0].kuolema = 300;
    sets->cammode = kamera;
    solu(0, 0, screenwidth, screenheight);
}

void asetaAseOttelu(int cammode, int detail)
{
    asetaTaso(detail);
    asetaOttelu(cammode);
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        if (p.kuolema > 0)
            continue;
        asetaAseet(i);
        // Shields and tanks from full down to almost empty; pilot 7 overkilled.
        p.energia = static_cast<float>(p.alus.energia * (1 - i / 15.0));
        p.fuel = static_cast<float>(p.alus.fuel * ((i * 7) % 16) / 15.0);
    }
    player[7].energia = -4;
}

void asetaLuottoOttelu()
{
    players = 6;
    asetaAseOttelu(0, 3);
    pistepeli = true;
    fullcredits = 120;
    static const float krediitit[6] = {120, 87, 45, 9, 0, 1012};
    for (int i = 0; i < players; i++)
        player[i].pisteet = krediitit[i];
}
