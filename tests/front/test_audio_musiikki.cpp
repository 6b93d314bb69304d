// Background music: the playlist order, the rotation callback, and the start-up tune then a track.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Sets.h"
#include "audio.h"
#include "audio_musiikki.h"
#include "main.h"
#include "test_audio_apu.h"

namespace {

class Music : public ::testing::Test {
protected:
    char dir[64] = "/tmp/zarnu_music_XXXXXX";
    char old[4096];
    Sets* oldSets = nullptr;
    std::vector<std::string> made;

    void SetUp() override
    {
        ASSERT_NE(getcwd(old, sizeof(old)), nullptr);
        ASSERT_NE(mkdtemp(dir), nullptr);
        ASSERT_EQ(chdir(dir), 0);
        oldSets = sets;
        sets = new Sets();
        backgroundsong = nullptr;
        musiikkipaalla = true;
        alotettu = true;
        musiikinLyhinKesto = 1000;
    }
    void TearDown() override
    {
        uninitAudio();
        delete sets;
        sets = oldSets;
        backgroundsong = nullptr;
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            std::remove(it->c_str());
        ASSERT_EQ(chdir(old), 0);
        rmdir(dir);
    }
    void touch(const std::string& path)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        made.push_back(path);
    }
    void folder(const std::string& path)
    {
        mkdir(path.c_str(), 0755);
        made.insert(made.begin(), path);
    }
    // The game's own data folder, when this build made one.
    static std::string dataDir()
    {
        const char* d = std::getenv("ZARNU_DATA_DIR");
        std::string run = d ? d : ZARNU_RUN_DIR;
        struct stat st;
        return stat((run + "/musics/StartMusic/start.mp3").c_str(), &st) == 0 ? run : "";
    }
};

TEST_F(Music, PlaylistIsSortedWithinEachPatternAndPatternsInTheirOrder)
{
    folder("musics");
    for (const char* f : {"musics/b.mp3", "musics/a.mp3", "musics/c.ogg", "musics/z.it", "musics/x.s3m",
                          "musics/m.xm", "musics/k.mod", "musics/skip.wav", "musics/a.ogg"})
        touch(f);
    folder("musics/StartMusic");
    touch("musics/StartMusic/start.mp3");
    lueSoittolista();
    std::vector<std::string> got(names, names + count);
    const std::vector<std::string> want = {"musics/a.mp3", "musics/b.mp3", "musics/x.s3m", "musics/a.ogg",
                                           "musics/c.ogg", "musics/m.xm",  "musics/k.mod", "musics/z.it"};
    EXPECT_EQ(got, want);

    // Read again after the folder emptied: an empty list, no stale names.
    for (const std::string& f : made)
        if (f.find('.') != std::string::npos)
            std::remove(f.c_str());
    lueSoittolista();
    EXPECT_EQ(count, 0);
}

TEST_F(Music, RotationBringsBackTheStartTuneDuringTheIntroAndATrackAfterIt)
{
    folder("musics");
    // A track that loads (SDL_mixer knows a module name's WAV by its header); the start tune
    // is missing, and still stands as the background song while the intro runs.
    ASSERT_TRUE(aaniapu::writeWav("musics/only.mod", 0.5));
    made.push_back("musics/only.mod");
    lueSoittolista();
    ASSERT_EQ(count, 1);
    aaniapu::DiskAudio out(dir);
    ASSERT_TRUE(working);

    alotettu = false;
    test(nullptr);
    ASSERT_NE(backgroundsong, nullptr);
    Sound* tune = backgroundsong;
    EXPECT_EQ(tune->type, 2);
    EXPECT_EQ(tune->stopcallback, &test);
    EXPECT_TRUE(tune->running);
    EXPECT_FLOAT_EQ(tune->volume, sets->musicvolume / 100);

    alotettu = true;
    sets->musicvolume = 40;
    test(tune);
    ASSERT_NE(backgroundsong, tune);
    EXPECT_EQ(backgroundsong->stopcallback, &test);
    EXPECT_FLOAT_EQ(backgroundsong->volume, 0.4f);
    EXPECT_TRUE(backgroundsong->running);

    // Music off, or nothing to play: the rotation ends quietly.
    Sound* last = backgroundsong;
    musiikkipaalla = false;
    test(last);
    EXPECT_EQ(backgroundsong, last);
    musiikkipaalla = true;
    std::remove("musics/only.mod");
    lueSoittolista();
    test(last);
    EXPECT_EQ(backgroundsong, last);
}

