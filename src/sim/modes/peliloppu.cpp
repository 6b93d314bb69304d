// The end test of a hosted match and who stands on the victory screen.
#include "peliloppu.h"

#include "main.h"

double pisteraja()
{
    // A local match never sets mpcredits: it would end at its default of 250, not at the limit
    // the score display shows.
    return hostpeli || joinpeli ? mpcredits : fullcredits;
}

int peliloppu()
{
    if (gamemode >= 2 && gamemode <= 4) {
        const double raja = pisteraja();
        for (int i = 0; i < players; i++)
            if (player[i].pisteet >= raja)
                return 1;
        return 0;
    }
    if (gamemode == 0 || gamemode == 1) {
        int tiimi = -1;
        for (int i = 0; i < players && tiimi < 0; i++)
            if (player[i].pisteet >= 0)
                tiimi = player[i].tiimi;
        // Nobody left counts as over; so does a single team left.
        if (tiimi < 0)
            return 1;
        for (int i = 0; i < players; i++)
            if (player[i].pisteet >= 0 && player[i].tiimi != tiimi)
                return 0;
        return 1;
    }
    return 0;
}

Voittajat laskeVoittajat()
{
    Voittajat v{};
    v.tiimi = -1;
    if (gamemode >= 2 && gamemode <= 4) {
        const double raja = pisteraja();
        for (int i = 0; i < players; i++)
            if (player[i].pisteet >= raja)
                v.tiimi = player[i].tiimi;
        for (int i = 0; i < players; i++)
            if (v.tiimi >= 0 && player[i].tiimi == v.tiimi)
                v.paikat[v.maara++] = i;
        return v;
    }
    for (int i = 0; i < players; i++) {
        if (player[i].pisteet < 0)
            continue;
        v.paikat[v.maara++] = i;
        v.krediitit = static_cast<int>(v.krediitit + player[i].pisteet);
        v.krediitit = static_cast<int>(v.krediitit + player[i].alus.pistemaara);
    }
    return v;
}
