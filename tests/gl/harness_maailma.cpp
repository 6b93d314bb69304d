// Harness scenes of the match world: objective modes, asteroids, little men, victory.
#include "harness.h"

#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "scene.h"
#include "sieni.h"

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

void asetaVoitto(int tila)
{
    asetaOttelu(0);
    gamemode = tila;
    pistepeli = tila < 2;
    fullcredits = 100;
    for (int i = 0; i < 6; i++)
        player[i].kuolema = 0;
    players = 6;
    for (int i = 0; i < players; i++) {
        player[i].tiimi = i % 2;
        if (tila >= 2)
            player[i].pisteet = i % 2 ? 100 : 40;
        else
            player[i].pisteet = i % 2 ? 15.0f * i : -1;
    }
}
