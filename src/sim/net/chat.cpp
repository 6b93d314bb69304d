// Chat in the lobby: lines shown, the editor, and lines sent to and from the host.
#include "chat.h"

#include <cstdio>
#include <cstring>

#include "Sets.h"
#include "loki.h"
#include "main.h"
#include "netav.h"

// Keeps the lobby's shown lines, newest in row 0, and the one text being typed. Keystrokes edit
// kirjotusbuffer at the cursor; tekstiValmis then sends the text to the host when this machine is
// a client, and otherwise shows it here and sends it to the clients, before emptying the editor.
// Shown lines enter through lisaaRivi, which takes an 11-byte head followed by the text.
char chatbuffer[CHATRIVEJA][CHATLEVEYS];
char kirjotusbuffer[KIRJOTUSPITUUS];
int kirjotettavakirjain = 0;
int vasenkirjain = 0;
int vikakirjain = 0;
int ruudunleveys = CHATLEVEYS;

namespace {

const int PAA = 11;        // nickname and ":"
const int OSA = 73;        // text per shown line

// The sender's head: the first nickname's 10 bytes, zeros (and what follows them) as spaces.
void kirjotaPaa(char* paa)
{
    const char* nick = sets ? sets->nick[0] : "";
    bool loppu = false;
    for (int i = 0; i < 10; i++) {
        if (nick[i] == 0)
            loppu = true;
        paa[i] = loppu ? ' ' : nick[i];
    }
    paa[10] = ':';
}

// Stops at the first zero, at `pituus` or at the editor's size, so the text needs no terminator
// within `pituus`.
int tekstinPituus(const char* teksti, int pituus)
{
    int l = 0;
    while (l < pituus && l < KIRJOTUSPITUUS && teksti[l])
        l++;
    return l;
}

// Keeps the cursor in view, with ten characters shown before it where there are.
void seuraaKursoria()
{
    // The last test overrides the others: with the cursor at 30 and the left edge at 25, the edge
    // moves back to 20.
    if (kirjotettavakirjain - vasenkirjain > ruudunleveys)
        vasenkirjain = kirjotettavakirjain - ruudunleveys;
    if (kirjotettavakirjain < vasenkirjain)
        vasenkirjain = kirjotettavakirjain;
    if (kirjotettavakirjain - vasenkirjain < 10)
        vasenkirjain = kirjotettavakirjain - 10 < 0 ? 0 : kirjotettavakirjain - 10;
}

} // namespace

// Three fixed bytes, the 11-byte head, the text from byte 14, then ";" and a zero: a text of 5
// gives 21 bytes. `msg` must have room for the text plus 16.
int kirjotaChatRivi(unsigned char* msg, const char* teksti, int pituus)
{
    int l = tekstinPituus(teksti, pituus);
    msg[0] = 0x78;
    msg[1] = 0xE4;
    msg[2] = 0x74;
    kirjotaPaa(reinterpret_cast<char*>(msg) + 3);
    std::memcpy(msg + 14, teksti, static_cast<size_t>(l));
    msg[14 + l] = ';';
    msg[15 + l] = 0;
    return l + 16;
}

void tyhjennaChatRivi(int rivi)
{
    if (rivi >= 0 && rivi < CHATRIVEJA)
        std::memset(chatbuffer[rivi], 0, CHATLEVEYS);
}

void tyhjennaChatBufferi()
{
    for (int i = 0; i < CHATRIVEJA; i++)
        tyhjennaChatRivi(i);
}

void tyhjennaKirjotusBufferi()
{
    std::memset(kirjotusbuffer, 0, sizeof(kirjotusbuffer));
    kirjotettavakirjain = 0;
    vasenkirjain = 0;
}

void alustaChat()
{
    tyhjennaChatBufferi();
    tyhjennaKirjotusBufferi();
}

void kirjaaChatRivi(const char* alku, const char* teksti, int pituus)
{
    if (!debugPaalla())
        return;
    // Lines the log may take now: they come back at CHATLOKI_SEKUNNISSA a second.
    static double vara = CHATLOKI_PURSKE;
    static int edellinen = verkkoAika();
    static int poisjatetty = 0;
    int nyt = verkkoAika();
    // Elapsed milliseconds earn fractions of a line, capped at the burst size so that a long
    // silence saves up no more than that.
    vara += (nyt - edellinen) * (CHATLOKI_SEKUNNISSA / 1000.0);
    if (vara > CHATLOKI_PURSKE)
        vara = CHATLOKI_PURSKE;
    edellinen = nyt;
    if (vara < 1) {
        poisjatetty++;
        return;
    }
    vara -= 1;
    // The count of dropped lines is reported by the next line that gets through.
    if (poisjatetty > 0) {
        std::printf("(chat: %i lines not logged)\n", poisjatetty);
        poisjatetty = 0;
    }
    char rivi[CHATRIVIMAX + 1];
    int n = 0;
    for (; n < pituus && n < CHATRIVIMAX && teksti[n]; n++) {
        unsigned char c = static_cast<unsigned char>(teksti[n]);
        // Control bytes become "?", so a chat text can neither break the log line nor steer the
        // terminal.
        rivi[n] = c < 32 || c == 127 ? '?' : static_cast<char>(c);
    }
    rivi[n] = 0;
    std::printf("%s%s\n", alku, rivi);
}

