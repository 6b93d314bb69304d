// The generated data folder: every file the game loads is there and decodes through the
// same SDL libraries the game uses, at the sizes and levels the game needs.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <glob.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Sets.h"

namespace {

#if ZARNU_HAVE_DATA
// The switch is a constant tested at run time, not an #if around the tests, so the test bodies are
// compiled in both configurations and show up as skipped when the data is not built.
const bool kHaveData = true;
#else
const bool kHaveData = false;
#endif

// Turns a path relative to the run folder into a full one. The result is a temporary, so a caller
// that needs a C string uses c_str() within the same expression.
std::string runPath(const std::string& rel) { return std::string(ZARNU_RUN_DIR) + "/" + rel; }

// -1 dBFS of a 16-bit sample: the loudest any sound or track may get.
const double kPeakLimit = 32767.0 * std::pow(10.0, -1.0 / 20.0);

// One picture and what it must satisfy; size stands for both width and height.
struct TextureCase {
    const char* file;
    int size;
    bool additive;  // drawn with additive blending: its border must be pure black
};

const TextureCase kTextures[] = {
    {"textures/pati22.png", 64, true},    {"textures/pati0.png", 64, true},
    {"textures/pati1.png", 64, true},     {"textures/jalki.png", 64, true},
    {"textures/tottero1.png", 128, false}, {"textures/alus5_2.png", 64, true},
    {"textures/sucker.png", 64, true},    {"textures/pikku.png", 64, true},
    {"textures/pati6.png", 128, true},    {"textures/pati20.png", 64, true},
    {"textures/Ohjus.png", 64, true},     {"textures/pati8.png", 32, true},
    {"textures/muna.png", 64, true},      {"textures/galax.png", 512, true},
    {"textures/aukko.png", 128, true},    {"textures/galax2.png", 256, true},
    {"textures/teksti.png", 1024, true},  {"textures/teksti_256.png", 256, true},
    {"textures/tausta2.png", 1024, false}, {"textures/tausta2_256.png", 256, false},
    {"textures/tausta3.png", 1024, false}, {"textures/tausta3_256.png", 256, false},
    {"textures/alkukuva.png", 1024, false}, {"textures/alkukuva_256.png", 256, false},
    {"textures/pati15.png", 64, true},    {"textures/alus20.png", 256, false},
    {"textures/epati18.png", 64, true},   {"textures/meteor2.png", 512, false},
    {"textures/electric.png", 256, false}, {"textures/epati20.png", 64, true},
    {"textures/ground.png", 512, false},
};

TEST(DataTextures, EveryTextureLoadsAsSquareRgbOfItsSize)
{
    // Skipping comes before any loading, so a build without data does not report missing files as
    // failures.
    if (!kHaveData) GTEST_SKIP() << "data not built in this configuration";
    for (const TextureCase& t : kTextures) {
        SCOPED_TRACE(t.file);
        SDL_Surface* s = IMG_Load(runPath(t.file).c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, t.size);
        EXPECT_EQ(s->h, t.size);
        // A power of two has a single bit set, so clearing its lowest bit leaves zero: 512 & 511
        // is 0, while 500 & 499 is 496.
        EXPECT_EQ(s->w & (s->w - 1), 0) << "not a power of two";
        EXPECT_EQ(s->format->BitsPerPixel, 24) << "the game uploads 3 bytes per texel";
        // Additive blending adds the texel to what is on screen, so black leaves it unchanged; a
        // lit border would show the square outline of the picture. The depth is tested again
        // because a failed EXPECT does not stop the test and the walk below steps 3 bytes per
        // texel.
        if (t.additive && s->format->BitsPerPixel == 24) {
            SDL_LockSurface(s);
            const Uint8* px = static_cast<const Uint8*>(s->pixels);
            int lit = 0, centre = 0;
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x) {
                    // Rows are found by pitch, which is in bytes and may include padding after the
                    // last texel, so w * 3 could land in the wrong place.
                    const Uint8* p = px + y * s->pitch + x * 3;
                    bool edge = x == 0 || y == 0 || x == s->w - 1 || y == s->h - 1;
                    // The OR is nonzero as soon as one channel is, so a border texel of 0,0,1
                    // already counts as lit. No tolerance is allowed.
                    if (edge && (p[0] | p[1] | p[2])) ++lit;
                    // Counts bright texels anywhere in the picture, not just in its middle. The
                    // sum runs from 0 to 765: 50,50,50 gives 150 and does not count, 51,50,50
                    // does. This keeps an all-black picture from passing on its border alone.
                    if (p[0] + p[1] + p[2] > 150) ++centre;
                }
            SDL_UnlockSurface(s);
            EXPECT_EQ(lit, 0) << "border texels are not black";
            EXPECT_GT(centre, 0) << "no bright shape";
        }
        SDL_FreeSurface(s);
    }
}

