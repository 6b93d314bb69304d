// The settings menu: its working values, what each item does to them, and applying them.
#include <SDL/SDL.h>

#include <cstdio>
#include <new>

#include "Alustuksia.h"
#include "Menu.h"
#include "ohjainruutu.h"
#include "Sets.h"
#include "audio.h"
#include "audio_musiikki.h"
#include "glapi.h"
#include "main.h"

// Chooses the start-up video mode and runs the settings menu. The menu edits a working copy,
// AsetusArvot, filled from the record `sets`; asetusmenunAskel reads the keys, muutaAsetusta
// changes one value, and otaAsetuksetKayttoon copies the result into the record and the game's
// globals. otaLaitteetKayttoon then brings video, music, sounds and debris into line with those
// globals and saves the file, so the globals must be set before it is called. Volumes, camera and
// detail skip the working copy's delay and reach the record at once.
int valitseModenumber(SDL_Rect** lista, int leveys)
{
    // 0 also means "none chosen yet", so a first mode that fits gives way to the next one.
    int valittu = 0;
    // The list ends at a null entry. For widths 1920, 1280, 1024 and a wanted 1280 the result is
    // 1; a null list gives 0.
    for (int i = 0; lista && lista[i]; i++)
        if (lista[i]->w <= leveys && valittu == 0)
            valittu = i;
    return valittu;
}

int tyopoytaLeveys = 0, tyopoytaKorkeus = 0;

// The sizes are changed only when a mode is found. A 1920x1080 request on a 1366x768 desktop with
// 1280x720 and 1024x768 listed takes 1280x720, as its 921600 pixels beat 786432.
bool sovitaTyopoydalle(SDL_Rect** lista, int& leveys, int& korkeus)
{
    if (tyopoytaLeveys <= 0 || tyopoytaKorkeus <= 0 || (leveys <= tyopoytaLeveys && korkeus <= tyopoytaKorkeus))
        return false;
    int parasW = 0, parasH = 0;
    for (int i = 0; lista && lista[i]; i++) {
        const int w = lista[i]->w, h = lista[i]->h;
        if (w <= leveys && h <= korkeus && w <= tyopoytaLeveys && h <= tyopoytaKorkeus && w * h > parasW * parasH) {
            parasW = w;
            parasH = h;
        }
    }
    if (parasW == 0)
        return false;
    leveys = parasW;
    korkeus = parasH;
    return true;
}

// Tries sizes in turn: the asked one raised to the minimum, for a window the desktop-sized cut
// before it, and last 640x480. The record changes only after a mode has been accepted, so a false
// return leaves it as it was.
bool avaaAloitusVideotila(VideotilanAsettaja aseta)
{
    bool kokoNaytto = sets->fullscreen > 0;
    const int pyydettyLeveys = screenwidth, pyydettyKorkeus = screenheight;
    int leveys = pyydettyLeveys, korkeus = pyydettyKorkeus;
    // A sliver of a window ("-1" in the file reads as 1) has no room for a menu: the smallest
    // usable size on that side, kept in the record as the fallbacks below are.
    if (leveys < PIENIN_LEVEYS || korkeus < PIENIN_KORKEUS) {
        leveys = leveys < PIENIN_LEVEYS ? PIENIN_LEVEYS : leveys;
        korkeus = korkeus < PIENIN_KORKEUS ? PIENIN_KORKEUS : korkeus;
        std::fprintf(stderr, "The %dx%d window of \"sets.txt\" is too small; a %dx%d window is used instead\n",
                     pyydettyLeveys, pyydettyKorkeus, leveys, korkeus);
    }
    // Kept so that a refused desktop-sized window can go back to the raised size for the next
    // attempt.
    const int nostettuLeveys = leveys, nostettuKorkeus = korkeus;
    // A window larger than the desktop would hang off its edges: the largest listed mode
    // that fits is taken instead, and kept in the record as the fallback below is.
    if (!kokoNaytto && sovitaTyopoydalle(modes, leveys, korkeus)) {
        std::fprintf(stderr, "The %dx%d window of \"sets.txt\" does not fit the %dx%d display; a %dx%d window is used instead\n",
                     pyydettyLeveys, pyydettyKorkeus, tyopoytaLeveys, tyopoytaKorkeus, leveys, korkeus);
        if (aseta(leveys, korkeus, false)) {
            sets->width = leveys;
            sets->height = korkeus;
            return true;
        }
        leveys = nostettuLeveys;
        korkeus = nostettuKorkeus;
    }
    if (aseta(leveys, korkeus, kokoNaytto)) {
        // An unchanged size needs no write; only a raised one is stored.
        if (leveys != pyydettyLeveys || korkeus != pyydettyKorkeus) {
            sets->width = leveys;
            sets->height = korkeus;
        }
        return true;
    }
    // No such mode, or a window the display cannot give: a small window, remembered in the
    // record so that the next save asks for it (the file itself is not written here).
    if (!kokoNaytto)
        std::fprintf(stderr, "The %dx%d window of \"sets.txt\" cannot be opened; a 640x480 window is used instead\n",
                     pyydettyLeveys, pyydettyKorkeus);
    if (!aseta(640, 480, false))
        return false;
    sets->width = 640;
    sets->height = 480;
    sets->fullscreen = 0;
    return true;
}

