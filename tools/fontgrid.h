// Layout of the font texture: 16 x 16 cells of 64 texels in a 1024-texel image. The game
// samples texels 2..62 of each cell (2 cut at the top and left, 1 at the bottom and right)
// onto a quad two half-widths wide, and advances letterwidth half-widths per character.
#ifndef ZARNU_TOOLS_FONTGRID_H
#define ZARNU_TOOLS_FONTGRID_H

const int kFontImage = 1024;
const int kFontCell = 64;
const int kCellFirst = 2;                         // first texel the game samples
const int kCellVisible = 61;                      // texels the game samples per cell
const int kGlyphGap = 6;                          // empty texels between neighbouring glyphs
const int kInkLeft = kCellFirst + kGlyphGap / 2;  // where a glyph's ink starts in its cell
const int kBaseline = 47;                         // baseline row inside a cell

// Texels of ink the advance leaves room for: advance minus the gap.
inline double inkBox(float letterwidth) { return letterwidth * kCellVisible - kGlyphGap; }

#endif
