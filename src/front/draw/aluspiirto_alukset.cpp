// The 24 ship models, one builder per ship. Model space: +y is the nose, +z faces the
// camera, +x is the ship's right; a model is about three units across and is scaled and
// turned by Alus::piirra. A model opens the model state in its first list and closes it in
// its last, except where a comment says the drawing code does it. The parts are placed by the
// osa* steps, which go into their vertices; GL's own matrix is stepped only by ship 1 (whose
// model is given step by step) and where a list hands a place to the drawing code.
#include "aluspiirto_osat.h"
#include "glapi.h"

namespace {

void uusiLista(MalliLista i)
{
    aloitaLista(i);
}

void lapinakyva()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

// Heavy fighter: long hull, glass canopy, twin pods with cannon. No state bracket: the
// drawing code sets the model state and picks the hull and canopy colours (shield swap).
void alus0()
{
    uusiLista(LISTA_ALUS0_RUNKO);
    elli(0, 0.1f, 0, 0.6f, 1.6f, 0.45f);
    glEndList();

    uusiLista(LISTA_ALUS0_KUPU);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    elli(0, 0.6f, 0.32f, 0.28f, 0.6f, 0.28f, false);
    glDisable(GL_BLEND);
    glEndList();

    // Drawn at the right pod, x-squashed by 0.7: the left pod sits 2.6 units away.
    uusiLista(LISTA_ALUS0_MOOTTORIT);
    const float vasen = -2.6f / 0.7f;
    elli(0, 0, 0, 0.45f, 0.85f, 0.35f, false);
    elli(vasen, 0, 0, 0.45f, 0.85f, 0.35f, false);
    vari(0.6f, 0.6f, 0.6f);
    putkiEteen(0, 0.55f, 0.1f, 0.1f, 0.07f, 1.35f);
    putkiEteen(vasen, 0.55f, 0.1f, 0.1f, 0.07f, 1.35f);
    glEndList();
}

// The pattern every model follows: swept wings, a round body and two guns.
void alus1()
{
    uusiLista(LISTA_ALUS1);
    malliTila();
    glPushMatrix();
    glTranslatef(0, -0.5f, 0);

    glPushMatrix();
    vari(0.7f, 0.5f, 0);
    glTranslatef(-0.7f, 0.5f, 0);
    glRotatef(60, 0, 0, 1);
    glScalef(1.5f, 0.2f, 0.7f);
    glCallList(list_int[LISTA_LAATIKKO]);
    glPopMatrix();

    glPushMatrix();
    vari(0.7f, 0.5f, 0);
    glTranslatef(0.7f, 0.5f, 0);
    glRotatef(-60, 0, 0, 1);
    glScalef(1.5f, 0.2f, 0.7f);
    glCallList(list_int[LISTA_LAATIKKO]);
    glPopMatrix();

    glPushMatrix();
    vari(1, 0.5f, 1);
    glTranslatef(0, 0, 0.5f);
    glScalef(1.5f, 1, 1);
    gluSphere(mallikvadri, 0.5, tas(15, 8), tas(10, 5));
    glPopMatrix();

    glPushMatrix();
    vari(1, 1, 1);
    glTranslatef(0, 0, 0.5f);
    glRotatef(-90, 1, 0, 0);
    glTranslatef(-1, 1, 0);
    gluSphere(mallikvadri, 0.5, tas(10, 6), tas(7, 5));
    gluCylinder(mallikvadri, 0.2, 0.1, 2, tas(5, 5), tas(2, 1));
    glTranslatef(2, 0, 0);
    gluSphere(mallikvadri, 0.5, tas(10, 6), tas(7, 5));
    gluCylinder(mallikvadri, 0.2, 0.1, 2, tas(5, 5), tas(2, 1));
    glPopMatrix();

    glPopMatrix();
    spriteTila();
    glEndList();
}

// Gaudy racer: red body, yellow nose cone, pink outrigger pods with peach tail lights.
void alus2()
{
    uusiLista(LISTA_ALUS2);
    malliTila();
    vari(1, 0.1f, 0.1f);
    elli(0, 0, 0, 0.55f, 1.2f, 0.45f);
    vari(1, 0.9f, 0.1f);
    putkiEteen(0, 0.95f, 0, 0.32f, 0, 0.85f);
    vari(0.2f, 0.2f, 0.7f);
    elli(0, 0.35f, 0.33f, 0.25f, 0.42f, 0.2f, false);
    vari(1, 0.15f, 1);
    elli(-0.95f, -0.3f, 0, 0.25f, 0.7f, 0.25f, false);
    elli(0.95f, -0.3f, 0, 0.25f, 0.7f, 0.25f, false);
    vari(1, 0.15f, 0.5f);
    putkiSivulle(-0.95f, -0.3f, 0, 0.09f, 0.09f, 0.6f);
    putkiSivulle(0.35f, -0.3f, 0, 0.09f, 0.09f, 0.6f);
    vari(1, 0.15f, 0.9f);
    putkiEteen(-0.95f, 0.3f, 0, 0.2f, 0.02f, 0.55f);
    putkiEteen(0.95f, 0.3f, 0, 0.2f, 0.02f, 0.55f);
    vari(1, 0.8f, 0.6f);
    elli(-0.95f, -1.0f, 0, 0.16f, 0.16f, 0.16f, false);
    elli(0.95f, -1.0f, 0, 0.16f, 0.16f, 0.16f, false);
    vari(1, 0.5f, 0.2f);
    putkiTaakse(0, -1.0f, 0, 0.25f, 0.38f, 0.5f);
    vari(0.6f, 0.4f, 0.2f);
    elli(0, -1.05f, 0, 0.22f, 0.22f, 0.22f, false);
    putkiTaakse(0, -0.3f, 0.42f, 0.06f, 0.02f, 0.9f);
    spriteTila();
    glEndList();
}

// Gunboat: a broad hull with a domed turret, one long cannon and two rear engines.
void alus3()
{
    uusiLista(LISTA_ALUS3);
    malliTila();
    vari(0.6f, 0.5f, 0.5f);
    elli(0, -0.1f, 0, 0.95f, 1.15f, 0.45f);
    vari(0.6f, 0.4f, 0.4f);
    elli(0, 0.15f, 0.35f, 0.4f, 0.5f, 0.3f, false);
    putkiTaakse(-0.65f, -0.6f, 0, 0.25f, 0.3f, 0.75f);
    putkiTaakse(0.65f, -0.6f, 0, 0.25f, 0.3f, 0.75f);
    vari(0.55f, 0.5f, 0.5f);
    putkiEteen(0, 0.5f, 0.28f, 0.17f, 0.15f, 1.45f);
    elli(0, 1.95f, 0.28f, 0.2f, 0.2f, 0.2f, false);
    vari(0.8f, 0.1f, 0.1f);
    kiekkoTakana(-0.65f, -1.35f, 0, 0.3f);
    kiekkoTakana(0.65f, -1.35f, 0, 0.3f);
    kiekkoEdessa(0, 2.1f, 0.28f, 0.12f);
    kiekkoYlos(0, -0.55f, 0.43f, 0, 0.22f);
    spriteTila();
    glEndList();
}

// Hover gunship: a rotor on a mast (blades drawn live), lift jets on an arm, a tail boom.
void alus4()
{
    uusiLista(LISTA_ALUS4_RUNKO);
    malliTila();
    vari(0.8f, 0.8f, 1);
    elli(0, 0, 0.1f, 0.55f, 1.2f, 0.45f);
    vari(0, 0, 1);
    elli(0, 0.65f, 0.35f, 0.28f, 0.35f, 0.2f, false);
    vari(1, 1, 1);
    osaTyonna();
    osaSiirra(0, 0, 0.4f);
    putki(0.06f, 0.06f, 0.32f);
    osaPalauta();
    elli(0, 0, 0.72f, 0.12f, 0.12f, 0.08f, false);
    glEndList();

    uusiLista(LISTA_ALUS4_SIIPI);
    vari(1, 1, 0);
    laatikko(0, 0, 0.15f, 1.0f, 0.12f, 0.06f);
    vari(1, 0.7f, 1);
    for (int s = -1; s <= 1; s += 2) {
        osaTyonna();
        osaSiirra(static_cast<float>(s), 0, -0.1f);
        putki(0.28f, 0.28f, 0.85f);
        osaPalauta();
    }
    vari(1, 0.9f, 1);
    kiekkoYlos(-1, 0, 0.75f, 0.1f, 0.28f);
    kiekkoYlos(1, 0, 0.75f, 0.1f, 0.28f);
    putkiEteen(-0.3f, 0.8f, -0.05f, 0.06f, 0.05f, 0.9f);
    putkiEteen(0.3f, 0.8f, -0.05f, 0.06f, 0.05f, 0.9f);
    vari(0.8f, 0.8f, 1);
    putkiTaakse(0, -1.0f, 0.15f, 0.15f, 0.07f, 0.9f);
    elli(0, -1.95f, 0.15f, 0.16f, 0.16f, 0.16f, false);
    spriteTila();
    glEndList();
}

// Missile cruiser: a wide khaki hull with four launch tubes and wingtip blisters.
void alus5()
{
    uusiLista(LISTA_ALUS5);
    malliTila();
    vari(0.65f, 0.6f, 0.4f);
    elli(0, -0.2f, 0, 1.15f, 0.85f, 0.35f);
    vari(0.65f, 0.6f, 0.6f);
    elli(0, 0.7f, 0.05f, 0.45f, 0.9f, 0.3f);
    putkiTaakse(-0.45f, -0.9f, 0, 0.2f, 0.28f, 0.45f);
    putkiTaakse(0.45f, -0.9f, 0, 0.2f, 0.28f, 0.45f);
    putkiTaakse(0, 0.1f, 0.33f, 0.05f, 0.03f, 1.0f);
    vari(0.1f, 0.05f, 0.8f);
    elli(0, 0.75f, 0.3f, 0.2f, 0.35f, 0.12f, false);
    vari(0.6f, 0.6f, 0.6f);
    elli(-1.15f, -0.3f, 0, 0.2f, 0.5f, 0.18f, false);
    elli(1.15f, -0.3f, 0, 0.2f, 0.5f, 0.18f, false);
    putkiEteen(-0.55f, -0.3f, 0.2f, 0.13f, 0.13f, 1.1f);
    putkiEteen(0.55f, -0.3f, 0.2f, 0.13f, 0.13f, 1.1f);
    putkiEteen(-0.9f, -0.5f, 0.12f, 0.12f, 0.12f, 0.9f);
    putkiEteen(0.9f, -0.5f, 0.12f, 0.12f, 0.12f, 0.9f);
    vari(0.1f, 0.05f, 0.8f);
    kiekkoEdessa(-0.55f, 0.8f, 0.2f, 0.13f);
    kiekkoEdessa(0.55f, 0.8f, 0.2f, 0.13f);
    kiekkoEdessa(-0.9f, 0.4f, 0.12f, 0.12f);
    kiekkoEdessa(0.9f, 0.4f, 0.12f, 0.12f);
    spriteTila();
    glEndList();
}

// Tank: a blue hull and a turret. The hull list leaves the matrix on the turret ring with
// its y axis turned to point down, so the drawing code's turn about y swings the turret
// round the vertical; in the turret list the barrel runs along +z.
void alus6()
{
    uusiLista(LISTA_ALUS6_RUNKO);
    malliTila();
    vari(0, 0, 1);
    elli(0, -0.3f, 0, 0.8f, 1.25f, 0.42f);
    glTranslatef(0, 0.25f, 0.35f);
    glRotatef(-90, 1, 0, 0);
    glEndList();

    uusiLista(LISTA_ALUS6_TORNI);
    vari(0, 0.2f, 1);
    osaTyonna();
    osaSkaalaa(1, 0.55f, 1);
    isoPallo(0.45f);
    osaPalauta();
    vari(1, 1, 1);
    putki(0.1f, 0.09f, 1.35f);
    spriteTila();
    glEndList();
}

// Missile boat: a slim grey hull, swept wings and two missile pods. The exhaust disk is
// drawn after the list at (0, -1.5, 0), where the hull ends, in the colour the list sets
// last; the model state stays open for the drawing code to close.
void alus7()
{
    uusiLista(LISTA_ALUS7);
    malliTila();
    // Drawn small by its ship scale, so the model is made larger here; the scale stays
    // inside, the exhaust keeps its own size.
    osaTyonna();
    osaSkaalaa(1.5f, 1.5f, 1.5f);
    vari(0.6f, 0.6f, 0.6f);
    elli(0, 0, 0, 0.32f, 1.0f, 0.32f);
    vari(0.8f, 0.3f, 0.3f);
    elli(0, 0.4f, 0.2f, 0.15f, 0.3f, 0.15f, false);
    vari(0.7f, 0.5f, 0.5f);
    osaTyonna();
    osaSiirra(0, -0.1f, 0);
    if (!omatPois()) {
        osakiekko(0.2, 1.1, karsi(tas(4, 6), 6), tas(1, 1), 110, 55);
        osakiekko(0.2, 1.1, karsi(tas(4, 6), 6), tas(1, 1), 195, 55);
    }
    osaPalauta();
    vari(0.5f, 0.5f, 0.5f);
    elli(-0.75f, -0.6f, 0.05f, 0.12f, 0.32f, 0.12f, false);
    elli(0.75f, -0.6f, 0.05f, 0.12f, 0.32f, 0.12f, false);
    putkiEteen(-0.75f, -0.35f, 0.05f, 0.07f, 0.03f, 0.5f);
    putkiEteen(0.75f, -0.35f, 0.05f, 0.07f, 0.03f, 0.5f);
    vari(0.8f, 0.1f, 0.1f);
    elli(0, 0.95f, 0, 0.17f, 0.3f, 0.17f, false);
    osaPalauta();
    glEndList();
}

// Egg layer: an insect with a segmented body, big blue eyes and a stinger. The list ends
// moved (not scaled) onto the egg sac on its back, where the drawing code lights the
// thrust disk; the model state stays open for it.
void alus8()
{
    uusiLista(LISTA_ALUS8);
    malliTila();
    const float koko = 1.45f;
    osaTyonna();
    osaSkaalaa(koko, koko, koko);
    vari(0.8f, 0.73f, 0.7f);
    elli(0, -0.55f, 0, 0.7f, 0.85f, 0.45f);
    elli(0, 0.35f, 0.05f, 0.45f, 0.45f, 0.35f);
    vari(1, 0.17f, 0.63f);
    elli(0, 0.95f, 0.05f, 0.35f, 0.3f, 0.28f, false);
    vari(0.1f, 0.1f, 0.8f);
    elli(-0.22f, 1.08f, 0.18f, 0.15f, 0.15f, 0.12f, false);
    elli(0.22f, 1.08f, 0.18f, 0.15f, 0.15f, 0.12f, false);
    vari(0.05f, 0.05f, 0.3f);
    elli(-0.27f, 1.17f, 0.25f, 0.06f, 0.06f, 0.05f, false);
    elli(0.27f, 1.17f, 0.25f, 0.06f, 0.06f, 0.05f, false);
    vari(0.1f, 0.7f, 0.1f);
    elli(-0.32f, -0.3f, 0.36f, 0.12f, 0.15f, 0.06f, false);
    elli(0.32f, -0.3f, 0.36f, 0.12f, 0.15f, 0.06f, false);
    elli(-0.26f, -0.88f, 0.32f, 0.1f, 0.13f, 0.05f, false);
    elli(0.26f, -0.88f, 0.32f, 0.1f, 0.13f, 0.05f, false);
    putkiTaakse(0, -1.25f, 0, 0.14f, 0.02f, 0.55f);
    elli(0, -1.8f, 0, 0.06f, 0.06f, 0.06f, false);
    osaPalauta();
    glTranslatef(0, -0.55f * koko, 0.47f * koko);
    glEndList();
}

// Beam ship: a flat green arrowhead with engine blocks and a white emitter at the tip.
void alus9()
{
    uusiLista(LISTA_ALUS9);
    malliTila();
    vari(0.3f, 0.7f, 0.1f);
    osaTyonna();
    osaSkaalaa(0.95f, 1.4f, 0.22f);
    if (!omatPois())
        prisma();
    osaPalauta();
    vari(0.4f, 0.7f, 0.2f);
    laatikko(-0.6f, -1.15f, 0.05f, 0.22f, 0.32f, 0.22f);
    laatikko(0.6f, -1.15f, 0.05f, 0.22f, 0.32f, 0.22f);
    elli(0, -0.15f, 0.22f, 0.25f, 0.5f, 0.15f, false);
    vari(1, 1, 1);
    putkiEteen(0, 0.8f, 0.05f, 0.1f, 0.05f, 1.0f);
    spriteTila();
    glEndList();
}

// Flamethrower: a fat red body with side tanks and a flared nozzle in front.
void alus10()
{
    uusiLista(LISTA_ALUS10);
    malliTila();
    osaTyonna();
    osaSkaalaa(1.3f, 1.3f, 1.3f);
    vari(1, 0.15f, 0);
    elli(0, -0.15f, 0, 0.85f, 0.95f, 0.5f);
    elli(-0.85f, -0.55f, -0.05f, 0.3f, 0.55f, 0.3f, false);
    elli(0.85f, -0.55f, -0.05f, 0.3f, 0.55f, 0.3f, false);
    vari(1, 0.05f, 0);
    elli(0, -0.2f, 0.45f, 0.35f, 0.4f, 0.2f, false);
    putkiEteen(0, 0.55f, 0.1f, 0.2f, 0.42f, 0.9f);
    kiekkoEdessa(0, 1.45f, 0.1f, 0.42f);
    osaPalauta();
    spriteTila();
    glEndList();
}

// Interceptor: a needle fuselage, a wide thin wing, canards, a fin and wingtip guns.
void alus11()
{
    uusiLista(LISTA_ALUS11);
    malliTila();
    vari(0.6f, 0.6f, 0.6f);
    elli(0, 0.05f, 0, 0.3f, 1.5f, 0.28f);
    vari(0.6f, 0.6f, 0.7f);
    elli(0, -0.45f, -0.02f, 1.25f, 0.4f, 0.07f);
    vari(0.6f, 0.6f, 0.8f);
    elli(0, 0.8f, 0, 0.5f, 0.15f, 0.05f, false);
    elli(0, 0.55f, 0.2f, 0.14f, 0.35f, 0.14f, false);
    vari(0.7f, 0.7f, 0.7f);
    elli(0, -1.05f, 0.25f, 0.05f, 0.4f, 0.3f, false);
    putkiEteen(-1.15f, -0.6f, 0, 0.06f, 0.05f, 0.8f);
    putkiEteen(1.15f, -0.6f, 0, 0.06f, 0.05f, 0.8f);
    putkiTaakse(0, -1.3f, 0, 0.18f, 0.24f, 0.35f);
    spriteTila();
    glEndList();
}

// Rebirth ship: a grey hull with green outriggers; the first list ends moved (not scaled)
// onto the top of the engine, where the drawing code places the engine light between the
// two lists.
void alus12()
{
    uusiLista(LISTA_ALUS12_RUNKO);
    malliTila();
    const float koko = 1.3f;
    osaTyonna();
    osaSkaalaa(koko, koko, koko);
    vari(0.6f, 0.6f, 0.6f);
    elli(0, 0, 0, 0.5f, 1.1f, 0.38f);
    elli(0, -1.0f, 0.05f, 0.28f, 0.28f, 0.25f, false);
    putkiTaakse(0, -1.15f, 0.05f, 0.16f, 0.22f, 0.3f);
    vari(0.1f, 0.2f, 0.8f);
    elli(0, 0.45f, 0.28f, 0.22f, 0.38f, 0.15f, false);
    vari(0.5f, 0.7f, 0.5f);
    elli(-0.75f, -0.25f, 0, 0.22f, 0.6f, 0.2f, false);
    elli(0.75f, -0.25f, 0, 0.22f, 0.6f, 0.2f, false);
    elli(-0.75f, 0.35f, 0, 0.12f, 0.22f, 0.12f, false);
    elli(0.75f, 0.35f, 0, 0.12f, 0.22f, 0.12f, false);
    osaPalauta();
    glTranslatef(0, -1.0f * koko, 0.31f * koko);
    glEndList();

    uusiLista(LISTA_ALUS12_LOPPU);
    spriteTila();
    glEndList();
}

// Slime thrower: translucent green sacs and tentacles around the glowing core that the
// drawing code puts in (it also sets the state).
void alus13()
{
    uusiLista(LISTA_ALUS13);
    vari(0.35f, 0.65f, 0.35f, 0.87f);
    for (int s = -1; s <= 1; s += 2) {
        osaTyonna();
        osaSiirra(0.35f * s, 0.55f, 0);
        osaKierra(-12.0f * s, 0, 0, 1);
        putkiEteen(0, 0, 0, 0.13f, 0.04f, 1.1f);
        osaPalauta();
    }
    vari(0.4f, 0.65f, 0.4f, 0.7f);
    putkiTaakse(0, -0.8f, 0, 0.25f, 0.1f, 0.85f);
    vari(0.4f, 0.55f, 0.4f, 0.9f);
    elli(-0.72f, -0.3f, 0, 0.3f, 0.55f, 0.3f, false);
    elli(0.72f, -0.3f, 0, 0.3f, 0.55f, 0.3f, false);
    vari(0.5f, 0.6f, 0.5f, 0.6f);
    elli(0, 0.85f, 0.05f, 0.35f, 0.3f, 0.25f, false);
    glEndList();
}

// Rocket carrier: a beige hull with two long launch rails; the engine block is its own
// list so the drawing code can colour it hot while thrusting.
void alus14()
{
    uusiLista(LISTA_ALUS14_RUNKO);
    malliTila();
    vari(0.7f, 0.6f, 0.5f);
    elli(0, 0.15f, 0, 0.58f, 1.25f, 0.4f);
    vari(0.7f, 0.63f, 0.56f);
    putkiEteen(-0.6f, -0.7f, 0.05f, 0.14f, 0.1f, 1.9f);
    putkiEteen(0.6f, -0.7f, 0.05f, 0.14f, 0.1f, 1.9f);
    glEndList();

    uusiLista(LISTA_ALUS14_MOOTTORI);
    putkiTaakse(0, -0.85f, 0, 0.34f, 0.42f, 0.5f);
    elli(0, -1.35f, 0, 0.36f, 0.12f, 0.36f, false);
    spriteTila();
    glEndList();
}

// Crab mine-layer: a grey body under a red glass dome on four legs; flames in their own
// list (stretched while thrusting); the shield form is a textured bubble round the body.
void alus15()
{
    uusiLista(LISTA_ALUS15_RUNKO);
    malliTila();
    lapinakyva();
    vari(0.5f, 0.5f, 0.5f, 1);
    elli(0, 0, 0, 0.45f, 0.7f, 0.35f);
    vari(0.6f, 0.6f, 0.6f, 1);
    // Long arms with heavy pincers in front, short stubs behind.
    static const float jalat[4][3] = {{32, 1.05f, 0.24f}, {-32, 1.05f, 0.24f}, {145, 0.55f, 0.11f}, {-145, 0.55f, 0.11f}};
    for (const auto& j : jalat) {
        osaTyonna();
        osaKierra(j[0], 0, 0, 1);
        putkiEteen(0, 0.3f, 0, 0.08f, 0.06f, j[1]);
        elli(0, 0.35f + j[1], 0, j[2], 1.3f * j[2], j[2], false);
        osaPalauta();
    }
    vari(0.8f, 0.1f, 0.1f, 0.8f);
    elli(0, 0.3f, 0.15f, 0.5f, 0.7f, 0.42f);
    glEndList();

    uusiLista(LISTA_ALUS15_LIEKIT);
    vari(0.5f, 0.5f, 0.5f, 1);
    putkiTaakse(0, -0.6f, 0, 0.18f, 0.25f, 0.3f);
    vari(0.8f, 0.1f, 0.1f, 0.7f);
    elli(0, -1.15f, 0, 0.26f, 0.5f, 0.2f, false);
    vari(0.9f, 0.1f, 0.1f, 0.6f);
    elli(0, -1.6f, 0, 0.16f, 0.5f, 0.14f, false);
    spriteTila();
    glEndList();

    uusiLista(LISTA_ALUS15_SUOJA);
    malliTila();
    lapinakyva();
    vari(0.75f, 0.7f, 0.7f, 1);
    elli(0, 0, 0, 0.45f, 0.7f, 0.35f);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_ONE, GL_ONE);
    osaTekstuuri(true);
    vari(1, 1, 1, 1);
    isoPallo(1.3f);
    osaTekstuuri(false);
    spriteTila();
    glEndList();
}

