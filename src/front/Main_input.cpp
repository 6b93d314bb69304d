// Keyboard and gamepad input, the frame clock and the way out of the program.
#include <SDL/SDL.h>
#include <SDL/SDL_net.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "glapi.h"
#include "loki.h"
#include "main.h"
#include "ohjaimet.h"

Kaappaus kaappaus = {false, false, {SIDONTA_EI, 0, 0, 0}};
int painallukset[OHJATTAVIA][NAPPEJA] = {};

namespace {

bool* nappiLippu(Player& p, int nappi)
{
    switch (nappi) {
    case NAPPI_KAASU: return &p.pylos;
    case NAPPI_ALAS: return &p.palas;
    case NAPPI_VASEN: return &p.pleft;
    case NAPPI_OIKEA: return &p.pright;
    case NAPPI_AMPU: return &p.pfire;
    default: return &p.pease;
    }
}

// Sets the flag of every button bound to an input like `s` (the same input; for a hat or an
// axis, `osuu` says whether the binding's own direction is pressed). A press acts for the
// pilots in play; `vapaa` releases whatever the pilot count.
template <typename Osuu>
void asetaSidotut(int laji, Osuu osuu, bool vapaa)
{
    for (int p = 0; p < OHJATTAVIA; p++) {
        for (int n = 0; n < NAPPEJA; n++) {
            const Sidonta& s = ohjaimet.nappi[p][n];
            int painettu = s.laji == laji ? osuu(s) : -1;
            if (painettu < 0)
                continue;
            if (players >= vahimmatPelaajat(p) || (vapaa && !painettu)) {
                bool& lippu = *nappiLippu(player[p], n);
                // A press is the flag going on: a hat or an axis moving within its pressed
                // direction is no new one.
                if (painettu && !lippu)
                    painallukset[p][n]++;
                lippu = painettu != 0;
            }
        }
    }
}

// The slot of `p` among the pilots at this machine's controls, or -1.
int ohjattava(const Player& p)
{
    for (int i = 0; i < OHJATTAVIA && player; i++)
        if (&player[i] == &p)
            return i;
    return -1;
}

// The controls screen waits for an input: the first one is kept and moves nothing.
bool kaappaa(const Sidonta& s)
{
    if (!kaappaus.paalla || kaappaus.saatu)
        return false;
    kaappaus.sidonta = s;
    kaappaus.saatu = true;
    return true;
}

// The arrows move the menus whatever the pilots' keys; each press counts once.
void laskeValikkoNappi(SDLKey key)
{
    switch (key) {
    case SDLK_UP: valikkonapit.ylos++; break;
    case SDLK_DOWN: valikkonapit.alas++; break;
    case SDLK_LEFT: valikkonapit.vasen++; break;
    case SDLK_RIGHT: valikkonapit.oikea++; break;
    default: break;
    }
}

// SDL 1.2 on X11 gives the drawing surface a new size only through SDL_SetVideoMode: without
// a new mode the window grows but the picture stays at the old size, cropped in a corner.
// The mode keeps full screen or window as it is now; on X11 the same window and GL context
// are kept, and ReSizeGLScene rebuilds the textures and lists all the same.
void seuraaIkkunanKokoa(int w, int h)
{
    // A window dragged past what the video layer takes, or to a sliver, gets the nearest
    // size that works, and the game plays on.
    rajaaIkkunanKoko(w, h);
    screenwidth = w;
    screenheight = h;
    const SDL_Surface* nyt = SDL_GetVideoSurface();
    if (nyt && (nyt->flags & SDL_OPENGL) && !asetaVideotila(w, h, (nyt->flags & SDL_FULLSCREEN) != 0))
        exitProgram(-1);
    ReSizeGLScene(screenwidth, screenheight);
}

} // namespace

int otaPainallukset(int& laskuri, bool& lippu)
{
    int n = laskuri > 0 ? laskuri : (lippu ? 1 : 0);
    laskuri = 0;
    lippu = false;
    return n;
}

int otaNapinPainallukset(Player& p, int nappi)
{
    const int i = ohjattava(p);
    int ei = 0;
    return otaPainallukset(i >= 0 ? painallukset[i][nappi] : ei, *nappiLippu(p, nappi));
}

void unohdaPainallukset(const Player& p)
{
    const int i = ohjattava(p);
    for (int n = 0; i >= 0 && n < NAPPEJA; n++)
        painallukset[i][n] = 0;
}

