// One simulation frame of a match, in a fixed order: camera, flight, assembly, planet,
// the first purchase of a credit match, the death clock, deaths, respawns, refills,
// debris and the star ripple.
#include "scene.h"

#include <algorithm>
#include <cmath>

#include "Player.h"
#include "Player_liiku.h"
#include "Player_padit.h"
#include "Sets.h"
#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "sieni.h"
#include "tilasto.h"

bool playerrajahtaa[PELAAJIA];
asteroidipox prajahdys[PELAAJIA];
char playeruudestaan[PELAAJIA];
float alfa = 0, beta = 0, alfa2 = 0, beta2 = 0;
float ckuolemapisteet = 1;
float skuolemapisteet = 1;

namespace {

// Ship types the frame step names: the price of ship 2 is the least a credit-match pilot
// must keep to fly on, and its special's sound is the explosion; a ship with the
// rebirth special is reborn as ship 12.
const int POISRAJA_ALUS = 2;
const int RAJAHDYSAANI_ALUS = 2;
const int UUDESTISYNTYVA = 12;

// Degrees as the camera has always turned them: with 3.14, not pi.
float asteina(double radiaanit)
{
    return static_cast<float>(radiaanit * 180 / 3.14);
}

} // namespace

void laskeKamera()
{
    // The box of every in-game pilot, wrecks included: it starts turned inside out (each side
    // at the opposite wall) so the first pilot sets it and the camera follows the pilots; with
    // nobody in the game its centre stays at the planet.
    float xmin = AREENA_X, xmax = -AREENA_X, ymin = AREENA_Y, ymax = -AREENA_Y;
    // The spread of the pilots themselves sets the height.
    float pxmin = 0, pxmax = 0, pymin = 0, pymax = 0;
    bool eka = true;
    for (int i = 0; i < players; i++) {
        if (!pelissa(i))
            continue;
        const Player& p = player[i];
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
        if (eka) {
            pxmin = pxmax = p.x;
            pymin = pymax = p.y;
            eka = false;
        }
        pxmin = std::min(pxmin, p.x);
        pxmax = std::max(pxmax, p.x);
        pymin = std::min(pymin, p.y);
        pymax = std::max(pymax, p.y);
    }
    camposx = (19 * camposx + (xmin + xmax) / 2 / 1.2f) / 20;
    camposy = (19 * camposy + (ymin + ymax) / 2 / 1.2f) / 20;

    // The largest |dx| and |dy| over all pairs are the extents of the pilots.
    const float a = pxmax - pxmin;
    const float b = pymax - pymin;
    const float k = sets->cammode == 0 ? 1.0f : 0.75f;
    const float kohde = a > k * b ? a : b;
    camposz = (kohde * (4.0f / 3.0f) + 19 * camposz) / 20;

    if (sets->cammode != 0) {
        alfa = beta = alfa2 = beta2 = 0;
        return;
    }
    const float px = static_cast<float>(0.75 * camposx);
    const float py = static_cast<float>(0.75 * camposy);
    const float h = static_cast<float>(camposz + 35);
    const float r = static_cast<float>(std::sqrt(px * px + py * py));
    alfa = asteina(std::atan2(py, px));
    // Far-off centres weigh more in the smoothed turn.
    alfa2 = (250 * alfa2 + (r / 50) * asteina(std::atan2(py, px))) / (r / 50 + 250);
    beta2 = -asteina(std::atan2(r, h));
    beta = (19 * beta + beta2) / 20;
}

namespace {

// Computer pilots press their keys before anyone moves; wrecks think too.
void ajatteleTietokoneet()
{
    for (int i = 0; i < players; i++)
        if (pelissa(i) && !player[i].ihmispelaaja)
            player[i].ailiiku();
}

void liikutaPelaajat()
{
    const PatiKierros kierros;
    for (int i = 0; i < players; i++) {
        if (!pelissa(i) || player[i].kuolema >= 1)
            continue;
        player[i].liiku();
        player[i].laskeKaasujaljet();
        player[i].liikutaPadit();
        player[i].liikutaePadit();
        if (!joinpeli)
            player[i].tarkistaHajosikoPadit();
    }
}

void kokoaPelaajat()
{
    for (int i = 0; i < players; i++)
        if (pelissa(i) && player[i].kuolema >= 1 && player[i].kuolema <= 199)
            player[i].laskeAlkuSirpaleet();
}

void laskePlaneetta()
{
    for (int i = 0; i < players; i++) {
        if (!pelissa(i))
            continue;
        Player& p = player[i];
        const bool kestava = planeetanKestava(p.alus);
        const double d = std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y);
        double vx, vy;
        planeetanVeto(p, vx, vy);
        p.xvauhti += vx;
        p.yvauhti += vy;
        if (d >= p.alus.sade + 8)
            continue;
        p.energia -= 5;
        tilastoiPlaneetta(p);
        if (kestava) {
            p.x += 2 * p.x * p.alus.nopeus;
            p.y += 2 * p.y * p.alus.nopeus;
            continue;
        }
        // Bounce off: the velocity is mirrored on the planet's normal.
        const double s = std::max(std::sqrt(static_cast<double>(p.xvauhti) * p.xvauhti +
                                            static_cast<double>(p.yvauhti) * p.yvauhti),
                                  0.1);
        const double suunta =
            2 * std::atan2(p.y, p.x) - std::atan2(p.yvauhti, p.xvauhti) - PI;
        p.xvauhti = s * std::cos(suunta);
        p.yvauhti = s * std::sin(suunta);
        const double nx = p.x + p.xvauhti, ny = p.y + p.yvauhti;
        if (std::sqrt(nx * nx + ny * ny) < 5) {
            p.xvauhti = -p.xvauhti;
            p.yvauhti = -p.yvauhti;
        }
    }
}