// What start-up does with the game's own music: the start tune sounds, then one playlist
// track takes over, and when a track ends exactly one new one follows.
TEST_F(Music, StartTuneSoundsThenOnePlaylistTrackPlaysAndEndsRollOver)
{
    std::string data = dataDir();
    if (data.empty())
        GTEST_SKIP() << "no game data in " << ZARNU_RUN_DIR << " (data build off)";
    std::string link = std::string(dir) + "/musics";
    ASSERT_EQ(symlink((data + "/musics").c_str(), link.c_str()), 0);
    made.push_back(link);
    lueSoittolista();
    ASSERT_GT(count, 0);

    aaniapu::DiskAudio out(dir);
    ASSERT_TRUE(working);
    alotettu = false;
    aloitaAlkumusiikki();
    Sound* tune = backgroundsong;
    ASSERT_NE(tune->stream, nullptr) << "start.mp3 did not open";
    EXPECT_EQ(playingMusic(), tune);
    long from = out.size();
    out.waitFor(from, 44100 * 4);
    EXPECT_GT(out.peak(from, 44100 * 4), 1000) << "the start tune is silent";

    lopetaAlkumusiikki();
    EXPECT_EQ(playingMusic(), nullptr);
    alotettu = true;
    testing::internal::CaptureStdout();
    aloitaSoittolista();
    std::string line = testing::internal::GetCapturedStdout();
    EXPECT_EQ(line.rfind("Starting musics, Song:musics/", 0), 0u) << line;
    Sound* track = backgroundsong;
    ASSERT_NE(track, tune);
    EXPECT_EQ(playingMusic(), track);
    from = out.size();
    out.waitFor(from, 44100 * 4);
    EXPECT_GT(out.peak(from, 44100 * 4), 1000) << "the first track is silent";
    // The stopped start tune never reports an end, so nothing doubles the music.
    updateAudio();
    EXPECT_EQ(backgroundsong, track);

    // Let the track end as if it had played out: one new track, playing, in the slot.
    track->setFinished();
    updateAudio();
    EXPECT_NE(backgroundsong, track);
    EXPECT_EQ(playingMusic(), backgroundsong);
    Sound* next = backgroundsong;
    updateAudio();
    EXPECT_EQ(backgroundsong, next);
    next->stop();
}

// Open descriptors and resident bytes of this process.
int openFiles()
{
    DIR* d = opendir("/proc/self/fd");
    if (!d)
        return -1;
    int n = 0;
    while (readdir(d))
        n++;
    closedir(d);
    return n;
}

long residentBytes()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long size = 0, resident = 0;
    int got = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return got == 2 ? resident * sysconf(_SC_PAGESIZE) : -1;
}

// The first bytes of a file: the head of a game track is a short track of the same kind.
bool copyHead(const std::string& from, const std::string& to, size_t bytes)
{
    std::FILE* in = std::fopen(from.c_str(), "rb");
    if (!in)
        return false;
    std::vector<char> buf(bytes);
    size_t n = std::fread(buf.data(), 1, bytes, in);
    std::fclose(in);
    std::FILE* out = std::fopen(to.c_str(), "wb");
    if (!out)
        return false;
    bool ok = std::fwrite(buf.data(), 1, n, out) == n;
    return std::fclose(out) == 0 && ok && n == bytes;
}

// Hours of play rotate hundreds of tracks: each one that ended or was replaced must give its
// file and decoder back, or the process runs out of descriptors (then nothing can be opened).
TEST_F(Music, FiveHundredRotationsKeepOpenFilesAndMemoryFlat)
{
    std::string data = dataDir();
    if (data.empty())
        GTEST_SKIP() << "no game data in " << ZARNU_RUN_DIR << " (data build off)";
    // Short tracks cut from the game's own, so that they can play out within the test:
    // an MP3 of a few frames and an Ogg Vorbis of its headers and a little sound.
    folder("musics");
    ASSERT_TRUE(copyHead(data + "/musics/02_pursuit.mp3", "musics/a.mp3", 4096));
    made.push_back("musics/a.mp3");
    ASSERT_TRUE(copyHead(data + "/musics/01_drift.ogg", "musics/b.ogg", 8000));
    made.push_back("musics/b.ogg");
    testing::internal::CaptureStdout();
    lueSoittolista();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(count, 2);
    aaniapu::DiskAudio out(dir);
    ASSERT_TRUE(working);
    // These tracks are cut short on purpose: they must not count as tracks that cannot play.
    musiikinLyhinKesto = 0;

    // Every other track plays out (sought to its end, it ends at once through the mixer's own
    // end report); the others are cut by the next one, as the intro's tune and the music
    // switch are: both ways a track leaves the slot.
    int playedOut = 0;
    auto rotate = [&playedOut](int times) {
        for (int i = 0; i < times; i++) {
            Sound* s = backgroundsong;
            if (i % 2 == 0 && s) {
                Mix_SetMusicPosition(1e6);
                for (int k = 0; k < 2000 && !s->finished; k++)
                    SDL_Delay(1);
                playedOut += s->finished ? 1 : 0;
                updateAudio();
            } else {
                test(s);
            }
        }
    };
    testing::internal::CaptureStderr();
    test(nullptr);
    rotate(40);  // both tracks opened, the allocator warmed up
    int files = openFiles();
    long rss = residentBytes();
    playedOut = 0;
    rotate(500);
    int filesAfter = openFiles();
    long rssAfter = residentBytes();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("Sound file not loaded"), std::string::npos) << errors.substr(0, 400);
    std::printf("500 rotations (%d played out): open files %d -> %d, resident %ld -> %ld kB\n", playedOut, files,
                filesAfter, rss / 1024, rssAfter / 1024);
    EXPECT_GE(playedOut, 200) << "the tracks did not play out by themselves";
    EXPECT_LE(filesAfter, files + 2) << "open descriptors grow with every track";
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer holds freed memory back in quarantine, so there only descriptors count.
    EXPECT_LE(rssAfter, rss + 3 * 1024 * 1024) << "memory grows with every track";
