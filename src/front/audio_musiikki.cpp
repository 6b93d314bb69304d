// Background music: the playlist from the folder "musics", the start tune and the track rotation.
#include "audio_musiikki.h"

#include <SDL/SDL.h>
#include <glob.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Sets.h"
#include "audio.h"
#include "main.h"

int musiikinLyhinKesto = 1000;

namespace {

const char* const ALKUMUSIIKKI = "musics/StartMusic/start.mp3";

// Tracks of the playlist that failed to load or ended as soon as they started: the rotation
// passes them by, and when none is left it stops for good instead of spinning.
std::vector<char> kelvoton;
const int ALKUSAVEL = -1;  // the start tune, in place of a playlist index
int soiva = ALKUSAVEL;     // what the background song is
Uint32 soiAlkaen = 0;      // when it was started
bool alkusavelKelvoton = false;
bool luovuttu = false;

void luovu()
{
    if (!luovuttu)
        std::printf("Music stopped: no track in musics/ could be played (each failed to load or ended at once)\n");
    luovuttu = true;
}

bool ladattu(const Sound* s)
{
    return s->module || s->stream;
}

void tunnistaSoittolista()
{
    if (static_cast<int>(kelvoton.size()) != count)
        kelvoton.assign(static_cast<size_t>(count), 0);
}

// A random track among those not known to fail, each as likely as the others (the track after
// a run of bad ones must not take their share); -1 when none is left. While no track has
// failed this is trunc(random(count)), as ever. random(n) can return n itself; the last
// track stands in for it.
int satunnainenKappale()
{
    tunnistaSoittolista();
    int ehjia = 0;
    for (char k : kelvoton)
        ehjia += k ? 0 : 1;
    if (ehjia == 0)
        return -1;
    int n = static_cast<int>(random(ehjia));
    if (n >= ehjia)
        n = ehjia - 1;
    for (int j = 0; j < count; j++)
        if (!kelvoton[static_cast<size_t>(j)] && n-- == 0)
            return j;
    return -1;
}

void soitaTaustalla(Sound* s)
{
    backgroundsong = s;
    soiAlkaen = SDL_GetTicks();
    s->play();
    s->setStopCallback(test);
    s->setVolume(sets->musicvolume / 100);
}

// A random track that loads: one that fails is marked and the pick is drawn again among the
// rest; null when no track of the list can play. Without a mixer nothing loads and nothing
// is judged.
Sound* luoKappale()
{
    for (int j; (j = satunnainenKappale()) >= 0;) {
        Sound* s = new Sound(names[j]);
        if (working && !ladattu(s)) {
            kelvoton[static_cast<size_t>(j)] = 1;
            delete s;
            continue;
        }
        soiva = j;
        return s;
    }
    return nullptr;
}

void vapautaSoittolista()
{
    for (int i = 0; i < count; i++)
        std::free(names[i]);
    std::free(names);
    names = nullptr;
    count = 0;
}

} // namespace

void test(Sound* loppui)
{
    if (luovuttu)
        return;
    // A background song that ends at once is no music (junk the decoder accepts): pass it by.
    if (loppui && loppui == backgroundsong && SDL_GetTicks() - soiAlkaen < static_cast<Uint32>(musiikinLyhinKesto)) {
        if (soiva == ALKUSAVEL)
            alkusavelKelvoton = true;
        else if (soiva >= 0 && soiva < static_cast<int>(kelvoton.size()))
            kelvoton[static_cast<size_t>(soiva)] = 1;
    }
    if (!alotettu) {
        // The start tune has no other to stand in for it: silence until the intro ends.
        if (alkusavelKelvoton)
            return;
        soiva = ALKUSAVEL;
        soitaTaustalla(new Sound(ALKUMUSIIKKI));
        return;
    }
    if (count <= 0 || !musiikkipaalla)
        return;
    if (Sound* s = luoKappale())
        soitaTaustalla(s);
    else
        luovu();
}

void lueSoittolista()
{
    static const char* const kuviot[] = {"musics/*.mp3", "musics/*.s3m", "musics/*.ogg",
                                         "musics/*.xm",  "musics/*.mod", "musics/*.it"};
    glob_t g;
    std::memset(&g, 0, sizeof(g));
    int yhdessa = 0;
    bool vika = false;
    int liput = 0;
    for (const char* kuvio : kuviot) {
        int r = glob(kuvio, liput, nullptr, &g);
        yhdessa |= r;
        if (r != 0 && r != GLOB_NOMATCH)
            vika = true;
        if (r == 0)
            liput = GLOB_APPEND;
    }
    if (vika) {
        std::fprintf(stderr, "Cannot list the music folder musics/ (error %d)\n", yhdessa);
        globfree(&g);
        exitProgram(255);
        return;
    }
    vapautaSoittolista();
    // A new list: every track and the start tune get their chance again.
    kelvoton.clear();
    alkusavelKelvoton = false;
    luovuttu = false;
    int loydetty = liput ? static_cast<int>(g.gl_pathc) : 0;
    if (loydetty > 0) {
        names = static_cast<char**>(std::calloc(static_cast<size_t>(loydetty), sizeof(char*)));
        if (!names) {
            std::fprintf(stderr, "Out of memory for the music playlist\n");
            globfree(&g);
            exitProgram(255);
            return;
        }
    }
    for (int i = 0; i < loydetty; i++) {
        names[i] = strdup(g.gl_pathv[i]);
        if (!names[i]) {
            std::fprintf(stderr, "Out of memory for the music playlist\n");
            globfree(&g);
            exitProgram(255);
            return;
        }
        count = i + 1;
        std::printf(" %s\r\n", names[i]);
    }
    globfree(&g);
}

void aloitaAlkumusiikki()
{
    Sound* s = new Sound(ALKUMUSIIKKI);
    s->setVolume(sets->musicvolume / 100);
    s->setStopCallback(test);
    backgroundsong = s;
    soiva = ALKUSAVEL;
    soiAlkaen = SDL_GetTicks();
    s->play();
    s->stop();
    s->play();
}

void lopetaAlkumusiikki()
{
    // The tune may have come round again through test(): stop whichever copy plays now.
    if (backgroundsong)
        backgroundsong->stop();
}

void aloitaSoittolista()
{
    // Music asked for anew: every track gets another chance.
    kelvoton.assign(static_cast<size_t>(count), 0);
    luovuttu = false;
    std::printf("Starting musics, Song:");
    Sound* s = count > 0 ? luoKappale() : nullptr;
    if (s) {
        std::printf("%s", names[soiva]);
        backgroundsong = s;
        soiAlkaen = SDL_GetTicks();
        s->setStopCallback(test);
        s->setVolume(sets->musicvolume / 100);
        s->play();
    }
    std::printf("\n");
    if (count > 0 && !s)
        luovu();
}