// Manta: a broad green body with red eyes and feelers, and a tail that wags. The body
// list leaves the matrix at the tail root with its x axis turned vertical, so the drawing
// code's turn about x swings the tail from side to side; the drawing code closes the state.
void alus16()
{
    uusiLista(LISTA_ALUS16_RUNKO);
    malliTila();
    vari(0.1f, 0.8f, 0.1f);
    elli(0, 0.2f, 0, 0.75f, 1.1f, 0.38f);
    vari(0.8f, 0.1f, 0.1f);
    elli(-0.35f, 1.0f, 0.15f, 0.12f, 0.12f, 0.12f, false);
    elli(0.35f, 1.0f, 0.15f, 0.12f, 0.12f, 0.12f, false);
    vari(0.1f, 0.1f, 0.8f);
    putkiEteen(-0.5f, 0.6f, 0, 0.07f, 0.03f, 0.85f);
    putkiEteen(0.5f, 0.6f, 0, 0.07f, 0.03f, 0.85f);
    glTranslatef(0, -0.75f, 0);
    glRotatef(90, 0, 1, 0);
    glEndList();

    // Tail space: y as before, x is the vertical, z the ship's left-right.
    uusiLista(LISTA_ALUS16_PYRSTO);
    vari(0.6f, 0.1f, 0.1f);
    putkiTaakse(0, 0, 0, 0.3f, 0.08f, 1.0f);
    elli(0, -1.15f, 0, 0.07f, 0.35f, 0.65f, false);
    glEndList();
}

