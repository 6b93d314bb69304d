// GL context set-up, projection, texture loading, the generated textures, team colours and text.
#include "glapi.h"
#include "glapi_leveydet.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Alustuksia.h"
#include "Sets.h"
#include "main.h"
#include "tiedosto.h"

unsigned int texture[TEKSTUUREJA];
unsigned int tiimitexture = 0;

SDL_Surface* avaaKuva(const char* polku, const char*& syy)
{
    std::FILE* f = avaaTavallinenTiedosto(polku);
    if (!f) {
        syy = errno == EINVAL ? "not a regular file" : errno == EISDIR ? "a folder" : std::strerror(errno);
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(f, 1);
    if (!rw) {
        std::fclose(f);
        syy = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* kuva = IMG_Load_RW(rw, 1);
    if (!kuva)
        syy = IMG_GetError();
    return kuva;
}

namespace {

struct Leveydet {
    Leveydet()
    {
        for (int c = 0; c < 256; c++)
            letterwidth[c] = kirjaimenLeveys(c);
    }
};

// Image file behind each loaded slot; the _256 name, when given, is used with mode256.
struct Kuvatiedosto {
    int paikka;
    const char* nimi;
    const char* nimi256;
};

// In loading order (the font, the glow, the white square and the ring are done apart).
const Kuvatiedosto ensimmaiset[] = {
    {8, "textures/tottero1.png", nullptr}, {4, "textures/pati0.png", nullptr},
    {5, "textures/pati1.png", nullptr},    {6, "textures/jalki.png", nullptr},
    {13, "textures/alus5_2.png", nullptr}, {14, "textures/sucker.png", nullptr},
    {16, "textures/pikku.png", nullptr},   {17, "textures/pati6.png", nullptr},
};
const Kuvatiedosto jalkimmaiset[] = {
    {19, "textures/pati20.png", nullptr},   {20, "textures/Ohjus.png", nullptr},
    {21, "textures/pati8.png", nullptr},    {22, "textures/muna.png", nullptr},
    {23, "textures/galax.png", nullptr},    {25, "textures/aukko.png", nullptr},
    {26, "textures/galax2.png", nullptr},   {33, "textures/pati15.png", nullptr},
    {34, "textures/alus20.png", nullptr},   {38, "textures/epati18.png", nullptr},
    {39, "textures/meteor2.png", nullptr},  {40, "textures/electric.png", nullptr},
    {41, "textures/epati20.png", nullptr},  {2, "textures/pati22.png", nullptr},
    {29, "textures/tausta2.png", "textures/tausta2_256.png"},
    {30, "textures/tausta3.png", "textures/tausta3_256.png"},
    {31, "textures/alkukuva.png", "textures/alkukuva_256.png"},
};

// Image files decoded ahead on a thread of their own, in the order start-up loads them, so that
// the GL set-up after the intro only uploads them. A taker waits for its file; a file that did
// not decode there (or is not a regular file, which could block the thread) is left to the
// taker, who loads it and reports it as ever.
struct Esikuva {
    std::string polku;
    SDL_Surface* kuva = nullptr;
    bool valmis = false;
    bool otettu = false;
};
struct Esilataus {
    std::mutex lukko;
    std::condition_variable valmistui;
    std::vector<Esikuva> kuvat;
};
// Lives for the whole run: the thread may still be decoding when the program ends.
Esilataus* esilataus = nullptr;

void esilataa(Esilataus* e, std::vector<std::string> polut)
{
    for (size_t i = 0; i < polut.size(); i++) {
        struct stat st;
        SDL_Surface* kuva = nullptr;
        if (stat(polut[i].c_str(), &st) == 0 && S_ISREG(st.st_mode))
            kuva = IMG_Load(polut[i].c_str());
        {
            std::lock_guard<std::mutex> l(e->lukko);
            e->kuvat[i].kuva = kuva;
            e->kuvat[i].valmis = true;
        }
        e->valmistui.notify_all();
    }
}

// Slot 0 is never filled, so a ship row's 0 means no texture.
unsigned int tekstuurista(int paikka)
{
    return paikka <= 0 || paikka >= TEKSTUUREJA ? 0u : texture[paikka];
}

void asetaTekstuurit(Alus& a)
{
    if (a.numero < 0 || a.numero >= ALUKSIA)
        return;
    const TekstuuriRivi& r = alustekstuurit[a.numero];
    a.texture = tekstuurista(r.texture);
    a.patitexture = tekstuurista(r.patitexture);
    a.texture2 = tekstuurista(r.texture2);
    a.epatitexture = tekstuurista(r.epatitexture);
}

// Loads a 24-bit RGB image into a new texture name of the slot. Anything else would draw
// garbage, so a missing or odd file ends the program with its name.
void lataaKuva(int paikka, const char* polku)
{
    const char* syy = nullptr;
    SDL_Surface* kuva = otaEsiladattu(polku);
    if (!kuva)
        kuva = avaaKuva(polku, syy);
    if (!kuva)
        missingDataFile(polku, syy);
    const SDL_PixelFormat* f = kuva->format;
    bool rgb = f->BytesPerPixel == 3 && f->Rmask == 0x0000ff && f->Gmask == 0x00ff00 && f->Bmask == 0xff0000;
    if (!rgb || kuva->pitch != ((kuva->w * 3 + 3) & ~3)) {
        SDL_FreeSurface(kuva);
        missingDataFile(polku, "not a 24-bit RGB image");
    }
    glGenTextures(1, &texture[paikka]);
    glBindTexture(GL_TEXTURE_2D, texture[paikka]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, kuva->w, kuva->h, 0, GL_RGB, GL_UNSIGNED_BYTE, kuva->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    SDL_FreeSurface(kuva);
}

const char* kuvanPolku(const Kuvatiedosto& k)
{
    return (sets && sets->mode256 && k.nimi256) ? k.nimi256 : k.nimi;
}

void lataaKuva(const Kuvatiedosto& k)
{
    lataaKuva(k.paikka, kuvanPolku(k));
}

const char* fontinPolku()
{
    return (sets && sets->mode256) ? "textures/teksti_256.png" : "textures/teksti.png";
}

void lataaLuminanssi(unsigned int nimi, int koko, const float* texelit)
{
    glBindTexture(GL_TEXTURE_2D, nimi);
    glTexImage2D(GL_TEXTURE_2D, 0, 1, koko, koko, 0, GL_LUMINANCE, GL_FLOAT, texelit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

float hehku(int rivi, int sarake)
{
    float d2 = static_cast<float>((rivi - 32) * (rivi - 32) + (sarake - 32) * (sarake - 32));
    return std::exp(-0.005f * d2) - 0.01f;
}

void generoiHehku(unsigned int* nimi)
{
    static float t[64 * 64];
    for (int i = 0; i < 64; i++)
        for (int j = 0; j < 64; j++)
            t[i * 64 + j] = hehku(i, j);
    glGenTextures(1, nimi);
    lataaLuminanssi(*nimi, 64, t);
}

void generoiValkoinen(unsigned int* nimi)
{
    static float t[16 * 16];
    for (float& v : t)
        v = 1.0f;
    glGenTextures(1, nimi);
    lataaLuminanssi(*nimi, 16, t);
}

void asetaProjektio(int width, int height)
{
    if (height == 0)
        height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<GLdouble>(width) / static_cast<GLdouble>(height), 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace

float letterwidth[256];
static Leveydet leveydet;

void generateTeamJuttu(unsigned int* name)
{
    static float t[64 * 64];
    for (int i = 0; i < 64; i++)
        for (int j = 0; j < 64; j++) {
            float v = 1.5f * hehku(i, j);
            float r = std::sqrt(static_cast<float>((i - 32) * (i - 32) + (j - 32) * (j - 32)));
            if (r < 16) {
                float u = r * 0.0625f;
                v = v - (1 + std::sqrt(1 - u) - u);
                if (v < 0)
                    v = 0;
            }
            t[i * 64 + j] = v;
        }
    lataaLuminanssi(*name, 64, t);
}

void LoadGLFont()
{
    // A reload in the same context gives the old name back first, so nothing leaks.
    if (texture[28] != 0)
        glDeleteTextures(1, &texture[28]);
    lataaKuva(28, fontinPolku());
}

SDL_Surface* otaEsiladattu(const char* polku)
{
    if (!esilataus)
        return nullptr;
    std::unique_lock<std::mutex> l(esilataus->lukko);
    for (Esikuva& e : esilataus->kuvat) {
        if (e.otettu || e.polku != polku)
            continue;
        esilataus->valmistui.wait(l, [&e] { return e.valmis; });
        e.otettu = true;
        SDL_Surface* kuva = e.kuva;
        e.kuva = nullptr;
        return kuva;
    }
    return nullptr;
}

void esilataaKuvat(const char* const* ennen, int ennenMaara)
{
    if (esilataus)
        return;
    // Start-up loads the font with the catalogue, the intro's own pictures, then the font again
    // and every slot with the GL set-up.
    std::vector<std::string> polut = {fontinPolku()};
    for (int i = 0; i < ennenMaara; i++)
        polut.push_back(ennen[i]);
    polut.push_back(fontinPolku());
    for (const Kuvatiedosto& k : ensimmaiset)
        polut.push_back(kuvanPolku(k));
    for (const Kuvatiedosto& k : jalkimmaiset)
        polut.push_back(kuvanPolku(k));
    esilataus = new Esilataus();
    esilataus->kuvat.resize(polut.size());
    for (size_t i = 0; i < polut.size(); i++)
        esilataus->kuvat[i].polku = polut[i];
    std::thread(esilataa, esilataus, polut).detach();
}

void LoadGLTextures()
{
    // Names of an earlier load are dropped first: in a new context this is harmless, in the
    // same context (a resize) it keeps the old textures from piling up.
    for (int i = 0; i < TEKSTUUREJA; i++)
        if (i != 28 && texture[i] != 0) {
            glDeleteTextures(1, &texture[i]);
            texture[i] = 0;
        }
    LoadGLFont();
    for (const Kuvatiedosto& k : ensimmaiset)
        lataaKuva(k);
    generoiHehku(&texture[18]);
    generoiValkoinen(&texture[15]);
    for (const Kuvatiedosto& k : jalkimmaiset)
        lataaKuva(k);
    glGenTextures(1, &texture[42]);
    tiimitexture = texture[42];
    generateTeamJuttu(&texture[42]);

    if (alus)
        for (int k = 0; k < ALUKSIA; k++)
            asetaTekstuurit(alus[k]);
    // The pilots fly copies of the catalogue entries: give them the new names too, or a
    // reload would leave them drawing with names of the old context.
    if (player)
        for (int i = 0; i < PELAAJIA; i++)
            asetaTekstuurit(player[i].alus);
}

void setupOpengl(int width, int height)
{
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_TEXTURE_2D);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
    glClearColor(0, 0, 0, 1);
    const GLfloat ambient[] = {0.35f, 0.35f, 0.35f, 1};
    const GLfloat valo[] = {1, 1, 1, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, valo);
    glLightfv(GL_LIGHT0, GL_SPECULAR, valo);

    asetaProjektio(width, height);
    LoadGLTextures();
    varmistaListat();
}

void ReSizeGLScene(int width, int height)
{
    // Without a GL context (no window yet, or a headless run) there is nothing to rebuild.
    if (!glGetString(GL_VERSION))
        return;
    asetaProjektio(width, height);
    LoadGLTextures();
    setLists();
}

void valitseVari(int tiimi)
{
    static const float varit[16][4] = {
        {1, 0.25f, 0.25f, 2}, {0.25f, 0.25f, 1, 2}, {0.25f, 1, 0.25f, 2}, {0, 1, 1, 1},
        {1, 1, 1, 1},         {1, 0, 1, 1},         {1, 1, 0, 1},         {1, 0.6f, 0.6f, 1},
        {0.6f, 1, 0.6f, 1},   {0.6f, 0.6f, 1, 1},   {1, 0.6f, 1, 1},      {1, 1, 0.6f, 1},
        {0.6f, 1, 1, 1},      {1, 0, 0, 1},         {0, 1, 0, 1},         {0, 0, 1, 1},
    };
    if (tiimi < 0 || tiimi >= 16) {
        glColor4f(1, 0, 0, 1);
        return;
    }
    glColor4fv(varit[tiimi]);
}

namespace {

int tekstinPituus(const char* text)
{
    return text ? static_cast<int>(strnlen(text, 1000)) : 0;
}

} // namespace

namespace {

// One glyph of size s centred at (x, y, z), inside glBegin(GL_QUADS).
void kirjain(unsigned char c, float x, float y, float z, float s)
{
    float sarake = static_cast<float>(c % 16), rivi = static_cast<float>(c / 16);
    float vasen = (sarake * 64 + 2) / 1024.0f, oikea = ((sarake + 1) * 64 - 1) / 1024.0f;
    float yla = (rivi * 64 + 2) / 1024.0f, ala = ((rivi + 1) * 64 - 1) / 1024.0f;
    glTexCoord2f(vasen, ala);
    glVertex3f(x - s, y - s, z);
    glTexCoord2f(oikea, ala);
    glVertex3f(x + s, y - s, z);
    glTexCoord2f(oikea, yla);
    glVertex3f(x + s, y + s, z);
    glTexCoord2f(vasen, yla);
    glVertex3f(x - s, y + s, z);
}

} // namespace

void gl_println(float x, float y, float z, const char* text, float koko)
{
    const float s = koko;
    int n = tekstinPituus(text);
    glBindTexture(GL_TEXTURE_2D, texture[28]);
    glPushMatrix();
    glTranslatef(x, y, z);
    if (n == 0) {
        glPopMatrix();
        return;
    }
    for (int i = 0; i < n; i++) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        glBegin(GL_QUADS);
        glNormal3f(0, 0, 1);
        kirjain(c, 0, 0, 0, s);
        glEnd();
        glTranslatef(2 * s * letterwidth[c], 0, 0);
    }
    glPopMatrix();
}

void tekstiEranaan(float x, float y, float z, const char* text, float koko)
{
    const int n = tekstinPituus(text);
    glBindTexture(GL_TEXTURE_2D, texture[28]);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    float kohta = x;
    for (int i = 0; i < n; i++) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        kirjain(c, kohta, y, z, koko);
        kohta += 2 * koko * letterwidth[c];
    }
    glEnd();
}

void gl_println(float x, float y, float z, const char* text)
{
    gl_println(x, y, z, text, 1.0f);
}

double gl_pituus(const char* text)
{
    int n = tekstinPituus(text);
    double summa = 0;
    for (int i = 0; i < n; i++)
        summa += letterwidth[static_cast<unsigned char>(text[i])];
    return summa;
}

void spriteKulmat(float x, float y, float z, float s, float c, float sn)
{
    static const float kulmat[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {1, 1, 1, 0}, {-1, 1, 0, 0}};
    for (const auto& k : kulmat) {
        glTexCoord2f(k[2], k[3]);
        glVertex3f(x + s * (k[0] * c - k[1] * sn), y + s * (k[0] * sn + k[1] * c), z + 1);
    }
}

void piirraSprite(float s)
{
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    spriteKulmat(0, 0, 0, s);
    glEnd();
}