TEST(DataTextures, IconIs32By32)
{
    if (!kHaveData) GTEST_SKIP() << "data not built in this configuration";
    SDL_Surface* s = SDL_LoadBMP(runPath("icon.bmp").c_str());
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_EQ(s->w, 32);
    EXPECT_EQ(s->h, 32);
    SDL_FreeSurface(s);
}

// Opens SDL_mixer on the disk driver writing to `rawFile` as fast as the CPU allows, so a
// whole track is decoded by SDL_mixer itself in a moment.
class MixerOutput {
public:
    // The environment has to be set before SDL_Init, because SDL picks its audio driver from it
    // there. The old driver name is saved first so that the destructor can put it back for later
    // tests in the same process.
    explicit MixerOutput(const std::string& rawFile)
    {
        save("SDL_AUDIODRIVER", oldDriver, hadDriver);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", rawFile.c_str(), 1);  // no delay: mixes as fast as it can
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        // The rate, sample format and channel count are relied on elsewhere: measure() divides by
        // 44100 and the tests read interleaved 16-bit stereo. A buffer of 4096 frames lasts 4096 /
        // 44100 = 93 ms.
        ok = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 4096) == 0;
    }
    ~MixerOutput()
    {
        // The mixer is closed before the audio subsystem it runs on, and not at all if it never
        // opened.
        if (ok) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (hadDriver) setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }
    bool ok = false;

private:
    // Keeps "not set" apart from "set to an empty value", so that the destructor can unset the
    // variable in the first case. The text is copied because the setenv that follows may
    // invalidate the pointer getenv returned.
    static void save(const char* name, std::string& value, bool& had)
    {
        const char* v = std::getenv(name);
        had = v != nullptr;
        if (v) value = v;
    }
    std::string oldDriver;
    bool hadDriver = false;
};

// Result of measure(). The -200 defaults stay in place when there is nothing to measure, so a
// silent buffer fails the "too quiet" checks instead of producing the logarithm of zero.
struct Level {
    double peak = 0;         // largest sample magnitude
    double loudnessDb = -200; // mean power of the 400 ms blocks above -50 dBFS
    double rmsDb = -200;      // power over the whole buffer
    double firstSound = 0, lastSound = 0;  // seconds: first and last sample above -50 dBFS
};

// Takes interleaved samples at 44100 Hz. Peak, first and last sound and the overall power are
// taken over single samples of all channels; the loudness is taken over blocks of whole frames.
Level measure(const std::vector<Sint16>& lr, int channels)
{
    Level l;
    // An amplitude ratio, hence the division by 20: 32767 * 10^-2.5 is about 103.6, so a sample of
    // 104 counts as sound and 103 does not.
    const double floor = 32767.0 * std::pow(10.0, -50.0 / 20.0);
    size_t frames = lr.size() / size_t(channels);
    long first = -1, last = -1;
    for (size_t i = 0; i < lr.size(); ++i) {
        // Widened before taking the magnitude, so -32768 gives 32768 and cannot overflow 16 bits.
        double a = std::abs(double(lr[i]));
        l.peak = std::max(l.peak, a);
        if (a > floor) {
            if (first < 0) first = long(i);
            last = long(i);
        }
    }
    // The sample index becomes a frame number by integer division: in stereo, index 88201 is frame
    // 44100, which is 1.0 s. A buffer without sound reports 0 for both times and so has a length
    // of 0.
    l.firstSound = first < 0 ? 0 : double(first / channels) / 44100.0;
    l.lastSound = last < 0 ? 0 : double(last / channels) / 44100.0;
    double all = 0;
    for (Sint16 v : lr) all += double(v) * v;
    // An empty buffer also has a sum of 0, so this test guards the division as well as the
    // logarithm.
    if (all > 0) l.rmsDb = 10 * std::log10(all / double(lr.size()) / (32767.0 * 32767.0));
    const size_t block = 17640;  // 0.4 s
    double sum = 0;
    int n = 0;
    // Blocks do not overlap and a shorter remainder at the end is left out. A buffer under 0.4 s
    // has no block at all and keeps a loudness of -200, so short effects have to be judged by
    // rmsDb.
    for (size_t b = 0; b + block <= frames; b += block) {
        double p = 0;
        for (size_t i = b * channels; i < (b + block) * channels; ++i) p += double(lr[i]) * lr[i];
        p /= double(block * channels) * 32767.0 * 32767.0;
        // Here p is a power ratio, so -50 dB is 10^-5, the square of the amplitude ratio used
        // above. Leaving quiet blocks out keeps pauses and fades from pulling a track's loudness
        // down.
        if (p > std::pow(10.0, -5.0)) { sum += p; ++n; }
    }
    // Averages the powers, not the decibels: blocks of 0.01 and 0.001 average 0.0055, which is
    // -22.6 dB and not -25.
    if (n > 0) l.loudnessDb = 10 * std::log10(sum / n);
    return l;
}

