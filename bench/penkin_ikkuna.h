// The window the drawing benchmarks draw into: 1024 x 768 with OpenGL under the X display,
// the run folder as the working folder (for the textures), and a 16-pilot match set up.
#ifndef PENKIN_IKKUNA_H
#define PENKIN_IKKUNA_H

#include <SDL/SDL.h>
#include <unistd.h>

#include <cstdlib>

#include "../tests/sim/ottelun_tietueet.h"
#include "main.h"

// False without a display or the generated data. The intro's shadows need a stencil buffer.
inline bool avaaPenkinIkkuna(bool stensiili)
{
    if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) < 0)
        return false;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (stensiili)
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    screenwidth = 1024;
    screenheight = 768;
    if (!SDL_SetVideoMode(screenwidth, screenheight, 0, SDL_OPENGL) || chdir(ZARNU_RUN_DIR) != 0)
        return false;
    std::srand(7);
    luoOttelu(3, PELAAJIA);
    return true;
}

#endif
