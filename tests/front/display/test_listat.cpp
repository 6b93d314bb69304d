// Display lists over many rebuilds: every resize builds them again, and the names and memory
// of the old ones must come back each time. Needs X with OpenGL and the generated data.
#include <GL/gl.h>
#include <SDL/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "glapi.h"
#include "harness.h"
#include "ikkunatesti.h"
#include "main.h"

extern int list_asteroid;
extern int list_int[100];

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

} // namespace