// Cross-wing: a grey needle with four swept struts and coloured glass wingtip lights.
void alus17()
{
    uusiLista(LISTA_ALUS17);
    malliTila();
    lapinakyva();
    vari(0.7f, 0.7f, 0.7f, 1);
    elli(0, 0.1f, 0, 0.26f, 1.3f, 0.24f);
    static const float tuet[4][2] = {{35, 0.9f}, {-35, 0.9f}, {145, 1.25f}, {-145, 1.25f}};
    for (const auto& t : tuet) {
        osaTyonna();
        osaKierra(t[0], 0, 0, 1);
        putkiEteen(0, 0, 0, 0.08f, 0.05f, t[1]);
        osaPalauta();
    }
    vari(0.1f, 0.1f, 0.8f, 0.7f);
    elli(0, 0.55f, 0.2f, 0.13f, 0.3f, 0.13f, false);
    // Rear strut tips: 145 degrees from the nose, 1.25 out.
    const float tx = 1.25f * 0.5736f, ty = -1.25f * 0.8192f;
    elli(-tx, ty, 0, 0.2f, 0.2f, 0.2f, false);
    vari(0.8f, 0.1f, 0.1f, 0.7f);
    elli(tx, ty, 0, 0.2f, 0.2f, 0.2f, false);
    spriteTila();
    glEndList();
}

