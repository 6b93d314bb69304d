// Writes the default "sets.txt" into the working directory with the game's own settings
// code, so the file format has exactly one home. Sound effects and music start switched on,
// and every slot has a team of its own: with all slots on one team a credit match would be
// over on its first frame and the computer pilots would have nobody to fight.
// A sets.txt already in the run folder holds the player's choices and is kept, except the
// untouched default of earlier builds (every slot on the first team), which nobody chose.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "Sets.h"

namespace {

// The whole file, and whether it could be opened.
bool lue(const char* nimi, std::string& s)
{
    FILE* f = std::fopen(nimi, "rb");
    if (!f)
        return false;
    char puskuri[4096];
    size_t n;
    while ((n = std::fread(puskuri, 1, sizeof(puskuri), f)) > 0)
        s.append(puskuri, n);
    std::fclose(f);
    return true;
}

// The bytes the earlier default had, written in a scratch folder so no file of the player
// is touched on the way.
bool vanhaOletus(std::string& s)
{
    char kansio[] = "/tmp/zarnu_sets_XXXXXX";
    char tama[4096];
    if (!getcwd(tama, sizeof(tama)) || !mkdtemp(kansio) || chdir(kansio) != 0)
        return false;
    Sets vanha;
    vanha.efects = 1;
    vanha.musics = 1;
    bool ok = vanha.saveFile() == 1 && lue("sets.txt", s);
    std::remove("sets.txt");
    if (chdir(tama) != 0)
        ok = false;
    rmdir(kansio);
    return ok;
}

} // namespace

int main()
{
    std::string nykyinen;
    if (lue("sets.txt", nykyinen)) {
        std::string vanha;
        if (!vanhaOletus(vanha) || nykyinen != vanha)
            return 0;
    }
    Sets sets;
    sets.efects = 1;
    sets.musics = 1;
    for (int i = 0; i < PELAAJIA; i++)
        sets.team[i] = i;
    return sets.saveFile() == 1 ? 0 : 1;
}
