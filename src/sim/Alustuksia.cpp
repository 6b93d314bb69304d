// Fills the ship catalogue from its tables and sets up the world that exists from start-up.
#include "Alustuksia.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Sets.h"
#include "audio.h"
#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "scene.h"
#include "sieni.h"

// Null at first, so the delete[] in uusiMerkkitaulu does nothing on the first call of alota().
unsigned char* netpatilahetetaan = nullptr;
unsigned char* netepatilahetetaan = nullptr;

namespace {

// The dots of stars 0..74: columns from x = -60, rows down from y = 50.
const char* const kirjaimet[] = {
    "RRRR    W       W  ZZZZZZ",
    "R   R   W       W      Z ",
    "R   R   W       W      Z ",
    "R   R   W       W     Z  ",
    "RRRR    W       W    Z   ",
    "R R     W       W        ",
    "R  R    W   W   W   Z    ",
    "R  R    W  W W  W  Z     ",
    "R   R   W W   W W  Z     ",
    "R   R   WW     WW Z      ",
    "R   R   W       W ZZZZZZ ",
};

// Copies one row from each of the three value tables into the record. The texture fields and the
// sound pointers are not touched here.
void taytaAlus(Alus& a, int n)
{
    const RunkoRivi& r = alusrungot[n];
    const AseRivi& p = alusaseet[n];
    const EaseRivi& e = aluseaseet[n];
    // strcpy does not check the length: `nimi` has 15 bytes, so a name may have at most 14
    // characters.
    std::strcpy(a.nimi, n == 14 || n == 23 ? "ulpex" : "Ulpex");
    a.numero = a.aselaji = a.easelaji = n;

    a.nopeus = r.nopeus;
    a.paino = r.paino;
    a.kaantonopeus = r.kaantonopeus;
    a.sade = r.sade;
    a.energia = r.energia;
    a.fuel = r.fuel;
    a.tankkaus = r.tankkaus;
    a.jalkikoko = r.jalkikoko;
    a.pistemaara = r.pistemaara;

    a.damage = p.damage;
    a.patienergia = p.patienergia;
    a.patinopeus = p.patinopeus;
    a.patisade = p.patisade;
    a.patiaika = p.patiaika;
    a.ampumisnopeus = p.ampumisnopeus;
    a.maxpadit = p.maxpadit;
    a.patifuel = p.patifuel;
    a.patipotkasu = p.patipotkasu;
    a.patihajottaa = p.patihajottaa;
    a.patiVoiHajota = p.patiVoiHajota;

    a.edamage = e.edamage;
    a.epatienergia = e.epatienergia;
    a.epatisade = e.epatisade;
    a.maxepadit = e.maxepadit;
    a.epatipotkasu = e.epatipotkasu;
    a.epatihajottaa = e.epatihajottaa;
    a.epatiVoiHajota = e.epatiVoiHajota;
    a.easefuel = e.easefuel;
    a.easekesto = e.easekesto;
    a.easenopeus = e.easenopeus;
    a.easevauhti = e.easevauhti;
}

// Ships must be handled in ascending order, since a copied slot reads the pointer of an earlier
// ship that has to be filled already.
void luoAanet(int n)
{
    for (int k = 0; k < AANIPAIKKOJA; k++) {
        const AaniSolu& s = alusaanet[n].paikka[k];
        // A reference to the pointer inside the record, so the assignments below change the
        // catalogue itself. A slot with neither a file nor a source stays null.
        Sound*& kohde = alusAani(alus[n], k);
        kohde = nullptr;
        if (s.tiedosto) {
            char polku[128];
            std::snprintf(polku, sizeof(polku), "sounds/%s", s.tiedosto);
            kohde = new Sound(polku, s.looppaa);
        } else if (s.kopioAlus >= 0) {
            kohde = new Sound(alusAani(alus[s.kopioAlus], s.kopioPaikka));
        }
    }
}

// Frees the old table and returns a zeroed one, so the caller must store the result over the
// pointer it passed. The cast makes the multiplication run in size_t.
unsigned char* uusiMerkkitaulu(unsigned char* vanha, int paikkoja)
{
    delete[] vanha;
    return new unsigned char[static_cast<size_t>(paikkoja) * PELAAJIA]();
}

} // namespace

// Returns the pointer by reference so that callers can set the slot as well as read it. Any value
// other than the first three gives the special hit sound.
Sound*& alusAani(Alus& a, int paikka)
{
    switch (paikka) {
    case AMPUMIS: return a.ampumisaani;
    case OSUMIS: return a.osumisaani;
    case EAMPUMIS: return a.eampumisaani;
    default: return a.eosumisaani;
    }
}

void setSoundVolumes()
{
    for (int n = 0; n < ALUKSIA; n++)
        for (int k = 0; k < AANIPAIKKOJA; k++) {
            Sound* s = alusAani(alus[n], k);
            // Silent slots are null and skipped. A factor of 0.5 with the setting at 80 gives a
            // volume of 0.4.
            if (s)
                s->setVolume(static_cast<float>(alusaanet[n].paikka[k].kerroin * sets->soundvolume / 100));
        }
}

