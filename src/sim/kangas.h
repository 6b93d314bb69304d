// The intro's flag: a mass-spring cloth of 35 x 25 particles hung from the pole by two
// corners, pushed by gravity and a slowly turning wind. Pure arithmetic, no drawing.
#ifndef KANGAS_H
#define KANGAS_H

const int LIPPU_SARAKKEITA = 35;                                     // columns, from the pole outward
const int LIPPU_RIVEJA = 25;                                         // rows, from the top
const int VERTEXEJA = LIPPU_SARAKKEITA * LIPPU_RIVEJA;               // 875
const int KOLMIOITA = 2 * (LIPPU_SARAKKEITA - 1) * (LIPPU_RIVEJA - 1); // 1632

// One cloth particle; particle (r, c) is vertexit[r * 35 + c].
struct vertex {
    float position[3];
    float force[3];          // gathered during the current step
    float v[3];              // displacement per step
    vertex* naapurit[8];     // 0..3 straight neighbours, 4..7 diagonal ones
    int naapureidenMaara;    // straight neighbours, from entry 0
    int naapureidenMaara2;   // diagonal neighbours, from entry 4
    float texCoord[2];
    int kolmiomaara;         // triangles touching the particle, at most 6
    int kolmiot[6];
    float normal[3];         // average of its triangles' normals
};

struct triangle {
    vertex* kulmat[3];
    float normal[3];         // unit normal
};

extern vertex vertexit[VERTEXEJA];
extern triangle trianglet[KOLMIOITA];
extern float tuulenvoimakkuus;   // wind strength
extern float tuulikulma;         // wind angle, radians
extern float hold1[3], hold2[3]; // edge vectors of the triangle being normalised
extern double lepoetaisyys;      // spring rest length, 6/35 as a float

// Builds particles, neighbour lists and triangles, and the first triangle normals.
void alustaLippu();
// One step of the cloth; framecount is the intro's frame number and drives the wind.
void calculate(int framecount);
// norm = (v1 x v2) / |v1 x v2|.
void normVectorProd(float* v1, float* v2, float* norm);
// Adds triangle kolmio to particle vertexi's list while it holds fewer than 6.
void lisaaKolmio(int kolmio, int vertexi);

#endif
