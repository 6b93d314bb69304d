// Render harness kit, weapons: pilots with shots in flight, lines and trails set straight
// into their pools (no firing needed), a sheet of every ship's weapon and armed matches.
#ifndef ZARNU_GL_HARNESS_ASEET_H
#define ZARNU_GL_HARNESS_ASEET_H

// Pilot i's pools as a few frames of holding fire leave them, from its ship's projectile
// values: shots ahead of the ship, ship 13's charge ball, ship 4's shell with an earlier
// shell's fragments, the zap, beam, pulse and lightning lines, and a glowing exhaust trail.
void asetaAseet(int i);

// Every ship's weapon in a 6 x 4 grid, seen from above in the flat camera.
void piirraAsearkki();

// The 16-pilot match of asetaOttelu with every pilot's weapon in flight and shields and
// tanks at assorted levels (one pilot overkilled below 0).
void asetaAseOttelu(int cammode, int detail);

// A credit match of six pilots, armed, with credits on their panels.
void asetaLuottoOttelu();

#endif
