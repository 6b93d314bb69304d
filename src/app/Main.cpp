// Program entry: settings, window, match records, then the menus; statistics on the way out.
#include <SDL/SDL.h>
#include <SDL/SDL_net.h>
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Alustuksia.h"
#include "Menu.h"
#include "Sets.h"
#include "aikaleimat.h"
#include "glapi.h"
#include "audio.h"
#include "audio_musiikki.h"
#include "laajennus.h"
#include "lippu.h"
#include "main.h"
#include "netpeli.h"
#include "ohjaimet.h"
#include "polut.h"
#include "scene.h"
#include "scene_valinta.h"

namespace {

// Lists the full-screen modes and picks modenumber for the configured width.
void listModes()
{
    // The null format asks for modes at the display's best depth. SDL answers with null for no
    // modes, -1 for any size, or else an array.
    modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_HWSURFACE);
    if (modes == nullptr) {
        std::printf("No full-screen modes available!\n");
        return;
    }
    // Here -1 is a marker, not an address, so modes is set to null before the loop below or later
    // code could walk it. Both early returns leave modenumber as it was.
    if (modes == reinterpret_cast<SDL_Rect**>(-1)) {
        std::printf("All resolutions available.\n");
        modes = nullptr;
        return;
    }
    std::printf("Available Modes\n");
    // SDL ends the array with a null pointer, so no count is needed.
    for (int i = 0; modes[i]; i++)
        std::printf("  %d x %d\n", modes[i]->w, modes[i]->h);
    modenumber = valitseModenumber(modes, screenwidth);
}

// No window appears yet: the desktop is measured and the attributes, caption and icon are prepared
// for setVideoMode, which must come afterwards.
void openWindow()
{
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!info) {
        std::printf("Could not get video info with SDL: %s.\n", SDL_GetError());
        exitProgram(2);
    }
    // Until a video mode is set, SDL reports the desktop's size here; afterwards it would be the
    // window's.
    tyopoytaLeveys = info->current_w;
    tyopoytaKorkeus = info->current_h;
    listModes();
    screenbpp = info->vfmt->BitsPerPixel;
    std::printf("Video memory available %i kb, color depth:%i\n", static_cast<int>(info->video_mem), screenbpp);

    // SDL applies these minimum sizes when the GL mode is created, so setting them after
    // setVideoMode would have no effect on that window.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 5);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);

    SDL_WM_SetCaption("Zarnu", nullptr);
    SDL_Surface* icon = SDL_LoadBMP("icon.bmp");
    if (!icon)
        missingDataFile("icon.bmp", SDL_GetError());
    // SDL wants the icon before the first video mode is set.
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
}

void setVideoMode()
{
    // Read before the mode is opened, so the cursor follows the setting as it stood then, however
    // the opening turns out.
    bool kokoNaytto = sets->fullscreen > 0;
    if (!avaaAloitusVideotila(asetaVideotila))
        exitProgram(-1);
    if (kokoNaytto)
        SDL_ShowCursor(SDL_DISABLE);  // the fallback window too
    std::printf("Initialized in %ix%i resolution\n", screenwidth, screenheight);
}

} // namespace

int main(int argc, char** argv)
{
    aikaleima("main");
    for (int i = 0; i < argc; i++)
        if (std::strcmp(argv[i], "-d") == 0)
            dserver = true;
    std::printf(dserver ? "dedicated mode=true\n" : "dedicated mode=false\n");

    // Both limits go into the pool sizes through paikkoja. The collision pass packs a slot number
    // into 16 bits, so a pool must not exceed 65536 slots.
    maksimipadit = 10000;
    maksimiepadit = 10000;

    // The run folder, or the installed data and the player's own folder.
    alustaPolut();
    sets = new Sets();
    sets->loadFile(omaTiedosto("sets.txt").c_str());
    screenwidth = sets->width;
    screenheight = sets->height;
    fullcredits = sets->credits;
    entterpressed = spacepressed = escpressed = false;
    musiikkipaalla = sets->musics > 0;
    efektitpaalla = sets->efects > 0;
    players = sets->playermaara;

    player = new Player[PELAAJIA];
    std::printf("musics:%i, effects:%i", musiikkipaalla ? 1 : 0, efektitpaalla ? 1 : 0);

    if (!dserver) {
        SDL_Init(SDL_INIT_VIDEO);
        // The pictures decode while the window opens and the intro is set up.
        esilataaKuvat(lipunKuvat, 2);
    }
    if (SDLNet_Init() < 0) {
        std::printf("SDLNet_Init: %s\n", SDLNet_GetError());
        std::exit(2);
    }
    lueLaajennusAsetus();
    if (!dserver)
        openWindow();
    // A std::exit from here on also shuts SDL down. The normal ending calls SDL_Quit itself, and
    // the repeat is harmless.
    std::atexit(SDL_Quit);
    if (!dserver) {
        setVideoMode();
        SDL_EnableUNICODE(1);
        // The key names of the controls file are SDL's, known once the video is up.
        aikaleima("window");
        avaaPeliohjaimet();
        ohjaimet = lataaOhjaimet(omaTiedosto(ohjainTiedosto()).c_str());
    }

    struct timeval now;
    gettimeofday(&now, nullptr);
    // The seed is the millisecond part of the current second, 0 to 999: tv_usec 734512 gives 734.
    std::srand(static_cast<unsigned>(now.tv_usec / 1000));
    starttime = static_cast<int>(SDL_GetTicks());
    oldframecounter = 0;
    framesdrawn = 0;
    calculatefps = sets->fps;

    luoTietueet();

    if (!dserver) {
        lueSoittolista();
        initAudio();
        // Pilots who choose their ships do it on the selection screen.
        alusvalinta = valitseAlus;
        netAlusvalinta = netValitseAlus;
    }
    alota();
    if (!dserver)
        LoadGLFont();
    aikaleima("catalogue");

    alotettu = false;
    if (musiikkipaalla && !dserver)
        aloitaAlkumusiikki();
    if (!dserver)
        AlotaLippu();
    if (musiikkipaalla && !dserver)
        lopetaAlkumusiikki();

    alotettu = true;
    if (!dserver)
        setupOpengl(screenwidth, screenheight);
    aikaleima("glsetup");
    framecounter = 0;
    camposx = 0;
    camposy = 0;
    camposz = 20.0;

    if (musiikkipaalla && !dserver)
        aloitaSoittolista();

    alustaPilotitJaNimet();
    // Cleared again so that a key flag raised during the intro does not carry over into the menu.
    entterpressed = escpressed = false;
    pistepeli = false;

    if (!dserver) {
        mainmenu();
        std::printf("frames drawn: %i\n", framesdrawn);
    }

    SDLNet_Quit();
    if (!dserver) {
        // The window is gone before the statistics are printed, so printStatistics cannot rely on
        // video.
        SDL_Quit();
        printStatistics();
    }
    return 0;
}
