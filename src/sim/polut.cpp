// Deciding the data folder and the folder of the player's files, and reaching the files there.
#include "polut.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tiedosto.h"

// The installed data relative to the installed program; the build sets it from its install
// folders, so any prefix works.
#ifndef ZARNU_DATA_BINISTA
#define ZARNU_DATA_BINISTA "../share/zarnu"
#endif

namespace {

// Files of the player's that ship a default with the data: the first start copies each one
// into the player's folder. A new file with a shipped default is one more row here.
const char* const OLETUKSET[] = {"sets.txt"};

Polut kaytossa;

bool onKansio(const std::string& polku)
{
    struct stat st;
    return stat(polku.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string liita(const std::string& kansio, const char* nimi)
{
    return kansio.empty() ? std::string(nimi) : kansio + "/" + nimi;
}

// mkdir -p with the permissions the per-user folders are made with.
bool teeKansiot(const std::string& polku, int& virhe)
{
    for (size_t i = 1; i <= polku.size(); i++) {
        if (i < polku.size() && polku[i] != '/')
            continue;
        std::string osa = polku.substr(0, i);
        if (mkdir(osa.c_str(), 0700) != 0 && errno != EEXIST) {
            virhe = errno;
            return false;
        }
    }
    if (!onKansio(polku)) {
        virhe = ENOTDIR;
        return false;
    }
    return true;
}

bool lueKokonaan(const std::string& polku, std::string& sisalto)
{
    std::FILE* f = avaaTavallinenTiedosto(polku.c_str());
    if (!f)
        return false;
    char puskuri[4096];
    size_t n;
    while ((n = std::fread(puskuri, 1, sizeof(puskuri), f)) > 0)
        sisalto.append(puskuri, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

void eiTallennusta(Polut& p, const std::string& syy)
{
    p.tallentuu = false;
    p.syy = syy;
}

} // namespace

bool pitaaDatan(const std::string& kansio)
{
    const std::string k = kansio.empty() ? "." : kansio;
    return onKansio(k + "/textures") && onKansio(k + "/sounds") && onKansio(k + "/musics");
}

Polut paataPolut(const PolkujenLahto& lahto)
{
    Polut p;
    if (pitaaDatan(lahto.tyokansio) || lahto.ohjelmanKansio.empty())
        return p;
    std::string asennettu = lahto.ohjelmanKansio + "/" + ZARNU_DATA_BINISTA;
    if (!pitaaDatan(asennettu))
        return p;
    char oikea[PATH_MAX];
    p.data = realpath(asennettu.c_str(), oikea) ? oikea : asennettu;

    // A relative XDG_CONFIG_HOME is to be ignored; HOME is then the base.
    const char* xdg = lahto.xdgConfigHome;
    if (xdg && xdg[0] == '/')
        p.omat = std::string(xdg) + "/zarnu";
    else if (lahto.koti && lahto.koti[0] != '\0')
        p.omat = std::string(lahto.koti) + "/.config/zarnu";
    else
        eiTallennusta(p, "no folder for the settings: neither XDG_CONFIG_HOME nor HOME is set");
    return p;
}

bool perustaOmaKansio(Polut& p)
{
    if (!p.tallentuu || p.omat.empty())
        return false;
    bool uusi = !onKansio(p.omat);
    int virhe = 0;
    if (!teeKansiot(p.omat, virhe)) {
        eiTallennusta(p, "cannot create the folder \"" + p.omat + "\" (" + std::strerror(virhe) + ")");
        return false;
    }
    if (access(p.omat.c_str(), W_OK) != 0) {
        eiTallennusta(p, "cannot write in the folder \"" + p.omat + "\" (" + std::strerror(errno) + ")");
        return false;
    }
    for (const char* nimi : OLETUKSET) {
        std::string kohde = liita(p.omat, nimi);
        struct stat st;
        if (lstat(kohde.c_str(), &st) == 0 || errno != ENOENT)
            continue;  // the player's own file, whatever it is, stays
        std::string sisalto;
        if (!lueKokonaan(liita(p.data, nimi), sisalto))
            continue;  // nothing shipped: the game's built-in defaults hold
        char syy[512];
        if (!tallennaTurvallisesti(kohde.c_str(), sisalto.data(), sisalto.size(), syy, sizeof(syy)))
            std::printf("Cannot copy the default %s: %s\n", nimi, syy);
    }
    return uusi;
}

const Polut& polut()
{
    return kaytossa;
}

bool otaPolutKayttoon(const Polut& p)
{
    if (!p.data.empty() && chdir(p.data.c_str()) != 0) {
        std::printf("Cannot enter the data folder \"%s\": %s\n", p.data.c_str(), std::strerror(errno));
        return false;
    }
    kaytossa = p;
    return true;
}

void alustaPolut()
{
    PolkujenLahto lahto;
    char kansio[PATH_MAX];
    lahto.tyokansio = getcwd(kansio, sizeof(kansio)) ? kansio : ".";
    ssize_t n = readlink("/proc/self/exe", kansio, sizeof(kansio) - 1);
    if (n > 0) {
        kansio[n] = '\0';
        char* vinoviiva = std::strrchr(kansio, '/');
        if (vinoviiva)
            lahto.ohjelmanKansio.assign(kansio, static_cast<size_t>(vinoviiva - kansio));
    }
    lahto.xdgConfigHome = std::getenv("XDG_CONFIG_HOME");
    lahto.koti = std::getenv("HOME");
    if (!lahto.koti || !lahto.koti[0]) {
        const passwd* pw = getpwuid(getuid());
        lahto.koti = pw ? pw->pw_dir : nullptr;
    }

    Polut p = paataPolut(lahto);
    if (p.data.empty()) {
        otaPolutKayttoon(p);  // the run folder, as always
        return;
    }
    bool uusi = perustaOmaKansio(p);
    std::printf("data: %s\n", p.data.c_str());
    if (p.tallentuu)
        std::printf("settings: %s%s\n", p.omat.c_str(), uusi ? " (created with the default settings)" : "");
    else
        std::printf("%s: running on the default settings, nothing is saved\n", p.syy.c_str());
    otaPolutKayttoon(p);
}

std::string omaTiedosto(const char* nimi)
{
    return liita(kaytossa.tallentuu ? kaytossa.omat : kaytossa.data, nimi);
}

bool tallennaOma(const char* nimi, const char* data, size_t n, char* syy, size_t syynKoko)
{
    if (!kaytossa.tallentuu) {
        if (syy && syynKoko > 0)
            syy[0] = '\0';
        return true;
    }
    return tallennaTurvallisesti(omaTiedosto(nimi).c_str(), data, n, syy, syynKoko);
}
