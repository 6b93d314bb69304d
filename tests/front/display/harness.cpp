// Render harness kit: window, game records, camera, read-back and PNG writing.
#include "harness.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL/SDL.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Sets.h"
#include "aluspiirto_osat.h"
#include "glapi.h"
#include "main.h"
#include "scene.h"
#include "scene_piirra.h"

#ifndef ZARNU_RUN_DIR
// Without a folder from the build, the chdir in avaaIkkuna stays where the program was started, so
// the textures must be found from there.
#define ZARNU_RUN_DIR "."
#endif

namespace {

// Set at the end of alustaPeli. Until then avaaIkkuna leaves the GL set-up to alustaPeli, so the
// first calls go in that order: window, then records.
bool peliValmis = false;

// The game's own camera step, run from the start of a match until it settles for pilots
// that stand still.
void kameraSeuraa()
{
    camposx = camposy = 0;
    camposz = 20;
    alfa = beta = alfa2 = beta2 = 0;
    for (int n = 0; n < 400; n++)
        laskeKamera();
}

} // namespace

bool avaaIkkuna(int w, int h)
{
    // Without a display name this fails at once instead of waiting through 20 tries, about 2
    // seconds.
    if (!std::getenv("DISPLAY"))
        return false;
    // A virtual display started a moment ago may not take connections yet.
    for (int yritys = 0; !SDL_WasInit(SDL_INIT_VIDEO) && yritys < 20; yritys++)
        if (SDL_Init(SDL_INIT_VIDEO) < 0)
            SDL_Delay(100);
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    // SDL reads these attributes when the video mode is set, so they have to come before it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 1);
    if (!SDL_SetVideoMode(w, h, 0, SDL_OPENGL))
        return false;
    // Stored only once the window exists; solu's callers, lueKuva and ruudulle take the picture's
    // size from here.
    screenwidth = w;
    screenheight = h;
    if (chdir(ZARNU_RUN_DIR) != 0)
        return false;
    // A new video mode can come with an empty GL context, so a re-opened window is set up again.
    if (peliValmis)
        setupOpengl(w, h);
    return true;
}

void alustaPeli()
{
    // A second call keeps the existing records, so pointers into them stay valid.
    if (peliValmis)
        return;
    sets = new Sets();
    sets->detail = 3;
    sets->cammode = 0;
    players = PELAAJIA;
    for (int i = 0; i < PELAAJIA; i++)
        sets->team[i] = i;
    player = new Player[PELAAJIA];
    alus = new Alus[ALUKSIA];
    sirpale = new Sirpale[sirpaleita]();
    star = new Star[TAHTIA]();
    // The fixed seed makes whatever draws on std::rand repeat from run to run.
    std::srand(7);
    alota();
    for (int i = 0; i < PELAAJIA; i++) {
        player[i].asetaAlus(alus[1]);
        player[i].uudestaan(alus[i]);
    }
    setupOpengl(screenwidth, screenheight);
    peliValmis = true;
}

void asetaTaso(int detail)
{
    sets->detail = detail;
    setLists();
}

void asetaLentaja(int i, int laji, float x, float y, float kulma, int tiimi)
{
    Player& p = player[i];
    // Comes first, so that the values below have the last word over whatever the restart sets.
    p.uudestaan(alus[laji]);
    p.x = x;
    p.y = y;
    p.kulma = kulma;
    p.asekulma = kulma;
    p.tiimi = tiimi;
    p.kuolema = 0;
    p.pylos = false;
    p.suojapaalla = false;
    // The tail bends 3 degrees more per joint: heading 90 gives 90, 93, 96 and so on.
    for (int k = 0; k < HANTAA; k++)
        p.kulmahanta[k] = kulma + 3.0f * k;
}

