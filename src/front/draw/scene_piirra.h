// Drawing one picture of a match: camera, background, pilots, planet, border, debris, HUD.
#ifndef SCENE_PIIRRA_H
#define SCENE_PIIRRA_H

// The planet's spin, degrees; it grows with every drawn frame, not with the simulation.
extern float xrot, yrot, zrot;

// Draws the match world and the head-up display, advances the planet spin, swaps buffers.
void drawFrame(int framecount);
// One live pilot as the frame draws it: ship, projectiles, specials, slime, trail, lines.
class Player;
void piirraLentaja(Player& p);
// The picture of drawFrame without the spin step and the swap (for tools that read pixels).
void piirraKuva();
// The match light: white specular material, light 0 with diffuse 0.8 in front of the arena.
void otteluValo();
// The spiked planet at the centre of the arena.
void drawPlanet();
// Spikes per latitude ring of the planet, pole to pole.
void laskePiikit(int maarat[8]);

// The asteroids and the little men (scene_piirra_asteroidit.cpp).
void piirraAsteroidit();
void piirraPikkumiehet();
// The objects of the objective mode being played, in the world, and its score display in the
// head-up frame (scene_piirra_tavoitteet.cpp).
void piirraTavoitteet();
void piirraTavoiteGraffat();
// The score display the three objective modes share, with the mode's title.
void piirraTiimiPisteet(const char* otsikko);

#endif
