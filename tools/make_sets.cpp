// Writes the default "sets.txt" into the working directory with the game's own settings
// code, so the file format has exactly one home. A new player gets a real match at once:
// sound and music on, pilot 1 against three computers, every slot on a team of its own (with
// all slots on one team a credit match would be over on its first frame).
// A sets.txt already in the run folder holds the player's choices and is kept, except the
// untouched defaults of earlier builds, which nobody chose.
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

// The shipped settings: sound and music on, a free-for-all of four pilots, pilot 1 at the
// keys against three computers, in a 1024 x 768 window (cut to the desktop at start-up).
void nykyinenOletus(Sets& s)
{
    s.efects = 1;
    s.musics = 1;
    for (int i = 0; i < PELAAJIA; i++) {
        s.team[i] = i;
        s.ihminen[i] = i == 0;
    }
    s.playermaara = 4;
    s.width = 1024;
    s.height = 768;
}

// The defaults earlier builds shipped: every slot on the first team; then two human pilots
// of their own teams in a 640 x 480 window.
void kaikkiEnsimmaisessa(Sets& s)
{
    s.efects = 1;
    s.musics = 1;
}

void kaksiIhmista(Sets& s)
{
    kaikkiEnsimmaisessa(s);
    for (int i = 0; i < PELAAJIA; i++)
        s.team[i] = i;
}

// The bytes a default writes, made in a scratch folder so no file of the player is touched.
bool oletuksenTavut(void (*tayta)(Sets&), std::string& s)
{
    char kansio[] = "/tmp/zarnu_sets_XXXXXX";
    char tama[4096];
    if (!getcwd(tama, sizeof(tama)) || !mkdtemp(kansio) || chdir(kansio) != 0)
        return false;
    Sets oletus;
    tayta(oletus);
    bool ok = oletus.saveFile() == 1 && lue("sets.txt", s);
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
        bool koskematon = false;
        for (void (*vanha)(Sets&) : {kaikkiEnsimmaisessa, kaksiIhmista}) {
            std::string tavut;
            koskematon = koskematon || (oletuksenTavut(vanha, tavut) && tavut == nykyinen);
        }
        if (!koskematon)
            return 0;
    }
    Sets sets;
    nykyinenOletus(sets);
    return sets.saveFile() == 1 ? 0 : 1;
}