void tyhjaAreena(int cammode)
{
    sets->cammode = cammode;
    // A count above 0 means dead; asetaLentaja brings a pilot back by setting it to 0. The number
    // of players is left alone, as asetaLuottoOttelu sets it before it gets here.
    for (int i = 0; i < PELAAJIA; i++)
        player[i].kuolema = 300;
    for (int i = 0; i < sirpaleita; i++)
        sirpale[i].aika = 0;
    // The asteroids wait far outside the picture; pictures that want them place them.
    for (Pati& a : asteroidi)
        a.x = a.y = 5000;
    for (Pati& m : pikkumies)
        m.aika = 0;
    camposx = camposy = 0;
    camposz = 120;
    alfa = beta = alfa2 = beta2 = 0;
    debugmode = false;
    hostpeli = joinpeli = false;
    pistepeli = false;
}

void asetaOttelu(int cammode)
{
    tyhjaAreena(cammode);
    static const int lajit[PELAAJIA] = {1, 0, 4, 3, 5, 6, 7, 9, 11, 13, 15, 16, 19, 20, 22, 12};
    static const float paikat[PELAAJIA][3] = {
        {-120, 80, -30},  {-60, 95, 10},   {10, 85, 200},   {75, 90, 170},  {130, 70, -120}, {-135, 10, 60},
        {-80, 25, 135},   {70, 20, -45},   {125, -10, 100}, {-125, -75, 20}, {-55, -45, -160}, {10, -90, 80},
        {65, -70, 150},   {130, -95, -90}, {-30, 50, -100}, {30, -35, 0}};
    for (int i = 0; i < PELAAJIA; i++) {
        asetaLentaja(i, lajit[i], paikat[i][0], paikat[i][1], paikat[i][2], i);
        // Pilots 2, 5, 8, 11 and 14 coast, the others thrust.
        player[i].pylos = (i % 3) != 2;
        player[i].propelli = 37.0f * i;
    }
    // One pilot halfway through its assembly.
    Player& uusi = player[PELAAJIA - 1];
    // asetaLentaja left this pilot alive. The count runs from 200 down to 110, still above 0, so
    // asetaAseOttelu passes it over when it hands out weapons.
    uusi.kuolema = 200;
    uusi.laitaAlkuSirpaleet();
    for (int n = 0; n < 90; n++) {
        uusi.kuolema--;
        uusi.laskeAlkuSirpaleet();
    }
    // The sparks of a fresh explosion, and a few white flakes.
    for (int i = 0; i < 300 && i < sirpaleita; i++) {
        Sirpale& s = sirpale[i];
        // An even spread of radii, not of area, packs the sparks more densely towards the centre.
        const double a = random(2 * PI), r = random(12);
        s.x = -95 + r * std::cos(a);
        s.y = 50 + r * std::sin(a);
        s.z = random(4) - 2;
        s.maxaika = 200;
        s.aika = 40 + static_cast<int>(random(160));
        s.koko = 0.35 + random(1.5);
        s.red = 1;
        s.green = 0.3 + random(0.5);
        s.blue = random(0.2);
        s.muoto = (i % 10 == 0) ? 10 : 0;
    }
    // Last, because the camera is worked out from where the pilots now stand.
    kameraSeuraa();
}

Kuva lueKuva()
{
    Kuva k;
    k.w = screenwidth;
    k.h = screenheight;
    std::vector<unsigned char> rivit(static_cast<size_t>(k.w) * k.h * 3);
    // The picture is read from the back buffer, so it must be taken before a buffer swap, which
    // leaves that buffer undefined.
    glReadBuffer(GL_BACK);
    // The default alignment of 4 would pad rows whose byte count is not a multiple of 4: a width
    // of 1022 gives 3066 bytes, padded to 3068, and the tightly sized buffer would overflow.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadPixels(0, 0, k.w, k.h, GL_RGB, GL_UNSIGNED_BYTE, rivit.data());
    k.rgb.resize(rivit.size());
    const size_t rivi = static_cast<size_t>(k.w) * 3;
    // GL delivers the bottom row first and Kuva starts at the top: at height 768, row 0 is copied
    // from row 767.
    for (int y = 0; y < k.h; y++)
        std::copy(rivit.begin() + (k.h - 1 - y) * rivi, rivit.begin() + (k.h - y) * rivi, k.rgb.begin() + y * rivi);
    return k;
}

