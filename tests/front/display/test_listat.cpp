// Display lists over many rebuilds: every resize builds them again, and the names and memory
// of the old ones must come back each time. Needs X with OpenGL and the generated data.
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Alustuksia.h"
#include "Sets.h"
#include "glapi.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "lippu.h"
#include "main.h"

extern int list_asteroid;
extern int list_int[100];

// Builds of the whole set, seen as the 50 names each build reserves on its way to GL.
static int rakennuksia = 0;

extern "C" GLuint glGenLists(GLsizei maara)
{
    static auto oikea = reinterpret_cast<GLuint (*)(GLsizei)>(dlsym(RTLD_NEXT, "glGenLists"));
    if (maara == 50)
        rakennuksia++;
    return oikea(maara);
}

namespace {

class Listat : public IkkunaTesti<640, 480> {};

// Names in use as display lists, counted up to the first name never handed out.
int listoja()
{
    GLuint loppu = glGenLists(1);
    glDeleteLists(loppu, 1);
    int n = 0;
    for (GLuint i = 1; i < loppu; i++)
        n += glIsList(i) ? 1 : 0;
    return n;
}

long residentKt()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long koko = 0, resident = 0;
    int luettu = std::fscanf(f, "%ld %ld", &koko, &resident);
    std::fclose(f);
    return luettu == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

TEST_F(Listat, RebuildsReuseTheOldListNamesAndKeepEveryList)
{
    ReSizeGLScene(640, 480);
    const int ensin = listoja();
    long muisti = residentKt();
    for (int i = 0; i < 200; i++)
        setLists();
    long muistiJalkeen = residentKt();
    ReSizeGLScene(800, 600);
    const int jalkeen = listoja();
    std::printf("200 rebuilds: display lists %d -> %d, resident %ld -> %ld kB\n", ensin, jalkeen, muisti,
                muistiJalkeen);
    EXPECT_EQ(jalkeen, ensin) << "each rebuild keeps the lists of the one before";
    EXPECT_TRUE(glIsList(static_cast<GLuint>(list_asteroid)));
    for (int i = 0; i <= 42; i++)
        EXPECT_TRUE(glIsList(static_cast<GLuint>(list_int[i]))) << "list_int[" << i << "]";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ReSizeGLScene(screenwidth, screenheight);
}

// Start-up asks for the lists three times (the catalogue, the intro's set-up, the GL set-up):
// one build serves the context. A resize builds them again; the settings' apply (a GL set-up
// in the same context) builds only when the detail setting changed.
TEST_F(Listat, BuiltOncePerContextAtStartUpAgainOnResizeAndNewDetail)
{
    // A context of its own has none of the game's lists.
    glDeleteLists(1, 300);
    ASSERT_FALSE(glIsList(static_cast<GLuint>(list_asteroid)));
    rakennuksia = 0;
    alota();
    LoadGLFont();
    Init();
    lopetaLippu();
    setupOpengl(screenwidth, screenheight);
    EXPECT_EQ(rakennuksia, 1);
    // (The planet's list is built by its drawing code when first drawn.)
    for (int i = 0; i < LISTA_PLANEETTA; i++)
        EXPECT_TRUE(glIsList(static_cast<GLuint>(list_int[i]))) << "list_int[" << i << "]";

    ReSizeGLScene(screenwidth, screenheight);
    EXPECT_EQ(rakennuksia, 2);
    setupOpengl(screenwidth, screenheight);
    EXPECT_EQ(rakennuksia, 2);
    sets->detail = 1;
    setupOpengl(screenwidth, screenheight);
    EXPECT_EQ(rakennuksia, 3);
    sets->detail = 3;
    setupOpengl(screenwidth, screenheight);
    EXPECT_EQ(rakennuksia, 4);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
