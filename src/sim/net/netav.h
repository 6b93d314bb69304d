// The lobby of a network match on both sides: the host's slot table, its connections and
// their messages; the client's mirror of it; the start handshake up to the match.
// The loops and screens are in Menu_net*.cpp; everything here runs without a display.
#ifndef NETAV_H
#define NETAV_H

#include <SDL/SDL_net.h>

#include "Define.h"
#include "net.h"
#include "nethelp.h"

class Sets;

// --- Host: connections (index 0 is the host itself, [0].soketti its listening socket) ---
extern Yhteys tcpsoketit[PELAAJIA];
extern int tila[PELAAJIA];               // 0 none, 1 joined, 2 saw the start, 3 has the final lobby state
extern int timeout[PELAAJIA];            // keep-alive passes left before a silent client is dropped
extern int pelaajiasoketista[PELAAJIA];  // players at each connection, 0 = not reported yet

// --- Host: slots ---
enum { SLOT_AUKI, SLOT_SULJETTU, SLOT_CPU, SLOT_IHMINEN };
extern int mpstatus[PELAAJIA];           // 0 open, 1 closed, 2 cpu, 3 human
extern int mptiimi[PELAAJIA];            // team 0..15
extern int pelaajasoketista[PELAAJIA];   // controlling connection; -1 closed, -2 computer
extern int playerslots;                  // 2..16
extern int hosteja;                      // players at the host's machine, 0..4
extern int timeoutaika;                  // milliseconds between keep-alive passes
extern int timeouttarkistettu;
const int TIMEOUT_KIERROKSIA = 40;
extern int verkkoportti;                 // the game's TCP port, 9999 (tests use their own)
extern int soketinOdotus;                // ms the host's lobby pass waits for its sockets

// The pilots of a match set up from the lobby: each one's slot and controlling connection,
// so a dropped client's pilots can be handed to the computer.
extern int verkkopelaajia;
extern int pelaajanSlotti[PELAAJIA];
extern int pelaajanSoketti[PELAAJIA];

// --- Client ---
extern Yhteys joinsoketti;
extern SDLNet_SocketSet set2;
extern int joinaavia;                    // players at this machine, 1..4
extern int started2;                     // "game started" arrived
extern bool alkujuttusaatu;              // the lobby state after "game started" arrived
extern bool valmiinaalottamaan;          // "kaikki kunnossa" arrived
extern bool gamequited;                  // the host left, refused us, or the connection failed
extern bool eimahtunut;                  // the host refused us: too few open slots
extern int connectionstatus[PELAAJIA];

// The labels of the game modes and the slot states, as the lobby shows them.
extern const char* const pelimuodot[5];
extern const char* const slottitilat[4];

// Milliseconds on the clock the lobby uses (SDL's ticks).
int verkkoAika();

// --- Host ---
// Compares at most `maara` bytes: 1 when both strings end at the same place or all agree.
int compare(const char* eka, const char* toka, int maara);
// Slots and chat for a new lobby with `hosteja` players at this machine (its nicknames from
// the settings); sets hostpeli.
void alustaHostLobby(int hosteja);
// Stores an accepted connection in the first free entry 1..15 and greets it; -1 if none.
int addreadysocket(TCPsocket socket);
// Drops connection i; a match's pilots of it become computer pilots.
void disconnect(int i);
// Sends to connection i; a failed or overflowing send drops it (false).
bool lahetaSoketille(int i, const void* data, int n);
// "pelaajia montako;" to every client that has not reported its player count.
void lahettele();
// The lobby state "tiimit" (15 + 13 × playerslots bytes) into the cursor; its length.
int kirjotaAlkuRuutu(Kursori& k);
void lahetaAlkuRuutu(int i);
void paivitaPelaajat();
// One pass of the host's lobby service: keep-alive, accept, receive, hand messages on.
void kuuntele();
// One whole message from connection i.
void hostNetKasittele(int i, unsigned char* msg, int result);
void hostQuit();
// Closes every connection and the listening socket.
void suljeHostinSoketit();
// Start handshake steps: 1 sends "game started;", 2 the lobby state; true while a client is
// still short of that step (state 1, or 1 or 2).
void hostAloitusLahetys(int vaihe);
bool hostAloitusOdottaa(int vaihe);
// Step 3: "kaikki kunnossa;" to every client.
void hostKaikkiKunnossa();
// Step 4 on both sides: the pilots are the computer and human slots in slot order. The local
// set-up it replaces (pilot count, who is at the keys, teams) is kept for the next local match.
void luoVerkkoPelaajat();
// A local match starts: the set-up a network match replaced comes back; nothing otherwise.
void palautaPaikallisetPilotit();
// Credits/limit stepping of the host settings (suunta -1 left, +1 right).
int muutaKrediitteja(int krediitit, int suunta);

// --- Client ---
// "pelaajia " with the count and the local nicknames: 11 + 12 × joinaavia bytes.
int kirjotaPelaajaVastaus(Kursori& k);
// Sends to the host; a failure prints the error and ends the lobby (false).
bool lahetaHostille(const void* data, int n);
void joinwaitKasittele(int i, unsigned char* msg, int result2);
// Clears the flags of the client's lobby.
void alustaJoinLobby();
// One pass of the client's lobby service.
void kuuntelejoin();
// The client's half of the start, after "game started": "alku huomattu", then "tiimit saatu",
// each sent at least once and again every pass until the host's answer is here; `ruutu`
// (may be empty) keeps the screen alive between passes and returns false when the player
// leaves. A host silent for `aloituksenHiljaisuus` ms, or not done in `aloituksenAikaraja`
// ms, is given up.
enum { ALOITUS_VALMIS = 1, ALOITUS_VIRHE = 0, ALOITUS_AIKA = -1, ALOITUS_PERUTTU = -2 };
extern int aloituksenHiljaisuus;
extern int aloituksenAikaraja;
int joinAloitus(bool (*ruutu)());
// Connects to the host at port 9999 within `odotus` ms and waits as long again for its
// greeting; `odota` (may be empty) is called between looks, keeps the screen alive and returns
// false when the player gives up. A connect that hangs holds up nothing: it runs on by itself
// and closes what it opens.
enum { YHDISTYS_OK = 1, YHDISTYS_VIRHE = 0, YHDISTYS_EI_TERVEHDYSTA = -1, YHDISTYS_PERUTTU = -2 };
// YHDISTYS_VIRHE: no such host, no connection, or no answer in time (the SDL error is set).
int yhdistaHostiin(const char* iptext, int odotus, bool (*odota)() = nullptr);
void suljeJoinSoketti();

// lasthost.txt: at most 40 bytes read, at most 64 written; raw bytes, no line end.
void readHostFile(char* iptext);
void writeHostFile(const char* iptext);

// Text entry of the host name and the nicknames: one typed character `c` (8 = Backspace)
// at position `kohta` of `teksti`. The host takes a..z (capitals made small), digits, "."
// and "-", up to 47; a nickname also capitals and space, up to 9, a tenth replacing the ninth.
enum Tekstilaji { TEKSTI_HOSTI, TEKSTI_NIKKI };
void lueTekstiMerkki(char* teksti, int& kohta, unsigned char c, Tekstilaji laji);

#endif
