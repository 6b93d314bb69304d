// Test helpers for sound: tiny WAV files written at run time and the disk audio driver's output.
#ifndef TEST_AUDIO_APU_H
#define TEST_AUDIO_APU_H

#include <SDL/SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio.h"

namespace aaniapu {

inline void put16(std::FILE* f, int v)
{
    std::fputc(v & 0xFF, f);
    std::fputc((v >> 8) & 0xFF, f);
}

inline void put32(std::FILE* f, uint32_t v)
{
    put16(f, static_cast<int>(v & 0xFFFF));
    put16(f, static_cast<int>(v >> 16));
}

// A mono 16-bit 44.1 kHz sine, faded in and out so it starts and ends at zero.
inline bool writeWav(const std::string& path, double seconds, double hz = 440, double amplitude = 12000)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const uint32_t frames = static_cast<uint32_t>(seconds * 44100);
    std::fputs("RIFF", f);
    put32(f, 36 + frames * 2);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);
    put16(f, 1);
    put16(f, 1);
    put32(f, 44100);
    put32(f, 44100 * 2);
    put16(f, 2);
    put16(f, 16);
    std::fputs("data", f);
    put32(f, frames * 2);
    for (uint32_t i = 0; i < frames; i++) {
        double fade = std::fmin(1.0, std::fmin(i, frames - i) / 441.0);
        put16(f, static_cast<int>(amplitude * fade * std::sin(2 * M_PI * hz * i / 44100)));
    }
    std::fclose(f);
    return true;
}

// The mixer writes to a file through SDL's disk driver, faster than real time.
class DiskAudio {
public:
    std::string file;

    explicit DiskAudio(const std::string& dir) : file(dir + "/mix.raw")
    {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        oldDriver = old ? old : "";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);
        initAudio();
    }
    ~DiskAudio()
    {
        uninitAudio();
        if (oldDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", oldDriver.c_str(), 1);
        std::remove(file.c_str());
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    long size() const
    {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        if (!f)
            return 0;
        std::fseek(f, 0, SEEK_END);
        long n = std::ftell(f);
        std::fclose(f);
        return n;
    }
    // Waits until at least `bytes` more output exist after `from`, calling updateAudio() meanwhile.
    void waitFor(long from, long bytes) const
    {
        for (int i = 0; i < 2000 && size() < from + bytes; i++) {
            updateAudio();
            SDL_Delay(2);
        }
    }
    // Largest absolute sample of the output from byte `from` on (16-bit stereo).
    int peak(long from, long bytes) const
    {
        std::FILE* f = std::fopen(file.c_str(), "rb");
        if (!f)
            return -1;
        std::fseek(f, from, SEEK_SET);
        std::vector<int16_t> buf(static_cast<size_t>(bytes / 2));
        size_t n = std::fread(buf.data(), 2, buf.size(), f);
        std::fclose(f);
        int p = 0;
        for (size_t i = 0; i < n; i++)
            p = std::max(p, std::abs(static_cast<int>(buf[i])));
        return p;
    }

private:
    std::string oldDriver;
};

} // namespace aaniapu

#endif
