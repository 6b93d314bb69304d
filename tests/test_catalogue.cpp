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
    // mkdtemp overwrites the six X characters in place, so after SetUp this buffer holds the path
    // of the folder that was really made.
    char dir[64] = "/tmp/zarnu_catalogue_XXXXXX";
    char old[4096];
    Sets* oldSets = nullptr;
    // Stays null unless withSoundFiles() ran; deleting it in TearDown is then a no-op.
    aaniapu::DiskAudio* out = nullptr;

    void SetUp() override
    {
        ASSERT_NE(getcwd(old, sizeof(old)), nullptr);
        ASSERT_NE(mkdtemp(dir), nullptr);
        // The sound files are written and removed by relative paths under "sounds/", so the
        // process must stand in the temporary folder from here until the clean-up is done.
        ASSERT_EQ(chdir(dir), 0);
        varmistaTietueet();
        oldSets = sets;
        sets = new Sets();
        players = sets->playermaara;
        dserver = false;
    }
    void TearDown() override
    {
        for (int n = 0; n < ALUKSIA; n++)
            for (int k = 0; k < AANIPAIKKOJA; k++) {
                // alusAani gives the slot itself, so it can be both freed and cleared. Clearing
                // matters because alus is global: the next test would otherwise start with
                // pointers to freed sounds. The sounds go while the audio output still exists.
                delete alusAani(alus[n], k);
                alusAani(alus[n], k) = nullptr;
            }
        delete out;
        delete sets;
        sets = oldSets;
        dserver = false;
        // Several slots may name the same file; the second remove then just fails, as every remove
        // does in tests that wrote no files. The files must go first, since rmdir takes only an
        // empty folder, and before the chdir back, since the paths are relative.
        for (const AaniRivi& r : alusaanet)
            for (const AaniSolu& s : r.paikka)
                if (s.tiedosto)
                    std::remove((std::string("sounds/") + s.tiedosto).c_str());
        rmdir("sounds");
        ASSERT_EQ(chdir(old), 0);
        rmdir(dir);
    }
    // Call this before alota(), so that the files and the open mixer are there when the catalogue
    // loads its sounds. A failed ASSERT here leaves only this helper, not the test that called it.
    void withSoundFiles()
    {
        mkdir("sounds", 0755);
        for (const AaniRivi& r : alusaanet)
            for (const AaniSolu& s : r.paikka) {
                if (s.tiedosto) {
                    ASSERT_TRUE(aaniapu::writeWav(std::string("sounds/") + s.tiedosto, 0.3));
                }
            }
        out = new aaniapu::DiskAudio(dir);
        ASSERT_TRUE(working);
    }
};

TEST_F(Catalogue, DerivedFactsCapacitiesNamesAndNumbers)
{
    alota();
    EXPECT_EQ(maksimipadit, 200);
    EXPECT_EQ(maksimiepadit, 1000);
    for (int n = 0; n < ALUKSIA; n++) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(alus[n].nimi, n == 14 || n == 23 ? "ulpex" : "Ulpex");
        EXPECT_EQ(alus[n].numero, n);
        EXPECT_EQ(alus[n].aselaji, n);
        EXPECT_EQ(alus[n].easelaji, n);
        // The texture loader fills these later; the catalogue leaves them empty.
        EXPECT_EQ(alus[n].texture + alus[n].patitexture + alus[n].texture2 + alus[n].epatitexture, 0u);
    }
    // The ships with zero capacity are collected and compared as whole sets, so a ship that
    // wrongly gains a weapon fails the test just as one that wrongly loses it.
    std::set<int> noPrimary, noSpecial;
    for (int n = 0; n < ALUKSIA; n++) {
        if (alus[n].maxpadit == 0)
            noPrimary.insert(n);
        if (alus[n].maxepadit == 0)
            noSpecial.insert(n);
    }
    EXPECT_EQ(noPrimary, (std::set<int>{9, 18}));
    EXPECT_EQ(noSpecial, (std::set<int>{0, 2, 6, 7, 10, 11, 12, 14, 15}));
    // Every pilot and projectile slot has a clear send mark.
    for (int i = 0; i < maksimipadit * PELAAJIA; i++)
        ASSERT_EQ(netpatilahetetaan[i], 0);
    for (int i = 0; i < maksimiepadit * PELAAJIA; i++)
        ASSERT_EQ(netepatilahetetaan[i], 0);
}