// The file name is without folder and extension; the test adds both. A sound that loops is judged
// by its join, the others by how quietly they start and end.
struct SoundCase {
    const char* file;
    double minSeconds, maxSeconds;
    bool loops;
};

// Every effect file the ship catalogue loads.
const SoundCase kSounds[] = {
    {"a_0_ampumis", 0.05, 0.5, false},  {"a_0_eampumis", 0.2, 1.5, false}, {"a_1_ampumis", 0.1, 1.0, false},
    {"a_1_osumis", 0.1, 1.0, false},    {"a_2_eampumis", 1.0, 3.0, false}, {"a_3_ampumis", 0.05, 0.5, false},
    {"a_3_eosumis", 0.1, 1.0, false},   {"a_4_ampumis", 0.2, 1.5, false},  {"a_4_eampumis", 0.1, 1.0, false},
    {"a_4_eosumis", 0.1, 1.5, false},   {"a_5_ampumis", 0.2, 1.5, false},  {"a_5_osumis", 0.2, 1.5, false},
    {"a_6_eampumis", 0.2, 1.5, false},  {"a_7_ampumis", 0.3, 2.0, false},  {"a_9_ampumis", 0.5, 3.0, true},
    {"a_10_ampumis", 0.05, 0.5, false}, {"a_10_eampumis", 0.2, 1.5, false}, {"a_11_ampumis", 0.1, 0.8, false},
    {"a_11_eosumis", 0.1, 1.0, false},  {"a_13_ampumis", 0.2, 1.5, false}, {"a_13_osumis", 0.1, 1.0, false},
    {"a_13_eampumis", 0.1, 1.0, false}, {"a_14_ampumis", 0.2, 1.5, false}, {"a_14_osumis", 0.1, 1.0, false},
    {"a_14_eampumis", 0.2, 1.5, false}, {"a_15_ampumis", 0.05, 0.8, false}, {"a_15_eampumis", 0.2, 1.5, false},
    {"a_16_ampumis", 0.1, 0.8, false},  {"a_16_osumis", 0.1, 0.8, false},  {"a_16_eampumis", 0.1, 1.0, false},
    {"a_17_ampumis", 0.05, 0.5, false}, {"a_17_osumis", 0.1, 0.8, false},  {"a_17_eampumis", 0.1, 0.8, false},
    {"a_17_eosumis", 0.2, 1.5, false},  {"a_18_ampumis", 0.1, 1.0, false}, {"a_18_eampumis", 0.2, 1.5, false},
    {"a_20_ampumis", 0.05, 0.5, false},
};