#endif
    // The rotation goes on: one track in the slot, or the one that just played out.
    ASSERT_NE(backgroundsong, nullptr);
    EXPECT_TRUE(playingMusic() == backgroundsong || backgroundsong->finished);
    backgroundsong->stop();
}

// Random bytes under a music name: no decoder takes them.
void writeNoise(const std::string& path, size_t bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::srand(5);
    for (size_t i = 0; i < bytes; i++)
        std::fputc(std::rand() & 0xFF, f);
    std::fclose(f);
}

// The starts of background songs: every one is a new Sound in the list.
int soundsMade()
{
    int n = 0;
    for (soundlist* l = allsounds; l; l = l->next)
        n++;
    return n;
}

// One good track among files that cannot play (noise, a named pipe that would block the
// decoder): whatever the rotation draws, the music goes on, from the first failure on.
TEST_F(Music, TrackThatFailsToLoadIsSkippedToTheNext)
{
    folder("musics");
    ASSERT_TRUE(aaniapu::writeWav("musics/good.mod", 1.0));
    made.push_back("musics/good.mod");
    writeNoise("musics/noise.ogg", 20000);
    made.push_back("musics/noise.ogg");
    writeNoise("musics/noise2.mp3", 20000);
    made.push_back("musics/noise2.mp3");
    ASSERT_EQ(mkfifo("musics/pipe.it", 0600), 0);
    made.push_back("musics/pipe.it");
    testing::internal::CaptureStdout();
    lueSoittolista();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(count, 4);
    aaniapu::DiskAudio out(dir);
    ASSERT_TRUE(working);
    musiikinLyhinKesto = 20;  // the disk driver plays faster than real time

    alarm(30);  // a decoder blocked on the pipe ends the test instead of hanging it
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    {
        Sound pipe("musics/pipe.it");
        EXPECT_EQ(pipe.module, nullptr);
    }
    // The first draw falls on noise.ogg, which fails; the draw again among the other three
    // falls on the good track.
    std::srand(33);
    aloitaSoittolista();
    // About twelve seconds of output: a dozen rotations of the one-second track.
    long from = out.size();
    int ends = 0;
    for (int i = 0; i < 12; i++) {
        Sound* s = backgroundsong;
        out.waitFor(out.size(), 44100 * 4);
        ends += backgroundsong != s ? 1 : 0;
    }
    long end = out.size();
    std::string said = testing::internal::GetCapturedStdout();
    std::string errors = testing::internal::GetCapturedStderr();
    alarm(0);
    EXPECT_EQ(said.rfind("Starting musics, Song:musics/good.mod\n", 0), 0u) << said;
    EXPECT_EQ(said.find("Music stopped"), std::string::npos) << said;
    EXPECT_NE(errors.find("musics/pipe.it (not a regular file)"), std::string::npos) << errors;
    // A track that ended on the mixer's thread since the last pass leaves the slot empty until
    // the next pass rotates: give the rotation that pass before looking.
    updateAudio();
    ASSERT_NE(backgroundsong, nullptr);
    EXPECT_EQ(playingMusic(), backgroundsong) << "no track in the music slot";
    EXPECT_GE(ends, 5) << "the rotation stopped";
    // The last two seconds of output are not silent.
    EXPECT_GT(out.peak(end - 44100 * 8, 44100 * 8), 1000);
    EXPECT_GT(end - from, 44100 * 4 * 10);
    backgroundsong->stop();
}

