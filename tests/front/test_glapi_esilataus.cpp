// Pictures decoded ahead on their own thread: the taker gets what a decode of its own gives,
// each picture once, and a named pipe or a missing file is left to the taker without blocking.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "glapi.h"

namespace {

TEST(Esilataus, TakerGetsTheDecodedPictureOnceAndOddFilesAreLeftToIt)
{
    char dir[] = "/tmp/zarnu_esilataus_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string kuva = std::string(dir) + "/kuva.bmp", putki = std::string(dir) + "/putki.bmp",
                      puuttuu = std::string(dir) + "/puuttuu.bmp";
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 4, 24, 0x0000ff, 0x00ff00, 0xff0000, 0);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < s->h * s->pitch; i++)
        static_cast<unsigned char*>(s->pixels)[i] = static_cast<unsigned char>(i * 7);
    ASSERT_EQ(SDL_SaveBMP(s, kuva.c_str()), 0);
    SDL_FreeSurface(s);
    ASSERT_EQ(mkfifo(putki.c_str(), 0600), 0);

    // The pipe comes first: were it opened there, nothing after it would ever decode. The
    // picture is listed twice, as start-up lists the font: one decoded copy for each load.
    const char* const ennen[] = {putki.c_str(), puuttuu.c_str(), kuva.c_str(), kuva.c_str()};
    alarm(20);
    esilataaKuvat(ennen, 4);
    SDL_Surface* saatu = otaEsiladattu(kuva.c_str());
    alarm(0);
    ASSERT_NE(saatu, nullptr);
    SDL_Surface* oma = IMG_Load(kuva.c_str());
    ASSERT_NE(oma, nullptr);
    EXPECT_EQ(saatu->w, 8);
    EXPECT_EQ(saatu->h, 4);
    ASSERT_EQ(saatu->pitch, oma->pitch);
    EXPECT_EQ(std::memcmp(saatu->pixels, oma->pixels, static_cast<size_t>(oma->h * oma->pitch)), 0);
    SDL_Surface* toinen = otaEsiladattu(kuva.c_str());
    ASSERT_NE(toinen, nullptr) << "the second copy";
    EXPECT_NE(toinen, saatu);
    SDL_FreeSurface(toinen);
    EXPECT_EQ(otaEsiladattu(kuva.c_str()), nullptr) << "handed out more often than listed";
    EXPECT_EQ(otaEsiladattu(putki.c_str()), nullptr);
    EXPECT_EQ(otaEsiladattu(puuttuu.c_str()), nullptr);
    EXPECT_EQ(otaEsiladattu("textures/never_listed.png"), nullptr);
    SDL_FreeSurface(saatu);
    SDL_FreeSurface(oma);
    std::remove(kuva.c_str());
    std::remove(putki.c_str());
    rmdir(dir);
}

} // namespace
