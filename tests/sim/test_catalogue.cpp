// The ship catalogue and start-up world: derived facts, sound slots and copies, stars and asteroids.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "Alustuksia.h"
#include "Sets.h"
#include "audio.h"
#include "main.h"
#include "ottelun_tietueet.h"
#include "test_audio_apu.h"

namespace {

// A world to build the catalogue into, with the sound files it names when asked.
class Catalogue : public ::testing::Test {
protected:
    // mkdtemp() writes the real name over the X's in place, so this has to be a writable array,
    // and after SetUp() it holds the path of the directory.
    char dir[64] = "/tmp/zarnu_catalogue_XXXXXX";
    // The working directory is shared by the whole test process, so it is kept here and put back
    // for the tests that run later.
    char old[4096];
    Sets* oldSets = nullptr;
    // Stays null unless a test calls withSoundFiles(). Deleting null does nothing, so TearDown()
    // needs no check.
    aaniapu::DiskAudio* out = nullptr;

    // The order matters: the old directory is read before leaving it, and the new one exists
    // before it is entered. From then on the relative "sounds/" paths land inside the temporary
    // directory.
    void SetUp() override
    {
        ASSERT_NE(getcwd(old, sizeof(old)), nullptr);
        ASSERT_NE(mkdtemp(dir), nullptr);
        ASSERT_EQ(chdir(dir), 0);
        varmistaTietueet();
        // The global settings are swapped for a fresh object, so what a test changes in them is
        // gone afterwards; TearDown() deletes the fresh one and puts this pointer back.
        oldSets = sets;
        sets = new Sets();
        // The pilot count lives both in the settings and in a global, and the two are kept equal,
        // as PilotsInPlayTakeTheirSettings also does when it picks its own count.
        players = sets->playermaara;
        dserver = false;
    }
    // Undoes the set-up roughly backwards: sounds first, then the audio output, the settings, the
    // files and last the directories. rmdir() only takes an empty directory, so each file has to
    // be gone before the directory that holds it.
    void TearDown() override
    {
        for (int n = 0; n < ALUKSIA; n++)
            for (int k = 0; k < AANIPAIKKOJA; k++) {
                // The sounds are deleted before `out`, whose destructor calls uninitAudio(), so
                // they are released while the audio layer is still up. Empty slots are null and
                // pass through delete unharmed.
                delete alusAani(alus[n], k);
                // The ship table is global and outlives this fixture. A pointer left here would be
                // deleted a second time by the next test's TearDown().
                alusAani(alus[n], k) = nullptr;
            }
        // This also removes mix.raw, which lies in `dir` and would otherwise keep the last rmdir()
        // from working.
        delete out;
        delete sets;
        sets = oldSets;
        dserver = false;
        // The table that named the files on the way in names them again here. A file that was not
        // written, or that an earlier slot already removed, just makes remove() fail, and the
        // result is ignored.
        for (const AaniRivi& r : alusaanet)
            for (const AaniSolu& s : r.paikka)
                if (s.tiedosto)
                    std::remove((std::string("sounds/") + s.tiedosto).c_str());
        rmdir("sounds");
        // Going back has to wait until here, because the removals above use paths relative to the
        // temporary directory.
        ASSERT_EQ(chdir(old), 0);
        rmdir(dir);
    }
    // Call this before alota(): the catalogue loads its sounds while it is being filled, so both
    // the files and an open audio output must be there by then.
    void withSoundFiles()
    {
        mkdir("sounds", 0755);
        for (const AaniRivi& r : alusaanet)
            for (const AaniSolu& s : r.paikka) {
                // A slot without a file name gets no file. Such slots are the ones that stay null
                // after alota().
                if (s.tiedosto) {
                    // The tone has the default peak of 12000, far above the 3000 that the loudness
                    // check asks for. A name used by several slots is simply written again with
                    // the same content.
                    ASSERT_TRUE(aaniapu::writeWav(std::string("sounds/") + s.tiedosto, 0.3));
                }
            }
        // The constructor points SDL at its disk driver and calls initAudio(), which must happen
        // before any Sound is made if it is to load its data.
        out = new aaniapu::DiskAudio(dir);
        ASSERT_TRUE(working);
    }
};

// Runs without sound files or an audio output, so it covers the part of the catalogue that does
// not depend on sound.
TEST_F(Catalogue, DerivedFactsCapacitiesNamesAndNumbers)
{
    alota();
    // These two are the largest maxpadit and maxepadit of the catalogue: 200 is reached by ships
    // 8, 15, 21 and 22, and 1000 by ship 16 alone.
    EXPECT_EQ(maksimipadit, 200);
    EXPECT_EQ(maksimiepadit, 1000);
    for (int n = 0; n < ALUKSIA; n++) {
        SCOPED_TRACE(n);
        // The comparison minds case, so the lower-case names of ships 14 and 23 are held as they
        // are.
        EXPECT_STREQ(alus[n].nimi, n == 14 || n == 23 ? "ulpex" : "Ulpex");
        EXPECT_EQ(alus[n].numero, n);
        EXPECT_EQ(alus[n].aselaji, n);
        EXPECT_EQ(alus[n].easelaji, n);
        // The texture loader fills these later; the catalogue leaves them empty.
        EXPECT_EQ(alus[n].texture + alus[n].patitexture + alus[n].texture2 + alus[n].epatitexture, 0u);
    }
    // Collecting the ship numbers in sets lets one comparison show both a ship that is missing and
    // one that is there by mistake.
    std::set<int> noPrimary, noSpecial;
    for (int n = 0; n < ALUKSIA; n++) {
        if (alus[n].maxpadit == 0)
            noPrimary.insert(n);
        if (alus[n].maxepadit == 0)
            noSpecial.insert(n);
    }
    // A capacity of zero is a valid value in the catalogue, and these are the ships that have it.
    // The same zeros stand in the maxpadit and maxepadit columns of the table below.
    EXPECT_EQ(noPrimary, (std::set<int>{9, 18}));
    EXPECT_EQ(noSpecial, (std::set<int>{0, 2, 6, 7, 10, 11, 12, 14, 15}));
    // Every pilot and projectile slot has a clear send mark.
    for (int i = 0; i < maksimipadit * PELAAJIA; i++)
        ASSERT_EQ(netpatilahetetaan[i], 0);
    // Here the stride is the special weapon's capacity, so the range is 1000 marks for each of the
    // PELAAJIA pilots, against 200 in the loop above. ASSERT stops at the first bad mark instead
    // of printing thousands.
    for (int i = 0; i < maksimiepadit * PELAAJIA; i++)
        ASSERT_EQ(netepatilahetetaan[i], 0);
}

// Every ship's numbers, one row per ship, to hold the catalogue to them: a changed constant
// in any row shows here.
struct Runko {
    // The rows of the table are filled by position, so the order of these fields is part of the
    // data. Swapping two of them would still compile and would compare the wrong numbers.
    double nopeus, paino, kaantonopeus, sade, energia, fuel, tankkaus, jalkikoko, pistemaara;
};
struct Ase {
    // Capacities are whole numbers but are held as double like the rest, so that one list of pairs
    // can compare every number in the same way.
    double damage, patienergia, patinopeus, patisade, patiaika, ampumisnopeus, maxpadit, patifuel, patipotkasu;
    bool patihajottaa, patiVoiHajota;
};
struct Ease {
    double edamage, epatienergia, epatisade, maxepadit, epatipotkasu;
    bool epatihajottaa, epatiVoiHajota;
    double easefuel, easekesto, easenopeus, easevauhti;
};
struct LuetteloRivi {
    Runko runko;
    Ase ase;
    Ease ease;
    double aanet[AANIPAIKKOJA];  // volume factor of each sound slot; -1: the slot stays empty
};

// The expected numbers are written out here rather than taken from the catalogue, so a change
// there has to be made in both places on purpose.
TEST_F(Catalogue, EveryShipHasItsNumbers)
{
    // A row left out at the end would be filled with zeros by the language and fail as a ship of
    // zeros; a row too many does not compile.
    const LuetteloRivi rivit[ALUKSIA] = {
        // body: nopeus paino kaantonopeus sade energia fuel tankkaus jalkikoko pistemaara
        // weapon: damage patienergia patinopeus patisade patiaika ampumisnopeus maxpadit patifuel patipotkasu
        //         patihajottaa patiVoiHajota
        // special: edamage epatienergia epatisade maxepadit epatipotkasu epatihajottaa epatiVoiHajota
        //          easefuel easekesto easenopeus easevauhti
        // sounds: ampumisaani osumisaani eampumisaani eosumisaani
        {{0.0015, 200, 1, 2.6, 50, 100, 0.17, 0.13, 19}, {1, 3, 0.3, 0.4, 80, 8, 40, 5, 0.01, true, true}, {0, 0, 0, 0, 0, false, false, 27, 125, 50, 0}, {0.5, 0.5, 0.75, -1}}, // 0
        {{0.003, 100, 2, 2.4, 15, 60, 0.04, 0.12, 16}, {20, 100, 0.4, 1.8, 70, 70, 5, 30, 1, true, true}, {1, 1, 0.3, 100, 0.05, true, true, 43, 50, 100, 0.5}, {1, 1, 0.5, 0.5}}, // 1
        {{0.0048, 100, 3, 1.2, 13, 30, 0.2, 0.05, 9}, {0.7, 1, 1, 0.2, 30, 3, 40, 2, 0.005, true, true}, {100, 0, 0, 0, 0, false, false, 1, 0, 0, 0}, {0.5, 0.5, 0.5, -1}}, // 2
        {{0.003, 150, 2.3, 2.8, 40, 40, 0.1, 0.15, 18}, {3, 3, 0.8, 0.7, 40, 16, 40, 8, 0.1, true, true}, {5, 3, 0.6, 40, 0.05, true, true, 15, 150, 50, 0.25}, {0.75, 0.5, 0.5, 0.75}}, // 3
        {{0.0015, 500, 0.8, 4.4, 50, 70, 0.13, 0.22, 30}, {17, 15, 0.8, 0.15, 1000, 26, 80, 30, 0.2, true, true}, {2.5, 25, 1.4, 5, 0.1, false, true, 60, 20000, 30, 0.0055}, {0.9, 0.5, 0.75, 0.75}}, // 4
        {{0.0017, 500, 0.7, 4.4, 60, 70, 0.08, 0.22, 33}, {19, 50, 0.6, 4, 70, 60, 2, 25, 0.4, true, true}, {0.12, 2.5, 0.45, 60, 0, false, true, 6, 5000, 30, 0.24}, {0.75, 0.75, 0.5, 0.5}}, // 5
        {{0.31, 100, 3.5, 2, 21, 30, 0.08, 0.12, 18}, {2, 0, 0, 14, 2, 10, 1, 6, 0, false, false}, {0, 0, 0, 0, 0, false, false, 6, 0, 100, 0}, {0.5, -1, 0.125, -1}}, // 6
        {{0.0015, 180, 1.5, 2.8, 35, 30, 0.08, 0.17, 21}, {5, 4, 0.008, 1, 500, 50, 5, 20, 0.7, true, true}, {2.1, 0, 4.5, 0, 0, false, false, 5, 2, 35, 0}, {0.5, 1, 0.5, -1}}, // 7
        {{0.003, 150, 2.4, 2.4, 30, 40, 0.08, 0.13, 16}, {0.3, 0.4, 0.5, 0.2, 45, 2, 200, 0.6, 0.002, true, true}, {4, 300, 1, 50, 0.5, true, false, 15, 1000, 35, 0.4}, {0.75, 0.5, 0.75, 0.75}}, // 8
        {{0.0022, 200, 1.1, 2.8, 35, 40, 0.03, 0.14, 17}, {0.25, 0, 0, 17, 2, 1, 0, 0.3, 0, false, false}, {1.5, 300, 1, 20, 0, false, false, 30, 3000, 35, 0.3}, {0.75, 0.5, 0.75, 0.75}}, // 9
        {{0.002, 180, 2.5, 2.4, 25, 40, 0.1, 0.12, 15}, {1.5, 7, 0.45, 0.4, 100, 40, 10, 6, 0.02, true, true}, {5, 5, 14, 0, 0, false, false, 12, 3000, 350, 0}, {0.5, 0.5, 0.8, 0.3}}, // 10
        {{0.0012, 200, 2.5, 3, 30, 40, 0.15, 0.13, 20}, {3.2, 6, 0.65, 0.7, 110, 50, 20, 10, 0.01, true, true}, {12, 0, 11, 0, 0, false, false, 8, 2, 200, 0}, {0.5, 0.5, 0.3, 0.25}}, // 11
        {{0.0033, 150, 3.2, 2.4, 20, 30, 0, 0.1, 16}, {0.7, 2, 0.3, 0.4, 45, 3, 100, 0.7, 0, true, true}, {0, 0, 0, 0, 0, false, false, 0, 0, 200, 0}, {0.34, 0.34, 0.5, 0.75}}, // 12
        {{0.0018, 250, 1.2, 3.6, 30, 30, 0.11, 0.18, 26}, {40, 100, 0.5, 3, 100, 100, 10, 0, 0, true, false}, {2, 2, 1, 100, 0, true, true, 3, 325, 20, 0.21}, {0.6, 0.8, 0.6, 0}}, // 13
        {{0.0018, 250, 1.2, 3, 33, 25, 0.05, 0.16, 19}, {5, 10, 0.007, 2, 400, 150, 10, 10, 0.2, true, true}, {10, 0, 0, 0, 0, false, false, 5, 0, 50, 0.5}, {0.99, 0.6, 0.99, 0}}, // 14
        {{0.002, 150, 1.8, 2.4, 28, 25, 0.05, 0.13, 17}, {1, 10, 0.05, 1, 4000, 4, 200, 2.5, 0, false, false}, {4, 0, 0, 0, 0, false, false, 0.07, 0, 50, 0.5}, {1, 0, 1, 0}}, // 15
        {{0.0018, 550, 1, 5, 65, 50, 0.1, 0.24, 47}, {3.5, 6, 0.5, 2.4, 120, 10, 50, 4.5, 0.1, true, true}, {1.5, 12, 0.7, 1000, 0.1, true, true, 20, 70, 50, 0.5}, {0.8, 0.7, 0.8, 0.5}}, // 16
        {{0.0019, 75, 1.6, 2, 15, 30, 0.04, 0.12, 14}, {2, 6, 0.5, 0.6, 100, 40, 10, 2.9, 0.01, true, true}, {3, 7, 2, 100, 0, true, true, 3, 300, 10, 1.2}, {0.6, 1, 0.6, 1}}, // 17
        {{0.36, 225, 1.4, 2, 24, 35, 0, 0.15, 18}, {5, 0, 0, 16, 2, 20, 0, 10, 0, false, false}, {0, 0, 8, 100, 0, false, false, 0, 300, 10, 0}, {0.8, 0, 0.6, 0}}, // 18
        {{0.0022, 275, 1.5, 2.6, 28, 30, 0.04, 0.16, 17}, {1, 5, 0.6, 0.5, 100, 15, 50, 1, 0, true, true}, {20, 0, 4, 100, 0, false, false, 13, 100, 110, 0}, {0.5, 0.5, 0.6, 1}}, // 19
        {{0.0018, 390, 1.5, 4.4, 54, 40, 0.07, 0.17, 31}, {5, 10, 0.6, 1, 120, 30, 20, 4, 0, true, true}, {2, 3, 0.6, 50, 0, true, true, 13, 100, 50, 0.7}, {0.7, 0.9, 0.5, 0.5}}, // 20
        {{0.0022, 175, 1.8, 3.4, 28, 40, 0.02, 0.14, 18}, {1.5, 4, 0.6, 0.44, 80, 40, 200, 6, 0, true, true}, {2.5, 6, 0.5, 200, 0, true, true, 5, 100, 50, 0.7}, {0, 0, 0, 0}}, // 21
        {{0.17, 210, 4.5, 4, 28, 60, 0.05, 0.14, 22}, {4.5, 20, 0.7, 1, 400, 30, 200, 6, 0, true, true}, {1.5, 3, 0.4, 200, 0, true, true, 9, 80, 25, 0.6}, {0, 0, 0, 0}}, // 22
        {{0.0025, 240, 1.7, 3.9, 24, 40, 0.035, 0.16, 24}, {1.5, 16, 0.65, 0.5, 800, 3, 100, 3, 0.2, true, true}, {85, 3, 1, 2, 0, false, false, 38, 200, 100, 0}, {0, 0, 0, 0}}, // 23
    };
    withSoundFiles();
    // A sound's volume is its factor times this setting divided by 100. At 100 the two are equal,
    // so the table can hold plain factors: 0.125 for ship 6 gives 0.125 * 100 / 100 = 0.125.
    sets->soundvolume = 100;
    alota();
    for (int n = 0; n < ALUKSIA; n++) {
        SCOPED_TRACE(testing::Message() << "ship " << n);
        const Alus& a = alus[n];
        const LuetteloRivi& r = rivit[n];
        // Each entry holds a field name, then the catalogue's value and the expected one. The name
        // is printed on failure, since the loop's own line would not tell which field was wrong.
        const std::pair<const char*, std::pair<double, double>> arvot[] = {
            {"nopeus", {a.nopeus, r.runko.nopeus}},
            {"paino", {a.paino, r.runko.paino}},
            {"kaantonopeus", {a.kaantonopeus, r.runko.kaantonopeus}},
            {"sade", {a.sade, r.runko.sade}},
            {"energia", {a.energia, r.runko.energia}},
            {"fuel", {a.fuel, r.runko.fuel}},
            {"tankkaus", {a.tankkaus, r.runko.tankkaus}},
            {"jalkikoko", {a.jalkikoko, r.runko.jalkikoko}},
            {"pistemaara", {a.pistemaara, r.runko.pistemaara}},
            {"damage", {a.damage, r.ase.damage}},
            {"patienergia", {a.patienergia, r.ase.patienergia}},
            {"patinopeus", {a.patinopeus, r.ase.patinopeus}},
            {"patisade", {a.patisade, r.ase.patisade}},
            {"patiaika", {a.patiaika, r.ase.patiaika}},
            {"ampumisnopeus", {a.ampumisnopeus, r.ase.ampumisnopeus}},
            {"maxpadit", {a.maxpadit, r.ase.maxpadit}},
            {"patifuel", {a.patifuel, r.ase.patifuel}},
            {"patipotkasu", {a.patipotkasu, r.ase.patipotkasu}},
            {"edamage", {a.edamage, r.ease.edamage}},
            {"epatienergia", {a.epatienergia, r.ease.epatienergia}},
            {"epatisade", {a.epatisade, r.ease.epatisade}},
            {"maxepadit", {a.maxepadit, r.ease.maxepadit}},
            {"epatipotkasu", {a.epatipotkasu, r.ease.epatipotkasu}},
            {"easefuel", {a.easefuel, r.ease.easefuel}},
            {"easekesto", {a.easekesto, r.ease.easekesto}},
            {"easenopeus", {a.easenopeus, r.ease.easenopeus}},
            {"easevauhti", {a.easevauhti, r.ease.easevauhti}},
        };
        for (const auto& [nimi, pari] : arvot)
            EXPECT_DOUBLE_EQ(pari.first, pari.second) << nimi;
        EXPECT_EQ(a.patihajottaa, r.ase.patihajottaa);
        EXPECT_EQ(a.patiVoiHajota, r.ase.patiVoiHajota);
        EXPECT_EQ(a.epatihajottaa, r.ease.epatihajottaa);
        EXPECT_EQ(a.epatiVoiHajota, r.ease.epatiVoiHajota);
        for (int k = 0; k < AANIPAIKKOJA; k++) {
            Sound* s = alusAani(alus[n], k);
            // An empty slot and a silent one differ: -1 means there is no Sound object at all,
            // while 0 means one exists with volume 0, as in all four slots of ship 21.
            if (r.aanet[k] < 0) {
                EXPECT_EQ(s, nullptr) << "slot " << k;
            } else {
                ASSERT_NE(s, nullptr) << "slot " << k;
                // The volume is kept as a float, so the expected factor is narrowed too; 0.9 as a
                // double and as a float are not the same number.
                EXPECT_FLOAT_EQ(s->volume, static_cast<float>(r.aanet[k])) << "slot " << k;
            }
        }
    }
}

// Slots 0 to 4 are in play and slot 5 is the first one outside. Values planted before alota() show
// which slots it resets and which it leaves.
TEST_F(Catalogue, PilotsInPlayTakeTheirSettings)
{
    sets->playermaara = players = 5;
    // Slots 1 and 4 get opposite values, so copying one fixed value to every pilot would fail.
    sets->ihminen[1] = true;
    sets->ihminen[4] = false;
    sets->team[4] = 7;
    // Leftovers of an earlier round: alota() has to clear both the 123 and the held fire button.
    player[4].kuolema = 123;
    player[4].pfire = true;
    // A marker that alota() would turn into 5 if it ran one slot too far.
    player[5].numero = 99;
    alota();
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(player[i].numero, i);
        EXPECT_EQ(player[i].kuolema, 0);
        EXPECT_EQ(player[i].ihmispelaaja, sets->ihminen[i]);
        EXPECT_EQ(player[i].tiimi, sets->team[i]);
    }
    EXPECT_FALSE(player[4].pfire);
    EXPECT_EQ(player[5].numero, 99);  // slots out of play are left alone
}