void lisaaRivi(const char* data, int pituus)
{
    if (pituus <= 0)
        return;
    int paa = pituus < PAA ? pituus : PAA;
    int kohta = paa;
    do {
        // Copies from the last row upward; the other direction would overwrite rows not yet moved.
        for (int r = CHATRIVEJA - 1; r > 0; r--)
            std::memcpy(chatbuffer[r], chatbuffer[r - 1], CHATLEVEYS);
        tyhjennaChatRivi(0);
        std::memcpy(chatbuffer[0], data, static_cast<size_t>(paa));
        int jaljella = pituus - kohta;
        // At most 73 bytes go on a row, and each further row repeats the head: 100 bytes in all
        // leave 89 of text, shown as 73 and 16, the end in row 0.
        int osa = jaljella < OSA + 1 ? jaljella : OSA;
        std::memcpy(chatbuffer[0] + paa, data + kohta, static_cast<size_t>(osa));
        chatbuffer[0][CHATLEVEYS - 1] = 0;
        kohta += osa;
    } while (kohta < pituus);
}

void lisaaIlmoitus(const char* nimi, const char* mita)
{
    char rivi[PAA + CHATLEVEYS];
    std::memset(rivi, ' ', PAA);
    const int n = std::snprintf(rivi + PAA, CHATLEVEYS, "%.*s %s", static_cast<int>(strnlen(nimi, 10)), nimi, mita);
    // snprintf returns the untruncated length, so it is capped at what the buffer really holds.
    if (n > 0)
        lisaaRivi(rivi, PAA + (n < CHATLEVEYS ? n : CHATLEVEYS - 1));
}

void lahetaRiviKlienteille(const char* teksti, int pituus)
{
    unsigned char msg[KIRJOTUSPITUUS + 16];
    int n = kirjotaChatRivi(msg, teksti, pituus);
    for (int i = 1; i < PELAAJIA; i++)
        if (tcpsoketit[i].soketti && tila[i] >= 0)
            lahetaSoketille(i, msg, n);
}

void lahetaRiviHostille(const char* teksti, int pituus)
{
    unsigned char msg[KIRJOTUSPITUUS + 16];
    int n = kirjotaChatRivi(msg, teksti, pituus);
    lahetaHostille(msg, n);
}

void tekstiValmis()
{
    int l = tekstinPituus(kirjotusbuffer, KIRJOTUSPITUUS);
    if (joinpeli) {
        lahetaRiviHostille(kirjotusbuffer, l);
    } else {
        char rivi[PAA + KIRJOTUSPITUUS];
        kirjotaPaa(rivi);
        std::memcpy(rivi + PAA, kirjotusbuffer, static_cast<size_t>(l));
        lisaaRivi(rivi, PAA + l);
        lahetaRiviKlienteille(kirjotusbuffer, l);
    }
    tyhjennaKirjotusBufferi();
}

// The zero after the new character cuts off whatever stood behind the cursor. The cursor stops at
// KIRJOTUSPITUUS - 2, which keeps that zero inside the buffer; once there, each new character
// replaces the last.
void kirjotaChatMerkki(char c)
{
    kirjotusbuffer[kirjotettavakirjain] = c;
    kirjotusbuffer[kirjotettavakirjain + 1] = 0;
    if (kirjotettavakirjain < KIRJOTUSPITUUS - 2)
        kirjotettavakirjain++;
    seuraaKursoria();
}

void poistaChatMerkki()
{
    vikakirjain--;
    if (kirjotettavakirjain <= 0)
        return;
    kirjotettavakirjain--;
    // The text behind the cursor closes up by one; source and target overlap, hence memmove.
    std::memmove(kirjotusbuffer + kirjotettavakirjain, kirjotusbuffer + kirjotettavakirjain + 1,
                 static_cast<size_t>(KIRJOTUSPITUUS - 1 - kirjotettavakirjain));
    kirjotusbuffer[KIRJOTUSPITUUS - 1] = 0;
    seuraaKursoria();
}
