// The ship catalogue as data: one row per ship type in each table, ships 0 to 23 top to bottom.
#include "Alustuksia.h"

// Ships 6, 18 and 22 fly at nopeus instead of accelerating by it.
const RunkoRivi alusrungot[ALUKSIA] = {
    // nopeus   paino   kaanto    sade  energia   fuel  tankkaus jalkikoko pistemaara
    {0.0015,    200,      1,    2.6,     50,    100,   0.17,   0.13,     19}, // 0
    { 0.003,    100,      2,    2.4,     15,     60,   0.04,   0.12,     16}, // 1
    {0.0048,    100,      3,    1.2,     13,     30,    0.2,   0.05,      9}, // 2
    { 0.003,    150,    2.3,    2.8,     40,     40,    0.1,   0.15,     18}, // 3
    {0.0015,    500,    0.8,    4.4,     50,     70,   0.13,   0.22,     30}, // 4
    {0.0017,    500,    0.7,    4.4,     60,     70,   0.08,   0.22,     33}, // 5
    {  0.31,    100,    3.5,      2,     21,     30,   0.08,   0.12,     18}, // 6
    {0.0015,    180,    1.5,    2.8,     35,     30,   0.08,   0.17,     21}, // 7
    { 0.003,    150,    2.4,    2.4,     30,     40,   0.08,   0.13,     16}, // 8
    {0.0022,    200,    1.1,    2.8,     35,     40,   0.03,   0.14,     17}, // 9
    { 0.002,    180,    2.5,    2.4,     25,     40,    0.1,   0.12,     15}, // 10
    {0.0012,    200,    2.5,      3,     30,     40,   0.15,   0.13,     20}, // 11
    {0.0033,    150,    3.2,    2.4,     20,     30,      0,    0.1,     16}, // 12
    {0.0018,    250,    1.2,    3.6,     30,     30,   0.11,   0.18,     26}, // 13
    {0.0018,    250,    1.2,      3,     33,     25,   0.05,   0.16,     19}, // 14
    { 0.002,    150,    1.8,    2.4,     28,     25,   0.05,   0.13,     17}, // 15
    {0.0018,    550,      1,      5,     65,     50,    0.1,   0.24,     47}, // 16
    {0.0019,     75,    1.6,      2,     15,     30,   0.04,   0.12,     14}, // 17
    {  0.36,    225,    1.4,      2,     24,     35,      0,   0.15,     18}, // 18
    {0.0022,    275,    1.5,    2.6,     28,     30,   0.04,   0.16,     17}, // 19
    {0.0018,    390,    1.5,    4.4,     54,     40,   0.07,   0.17,     31}, // 20
    {0.0022,    175,    1.8,    3.4,     28,     40,   0.02,   0.14,     18}, // 21
    {  0.17,    210,    4.5,      4,     28,     60,   0.05,   0.14,     22}, // 22
    {0.0025,    240,    1.7,    3.9,     24,     40,  0.035,   0.16,     24}, // 23
};

