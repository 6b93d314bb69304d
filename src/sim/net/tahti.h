// The send rate a client asks of the host (extension LAAJ_TAHTI, only between two games of
// ours). A hundred small writes a second cost a header each and stall behind the kernel's
// acknowledgements on a long link; so after the grant the client asks for N frames per write
// and the host then writes to that connection once every N frames: the N frames' state
// messages in one send, every one of them still there and in order (every event arrives).
// Only the newest, and one that announces a respawn or a pilot coming alive, carries the pilot
// records; the others are "pal" with pilot count 0. The client takes the host's step per frame
// from the records: the displacement divided by the frames between them.
#ifndef TAHTI_H
#define TAHTI_H

struct Kursori;

// The request: "tahti", frames per write (1..TAHTI_SUURIN), ";", zero.
const int TAHTIVIESTI = 8;
const int TAHTI_SUURIN = 4;
// What our client asks for; ZARNU_NET_RATE=N (1..4) in the environment asks N instead.
const int TAHTI_PYYNTO = 3;

int kirjotaTahti(Kursori& k, int freimeja);
// Reassembly (client to host): the request's length at the start of the bytes, 0 while it may
// still be arriving, -1 when the bytes are no request.
int tahtiViestinPituus(const unsigned char* b, int n);

// --- Host ---
// A whole message from connection i: true when it was a request, taken or refused (a rate out
// of range, a connection not granted the extension); a refused one changes nothing.
bool hostOtaTahti(int i, const unsigned char* msg, int n);
// Frames per write of connection i: 1 (every frame, the plain stream) unless it asked for more.
int yhteydenTahti(int i);
// The state message "pal" of n bytes without its pilot records: the tag, pilot count 0 and the
// rest as it was; its length, 0 when it is no state message or does not fit in `koko`.
int tiivistaPal(const unsigned char* pal, int n, unsigned char* ulos, int koko);
// This frame's state message to connection i at its rate: `taysi` with the pilot records,
// `tiivis` without them; `koordinaatit` when this frame's must carry them whatever the rate.
// Held until the rate's frame, when the held ones go out with the newest in one send. False
// when the connection failed (it is dropped).
bool lahetaTahdissa(int i, const unsigned char* taysi, int n, const unsigned char* tiivis, int m,
                    bool koordinaatit);

// --- Client ---
extern unsigned short koordinaatteja;   // state messages that carried the pilot records
// A new match: nothing asked yet, no record seen.
void aloitaTahti();
// Sends the request once a match when the host granted the extension; nothing to a plain host.
void pyydaTahti();
// A state message's pilot records were read (`pilotteja` of them; 0: it carried none). Under
// the extension each pilot's step (xvauhti, yvauhti) becomes the host's per frame: the move
// since its previous record divided by the state messages between the two.
void tahtiKoordinaatit(int pilotteja);
// Pilot p was just respawned by a state message, which put it anywhere: under the extension it
// stands where its newest record says until the next record comes.
void tahtiUudestaan(int p);

#endif