void alustaTahdet()
{
    int i = 0;
    for (int rivi = 0; rivi < 11; rivi++)
        for (int sarake = 0; kirjaimet[rivi][sarake]; sarake++) {
            // `i` runs on across the rows. The pattern has exactly 75 dots: further ones would be
            // dropped, and with fewer the last of these stars would keep their old values.
            if (kirjaimet[rivi][sarake] == ' ' || i >= 75)
                continue;
            Star& s = star[i++];
            // One column is one unit to the right and one row one unit down: the first W, in row 0
            // and column 8, lands at (-52, 50).
            s.x = -60 + sarake;
            s.y = 50 - rivi;
            s.z = -10;
            s.r = 0.6 + random(100) / 1000;
            s.g = 0.6 + random(100) / 1000;
            s.b = s.g;
            s.koko = 0.3;
        }
    for (i = 75; i < TAHTIA; i++) {
        Star& s = star[i];
        s.x = random(1280) - 640;
        s.y = random(960) - 480;
        s.z = -180 - random(10000) / 200;
        s.r = 0.9 + random(100) / 1000;
        s.g = 0.75 + random(250) / 1000;
        s.b = s.g;
        s.koko = 1;
    }
}

void alustaAsteroidit()
{
    for (Pati& a : asteroidi) {
        a.koko = static_cast<float>(0.8 + random(50) / 100);
        a.alku = static_cast<float>(random(10000) / 10);
        // Spin values for the tumbling, not colours.
        a.r = static_cast<float>(random(300) / 100 - 1.5);
        a.g = static_cast<float>(random(300) / 100 - 1.5);
        a.b = static_cast<float>(random(300) / 100 - 1.5);
        a.energia = 10;
        do {
            // Drawn again while both coordinates are within 40 of the centre: (30, -20) is
            // rejected, (10, 200) is kept.
            a.x = static_cast<float>(random(640) - 320);
            a.y = static_cast<float>(random(640) - 320);
        } while (std::fabs(a.x) <= 40 && std::fabs(a.y) <= 40);
        // Never straight away from the centre: an asteroid must cross the arena.
        do {
            // The position must be settled first, as the heading is compared with its bearing. At
            // (100, 0) a velocity of (0.2, 0.05) points about 14 degrees off the bearing, under
            // the 30 of PI / 6, and is drawn again; (0.1, 0.2) at about 63 degrees is kept. Speeds
            // above 0.5 are also redrawn.
            a.xv = static_cast<float>(random(1000) / 2000 - 0.25);
            a.yv = static_cast<float>(random(1000) / 2000 - 0.25);
        } while (std::fabs(std::atan2(a.yv, a.xv) - std::atan2(a.y, a.x)) < PI / 6 ||
                 std::sqrt(a.xv * a.xv + a.yv * a.yv) > 0.5);
    }
}

void (*rakennaListat)() = nullptr;

// Must run once before alota(), which writes through these pointers. The trailing () zeroes the
// debris and the stars; Alus clears itself in its constructor.
void luoTietueet()
{
    alus = new Alus[ALUKSIA];
    sirpale = new Sirpale[sirpaleita]();
    star = new Star[TAHTIA]();
}

void alustaPilotitJaNimet()
{
    for (int i = 0; i < PELAAJIA; i++) {
        double r = random(1000.0);
        player[i].asetaAlus(alus[1]);
        // Scales 0..1000 to a ship index: with 24 types, 500 gives 12. The test on the next line
        // catches r = 1000, which would give 24, one past the catalogue.
        int laji = static_cast<int>(r / 1000 * ALUKSIA);
        player[i].uudestaan(alus[laji < ALUKSIA ? laji : ALUKSIA - 1]);
        std::snprintf(netnick[i], sizeof(netnick[i]), "player %i", i + 1);
        // Each pilot has a row of names for all the slots, so the number in the text follows `j`,
        // not `i`.
        for (int j = 0; j < PELAAJIA; j++)
            std::snprintf(tcpnick[i][j], sizeof(tcpnick[i][j]), "player %i", j + 1);
    }
}

// Needs the settings and the records of luoTietueet(). The catalogue comes first because the
// projectile maxima, and from them the mark tables, are worked out from it.
void alota()
{
    for (int n = 0; n < ALUKSIA; n++) {
        taytaAlus(alus[n], n);
        // With `dserver` set no Sound is created and the slots are nulled instead, so code that
        // tests the pointer finds no sound.
        if (!dserver)
            luoAanet(n);
        else
            for (int k = 0; k < AANIPAIKKOJA; k++)
                alusAani(alus[n], k) = nullptr;
    }
    if (!dserver)
        setSoundVolumes();

    // Reset so that a repeated call takes the maxima from the catalogue alone. They set the size
    // of the mark tables below, which must hold the largest projectile count of any ship.
    maksimipadit = 0;
    maksimiepadit = 0;
    for (int n = 0; n < ALUKSIA; n++) {
        if (alus[n].maxpadit > maksimipadit)
            maksimipadit = static_cast<int>(alus[n].maxpadit);
        if (alus[n].maxepadit > maksimiepadit)
            maksimiepadit = static_cast<int>(alus[n].maxepadit);
    }
    netpatilahetetaan = uusiMerkkitaulu(netpatilahetetaan, maksimipadit);
    netepatilahetetaan = uusiMerkkitaulu(netepatilahetetaan, maksimiepadit);

    // The second condition keeps the loop inside the pilot array whatever `players` holds. Slots
    // from `players` upwards are left as they were.
    for (int i = 0; i < players && i < PELAAJIA; i++) {
        Player& p = player[i];
        p.numero = i;
        p.kuolema = 0;
        p.pylos = p.palas = p.pleft = p.pright = p.pfire = p.pease = false;
        p.ihmispelaaja = sets->ihminen[i];
        p.tiimi = sets->team[i];
    }

    for (Pati& m : pikkumies)
        m.aika = 0;
    alustaTahdet();
    alustaAsteroidit();
    // The pointer is tested because it stays null until the drawing side sets it, and calling it
    // then would crash.
    if (!dserver && rakennaListat)
        rakennaListat();
    alustaDPisteet();
    alustaCPisteet();
    alustaSPisteet();
    for (pikkumiessiirto& s : siirrot)
        s.aika = 0;
}
