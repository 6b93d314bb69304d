// Render harness kit: a real GL window under X, the game's records set up for drawing,
// pictures read back from the frame buffer and written as PNG.
#ifndef ZARNU_GL_HARNESS_H
#define ZARNU_GL_HARNESS_H

#include <cstddef>
#include <vector>

// An RGB picture, rows from the top.
struct Kuva {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* px(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * w + x) * 3]; }
    int kirkkaus(int x, int y) const { return px(x, y)[0] + px(x, y)[1] + px(x, y)[2]; }
};

// Sheets of panels: a unit vector at `asteet` degrees; a panel's viewport with the match's
// perspective; the "ship N" label under a panel.
struct Suuntavektori {
    float x, y;
};
Suuntavektori suuntaan(float asteet);
void solu(int x, int y, int w, int h);
void nimilappu(int laji, float x, float y, float z, float koko);
// A camera 30 units above the game plane over (x, y): about 31 pixels per unit at 1024x768.
void lahikamera(float x, float y);

// Opens (or re-opens at a new size) the window and sets up the GL state; the working
// folder becomes the run folder so the textures are found. False when there is no display.
bool avaaIkkuna(int w, int h);
// Settings, pilots, catalogue and world, once per process.
void alustaPeli();
// New detail level: display lists are built again.
void asetaTaso(int detail);
// Every pilot out of the picture (dead), debris cleared, camera over the centre.
void tyhjaAreena(int cammode);
// A 16-pilot match: one pilot per team, a mix of ships, some thrusting, one assembling,
// a cloud of debris; the camera follows as in a match.
void asetaOttelu(int cammode);
// Pilot i alive at (x, y) on ship laji, heading kulma.
void asetaLentaja(int i, int laji, float x, float y, float kulma, int tiimi);

Kuva lueKuva();
bool tallennaPng(const char* polku, const Kuva& kuva);
// Where world point (x, y, z) lands in the picture (rows from the top), with the current matrices.
void ruudulle(double x, double y, double z, double& px, double& py);

// Sheets: every ship in a 6 x 4 grid, from above as in a match or at the selection angle,
// at rest or thrusting.
void piirraHangaari(bool valintakulma, bool kaasu = false);
// The 24 ships side by side at the size a match shows them.
void piirraPelikoko();
// Every ship's special projectiles a few frames after use, against a target pilot, in a 6 x 4
// grid seen from above (harness_erikoiset.cpp).
void piirraErikoisarkki();
// Every printable character and some sample lines.
void piirraTekstinayte();
// The intro at frame f (crossing fly-by on ship type risteilija); suljeIntro gives its GL state back.
void piirraIntro(int f, int risteilija);
void suljeIntro();

// The match world of an objective mode (2, 3, 4): the 16-pilot match with its flowers or
// mushroom, asteroids and little men in view, and scores on the display (harness_maailma.cpp).
void asetaTavoiteOttelu(int tila);
// The 16-pilot match after `ruutuja` frames of the real frame step with every trigger held.
void asetaTulitaistelu(int ruutuja);
// The first match of a new player: pilot 1 at the keys against three computers on their own
// teams in mode `tila`, with three deaths in the statistics (pilot 3 by its own shot 4.5 s ago,
// pilot 4 by the planet 2 s ago and assembling, pilot 2 by pilot 1 just now, still dead) and,
// in an objective mode, one second since the start.
void asetaEnsimmainenOttelu(int tila);
// A finished match for the victory screen: an objective win (tila 2..4) or a credit win (0)
// of the odd-numbered half of `pelaajia` pilots.
void asetaVoitto(int tila, int pelaajia = 6);

#endif
