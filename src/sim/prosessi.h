// What this process uses, for the figures programs print: resident memory and CPU time.
#ifndef PROSESSI_H
#define PROSESSI_H

// Resident memory in kB (0 where /proc/self/statm cannot be read).
long asuvaMuistiKt();
// CPU seconds used so far, user and system together.
double prosessorinSekunnit();

#endif