// Fills the catalogue twice in one test, first with sounds and then in dedicated mode, and
// compares the two. Sound files and output are open for both fills, so the empty slots come from
// `dserver` and not from files that failed to load.
TEST_F(Catalogue, DedicatedModeCreatesNoSoundsAndTheSameNumbers)
{
    withSoundFiles();
    alota();
    // The second alota() writes over the global table, so the first result is copied out. The copy
    // includes the sound pointers, not the sounds themselves.
    Alus normal[ALUKSIA];
    for (int n = 0; n < ALUKSIA; n++)
        normal[n] = alus[n];
    dserver = true;  // the sounds of the first fill stay listed in allsounds
    alota();
    // Pointers to members let one loop compare these fields on both copies. A new number in Alus
    // has to be added here and to the table test by hand.
    double Alus::*const doubles[] = {
        &Alus::patienergia, &Alus::epatienergia, &Alus::nopeus,     &Alus::paino,       &Alus::kaantonopeus,
        &Alus::epatisade,   &Alus::ampumisnopeus, &Alus::patiaika,  &Alus::maxpadit,    &Alus::maxepadit,
        &Alus::patinopeus,  &Alus::patisade,    &Alus::edamage,     &Alus::epatipotkasu, &Alus::sade,
        &Alus::patipotkasu, &Alus::easefuel,    &Alus::easekesto,   &Alus::easenopeus,  &Alus::easevauhti,
        &Alus::damage,      &Alus::energia,     &Alus::jalkikoko,   &Alus::fuel,        &Alus::tankkaus,
        &Alus::patifuel,    &Alus::pistemaara};
    for (int n = 0; n < ALUKSIA; n++) {
        SCOPED_TRACE(n);
        for (int k = 0; k < AANIPAIKKOJA; k++)
            EXPECT_EQ(alusAani(alus[n], k), nullptr);
        // Clears the borrowed pointers in the local copy; this releases nothing.
        for (int k = 0; k < AANIPAIKKOJA; k++)
            alusAani(normal[n], k) = nullptr;
        // Exact equality is right here, unlike in the table test: both fills start from the same
        // constants, so the numbers should match to the last bit.
        for (double Alus::*f : doubles)
            EXPECT_EQ(normal[n].*f, alus[n].*f);
        EXPECT_EQ(normal[n].patihajottaa, alus[n].patihajottaa);
        EXPECT_EQ(normal[n].epatiVoiHajota, alus[n].epatiVoiHajota);
    }
}