// Three files that cannot play ahead of two that can, in list order: the rotation picks
// among the two alike, not the one after the run of bad files most of the time.
TEST_F(Music, RotationPicksEveryPlayableTrackAlikeWhateverFailsBeforeIt)
{
    folder("musics");
    // (Noise under an Ogg name fails to load; under an MP3 name the decoder would take it.)
    for (const char* bad : {"musics/a.ogg", "musics/b.ogg", "musics/c.ogg"}) {
        writeNoise(bad, 5000);
        made.push_back(bad);
    }
    for (const char* good : {"musics/g.mod", "musics/h.it"}) {
        ASSERT_TRUE(aaniapu::writeWav(good, 1.0));
        made.push_back(good);
    }
    testing::internal::CaptureStdout();
    lueSoittolista();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(count, 5);
    aaniapu::DiskAudio out(dir);
    ASSERT_TRUE(working);
    musiikinLyhinKesto = 0;  // each track is replaced at once: that must not count against it

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::srand(11);
    int g = 0, h = 0;
    const int kertoja = 200;
    for (int i = 0; i < kertoja; i++) {
        test(backgroundsong);
        ASSERT_NE(backgroundsong, nullptr);
        g += backgroundsong->tiedosto == "musics/g.mod" ? 1 : 0;
        h += backgroundsong->tiedosto == "musics/h.it" ? 1 : 0;
        backgroundsong->stop();
    }
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g + h, kertoja);
    // Half each, give or take four standard deviations of 200 fair draws (7 each).
    EXPECT_NEAR(g, kertoja / 2, 30) << "g.mod " << g << ", h.it " << h;
}

// While every track plays, the pick is the plain draw trunc(random(count)) of the rotation.
TEST_F(Music, RotationWithEveryTrackPlayableTakesThePlainDraw)
{
    folder("musics");
    const char* const tracks[] = {"musics/g.mod", "musics/h.mod", "musics/i.it"};
    for (const char* t : tracks) {
        ASSERT_TRUE(aaniapu::writeWav(t, 1.0));
        made.push_back(t);
    }
    testing::internal::CaptureStdout();
    lueSoittolista();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(count, 3);
    aaniapu::DiskAudio out(dir);
    ASSERT_TRUE(working);
    musiikinLyhinKesto = 0;
    for (unsigned seed : {1u, 2u, 5u, 6u, 9u, 12u}) {
        std::srand(seed);
        const int want = static_cast<int>(random(3));
        std::srand(seed);
        test(backgroundsong);
        ASSERT_NE(backgroundsong, nullptr);
        EXPECT_EQ(backgroundsong->tiedosto, tracks[want]) << "seed " << seed;
        backgroundsong->stop();
    }
}

// A folder where nothing can play: one line, then no more tries; the same when the tracks
// load but end as soon as they start (a decoder that takes junk and finds no sound in it).
TEST_F(Music, FolderWhereNoTrackPlaysStopsWithOneLine)
{
    struct {
        const char* name;
        std::function<void()> make;
    } const cases[] = {
        {"no track loads",
         [] {
             writeNoise("musics/a.ogg", 5000);
             writeNoise("musics/b.mp3", 5000);
         }},
        {"every track ends at once",
         [] {
             ASSERT_TRUE(aaniapu::writeWav("musics/a.mod", 0.001));
             ASSERT_TRUE(aaniapu::writeWav("musics/b.it", 0.001));
         }},
    };
    folder("musics");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        testing::internal::CaptureStdout();
        lueSoittolista();
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(count, 2);
        aaniapu::DiskAudio out(dir);
        ASSERT_TRUE(working);
        int before = soundsMade();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        aloitaSoittolista();
        // A second of the game's passes: the rotation may try each track once, then rests.
        Uint32 t0 = SDL_GetTicks();
        while (SDL_GetTicks() - t0 < 1000) {
            updateAudio();
            SDL_Delay(2);
        }
        test(backgroundsong);  // a late end report changes nothing either
        std::string said = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        int made_ = soundsMade() - before;
        std::printf("%s: %d background songs made in 1 s\n", c.name, made_);
        EXPECT_LE(made_, 2) << "the rotation keeps loading tracks";
        const std::string line =
            "Music stopped: no track in musics/ could be played (each failed to load or ended at once)\n";
        size_t at = said.find(line);
        EXPECT_NE(at, std::string::npos) << said;
        EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "said more than once: " << said;
        std::remove("musics/a.ogg");
        std::remove("musics/b.mp3");
        std::remove("musics/a.mod");
        std::remove("musics/b.it");
        backgroundsong = nullptr;
    }
}

} // namespace