TEST_F(Catalogue, PilotsInPlayTakeTheirSettings)
{
    // Five pilots in play means slots 0 to 4: slot 4 is the last one alota() must fill and slot 5
    // the first it must not touch.
    sets->playermaara = players = 5;
    sets->ihminen[1] = true;
    sets->ihminen[4] = false;
    sets->team[4] = 7;
    // Leftovers of an earlier match, planted so that the checks below prove a reset and not just a
    // fresh zero.
    player[4].kuolema = 123;
    player[4].pfire = true;
    // 99 differs from the slot's own number, so a fill running one slot too far would show as 5.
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

TEST_F(Catalogue, DedicatedModeCreatesNoSoundsAndTheSameNumbers)
{
    withSoundFiles();
    alota();
    // A copy of the first, normal fill, taken before the second alota() writes over the same
    // global array.
    Alus normal[ALUKSIA];
    for (int n = 0; n < ALUKSIA; n++)
        normal[n] = alus[n];
    dserver = true;  // the sounds of the first fill stay listed in allsounds
    alota();
    // Pointers to members let one loop compare the numeric fields by name. The comparison is
    // exact, not approximate: the same catalogue filled twice must give identical doubles.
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
        // Copying the records also copied the first fill's sound pointers. They are cleared here
        // so that the local copies refer to no sound.
        for (int k = 0; k < AANIPAIKKOJA; k++)
            alusAani(normal[n], k) = nullptr;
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
    // Sharing can run through a chain: ship 1's EOSUMIS is checked against ship 0's OSUMIS, which
    // the first row ties to ship 0's AMPUMIS, so all three end up on one sample.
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
        // Separate objects let each slot have its own volume and play state, while the sample
        // behind them is loaded once.
        EXPECT_NE(a, b);
        EXPECT_EQ(a->sample, b->sample);
        // Needed beside the equality above: two sounds that both failed to load would have equal
        // null samples.
        EXPECT_NE(a->sample, nullptr);
    }
    // A file loaded again for another slot is its own data, not a copy.
    EXPECT_NE(alus[8].ampumisaani->sample, alus[0].ampumisaani->sample);
    // These slots must stay null even though the sound files exist, so code that plays a ship's
    // sounds has to expect empty slots.
    const std::pair<int, int> none[] = {{0, EOSUMIS}, {2, EOSUMIS}, {6, OSUMIS}, {6, EOSUMIS}, {7, EOSUMIS}};
    for (auto [ship, slot] : none)
        EXPECT_EQ(alusAani(alus[ship], slot), nullptr) << ship << "/" << slot;
    // Effects never take the single music slot, so they cannot cut the background track.
    for (int n = 0; n < ALUKSIA; n++)
        for (int k = 0; k < AANIPAIKKOJA; k++) {
            if (Sound* s = alusAani(alus[n], k)) {
                EXPECT_EQ(s->type, 3) << n << "/" << k;
                // Only ship 9's AMPUMIS sound loops; the comparison yields 1 for that slot and 0
                // for the others.
                EXPECT_EQ(s->loops, n == 9 && k == AMPUMIS) << n << "/" << k;
            }
        }
}

TEST_F(Catalogue, VolumesFollowFactorTimesSettingAndFactorZeroStaysSilent)
{
    withSoundFiles();
    // A factor of 0.5 would give volume 0.5, then 0.25, then 0 over these three settings.
    for (float setting : {100.0f, 50.0f, 0.0f}) {
        sets->soundvolume = setting;
        setSoundVolumes();  // before alota(): null slots are skipped
        alota();
        for (int n = 0; n < ALUKSIA; n++)
            for (int k = 0; k < AANIPAIKKOJA; k++) {
                if (Sound* s = alusAani(alus[n], k)) {
                    EXPECT_FLOAT_EQ(s->volume, static_cast<float>(alusaanet[n].paikka[k].kerroin * setting / 100))
                        << n << "/" << k;
                }
            }
    }
    sets->soundvolume = 100;
    setSoundVolumes();
    // The last alota() ran at setting 0 and left every volume at 0, so 0.125 here shows that
    // setSoundVolumes() also changes sounds that are already loaded.
    EXPECT_FLOAT_EQ(alus[6].eampumisaani->volume, 0.125f);
    // Ship 21 is silent at full setting; ship 1's fire sound is not.
    out->waitFor(out->size(), 4096);
    // The mark is taken after the wait, so the peak covers only what is played from here on.
    long from = out->size();
    alus[21].ampumisaani->play();
    alus[14].eosumisaani->play();
    out->waitFor(from, 44100);
    EXPECT_EQ(out->peak(from, 44100), 0);
    // The counter-check: the same measurement must hear an audible sound, or the zero peak above
    // would prove nothing.
    from = out->size();
    alus[1].ampumisaani->play();
    out->waitFor(from, 44100);
    EXPECT_GT(out->peak(from, 44100), 3000);
}

