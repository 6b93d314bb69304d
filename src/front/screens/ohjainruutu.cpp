// The controls screen's logic and loop: moving over the table, waiting for a new input,
// refusing one another match button holds, devices, defaults, and the save on leaving.
#include "ohjainruutu.h"

#include <cstdio>

#include "Menu.h"
#include "audio.h"
#include "main.h"
#include "ohjaimet.h"

namespace {

void napinKuvaus(int pilotti, int nappi, char* kohde, size_t koko)
{
    char nimi[64];
    sidonnanNimi(ohjaimet.nappi[pilotti][nappi], nimi, sizeof(nimi));
    std::snprintf(kohde, koko, "pilot %d %s (%s)", pilotti + 1, napinNimi(nappi), nimi);
}

// The input the wait brought, bound unless another match button holds it.
void sidoSaatu(OhjainKursori& k)
{
    const int nappi = k.rivi - RIVI_NAPIT;
    const Sidonta s = kaappaus.sidonta;
    char nimi[64];
    sidonnanNimi(s, nimi, sizeof(nimi));
    Haltija h;
    if (sidontaVarattu(ohjaimet, s, k.sarake, nappi, &h)) {
        std::snprintf(k.viesti, sizeof(k.viesti), "%s is already pilot %d %s: not changed", nimi, h.pilotti + 1,
                      napinNimi(h.nappi));
        return;
    }
    ohjaimet.nappi[k.sarake][nappi] = s;
    k.muutettu = true;
    std::snprintf(k.viesti, sizeof(k.viesti), "pilot %d %s is now %s", k.sarake + 1, napinNimi(nappi), nimi);
}

// The next device of a pilot in the round keyboard, gamepad 1, .., gamepad n: the first whose
// layout no other pilot's button holds any input of.
void vaihdaLaite(OhjainKursori& k)
{
    const int n = peliohjaimia();
    if (n == 0) {
        std::snprintf(k.viesti, sizeof(k.viesti), "no gamepads were found at start-up");
        return;
    }
    const int p = k.sarake;
    for (int askel = 1; askel <= n; askel++) {
        const int laite = (ohjaimet.laite[p] + askel) % (n + 1);
        Ohjaimet uusi = ohjaimet;
        if (laite == 0) {
            uusi.laite[p] = 0;
            for (int b = 0; b < NAPPEJA; b++)
                uusi.nappi[p][b] = oletusSidonta(p, b);
        } else {
            asetaPeliohjain(uusi, p, laite - 1, peliohjaimenAkselit(laite - 1));
        }
        Haltija h;
        int esteena = -1;
        for (int b = 0; b < NAPPEJA && esteena < 0; b++)
            if (sidontaVarattu(uusi, uusi.nappi[p][b], p, b, &h))
                esteena = b;
        if (esteena < 0) {
            ohjaimet = uusi;
            k.muutettu = true;
            if (laite == 0)
                std::snprintf(k.viesti, sizeof(k.viesti), "pilot %d: the keyboard, its own keys", p + 1);
            else
                std::snprintf(k.viesti, sizeof(k.viesti), "pilot %d: gamepad %d", p + 1, laite);
            return;
        }
        // Refused: the next device is tried, and the message stays if none fits.
        char nimi[64];
        sidonnanNimi(uusi.nappi[p][esteena], nimi, sizeof(nimi));
        std::snprintf(k.viesti, sizeof(k.viesti), "%s is already pilot %d %s: device not changed", nimi,
                      h.pilotti + 1, napinNimi(h.nappi));
    }
}

void aloitaOdotus(OhjainKursori& k)
{
    k.odottaa = true;
    kaappaus.paalla = true;
    kaappaus.saatu = false;
    char kuvaus[96];
    napinKuvaus(k.sarake, k.rivi - RIVI_NAPIT, kuvaus, sizeof(kuvaus));
    std::snprintf(k.viesti, sizeof(k.viesti), "press the new key or gamepad input for %s; Escape cancels", kuvaus);
}

void lopetaOdotus(OhjainKursori& k)
{
    k.odottaa = false;
    kaappaus.paalla = false;
    kaappaus.saatu = false;
}

// A wait ends with an input or Escape; Enter and the menu moves wait on.
bool odota(OhjainKursori& k)
{
    if (escpressed) {
        lopetaOdotus(k);
        std::snprintf(k.viesti, sizeof(k.viesti), "not changed");
    } else if (kaappaus.saatu) {
        sidoSaatu(k);
        lopetaOdotus(k);
    }
    entterpressed = escpressed = false;
    valikkonapit = ValikkoNapit{0, 0, 0, 0};
    return false;
}

} // namespace

OhjainKursori uusiOhjainKursori()
{
    OhjainKursori k = {RIVI_NAPIT + NAPPI_KAASU, 0, false, false, {0}};
    return k;
}

bool ohjainruudunAskel(OhjainKursori& k)
{
    if (k.odottaa)
        return odota(k);
    int sivu = lueValikonSivu();
    if (sivu != 0 && k.rivi < RIVI_OLETUKSET)
        k.sarake = (k.sarake + sivu + OHJATTAVIA) % OHJATTAVIA;
    if (!lueValikkoNapit(k.rivi, RIVI_TAKAISIN))
        return false;
    switch (k.rivi) {
    case RIVI_TAKAISIN:
        return true;
    case RIVI_OLETUKSET:
        ohjaimet = oletusOhjaimet();
        k.muutettu = true;
        std::snprintf(k.viesti, sizeof(k.viesti), "every pilot has its default keys again");
        break;
    case RIVI_LAITE:
        vaihdaLaite(k);
        break;
    default:
        aloitaOdotus(k);
        break;
    }
    return false;
}

void ohjainmenu()
{
    tyhjennaValikkoNapit();
    OhjainKursori k = uusiOhjainKursori();
    for (;;) {
        processEvents();
        if (ohjainruudunAskel(k))
            break;
        odotaValikkoFreimi();
        drawOhjainmenu(k);
        updateAudio();
    }
    lopetaOdotus(k);
    if (k.muutettu)
        tallennaOhjaimet(ohjaimet);
    tyhjennaValikkoNapit();
}
