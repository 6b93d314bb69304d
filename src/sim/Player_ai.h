// The computer pilot's two measurements that the rest of its thinking rests on, open to tests:
// whom it hunts and where it aims; and one frame of its rules without the objective layer.
#ifndef PLAYER_AI_H
#define PLAYER_AI_H

class Player;

// Slot of the pilot p hunts this frame, or -1 for none: the nearest enemy alive (or nearly
// assembled), else, unless computer pilots only hunt enemies, the nearest pilot of any kind.
int aikohde(const Player& p);

// The direction, radians, in which p fires to meet target t with its primary shots.
double johtokulma(const Player& p, const Player& t);

// One frame of the rules alone, without the objective layer (Player::ailiiku with no goal):
// for harnesses that pit today's rules against the objective pilots.
void aisaannoilla(Player& p);

#endif