TEST(Stars, LettersInTheirFrameAndTheRestFarBehindOverManySeeds)
{
    // star is a global pointer; it is allocated only if nothing has done so yet, and it is left in
    // place for later users.
    if (!star)
        star = new Star[TAHTIA]();
    for (unsigned seed = 1; seed <= 50; seed++) {
        std::srand(seed);
        alustaTahdet();
        // A set drops repeats, so two dots on one spot would leave fewer than 75 entries.
        // Comparing doubles exactly works because the positions are whole numbers.
        std::set<std::pair<double, double>> dots;
        for (int i = 0; i < 75; i++) {
            const Star& s = star[i];
            ASSERT_EQ(s.z, -10) << i;
            ASSERT_TRUE(s.x >= -60 && s.x <= -33 && s.y >= 40 && s.y <= 50) << i << ": " << s.x << "," << s.y;
            ASSERT_EQ(s.x, std::floor(s.x));  // on the one-unit grid
            ASSERT_EQ(s.y, std::floor(s.y));
            ASSERT_TRUE(s.r >= 0.6 && s.r <= 0.7 && s.g >= 0.6 && s.g <= 0.7) << i;
            ASSERT_EQ(s.b, s.g);
            ASSERT_EQ(s.koko, 0.3);
            dots.insert({s.x, s.y});
        }
        EXPECT_EQ(dots.size(), 75u);  // no two dots on one spot
        // The stars after the first 75 are the backdrop, at least 170 units further back in z than
        // the letters at -10.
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
    // This looks at the stars of the last seed. With whole x from -60 to -33, the cuts give
    // columns -60 to -52, -51 to -43 and -42 to -33. The conditional picks the counter itself, so
    // ++ raises the chosen one.
    for (int i = 0; i < 75; i++)
        (star[i].x < -51 ? left : star[i].x < -42 ? middle : right)++;
    EXPECT_GT(left, 15);
    EXPECT_GT(middle, 15);
    EXPECT_GT(right, 15);
}

TEST(Asteroids, StartAwayFromTheCentreAndNeverFlyStraightOutOverManySeeds)
{
    for (unsigned seed = 1; seed <= 500; seed++) {
        std::srand(seed);
        alustaAsteroidit();
        for (const Pati& a : asteroidi) {
            // Only the square where both coordinates are within 40 is forbidden: (50, 0) is a
            // valid start, (40, 40) is not.
            ASSERT_FALSE(std::fabs(a.x) <= 40 && std::fabs(a.y) <= 40) << a.x << "," << a.y;
            ASSERT_TRUE(std::fabs(a.x) <= 320 && std::fabs(a.y) <= 320);
            // The heading is compared with the direction from the centre to the asteroid. At (100,
            // 0) a speed of (0.2, 0) gives 0 and fails, while (0, 0.2) gives a right angle and
            // passes; the limit is 30 degrees.
            double away = std::fabs(std::atan2(a.yv, a.xv) - std::atan2(a.y, a.x));
            ASSERT_GE(away, PI / 6) << "seed " << seed;
            ASSERT_LE(std::sqrt(a.xv * a.xv + a.yv * a.yv), 0.5);
            ASSERT_TRUE(std::fabs(a.xv) <= 0.25f && std::fabs(a.yv) <= 0.25f);
            ASSERT_TRUE(a.koko >= 0.8f && a.koko <= 1.3f);
            ASSERT_TRUE(a.alku >= 0 && a.alku <= 1000);
            // For an asteroid the r, g and b fields carry signed spins, not colours, so negative
            // values are valid.
            for (float spin : {a.r, a.g, a.b})
                ASSERT_TRUE(spin >= -1.5f && spin <= 1.5f);
            ASSERT_EQ(a.energia, 10);
        }
    }
}

} // namespace
