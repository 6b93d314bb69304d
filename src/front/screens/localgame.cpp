// The local match: its menu, the start of each kind of match, and the match loop with
// its frame pacing, backlog limits and end test.
#include <cstdio>
#include <cstdlib>

#include "Menu.h"
#include "Sets.h"
#include "audio.h"
#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "netav.h"
#include "ohjaimet.h"
#include "ohjainruutu.h"
#include "peliloppu.h"
#include "scene.h"
#include "scene_piirra.h"
#include "sieni.h"
#include "tilasto.h"

int satunnainenAlus()
{
    int k = static_cast<int>(random(10000) / 10001 * ALUKSIA);
    return (k >= ALUKSIA || k < 0) ? 0 : k;
}

namespace {

// The per-pilot start of a match: alive, with the given score or credits.
void alustaPilotit(float pisteet, bool satunnaisetAlukset)
{
    for (int i = 0; i < players; i++) {
        player[i].kuolema = 0;
        player[i].pisteet = pisteet;
        if (satunnaisetAlukset)
            player[i].uudestaan(alus[satunnainenAlus()]);
    }
}

} // namespace

void alustaPaikallinenPeli(int kohta)
{
    nappiohjeAlkaa = currenttime;
    joinpeli = false;
    hostpeli = false;
    palautaPaikallisetPilotit();
    aloitaOttelunTilasto();
    float krediitit = static_cast<float>(fullcredits);
    switch (kohta) {
    case KOHTA_SATUNNAISET:
        gamemode = 1;
        pistepeli = false;
        saavalita = false;
        alustaPilotit(0, true);
        ekapisteframe = true;
        break;
    case KOHTA_KREDIITTIPELI:
        // The first frame opens the ship selection for every pilot.
        gamemode = 0;
        pistepeli = true;
        saavalita = true;
        alustaPilotit(krediitit, false);
        ekapisteframe = true;
        break;
    case KOHTA_KREDIITIT_SATUNNAISET:
        // The free ships are replaced in the first frame, which buys every pilot one.
        gamemode = 1;
        pistepeli = true;
        saavalita = false;
        alustaPilotit(krediitit, true);
        ekapisteframe = true;
        break;
    case KOHTA_DOMINOINTI:
    case KOHTA_LIPPU:
    case KOHTA_SIENI:
        gamemode = 2 + (kohta - KOHTA_DOMINOINTI);
        pistepeli = false;
        saavalita = false;
        alustaPilotit(0, true);
        if (kohta == KOHTA_DOMINOINTI)
            aloitaDPisteet();
        if (kohta == KOHTA_LIPPU)
            aloitaCPisteet();
        if (kohta == KOHTA_SIENI) {
            alustaSPisteet();
            ekapisteframe = true;
        }
        break;
    default:
        break;
    }
}

PaikallinenPeli pelinSaannot(int kohta)
{
    switch (kohta) {
    case KOHTA_JATKA:
        return pistepeli ? PELI_KREDIITIT : PELI_VAPAA;
    case KOHTA_KREDIITTIPELI:
    case KOHTA_KREDIITIT_SATUNNAISET:
        return PELI_KREDIITIT;
    case KOHTA_DOMINOINTI:
        return PELI_DOMINOINTI;
    case KOHTA_LIPPU:
        return PELI_LIPPU;
    case KOHTA_SIENI:
        return PELI_SIENI;
    default:
        return PELI_VAPAA;
    }
}

void rajaaJalkea(PaikallinenPeli peli)
{
    switch (peli) {
    case PELI_VAPAA:
        break;
    case PELI_DOMINOINTI:
        // Domination scores per frame: a long stall is cut short but still simulates a frame.
        if (oldframecounter < framecounter - 10)
            oldframecounter = framecounter - 1;
        break;
    default:
        // Credits and captures are decided by contacts: a stall drops its backlog instead
        // of letting the ships jump through each other.
        if (oldframecounter < framecounter - 5)
            oldframecounter = framecounter;
        break;
    }
}