// Which slot shares its loaded sound with which: a copy has its own object and the source's data.
TEST_F(Catalogue, CopiesShareTheirSourceAndEverySoundIsAnEffectSample)
{
    withSoundFiles();
    alota();
    struct Share {
        int ship, slot, sourceShip, sourceSlot;
    };
    // Each row reads copy first, then source. {1, EAMPUMIS, 0, AMPUMIS} says that the special fire
    // sound of ship 1 plays the data loaded for the primary fire of ship 0. A source can itself
    // belong to any ship, so the fill order of the catalogue matters to these rows.
    const Share shares[] = {
        {0, OSUMIS, 0, AMPUMIS},    {1, EAMPUMIS, 0, AMPUMIS}, {1, EOSUMIS, 0, OSUMIS},
        {2, AMPUMIS, 0, AMPUMIS},   {5, EAMPUMIS, 0, AMPUMIS}, {5, EOSUMIS, 0, AMPUMIS},
        {7, OSUMIS, 1, OSUMIS},     {8, EAMPUMIS, 5, AMPUMIS}, {9, EOSUMIS, 5, OSUMIS},
        {10, OSUMIS, 10, AMPUMIS},  {11, OSUMIS, 10, AMPUMIS}, {6, AMPUMIS, 0, AMPUMIS},
    };
    for (const Share& s : shares) {
        SCOPED_TRACE(testing::Message() << "ship " << s.ship << " slot " << s.slot);
        Sound* a = alusAani(alus[s.ship], s.slot);
        Sound* b = alusAani(alus[s.sourceShip], s.sourceSlot);
        ASSERT_NE(a, nullptr);
        // Separate objects are needed because each Sound has its own volume and channel, and
        // because TearDown() deletes every slot: one object in two slots would be deleted twice.
        EXPECT_NE(a, b);
        EXPECT_EQ(a->sample, b->sample);
        // Without this check two sounds that both failed to load would pass, as their null samples
        // are equal.
        EXPECT_NE(a->sample, nullptr);
    }
    // A file loaded again for another slot is its own data, not a copy.
    EXPECT_NE(alus[8].ampumisaani->sample, alus[0].ampumisaani->sample);
    // The same five slots that hold -1 in the table of ship numbers.
    const std::pair<int, int> none[] = {{0, EOSUMIS}, {2, EOSUMIS}, {6, OSUMIS}, {6, EOSUMIS}, {7, EOSUMIS}};
    for (auto [ship, slot] : none)
        EXPECT_EQ(alusAani(alus[ship], slot), nullptr) << ship << "/" << slot;
    // Effects never take the single music slot, so they cannot cut the background track.
    for (int n = 0; n < ALUKSIA; n++)
        for (int k = 0; k < AANIPAIKKOJA; k++) {
            if (Sound* s = alusAani(alus[n], k)) {
                EXPECT_EQ(s->type, 3) << n << "/" << k;
                // The primary fire of ship 9 is the one looping sound. A loop goes on until it is
                // stopped, so a second one appearing here would be a change in behaviour.
                EXPECT_EQ(s->loops, n == 9 && k == AMPUMIS) << n << "/" << k;
            }
        }
}

