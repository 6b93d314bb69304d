// The intro's sequence: set-up, its loop at 150 cloth steps a second, one picture per pass,
// and the clean-up that leaves the GL state as the intro found it.
#include "lippu.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <cstdio>

#include "Menu.h"
#include "Sets.h"
#include "aikaleimat.h"
#include "audio.h"
#include "glapi.h"
#include "kangas.h"
#include "main.h"

unsigned int texturet[5];
int texturecount = 5;
int lipputekstuuri = 1;
float light0ambient[4] = {0.2f, 0.2f, 0.2f, 1};
float light0diffuse[4] = {0.9f, 0.9f, 0.9f, 1};
float light0specular[4] = {1, 1, 1, 1};
float light0position[4] = {7, 10, 0, 0};
int demoframe = 0;

namespace {

const float LIPPU_FPS = 150;
Uint32 demoalku = 0;     // SDL ticks at the start of the intro
bool tilaTallessa = false;

void lippuProjektio(int width, int height)
{
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(65, 1.0, 0.1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The intro's frame due now by its own clock.
int eraantynytFreimi()
{
    currenttime = static_cast<int>(SDL_GetTicks()) - starttime;
    return static_cast<int>((SDL_GetTicks() - demoalku) * calculatefps / 1000.0);
}

} // namespace

void loadTexture(const char* filename, unsigned int* nimi)
{
    const char* syy = nullptr;
    SDL_Surface* kuva = otaEsiladattu(filename);
    if (!kuva)
        kuva = avaaKuva(filename, syy);
    if (!kuva)
        missingDataFile(filename, syy);
    const SDL_PixelFormat* f = kuva->format;
    const bool rgb = f->BytesPerPixel == 3 && f->Rmask == 0x0000ff && f->Gmask == 0x00ff00 && f->Bmask == 0xff0000;
    if (!rgb || kuva->pitch != ((kuva->w * 3 + 3) & ~3)) {
        SDL_FreeSurface(kuva);
        missingDataFile(filename, "not a 24-bit RGB image");
    }
    if (*nimi == 0)
        glGenTextures(1, nimi);
    glBindTexture(GL_TEXTURE_2D, *nimi);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, kuva->w, kuva->h, 0, GL_RGB, GL_UNSIGNED_BYTE, kuva->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    SDL_FreeSurface(kuva);
}

const char* const lipunKuvat[2] = {"textures/ground.png", "textures/alkukuva_256.png"};

void loadTextures()
{
    loadTexture(lipunKuvat[0], &texturet[0]);
    loadTexture(lipunKuvat[1], &texturet[lipputekstuuri]);
}

void Init()
{
    // Everything the intro changes goes back when it ends (lopetaLippu): the menus after it
    // set only part of the state themselves.
    if (!tilaTallessa) {
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        tilaTallessa = true;
    }
    glLightfv(GL_LIGHT0, GL_AMBIENT, light0ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light0diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, light0specular);
    glLightfv(GL_LIGHT0, GL_POSITION, light0position);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.4f, 0.4f, 0.8f, 1);
    glEnable(GL_LIGHTING);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    // The ships and flowers are scaled models: their normals must stay unit length.
    glEnable(GL_NORMALIZE);
    for (int i = 0; i < texturecount; i++)
        texturet[i] = 0;
    glGenTextures(texturecount, texturet);
    varmistaListat();
    loadTextures();
    luoDisplayListat();
    Reshape(screenwidth, screenheight);
}

void Reshape(int width, int height)
{
    screenwidth = width;
    screenheight = height;
    lippuProjektio(width, height);
}

void piirraLippuKuva()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    lippuProjektio(screenwidth, screenheight);
    draw();
    // The intro runs for minutes: after its first two seconds the key that ends it is shown.
    if (demoframe >= 2 * LIPPU_FPS)
        vihjeRivi("Enter: skip");
    glFlush();
}

void Display()
{
    piirraLippuKuva();
    SDL_GL_SwapBuffers();
}

void runGL()
{
    int piirretty = 0;
    aikaleima("intro");
    for (;;) {
        processEvents();
        if (entterpressed || escpressed) {
            aikaleima("introend");
            const double sekunnit = (SDL_GetTicks() - demoalku) / 1000.0;
            std::printf("Demofps:=%f\n", sekunnit > 0 ? piirretty / sekunnit : 0.0);
            return;
        }
        int freimi;
        while ((freimi = eraantynytFreimi()) <= demoframe)
            SDL_Delay(1);
        updateAudio();
        // The cloth keeps its 150 steps a second however slowly the pictures come.
        while (demoframe < freimi) {
            demoframe++;
            calculate(demoframe);
        }
        Display();
        aikaleima("intropicture");
        piirretty++;
    }
}

void lopetaLippu()
{
    glDeleteLists(101, 8);
    glDeleteTextures(texturecount, texturet);
    for (int i = 0; i < texturecount; i++)
        texturet[i] = 0;
    if (tilaTallessa) {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
        tilaTallessa = false;
    }
}

int AlotaLippu()
{
    Init();
    demoalku = SDL_GetTicks();
    demoframe = 0;
    alustaLippu();
    calculatefps = LIPPU_FPS;
    runGL();
    calculatefps = sets->fps;
    lopetaLippu();
    return 0;
}