// The volumes and credits are cut to whole numbers here, since the menu steps them as integers.
AsetusArvot lueAsetusArvot(const Sets& s)
{
    AsetusArvot a;
    a.width = s.width;
    a.height = s.height;
    a.fullscreen = s.fullscreen;
    a.ai = s.ai;
    a.musics = s.musics;
    a.efects = s.efects;
    a.credits = static_cast<int>(s.credits);
    a.fps = s.fps;
    a.musicvolume = static_cast<int>(s.musicvolume);
    a.soundvolume = static_cast<int>(s.soundvolume);
    a.players = s.playermaara;
    return a;
}

int kierra(int arvo, int lo, int hi)
{
    if (arvo < lo)
        return hi;
    if (arvo > hi)
        return lo;
    return arvo;
}

// Steps are 5 up to 100 and 10 above it. The limits differ by direction so that both ways visit
// the same values: 95, 100, 110 going up and 110, 100, 95 going down. Past 200 comes 50, and below
// 50 comes 200.
int vaihdaFps(int fps, int suunta)
{
    if (suunta < 0) {
        fps -= fps < 110 ? 5 : 10;
        return fps < 50 ? 200 : fps;
    }
    fps += fps < 100 ? 5 : 10;
    return fps > 200 ? 50 : fps;
}

int voimakkuudenAskel()
{
    return (player[0].pfire || player[1].pfire) ? 1 : 5;
}

namespace {

// Any positive value counts as on, so a setting of 2 turns to 0, and zero or less turns to 1.
int vaihda(int arvo) { return arvo > 0 ? 0 : 1; }

// SDL lists the full-screen modes largest first, so "smaller" is the next entry.
void vaihdaResoluutio(AsetusArvot& a, int suunta)
{
    if (!modes || !modes[0])
        return;
    int n = 0;
    while (modes[n])
        n++;
    // A modenumber outside the list starts from the first entry.
    int i = (modenumber >= 0 && modenumber < n) ? modenumber : 0;
    // Adding n before subtracting keeps the remainder from going negative: with 5 modes, a step up
    // from index 0 gives (0 + 5 - 1) % 5 = 4, the last one.
    i = suunta < 0 ? (i + 1) % n : (i + n - 1) % n;
    modenumber = i;
    a.width = modes[i]->w;
    a.height = modes[i]->h;
}

} // namespace

// On/off items ignore suunta, since either direction flips them. Items that open a screen or save
// change nothing here and only return what the caller is to do.
AsetusToiminto muutaAsetusta(AsetusArvot& a, int kohta, int suunta)
{
    switch (kohta) {
    case KOHTA_RESOLUUTIO:
        vaihdaResoluutio(a, suunta);
        break;
    case KOHTA_FULLSCREEN:
        a.fullscreen = vaihda(a.fullscreen);
        break;
    case KOHTA_PELAAJAT:
        a.players = kierra(a.players + suunta, 2, PELAAJIA);
        break;
    case KOHTA_MUSIIKKI:
        a.musics = vaihda(a.musics);
        break;
    case KOHTA_EFEKTIT:
        a.efects = vaihda(a.efects);
        break;
    case KOHTA_KREDIITIT:
        // Credits run 25..1000 in steps of 25; 1000 steps up to 25 and 25 steps down to 1000.
        a.credits += 25 * suunta;
        if (a.credits < 25)
            a.credits = 1000;
        else if (a.credits > 1000)
            a.credits = 25;
        break;
    case KOHTA_FPS:
        a.fps = vaihdaFps(a.fps, suunta);
        break;
    case KOHTA_MUSIIKKIVOIMAKKUUS:
        a.musicvolume = kierra(a.musicvolume + voimakkuudenAskel() * suunta, 0, 100);
        sets->musicvolume = static_cast<float>(a.musicvolume);
        // The song takes a fraction, so a volume of 70 is passed as 0.7.
        if (musiikkipaalla && backgroundsong)
            backgroundsong->setVolume(a.musicvolume / 100.0f);
        break;
    case KOHTA_AANIVOIMAKKUUS:
        a.soundvolume = kierra(a.soundvolume + voimakkuudenAskel() * suunta, 0, 100);
        sets->soundvolume = static_cast<float>(a.soundvolume);
        break;
    case KOHTA_PELAAJAVALIKKO:
        return ASETUS_PELAAJAVALIKKO;
    case KOHTA_OHJAIMET:
        return ASETUS_OHJAIMET;
    case KOHTA_KAMERA:
        sets->cammode = sets->cammode == 0 ? 1 : 0;
        break;
    case KOHTA_DETAIL:
        sets->detail = kierra(sets->detail + suunta, 0, sets->maxdetail);
        sirpaleita = sets->detail * 500 + 1000;
        alkusirpaleita = static_cast<int>(sirpaleita / 12.5);
        break;
    case KOHTA_TALLENNA:
        return ASETUS_TALLENNA;
    case KOHTA_TALLENNA_JA_POISTU:
        return ASETUS_TALLENNA_JA_POISTU;
    default:
        break;
    }
    return ASETUS_MUUTETTU;
}