// Checks the volume on both ways it can be set: while alota() creates the sounds, and through
// setSoundVolumes() on sounds that already exist. The end of the test listens to the real output.
TEST_F(Catalogue, VolumesFollowFactorTimesSettingAndFactorZeroStaysSilent)
{
    withSoundFiles();
    for (float setting : {100.0f, 50.0f, 0.0f}) {
        sets->soundvolume = setting;
        setSoundVolumes();  // before alota(): null slots are skipped
        alota();
        for (int n = 0; n < ALUKSIA; n++)
            for (int k = 0; k < AANIPAIKKOJA; k++) {
                if (Sound* s = alusAani(alus[n], k)) {
                    // The factor comes from the sound table itself, so this tests the formula and
                    // not the constants. At setting 50, a factor of 0.5 must give 0.5 * 50 / 100 =
                    // 0.25.
                    EXPECT_FLOAT_EQ(s->volume, static_cast<float>(alusaanet[n].paikka[k].kerroin * setting / 100))
                        << n << "/" << k;
                }
            }
    }
    // The loop ended at setting 0, so the sounds are now silent. Raising the setting without
    // another alota() shows that setSoundVolumes() reaches existing sounds.
    sets->soundvolume = 100;
    setSoundVolumes();
    EXPECT_FLOAT_EQ(alus[6].eampumisaani->volume, 0.125f);
    // Ship 21 is silent at full setting; ship 1's fire sound is not.
    out->waitFor(out->size(), 4096);
    // The start is read just before playing, so the measured stretch covers what these two sounds
    // add. Both have factor 0, and the peak must be exactly 0.
    long from = out->size();
    alus[21].ampumisaani->play();
    alus[14].eosumisaani->play();
    // 44100 bytes are a quarter of a second of 16-bit stereo at 44.1 kHz, which is shorter than
    // the 0.3 s tones.
    out->waitFor(from, 44100);
    EXPECT_EQ(out->peak(from, 44100), 0);
    // A new start keeps the silent stretch out of the second measurement.
    from = out->size();
    alus[1].ampumisaani->play();
    out->waitFor(from, 44100);
    EXPECT_GT(out->peak(from, 44100), 3000);
}

