// Graphics set-up, texture slots, team colours, bitmap text and the display-list tables.
// Free of GL headers, so menus and simulation code can name these without pulling GL in.
#ifndef GLAPI_H
#define GLAPI_H

#include "Define.h"

// --- Textures (glapi.cpp) ---
extern unsigned int texture[TEKSTUUREJA]; // GL texture names by slot; 0 = slot never filled
extern unsigned int tiimitexture;         // the team ring, also in slot 42
extern float letterwidth[256];            // advance of each character, in glyph half-widths

// --- Display lists (aluspiirto.cpp) ---
extern int list_asteroid;                 // the asteroid sphere, list 1
extern int list_int[100];                 // list_int[i] = i + 2: ship parts, flowers, mushroom, arrow
extern float nuolirot;                    // spin of the menu arrow, degrees

// --- Ship drawing flags (Alus_piirra.cpp) ---
extern bool debugmode;                    // no team ring or name under the ships
extern bool varjomode;                    // the intro draws a ship as its shadow

// Fresh GL context: fixed state, projection, textures and display lists.
void setupOpengl(int width, int height);
// New window size: viewport and projection, then textures and lists again.
void ReSizeGLScene(int width, int height);
// Fills every texture slot and the catalogue's texture fields; a missing file ends the program.
void LoadGLTextures();
void LoadGLFont();
void generateTeamJuttu(unsigned int* name);
// Sets the current GL colour to the team's colour; unknown teams are opaque red.
void valitseVari(int tiimi);

// Text from the font texture, first glyph centred at (x, y, z), glyphs 2 (or 2 * koko) units square.
void gl_println(float x, float y, float z, const char* text);
void gl_println(float x, float y, float z, const char* text, float koko);
// Length of the text in glyph half-widths: drawn width = 2 * size * gl_pituus(text).
double gl_pituus(const char* text);

// Builds every display list for the current context and detail setting.
void setLists();
// Compiles the 24 ship models.
void alusPiirto();
void drawCube();
void drawTri();

#endif
