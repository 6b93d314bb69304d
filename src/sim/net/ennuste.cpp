// The client's prediction and smoothing of a network match: the own ship flown by its keys
// and corrected by the host's state, the others carried on through late messages, every
// correction eased in over a few frames.
#include "ennuste.h"

#include <cmath>
#include <cstring>

#include "Player_liiku.h"
#include "Sets.h"
#include "main.h"
#include "netav.h"

namespace {

// The turn from b to a by the shorter way, within -180..180, so an eased picture does not swing
// the long way round: 350 against 10 gives 340, then -20.
float kulmaEro(float a, float b)
{
    float d = a - b;
    while (d > 180)
        d -= 360;
    while (d < -180)
        d += 360;
    return d;
}

bool lentaa(int k)
{
    return player[k].kuolema <= 0;
}

// The own ship's flight on the pilot record, which keeps the host's state around it.
struct Lento {
    float x, y, xv, yv, kulma;
};

// ennustaLento works on a whole Player, so the flight is lent to the record for one step and the
// host's five values are put back after it. Without that the record would no longer hold the
// host's state.
void lenna(Player& p, Lento& l, unsigned char napit)
{
    const Lento host = {p.x, p.y, p.xvauhti, p.yvauhti, p.kulma};
    p.x = l.x;
    p.y = l.y;
    p.xvauhti = l.xv;
    p.yvauhti = l.yv;
    p.kulma = l.kulma;
    ennustaLento(p, napit & NAPPI_KAASU, napit & NAPPI_VASEN, napit & NAPPI_OIKEA);
    l = {p.x, p.y, p.xvauhti, p.yvauhti, p.kulma};
    p.x = host.x;
    p.y = host.y;
    p.xvauhti = host.xv;
    p.yvauhti = host.yv;
    p.kulma = host.kulma;
}

// The buttons as lueCoords left them in the record, put into NAPPI bits so that they compare
// directly with muutosNapit.
unsigned char kaiku(const Player& p)
{
    return static_cast<unsigned char>((p.kaasu ? NAPPI_KAASU : 0) | (p.joinleft ? NAPPI_VASEN : 0) |
                                      (p.joinright ? NAPPI_OIKEA : 0));
}

} // namespace

int omaPilotti(int paikallinen)
{
    if (!sets || paikallinen < 0 || paikallinen >= 4)
        return -1;
    char nikki[11] = {};
    std::memcpy(nikki, sets->nick[paikallinen], strnlen(sets->nick[paikallinen], 10));
    int loydetty = -1, pilotti = 0;
    for (int s = 0; s < playerslots && s < PELAAJIA; s++) {
        if (mpstatus[s] != SLOT_CPU && mpstatus[s] != SLOT_IHMINEN)
            continue;
        if (mpstatus[s] == SLOT_IHMINEN && std::strncmp(netnick[s], nikki, 10) == 0) {
            if (loydetty >= 0)
                return -1;
            loydetty = pilotti;
        }
        // Slots of other kinds get no number: with human, unused, computer, human the last one is
        // pilot 2.
        pilotti++;
    }
    return loydetty;
}

void aloitaEnnuste(Ennuste& e, int oma)
{
    std::memset(&e, 0, sizeof(e));
    e.oma = oma >= 0 && oma < PELAAJIA ? oma : -1;
    // Frame 0 is a real frame, so -1 stands for no change waiting.
    e.muutos = -1;
}

float piirtoX(const Ennuste& e, int k)
{
    const NakyvaPilotti& n = e.p[k];
    return n.tunnettu ? n.x + n.ex : player[k].x;
}

float piirtoY(const Ennuste& e, int k)
{
    const NakyvaPilotti& n = e.p[k];
    return n.tunnettu ? n.y + n.ey : player[k].y;
}

float piirtoKulma(const Ennuste& e, int k)
{
    const NakyvaPilotti& n = e.p[k];
    return n.tunnettu ? n.kulma + n.ekulma : player[k].kulma;
}

