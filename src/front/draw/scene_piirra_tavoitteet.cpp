// The objective modes in the picture: which mode draws what, and the score display they share.
#include <GL/gl.h>

#include <cstdio>

#include "ctf.h"
#include "domination.h"
#include "glapi.h"
#include "main.h"
#include "peliloppu.h"
#include "scene_piirra.h"
#include "sieni.h"

namespace {

struct TavoitePiirto {
    int gamemode;
    void (*maailma)();
    void (*graffat)();
};

// A gamemode without a row here draws nothing in either pass.
const TavoitePiirto tavoitteet[] = {
    {2, piirraDPisteet, piirraDGraffat},
    {3, piirraCPisteet, piirraCGraffat},
    {4, piirraSPisteet, piirraSGraffat},
};

void luku(float x, float y, int arvo)
{
    // Room for the longest 32-bit int: -2147483648 takes 11 characters and the terminator.
    char teksti[16];
    std::snprintf(teksti, sizeof(teksti), "%d", arvo);
    tekstiEranaan(x, y, 0, teksti, 0.25f);
}

} // namespace

void piirraTavoitteet()
{
    for (const TavoitePiirto& t : tavoitteet)
        if (t.gamemode == gamemode)
            t.maailma();
}

void piirraTavoiteGraffat()
{
    for (const TavoitePiirto& t : tavoitteet)
        if (t.gamemode == gamemode)
            t.graffat();
}

void piirraTiimiPisteet(const char* otsikko)
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    glTranslatef(-8.5f, 10, 0);
    glColor4f(0.2f, 0.2f, 0.8f, 0.8f);
    tekstiEranaan(1, 2, 0, otsikko, 0.4f);
    glColor4f(0.2f, 0.5f, 0.2f, 0.5f);
    const int raja = static_cast<int>(pisteraja());
    // Teams already drawn. A block shows the score of its team's first pilot in slot order; later
    // teammates are skipped.
    bool nahty[PELAAJIA] = {};
    int lohkoja = 0;
    for (int i = 0; i < players; i++) {
        const int t = player[i].tiimi;
        // The range test must come first: it keeps a team number outside 0..PELAAJIA-1 from
        // indexing past the array.
        if (t < 0 || t >= PELAAJIA || nahty[t])
            continue;
        nahty[t] = true;
        const int pisteet = static_cast<int>(player[i].pisteet);
        tekstiEranaan(0, 1, 0, "team", 0.25f);
        luku(2, 1, t + 1);
        // From 1000 up the number starts 0.4 further left, leaving its extra digit room before the
        // slash at 1.3.
        luku(pisteet >= 1000 ? -0.4f : 0, 0.5f, pisteet);
        tekstiEranaan(1.3f, 0.5f, 0, "/", 0.25f);
        luku(1.6f, 0.5f, raja);
        glTranslatef(3.5f, 0, 0);
        lohkoja++;
        // Five steps of 3.5 make 17.5, so the sixth block starts back at the left edge, 1.2 lower.
        if (lohkoja == 5 || lohkoja == 10)
            glTranslatef(-17.5f, -1.2f, 0);
    }
    glPopMatrix();
}
