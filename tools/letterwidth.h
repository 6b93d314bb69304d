// The font's character advances, from the game's own table (the generator draws each glyph
// to fill its advance, so the two can never drift apart).
#ifndef ZARNU_TOOLS_LETTERWIDTH_H
#define ZARNU_TOOLS_LETTERWIDTH_H

#include "../src/front/glapi_leveydet.h"

inline float letterWidthOf(int code) { return kirjaimenLeveys(code); }

#endif
