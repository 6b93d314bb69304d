// Graphics set-up, texture slots, team colours, bitmap text and the display-list tables.
// Free of GL headers, so menus and simulation code can name these without pulling GL in.
#ifndef GLAPI_H
#define GLAPI_H

#include "Define.h"

struct SDL_Surface;

// --- Textures (glapi.cpp) ---
struct SDL_Surface;
// Decodes an image file, or gives null and the reason in `syy`. Only a regular file is
// opened: a named pipe or a device in its place would hold the start up for ever.
SDL_Surface* avaaKuva(const char* polku, const char*& syy);
extern unsigned int texture[TEKSTUUREJA]; // GL texture names by slot; 0 = slot never filled
extern unsigned int tiimitexture;         // the team ring, also in slot 42
extern float letterwidth[256];            // advance of each character, in glyph half-widths

// --- Display lists (aluspiirto.cpp) ---
extern int list_asteroid;                 // the asteroid sphere, list 1
extern int list_int[100];                 // list_int[i] = i + 2: ship parts, flowers, mushroom, arrow
extern float nuolirot;                    // spin of the menu arrow, degrees

// Indices of list_int, shared by the list builders and the drawing code. A ship of
// several lists has them in drawing order.
enum MalliLista {
    LISTA_LAATIKKO = 0,          // box from -1 to 1 (drawCube)
    LISTA_PRISMA = 1,            // triangular prism (drawTri)
    LISTA_ALUS2 = 2,
    LISTA_ALUS4_RUNKO = 3,       // ship 4: hull, before the rotor
    LISTA_ALUS1 = 4,
    LISTA_ALUS4_SIIPI = 5,       // ship 4: wing and jets, after the rotor
    LISTA_ALUS6_RUNKO = 6,       // ship 6: hull, leaves the matrix on the turret ring
    LISTA_ALUS6_TORNI = 7,       // ship 6: turret
    LISTA_ALUS7 = 8,
    LISTA_ALUS8 = 9,             // leaves the matrix on the egg sac
    LISTA_ALUS9 = 10,
    LISTA_ALUS3 = 11,
    LISTA_ALUS5 = 12,
    LISTA_ALUS0_RUNKO = 13,      // ship 0: hull
    LISTA_ALUS0_KUPU = 14,       // ship 0: canopy
    LISTA_ALUS0_MOOTTORIT = 15,  // ship 0: engine pods and barrels
    LISTA_ALUS10 = 16,
    LISTA_ALUS11 = 17,
    LISTA_ALUS12_RUNKO = 18,     // ship 12: hull, leaves the matrix on the engine
    LISTA_KUKKA_SININEN = 19,    // flowers of fixed colours
    LISTA_KUKKA_PUNAINEN = 20,
    LISTA_KUKKA_VIOLETTI = 21,
    LISTA_KUKKA_TIIMI = 22,      // flower in the caller's colour
    LISTA_SIENI = 23,            // mushroom
    LISTA_NUOLI = 24,            // menu arrow
    LISTA_ALUS12_LOPPU = 25,     // ship 12: closes the state after the engine light
    LISTA_ALUS13 = 26,
    LISTA_ALUS14_RUNKO = 27,     // ship 14: hull
    LISTA_ALUS14_MOOTTORI = 28,  // ship 14: engine block in the drawing code's colour
    LISTA_ALUS15_RUNKO = 29,     // ship 15: body, legs and dome
    LISTA_ALUS15_LIEKIT = 30,    // ship 15: flames
    LISTA_ALUS15_SUOJA = 31,     // ship 15: the shielded form
    LISTA_ALUS16_RUNKO = 32,     // ship 16: body, leaves the matrix at the tail root
    LISTA_ALUS16_PYRSTO = 33,    // ship 16: tail
    LISTA_ALUS17 = 34,
    LISTA_ALUS18_RUNKO = 35,     // ship 18: body
    LISTA_ALUS18_KIPINA = 36,    // ship 18: one spark quad
    LISTA_ALUS19 = 37,
    LISTA_ALUS20 = 38,
    LISTA_ALUS21 = 39,
    LISTA_ALUS21_VARJO = 40,     // ship 21 without colours, the intro's shadow
    LISTA_ALUS22 = 41,
    LISTA_ALUS23 = 42,
    LISTA_PLANEETTA = 43,        // the spiked planet, built by its drawing code
    MALLILISTOJA = 44,           // indices in one list set
};

