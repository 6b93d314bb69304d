// The sound layer on SDL_mixer: what reaches the output, end reports, kinds by extension, system off.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "audio.h"
#include "test_audio_apu.h"

namespace {

int callbacks = 0;
void countEnd(Sound*)
{
    callbacks++;
}

class SoundOut : public ::testing::Test {
protected:
    char dir[64] = "/tmp/zarnu_audio_XXXXXX";
    aaniapu::DiskAudio* out = nullptr;

    void SetUp() override
    {
        ASSERT_NE(mkdtemp(dir), nullptr);
        out = new aaniapu::DiskAudio(dir);
        ASSERT_TRUE(working) << "the disk audio driver did not open";
        callbacks = 0;
    }
    void TearDown() override
    {
        delete out;
        for (const char* f : {"/beep.wav", "/BEEP.WAV", "/tune.wav", "/other.wav"})
            std::remove((std::string(dir) + f).c_str());
        rmdir(dir);
    }
    std::string wav(const char* name, double seconds, double amplitude = 12000)
    {
        std::string p = std::string(dir) + "/" + name;
        EXPECT_TRUE(aaniapu::writeWav(p, seconds, 440, amplitude));
        return p;
    }
    // Peak of the next 0.2 s of output after `s` starts.
    int peakWhilePlaying(Sound& s)
    {
        out->waitFor(out->size(), 4096);
        long from = out->size();
        s.play();
        out->waitFor(from, 44100 * 4 / 5);
        return out->peak(from, 44100 * 4 / 5);
    }
};

TEST_F(SoundOut, PlayedSampleReachesTheOutputAndUnknownKindsStaySilent)
{
    std::string beep = wav("beep.wav", 0.5);
    Sound sample(beep.c_str());
    EXPECT_EQ(sample.type, 3);
    EXPECT_GT(peakWhilePlaying(sample), 3000);
    sample.stop();

    // Same data under a name with no known extension: nothing is loaded or played.
    std::string odd = std::string(dir) + "/beep.xyz";
    std::rename(beep.c_str(), odd.c_str());
    Sound unknown(odd.c_str());
    EXPECT_EQ(unknown.type, 0);
    EXPECT_EQ(peakWhilePlaying(unknown), 0);
    EXPECT_EQ(playingMusic(), nullptr);
    std::remove(odd.c_str());
}

TEST_F(SoundOut, UpperCaseExtensionsChooseTheKind)
{
    std::string beep = wav("BEEP.WAV", 0.5);
    Sound sample(beep.c_str());
    EXPECT_EQ(sample.type, 3);
    EXPECT_GT(peakWhilePlaying(sample), 3000);

    struct Case {
        const char* name;
        int type;
    };
    const Case cases[] = {{"/none/TUNE.MP3", 2}, {"/none/tune.Ogg", 2}, {"/none/X.MP2", 2},
                          {"/none/SONG.XM", 1},  {"/none/song.S3M", 1}, {"/none/a.MOD", 1},
                          {"/none/a.IT", 1},     {"/none/RAW.RAW", 3},  {"/none/mp3", 2}};
    for (const Case& c : cases) {
        Sound s(c.name);
        EXPECT_EQ(s.type, c.type) << c.name;
        s.play();  // a file that did not load plays nothing and does not crash
        s.stop();
    }
}

TEST_F(SoundOut, StreamEndCallsItsCallbackOnceThroughUpdateAudio)
{
    std::string tune = wav("tune.wav", 0.3);
    Sound stream(tune.c_str(), 2);
    ASSERT_NE(stream.stream, nullptr);
    stream.setStopCallback(countEnd);
    stream.play();
    EXPECT_EQ(playingMusic(), &stream);
    // The end hook only marks the sound; nothing is called before updateAudio().
    long from = out->size();
    for (int i = 0; i < 5000 && !stream.finished; i++)
        SDL_Delay(2);
    ASSERT_TRUE(stream.finished);
    EXPECT_EQ(callbacks, 0);
    updateAudio();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(stream.running);
    out->waitFor(from, 44100 * 4);
    EXPECT_EQ(callbacks, 1);

    // Played again, it ends again, and again once.
    stream.play();
    out->waitFor(out->size(), 44100 * 4 * 2);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(SoundOut, LoopingStreamAndOneShotSampleNeverReportAnEnd)
{
    std::string tune = wav("tune.wav", 0.2);
    std::string beep = wav("beep.wav", 0.1);
    Sound loop(tune.c_str(), 2, true);
    Sound shot(beep.c_str());
    loop.setStopCallback(countEnd);
    shot.setStopCallback(countEnd);
    loop.play();
    shot.play();
    EXPECT_TRUE(loop.running);
    EXPECT_FALSE(shot.running);  // a one-shot effect is done as far as the game knows
    out->waitFor(out->size(), 44100 * 4 * 2);  // 2 s of output: ten turns of the loop
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(loop.running);
    EXPECT_GT(out->peak(out->size() - 8192, 8192), 3000);  // still sounding
    loop.stop();
}

TEST_F(SoundOut, OneMusicSlotNewTrackReplacesOldWithoutReportingAnEndAndKeepsEffects)
{
    std::string tune = wav("tune.wav", 0.3);
    std::string other = wav("other.wav", 3);
    std::string beep = wav("beep.wav", 3);
    Sound first(tune.c_str(), 2);
    Sound second(other.c_str(), 2);
    Sound effect(beep.c_str(), true);
    first.setStopCallback(countEnd);
    effect.play();
    first.play();
    second.play();
    EXPECT_EQ(playingMusic(), &second);
    // The old track was cut, not ended: stopping or replacing never starts the rotation.
    out->waitFor(out->size(), 44100 * 4);
    EXPECT_EQ(callbacks, 0);
    // Stopping a track that no longer owns the slot leaves the playing one alone.
    first.stop();
    EXPECT_EQ(playingMusic(), &second);
    second.stop();
    EXPECT_EQ(playingMusic(), nullptr);
    // The effect kept its own channel through all of it.
    long from = out->size();
    out->waitFor(from, 8192);
    EXPECT_GT(out->peak(from, 8192), 3000);
    effect.stop();
}

// A music keeps its decoder and file only while it holds the slot; each way out gives the
// handle back, and playing it again opens the file anew.
TEST_F(SoundOut, AMusicOutOfTheSlotFreesItsHandleAndPlaysAgainFromItsFile)
{
    std::string tune = wav("tune.wav", 3);
    std::string other = wav("other.wav", 3);
    std::string shortTune = wav("beep.wav", 0.2);
    enum Out { ENDED, REPLACED, STOPPED };
    for (Out way : {ENDED, REPLACED, STOPPED}) {
        SCOPED_TRACE(way == ENDED ? "ended" : way == REPLACED ? "replaced" : "stopped");
        callbacks = 0;
        Sound s(way == ENDED ? shortTune.c_str() : tune.c_str(), 2);
        Sound next(other.c_str(), 2);
        s.setStopCallback(countEnd);
        s.play();
        ASSERT_NE(s.stream, nullptr);
        EXPECT_EQ(playingMusic(), &s);
        if (way == ENDED) {
            for (int i = 0; i < 5000 && !s.finished; i++)
                SDL_Delay(2);
            ASSERT_TRUE(s.finished) << "the mixer did not report the end";
            EXPECT_EQ(playingMusic(), nullptr);
            EXPECT_NE(s.stream, nullptr) << "the end hook must leave freeing to the main thread";
            updateAudio();
            EXPECT_EQ(callbacks, 1);
        } else if (way == REPLACED) {
            next.play();
            EXPECT_EQ(playingMusic(), &next);
        } else {
            s.stop();
            EXPECT_EQ(playingMusic(), nullptr);
        }
        EXPECT_EQ(s.stream, nullptr);
        EXPECT_EQ(callbacks, way == ENDED ? 1 : 0);

        s.play();
        ASSERT_NE(s.stream, nullptr) << "the file did not open again";
        EXPECT_EQ(playingMusic(), &s);
        if (way == REPLACED) {
            EXPECT_EQ(next.stream, nullptr) << "the track it cut in turn keeps its handle";
        }
        long from = out->size();
        out->waitFor(from, 4096);
        EXPECT_GT(out->peak(from, 4096), 3000);
        s.stop();
    }

    // A copy of a music opens its own handle: the original leaving the slot cannot pull the
    // data from under the copy.
    Sound original(tune.c_str(), 2);
    Sound copy(&original);
    ASSERT_NE(copy.stream, nullptr);
    EXPECT_NE(copy.stream, original.stream);
    original.play();
    copy.play();
    EXPECT_EQ(original.stream, nullptr);
    EXPECT_EQ(playingMusic(), &copy);
    long from = out->size();
    out->waitFor(from, 8192);
    EXPECT_GT(out->peak(from, 8192), 3000);
    copy.stop();

    // A file that never opened keeps no name to try again: it stays silent and quiet.
    Sound missing((std::string(dir) + "/none.ogg").c_str());
    testing::internal::CaptureStderr();
    missing.play();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(missing.stream, nullptr);
    EXPECT_EQ(playingMusic(), nullptr);
}

TEST_F(SoundOut, VolumeScalesTheOutputAndZeroIsSilent)
{
    std::string beep = wav("beep.wav", 1.0, 20000);
    Sound s(beep.c_str());
    s.setVolume(1);
    int full = peakWhilePlaying(s);
    s.stop();
    s.setVolume(0.5f);
    int half = peakWhilePlaying(s);
    s.stop();
    s.setVolume(0);
    int none = peakWhilePlaying(s);
    EXPECT_GT(full, 10000);
    EXPECT_NEAR(static_cast<double>(half) / full, 0.5, 0.05);
    EXPECT_EQ(none, 0);
}

TEST_F(SoundOut, CopySharesTheDataButStopsOnlyItsOwnVoice)
{
    std::string beep = wav("beep.wav", 3);
    Sound original(beep.c_str(), true);
    original.setVolume(0.25f);
    Sound copy(&original);
    EXPECT_EQ(copy.sample, original.sample);
    EXPECT_EQ(copy.type, 3);
    EXPECT_FLOAT_EQ(copy.volume, 0.25f);
    original.play();
    copy.play();
    EXPECT_NE(copy.channel, original.channel);
    copy.stop();
    EXPECT_EQ(Mix_Playing(copy.channel), 0);
    EXPECT_EQ(Mix_Playing(original.channel), 1);
    // A channel that another sound took over is not the old owner's to stop.
    int ch = original.channel;
    original.stop();
    Sound third(&original);
    third.play();
    if (third.channel == ch) {
        original.stop();
        EXPECT_EQ(Mix_Playing(ch), 1);
    }
    third.stop();
}

TEST(SoundOff, EveryCallIsANoOpAndUpdateChangesNothing)
{
    ASSERT_FALSE(working);
    callbacks = 0;
    Sound s("/none/tune.ogg");
    Sound copy(&s);
    EXPECT_EQ(s.type, 0);
    s.setStopCallback(countEnd);
    s.play();
    s.setVolume(0.5f);
    s.setFinished();
    EXPECT_FALSE(s.isFinished());
    updateAudio();
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(s.running);
    s.stop();
    copy.play();
    uninitAudio();
    EXPECT_FALSE(working);
}

TEST(SoundList, EveryConstructedSoundIsListedUntilReleased)
{
    Sound* a = new Sound("/none/a.wav");
    Sound* b = new Sound(a);
    EXPECT_EQ(allsounds->sound, b);
    EXPECT_EQ(allsounds->next->sound, a);
    delete b;
    EXPECT_EQ(allsounds->sound, a);
    delete a;
    for (soundlist* l = allsounds; l; l = l->next)
        EXPECT_NE(l->sound, a);
}

TEST(EndsWith, ComparesTheEndIgnoringCase)
{
    EXPECT_TRUE(endsWith("musics/a.MP3", "mp3"));
    EXPECT_TRUE(endsWith("mp3", "MP3"));
    EXPECT_FALSE(endsWith("p3", "mp3"));
    EXPECT_FALSE(endsWith("a.mp3x", "mp3"));
    EXPECT_TRUE(endsWith("", ""));
}

} // namespace
