// Background music: the playlist order, the rotation callback, and the start-up tune then a track.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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
    touch("musics/only.ogg");
    lueSoittolista();
    ASSERT_EQ(count, 1);
    aaniapu::DiskAudio out(dir);  // kinds are decided once the mixer is open; files need not decode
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
    std::remove("musics/only.ogg");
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

} // namespace