bool paikallinenPeliOhi(PaikallinenPeli peli)
{
    if (peli == PELI_VAPAA)
        return false;
    if (peli == PELI_KREDIITIT) {
        // Runs of equal teams among the pilots still in: fewer than two means one team is left.
        int jaksoja = 0;
        int edellinen = 0;
        for (int i = 0; i < players; i++) {
            if (player[i].pisteet < 0)
                continue;
            if (jaksoja == 0 || player[i].tiimi != edellinen)
                jaksoja++;
            edellinen = player[i].tiimi;
        }
        return jaksoja < 2;
    }
    const double raja = pisteraja();
    for (int i = 0; i < players; i++)
        if (player[i].pisteet >= raja)
            return true;
    return false;
}

int voittajaTiimi()
{
    int voittaja = 0;
    float paras = -2;
    for (int i = 0; i < players; i++) {
        if (player[i].pisteet > paras) {
            voittaja = player[i].tiimi;
            paras = static_cast<float>(static_cast<int>(player[i].pisteet));
        }
    }
    return voittaja;
}

bool valmisteleJatko()
{
    if (!pistepeli)
        return true;
    // The first frame hands out ships again, chosen or bought as saavalita says.
    gamemode = 0;
    ekapisteframe = true;
    return false;
}

void jatkaVapaana()
{
    // An interrupted match that was not a credit match goes on without its objectives.
    gamemode = 1;
    pistepeli = false;
    joinpeli = false;
    hostpeli = false;
    ekapisteframe = true;
}

namespace {

// The state trace a test asks for with ZARNU_TRACE=file; opened once, kept for the run.
std::FILE* tilajalki()
{
    static bool katsottu = false;
    static std::FILE* f = nullptr;
    if (!katsottu) {
        katsottu = true;
        const char* nimi = std::getenv("ZARNU_TRACE");
        if (nimi && *nimi) {
            f = std::fopen(nimi, "w");
            if (!f)
                std::fprintf(stderr, "Cannot write the state trace \"%s\"\n", nimi);
        }
    }
    return f;
}

} // namespace

bool pelaaPaikallinen(PaikallinenPeli peli, bool jatkoVapaana)
{
    bool loppui = false;
    std::FILE* jalki = tilajalki();
    while (!escpressed) {
        waitFrame();
        if (jatkoVapaana)
            jatkaVapaana();
        rajaaJalkea(peli);
        int skipframes = framecounter - oldframecounter;
        for (int i = 0; i < skipframes; i++) {
            oldframecounter++;
            calculatedframes++;
            calculateFrame(oldframecounter);
        }
        if (jalki)
            kirjaaTila(jalki, oldframecounter);
        if (paikallinenPeliOhi(peli)) {
            escpressed = true;
            loppui = true;
        }
        processEvents();
        drawedframes++;
        framesdrawn++;
        drawFrame(framecounter);
        updateAudio();
    }
    return loppui;
}

namespace {

// The winners stand on the victory screen until Enter.
void voittoruutu()
{
    const int tiimi = voittajaTiimi();
    while (!entterpressed) {
        drawVictory(tiimi);
        processEvents();
        waitFrame();
        updateAudio();
    }
    entterpressed = false;
}

void aloitaPeli(int kohta)
{
    alustaPaikallinenPeli(kohta);
    if (pelaaPaikallinen(pelinSaannot(kohta), false))
        voittoruutu();
}

void jatkaPelia()
{
    PaikallinenPeli saannot = pelinSaannot(KOHTA_JATKA);
    bool vapaana = valmisteleJatko();
    if (pelaaPaikallinen(saannot, vapaana))
        voittoruutu();
}

void toimiPaikallisessaValikossa(int selection)
{
    switch (selection) {
    case KOHTA_JATKA:
        jatkaPelia();
        break;
    case KOHTA_ASETUKSET:
        asetusmenu();
        break;
    case KOHTA_PELIN_OHJAIMET:
        ohjainmenu();
        break;
    case KOHTA_POISTU:
        break;
    default:
        aloitaPeli(selection);
        break;
    }
}

} // namespace

void onePlayerGameMenu()
{
    saavalita = true;
    gamemode = 1;
    int selection = KOHTA_SATUNNAISET;
    for (;;) {
        processEvents();
        joinpeli = false;
        hostpeli = false;
        if (lueValikkoNapit(selection, KOHTA_POISTU)) {
            toimiPaikallisessaValikossa(selection);
            tyhjennaValikkoNapit();
            if (selection == KOHTA_POISTU)
                return;
        }
        odotaValikkoFreimi();
        drawOnePlayerGameMenu(selection);
        updateAudio();
    }
}