TEST(Stars, LettersInTheirFrameAndTheRestFarBehindOverManySeeds)
{
    // The array is global and is made here only if nothing has made it yet. It is not freed, so
    // later code can go on using it.
    if (!star)
        star = new Star[TAHTIA]();
    // Fixed seeds make a failure repeatable, while fifty of them try many random layouts.
    for (unsigned seed = 1; seed <= 50; seed++) {
        std::srand(seed);
        alustaTahdet();
        std::set<std::pair<double, double>> dots;
        for (int i = 0; i < 75; i++) {
            const Star& s = star[i];
            ASSERT_EQ(s.z, -10) << i;
            ASSERT_TRUE(s.x >= -60 && s.x <= -33 && s.y >= 40 && s.y <= 50) << i << ": " << s.x << "," << s.y;
            // Whole coordinates also make the pairs in `dots` safe to compare exactly.
            ASSERT_EQ(s.x, std::floor(s.x));  // on the one-unit grid
            ASSERT_EQ(s.y, std::floor(s.y));
            ASSERT_TRUE(s.r >= 0.6 && s.r <= 0.7 && s.g >= 0.6 && s.g <= 0.7) << i;
            ASSERT_EQ(s.b, s.g);
            ASSERT_EQ(s.koko, 0.3);
            dots.insert({s.x, s.y});
        }
        // A set drops repeats, so two dots on one spot would leave 74 or fewer.
        EXPECT_EQ(dots.size(), 75u);  // no two dots on one spot
        for (int i = 75; i < TAHTIA; i++) {
            const Star& s = star[i];
            ASSERT_TRUE(s.x >= -640 && s.x <= 640 && s.y >= -480 && s.y <= 480) << i;
            ASSERT_TRUE(s.z >= -230 && s.z <= -180) << i;
            ASSERT_TRUE(s.r >= 0.9 && s.r <= 1.0 && s.g >= 0.75 && s.g <= 1.0) << i;
            ASSERT_EQ(s.b, s.g);
            ASSERT_EQ(s.koko, 1);
            ASSERT_EQ(s.xv + s.yv + s.zv, 0);
        }
    }
    // The three letters stand side by side: R left, Z right, each with some dots.
    int left = 0, middle = 0, right = 0;
    // Looks at the stars of the last seed, which are still in the array. The frame from -60 to -33
    // is cut into columns -60 to -52, -51 to -43 and -42 to -33.
    for (int i = 0; i < 75; i++)
        (star[i].x < -51 ? left : star[i].x < -42 ? middle : right)++;
    EXPECT_GT(left, 15);
    EXPECT_GT(middle, 15);
    EXPECT_GT(right, 15);
}

