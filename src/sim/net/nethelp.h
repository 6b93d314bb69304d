// The connection layer under the lobby and the match: SDL_net opens, accepts and resolves;
// each connection keeps a receive buffer that hands on only whole messages, and a bounded
// send queue written without blocking, so one peer that stops reading holds up nobody.
#ifndef NETHELP_H
#define NETHELP_H

#include <SDL/SDL_net.h>

const int PORTTI = 9999;

// Received bytes not yet handled. Every message is far shorter (the longest lobby message
// is a chat line of at most 600 bytes, the longest match state a few kilobytes).
const int VASTAANOTTOPUSKURI = 65536;
// Bytes waiting to be sent. A match sends a client about 1 kB per frame, so this is more
// than a second of state at 100 frames per second; a peer that falls further behind (the
// system's own socket buffer full as well) is dropped like one whose send fails.
const int LAHETYSJONO = 131072;
// A chat line: prefix 3, nickname 10, ":" 1, text up to 500, ";" and its zero; what a
// longer line would be is not a chat line.
const int CHATRIVIMAX = 600;

struct Yhteys {
    TCPsocket soketti;       // null = free
    int fd;                  // the socket's descriptor, in non-blocking mode (-1 without one)
    unsigned char saapunut[VASTAANOTTOPUSKURI];
    int saapuneita;
    unsigned char jono[LAHETYSJONO];
    int jonoAlku, jonossa;   // queued bytes: jono[jonoAlku .. jonoAlku + jonossa)
    int pidossa;             // the last of them, held back until the next laheta
    bool vika;               // a send failed or the queue overflowed: drop it
    bool omaKuvaaja;         // a descriptor of our own connect, without SDL_net's socket
    unsigned sukupolvi;      // counts releases, so a handler that dropped it is noticed
};

// Takes an opened or accepted socket into a free record (true), or closes it (false)
// when its descriptor cannot be found or made non-blocking.
bool liitaYhteys(Yhteys& y, TCPsocket soketti);
// Takes a connected descriptor of our own (a rejoining client's connect) into a free record.
bool liitaKuvaaja(Yhteys& y, int fd);
// Is there a connection under the record?
bool yhteysAuki(const Yhteys& y);
// Closes the socket (if any) and empties both buffers.
void irrotaYhteys(Yhteys& y);
// An empty record without a socket: tests and fuzzing feed it bytes by hand.
void nollaaYhteys(Yhteys& y);

// Queues the bytes and writes what the socket takes now. False when the connection has
// failed: the write failed, or the queue would grow past LAHETYSJONO (nothing is queued).
bool laheta(Yhteys& y, const void* data, int n);
// Queues the bytes and holds them back: they go out, before its own, with the next laheta.
// False (nothing queued) as laheta.
bool pidata(Yhteys& y, const void* data, int n);
// Writes queued bytes, but not the held ones, without waiting; false when the connection has
// failed.
bool tyhjennaJono(Yhteys& y);
// Bytes the sockets of every connection have taken, since the program started.
extern unsigned long long lahetettyjaTavuja;

enum { VASTAANOTTO_SULJETTU = 0, VASTAANOTTO_VIRHE = -1, VASTAANOTTO_EI_MITAAN = -2 };
// Reads what has arrived into the receive buffer without waiting: the bytes read (> 0),
// VASTAANOTTO_SULJETTU when the peer closed its end, VASTAANOTTO_VIRHE, or EI_MITAAN.
int vastaanota(Yhteys& y);
// The same from memory (tests, fuzzing): takes as many bytes as fit, returns how many.
int lisaaSaapuneet(Yhteys& y, const void* data, int n);

// Which way the bytes travel: what the host hears (client to host), what a client hears in
// the lobby, or what a client hears during the match (the lobby's messages as well).
enum Suunta { HOSTILLE, KLIENTILLE, KLIENTILLE_OTTELUSSA };
enum { VIESTI_KESKEN = 0, VIESTI_TUNTEMATON = -1, VIESTI_PELI = -2 };
// The length of the message at the start of the bytes (> 0), VIESTI_KESKEN when it may be
// a message that has not fully arrived, VIESTI_TUNTEMATON when no message starts there (or
// its counts are out of range), or VIESTI_PELI for a match message the lobby leaves to the
// match loop ("pal", "p2a", "victory"). Lengths come from the tag and its counts; a chat line
// ends at its zero byte. During the match the client's direction walks "pal", "p2a" and the
// victory messages whole; which objective section a "pal" carries follows from `gamemode`.
int viestinPituus(const unsigned char* b, int n, Suunta suunta);
// Of two such answers about the same bytes: a whole message wins, then "maybe unfinished".
int parempiPituus(int a, int b);

// Handles one whole message from connection i; may drop the connection.
typedef void (*ViestinKasittelija)(int i, unsigned char* msg, int pituus);
// Hands every whole message in the receive buffer to `kasittele`, in order, and removes it.
// Zero bytes between messages are stepped over. Bytes that start no message are skipped up to
// and past the next ";" and then past up to three bytes that cannot start one; with no ";"
// all of them go. Stops at an unfinished message, at a match message, or when the handler
// dropped the connection. Returns the number of messages handled.
int puraViestit(Yhteys& y, Suunta suunta, ViestinKasittelija kasittele, int i);

// A client's lobby before the match is about to begin has no use for a match message at the
// start of its buffer, and one cut short would hold up every later message: it goes (a whole
// one by its length), with the bytes after it up to the first that may start a lobby
// message. True when something was dropped.
bool ohitaPeliviesti(Yhteys& y);

// The descriptor SDL_net keeps under a socket, found by its peer's address among the
// process's descriptors that no connection record holds yet; -1 if none is found.
int etsiKuvaaja(TCPsocket soketti);

// A connect that never waits: the descriptor of the attempt started (-1 when none could be),
// then, looked at again and again, 1 connected, 0 still on its way, -1 failed.
struct sockaddr_in;
int aloitaYhdistys(const sockaddr_in& osoite);
int yhdistysValmis(int fd);

// This machine's own IPv4 addresses, the loopback ones left out, for the host lobby to show
// what the players who join should type: at most `max`, each a terminated text.
const int OSOITTEEN_PITUUS = 16;
int omatOsoitteet(char (*osoitteet)[OSOITTEEN_PITUUS], int max);
// Whether an interface address is one to show: IPv4 and not loopback.
struct sockaddr;
bool naytettavaOsoite(const sockaddr* osoite);

#endif
