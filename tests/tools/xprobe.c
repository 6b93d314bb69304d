/* Finds the game window on an X display by its title, and prints its size or asks it to close,
   the way a window manager's close button would (WM_DELETE_WINDOW). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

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

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: xprobe size|close|wait TITLE [seconds]\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xprobe: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreError);
    int seconds = argc > 3 ? atoi(argv[3]) : 20;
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
    if (strcmp(argv[1], "size") == 0) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, w, &a)) {
            fprintf(stderr, "xprobe: the window titled %s went away\n", argv[2]);
            return 1;
        }
        printf("%dx%d\n", a.width, a.height);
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
    return 0;
}
