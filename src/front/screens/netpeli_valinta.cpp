// Ship choice while a network match goes on: the screen and keys of the local selection,
// with the match kept running underneath. The host applies a choice at once, a client
// sends it to the host as "alusv".
#include <cstdio>

#include "audio.h"
#include "main.h"
#include "net.h"
#include "netav.h"
#include "netpeli.h"
#include "scene_valinta.h"

void drawNetAlusValinta(int numero, int alusnumero)
{
    drawAlusValinta(numero, alusnumero);
}

void netValitseAlus(int localplayer, int netplayer)
{
    if (localplayer < 0 || localplayer >= PELAAJIA || netplayer < 0 || netplayer >= PELAAJIA)
        return;
    Player& p = player[netplayer];
    if (hostpeli && !p.ihmispelaaja) {
        tietokoneValitsee(netplayer);
        return;
    }
    // Nothing to buy: choosing could never end (the frame step sends no such pilot here).
    if (!jokinVaraa(p.pisteet))
        return;
    Player& ohjaaja = player[localplayer];
    ohjaaja.pylos = ohjaaja.palas = ohjaaja.pleft = ohjaaja.pright = ohjaaja.pfire = ohjaaja.pease = false;
    int valinta = 0;
    while (!netGameQuit) {
        processEvents();
        if (valinnanNapit(ohjaaja, valinta)) {
            escpressed = false;
            const int k = valinnanAlus(valinta, p.pisteet);
            if (k >= 0) {
                if (joinpeli)
                    lahetaAlusvalinta(netplayer, k);
                else
                    ostaAlus(p, k);
                return;
            }
        }
        waitFrame();
        netPeliTaustalla();
        drawNetAlusValinta(netplayer, valinta);
        updateAudio();
    }
}