// Tumbler: a red core in a glass shell on an axle with two pole balls. Sparks (list 36)
// are drawn facing the viewer by the drawing code.
void alus18()
{
    uusiLista(LISTA_ALUS18_RUNKO);
    malliTila();
    lapinakyva();
    vari(0.8f, 0.1f, 0.1f);
    elli(0, 0, 0, 0.5f, 0.5f, 0.5f, false);
    vari(0.7f, 0.7f, 0.7f, 0.7f);
    putkiEteen(0, -1.3f, 0, 0.08f, 0.08f, 2.6f);
    elli(0, -1.15f, 0, 0.18f, 0.18f, 0.18f, false);
    elli(0, 1.15f, 0, 0.18f, 0.18f, 0.18f, false);
    elli(0, 0, 0, 0.85f, 0.85f, 0.85f);
    spriteTila();
    glEndList();

    uusiLista(LISTA_ALUS18_KIPINA);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glTexCoord2f(0, 1);
    glVertex3f(-0.6f, -0.6f, 0);
    glTexCoord2f(1, 1);
    glVertex3f(0.6f, -0.6f, 0);
    glTexCoord2f(1, 0);
    glVertex3f(0.6f, 0.6f, 0);
    glTexCoord2f(0, 0);
    glVertex3f(-0.6f, 0.6f, 0);
    glEnd();
    glEndList();
}

