// What a match tells its players beyond the world: markers over the ships at this machine's
// keys, the death line of a panel, the kill feed, the scoreboard and the objective's goal.
#include "ottelun_tiedot.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Player.h"
#include "Player_padit_piirto.h"
#include "Sets.h"
#include "aluspiirto_osat.h"
#include "glapi.h"
#include "main.h"
#include "netav.h"
#include "paluu.h"
#include "scene.h"

namespace {

const Kuolinilmoitus EI_KUOLEMAA = {-1, -1, SYY_TUNTEMATON, 0};

double sekunteja(int freimeja)
{
    return freimeja / static_cast<double>(calculatefps > 0 ? calculatefps : 100);
}

bool verkossa()
{
    return hostpeli || joinpeli;
}

// A pilot of a credit match who is out of credits is out of the match.
bool mukana(int i)
{
    return !(pistepeli && player[i].pisteet < 0);
}

// A dark band under text of the head-up frame, whose texts are added on top.
void tumma(float x0, float y0, float x1, float y1, float peitto)
{
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0, 0, 0, peitto);
    palkki(x0, y0, x1, y1);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_ONE, GL_ONE);
}

// The head-up frame's state: additive text, no depth, no light.
void hudTila()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

// What the score column of a match holds: credits, an objective score, or nothing.
const char* pisteOtsikko()
{
    if (pistepeli || (verkossa() && (gamemode == 0 || gamemode == 1)))
        return "credits";
    if (gamemode >= 2 && gamemode <= 4)
        return "score";
    return nullptr;
}

} // namespace

void pilotinNimi(int i, char* teksti, size_t koko)
{
    if (verkossa() && i >= 0 && i < PELAAJIA)
        std::snprintf(teksti, koko, "%.10s", netnick[i]);
    else
        std::snprintf(teksti, koko, "player %d", i + 1);
}

void kuolinteksti(const Kuolinilmoitus& k, char* teksti, size_t koko)
{
    char nimi[24];
    switch (k.syy) {
    case SYY_PILOTTI:
        pilotinNimi(k.tappaja, nimi, sizeof(nimi));
        std::snprintf(teksti, koko, "destroyed by %s", nimi);
        break;
    case SYY_PLANEETTA:
        std::snprintf(teksti, koko, "destroyed by the planet");
        break;
    case SYY_OMA:
        std::snprintf(teksti, koko, "destroyed by own shot");
        break;
    default:
        std::snprintf(teksti, koko, "destroyed");
        break;
    }
}

Kuolinilmoitus viimeisinKuolema(int i)
{
    if (tilasto != &ottelunTilasto || i < 0 || i >= PELAAJIA || ottelunTilasto.viimeisin[i].kuollut != i)
        return EI_KUOLEMAA;
    return ottelunTilasto.viimeisin[i];
}

int sekunnitTakaisin(const Player& p)
{
    if (p.kuolema <= 0)
        return 0;
    return static_cast<int>(std::ceil(sekunteja(p.kuolema) - 1e-9));
}

const char* merkkiTeksti(int i)
{
    static char teksti[12];
    if (i < 0 || i >= players || !player[i].ihmispelaaja)
        return nullptr;
    if (!verkossa()) {
        // Only the first four slots have keys on this keyboard.
        if (i >= 4)
            return nullptr;
        std::snprintf(teksti, sizeof(teksti), "P%d", i + 1);
        return teksti;
    }
    if (hostpeli)
        return i < verkkopelaajia && pelaajanSoketti[i] == 0 ? netnick[i] : nullptr;
    // A client knows its pilots only by the nicknames it sent.
    for (int l = 0; l < joinaavia && l < 4; l++)
        if (sets && std::strncmp(netnick[i], sets->nick[l], 10) == 0)
            return netnick[i];
    return nullptr;
}

const Kuolinilmoitus* syotteenRivi(int n, double& ika)
{
    if (tilasto != &ottelunTilasto || n < 0 || n >= SYOTTEEN_PITUUS)
        return nullptr;
    const Kuolinilmoitus& k = ottelunTilasto.syote[n];
    if (k.kuollut < 0)
        return nullptr;
    ika = sekunteja(oldframecounter - k.freimi);
    return ika >= 0 && ika < SYOTE_SEKUNTEJA ? &k : nullptr;
}

