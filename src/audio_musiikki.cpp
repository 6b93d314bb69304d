// Background music: the playlist from the folder "musics", the start tune and the track rotation.
#include "audio_musiikki.h"

#include <glob.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Sets.h"
#include "audio.h"
#include "main.h"

namespace {

// Keeps background music going by chaining sounds: each one started here carries test() as its
// stop callback, and test() starts the next. Until alotettu is set the successor is the start tune
// again; afterwards it is a random entry of names, while musiikkipaalla holds. lueSoittolista()
// has to fill names and count before a track can be picked, and backgroundsong points at the sound
// started last.
const char* const ALKUMUSIIKKI = "musics/StartMusic/start.mp3";

// random(count) can return count itself; the last track stands in for it.
int satunnainenKappale()
{
    // With count at 0 the fallback would be -1, so both callers check for a non-empty list first.
    int i = static_cast<int>(random(count));
    return i < count ? i : count - 1;
}

void soitaTaustalla(Sound* s)
{
    backgroundsong = s;
    s->play();
    s->setStopCallback(test);
    s->setVolume(sets->musicvolume / 100);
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

void test(Sound*)
{
    if (!alotettu) {
        soitaTaustalla(new Sound(ALKUMUSIIKKI));
        return;
    }
    // Returning without a new sound also ends the chain; aloitaSoittolista() can begin it again.
    if (count <= 0 || !musiikkipaalla)
        return;
    soitaTaustalla(new Sound(names[satunnainenKappale()]));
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
        // Appending needs an earlier result, so the flag goes on after the first match: with no
        // .mp3 but one .s3m, the third pattern is the first to append.
        if (r == 0)
            liput = GLOB_APPEND;
    }
    if (vika) {
        std::fprintf(stderr, "Ei muistia tai jotain muuta hassua tuli (%d)? :(\n", yhdessa);
        globfree(&g);
        exitProgram(255);
        return;
    }
    vapautaSoittolista();
    int loydetty = liput ? static_cast<int>(g.gl_pathc) : 0;
    if (loydetty > 0) {
        names = static_cast<char**>(std::calloc(static_cast<size_t>(loydetty), sizeof(char*)));
        if (!names) {
            std::fprintf(stderr, "Ei muistia tai jotain muuta hassua tuli (%d)? :(\n", 0);
            globfree(&g);
            exitProgram(255);
            return;
        }
    }
    for (int i = 0; i < loydetty; i++) {
        names[i] = strdup(g.gl_pathv[i]);
        if (!names[i]) {
            std::fprintf(stderr, "Ei muistia tai jotain muuta hassua tuli (%d)? :(\n", 0);
            globfree(&g);
            exitProgram(255);
            return;
        }
        // count follows the entries filled so far, so vapautaSoittolista() frees no further than
        // those.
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
    std::printf("Starting musics, Song:");
    // An empty list prints just the heading and leaves backgroundsong as it was.
    if (count > 0) {
        int i = satunnainenKappale();
        std::printf("%s", names[i]);
        Sound* s = new Sound(names[i]);
        backgroundsong = s;
        s->setStopCallback(test);
        s->setVolume(sets->musicvolume / 100);
        s->play();
    }
    std::printf("\n");
}