void ennusteTila(Ennuste& e)
{
    e.kannettu = 0;
    for (int k = 0; k < players && k < PELAAJIA; k++) {
        Player& pl = player[k];
        NakyvaPilotti& n = e.p[k];
        // Taken before the fields below are overwritten: this is where the pilot was last drawn.
        const float px = piirtoX(e, k), py = piirtoY(e, k), pk = piirtoKulma(e, k);
        float vx = pl.xvauhti, vy = pl.yvauhti;
        if (std::fabs(vx) >= ASKELRAJA || std::fabs(vy) >= ASKELRAJA)
            vx = vy = 0;
        Lento l = {pl.x, pl.y, vx, vy, pl.kulma};
        if (k == e.oma && lentaa(k)) {
            // The state shows the buttons the host flew: a change of ours seen there gives the
            // round trip, and our buttons since then are flown again on the host's state.
            if (e.muutos >= 0 && kaiku(pl) == e.muutosNapit) {
                const int v = e.freimi - e.muutos;
                // Kept below the ring's size, so the replay never reaches buttons already
                // overwritten.
                e.viive = v < 0 ? 0 : (v >= ENNUSTEHISTORIA ? ENNUSTEHISTORIA - 1 : v);
                e.muutos = -1;
            }
            // freimi is the next frame to run, so the newest stored buttons are at freimi - 1.
            // With freimi 100 and viive 10, frames 91 to 99 are flown again; viive 0 or 1 replays
            // none.
            for (int f = e.freimi - e.viive + 1; f < e.freimi; f++)
                if (f >= 0)
                    lenna(pl, l, e.napit[f % ENNUSTEHISTORIA]);
            e.ovx = l.xv;
            e.ovy = l.yv;
        }
        n.x = l.x;
        n.y = l.y;
        n.kulma = l.kulma;
        n.vx = vx;
        n.vy = vy;
        n.ika = 0;
        // Old picture minus new state, so their sum still gives the old place: drawn at 12 with
        // the state at 10 leaves 2, which the next frame shrinks to 1.7.
        n.ex = px - n.x;
        n.ey = py - n.y;
        n.ekulma = kulmaEro(pk, n.kulma);
        if (!n.tunnettu || !lentaa(k) || std::hypot(n.ex, n.ey) >= HYPPY)
            n.ex = n.ey = n.ekulma = 0;
        n.tunnettu = true;
    }
}

void ennusteFreimi(Ennuste& e, unsigned char napit)
{
    const unsigned char edelliset = e.freimi > 0 ? e.napit[(e.freimi - 1) % ENNUSTEHISTORIA] : 0;
    if (napit != edelliset) {
        // A second change before the echo replaces the first, so only the newest one is timed.
        e.muutos = e.freimi;
        e.muutosNapit = napit;
    }
    e.napit[e.freimi % ENNUSTEHISTORIA] = napit;
    for (int k = 0; k < players && k < PELAAJIA; k++) {
        NakyvaPilotti& n = e.p[k];
        if (!n.tunnettu)
            continue;
        if (k == e.oma && lentaa(k)) {
            Lento l = {n.x, n.y, e.ovx, e.ovy, n.kulma};
            lenna(player[k], l, napit);
            n.x = l.x;
            n.y = l.y;
            n.kulma = l.kulma;
            e.ovx = l.xv;
            e.ovy = l.yv;
        } else if (n.ika < KANTORAJA) {
            // The age stops at KANTORAJA, so without new states the pilot halts there until
            // ennusteTila sets it back to 0.
            n.x += n.vx;
            n.y += n.vy;
            n.ika++;
        }
        n.ex *= PEHMEYS;
        n.ey *= PEHMEYS;
        n.ekulma *= PEHMEYS;
    }
    if (e.kannettu < KANTORAJA)
        e.kannettu++;
    e.freimi++;
}

// To be undone by ennusteTakaisin before the next state is read: lueCoords takes the speed as the
// new place minus the recorded one, and a drawn place there would give a false step.
void ennustePiirtoon(const Ennuste& e, Paikat& talteen)
{
    for (int k = 0; k < players && k < PELAAJIA; k++) {
        Player& p = player[k];
        talteen.x[k] = p.x;
        talteen.y[k] = p.y;
        talteen.kulma[k] = p.kulma;
        p.x = piirtoX(e, k);
        p.y = piirtoY(e, k);
        p.kulma = piirtoKulma(e, k);
    }
    if (e.oma >= 0 && e.oma < players) {
        Player& o = player[e.oma];
        talteen.kaasu = o.kaasu;
        if (e.freimi > 0 && lentaa(e.oma))
            o.kaasu = (e.napit[(e.freimi - 1) % ENNUSTEHISTORIA] & NAPPI_KAASU) || onPiirre(o.alus, AINAKAASU);
    }
}

void ennusteTakaisin(const Ennuste& e, const Paikat& talteen)
{
    for (int k = 0; k < players && k < PELAAJIA; k++) {
        player[k].x = talteen.x[k];
        player[k].y = talteen.y[k];
        player[k].kulma = talteen.kulma[k];
    }
    if (e.oma >= 0 && e.oma < players)
        player[e.oma].kaasu = talteen.kaasu;
}

int klientinAskeleet(unsigned short saapuneita, unsigned short& simuloituja, int kellonFreimit,
                     int etuRaja, int raja)
{
    // The difference is cut to 16 bits and read as signed, so it survives the wrap: 2 arrived
    // against 65534 stepped gives 4.
    const int ero = static_cast<short>(static_cast<unsigned short>(saapuneita - simuloituja));
    int n;
    if (ero > 0) {
        n = ero < raja ? ero : raja;
    } else {
        // ero is zero or negative here, the lead already taken: etuRaja 5 with ero -3 leaves room
        // for 2, even if the clock asks for 4.
        const int tilaa = etuRaja + ero;
        n = kellonFreimit < tilaa ? kellonFreimit : tilaa;
        if (n < 0)
            n = 0;
    }
    simuloituja = static_cast<unsigned short>(simuloituja + n);
    return n;
}
