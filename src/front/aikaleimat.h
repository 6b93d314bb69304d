// Start-up stamps for the start-up benchmark: with ZARNU_KELLO=file the game appends one line
// "stage milliseconds" per stage (wall clock, so a launcher's own stamp compares), each stage
// once. Without the variable nothing is written.
#ifndef AIKALEIMAT_H
#define AIKALEIMAT_H

void aikaleima(const char* vaihe);

#endif
