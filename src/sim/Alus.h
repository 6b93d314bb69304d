// The ship type record: the catalogue holds 24 of them and every pilot embeds a copy.
#ifndef ALUS_H
#define ALUS_H

class Sound;

// A copy borrows the four sound pointers; the catalogue owns the sounds.
class Alus {
public:
    double patienergia;      // energy of each primary projectile at launch
    double epatienergia;     // the same for special projectiles
    Sound* ampumisaani;      // primary fire sound (null = none)
    Sound* osumisaani;       // primary hit sound
    Sound* eampumisaani;     // special fire sound
    Sound* eosumisaani;      // special hit sound
    unsigned int texture;    // GL texture of the model, for kinds that use one
    unsigned int patitexture;
    unsigned int texture2;
    unsigned int epatitexture;
    bool patihajottaa;       // a primary projectile destroys projectiles it touches
    bool epatihajottaa;
    bool epatiVoiHajota;     // a special projectile can be destroyed by others
    bool patiVoiHajota;
    double nopeus;           // thrust per frame
    double paino;            // mass
    double kaantonopeus;     // degrees per frame
    double epatisade;
    double ampumisnopeus;    // frames between two shots
    double patiaika;         // primary projectile life, frames
    double maxpadit;         // primary slots used (whole number)
    double maxepadit;        // special slots used
    double patinopeus;
    double patisade;         // radius, or reach of a beam
    double edamage;
    double epatipotkasu;
    double sade;             // ship radius
    double patipotkasu;
    double easefuel;
    double easekesto;
    double easenopeus;
    double easevauhti;
    double damage;
    double energia;          // full energy
    double jalkikoko;        // exhaust puff size
    double fuel;             // full tank
    double tankkaus;         // fuel regained per frame
    double patifuel;         // fuel per primary shot
    int aselaji;             // weapon kind = numero
    int easelaji;            // special kind = numero
    double pistemaara;       // price in credits
    int numero;              // 0..23
    char nimi[15];

    Alus();

    // Draws this ship type at (x, y, z), heading kulma, turret asekulma, with pilot numero2's state.
    void piirra(float x, float y, float z, float kulma, float asekulma, int numero2);
};

#endif