void ostaAloitusalukset()
{
    if (pistepeli && ekapisteframe) {
        for (int i = 0; i < players; i++) {
            if (!pelissa(i))
                continue;
            if (!saavalita)
                ostaSatunnainenAlus(player[i]);
            else
                hankiAlus(i);
        }
    }
    ekapisteframe = false;
}

// The looping fire sound dies with the ship, and the explosion sounds.
void rajahdysAanet(Player& p)
{
    if (!efektitpaalla)
        return;
    if (p.laseraani)
        pysaytaAani(p.ampumisaani);
    p.laseraani = false;
    soitaTehoste(alus[RAJAHDYSAANI_ALUS].eampumisaani);
}

void laskeKuolemakello()
{
    if (!joinpeli) {
        for (int i = 0; i < players; i++) {
            Player& p = player[i];
            if (!pelissa(i) || p.kuolema <= 0)
                continue;
            // A host waits at 200 until its network loop has placed the pilot.
            if (hostpeli && p.kuolema == 200)
                continue;
            p.kuolema--;
        }
        return;
    }
    // A client shows the explosions the host announced.
    for (int i = 0; i < players; i++) {
        if (!pelissa(i) || !playerrajahtaa[i])
            continue;
        rajahdysAanet(player[i]);
        playerrajahtaa[i] = false;
        laitaRajahdys(prajahdys[i].x, prajahdys[i].y);
    }
}

void laskeKuolemat()
{
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        if (!pelissa(i) || p.energia > 0 || p.kuolema >= 1)
            continue;
        if (hostpeli) {
            playerrajahtaa[i] = true;
            prajahdys[i].x = p.x;
            prajahdys[i].y = p.y;
        }
        if (!joinpeli)
            laitaRajahdys(p.x, p.y);
        p.suojapaalla = false;
        if (p.alus.easelaji == UUDESTISYNTYVA && random(100) >= 50) {
            if (!joinpeli)
                p.uudestaan(alus[UUDESTISYNTYVA]);
            soitaTehoste(alus[UUDESTISYNTYVA].eosumisaani);
        }
        if (p.energia <= 0) {
            rajahdysAanet(p);
            p.kuolema = 350;
            tilastoiKuolema(p);
        }
    }
}

// Capture the flower and eat the mushroom: a death costs the whole team.
void joukkueSakko(const Player& kuollut)
{
    float sakko = 0;
    if (gamemode == 3)
        sakko = hostpeli ? ckuolemapisteet : 2 * ckuolemapisteet;
    else if (gamemode == 4)
        sakko = skuolemapisteet;
    else
        return;
    for (int j = 0; j < players; j++)
        if (pelissa(j) && player[j].tiimi == kuollut.tiimi)
            player[j].pisteet -= sakko;
}

// A host only marks what its network loop must do; it places no one itself.
void hostinUudestisyntyma(int i)
{
    Player& p = player[i];
    const double hinta = alus[POISRAJA_ALUS].pistemaara;
    if (gamemode == 1) {
        if (p.pisteet < hinta)
            p.pisteet = -1;
        else
            playeruudestaan[i] = 1;
    } else if (gamemode == 0) {
        if (p.pisteet < hinta)
            p.pisteet = -1;
        else if (playeruudestaan[i] <= 1)
            playeruudestaan[i] = 2;
    }
}

void paikallinenUudestisyntyma(Player& p)
{
    if (!pistepeli) {
        int k = static_cast<int>(random(10000) / 10001 * 24);
        while (k < 0)
            k += ALUKSIA;
        while (k >= ALUKSIA)
            k -= ALUKSIA;
        p.uudestaan(alus[k]);
    } else {
        p.suojapaalla = false;
        // Locally a pilot who can only just buy ship 2 is out; a host is kinder.
        if (p.pisteet <= alus[POISRAJA_ALUS].pistemaara)
            p.pisteet = -1;
        else if (!saavalita)
            ostaSatunnainenAlus(p);
        else
            hankiAlus(p.numero);
    }
    p.laitaAlkuSirpaleet();
}