TEST(DataSounds, EveryEffectDecodesAudibleUnclippedAndClickFree)
{
    if (!kHaveData) GTEST_SKIP() << "data not built in this configuration";
    // Nothing is played here. The device is open because Mix_LoadWAV converts each file to the
    // format of the open device, which makes all the samples comparable.
    MixerOutput mixer("/dev/null");
    ASSERT_TRUE(mixer.ok) << Mix_GetError();
    std::vector<std::vector<Sint16>> decoded;
    for (const SoundCase& c : kSounds) {
        std::string path = runPath(std::string("sounds/") + c.file + ".wav");
        SCOPED_TRACE(path);
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
        // alen is in bytes, so half of it is the number of 16-bit samples over both channels. They
        // are copied out before the chunk and its buffer are freed.
        std::vector<Sint16> lr(s, s + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        // Two stereo frames are the least the step and join calculations below can work on.
        ASSERT_GE(lr.size(), 4u);
        double seconds = double(lr.size() / 2) / 44100.0;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        Level l = measure(lr, 2);
        EXPECT_LE(l.peak, kPeakLimit) << "louder than -1 dBFS";
        EXPECT_GT(l.rmsDb, -30.0) << "too quiet to hear";
        // Largest step between neighbouring samples inside the sound.
        int maxStep = 0;
        // Walks the left channel: in interleaved stereo the previous sample of the same channel is
        // two places back. Subtraction is done in int, so a full swing of 65535 fits.
        for (size_t i = 2; i < lr.size(); i += 2) maxStep = std::max(maxStep, std::abs(lr[i] - lr[i - 2]));
        if (c.loops) {
            // Played in a loop the last sample is followed by the first: that join must
            // be no bigger a step than the sound makes anyway.
            int join = std::abs(lr[0] - lr[lr.size() - 2]);
            EXPECT_LE(join, maxStep);
        } else {
            // The first entry is a left sample and the last a right one. The limit of 100 is about
            // -50 dBFS, close to the floor measure() uses.
            EXPECT_LE(std::abs(lr.front()), 100) << "starts with a click";
            EXPECT_LE(std::abs(lr.back()), 100) << "ends with a click";
        }
        // Stored in table order, and a failed load ends the test, so decoded[i] belongs to
        // kSounds[i] in the comparison below.
        decoded.push_back(lr);
    }
    // Each file is its own sound: none is a copy of another under a second name.
    for (size_t i = 0; i < decoded.size(); ++i)
        for (size_t j = i + 1; j < decoded.size(); ++j) {
            // Sounds of different length are taken as different without comparing samples.
            if (decoded[i].size() != decoded[j].size()) continue;
            double diff = 0;
            for (size_t k = 0; k < decoded[i].size(); ++k) diff += std::abs(decoded[i][k] - decoded[j][k]);
            // The mean difference per sample of two identical sounds is 0; 300 is a little under 1
            // % of full scale, so a copy with tiny changes is caught too.
            EXPECT_GT(diff / double(decoded[i].size()), 300.0) << kSounds[i].file << " sounds like " << kSounds[j].file;
        }
}

// Returns full paths, sorted by glob within the one pattern. A pattern with no match makes glob
// return nonzero and gives an empty list.
std::vector<std::string> globRun(const char* pattern)
{
    std::vector<std::string> out;
    glob_t g;
    if (glob(runPath(pattern).c_str(), 0, nullptr, &g) == 0)
        for (size_t i = 0; i < g.gl_pathc; ++i) out.push_back(g.gl_pathv[i]);
    globfree(&g);
    return out;
}

// What SDL_mixer has mixed since a track started, collected in its post-mix hook.
struct Capture {
    bool recording = false;
    std::vector<Sint16> lr;
};
Capture capture;

// Runs on SDL's audio thread with len in bytes. Buffers mixed before the track starts or after it
// has ended are dropped by the flag.
void collect(void*, Uint8* stream, int len)
{
    if (!capture.recording) return;
    const Sint16* s = reinterpret_cast<const Sint16*>(stream);
    capture.lr.insert(capture.lr.end(), s, s + len / 2);
    if (!Mix_PlayingMusic()) capture.recording = false;  // the buffer where the track ended is the last
}

// Decodes a whole music file with SDL_mixer's own music player, faster than real time.
bool decodeMusic(const std::string& path, std::vector<Sint16>& lr)
{
    // Each file gets a mixer of its own, closed on return by the destructor, after the music has
    // been freed.
    MixerOutput mixer("/dev/null");
    if (!mixer.ok) return false;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) return false;
    capture = Capture();
    Mix_SetPostMix(collect, nullptr);
    // Holding the audio lock over both steps keeps the hook from running between them; otherwise
    // the first buffer could be mixed while recording is still false and be lost.
    SDL_LockAudio();
    bool ok = Mix_PlayMusic(m, 1) == 0;
    capture.recording = ok;
    SDL_UnlockAudio();
    Uint32 start = SDL_GetTicks();
    // The unsigned subtraction stays right when the tick counter wraps. The limit of 60 s is real
    // time, not track time.
    while (ok && SDL_GetTicks() - start < 60000) {
        SDL_LockAudio();
        bool done = !capture.recording;
        SDL_UnlockAudio();
        if (done) break;
        SDL_Delay(2);
    }
    // Once the hook is removed the audio thread no longer touches capture, so the flag and the
    // samples can be read below without the lock.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(m);
    // If the time limit ended the wait, recording is still set and the decode counts as failed.
    ok = ok && !capture.recording;
    lr.swap(capture.lr);
    return ok;
}