// Many seeds are needed because position and direction are random, and a rule broken only now and
// then could slip through a single run.
TEST(Asteroids, StartAwayFromTheCentreAndNeverFlyStraightOutOverManySeeds)
{
    for (unsigned seed = 1; seed <= 500; seed++) {
        std::srand(seed);
        alustaAsteroidit();
        for (const Pati& a : asteroidi) {
            // Both coordinates must be within 40 for a start to count as central: (10, 41) is
            // allowed, (10, 40) is not.
            ASSERT_FALSE(std::fabs(a.x) <= 40 && std::fabs(a.y) <= 40) << a.x << "," << a.y;
            ASSERT_TRUE(std::fabs(a.x) <= 320 && std::fabs(a.y) <= 320);
            // Compares the direction of flight with the direction from the centre to the asteroid.
            // At (100, 0) with velocity (0, 0.2) the angles are PI / 2 and 0, which is well over
            // the PI / 6 limit; velocity (0.2, 0) gives 0 and fails.
            double away = std::fabs(std::atan2(a.yv, a.xv) - std::atan2(a.y, a.x));
            ASSERT_GE(away, PI / 6) << "seed " << seed;
            ASSERT_LE(std::sqrt(a.xv * a.xv + a.yv * a.yv), 0.5);
            // The tighter of the two speed limits: 0.25 on both axes gives a speed of about 0.354,
            // below the 0.5 above.
            ASSERT_TRUE(std::fabs(a.xv) <= 0.25f && std::fabs(a.yv) <= 0.25f);
            ASSERT_TRUE(a.koko >= 0.8f && a.koko <= 1.3f);
            ASSERT_TRUE(a.alku >= 0 && a.alku <= 1000);
            for (float spin : {a.r, a.g, a.b})
                ASSERT_TRUE(spin >= -1.5f && spin <= 1.5f);
            ASSERT_EQ(a.energia, 10);
        }
    }
}

} // namespace
