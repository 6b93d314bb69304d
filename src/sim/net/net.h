// The wire records of a network match: each game record packed into a fixed little-endian
// byte form, one kirjota.../lue... pair per record, written on a bounds-checked cursor.
#ifndef NET_H
#define NET_H

class Player;
struct Pati;
struct CPiste;
struct SPiste;

// A cursor over a byte buffer. A write past the end writes nothing and sets `ylivuoto`;
// a read past the end reads zeros and sets it. Callers check the flag once per record.
struct Kursori {
    unsigned char* data;
    int koko;
    int kohta;
    bool ylivuoto;
};

Kursori kursori(void* data, int koko);
// Bytes from the cursor's place to the end.
int jaljella(const Kursori& k);

void kirjotaTavu(Kursori& k, int arvo);
void kirjotaShort(Kursori& k, int arvo);          // low 16 bits, little-endian
void kirjotaFloat(Kursori& k, float arvo);        // IEEE-754 single, little-endian
void kirjotaTavut(Kursori& k, const void* data, int n);
int lueTavu(Kursori& k);                          // 0..255
int lueMerkkitavu(Kursori& k);                    // -128..127
int lueShort(Kursori& k);                         // -32768..32767
float lueFloat(Kursori& k);
void lueTavut(Kursori& k, void* data, int n);

// --- Records that exist only for the wire ---

// A projectile born on the host.
struct netPati {
    float x, y, xv, yv, kulma;
    char pelaaja;            // owning pilot
    unsigned short pati;     // slot in the owner's projectile array
    float r, g, b;
};

// A projectile that died on the host.
struct kuolevaPati {
    short pati;
    char pelaaja;
};

// A little man's news for the network clients: where it is, how long it lives, what it carries.
struct pikkumiessiirto {
    float x, y, energia;
    short aika;      // free while below 1
    short numero;    // its slot in pikkumies
};

// An explosion position; the network host sends these to its clients as they are.
struct asteroidipox {
    float x, y;
};

// A slime blob stuck on a pilot, relative to the pilot.
struct limajuttu {
    float x, y;
    short player;
    short kohta;     // slot in that pilot's slime array
};

struct VictoryPlayer {
    short pisteet;
    short numero;
};

// The match-start facts at the end of the lobby state.
struct AlkuTiedot {
    char gamemode;
    short mpcredits;
    float fps;
};

// One pilot's buttons.
struct napit {
    char ylos, alas, left, right, fire, ease;
};

// Sizes of the records on the wire; readers step through a message with them.
extern int coordkoko;
extern int netpatikoko;
extern int kuolevapatikoko;
extern int asteroidikoko;
extern int patikoko;
extern int pikkumieskoko;
extern int asteroidipoxkoko;
extern int limakoko;
extern int cpistekoko;
extern int spistekoko;
const int VICTORYPLAYERKOKO = 4;
const int ALKUTIEDOTKOKO = 7;

// Every writer returns the bytes written, every reader the bytes consumed: the record's
// size, or 0 when the cursor had no room for the whole record. A reader that returns 0
// has changed nothing of its record.
int kirjotaCoords(Kursori& msg, const Player* player);
int lueCoords(Player* player, Kursori& msg);
int kirjotaNetpati(Kursori& msg, const netPati* pati);
int lueNetpati(netPati* pati, Kursori& msg);
int kirjotaKuolevapati(Kursori& msg, const kuolevaPati* pati);
int lueKuolevapati(kuolevaPati* pati, Kursori& msg);
int kirjotaAsteroidi(Kursori& msg, const Pati* pati);
int lueAsteroidi(Pati* pati, Kursori& msg);
int kirjotaPati(Kursori& msg, const Pati* pati);
int luePati(Pati* pati, Kursori& msg);
int kirjotaPikkumiessiirto(Kursori& msg, const pikkumiessiirto* siirto);
int luePikkumiessiirto(pikkumiessiirto* siirto, Kursori& msg);
int kirjotaLimajuttu(Kursori& msg, const limajuttu* pati);
int lueLimajuttu(limajuttu* pati, Kursori& msg);
int kirjotaAsteroidipox(Kursori& msg, const asteroidipox* ast);
int lueAsteroidipox(asteroidipox* ast, Kursori& msg);
int kirjotaCPiste(Kursori& msg, const CPiste* piste);
int lueCPiste(CPiste* piste, Kursori& msg);
int kirjotaSPiste(Kursori& msg, const SPiste* piste);
int lueSPiste(SPiste* piste, Kursori& msg);
int kirjotaVictoryPlayer(Kursori& msg, const VictoryPlayer* v);
int lueVictoryPlayer(VictoryPlayer* v, Kursori& msg);
int kirjotaAlkuTiedot(Kursori& msg, const AlkuTiedot* a);
int lueAlkuTiedot(AlkuTiedot* a, Kursori& msg);

// The scaling rules, shared by the records and their tests.
// float × scale truncated towards zero, the low 16 bits kept.
int skaalattuShort(float arvo, float skaala);
// The same, limited to -32760..32760 first.
int rajattuShort(float arvo, float skaala);
// trunc(value × 255) within 0..255.
int osuusTavu(float arvo);

#endif