// Slots from maara upwards keep their state. Scores start from fullcredits, so a caller changing
// the credits must set that first, and teams and human flags come from the record, overwriting
// what the pilots held.
void asetaPelaajamaara(int maara, bool uudetAlukset)
{
    players = maara;
    sets->playermaara = maara;
    for (int i = 0; i < maara && i < PELAAJIA; i++) {
        Player& p = player[i];
        if (uudetAlukset) {
            double r = random(1000.0);
            p.asetaAlus(alus[1]);
            int k = static_cast<int>(r / 1000 * ALUKSIA);
            // r is scaled to the ship table, 500 falling in its middle; the clamp keeps a draw of
            // exactly 1000 from indexing one past the end.
            p.uudestaan(alus[k < 0 ? 0 : (k >= ALUKSIA ? ALUKSIA - 1 : k)]);
        }
        p.kuolema = 0;
        p.numero = i;
        p.pylos = p.palas = p.pleft = p.pright = p.pfire = p.pease = false;
        p.pisteet = static_cast<float>(fullcredits);
        p.tiimi = sets->team[i];
        p.ihmispelaaja = sets->ihminen[i];
    }
}

namespace {

// The size comes from screenwidth and screenheight, which the caller has already set. OpenGL is
// set up again after the switch because a new SDL mode can bring a new context without the old
// state.
void vaihdaVideotila()
{
    if (!asetaVideotila(screenwidth, screenheight, sets->fullscreen > 0))
        exitProgram(-1);
    setupOpengl(screenwidth, screenheight);
}

// The sizes of the debris arrays follow the detail setting; a new size needs new arrays.
void luoSirpaleet()
{
    delete[] sirpale;
    sirpale = new (std::nothrow) Sirpale[sirpaleita]();
    bool ok = sirpale != nullptr;
    for (int i = 0; i < PELAAJIA && ok; i++) {
        delete[] player[i].alkusirpale;
        player[i].alkusirpale = new (std::nothrow) Sirpale[alkusirpaleita]();
        ok = player[i].alkusirpale != nullptr;
    }
    if (!ok) {
        std::fprintf(stderr, "Out of memory for the debris of detail level %d\n", sets->detail);
        exitProgram(-1);
    }
}

} // namespace

void otaAsetuksetKayttoon(const AsetusArvot& a)
{
    // Compared before the record is overwritten below; afterwards the two would always agree and
    // the video mode would never change.
    bool videoMuuttui = a.width != sets->width || a.height != sets->height || a.fullscreen != sets->fullscreen;

    sets->width = a.width;
    sets->height = a.height;
    sets->ai = a.ai;
    sets->credits = a.credits;
    fullcredits = a.credits;
    sets->fps = a.fps;
    sets->musics = a.musics;
    sets->efects = a.efects;
    sets->musicvolume = static_cast<float>(a.musicvolume);
    sets->soundvolume = static_cast<float>(a.soundvolume);
    sets->playermaara = a.players;
    screenwidth = a.width;
    screenheight = a.height;
    // Detail 3 gives 3 * 500 + 1000 = 2500 pieces, and 2500 / 12.5 = 200 for each pilot's own
    // array. luoSirpaleet allocates by these counts later in this call.
    sirpaleita = sets->detail * 500 + 1000;
    alkusirpaleita = static_cast<int>(sirpaleita / 12.5);

    // Only a changed count resets the pilots, so saving other settings keeps their ships and
    // scores.
    if (a.players != players)
        asetaPelaajamaara(a.players, true);
    calculatefps = static_cast<float>(a.fps);

    if (videoMuuttui)
        sets->fullscreen = a.fullscreen;
    otaLaitteetKayttoon(videoMuuttui, a.musics > 0, a.efects > 0, true, nullptr);
    // Done for every slot, whether or not the count changed.
    for (int i = 0; i < PELAAJIA; i++)
        player[i].tiimi = sets->team[i];
}

