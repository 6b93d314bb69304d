// Keyboard input, the frame clock and the way out of the program.
#include <SDL/SDL.h>
#include <SDL/SDL_net.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "glapi.h"
#include "loki.h"
#include "main.h"

namespace {

enum Nappi { YLOS, ALAS, VASEN, OIKEA, AMPU, EASE, NAPPEJA };

// One row per keyboard pilot: its keys and how many pilots must be in play for them to act.
struct Nappainrivi {
    int slot;
    int vahintaan;
    SDLKey key[NAPPEJA];
};

const Nappainrivi nappaimet[] = {
    {0, 0, {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_RSHIFT, SDLK_RCTRL}},
    {1, 2, {SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_LSHIFT, SDLK_LCTRL}},
    {2, 3, {SDLK_i, SDLK_k, SDLK_j, SDLK_l, SDLK_b, SDLK_n}},
    {3, 4, {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6, SDLK_KP0, SDLK_KP_PERIOD}},
};

bool* nappiLippu(Player& p, int nappi)
{
    switch (nappi) {
    case YLOS: return &p.pylos;
    case ALAS: return &p.palas;
    case VASEN: return &p.pleft;
    case OIKEA: return &p.pright;
    case AMPU: return &p.pfire;
    default: return &p.pease;
    }
}

// Sets the button flag the key belongs to; the left-hand Shift and Ctrl
// always release, so a flag cannot stay stuck after the pilot count dropped.
void asetaNappi(SDLKey key, bool down)
{
    for (const Nappainrivi& rivi : nappaimet) {
        for (int n = 0; n < NAPPEJA; n++) {
            if (rivi.key[n] != key)
                continue;
            bool vapaa = !down && (key == SDLK_LSHIFT || key == SDLK_LCTRL);
            if (players >= rivi.vahintaan || vapaa)
                *nappiLippu(player[rivi.slot], n) = down;
        }
    }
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
    screenwidth = w;
    screenheight = h;
    const SDL_Surface* nyt = SDL_GetVideoSurface();
    if (nyt && (nyt->flags & SDL_OPENGL) && !asetaVideotila(w, h, (nyt->flags & SDL_FULLSCREEN) != 0))
        exitProgram(-1);
    ReSizeGLScene(screenwidth, screenheight);
}

} // namespace

void handleKeydown(SDL_keysym* keysym)
{
    SDLKey key = keysym->sym;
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
    asetaNappi(key, true);
}

void handleKeyup(SDL_keysym* keysym)
{
    if (keysym->sym == SDLK_TAB)
        tabpidetty = false;
    asetaNappi(keysym->sym, false);
}

void processEvents()
{
    valikkonapit = ValikkoNapit{0, 0, 0, 0};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
            handleKeydown(&event.key.keysym);
            break;
        case SDL_KEYUP:
            handleKeyup(&event.key.keysym);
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

void waitFrame()
{
    for (;;) {
        currenttime = static_cast<int>(SDL_GetTicks()) - starttime;
        framecounter = static_cast<int>(currenttime * calculatefps / 1000.0);
        if (framecounter != oldframecounter)
            return;
        SDL_Delay(2);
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

bool asetaVideotila(int width, int height, bool fullscreen)
{
    // SDL 1.2 keeps a surface's row length in 16 bits and X a window's size in 16 bits (with
    // 15 for positions): beyond them SDL refuses, or X ends the program with an error.
    const int tavuja = screenbpp > 0 ? (screenbpp + 7) / 8 : 4;
    const int suurin = 32767;
    if (width < 0 || height < 0 || width > suurin || height > suurin || width * tavuja > 65535) {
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