// Values are matched to members by position, and the ship number is nowhere stored, so a row's
// place is its ship. Leaving out a row would move the later ships up by one and zero-fill entry 23
// without a compile error. Player::uudestaan uses maxpadit as a loop bound: for ship 8 it ends
// pati[0] to pati[199], and for ship 9, with 0, it touches nothing. The value therefore must not
// exceed maksimipadit, the size asetaAlus gives the array. The last two flags are independent, as
// ship 13 with true and false shows, so they cannot be merged into one.
const AseRivi alusaseet[ALUKSIA] = {
    // damage  patien  patinop  patisade patiaika ampnop maxpadit patifuel potkasu  hajottaa voihajota
    {     1,      3,    0.3,    0.4,     80,      8,     40,      5,   0.01,   true,   true}, // 0
    {    20,    100,    0.4,    1.8,     70,     70,      5,     30,      1,   true,   true}, // 1
    {   0.7,      1,      1,    0.2,     30,      3,     40,      2,  0.005,   true,   true}, // 2
    {     3,      3,    0.8,    0.7,     40,     16,     40,      8,    0.1,   true,   true}, // 3
    {    17,     15,    0.8,   0.15,   1000,     26,     80,     30,    0.2,   true,   true}, // 4
    {    19,     50,    0.6,      4,     70,     60,      2,     25,    0.4,   true,   true}, // 5
    {     2,      0,      0,     14,      2,     10,      1,      6,      0,  false,  false}, // 6
    {     5,      4,  0.008,      1,    500,     50,      5,     20,    0.7,   true,   true}, // 7
    {   0.3,    0.4,    0.5,    0.2,     45,      2,    200,    0.6,  0.002,   true,   true}, // 8
    {  0.25,      0,      0,     17,      2,      1,      0,    0.3,      0,  false,  false}, // 9
    {   1.5,      7,   0.45,    0.4,    100,     40,     10,      6,   0.02,   true,   true}, // 10
    {   3.2,      6,   0.65,    0.7,    110,     50,     20,     10,   0.01,   true,   true}, // 11
    {   0.7,      2,    0.3,    0.4,     45,      3,    100,    0.7,      0,   true,   true}, // 12
    {    40,    100,    0.5,      3,    100,    100,     10,      0,      0,   true,  false}, // 13
    {     5,     10,  0.007,      2,    400,    150,     10,     10,    0.2,   true,   true}, // 14
    {     1,     10,   0.05,      1,   4000,      4,    200,    2.5,      0,  false,  false}, // 15
    {   3.5,      6,    0.5,    2.4,    120,     10,     50,    4.5,    0.1,   true,   true}, // 16
    {     2,      6,    0.5,    0.6,    100,     40,     10,    2.9,   0.01,   true,   true}, // 17
    {     5,      0,      0,     16,      2,     20,      0,     10,      0,  false,  false}, // 18
    {     1,      5,    0.6,    0.5,    100,     15,     50,      1,      0,   true,   true}, // 19
    {     5,     10,    0.6,      1,    120,     30,     20,      4,      0,   true,   true}, // 20
    {   1.5,      4,    0.6,   0.44,     80,     40,    200,      6,      0,   true,   true}, // 21
    {   4.5,     20,    0.7,      1,    400,     30,    200,      6,      0,   true,   true}, // 22
    {   1.5,     16,   0.65,    0.5,    800,      3,    100,      3,    0.2,   true,   true}, // 23
};

// As in the weapon table, position decides both the ship and the member. Here maxepadit bounds the
// loop over epati in Player::uudestaan: ship 16's 1000 clears epati[0] to epati[999], well inside
// the 10000 slots of maksimiepadit. A 0 there clears nothing, yet it does not mean that the rest
// of the row is empty: ships 2, 7, 10, 11, 14 and 15 have it together with an edamage above 0. The
// two flags differ in both directions, false and true for ships 4 and 5 but true and false for
// ship 8, so each must be set on its own.
const EaseRivi aluseaseet[ALUKSIA] = {
    // edamage epatien epatisade maxepadit epotkasu ehajottaa evoihajota easefuel easekesto easenopeus easevauhti
    {     0,      0,      0,      0,      0,  false,  false,     27,    125,     50,      0}, // 0
    {     1,      1,    0.3,    100,   0.05,   true,   true,     43,     50,    100,    0.5}, // 1
    {   100,      0,      0,      0,      0,  false,  false,      1,      0,      0,      0}, // 2
    {     5,      3,    0.6,     40,   0.05,   true,   true,     15,    150,     50,   0.25}, // 3
    {   2.5,     25,    1.4,      5,    0.1,  false,   true,     60,  20000,     30, 0.0055}, // 4
    {  0.12,    2.5,   0.45,     60,      0,  false,   true,      6,   5000,     30,   0.24}, // 5
    {     0,      0,      0,      0,      0,  false,  false,      6,      0,    100,      0}, // 6
    {   2.1,      0,    4.5,      0,      0,  false,  false,      5,      2,     35,      0}, // 7
    {     4,    300,      1,     50,    0.5,   true,  false,     15,   1000,     35,    0.4}, // 8
    {   1.5,    300,      1,     20,      0,  false,  false,     30,   3000,     35,    0.3}, // 9
    {     5,      5,     14,      0,      0,  false,  false,     12,   3000,    350,      0}, // 10
    {    12,      0,     11,      0,      0,  false,  false,      8,      2,    200,      0}, // 11
    {     0,      0,      0,      0,      0,  false,  false,      0,      0,    200,      0}, // 12
    {     2,      2,      1,    100,      0,   true,   true,      3,    325,     20,   0.21}, // 13
    {    10,      0,      0,      0,      0,  false,  false,      5,      0,     50,    0.5}, // 14
    {     4,      0,      0,      0,      0,  false,  false,   0.07,      0,     50,    0.5}, // 15
    {   1.5,     12,    0.7,   1000,    0.1,   true,   true,     20,     70,     50,    0.5}, // 16
    {     3,      7,      2,    100,      0,   true,   true,      3,    300,     10,    1.2}, // 17
    {     0,      0,      8,    100,      0,  false,  false,      0,    300,     10,      0}, // 18
    {    20,      0,      4,    100,      0,  false,  false,     13,    100,    110,      0}, // 19
    {     2,      3,    0.6,     50,      0,   true,   true,     13,    100,     50,    0.7}, // 20
    {   2.5,      6,    0.5,    200,      0,   true,   true,      5,    100,     50,    0.7}, // 21
    {   1.5,      3,    0.4,    200,      0,   true,   true,      9,     80,     25,    0.6}, // 22
    {    85,      3,      1,      2,      0,  false,  false,     38,    200,    100,      0}, // 23
};