// Lancer: a violet hull with glassy fins and side guns; nozzles and the lunge spike are
// drawn live, so the drawing code closes the state.
void alus19()
{
    uusiLista(LISTA_ALUS19);
    malliTila();
    vari(0.3f, 0.1f, 0.8f);
    elli(0, 0, 0, 0.5f, 0.95f, 0.35f);
    putkiEteen(-0.38f, 0.1f, -0.05f, 0.06f, 0.05f, 0.85f);
    putkiEteen(0.38f, 0.1f, -0.05f, 0.06f, 0.05f, 0.85f);
    vari(0.4f, 0.3f, 1);
    elli(0, 0.35f, 0.25f, 0.2f, 0.35f, 0.15f, false);
    elli(0, 0.8f, 0, 0.18f, 0.22f, 0.15f, false);
    lapinakyva();
    vari(0.7f, 0.5f, 1, 0.6f);
    elli(-0.7f, -0.35f, 0, 0.35f, 0.75f, 0.06f, false);
    elli(0.7f, -0.35f, 0, 0.35f, 0.75f, 0.06f, false);
    glDisable(GL_BLEND);
    glEndList();
}

// Living ship: a textured green shell (the drawing code binds its texture), two engine
// bulbs and a stubby cannon.
void alus20()
{
    uusiLista(LISTA_ALUS20);
    malliTila();
    osaTyonna();
    osaSkaalaa(1.35f, 1.35f, 1.35f);
    glEnable(GL_TEXTURE_2D);
    osaTekstuuri(true);
    vari(0.37f, 0.8f, 0.37f);
    osaTyonna();
    osaSkaalaa(1, 1.2f, 0.6f);
    osaKierra(90, 1, 0, 0);
    isoPallo(1);
    osaPalauta();
    osaTekstuuri(false);
    glDisable(GL_TEXTURE_2D);
    vari(0.37f, 0.6f, 0.37f);
    elli(-0.8f, -0.85f, 0, 0.3f, 0.45f, 0.3f, false);
    elli(0.8f, -0.85f, 0, 0.3f, 0.45f, 0.3f, false);
    putkiEteen(0, 0.95f, 0, 0.22f, 0.15f, 0.9f);
    osaPalauta();
    spriteTila();
    glEndList();
}

