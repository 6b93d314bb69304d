// How each ship's primary projectiles fly and hit: one row per ship, read by the projectile
// step (Player_padit.cpp) and by the projectile-against-projectile contacts
// (Player_padit_tormays.cpp).
#ifndef PLAYER_PADIT_H
#define PLAYER_PADIT_H

#include "Alus.h"
#include "Pati.h"

class Player;

// Trait bits of a ship's row.
enum Patipiirre : unsigned {
    IKAA_MASTERILLA = 1u << 0,       // only a master counts the lifetime down; a client keeps
                                     // the projectile until the host removes it
    OSUU_OMISTAJAAN = 1u << 1,       // the shots can hit their own pilot
    PLANEETTA_MASTERILLA = 1u << 2,  // the planet removes or pulls them on a master only, and
                                     // does not pull what it removes
    OMAT_ERIKOISET_OHI = 1u << 3,    // the pilot's own special projectiles pass through each other
};

struct Patilaki {
    unsigned piirteet;  // Patipiirre bits
    // Before the move: nudges at the walls.
    void (*ennenLiiketta)(Pati& s);
    // The move itself; null moves by the velocity.
    void (*liike)(const Player& p, Pati& s);
    // After the move, before the planet: spin, the shell's walls and burst.
    void (*liikkeenJalkeen)(Player& p, int i);
    // What a hit of slot i does to the pilot it touched.
    void (*osuma)(Player& p, int i, Player& kohde);
    // After the hits: steering.
    void (*ohjaus)(Player& p, Pati& s);
};

const Patilaki& patilaki(const Alus& a);

// Squared reach of a projectile of ship `ampuja` against a pilot on ship `kohde`.
double osumaraja2(const Alus& kohde, const Alus& ampuja);

// Slots of a pool in use: the indices below `maksimi` (a whole number stored as a double),
// never more than the pool holds.
int paikkoja(double maksimi, int kapasiteetti);

// Held for the length of one movement pass of the frame (each pilot's flight, projectiles and
// projectile contacts in slot order). Within it, the projectiles of a pilot move, appear or
// change pool only in that pilot's own step, which lets the contact tests of the pass share
// one picture of the pilots still to come.
struct PatiKierros {
    PatiKierros();
    ~PatiKierros();
    PatiKierros(const PatiKierros&) = delete;
    PatiKierros& operator=(const PatiKierros&) = delete;
};

#endif