void otaLaitteetKayttoon(bool uusiVideotila, bool musiikki, bool efektit, bool uudetAanet,
                         VideotilanAsettaja aseta)
{
    if (!SDL_GetVideoInfo()) {
        std::printf("Could not get video info with SDL: %s.\n", SDL_GetError());
        exitProgram(2);
    }
    if (uusiVideotila) {
        if (!aseta)
            vaihdaVideotila();
        else if (!aseta(screenwidth, screenheight, sets->fullscreen > 0))
            exitProgram(-1);
    }

    // Music is touched only when its state differs from the wanted one, so a playing track carries
    // on through a save.
    if (musiikki && !musiikkipaalla) {
        musiikkipaalla = true;
        aloitaSoittolista();
    } else if (!musiikki && musiikkipaalla) {
        // Off first, so the end of the stopped track cannot start the next one.
        musiikkipaalla = false;
        if (backgroundsong)
            backgroundsong->stop();
    }

    efektitpaalla = efektit;
    setSoundVolumes();

    // Without uudetAanet the condition fails at once and no pilot gets new sounds.
    for (int i = 0; i < PELAAJIA && uudetAanet; i++)
        player[i].annaAanet(alus[player[i].alus.numero]);

    luoSirpaleet();

    // A failed save is only reported; the new settings stay in force for this run.
    if (sets->saveFile() != 1)
        std::printf("Saving settings not finished\n%s\n", asetustenTallennusvirhe());
    setSoundVolumes();
}

bool asetusmenunAskel(AsetusArvot& a, int& selection)
{
    // Left and Right step the item at once; Enter steps it up; Escape applies and leaves.
    int suunta = lueValikonSivu();
    // A sideways press skips lueValikkoNapit, so the selection cannot move in the same pass as its
    // value is stepped.
    bool toimi = suunta != 0 || lueValikkoNapit(selection, KOHTA_TALLENNA_JA_POISTU);
    if (suunta == 0)
        suunta = 1;
    if (!toimi)
        return false;
    entterpressed = false;
    escpressed = false;
    AsetusToiminto t = muutaAsetusta(a, selection, suunta);
    if (t == ASETUS_PELAAJAVALIKKO) {
        // The set-up table lists `players` rows, so a count changed in the working copy is put in
        // force before it opens; false keeps the ships.
        if (a.players != players)
            asetaPelaajamaara(a.players, false);
        playerMenu();
        // The teams were edited on the pilots. Without this copy otaAsetuksetKayttoon would put
        // the record's old teams back.
        for (int i = 0; i < PELAAJIA; i++)
            sets->team[i] = player[i].tiimi;
        tyhjennaValikkoNapit();
    } else if (t == ASETUS_OHJAIMET) {
        ohjainmenu();
    } else if (t == ASETUS_TALLENNA) {
        otaAsetuksetKayttoon(a);
    } else if (t == ASETUS_TALLENNA_JA_POISTU) {
        otaAsetuksetKayttoon(a);
        tyhjennaValikkoNapit();
        return true;
    }
    return false;
}

// Escape selects the last item, save and leave, so the loop's one way out applies the working
// copy.
void asetusmenu()
{
    AsetusArvot a = lueAsetusArvot(*sets);
    // A fire flag left set would make the volume steps 1 instead of 5.
    for (int i = 0; i < PELAAJIA; i++)
        player[i].pfire = false;
    int selection = 0;
    for (;;) {
        processEvents();
        if (asetusmenunAskel(a, selection))
            return;
        odotaValikkoFreimi();
        drawAsetusmenu(selection, a.width, a.height, a.fullscreen, a.ai, a.musics, a.efects, a.credits, a.fps,
                       a.musicvolume, a.soundvolume, a.players);
        updateAudio();
    }
}
