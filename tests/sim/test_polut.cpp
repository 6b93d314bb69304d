// Where the game finds its data and keeps the player's files: the run folder, the installed
// layout with the user's XDG folder, and a folder that cannot be made.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Sets.h"
#include "main.h"
#include "polut.h"

namespace {

std::string lue(const std::string& polku)
{
    std::string s;
    FILE* f = std::fopen(polku.c_str(), "rb");
    if (!f)
        return "<none>";
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof(b), f)) > 0)
        s.append(b, n);
    std::fclose(f);
    return s;
}

void kirjoita(const std::string& polku, const std::string& s)
{
    FILE* f = std::fopen(polku.c_str(), "wb");
    ASSERT_NE(f, nullptr) << polku;
    std::fwrite(s.data(), 1, s.size(), f);
    std::fclose(f);
}

bool onOlemassa(const std::string& polku)
{
    struct stat st;
    return lstat(polku.c_str(), &st) == 0;
}

const char* const SHIPPED = "fps=100;\r\n[]\r\n";
const char* const OWN = "fps=60;\r\n[]\r\n";

class GameFolders : public ::testing::Test {
protected:
    std::string juuri;  // scratch root: run/, prefix/bin, prefix/share/zarnu, home/, xdg/, afile
    char vanha[PATH_MAX];

    void SetUp() override
    {
        ASSERT_NE(getcwd(vanha, sizeof(vanha)), nullptr);
        luoJuuri();
    }
    void TearDown() override
    {
        otaPolutKayttoon(Polut());  // back to a run folder for the tests that follow
        ASSERT_EQ(chdir(vanha), 0);
        poistaJuuri();
    }
    void luoJuuri()
    {
        char t[] = "/tmp/zarnu_polut_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        char oikea[PATH_MAX];
        ASSERT_NE(realpath(t, oikea), nullptr);
        juuri = oikea;
        for (const char* k : {"/run", "/prefix", "/prefix/bin", "/prefix/share", "/prefix/share/zarnu", "/home",
                              "/xdg", "/elsewhere"})
            ASSERT_EQ(mkdir((juuri + k).c_str(), 0700), 0);
        kirjoita(juuri + "/afile", "");
        // A relative path taken by mistake lands here, not in the folder the tests run in.
        ASSERT_EQ(chdir((juuri + "/elsewhere").c_str()), 0);
    }
    void poistaJuuri()
    {
        ASSERT_EQ(chdir(vanha), 0);
        std::string komento = "rm -rf '" + juuri + "'";
        ASSERT_EQ(std::system(komento.c_str()), 0);
    }
    // All three data folders, or all but musics/.
    void dataKansiot(const std::string& kansio, bool kaikki = true)
    {
        for (const char* k : {"/textures", "/sounds", "/musics"}) {
            if (kaikki || std::string(k) != "/musics") {
                ASSERT_EQ(mkdir((kansio + k).c_str(), 0700), 0);
            }
        }
    }
    void asennettu(bool kaikki = true)
    {
        dataKansiot(juuri + "/prefix/share/zarnu", kaikki);
        kirjoita(juuri + "/prefix/share/zarnu/sets.txt", SHIPPED);
    }
};

// XDG_CONFIG_HOME: unset, the xdg/ folder, relative, empty, a regular file, or xdg/ whose zarnu
// is a regular file.
enum Xdg { XDG_PUUTTUU, XDG_KANSIO, XDG_SUHTEELLINEN, XDG_TYHJA, XDG_TIEDOSTO, XDG_ZARNU_TIEDOSTO };

struct Tapaus {
    const char* nimi;
    bool tyokansioData;       // the working folder holds all three data folders
    bool tyokansioOsittain;   // ... or all but musics/
    int asennus;              // 0 none, 1 the whole installed data, 2 all but musics/
    bool ohjelmaTiedossa;     // the program's folder is known
    Xdg xdg;
    bool koti;                // HOME set
    bool omaAsetusTiedosto;   // the player's folder already holds their sets.txt
    // expected
    bool asennettuData;       // data is prefix/share/zarnu
    const char* omat;         // folder of the player's files under the root; "" the working folder
    bool tallentuu;
    const char* asetukset;    // what the player's sets.txt then holds (null: not looked at)
};