TEST(DataMusic, PlaylistHasFourLongTracksInTwoFormatsAndATitleTune)
{
    if (!kHaveData) GTEST_SKIP() << "data not built in this configuration";
    // The patterns the playlist expands, in its order.
    const char* patterns[] = {"musics/*.mp3", "musics/*.s3m", "musics/*.ogg", "musics/*.xm", "musics/*.mod", "musics/*.it"};
    std::vector<std::string> tracks;
    int formats = 0;
    for (const char* p : patterns) {
        std::vector<std::string> found = globRun(p);
        // A format counts when its pattern finds at least one file, so four tracks of one kind
        // give 1 and fail the check below.
        if (!found.empty()) ++formats;
        tracks.insert(tracks.end(), found.begin(), found.end());
    }
    EXPECT_GE(tracks.size(), 4u);
    EXPECT_GE(formats, 2);
    struct Expect { std::string path; double minSeconds, maxSeconds; bool loops; };
    std::vector<Expect> all;
    for (const std::string& t : tracks) all.push_back({t, 90, 240, false});
    // The title tune lies in a subfolder, which the patterns above do not reach because * does not
    // match a slash. It is added by hand with its own length range.
    all.push_back({runPath("musics/StartMusic/start.mp3"), 20, 90, true});
    std::vector<double> loudness;
    for (const Expect& e : all) {
        SCOPED_TRACE(e.path);
        std::vector<Sint16> lr;
        ASSERT_TRUE(decodeMusic(e.path, lr)) << Mix_GetError();
        Level l = measure(lr, 2);
        // Length runs from the first to the last audible sample, so silence padded onto a track
        // cannot bring it up to the minimum.
        double seconds = l.lastSound - l.firstSound;
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
        EXPECT_LE(l.peak, kPeakLimit) << "louder than -1 dBFS";
        EXPECT_GT(l.loudnessDb, -30.0) << "too quiet";
        if (e.loops) {
            // Played again and again, the tune must not fall silent at either end (the
            // capture runs on up to one mixing buffer, 93 ms, after the end).
            double total = double(lr.size() / 2) / 44100.0;
            EXPECT_LT(l.firstSound, 0.1) << "silent start";
            // Of the 0.2 s allowed, up to 93 ms may be the capture running on, which leaves about
            // 107 ms for the tune itself.
            EXPECT_LT(total - l.lastSound, 0.2) << "silent end";
        }
        loudness.push_back(l.loudnessDb);
    }
    if (!loudness.empty()) {
        auto mm = std::minmax_element(loudness.begin(), loudness.end());
        // The spread is between the loudest and the quietest, with the title tune included: -14
        // and -16.5 dB would differ by 2.5 and fail.
        EXPECT_LE(*mm.second - *mm.first, 2.0) << "tracks differ in loudness by more than 2 dB";
    }
}