void laskeUudestisyntymat()
{
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        if (!pelissa(i) || p.kuolema != 200)
            continue;
        if (!joinpeli) {
            joukkueSakko(p);
            if (gamemode >= 2 && gamemode <= 4)
                playeruudestaan[i] = 1;
        }
        if (hostpeli)
            hostinUudestisyntyma(i);
        else if (!joinpeli)
            paikallinenUudestisyntyma(p);
    }
}

void tankkaaValmiit()
{
    for (int i = 0; i < players; i++) {
        Player& p = player[i];
        if (!pelissa(i) || p.kuolema != 1)
            continue;
        p.energia = p.alus.energia;
        p.xvauhti = 0;
        p.yvauhti = 0;
    }
}

void laskeSirpaleet()
{
    suljeSirpaleVihje();
    for (int i = 0; i < sirpaleita; i++) {
        Sirpale& s = sirpale[i];
        if (s.aika <= 0)
            continue;
        s.x += s.xv;
        s.y += s.yv;
        s.z += s.zv;
        s.aika--;
    }
}

// The letters near the top left sway like a flag.
void laskeTahdet(int framecount)
{
    for (int i = 0; i < 75; i++) {
        Star& t = star[i];
        const double a = (t.x + 45) * (t.x + 45) + (t.y - 45) * (t.y - 45);
        t.z = -8 * std::sin(a / 70 + framecount / 50.0) - 50;
    }
}

// The objective modes score by their objects; the other modes by what pilots do.
void laskeTavoitteet()
{
    switch (gamemode) {
    case 2:
        laskeDPisteet();
        break;
    case 3:
        laskeCPisteet();
        break;
    case 4:
        laskeSPisteet();
        break;
    default:
        break;
    }
}

} // namespace

void planeetanVeto(const Player& p, double& vx, double& vy)
{
    vx = vy = 0;
    const double d = std::sqrt(static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y);
    if (d <= 0 || planeetanKestava(p.alus))
        return;
    const double veto = 0.0004 * (50000 / p.alus.paino);
    const double d23 = std::pow(d, 2.3);
    vx = -(p.x / d23) * veto;
    vy = -(p.y / d23) * veto;
}

bool pelissa(int i)
{
    return !pistepeli || player[i].pisteet >= 0;
}

// A pilot who can afford no ship keeps what it has: drawing for it would never end.
void ostaSatunnainenAlus(Player& p)
{
    bool jokin = false;
    for (int k = 0; k < ALUKSIA; k++)
        jokin = jokin || alus[k].pistemaara <= p.pisteet;
    if (!jokin)
        return;
    int k;
    do {
        // random(24) can return 24 itself, which is no ship.
        k = static_cast<int>(random(24));
    } while (k >= ALUKSIA || alus[k].pistemaara > p.pisteet);
    p.uudestaan(alus[k]);
    p.pisteet -= alus[k].pistemaara;
}

void (*alusvalinta)(int numero) = nullptr;

void hankiAlus(int numero)
{
    if (alusvalinta)
        alusvalinta(numero);
    else
        ostaSatunnainenAlus(player[numero]);
}

void laitaRajahdys(float x, float y)
{
    int n = sets->detail * 100 + 200;
    for (int i = vapaaSirpale(0); i >= 0 && n > 0; i = vapaaSirpale(i + 1)) {
        Sirpale& s = sirpale[i];
        s.x = x;
        s.y = y;
        s.z = 0;
        do {
            s.xv = random(1500) / 1000 - 0.75;
            s.yv = random(1500) / 1000 - 0.75;
            s.zv = random(1500) / 1000 - 0.75;
        } while (std::sqrt(s.xv * s.xv + s.yv * s.yv + s.zv * s.zv) > 0.64);
        s.maxaika = 400;
        s.aika = static_cast<int>(random(200) + 200);
        s.koko = random(200) / 100 + 0.6;
        s.red = random(50) / 100 + 0.5;
        s.green = random(100) / 100;
        s.blue = random(100) / 100;
        s.muoto = 0;
        n--;
    }
}

void calculateFrame(int framecount)
{
    avaaSirpaleVihje();
    // The frame's light is GL state, so the drawing code sets it; the simulation touches no GL.
    laskeKamera();
    if (!joinpeli)
        ajatteleTietokoneet();
    liikutaPelaajat();
    kokoaPelaajat();
    laskePikkumiehet();
    laskeAsteroidit();
    if (!joinpeli)
        laskePlaneetta();
    ostaAloitusalukset();
    laskeKuolemakello();
    laskeKuolemat();
    laskeUudestisyntymat();
    if (!joinpeli)
        tankkaaValmiit();
    laskeSirpaleet();
    laskeTahdet(framecount);
    if (!joinpeli)
        laskeTavoitteet();
}