const Tapaus TAPAUKSET[] = {
    {"run folder, even with an install beside the program", true, false, 1, true, XDG_KANSIO, true, false,
     false, "", true, nullptr},
    {"run folder, no install", true, false, 0, true, XDG_PUUTTUU, true, false, false, "", true, nullptr},
    {"installed, XDG unset: ~/.config/zarnu with the shipped settings", false, false, 1, true, XDG_PUUTTUU, true,
     false, true, "/home/.config/zarnu", true, SHIPPED},
    {"installed, XDG set", false, false, 1, true, XDG_KANSIO, true, false, true, "/xdg/zarnu", true, SHIPPED},
    {"installed, XDG set and no HOME", false, false, 1, true, XDG_KANSIO, false, false, true, "/xdg/zarnu", true,
     SHIPPED},
    {"installed, a relative XDG is ignored", false, false, 1, true, XDG_SUHTEELLINEN, true, false, true,
     "/home/.config/zarnu", true, SHIPPED},
    {"installed, an empty XDG is unset", false, false, 1, true, XDG_TYHJA, true, false, true, "/home/.config/zarnu",
     true, SHIPPED},
    {"installed, the player's own settings are kept", false, false, 1, true, XDG_KANSIO, true, true, true,
     "/xdg/zarnu", true, OWN},
    {"installed, the folder cannot be made (a file in the way)", false, false, 1, true, XDG_TIEDOSTO, true, false,
     true, "/afile/zarnu", false, nullptr},
    {"installed, the player's folder is a file", false, false, 1, true, XDG_ZARNU_TIEDOSTO, true, false, true,
     "/xdg/zarnu", false, nullptr},
    {"installed, neither XDG nor HOME", false, false, 1, true, XDG_PUUTTUU, false, false, true, nullptr, false,
     nullptr},
    {"working folder with part of the data and no install: as always", false, true, 0, true, XDG_KANSIO, true,
     false, false, "", true, nullptr},
    {"installed data incomplete: the working folder, as always", false, false, 2, true, XDG_KANSIO, true, false,
     false, "", true, nullptr},
    {"program's folder unknown: the working folder", false, false, 1, false, XDG_KANSIO, true, false, false, "",
     true, nullptr},
};

TEST_F(GameFolders, EachLayoutGivesItsFolders)
{
    for (const Tapaus& t : TAPAUKSET) {
        SCOPED_TRACE(t.nimi);
        poistaJuuri();
        luoJuuri();
        std::string tyo = juuri + (t.tyokansioData || t.tyokansioOsittain ? "/run" : "/elsewhere");
        if (t.tyokansioData || t.tyokansioOsittain)
            dataKansiot(tyo, t.tyokansioData);
        if (t.asennus)
            asennettu(t.asennus == 1);
        if (t.omaAsetusTiedosto) {
            ASSERT_EQ(mkdir((juuri + "/xdg/zarnu").c_str(), 0700), 0);
            kirjoita(juuri + "/xdg/zarnu/sets.txt", OWN);
        }
        if (t.xdg == XDG_ZARNU_TIEDOSTO)
            kirjoita(juuri + "/xdg/zarnu", "");
        std::string xdg = t.xdg == XDG_KANSIO || t.xdg == XDG_ZARNU_TIEDOSTO ? juuri + "/xdg"
                          : t.xdg == XDG_SUHTEELLINEN ? "xdg"
                          : t.xdg == XDG_TIEDOSTO ? juuri + "/afile"
                                                  : "";
        std::string koti = juuri + "/home";
        PolkujenLahto l{tyo, t.ohjelmaTiedossa ? juuri + "/prefix/bin" : "",
                        t.xdg == XDG_PUUTTUU ? nullptr : xdg.c_str(), t.koti ? koti.c_str() : nullptr};

        Polut p = paataPolut(l);
        bool tehty = perustaOmaKansio(p);

        EXPECT_EQ(p.data, t.asennettuData ? juuri + "/prefix/share/zarnu" : "");
        EXPECT_EQ(p.tallentuu, t.tallentuu) << p.syy;
        if (t.tallentuu) {
            EXPECT_EQ(p.omat, std::string(t.omat).empty() ? "" : juuri + t.omat);
            EXPECT_TRUE(p.syy.empty()) << p.syy;
        } else {
            // Said once, naming the folder when there is one.
            EXPECT_FALSE(p.syy.empty());
            if (t.omat) {
                EXPECT_NE(p.syy.find(juuri + t.omat), std::string::npos) << p.syy;
            }
        }
        EXPECT_EQ(tehty, t.tallentuu && t.asennettuData && !t.omaAsetusTiedosto);
        if (t.asetukset) {
            EXPECT_EQ(lue(juuri + t.omat + "/sets.txt"), t.asetukset);
        }
        // Nothing of the player's is made anywhere the case does not put it.
        if (!t.asennettuData || !t.tallentuu) {
            EXPECT_FALSE(onOlemassa(juuri + "/home/.config"));
            EXPECT_FALSE(onOlemassa(juuri + "/xdg/zarnu") && !t.omaAsetusTiedosto && t.xdg != XDG_ZARNU_TIEDOSTO);
        }
        EXPECT_FALSE(onOlemassa(tyo + "/sets.txt"));
    }
}