const char* tavoiteTeksti()
{
    static const char* const tavoitteet[] = {"hold the flowers", "bring the enemy flower to your own",
                                             "eat the mushroom"};
    if (gamemode < 2 || gamemode > 4 || tilasto != &ottelunTilasto)
        return nullptr;
    const double ika = sekunteja(oldframecounter - ottelunTilasto.alkufreimi);
    return ika >= 0 && ika < TAVOITE_SEKUNTEJA ? tavoitteet[gamemode - 2] : nullptr;
}

void piirraMerkit()
{
    spriteTila();
    // Unlit text: the team colours must not become the material of what is drawn after it.
    glDisable(GL_COLOR_MATERIAL);
    glBlendFunc(GL_ONE, GL_ONE);
    // The text grows with the camera's distance as the names of a network match do, so it
    // keeps its size on the screen; it stands upright on the screen, which the 3D camera
    // turns about the view (its up vector is that of the camera step).
    const float koko = static_cast<float>(1.5 * (camposz * 0.0035 + 0.5));
    const float kulma = sets && sets->cammode != 0 ? 0 : static_cast<float>(alfa2 * 3.14 / 180 * 180 / PI) - 90;
    for (int i = 0; i < players; i++) {
        const Player& p = player[i];
        const char* teksti = merkkiTeksti(i);
        if (!teksti || !mukana(i) || p.kuolema > 0)
            continue;
        valitseVari(p.tiimi);
        const float leveys = static_cast<float>(2 * koko * gl_pituus(teksti));
        glPushMatrix();
        glTranslatef(p.x, p.y, -35);
        glRotatef(kulma, 0, 0, 1);
        tekstiEranaan(-leveys / 2 + koko, static_cast<float>(p.alus.sade) * 1.5f + 2 * koko, 0, teksti, koko);
        glPopMatrix();
    }
}

bool kuolinriviNakyy(const Player& p)
{
    return p.kuolema > 0 && mukana(p.numero);
}

void piirraKuolinrivi(const Player& p)
{
    if (!kuolinriviNakyy(p))
        return;
    char syy[48], takaisin[24];
    kuolinteksti(viimeisinKuolema(p.numero), syy, sizeof(syy));
    std::snprintf(takaisin, sizeof(takaisin), "back in %d s", sekunnitTakaisin(p));
    tekstiEranaan(-1, -1.15f, 0, syy, 0.25f);
    tekstiEranaan(-1, -1.7f, 0, takaisin, 0.25f);
}

void piirraTapposyote()
{
    hudTila();
    float y = -8.6f;
    for (int n = 0; n < SYOTTEEN_PITUUS; n++) {
        double ika = 0;
        const Kuolinilmoitus* k = syotteenRivi(n, ika);
        if (!k)
            break;
        char kuka[24], syy[48], rivi[80];
        pilotinNimi(k->kuollut, kuka, sizeof(kuka));
        kuolinteksti(*k, syy, sizeof(syy));
        std::snprintf(rivi, sizeof(rivi), "%s %s", kuka, syy);
        // The last second fades the line out.
        const float h = static_cast<float>(ika > SYOTE_SEKUNTEJA - 1 ? SYOTE_SEKUNTEJA - ika : 1);
        glColor4f(0.9f * h, 0.9f * h, 0.9f * h, 1);
        const float leveys = static_cast<float>(2 * 0.25 * gl_pituus(rivi));
        tekstiEranaan(-leveys / 2, y, 0, rivi, 0.25f);
        y -= 0.75f;
    }
}

namespace {

// A line of the head-up frame centred at height y, on a dark band, in the colour given.
void keskirivi(const char* teksti, float y, float peitto, float r, float g, float b)
{
    hudTila();
    const float leveys = static_cast<float>(2 * 0.4 * gl_pituus(teksti));
    tumma(-leveys / 2 - 0.6f, y - 0.7f, leveys / 2 + 0.6f, y + 0.7f, peitto);
    glColor4f(r, g, b, 1);
    tekstiEranaan(-leveys / 2 + 0.4f, y, 0, teksti, 0.4f);
}

} // namespace

