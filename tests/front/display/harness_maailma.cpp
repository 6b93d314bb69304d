// Harness scenes of the match world: objective modes, asteroids, little men, victory.
#include "harness.h"

#include <cmath>
#include <cstdio>

#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "scene.h"
#include "sieni.h"
#include "tilasto.h"

void asetaTavoiteOttelu(int tila)
{
    asetaOttelu(0);
    gamemode = tila;
    pistepeli = false;
    fullcredits = 100;
    // Four teams of four so the score display has a few blocks.
    for (int i = 0; i < PELAAJIA; i++) {
        player[i].tiimi = i % 4;
        player[i].pisteet = 7.0f * (i % 4) + 3;
    }
    alustaCPisteet();
    aloitaCPisteet();
    cpiste[1].player = PUDONNUT;
    cpiste[1].x = -40;
    cpiste[1].y = -20;
    cpiste[2].player = 0;  // carried: not drawn in the field
    alustaDPisteet();
    dpiste[0].tiimi = 2;
    alustaSPisteet();
    // Rocks where the camera looks, and a scatter of little men.
    for (int i = 0; i < ASTEROIDEJA; i++) {
        Pati& a = asteroidi[i];
        a.x = -140 + 14.5f * i;
        a.y = (i % 2 ? 30 : -20) + 3.0f * (i % 5);
        a.koko = 0.8f + 0.025f * i;
    }
    for (int i = 0; i < 12; i++) {
        Pati& m = pikkumies[i];
        m.aika = 100;
        m.x = 20 + 3.0f * i;
        m.y = 5 + (i % 3) * 2.5f;
    }
}

void asetaTulitaistelu(int ruutuja)
{
    asetaOttelu(1);
    gamemode = 1;
    // Every pilot turns to the planet and holds its trigger; the game's own frame step flies,
    // fires, moves the shots and scores the hits.
    for (int i = 0; i < PELAAJIA; i++) {
        Player& p = player[i];
        if (p.kuolema > 0)
            continue;
        p.kulma = p.asekulma = static_cast<float>(std::atan2(-p.y, -p.x) * 180 / PI);
        p.pylos = false;
        p.pfire = true;
        p.ihmispelaaja = true;
    }
    for (int n = 0; n < ruutuja; n++)
        calculateFrame(n);
    int elavia = 0;
    for (int i = 0; i < PELAAJIA; i++)
        for (int k = 0; k < maksimipadit; k++)
            elavia += player[i].pati[k].aika > 0;
    std::printf("firefight: %d shots in flight after %d frames\n", elavia, ruutuja);
}

void asetaVoitto(int tila, int pelaajia)
{
    asetaOttelu(0);
    gamemode = tila;
    pistepeli = tila < 2;
    fullcredits = 100;
    for (int i = 0; i < pelaajia; i++)
        player[i].kuolema = 0;
    players = pelaajia;
    for (int i = 0; i < players; i++) {
        player[i].tiimi = i % 2;
        if (tila >= 2)
            player[i].pisteet = i % 2 ? 100 : 40;
        else
            player[i].pisteet = i % 2 ? 15.0f * i : -1;
    }
}

void asetaEnsimmainenOttelu(int tila)
{
    players = 4;
    asetaOttelu(0);
    gamemode = tila;
    pistepeli = false;
    fullcredits = 100;
    calculatefps = 100;
    for (int i = 0; i < players; i++) {
        player[i].ihmispelaaja = i == 0;
        player[i].tiimi = i;
        player[i].pisteet = tila >= 2 ? 4.0f * i : 0;
    }
    oldframecounter = 1000;
    aloitaOttelunTilasto();
    // Pilot 2 by its own shot four and a half seconds ago (fading), pilot 3 by the planet
    // after a hit of pilot 1's two seconds ago, pilot 1 by pilot 0 just now.
    struct {
        int freimi, kuollut, ampuja;
        bool planeetta;
    } const kuolemat[] = {{550, 2, 2, false}, {800, 3, 1, true}, {990, 1, 0, false}};
    for (const auto& k : kuolemat) {
        oldframecounter = k.freimi;
        tilastoiOsuma(player[k.ampuja], player[k.kuollut], 12);
        if (k.planeetta)
            tilastoiPlaneetta(player[k.kuollut]);
        tilastoiKuolema(player[k.kuollut]);
    }
    oldframecounter = 1000;
    ottelunTilasto.alkufreimi = tila >= 2 ? 900 : 0;
    player[1].kuolema = 340;
    player[3].kuolema = 150;
    player[3].laitaAlkuSirpaleet();
    for (int n = 0; n < 40; n++)
        player[3].laskeAlkuSirpaleet();
}
