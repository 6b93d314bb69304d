// The picture of the network settings menu: the rows, their values and the arrow.
#include <GL/gl.h>

#include <cstdio>

#include "Sets.h"
#include "main.h"
#include "netav.h"
#include "netgamesets.h"

namespace {
const int TAUSTAKUVA = 30;    // the background of the settings screens
const float RIVI0 = 12;       // height of the first row; the title stands above it
}

void piirraNetAsetukset(int selection, const NetAsetukset& a, bool gamestarted)
{
    static const char* const nimet[NETASETUSRIVEJA] = {
        "resolution:", "fullscreen:", "camera mode:", "musics:", "sound effects:", "music volume:",
        "sound volume:", "fps:", "detail:", "apply & save settings", "resume", "exit multiplayer"};
    char arvot[NETASETUSRIVEJA][32] = {};
    std::snprintf(arvot[NA_RESOLUUTIO], 32, "%dx%d", a.tempwidth, a.tempheight);
    std::snprintf(arvot[NA_FULLSCREEN], 32, "%s", a.tempfull > 0 ? "on" : "off");
    std::snprintf(arvot[NA_KAMERA], 32, "%s", a.tempcam == 0 ? "3d" : "2d");
    std::snprintf(arvot[NA_MUSIIKKI], 32, "%s", a.tempmus > 0 ? "on" : "off");
    std::snprintf(arvot[NA_EFEKTIT], 32, "%s", a.tempef > 0 ? "on" : "off");
    std::snprintf(arvot[NA_MUSIIKKIVOIMAKKUUS], 32, "%d", a.tmv);
    std::snprintf(arvot[NA_AANIVOIMAKKUUS], 32, "%d", a.tsv);
    std::snprintf(arvot[NA_FPS], 32, "%d", a.tfp);
    std::snprintf(arvot[NA_DETAIL], 32, "%d", sets->detail);

    const int rivit = viimeinenNetRivi(gamestarted) + 1;
    const int paikallisia = hostpeli ? hosteja : joinaavia;
    // Room below the rows for a line of keys per pilot at this machine.
    const float ala = RIVI0 - 2.0f * rivit + 0.5f - (paikallisia > 0 ? 0.5f + 0.8f * paikallisia : 0);
    aloitaValikkoKuva(TAUSTAKUVA, -24, ala, 16, RIVI0 + 4);
    valikkoTeksti(-12, RIVI0 + 2.5f, "game settings menu");
    for (int i = 0; i < rivit; i++) {
        const float y = RIVI0 - 2.0f * i;
        valikkoTeksti(-20, y, nimet[i]);
        valikkoTeksti(2, y, arvot[i]);
    }
    // The keys of the pilots at this machine.
    glColor4f(1, 0.6f, 0.2f, 1);
    piirraPilottienNapit(-22, RIVI0 - 2.0f * rivit - 0.2f, paikallisia, false);
    glColor4f(1, 0, 0, 1);
    if (selection >= 0 && selection < rivit)
        piirraValikkoNuoli(-6.5f, nuolenY(RIVI0 - 2.0f * selection), 0.22f, 0.3f, 0.3f, false);
    paataValikkoKuva();
}
