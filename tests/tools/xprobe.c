/* Finds the game window on an X display by its title, and prints its size, asks it to close
   the way a window manager's close button would (WM_DELETE_WINDOW), or flies a pilot in it:
   the test pilot reads the match state the game writes and presses that pilot's keys. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

#include "lentaja.h"

/* The game can replace its window while it starts (the video mode is set more than once): a
   window listed a moment ago may be gone when it is asked about. That is no failure; the
   search just goes on. Xlib's default handler would end the program instead. */
static int lost;
static int ignoreError(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    lost = 1;
    return 0;
}

static Window findWindow(Display* d, Window w, const char* title)
{
    char* name = NULL;
    if (XFetchName(d, w, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        /* SDL also names its small icon window; only the shown window counts. */
        XWindowAttributes a;
        if (same && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
            return w;
    }
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; i++)
            found = findWindow(d, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

static long millis(void)
{
    struct timeval t;
    gettimeofday(&t, NULL);
    return t.tv_sec * 1000L + t.tv_usec / 1000;
}

/* A key event as the X server would deliver it to the window. Its time moves on, so SDL does
   not take a release and the next press for one held key. */
static void sendKey(Display* d, Window w, KeySym sym, int down, long start)
{
    XKeyEvent e;
    memset(&e, 0, sizeof(e));
    e.type = down ? KeyPress : KeyRelease;
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.subwindow = None;
    e.time = (Time)(millis() - start + 1000);
    e.x = e.y = e.x_root = e.y_root = 1;
    e.same_screen = True;
    e.keycode = XKeysymToKeycode(d, sym);
    e.state = 0;
    XSendEvent(d, w, True, down ? KeyPressMask : KeyReleaseMask, (XEvent*)&e);
    XFlush(d);
}

/* The last whole line in buf (len bytes) goes to line; what follows it stays in buf. */
static int lastLine(char* buf, size_t* len, char* line, size_t size)
{
    size_t end = *len;
    while (end > 0 && buf[end - 1] != '\n')
        end--;
    if (end == 0)
        return 0;
    size_t begin = end - 1;
    while (begin > 0 && buf[begin - 1] != '\n')
        begin--;
    size_t n = end - begin < size - 1 ? end - begin : size - 1;
    memcpy(line, buf + begin, n);
    line[n] = 0;
    memmove(buf, buf + end, *len - end);
    *len -= end;
    return 1;
}

/* The test ends the flight with a kill: let go of the keys and report first. */
static volatile sig_atomic_t stopped;
static void stopFlying(int sig)
{
    (void)sig;
    stopped = 1;
}

/* Flies slot `slot` for `seconds` by the state lines appended to `trace`. With no new line for
   a while (a menu or the victory screen) every key is let go. */
static int fly(Display* d, Window w, const char* title, const char* trace, int slot, int seconds)
{
    static const KeySym keys[4] = {XK_Up, XK_Left, XK_Right, XK_Shift_R};
    static char buf[1 << 17], line[1 << 15];
    const long start = millis();
    size_t len = 0;
    FILE* f = NULL;
    int held[4] = {0, 0, 0, 0};
    LentajaNapit last = {0, 0, 0, 0};
    LentajaTila state;
    long lastState = 0, states = 0, presses = 0;
    int lastFrame = -1;
    double score = 0;
    signal(SIGTERM, stopFlying);
    while (!stopped && millis() - start < seconds * 1000L) {
        if (!f)
            f = fopen(trace, "r");
        int got = 0;
        if (f) {
            size_t n = fread(buf + len, 1, sizeof(buf) - 1 - len, f);
            if (n == 0)
                clearerr(f);
            len += n;
            if (len == sizeof(buf) - 1 && !memchr(buf, '\n', len))
                len = 0;
            got = lastLine(buf, &len, line, sizeof(line));
        }
        LentajaNapit want = last;
        if (got && lentajaLue(line, &state) && slot < state.pilotteja) {
            want = lentajaOhjaa(&state, slot, last);
            lastState = millis();
            states++;
            lastFrame = state.freimi;
            score = state.p[slot].pisteet;
        } else if (millis() - lastState > 300) {
            memset(&want, 0, sizeof(want));
        }
        last = want;
        const int now[4] = {want.ylos, want.vasen, want.oikea, want.ampuu};
        for (int k = 0; k < 4; k++) {
            if (now[k] != held[k]) {
                lost = 0;
                sendKey(d, w, keys[k], now[k], start);
                XSync(d, False);
                if (lost) {
                    /* The window was replaced: find the new one and press again next time. */
                    Window again = findWindow(d, DefaultRootWindow(d), title);
                    if (again)
                        w = again;
                    continue;
                }
                held[k] = now[k];
                presses += now[k];
            }
        }
        usleep(2000);
    }
    for (int k = 0; k < 4; k++)
        if (held[k])
            sendKey(d, w, keys[k], 0, start);
    if (f)
        fclose(f);
    XFlush(d);
    printf("fly: %ld states read, %ld key presses, last frame %d, slot %d score %.1f\n", states, presses,
           lastFrame, slot, score);
    return states > 0 ? 0 : 1;
}

int main(int argc, char** argv)
{
    const int flying = argc > 1 && strcmp(argv[1], "fly") == 0;
    if (argc < 3 || (flying && argc < 6)) {
        fprintf(stderr, "usage: xprobe size|close|enter TITLE [seconds]\n"
                        "       xprobe fly TITLE TRACEFILE SLOT SECONDS\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xprobe: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    int seconds = flying ? 20 : argc > 3 ? atoi(argv[3]) : 20;
    Window w = 0;
    for (int tries = 0; tries < seconds * 10 && !w; tries++) {
        lost = 0;
        w = findWindow(d, DefaultRootWindow(d), argv[2]);
        XSync(d, False);
        if (lost)
            w = 0;
        if (!w)
            usleep(100000);
    }
    if (!w) {
        fprintf(stderr, "xprobe: no window titled %s\n", argv[2]);
        return 1;
    }
    int status = 0;
    if (flying) {
        status = fly(d, w, argv[2], argv[3], atoi(argv[4]), atoi(argv[5]));
    } else if (strcmp(argv[1], "size") == 0) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, w, &a)) {
            fprintf(stderr, "xprobe: the window titled %s went away\n", argv[2]);
            return 1;
        }
        printf("%dx%d\n", a.width, a.height);
    } else if (strcmp(argv[1], "enter") == 0) {
        /* One press and release of Enter, at once: the start-up benchmark skips the intro. */
        long start = millis();
        sendKey(d, w, XK_Return, 1, start);
        sendKey(d, w, XK_Return, 0, start);
    } else if (strcmp(argv[1], "close") == 0) {
        XEvent e;
        memset(&e, 0, sizeof(e));
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
        XFlush(d);
    }
    XCloseDisplay(d);
    return status;
}
