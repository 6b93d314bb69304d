// The intro: a cloth flag with the title picture waving on a pole over a meadow, the
// credit line and the title on the ground, ships flying past, flat shadows, a drifting camera.
#ifndef LIPPU_H
#define LIPPU_H

extern unsigned int texturet[5];   // [0] ground, [1] flag
extern int texturecount;           // names generated at start: 5
extern int lipputekstuuri;         // the flag's slot in texturet: 1
extern float dist, rotX, rotY;     // camera of the current frame
extern float alkux, alkuy, alkuz;  // start of the diagonal fly-by
extern int anumero;                // ship type of the crossing fly-by
extern float light0ambient[4], light0diffuse[4], light0specular[4], light0position[4];
extern int demoframe;              // the intro's frame number, 150 a second from its start

// The whole intro, from set-up to the key that ends it; returns 0.
int AlotaLippu();
void Init();
void runGL();
void Display();
void Reshape(int width, int height);
void draw();
void drawPole();
void drawGround();
void varjoOperaatio();
void loadTextures();
// The intro's pictures: the ground, then the flag.
extern const char* const lipunKuvat[2];
void loadTexture(const char* filename, unsigned int* nimi);
void luoDisplayListat();

// Camera distance and angles for frame f, into dist, rotX and rotY.
void lippuKamera(int f);
// One picture into the back buffer, without the swap (Display swaps).
void piirraLippuKuva();
// Frees the intro's textures and lists and gives back the GL state it found.
void lopetaLippu();

#endif