// Level-of-detail sets. The full set is list_int; the coarser sets hold the same models with
// thinner tessellation of the geometry that is ours (ship parts, flower petals), for models
// that are small on the screen. Lists a coarse set does not rebuild are the full ones.
enum MalliTaso {
    TASO_TAYSI = 0,              // hangar, selection and victory screens, close-ups
    TASO_KESKI = 1,              // a ship of a match
    TASO_KARKEA = 2,             // a ship only a few pixels across
    TASO_LATTIA = 3,             // none of our own geometry: the renderer's floor, for benchmarks
    MALLITASOJA = 4,
};
// The GL name of list i in set taso.
int malliLista(MalliLista i, int taso);
// The set for a model of radius `sade` (model units) under the current model-view matrix,
// by the radius it has on the screen.
int mallitasoRuudulla(float sade);
// Pixels on the screen per unit at point (x, y, z) under the current matrices (0: not known).
float pikseliaYksikolle(float x, float y, float z);
// The set for a model whose radius on the screen is `pikselit` pixels.
int mallitasoPikseleista(float pikselit);
// A set every model takes regardless of its size; -1 (the default): chosen by size.
extern int mallitasoPakotettu;
// Builds the floor set (TASO_LATTIA) for the current context; setLists does not.
void rakennaLattiaListat();

// --- Ship drawing flags (Alus_piirra.cpp) ---
extern bool debugmode;                    // no team ring or name under the ships
extern bool varjomode;                    // the intro draws a ship as its shadow
// How far the model of ship laji reaches above its centre when it heads up, in ship radii.
float mallinYlareuna(int laji);

// Fresh GL context: fixed state, projection, textures and display lists.
void setupOpengl(int width, int height);
// New window size: viewport and projection, then textures and lists again.
void ReSizeGLScene(int width, int height);
// Fills every texture slot and the catalogue's texture fields; a missing file ends the program.
void LoadGLTextures();
void LoadGLFont();
// Starts decoding, on a thread of its own, the font, the files named in `ennen` (the intro's
// pictures) and every file LoadGLTextures loads, in that order; start-up calls it once the
// settings are read, so the decoding runs while the window opens and the intro is set up.
void esilataaKuvat(const char* const* ennen, int ennenMaara);
// The decoded image of `polku` from that thread, waiting for it if need be; null when the file
// is not (or no longer) among them or did not decode there: the caller loads it itself. Each
// decoded image is handed out once.
SDL_Surface* otaEsiladattu(const char* polku);
void generateTeamJuttu(unsigned int* name);
// Sets the current GL colour to the team's colour; unknown teams are opaque red.
void valitseVari(int tiimi);

// Text from the font texture, first glyph centred at (x, y, z), glyphs 2 (or 2 * koko) units square.
void gl_println(float x, float y, float z, const char* text);
void gl_println(float x, float y, float z, const char* text, float koko);
// The text of gl_println without a matrix of its own: the glyphs are placed by their advances
// from (x, y, z), so the texts of one panel go to the renderer as one batch instead of a draw
// per glyph. For what a match draws every frame (panels, scores, names); rounding may move a
// glyph's edge by a pixel, so the close-up screens keep gl_println.
void tekstiEranaan(float x, float y, float z, const char* text, float koko);
// Length of the text in glyph half-widths: drawn width = 2 * size * gl_pituus(text).
double gl_pituus(const char* text);

// Builds every display list for the current context and detail setting.
void setLists();
// setLists unless this context already holds the lists for the current detail setting: the
// catalogue, the intro and the GL set-up each ask, and one build per context serves them all.
void varmistaListat();
// Compiles the 24 ship models.
void alusPiirto();
void drawCube();
// A textured square of half-size s facing +z, one unit above the current origin: the sprite
// of projectiles, puffs, little men and glowing fragments.
void piirraSprite(float s);
// The corners of that square centred on (x, y), one unit above z, turned by the angle whose
// cosine and sine are c and sn: many sprites in one glBegin(GL_QUADS) instead of a matrix each.
void spriteKulmat(float x, float y, float z, float s, float c = 1, float sn = 0);
void drawTri();

#endif