// Slot 36 is never loaded, so ship 15's projectiles end up with texture 0.
const TekstuuriRivi alustekstuurit[ALUKSIA] = {
    // texture patitexture texture2 epatitexture
    { 0,  4,  0,  0}, // 0
    { 0,  5,  0,  4}, // 1
    { 0,  4,  0,  0}, // 2
    { 0,  4,  0,  4}, // 3
    { 0,  4, 13, 14}, // 4
    { 0, 17, 16, 16}, // 5
    { 0,  0,  0,  0}, // 6
    { 0, 20,  0,  0}, // 7
    { 0, 21,  0, 22}, // 8
    { 0,  0,  0, 25}, // 9
    { 0,  6,  0,  0}, // 10
    { 0, 33,  0,  0}, // 11
    { 0, 18,  0,  0}, // 12
    { 0, 18,  0, 18}, // 13
    { 0, 33,  0,  0}, // 14
    { 8, 36,  0,  0}, // 15
    { 0, 18,  0, 18}, // 16
    { 0,  5,  0, 38}, // 17
    { 0,  0, 40,  0}, // 18
    { 0, 18,  0,  0}, // 19
    {34, 19,  0, 41}, // 20
    { 0, 18,  0, 18}, // 21
    { 0,  2,  0, 18}, // 22
    { 0,  4,  0,  2}, // 23
};

namespace {

constexpr AaniSolu TIEDOSTO(const char* f, double k) { return {f, false, -1, 0, k}; }
// Differs from TIEDOSTO only in the true flag. A sound that repeats does not end by itself, so
// something has to stop it, and the pilot record keeps laseraani to know that it is playing. Ship
// 9's ampumisaani is the one cell built this way, and no KOPIO cell names that slot, so the table
// never depends on whether a copy would repeat too. Giving another ship such a cell also calls for
// code that starts and stops its sound.
constexpr AaniSolu LOOPPAAVA(const char* f, double k) { return {f, true, -1, 0, k}; }
// Builds a cell that reuses another slot's sound, with a null file name to tell it from a file
// cell. Copies may be chained: ship 1's last cell names ship 0's OSUMIS, which itself names ship
// 0's AMPUMIS, the cell that has a_0_ampumis.wav. Within one ship the source must stand further
// left in the row, as when ship 5's eosumisaani names its eampumisaani. A reference to a later
// cell would still compile, so the order has to be checked by hand when rows are moved. Inserting
// a ship also shifts the numbers, and the alusnro arguments have to follow.
constexpr AaniSolu KOPIO(int alusnro, int paikka, double k) { return {nullptr, false, alusnro, paikka, k}; }
// With neither a file name nor a source ship, this cell stands for no sound at all. That is
// different from a file cell with factor 0, such as all four of ship 21, which still names a file.
// Code that reads a cell has to check both members, since a null file name alone also fits a copy.
// Ships 0, 2, 6 and 7 have such cells, and no KOPIO names one of them; KOPIO(0, EOSUMIS, 0.5), for
// example, would point at an empty slot. On the pilot's side vaihdaAani accepts a null ship sound
// and leaves the pilot's pointer null.
constexpr AaniSolu EI = {nullptr, false, -1, 0, 0};

} // namespace

