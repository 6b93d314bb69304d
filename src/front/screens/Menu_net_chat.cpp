// The chat screen of the lobby: the shown lines, the editor, and the lobby kept running.
#include <SDL/SDL.h>

#include "Menu.h"
#include "Menu_net.h"
#include "audio.h"
#include "chat.h"
#include "main.h"
#include "netav.h"

// Lets the player write chat lines while the lobby goes on behind the screen, for host and client
// alike. The cursor stands on "write" or "exit", and Enter on "write" moves it to the editor, the
// one state in which typed keys reach the chat buffer. There Enter hands the line to tekstiValmis
// and stays, while Escape empties the line and goes back to "write". The network is served on
// every pass that goes on, and the screen closes by itself when that sets started2 or gamequited.
void chatScreen()
{
    enum { KIRJOITA, MUOKATAAN, POISTU };
    SDL_EnableUNICODE(1);
    // Both flags close the loop below, so a value left over from earlier would end the screen on
    // its first pass.
    gamequited = false;
    started2 = 0;
    tyhjennaKirjotusBufferi();
    tyhjennaValikkoNapit();
    spacepressed = false;
    int selection = KIRJOITA;
    for (;;) {
        processEvents();
        if (selection == MUOKATAAN) {
            if (luetaan == 2) {
                luetaan = 1;
                bool liita = (modifier & KMOD_CTRL) && sdlnappi == SDLK_v;
                if (luettunappi == 8)
                    poistaChatMerkki();
                else if (sdlnappi != SDLK_INSERT && !liita && luettunappi >= 32)
                    kirjotaChatMerkki(static_cast<char>(luettunappi));
            }
            if (entterpressed) {
                entterpressed = false;
                tekstiValmis();
            }
            if (escpressed) {
                escpressed = false;
                luetaan = 0;
                tyhjennaKirjotusBufferi();
                selection = KIRJOITA;
            }
        } else {
            if (lueValikonLiike())
                selection = selection == KIRJOITA ? POISTU : KIRJOITA;
            if (escpressed) {
                tyhjennaValikkoNapit();
                return;
            }
            if (entterpressed) {
                entterpressed = false;
                if (selection == POISTU) {
                    tyhjennaValikkoNapit();
                    return;
                }
                tyhjennaKirjotusBufferi();
                luetaan = 1;
                selection = MUOKATAAN;
            }
        }
        palveleVerkkoa();
        // The flags stay set on the way out: the client lobby tests them right after its own
        // network pass and starts or leaves there.
        if (started2 || gamequited) {
            luetaan = 0;
            tyhjennaValikkoNapit();
            return;
        }
        odotaValikkoFreimi();
        drawChatScreen(selection);
        updateAudio();
    }
}
