// A network match kept running while one of its menus is open (the ship choice, the
// settings): the host goes on receiving, simulating and sending, a client on receiving and
// sending its buttons.
#include <cstdio>

#include "alusosto.h"
#include "main.h"
#include "net.h"
#include "netpeli.h"
#include "scene.h"

namespace {
// When the clock has run this far ahead of the simulation only one frame is caught up.
const int TAUSTAN_JALKI = 10;
}

void uudestaanSatunnaisilla()
{
    for (int i = 0; i < players && i < PELAAJIA; i++) {
        if (playeruudestaan[i] != 1)
            continue;
        Player& p = player[i];
        if (gamemode == 0 || gamemode == 1)
            ostaSatunnainenAlus(p);
        else
            p.uudestaan(alus[arvoAlus()]);
        p.laitaAlkuSirpaleet();
        p.kuolema--;
        // Stays 1: the next state message announces the respawn.
    }
}

void netTaustaFreimi(int framecount)
{
    if (hostpeli) {
        hostKuuntelePeli();
        uudestaanSatunnaisilla();
        for (int i = 0; i < PELAAJIA; i++)
            if (playeruudestaan[i] == 3)
                playeruudestaan[i] = 1;
        calculateFrame(framecount);
        netframe++;
        hostLahetaPeli();
    } else if (joinpeli) {
        joinPeliNetwork();
        calculateFrame(framecount);
        netframe2 = netframe;
    }
}

void netPeliTaustalla()
{
    if (framecounter - oldframecounter > TAUSTAN_JALKI)
        oldframecounter = framecounter - 1;
    while (oldframecounter < framecounter && !netGameQuit) {
        oldframecounter++;
        netTaustaFreimi(oldframecounter);
    }
    oldframecounter = framecounter;
}

bool tietokoneValitsee(int numero)
{
    if (numero < 0 || numero >= PELAAJIA)
        return false;
    Player& p = player[numero];
    const int k = tietokoneenNetAlus(p.alus, p.pisteet);
    if (k < 0)
        return false;
    ostaAlus(p, k);
    return true;
}

// "alusv", 9 bytes: 0 "alusv"   5 pilot index   6 ship type   7 ";"   8 zero.
int kirjotaAlusvalinta(Kursori& k, int pilotti, int tyyppi)
{
    const int alku = k.kohta;
    kirjotaTavut(k, "alusv", 5);
    kirjotaTavu(k, pilotti);
    kirjotaTavu(k, tyyppi);
    kirjotaTavu(k, ';');
    kirjotaTavu(k, 0);
    return k.ylivuoto ? 0 : k.kohta - alku;
}