// The left-hand Shift and Ctrl always release, so a flag cannot stay stuck after the pilot
// count dropped.
void asetaNappain(int key, bool down)
{
    bool vapaa = key == SDLK_LSHIFT || key == SDLK_LCTRL;
    asetaSidotut(SIDONTA_NAPPAIN, [&](const Sidonta& s) { return s.koodi == key ? (down ? 1 : 0) : -1; }, vapaa);
}

// A gamepad's release always clears: its pilot may have left play while it was held.
void asetaPeliohjainNappi(int laite, int nappi, bool down)
{
    asetaSidotut(SIDONTA_NAPPI, [&](const Sidonta& s) {
        return s.laite == laite && s.koodi == nappi ? (down ? 1 : 0) : -1;
    }, true);
}

void asetaHattu(int laite, int hattu, int arvo)
{
    asetaSidotut(SIDONTA_HATTU, [&](const Sidonta& s) {
        return s.laite == laite && s.koodi == hattu ? ((arvo & s.suunta) != 0 ? 1 : 0) : -1;
    }, true);
}

void asetaAkseli(int laite, int akseli, int arvo)
{
    asetaSidotut(SIDONTA_AKSELI, [&](const Sidonta& s) {
        return s.laite == laite && s.koodi == akseli ? (arvo * s.suunta > KUOLLUT_ALUE ? 1 : 0) : -1;
    }, true);
}

void handleKeydown(SDL_keysym* keysym)
{
    SDLKey key = keysym->sym;
    if (kaappaus.paalla && key != SDLK_ESCAPE && key != SDLK_RETURN &&
        kaappaa(Sidonta{SIDONTA_NAPPAIN, 0, key, 0}))
        return;
    bool shiftOrCtrl = key == SDLK_LSHIFT || key == SDLK_RSHIFT || key == SDLK_LCTRL || key == SDLK_RCTRL;
    if (luetaan > 0 && !shiftOrCtrl) {
        if (key == SDLK_RETURN) {
            entterpressed = true;
        } else if (key == SDLK_ESCAPE) {
            escpressed = true;
        } else {
            luettunappi = static_cast<unsigned char>(keysym->unicode & 0x7F);
            luetaan = 2;
        }
        modifier = static_cast<unsigned char>(keysym->mod & 0xFF);
        sdlnappi = key;
        debugRivi("k=%i\n", static_cast<int>(key));
        return;
    }
    if (key == SDLK_RETURN)
        entterpressed = true;
    else if (key == SDLK_ESCAPE)
        escpressed = true;
    else if (key == SDLK_SPACE)
        spacepressed = true;
    else if (key == SDLK_TAB)
        tabpidetty = true;
    laskeValikkoNappi(key);
    asetaNappain(key, true);
}

void handleKeyup(SDL_keysym* keysym)
{
    if (keysym->sym == SDLK_TAB)
        tabpidetty = false;
    asetaNappain(keysym->sym, false);
}

namespace {

// Joystick events: a capture takes a button press, a hat leaving its centre or an axis
// leaning well past its dead zone; otherwise they move the bound buttons.
void peliohjainTapahtuma(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_JOYBUTTONDOWN:
        if (!kaappaa(Sidonta{SIDONTA_NAPPI, e.jbutton.which, e.jbutton.button, 0}))
            asetaPeliohjainNappi(e.jbutton.which, e.jbutton.button, true);
        break;
    case SDL_JOYBUTTONUP:
        asetaPeliohjainNappi(e.jbutton.which, e.jbutton.button, false);
        break;
    case SDL_JOYHATMOTION: {
        const int hatut[] = {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT};
        for (int bitti : hatut)
            if ((e.jhat.value & bitti) && kaappaa(Sidonta{SIDONTA_HATTU, e.jhat.which, e.jhat.hat, bitti}))
                return;
        asetaHattu(e.jhat.which, e.jhat.hat, e.jhat.value);
        break;
    }
    case SDL_JOYAXISMOTION: {
        int arvo = e.jaxis.value;
        if ((arvo > KAAPPAUS_RAJA || arvo < -KAAPPAUS_RAJA) &&
            kaappaa(Sidonta{SIDONTA_AKSELI, e.jaxis.which, e.jaxis.axis, arvo < 0 ? -1 : 1}))
            return;
        asetaAkseli(e.jaxis.which, e.jaxis.axis, arvo);
        break;
    }
    default:
        break;
    }
}

} // namespace