namespace {

// Ship 21's geometry; without colours it is the intro's shadow, which keeps its own state.
void alus21Runko(bool varit)
{
    auto c = [varit](float r, float g, float b) {
        if (varit)
            vari(r, g, b);
    };
    c(0.6f, 0.5f, 0.5f);
    elli(0, 0.1f, 0, 0.45f, 1.4f, 0.35f);
    elli(-0.95f, -0.15f, 0, 0.25f, 1.05f, 0.25f);
    elli(0.95f, -0.15f, 0, 0.25f, 1.05f, 0.25f);
    elli(0, 0.5f, 0.3f, 0.22f, 0.35f, 0.18f, false);
    elli(-0.95f, -1.15f, 0, 0.2f, 0.2f, 0.2f, false);
    elli(0.95f, -1.15f, 0, 0.2f, 0.2f, 0.2f, false);
    putkiSivulle(-0.95f, 0.6f, 0, 0.06f, 0.06f, 1.9f);
    putkiSivulle(-0.95f, -0.8f, 0, 0.06f, 0.06f, 1.9f);
    putkiTaakse(-0.95f, -1.25f, 0, 0.14f, 0.2f, 0.3f);
    putkiTaakse(0.95f, -1.25f, 0, 0.14f, 0.2f, 0.3f);
    putkiEteen(-0.95f, 0.8f, 0, 0.07f, 0.06f, 0.6f);
    putkiEteen(0.95f, 0.8f, 0, 0.07f, 0.06f, 0.6f);
    static const float rivit[3] = {0.35f, -0.1f, -0.55f};
    c(0.7f, 0.2f, 0.2f);
    for (float y : rivit)
        elli(-0.58f, y, 0.05f, 0.15f, 0.17f, 0.15f, false);
    kiekkoTakana(-0.95f, -1.55f, 0, 0.2f);
    kiekkoTakana(0.95f, -1.55f, 0, 0.2f);
    c(0.2f, 0.8f, 0.2f);
    for (float y : rivit)
        elli(0.58f, y, 0.05f, 0.15f, 0.17f, 0.15f, false);
    kiekkoEdessa(-0.95f, 1.4f, 0, 0.07f);
    kiekkoEdessa(0.95f, 1.4f, 0, 0.07f);
}

} // namespace

