// A line of match state per drawn frame, for programs that watch a match from outside (the
// end-to-end tests fly a pilot by it). Plain text, one record per line, so a reader that
// tails the file never sees half a frame as a whole one.
#include "Player.h"
#include "Player_liiku.h"
#include "ctf.h"
#include "domination.h"
#include "main.h"
#include "scene.h"
#include "sieni.h"

void kirjaaTila(std::FILE* f, int freimi)
{
    std::fprintf(f, "F %d %d %d", freimi, gamemode, players);
    for (int i = 0; i < players; i++) {
        const Player& p = player[i];
        // How the ship flies, from its row of the flight table, and the planet's pull on it now,
        // so a watcher needs no copy of either.
        double vx, vy;
        planeetanVeto(p, vx, vy);
        std::fprintf(f, " P %.3f %.3f %.4f %.4f %.2f %d %d %d %.3f %.2f %.1f %.4f %.3f %.4e %.4e %d %d %d %d", p.x,
                     p.y, p.xvauhti, p.yvauhti, p.kulma, p.kuolema, p.alus.numero, p.tiimi, p.pisteet, p.energia,
                     p.alus.paino, p.alus.nopeus, p.alus.kaantonopeus, vx, vy, onPiirre(p.alus, VAKIONOPEUS) ? 1 : 0,
                     onPiirre(p.alus, PYSAHTYY) ? 1 : 0, onPiirre(p.alus, AINAKAASU) ? 1 : 0,
                     onPiirre(p.alus, KAASUKAANTAA) ? 1 : 0);
    }
    for (int i = 0; i < cpisteita; i++)
        std::fprintf(f, " C %.2f %.2f %d %d %.2f %.2f", cpiste[i].x, cpiste[i].y, cpiste[i].player,
                     cpiste[i].enabled ? 1 : 0, alkupiste[i].x, alkupiste[i].y);
    for (int i = 0; i < dpisteita; i++)
        std::fprintf(f, " D %d %d %d", dpiste[i].x, dpiste[i].y, dpiste[i].tiimi);
    for (int i = 0; i < spisteita; i++)
        std::fprintf(f, " S %d %d", spiste[i].x, spiste[i].y);
    std::fputc('\n', f);
    std::fflush(f);
}
