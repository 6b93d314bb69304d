// The victory screens of a network match: the host sends who won and shows it, a client
// shows what the host sent.
#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstdio>

#include "Menu.h"
#include "audio.h"
#include "glapi.h"
#include "main.h"
#include "net.h"
#include "netav.h"
#include "netpeli.h"
#include "peliloppu.h"

void piirraNetVoitto(bool hostinRuutu)
{
    const NetVoitto v = hostinRuutu ? hostinVoitto() : joininVoitto();
    asetaValikkoProjektio();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    const VoittoAsettelu a = voittoAsettelu(v.paikat, v.maara, v.rivissa, v.tiimi < 0);
    piirraVoittajarivi(v.paikat, v.maara, v.rivissa, a);
    if (v.tiimi < 0) {
        // The host knows the match ended even; a client only that nobody was left.
        if (hostinRuutu)
            gl_println(-4, 0, -25, "draw");
        else
            gl_println(-10, 0, -25, "nobody won");
    } else {
        piirraVoittoTekstit(v.tiimi, v.krediitit);
    }
    piirraVoittoTaulu(a);
    glEnable(GL_BLEND);
    palautaProjektio();
    vihjeRivi("Enter: continue");
}

void drawNetVictoryLoop()
{
    piirraNetVoitto(true);
    SDL_GL_SwapBuffers();
}

void drawJoinNetVictoryLoop()
{
    piirraNetVoitto(false);
    SDL_GL_SwapBuffers();
}

void netVictory()
{
    lahetaVoitto();
    netVictoryLoop();
}

void netVictoryLoop()
{
    entterpressed = escpressed = false;
    for (;;) {
        if (hostpeli) {
            drawNetVictoryLoop();
            // The message waits in the send queues until the sockets take it.
            for (int i = 1; i < PELAAJIA; i++)
                if (tcpsoketit[i].soketti && !tyhjennaJono(tcpsoketit[i]))
                    disconnect(i);
        } else {
            drawJoinNetVictoryLoop();
        }
        processEvents();
        updateAudio();
        if (entterpressed || escpressed)
            break;
        odotaValikkoFreimi();
    }
    entterpressed = escpressed = false;
}
