// The server: the host's own lobby with nobody at the server's machine, its start rules, the
// host's own match loop without drawing, and one line of operator output per event.
#ifndef PALVELIN_H
#define PALVELIN_H

#include <csignal>
#include <cstdio>
#include <string>

#include "Define.h"
#include "palvelin_asetukset.h"

// Where the lobby is on its way to a match.
struct Aloitus {
    bool laskee = false;            // the countdown runs
    int loppuu = 0;                 // ms (verkkoAika) when it ends
    int kerrottu = -1;              // the last whole second announced
    bool pyydetty = false;          // a human typed "/start"
    bool valmis[PELAAJIA] = {};     // per connection: its human typed "/ready"
};

struct Palvelin {
    PalvelimenAsetukset asetukset;
    std::string tiedosto;           // --config, read again on SIGHUP
    int argc = 0;
    char** argv = nullptr;
    Aloitus aloitus;
    bool kerrottu[PELAAJIA] = {};   // the connection's join has been logged (and greeted)
    unsigned sukupolvi[PELAAJIA] = {};
    int otteluita = 0;
};
extern Palvelin palvelin;

// Operator output (standard output unless a test points it elsewhere): one line per event.
extern std::FILE* palvelinLoki;
void loki(const char* muoto, ...) __attribute__((format(printf, 1, 2)));

// Set by the signal handlers (and by tests): SIGINT/SIGTERM stop, SIGHUP reads the file again.
extern volatile std::sig_atomic_t lopetaPyynto;
extern volatile std::sig_atomic_t lueUudelleenPyynto;
void asennaSignaalit();

// The listening socket on the configured port; false (logged) when it cannot be opened.
bool avaaKuuntelija(int portti);
// A fresh lobby for the next match: no human at this machine, the slots, teams, mode,
// credits and frame rate of the configuration.
void avaaAula();
// The slots and match facts of the configuration into the lobby that is open (the humans in
// it keep their places where there are slots).
void asetaAulaan(const PalvelimenAsetukset& a);
// Humans holding slots of the lobby now.
int ihmisiaAulassa();
// The start rules, once per lobby pass: true when the match starts now. Enough humans start
// the countdown, announced in chat; fewer humans again stop it; "/start" starts it with fewer;
// when every connection with players has typed "/ready" the match starts at once.
bool aloitusAskel(int ihmisia, int nyt);
// "/start" and "/ready" from a client's chat line; other lines are only logged.
void palvelinChat(int i, const char* teksti, int pituus);
// A chat line from the server to every client (and to the log).
void kerroKaikille(const std::string& teksti);
// One pass of the lobby: the host's lobby pass, joins and greetings logged; true when the
// match starts.
bool aulaKierros();
// The start handshake, the match to its end, the closing of the clients; false when a stop
// was asked for on the way.
bool pelaaOttelu();
// SIGHUP: the file again (and the command line over it); a bad file keeps the settings in use.
void lueAsetuksetUudelleen();
// The server's ears on the host code: the drops and the chat lines (off with false).
void asennaKuulijat(bool paalle);
// The server from the first lobby until a stop: 0, or 3 when the port cannot be opened.
int ajaPalvelin();
// Closes every client connection and the listening socket.
void suljePalvelin();

#endif
