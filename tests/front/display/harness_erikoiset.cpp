// Render harness kit, specials: every ship's special projectiles a few frames after use, set up
// as a launch leaves them and then flown by the game's own step, against a target pilot.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Player_padit_piirto.h"
#include "Sets.h"
#include "aluspiirto_osat.h"
#include "glapi.h"
#include "harness.h"
#include "main.h"
#include "scene.h"
#include "scene_piirra.h"

namespace {

// A launch into the lowest free slot: `taakse` ship radii behind the pilot, flying `v` along
// the way it points backwards (plus the ship's velocity when asked).
Pati* laukaise(Player& p, float taakse, float v, float aika)
{
    for (int i = 0; i < p.alus.maxepadit; i++) {
        Pati& s = p.epati[i];
        if (s.aika > 0)
            continue;
        s = Pati{};
        const Suuntavektori b = suuntaan(p.kulma + 180);
        s.x = p.x + taakse * static_cast<float>(p.alus.sade) * b.x;
        s.y = p.y + taakse * static_cast<float>(p.alus.sade) * b.y;
        s.xv = v * b.x + p.xvauhti;
        s.yv = v * b.y + p.yvauhti;
        s.aika = static_cast<short>(aika);
        s.energia = static_cast<float>(p.alus.epatienergia);
        return &s;
    }
    return nullptr;
}

void askeleet(Player& p, int n)
{
    for (int f = 0; f < n; f++)
        p.liikutaePadit();
}

// Where a panel looks: its centre and the camera's height over the plane.
struct Nakyma {
    float x, y, korkeus;
};

// Pilot 0 on ship k uses its special against pilot 1; returns the view the panel wants.
Nakyma asetaErikoiset(int k)
{
    Player& p = player[0];
    Player& kohde = player[1];
    const Alus& a = p.alus;
    const float ev = static_cast<float>(a.easevauhti), kesto = static_cast<float>(a.easekesto);
    Nakyma n = {60, 49, 36};
    switch (k) {
    case 0:
    case 11:
    case 15:
        p.suojapaalla = true;
        break;
    case 1: // the ring of bolts, three frames out
        for (int i = 0; i < a.maxepadit; i++) {
            Pati& s = p.epati[i];
            s = Pati{};
            const float t = 2 * PI * i / static_cast<float>(a.maxepadit);
            s.x = p.x + 5 * static_cast<float>(a.sade) * std::cos(t);
            s.y = p.y + 5 * static_cast<float>(a.sade) * std::sin(t);
            s.xv = ev * std::cos(t);
            s.yv = ev * std::sin(t);
            s.aika = static_cast<short>(kesto);
            s.energia = 1;
        }
        askeleet(p, 3);
        n = {p.x, p.y, 40};
        break;
    case 3: // creepers laid 40, 20 and 5 frames ago, behind a ship turned away (they burst
            // on their own pilot if they crawl through it)
        p.kulma = -90;
        laukaise(p, 1.1f, 0, kesto);
        askeleet(p, 20);
        laukaise(p, 1.1f, 0, kesto);
        askeleet(p, 15);
        laukaise(p, 1.1f, 0, kesto);
        askeleet(p, 5);
        break;
    case 4: { // the leech has crawled to the target and is drinking
        Pati* s = laukaise(p, 1.1f, 0, kesto);
        if (s)
            s->kulma = p.kulma - 180;
        kohde.fuel = static_cast<float>(kohde.alus.fuel);
        askeleet(p, 160);
        n = {kohde.x, kohde.y - 2, 20};
        break;
    }
    case 5: // two drones hunting, zapping the target
        for (int d = 0; d < 2; d++) {
            const Suuntavektori suunta = suuntaan(d * 40 + p.kulma + 160);
            for (int i = 0; i < a.maxepadit; i++) {
                Pati& s = p.epati[i];
                if (s.aika > 0)
                    continue;
                s = Pati{};
                s.x = p.x + 1.1f * static_cast<float>(a.sade) * suunta.x;
                s.y = p.y + 1.1f * static_cast<float>(a.sade) * suunta.y;
                s.aika = static_cast<short>(kesto);
                s.energia = static_cast<float>(a.epatienergia);
                break;
            }
        }
        askeleet(p, 70);
        for (int i = 0; i < VIIVOJA; i++)
            p.viivat[i].aika = 0;
        for (int f = 0; f < 40 && p.viivat[1].aika <= 0; f++)
            p.liikutaePadit();
        n = {kohde.x, kohde.y - 2, 20};
        break;
    case 8: // grenades lobbed backwards at the target, 20 and 5 frames ago
    case 9: // a gravity well drifting at the target
        p.kulma = -90;
        laukaise(p, 1.1f, ev, kesto);
        askeleet(p, k == 9 ? 30 : 15);
        if (k == 8) {
            laukaise(p, 1.1f, ev, kesto);
            askeleet(p, 5);
        }
        break;
    case 13: { // slime throwers on their way, and a target already slimed
        for (int t = 0; t < 4; t++) {
            laukaise(p, 1.1f, 0, kesto);
            askeleet(p, 20);
        }
        for (int b = 0; b < 10; b++)
            kohde.lisaalima();
        n = {60, 50, 30};
        break;
    }
    case 16: { // a red bomb's burst, and its green children bursting into blue rings
        Pati* s = laukaise(p, 1.1f, 0, 2);
        if (s) {
            s->x = 60;
            s->y = 52;
            s->r = 1;
        }
        askeleet(p, 2);
        askeleet(p, 18);
        for (int i = 0; i < a.maxepadit; i++)
            if (p.epati[i].aika > 0 && p.epati[i].g == 1 && i % 3 == 0)
                p.epati[i].aika = 1;
        askeleet(p, 7);
        n = {60, 50, 55};
        break;
    }
    case 17: // mines left along the way the ship hopped
        for (int m = 0; m < 5; m++) {
            Pati* s = laukaise(p, 1.1f, 0, kesto);
            if (s) {
                s->x = p.x - 7.0f + 3.5f * m;
                s->y = p.y + 7 + (m % 2) * 2.0f;
                s->xv = s->yv = 0;
            }
        }
        askeleet(p, 5);
        break;
    case 20: // bolts flying out of the ring
        for (int i = 0; i < 16; i++) {
            Pati& s = p.epati[i];
            s = Pati{};
            const Suuntavektori d = suuntaan(22.5f * i);
            s.x = p.x + static_cast<float>(a.sade) * 1.2f * d.x;
            s.y = p.y + static_cast<float>(a.sade) * 1.2f * d.y;
            s.xv = ev * d.x;
            s.yv = ev * d.y;
            s.kulma = 22.5f * i;
            s.aika = static_cast<short>(kesto);
            s.energia = static_cast<float>(a.epatienergia);
        }
        askeleet(p, 6);
        break;
    case 21: { // a red bomb's fan of children, and a red bomb on its way for size
        Pati* s = laukaise(p, 1.3f, 0, 2);
        if (s) {
            s->x = 60;
            s->y = 52;
            s->r = 1;
        }
        askeleet(p, 2);
        askeleet(p, 12);
        s = laukaise(p, 1.3f, 0, 60);
        if (s) {
            s->x = 50;
            s->y = 40;
            s->r = 1;
        }
        break;
    }
    case 22: // the tail burst, jittering away behind
        for (int i = 0; i < 25; i++) {
            Pati& s = p.epati[i];
            s = Pati{};
            const Suuntavektori b = suuntaan(p.kulma - 180);
            s.x = p.x + (static_cast<float>(a.sade) + 2) * b.x;
            s.y = p.y + (static_cast<float>(a.sade) + 2) * b.y;
            s.xv = static_cast<float>(random(100) / 200 + ev) * b.x;
            s.yv = static_cast<float>(random(100) / 200 + ev) * b.y;
            s.aika = static_cast<short>(kesto);
            s.energia = static_cast<float>(a.epatienergia);
        }
        askeleet(p, 8);
        n = {60, 34, 40};
        break;
    case 23: { // two timed bombs ticking where the ship was
        Pati* s = laukaise(p, 0, 0, kesto);
        if (s) {
            s->x = 54;
            s->y = 50;
        }
        s = laukaise(p, 0, 0, kesto);
        if (s) {
            s->x = 66;
            s->y = 54;
        }
        askeleet(p, 40);
        break;
    }
    default: // no special projectiles
        break;
    }
    return n;
}

} // namespace

void piirraErikoisarkki()
{
    const int w = screenwidth / 6, h = screenheight / 4;
    const int kamera = sets->cammode;
    const int pelaajia = players;
    sets->cammode = 1;
    alfa = beta = alfa2 = beta2 = 0;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    tyhjaAreena(1);
    players = 2;
    std::srand(17);
    for (int k = 0; k < ALUKSIA; k++) {
        solu((k % 6) * w, (3 - k / 6) * h, w, h);
        asetaLentaja(1, 1, 60, 57, -90, 1);
        asetaLentaja(0, k, 60, 40, 90, 0);
        const Nakyma n = asetaErikoiset(k);
        glClear(GL_DEPTH_BUFFER_BIT);
        gluLookAt(n.x, n.y, -35 + n.korkeus, n.x, n.y, -35, 0, 1, 0);
        otteluValo();
        spriteTila();
        piirraLentaja(player[1]);
        spriteTila();
        piirraLentaja(player[0]);
        glLoadIdentity();
        nimilappu(k, -9.5f, -11, -30, 0.8f);
    }
    player[0].kuolema = player[1].kuolema = 300;
    players = pelaajia;
    sets->cammode = kamera;
    solu(0, 0, screenwidth, screenheight);
}