void processEvents()
{
    valikkonapit = ValikkoNapit{0, 0, 0, 0};
    for (auto& pilotin : painallukset)
        for (int& n : pilotin)
            n = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
            handleKeydown(&event.key.keysym);
            break;
        case SDL_KEYUP:
            handleKeyup(&event.key.keysym);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYHATMOTION:
        case SDL_JOYAXISMOTION:
            peliohjainTapahtuma(event);
            break;
        case SDL_VIDEORESIZE:
            seuraaIkkunanKokoa(event.resize.w, event.resize.h);
            break;
        case SDL_QUIT:
            exitProgram(0);
            break;
        default:
            break;
        }
    }
}

void printStatistics()
{
    std::printf("frames drawn: %i, calculated frames:%i\n", static_cast<int>(drawedframes),
                static_cast<int>(calculatedframes));
    std::printf("time: %i secs\n", currenttime / 1000);
    // Nothing simulated yet gives a rate of 0 rather than a division by zero.
    double drawnFps = calculatedframes > 0
        ? static_cast<double>(drawedframes) / static_cast<double>(calculatedframes) * calculatefps
        : 0.0;
    std::printf("drawn fps: %f\n", drawnFps);
    std::printf("calculated fps: %i\n", static_cast<int>(calculatefps));
    if (results > 0)
        std::printf("received %i bytes gamedata in %i packets %i bytes/packet\n", results, packets,
                    packets > 0 ? results / packets : 0);
}

void exitProgram(int code)
{
    std::printf("frames drawn: %i\n", framesdrawn);
    SDLNet_Quit();
    SDL_Quit();
    printStatistics();
    std::fflush(stdout);
    std::exit(code);
}

namespace {

// SDL 1.2 keeps a surface's row length in 16 bits and X a window's size in 16 bits (with
// 15 for positions): beyond them SDL refuses, or X ends the program with an error.
const int SUURIN_SIVU = 32767;

int suurinLeveys()
{
    const int tavuja = screenbpp > 0 ? (screenbpp + 7) / 8 : 4;
    return 65535 / tavuja < SUURIN_SIVU ? 65535 / tavuja : SUURIN_SIVU;
}

int rajaa(int arvo, int pienin, int suurin)
{
    return arvo < pienin ? pienin : (arvo > suurin ? suurin : arvo);
}

} // namespace

bool rajaaIkkunanKoko(int& width, int& height)
{
    int w = rajaa(width, PIENIN_LEVEYS, suurinLeveys());
    int h = rajaa(height, PIENIN_KORKEUS, SUURIN_SIVU);
    bool muuttui = w != width || h != height;
    width = w;
    height = h;
    return muuttui;
}

bool asetaVideotila(int width, int height, bool fullscreen)
{
    if (width < 0 || height < 0 || width > suurinLeveys() || height > SUURIN_SIVU) {
        std::fprintf(stderr, "Couldn't set %i*%i*%i opengl video mode: %s\n", width, height, screenbpp,
                     "the size is beyond what SDL and X accept");
        return false;
    }
    Uint32 flags = SDL_OPENGL | SDL_RESIZABLE | (fullscreen ? SDL_FULLSCREEN : 0);
    SDL_Surface* surface = SDL_SetVideoMode(width, height, screenbpp, flags);
    if (!surface) {
        std::fprintf(stderr, "Couldn't set %i*%i*%i opengl video mode: %s\n", width, height, screenbpp,
                     SDL_GetError());
        return false;
    }
    screenwidth = surface->w;
    screenheight = surface->h;
    return true;
}

void missingDataFile(const char* path, const char* why)
{
    std::fprintf(stderr, "Cannot load data file \"%s\": %s\n", path, why ? why : "missing or unreadable");
    // Only a missing data folder means the game was started from the wrong place; one bad
    // file in a folder that is there is just that file. A file outside the folders (the
    // icon) is judged by the textures folder, the first the game needs.
    std::string kansio(path);
    size_t vinoviiva = kansio.find('/');
    kansio = vinoviiva == std::string::npos ? "textures" : kansio.substr(0, vinoviiva);
    struct stat st;
    if (stat(kansio.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        std::fprintf(stderr, "Start the game from its run folder (the one holding textures/, sounds/, musics/).\n");
    exitProgram(1);
}
