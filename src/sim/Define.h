// Fixed sizes and constants shared by every module of the game.
#ifndef DEFINE_H
#define DEFINE_H

// Degrees to radians always uses the single-precision value of pi, so that
// every machine of a network match turns the same angles into the same sines.
#define PI 3.1415927f

#define PELAAJIA 16        // pilot slots, whatever the number in play
#define ALUKSIA 24         // ship types in the catalogue
#define TAHTIA 500         // background stars
#define ASTEROIDEJA 20     // asteroids
#define PIKKUMIEHIA 200    // little men
#define SIIRTOJA 10        // little-man updates per network frame
#define LIMOJA 30          // slime blobs that can stick to one ship
#define KAASUJALKIA 5      // puffs in one exhaust trail
#define VIIVOJA 60         // flying line segments per pilot
#define HANTAA 12          // tail joints
#define TEKSTUUREJA 45     // texture slots

// The arena plane, in world units, with the planet at the origin.
#define AREENA_X 160
#define AREENA_Y 120

#endif