// Bomb carrier: a catamaran with a rack of red and green bombs between its hulls.
void alus21()
{
    uusiLista(LISTA_ALUS21);
    malliTila();
    alus21Runko(true);
    spriteTila();
    glEndList();

    uusiLista(LISTA_ALUS21_VARJO);
    alus21Runko(false);
    glEndList();
}

// Serpent head in the caller's colour; the tail is drawn live behind it, so the drawing
// code closes the state.
void alus22()
{
    uusiLista(LISTA_ALUS22);
    malliTila();
    lapinakyva();
    elli(0, 0.3f, 0, 0.6f, 0.75f, 0.45f);
    elli(-0.3f, 1.0f, 0, 0.12f, 0.38f, 0.1f, false);
    elli(0.3f, 1.0f, 0, 0.12f, 0.38f, 0.1f, false);
    elli(-0.26f, 0.55f, 0.35f, 0.14f, 0.14f, 0.1f, false);
    elli(0.26f, 0.55f, 0.35f, 0.14f, 0.14f, 0.1f, false);
    glEndList();
}

// Ball cannon: twin engines and one wide barrel. The drawing code arrives here moved and
// turned about x; the first two steps bring a resting ship back to the centre, upright.
void alus23()
{
    uusiLista(LISTA_ALUS23);
    malliTila();
    osaTyonna();
    osaSiirra(-0.6f, -0.35f, 1.5f);
    osaKierra(90, 1, 0, 0);
    osaSkaalaa(1.4f, 1.4f, 1.4f);
    vari(0.7f, 0.7f, 0.7f);
    elli(0, 0.1f, 0, 0.55f, 1.2f, 0.4f);
    vari(0.7f, 0.85f, 0.7f);
    elli(0, 0.45f, 0.3f, 0.22f, 0.4f, 0.16f, false);
    vari(0.65f, 0.73f, 0.65f);
    putkiTaakse(-0.45f, -0.6f, 0, 0.2f, 0.26f, 0.7f);
    putkiTaakse(0.45f, -0.6f, 0, 0.2f, 0.26f, 0.7f);
    vari(0.65f, 0.68f, 0.65f);
    putkiEteen(0, 0.9f, 0, 0.22f, 0.2f, 0.8f);
    kiekkoTakana(-0.45f, -1.3f, 0, 0.26f);
    kiekkoTakana(0.45f, -1.3f, 0, 0.26f);
    osaPalauta();
    spriteTila();
    glEndList();
}