// Files are in the folder "sounds". A copy names a slot of the same or an
// earlier ship, which is always created first. Factor 0 keeps a sound silent.
const AaniRivi alusaanet[ALUKSIA] = {
    //  ampumisaani, osumisaani, eampumisaani, eosumisaani
    {{TIEDOSTO("a_0_ampumis.wav", 0.5), KOPIO(0, AMPUMIS, 0.5), TIEDOSTO("a_0_eampumis.wav", 0.75), EI}}, // 0
    {{TIEDOSTO("a_1_ampumis.wav", 1), TIEDOSTO("a_1_osumis.wav", 1), KOPIO(0, AMPUMIS, 0.5), KOPIO(0, OSUMIS, 0.5)}}, // 1
    {{KOPIO(0, AMPUMIS, 0.5), KOPIO(0, AMPUMIS, 0.5), TIEDOSTO("a_2_eampumis.wav", 0.5), EI}}, // 2
    {{TIEDOSTO("a_3_ampumis.wav", 0.75), TIEDOSTO("a_1_osumis.wav", 0.5), TIEDOSTO("a_1_ampumis.wav", 0.5), TIEDOSTO("a_3_eosumis.wav", 0.75)}}, // 3
    {{TIEDOSTO("a_4_ampumis.wav", 0.9), KOPIO(0, OSUMIS, 0.5), TIEDOSTO("a_4_eampumis.wav", 0.75), TIEDOSTO("a_4_eosumis.wav", 0.75)}}, // 4
    {{TIEDOSTO("a_5_ampumis.wav", 0.75), TIEDOSTO("a_5_osumis.wav", 0.75), KOPIO(0, AMPUMIS, 0.5), KOPIO(5, EAMPUMIS, 0.5)}}, // 5
    {{KOPIO(0, AMPUMIS, 0.5), EI, TIEDOSTO("a_6_eampumis.wav", 0.125), EI}}, // 6
    {{TIEDOSTO("a_7_ampumis.wav", 0.5), KOPIO(1, OSUMIS, 1), KOPIO(0, AMPUMIS, 0.5), EI}}, // 7
    {{TIEDOSTO("a_0_ampumis.wav", 0.75), KOPIO(0, OSUMIS, 0.5), KOPIO(5, AMPUMIS, 0.75), KOPIO(5, OSUMIS, 0.75)}}, // 8
    {{LOOPPAAVA("a_9_ampumis.wav", 0.75), KOPIO(0, OSUMIS, 0.5), KOPIO(5, AMPUMIS, 0.75), KOPIO(5, OSUMIS, 0.75)}}, // 9
    {{TIEDOSTO("a_10_ampumis.wav", 0.5), KOPIO(10, AMPUMIS, 0.5), TIEDOSTO("a_10_eampumis.wav", 0.8), TIEDOSTO("a_0_ampumis.wav", 0.3)}}, // 10
    {{TIEDOSTO("a_11_ampumis.wav", 0.5), KOPIO(10, AMPUMIS, 0.5), TIEDOSTO("a_0_ampumis.wav", 0.3), TIEDOSTO("a_11_eosumis.wav", 0.25)}}, // 11
    {{TIEDOSTO("a_0_ampumis.wav", 0.34), TIEDOSTO("a_0_ampumis.wav", 0.34), TIEDOSTO("a_0_eampumis.wav", 0.5), TIEDOSTO("a_6_eampumis.wav", 0.75)}}, // 12
    {{TIEDOSTO("a_13_ampumis.wav", 0.6), TIEDOSTO("a_13_osumis.wav", 0.8), TIEDOSTO("a_13_eampumis.wav", 0.6), TIEDOSTO("a_0_ampumis.wav", 0)}}, // 13
    {{TIEDOSTO("a_14_ampumis.wav", 0.99), TIEDOSTO("a_14_osumis.wav", 0.6), TIEDOSTO("a_14_eampumis.wav", 0.99), TIEDOSTO("a_0_ampumis.wav", 0)}}, // 14
    {{TIEDOSTO("a_15_ampumis.wav", 1), TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_15_eampumis.wav", 1), TIEDOSTO("a_0_ampumis.wav", 0)}}, // 15
    {{TIEDOSTO("a_16_ampumis.wav", 0.8), TIEDOSTO("a_16_osumis.wav", 0.7), TIEDOSTO("a_16_eampumis.wav", 0.8), TIEDOSTO("a_0_ampumis.wav", 0.5)}}, // 16
    {{TIEDOSTO("a_17_ampumis.wav", 0.6), TIEDOSTO("a_17_osumis.wav", 1), TIEDOSTO("a_17_eampumis.wav", 0.6), TIEDOSTO("a_17_eosumis.wav", 1)}}, // 17
    {{TIEDOSTO("a_18_ampumis.wav", 0.8), TIEDOSTO("a_17_osumis.wav", 0), TIEDOSTO("a_18_eampumis.wav", 0.6), TIEDOSTO("a_17_eosumis.wav", 0)}}, // 18
    {{TIEDOSTO("a_0_ampumis.wav", 0.5), TIEDOSTO("a_0_ampumis.wav", 0.5), TIEDOSTO("a_17_ampumis.wav", 0.6), TIEDOSTO("a_1_osumis.wav", 1)}}, // 19
    {{TIEDOSTO("a_20_ampumis.wav", 0.7), TIEDOSTO("a_1_osumis.wav", 0.9), TIEDOSTO("a_0_ampumis.wav", 0.5), TIEDOSTO("a_0_ampumis.wav", 0.5)}}, // 20
    {{TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0)}}, // 21
    {{TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0)}}, // 22
    {{TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0), TIEDOSTO("a_0_ampumis.wav", 0)}}, // 23
};