void piirraTavoiteRivi()
{
    const char* teksti = tavoiteTeksti();
    if (teksti)
        keskirivi(teksti, 6.6f, 0.6f, 1, 1, 0.6f);
}

const char* paluuTeksti(char* teksti, size_t koko)
{
    if (!joinpeli || !paluuKaynnissa())
        return nullptr;
    std::snprintf(teksti, koko, "connection lost: rejoining... %d s", paluuSekunteja());
    return teksti;
}

void piirraPaluuRivi()
{
    char rivi[48];
    const char* teksti = paluuTeksti(rivi, sizeof(rivi));
    if (teksti)
        keskirivi(teksti, 3.6f, 0.7f, 1, 0.55f, 0.3f);
}

void piirraPilottitaulu(float x, float y, float rivivali, float koko)
{
    const char* piste = pisteOtsikko();
    // A network client is not told who hit whom: what it cannot know it leaves blank.
    const bool tietaaOsumat = !joinpeli;
    const float s = koko / 0.25f;
    const float sarake[7] = {0, 5.5f * s, 11 * s, 13.5f * s, 16 * s, 19 * s, 22 * s};
    const char* otsikot[7] = {"pilot", "ship", "kills", "deaths", "damage", piste ? piste : "", "team"};
    glColor4f(0.7f, 0.7f, 0.7f, 1);
    for (int c = 0; c < 7; c++)
        tekstiEranaan(x + sarake[c], y, 0, otsikot[c], koko);
    for (int i = 0; i < players && i < PELAAJIA; i++) {
        const Player& p = player[i];
        y -= rivivali;
        char nimi[24], laiva[24], tapot[16], kuolemat[16], vahinko[16], pisteet[16], tiimi[12];
        pilotinNimi(i, nimi, sizeof(nimi));
        std::snprintf(laiva, sizeof(laiva), "ship %d", p.alus.numero + 1);
        const bool tiedot = tilasto == &ottelunTilasto;
        std::snprintf(kuolemat, sizeof(kuolemat), tiedot ? "%ld" : "-", tiedot ? ottelunTilasto.kuolemat[i] : 0L);
        if (tiedot && tietaaOsumat) {
            std::snprintf(tapot, sizeof(tapot), "%ld", ottelunTilasto.tapot[i]);
            std::snprintf(vahinko, sizeof(vahinko), "%d", static_cast<int>(ottelunTilasto.vahinko[i]));
        } else {
            std::snprintf(tapot, sizeof(tapot), "-");
            std::snprintf(vahinko, sizeof(vahinko), "-");
        }
        if (piste && !(pistepeli && p.pisteet < 0))
            std::snprintf(pisteet, sizeof(pisteet), "%d", static_cast<int>(p.pisteet));
        else
            std::snprintf(pisteet, sizeof(pisteet), piste ? "out" : "");
        std::snprintf(tiimi, sizeof(tiimi), "%d", p.tiimi + 1);
        const char* solut[7] = {nimi, laiva, tapot, kuolemat, vahinko, pisteet, tiimi};
        valitseVari(p.tiimi);
        for (int c = 0; c < 7; c++)
            tekstiEranaan(x + sarake[c], y, 0, solut[c], koko);
    }
}

void piirraPistetaulu()
{
    if (!tabpidetty)
        return;
    hudTila();
    const float rivivali = players > 10 ? 0.6f : 0.8f;
    const float koko = players > 10 ? 0.2f : 0.25f;
    const float leveys = 23 * koko / 0.25f + 2;
    const float ylin = 0.5f * rivivali * (players + 1);
    tumma(-leveys / 2, -ylin - rivivali, leveys / 2, ylin + rivivali, 0.75f);
    piirraPilottitaulu(-leveys / 2 + 1, ylin, rivivali, koko);
}