TEST(DataSettings, DefaultSettingsFileTurnsSoundAndMusicOn)
{
    if (!kHaveData) GTEST_SKIP() << "data not built in this configuration";
    Sets sets;
    ASSERT_NE(sets.loadFile(runPath("sets.txt").c_str()), 0);
    EXPECT_EQ(sets.efects, 1);
    EXPECT_EQ(sets.musics, 1);
    // A real match at once: pilot 1 at the keys against three computers, in a 1024 x 768 window.
    EXPECT_EQ(sets.width, 1024);
    EXPECT_EQ(sets.height, 768);
    EXPECT_EQ(sets.playermaara, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(sets.ihminen[i], i == 0) << "slot " << i;
    FILE* f = std::fopen(runPath("sets.txt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char tail[4] = {0, 0, 0, 0};
    // Reads the last four bytes in binary mode, so the closing "[]" and its CR LF are checked
    // exactly as stored.
    std::fseek(f, -4, SEEK_END);
    ASSERT_EQ(std::fread(tail, 1, 4, f), 4u);
    std::fclose(f);
    // The length is given because tail has no room for a terminating zero.
    EXPECT_EQ(std::string(tail, 4), std::string("[]\r\n"));
    // A free-for-all: every slot the reader takes a team from has a team of its own.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(sets.team[i], i) << "slot " << i;
}

#ifdef ZARNU_MAKE_SETS
// Reads in binary so that CR LF survives. A file that cannot be opened gives an empty string.
std::string readAll(const std::string& path)
{
    std::string s;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
            s.append(buf, n);
        std::fclose(f);
    }
    return s;
}

// The generator run in a scratch folder; `before` is written there as sets.txt first
// (`oldDefault`: a file earlier builds shipped; 1 all slots on the first team, 2 two human
// pilots of their own teams).
std::string runMakeSets(const char* before, int oldDefault)
{
    const bool writeOldDefault = oldDefault != 0;
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
    // X's.
    char dir[] = "/tmp/zarnu_makesets_XXXXXX";
    if (!mkdtemp(dir))
        return "mkdtemp failed";
    std::string file = std::string(dir) + "/sets.txt";
    if (writeOldDefault) {
        char here[4096];
        // saveFile takes no path, so the old default is put in the scratch folder by moving the
        // working directory there and back again.
        if (!getcwd(here, sizeof(here)) || chdir(dir) != 0)
            return "chdir failed";
        Sets old;
        old.efects = 1;
        old.musics = 1;
        // For kind 1 the loop body never runs and the teams stay as a new Sets has them; for kind
        // 2 slot i gets team i.
        for (int i = 0; oldDefault == 2 && i < 16; i++)
            old.team[i] = i;
        old.saveFile();
        if (chdir(here) != 0)
            return "chdir failed";
    } else if (before) {
        FILE* f = std::fopen(file.c_str(), "wb");
        std::fputs(before, f);
        std::fclose(f);
    }
    // The cd happens in the shell that system starts, so the test's own working directory stays
    // put; && keeps the generator from running elsewhere if the cd fails.
    std::string cmd = std::string("cd ") + dir + " && " + ZARNU_MAKE_SETS;
    int rc = std::system(cmd.c_str());
    // A failure comes back as text in place of the file's contents, so the caller's comparison
    // fails and the message can show up in it.
    std::string out = rc == 0 ? readAll(file) : "make_sets failed";
    // The file goes first because rmdir removes only an empty folder.
    std::remove(file.c_str());
    rmdir(dir);
    return out;
}

TEST(DataSettings, GeneratedDefaultIsAFreeForAllAndKeepsThePlayersFile)
{
    for (int oldDefault : {0, 1, 2}) {
        SCOPED_TRACE(oldDefault ? "an untouched default of earlier builds is replaced" : "no file yet");
        SCOPED_TRACE(oldDefault);
        std::string s = runMakeSets(nullptr, oldDefault);
        for (int i = 1; i <= 16; i++) {
            // The semicolon and line end are part of the search: without them "player1team=1"
            // would also be found in "player1team=16".
            std::string line = "player" + std::to_string(i) + "team=" + std::to_string(i) + ";\r\n";
            EXPECT_NE(s.find(line), std::string::npos) << line;
        }
        EXPECT_NE(s.find("soundeffects=1;\r\n"), std::string::npos);
        EXPECT_NE(s.find("musics=1;\r\n"), std::string::npos);
        for (const char* line : {"players=4;\r\n", "screenwidth=1024;\r\n", "screenheight=768;\r\n",
                                 "player1ihmispelaaja=1;\r\n", "player2ihmispelaaja=0;\r\n",
                                 "player3ihmispelaaja=0;\r\n", "player4ihmispelaaja=0;\r\n",
                                 "player5ihmispelaaja=0;\r\n"})
            EXPECT_NE(s.find(line), std::string::npos) << line;
    }
    const char* own = "screenwidth=800;\r\nplayer1team=3;\r\nplayer2team=3;\r\n[]\r\n";
    // Compares the whole file byte for byte. Its width and shared team 3 differ from the generated
    // default, so a rewrite would show.
    EXPECT_EQ(runMakeSets(own, 0), own) << "a file the player saved is never rewritten";
}
#endif

}  // namespace
