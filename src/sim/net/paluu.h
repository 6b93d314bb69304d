// Coming back to a running match after a lost connection (the announced extension LAAJ_PALUU).
// The host gives every client that announced it a key when the match starts; when that client's
// connection fails or falls silent, its slots are kept for PALUUAIKA while the computer flies its
// pilots. A new connection that shows the key takes the old one's place: its pilots are human
// again and it gets a full picture of the match at once. The client, when its connection fails
// or nothing has come for HILJAISUUSRAJA, connects again in the background without stopping its
// loop, shows the key, and plays on from the picture. A peer that did not announce the extension
// is never given a key, and our client without one leaves as a plain client does.
#ifndef PALUU_H
#define PALUU_H

#include "Define.h"
#include "nethelp.h"

struct Kursori;

// The host keeps a lost client's slots this long (ms; tests shorten it).
const int PALUUAIKA = 60000;
extern int paluuaika;
// A new connection during the match shows its key within this time (ms) or is closed.
const int AVAIMEN_ODOTUS = 2000;
extern int avaimenOdotus;
// A client that has heard nothing this long (ms) from a host that sends every frame starts
// coming back.
const int HILJAISUUSRAJA = 1000;
// A fresh connect attempt this often (ms), each kept at most YRITYKSEN_IKA: a fresh one is never
// caught in the system's growing waits between repeated connection requests, the first of which
// comes after a second.
const int YRITYSVALI = 250;
const int YRITYKSEN_IKA = 900;
// The projectiles a full picture carries at most, so it fits the send queue.
const int KOKOKUVAN_PATEJA = 3000;

// --- The messages ---
//   host to client  "avain" key (8) seconds (uint16) ";" zero             17 bytes
//   client to host  "takaisin" key (8) ";" zero                           18 bytes
//   host to client  "ei paluuta;" zero                                    12 bytes
//   host to client  "kokokuva" ..., then "kokopadit" ... as needed (below)
const int AVAINVIESTI = 17;
const int TAKAISINVIESTI = 18;
const int KIELTOVIESTI = 12;
// The length of a rejoining message at the start of the bytes, as viestinPituus answers
// (VIESTI_TUNTEMATON: none of them). In the client's lobby they are match messages.
int paluuviestinPituus(const unsigned char* b, int n, Suunta suunta);

int kirjotaAvain(Kursori& k, unsigned long long avain, int sekunteja);
int kirjotaTakaisin(Kursori& k, unsigned long long avain);
// The key of a whole "takaisin" message; 0 when it is none.
unsigned long long lueTakaisin(const unsigned char* msg, int n);

// The full picture: "kokokuva" with the pilots (ship, place, speed, score), the asteroids, the
// little men, the slime and the mode's objectives; every live projectile follows in
// "kokopadit" messages. All of them one after another into `msg`: their length, 0 when they
// do not fit. Nothing of the host's state changes.
const int KOKOKUVAPUSKURI = 80000;
int kirjotaKokokuva(unsigned char* msg, int koko);
// A client's side of them: false (nothing changed) when one is malformed or made for another
// match (its pilot count or mode).
bool otaKokokuva(const unsigned char* msg, int n);
bool otaKokopadit(const unsigned char* msg, int n);

// --- Host ---
// Every connection of the match that announced the extension gets its key (and earlier
// matches' keys and kept slots are forgotten).
void annaAvaimet();
// Connection i is being dropped during the match: with a key, its slots are kept.
void paluuKatkaisu(int i);
// Once per receive pass of the match: new connections let in while keys are out, their keys
// checked, the slots of those that did not come back in time given up.
void hostinPaluut();
// Bytes came over connection i. The first after a return show that the client has its
// picture: only then is its key replaced, so a return whose picture never arrived can be
// made again with the same key.
void paluuKuultu(int i);
// The connection a key belongs to (1..15), when it may come back now; -1 when not.
int avaimenYhteys(unsigned long long avain);
// Some lost client's slots are still kept.
bool paluuOdottaa();
// The match is over: waiting connections closed, keys and kept slots forgotten.
void lopetaPaluut();
// Told when a connection came back (i) or a new connection was shown out (-1); the server logs it.
extern void (*paluuKuulija)(int i, const char* mita);

// --- Client ---
// A key from the host (only after both announced the extension).
void otaAvain(const unsigned char* msg, int n);
// Once per receive pass of the match: a silent connection noticed, the attempts to come back
// made, the host's answer read; on its full picture the new connection takes the old one's
// place.
void klientinPaluu();
// The connection failed (a send, a read, or the host closed it): true when the client is
// coming back instead of leaving.
bool paluuKatko(const char* syy);
// Bytes came from the host over the match's connection.
void paluuKuuli();
// The client is on its way back (for the line on the screen).
bool paluuKaynnissa();
// Seconds left to come back.
int paluuSekunteja();
// The client's match ended: attempts closed, the key forgotten.
void unohdaPaluu();

#endif