bool tallennaPng(const char* polku, const Kuva& kuva)
{
    png_image kuvaus{};
    kuvaus.version = PNG_IMAGE_VERSION;
    kuvaus.width = static_cast<png_uint_32>(kuva.w);
    kuvaus.height = static_cast<png_uint_32>(kuva.h);
    kuvaus.format = PNG_FORMAT_RGB;
    // The positive row stride tells libpng that the first row is the top one, as lueKuva leaves
    // it.
    return png_image_write_to_file(&kuvaus, polku, 0, kuva.rgb.data(), kuva.w * 3, nullptr) != 0;
}

void ruudulle(double x, double y, double z, double& px, double& py)
{
    GLdouble malli[16], proj[16], wx, wy, wz;
    GLint nakyma[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, malli);
    glGetDoublev(GL_PROJECTION_MATRIX, proj);
    glGetIntegerv(GL_VIEWPORT, nakyma);
    gluProject(x, y, z, malli, proj, nakyma, &wx, &wy, &wz);
    px = wx;
    // Window coordinates count from the bottom of the whole window, also inside a panel's
    // viewport, so the full height is used for the flip.
    py = screenheight - wy;
}

namespace {

// The pilot whose state the sheets show: thrusting, rotor turned, tail slightly bent.
void nayttolentaja(int tiimi, bool kaasu)
{
    // The sheets overwrite pilot 0 and do not put it back.
    Player& p = player[0];
    p.tiimi = tiimi;
    p.pylos = kaasu;
    p.kaasu = kaasu;
    p.suojapaalla = false;
    p.propelli = 40;
    p.easeviive = 0;
    for (int k = 0; k < HANTAA; k++)
        p.kulmahanta[k] = 90 + 5.0f * k;
}

} // namespace

Suuntavektori suuntaan(float asteet)
{
    const float a = asteet * PI / 180;
    return {std::cos(a), std::sin(a)};
}

void solu(int x, int y, int w, int h)
{
    glViewport(x, y, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(w) / h, 1.0, 1024.0);
    // The model matrix is left current and at identity, so callers can multiply their camera
    // straight onto it.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void lahikamera(float x, float y)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Needs the projection from solu. At 30 units the 45 degree view is 2 * 30 * tan(22.5) = 24.9
    // units high, which over 768 pixels gives about 31 per unit.
    gluLookAt(x, y, -5, x, y, -35, 0, 1, 0);
}

void nimilappu(int laji, float x, float y, float z, float koko)
{
    char teksti[40];
    std::snprintf(teksti, sizeof(teksti), "ship %d", laji);
    spriteTila();
    glBlendFunc(GL_ONE, GL_ONE);
    glColor4f(1, 1, 0.6f, 1);
    gl_println(x, y, z, teksti, koko);
}