// The files of the player's go where the folders say, through the settings' own save and load.
TEST_F(GameFolders, PlayersFilesFollowTheFolders)
{
    sirpaleita = 1500;
    alkusirpaleita = 120;
    asennettu();
    std::string xdg = juuri + "/xdg";
    Polut p = paataPolut(PolkujenLahto{juuri + "/elsewhere", juuri + "/prefix/bin", xdg.c_str(), nullptr});
    ASSERT_TRUE(perustaOmaKansio(p));
    ASSERT_EQ(chdir((juuri + "/elsewhere").c_str()), 0);
    ASSERT_TRUE(otaPolutKayttoon(p));

    // The game works in its data folder; the player's files are in their own.
    char nyt[PATH_MAX];
    ASSERT_NE(getcwd(nyt, sizeof(nyt)), nullptr);
    EXPECT_EQ(std::string(nyt), juuri + "/prefix/share/zarnu");
    EXPECT_EQ(omaTiedosto("lasthost.txt"), juuri + "/xdg/zarnu/lasthost.txt");
    {
        Sets s;
        ASSERT_EQ(s.loadFile(omaTiedosto("sets.txt").c_str()), 1);
        EXPECT_EQ(s.fps, 100);  // the shipped default, copied on the first start
        s.fps = 75;
        ASSERT_EQ(s.saveFile(), 1);
    }
    EXPECT_NE(lue(juuri + "/xdg/zarnu/sets.txt").find("fps=75;"), std::string::npos);
    EXPECT_EQ(lue(juuri + "/prefix/share/zarnu/sets.txt"), SHIPPED);
    EXPECT_TRUE(tallennaOma("lasthost.txt", "10.0.0.1", 8));
    EXPECT_EQ(lue(juuri + "/xdg/zarnu/lasthost.txt"), "10.0.0.1");
    EXPECT_FALSE(onOlemassa(juuri + "/elsewhere/lasthost.txt"));

    // No folder: the shipped defaults are read, nothing is written, and no second word about it.
    std::string tiedosto = juuri + "/afile";
    Polut ei = paataPolut(PolkujenLahto{juuri + "/elsewhere", juuri + "/prefix/bin", tiedosto.c_str(), nullptr});
    EXPECT_FALSE(perustaOmaKansio(ei));
    ASSERT_TRUE(otaPolutKayttoon(ei));
    testing::internal::CaptureStdout();
    {
        Sets s;
        EXPECT_EQ(s.loadFile(omaTiedosto("sets.txt").c_str()), 1);
        EXPECT_EQ(s.fps, 100);
        s.fps = 60;
        EXPECT_EQ(s.saveFile(), 1);
    }
    char syy[256] = "x";
    EXPECT_TRUE(tallennaOma("lasthost.txt", "a", 1, syy, sizeof(syy)));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_STREQ(syy, "");
    EXPECT_EQ(lue(juuri + "/afile"), "");
    EXPECT_EQ(lue(juuri + "/prefix/share/zarnu/sets.txt"), SHIPPED);
    EXPECT_EQ(lue(omaTiedosto("lasthost.txt")), "<none>");

    // The run folder: bare names in the working folder, as always.
    ASSERT_TRUE(otaPolutKayttoon(Polut()));
    EXPECT_EQ(omaTiedosto("sets.txt"), "sets.txt");
}

} // namespace