void piirraHangaari(bool valintakulma, bool kaasu)
{
    const int koko = screenwidth / 6;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int k = 0; k < ALUKSIA; k++) {
        // GL counts from the bottom, so ship 0 lands in the top row. At width 1024 a panel is 170
        // pixels: ship 0 at (0, 510), ship 23 at (850, 0).
        const int sx = (k % 6) * koko, sy = (3 - k / 6) * koko;
        solu(sx, sy, koko, koko);
        nayttolentaja(k % 16, kaasu);
        const float sade = static_cast<float>(alus[k].sade);
        // At this distance half the view's height is 2.3 ship radii, so large and small ships fill
        // the same share of a panel. Radius 3 gives 6.9 / 0.414 = 16.7 units.
        const float etaisyys = 2.3f * sade / std::tan(22.5f * PI / 180);
        // glClear ignores the viewport and empties the depth of the whole window; the colours of
        // the finished panels stay.
        glClear(GL_DEPTH_BUFFER_BIT);
        spriteTila();
        if (valintakulma) {
            // As the selection screen shows it: tipped back, turned a little, lit from the eye.
            const GLfloat silma[] = {0, 0, 0, 1};
            // GL passes a light's position through the current matrix. Set while that is still
            // identity, the light stays at the eye and does not turn with the ship.
            glLightfv(GL_LIGHT0, GL_POSITION, silma);
            glTranslatef(0, 0, -0.8f * etaisyys);
            glRotatef(-60, 1, 0, 0);
            glRotatef(25, 0, 0, 1);
            alus[k].piirra(0, 0, 0, 90, 90, 0);
        } else {
            // As in a match: from above, in the arena's light, away from the centre.
            gluLookAt(60, 40, -35 + etaisyys, 60, 40, -35, 0, 1, 0);
            otteluValo();
            glBlendFunc(GL_ONE, GL_ONE);
            alus[k].piirra(60, 40, -35, 90, 90, 0);
        }
        // Back in eye space the label sits at the same place in every panel: at depth 30 the lower
        // edge is at -12.4, just below it.
        glLoadIdentity();
        nimilappu(k, -10.8f, -10.3f, -30, 0.75f);
    }
    solu(0, 0, screenwidth, screenheight);
}

void piirraPelikoko()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    solu(0, 0, screenwidth, screenheight);
    // A camera height the spread of a full match gives.
    gluLookAt(0, 0, 260, 0, 0, 0, 0, 1, 0);
    otteluValo();
    for (int k = 0; k < ALUKSIA; k++) {
        const float x = -125 + 50.0f * (k % 6), y = 75 - 50.0f * (k / 6);
        nayttolentaja(k % 16, k % 2 == 0);
        spriteTila();
        glBlendFunc(GL_ONE, GL_ONE);
        // Headings repeat every five ships and columns every six, so ships above each other point
        // different ways.
        alus[k].piirra(x, y, -35, 90 + 15.0f * (k % 5), 90, 0);
        nimilappu(k, x - 8, y - 15, -35, 2.2f);
    }
}

void piirraTekstinayte()
{
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    solu(0, 0, screenwidth, screenheight);
    spriteTila();
    glBlendFunc(GL_ONE, GL_ONE);
    char rivi[40];
    int y = 0;
    // Codes 32 to 126 in rows of 24, the last one short with 23. Each row and its closing zero fit
    // the 40 bytes, and y carries on to the lines below.
    for (int alku = 32; alku < 127; alku += 24, y++) {
        int n = 0;
        for (int c = alku; c < alku + 24 && c < 127; c++)
            rivi[n++] = static_cast<char>(c);
        rivi[n] = 0;
        glColor4f(1, 1, 1, 1);
        gl_println(-20, 13 - 2.6f * y, -40, rivi, 0.9f);
    }
    glColor4f(1, 0, 0, 1);
    gl_println(-20, 13 - 2.6f * y++, -40, "Start With Random Ships", 0.9f);
    gl_println(-20, 13 - 2.6f * y++, -40, "The quick brown fox jumps over the lazy dog.", 0.8f);
    glColor4f(0.3f, 1, 0.3f, 1);
    gl_println(-20, 13 - 2.6f * y++, -40, "player 1: 24 credits, energy 100%", 0.9f);
    // Codes 128 to 159 are control codes in Latin-1 and are left out. The last of these five rows
    // is at -15.6, still inside the lower edge of -16.6 at depth 40.
    for (int alku = 160; alku < 256; alku += 20, y++) {
        int n = 0;
        for (int c = alku; c < alku + 20 && c < 256; c++)
            rivi[n++] = static_cast<char>(c);
        rivi[n] = 0;
        glColor4f(0.6f, 0.8f, 1, 1);
        gl_println(-20, 13 - 2.6f * y, -40, rivi, 0.9f);
    }
}
