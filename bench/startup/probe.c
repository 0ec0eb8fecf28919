/*
 * Start-up probe for an X11 program.
 *
 *   probe [options] -- PROGRAM [ARGS...]
 *
 * Starts PROGRAM, follows the top-level windows it creates on $DISPLAY and
 * prints one line of key=value pairs:
 *
 *   map_ms      exec to the first map of its top-level window
 *   first_ms    exec to the first time the window's pixels, as the X server
 *               holds them, are not all one colour
 *   settled_ms  exec to the last change of those pixels before they stayed
 *               unchanged for the settle interval (-s, 100 ms)
 *   hwm_kb      VmHWM (peak resident set) of the window's process,
 *   rss_kb      VmRSS and
 *   anon_kb     RssAnon (private memory), read -m ms (1000) after first_ms
 *   status      ok; flat when the window only ever showed one colour (it
 *               then counts as painted once it held still for -f ms, and
 *               first_ms is the first drawing the server reported);
 *               unsettled when it kept changing for -S ms
 *
 * Times are CLOCK_MONOTONIC, measured from a stamp the child takes just
 * before execvp(). The window's pixels are read with XGetImage whenever the
 * server reports drawing on it (DAMAGE), plus a slow poll (50 ms) after the
 * first drawing, in case a change goes unreported.
 * Until the program has drawn something, nothing is read: a window without a
 * background shows whatever lay beneath it, which is not the program's paint.
 *
 * Exit status: 0 measured, 1 the program failed to show a painted window in
 * time (reason on stderr), 2 bad usage, no usable X display, or PROGRAM cannot
 * be started.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

typedef long long nsec_t;
/* The cast comes before the multiplication so the product is computed in 64 bits: the longest
   option, 3600000 ms, becomes 3.6e12 ns, far beyond a 32-bit int. */
#define MS(x) ((nsec_t)(x) * 1000000LL)

static nsec_t now_ns(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (nsec_t)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

/* ---- options ---------------------------------------------------------- */

static struct {
    int settle_ms;     /* pixels must hold still this long to count as settled */
    int settle_max_ms; /* give up waiting for stillness after this long */
    int window_ms;     /* exec -> top-level mapped */
    int paint_ms;      /* map -> first paint */
    int mem_ms;        /* first paint -> memory reading */
    int flat_ms;       /* a one-colour window counts as painted after this */
    int poll_ms;       /* re-read the pixels this often while settling */
    const char *label;
    const char *log;   /* program's stdout/stderr go here */
    int verbose;
} opt = {100, 5000, 10000, 10000, 1000, 1000, 50, "program", "/dev/null", 0};

static nsec_t t_exec; /* time origin for every figure */

/* Stamps are relative to t_exec, so they mean something only once launch() has filled it in. */
static void trace(const char *fmt, ...)
{
    if (!opt.verbose)
        return;
    va_list ap;
    fprintf(stderr, "probe %8.1f ms  ", (now_ns() - t_exec) / 1e6);
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    fputc('\n', stderr);
}

static void usage(void)
{
    fprintf(stderr,
            "usage: probe [-l LABEL] [-s SETTLE_MS] [-S SETTLE_MAX_MS] [-w WINDOW_MS]\n"
            "             [-p PAINT_MS] [-m MEMORY_MS] [-f FLAT_MS] [-o LOG] [-v]\n"
            "             -- PROGRAM [ARGS...]\n");
    exit(2);
}

/* Rejects an empty string, trailing characters, negative numbers and anything over an hour by way
   of usage(), which does not return. "250" gives 250, while "250ms" ends the probe. The upper
   bound also catches strtol's LONG_MAX on overflow and keeps the cast to int lossless. */
static int int_arg(const char *s)
{
    char *end;
    long v = strtol(s, &end, 10);
    if (*s == 0 || *end != 0 || v < 0 || v > 3600000)
        usage();
    return (int)v;
}

/* ---- child process ----------------------------------------------------- */

static int sigchld_pipe[2] = {-1, -1};
/* Set by on_stop() and checked by main's loop once per pass, after the timers and the child check. */
static volatile sig_atomic_t stop_requested;

/* Turns the signal into a byte that ends main's poll(); the loop then finds the dead child with
   waitpid(). The pipe must exist before this is installed. errno is restored because the handler
   can interrupt code that is about to read it. */
static void on_sigchld(int sig)
{
    (void)sig;
    int saved = errno;
    if (write(sigchld_pipe[1], "c", 1) < 0) { /* pipe full: already woken */ }
    errno = saved;
}

static void on_stop(int sig)
{
    (void)sig;
    /* The flag is set before the byte is written, so a loop woken by that byte already sees it. */
    stop_requested = 1;
    int saved = errno;
    if (write(sigchld_pipe[1], "s", 1) < 0) { }
    errno = saved;
}

/* Forks and execs argv; returns the pid, or -1 with the reason printed. The
 * exec stamp lands in t_exec. */
static pid_t launch(char **argv, int x_fd)
{
    /* The mapping is shared so that the child's write after fork() reaches the parent; an ordinary
       variable would be written in the child's own copy. */
    nsec_t *stamp = mmap(NULL, sizeof *stamp, PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (stamp == MAP_FAILED) {
        perror("probe: mmap");
        return -1;
    }
    int report[2];
    /* Close-on-exec makes this pipe tell the outcome of the exec: success closes the child's write
       end and the parent reads end of file, failure leaves it open for the child to send errno. */
    if (pipe2(report, O_CLOEXEC) < 0) {
        perror("probe: pipe");
        return -1;
    }
    /* Taken before the fork so that the child can tell whether its parent is still the probe. */
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        perror("probe: fork");
        return -1;
    }
    if (pid == 0) {
        close(report[0]);
        /* The child must not touch the probe's X connection; closing the descriptor does not
           disturb the parent's copy. */
        close(x_fd);
        close(sigchld_pipe[0]);
        close(sigchld_pipe[1]);
        /* A process group of its own lets end_program() signal the program together with whatever
           it starts in that group. */
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        /* The death signal covers only a parent that dies after prctl(). If the parent was already
           gone by then, getppid() no longer returns its pid and the child quits here. */
        if (getppid() != parent)
            _exit(127);
        signal(SIGCHLD, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        int in = open("/dev/null", O_RDONLY);
        /* Both output streams share one open file in append mode, so their lines land in order and
           earlier contents of the log are kept. If the open fails, the inherited streams stay in
           place. */
        int out = open(opt.log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (in >= 0)
            dup2(in, 0);
        if (out >= 0) {
            dup2(out, 1);
            dup2(out, 2);
        }
        *stamp = now_ns();
        execvp(argv[0], argv);
        /* Reached only when execvp() failed, since it does not return on success. */
        int err = errno;
        if (write(report[1], &err, sizeof err) < 0) { }
        _exit(127);
    }
    /* Parent and child both set the group, so it exists whichever of them runs first. If the child
       has already reached exec this call fails, which does no harm because the child did it
       itself. */
    setpgid(pid, pid);
    /* With the parent's own write end left open, the read below would never see end of file. */
    close(report[1]);
    int err = 0;
    ssize_t n;
    do
        n = read(report[0], &err, sizeof err);
    while (n < 0 && errno == EINTR);
    close(report[0]);
    /* A whole int is the errno of a failed exec; end of file, n == 0, means the program is
       running. The failed child is reaped here because main returns without calling end_program(). */
    if (n == (ssize_t)sizeof err) {
        fprintf(stderr, "probe: cannot start %s: %s\n", argv[0], strerror(err));
        waitpid(pid, NULL, 0);
        return -1;
    }
    /* The stamp is already written: read() returned only after the child had got as far as
       execvp(). */
    t_exec = *stamp;
    munmap(stamp, sizeof *stamp);
    return pid;
}

/* Asks the group and then the process itself to stop, and polls for its end 200 times at 10 ms, 2
   s in all, before using SIGKILL. The pid must not have been reaped yet, or the number could
   belong to another process; main checks this with exited. */
static void end_program(pid_t pid)
{
    kill(-pid, SIGTERM);
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; i++) {
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            kill(-pid, SIGKILL); /* anything it left behind in its group */
            return;
        }
        usleep(10000);
    }
    fprintf(stderr, "probe: %s ignored SIGTERM for 2 s, killing it\n", opt.label);
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

/* 1 if pid is ancestor itself or one of its descendants (walks /proc/PID/stat). */
static int descends_from(pid_t pid, pid_t ancestor)
{
    /* The walk ends at init, at an unreadable entry or after 64 steps, so it stops even if
       processes change while it runs. */
    for (int depth = 0; pid > 1 && depth < 64; depth++) {
        if (pid == ancestor)
            return 1;
        char path[64], buf[512];
        snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
        FILE *f = fopen(path, "r");
        if (!f)
            return 0;
        size_t n = fread(buf, 1, sizeof buf - 1, f);
        fclose(f);
        buf[n] = 0;
        /* Searching for the last parenthesis also copes with a name that contains one. From "812
           (my (x) app) S 640 ..." the scan sees " S 640", skips the state letter and takes 640 as
           the parent. */
        char *close_paren = strrchr(buf, ')'); /* the name may hold spaces */
        int ppid;
        if (!close_paren || sscanf(close_paren + 1, " %*c %d", &ppid) != 1)
            return 0;
        pid = ppid;
    }
    return pid == ancestor;
}

struct memory {
    long hwm_kb, rss_kb, anon_kb;
};

/* Returns 1 if VmHWM was found. Fields that were not found stay -1, and so does the whole struct
   when the process is gone; main then falls back on the pid it launched. */
static int read_memory(pid_t pid, struct memory *m)
{
    char path[64], line[256];
    m->hwm_kb = m->rss_kb = m->anon_kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return 0;
    while (fgets(line, sizeof line, f)) {
        long v;
        if (sscanf(line, "VmHWM: %ld", &v) == 1)
            m->hwm_kb = v;
        else if (sscanf(line, "VmRSS: %ld", &v) == 1)
            m->rss_kb = v;
        else if (sscanf(line, "RssAnon: %ld", &v) == 1)
            m->anon_kb = v;
    }
    fclose(f);
    return m->hwm_kb >= 0;
}

/* ---- X side ------------------------------------------------------------- */

static Display *dpy;
static Window root;
/* Extension events are numbered from a base the server hands out at run time; main adds
   XDamageNotify to it to recognise them. */
static int damage_event_base;

/* Xlib's default handler would end the probe on the first BadWindow. With this one the failed call
   returns to its caller, which has to check the result, as look_at() does. */
static int ignore_x_errors(Display *d, XErrorEvent *e)
{
    (void)d;
    (void)e; /* windows of the program come and go under our feet */
    return 0;
}

struct tracked {
    Window win;
    Damage damage;
};
/* Grows by doubling from 16 entries and does not shrink: entries of destroyed windows stay until
   main releases the damage objects at the end. n_tracked therefore also serves as the count of
   windows created in the failure message. */
static struct tracked *tracked;
static size_t n_tracked, cap_tracked;

static void track(Window w)
{
    /* main calls this when a window is created and again when it becomes the target; a second
       damage object would report the same drawing twice. */
    for (size_t i = 0; i < n_tracked; i++)
        if (tracked[i].win == w)
            return;
    if (n_tracked == cap_tracked) {
        cap_tracked = cap_tracked ? cap_tracked * 2 : 16;
        tracked = realloc(tracked, cap_tracked * sizeof *tracked);
        if (!tracked) {
            perror("probe");
            exit(2);
        }
    }
    tracked[n_tracked].win = w;
    /* At this level the server sends one event when the damage goes from empty to non-empty and
       then stays quiet until main empties it with XDamageSubtract(). */
    tracked[n_tracked].damage = XDamageCreate(dpy, w, XDamageReportNonEmpty);
    n_tracked++;
}

/* -1 if unknown */
static long window_pid(Window w)
{
    static Atom net_wm_pid;
    if (!net_wm_pid)
        net_wm_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = NULL;
    long pid = -1;
    /* Xlib delivers items of format 32 as unsigned long, even where that is 64 bits wide, hence
       the cast below. A window without the property gives a count of 0, and the result stays -1. */
    if (XGetWindowProperty(dpy, w, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = (long)*(unsigned long *)data;
    if (data)
        XFree(data);
    return pid;
}

/* When ok is 0 the other two fields carry no information. */
struct look {
    int ok;        /* pixels could be read */
    int uniform;   /* every pixel the same colour */
    uint64_t hash; /* of size and pixels, to tell changes */
};

/* Reads the on-screen part of w and sums it up. */
static struct look look_at(Window w)
{
    struct look r = {0, 0, 0};
    XWindowAttributes wa;
    /* XGetImage fails on a window that is not viewable, so an unmapped one is reported as
       unreadable instead. */
    if (!XGetWindowAttributes(dpy, w, &wa) || wa.map_state != IsViewable)
        return r;
    int rx, ry;
    Window child;
    if (!XTranslateCoordinates(dpy, w, root, 0, 0, &rx, &ry, &child))
        return r;
    int sw = DisplayWidth(dpy, DefaultScreen(dpy)), sh = DisplayHeight(dpy, DefaultScreen(dpy));
    /* XGetImage also fails if the rectangle reaches beyond the screen, so it is clipped in window
       coordinates. On a screen 1920 wide, a 200 wide window at rx = -30 is read from column 30 to
       200, and one at rx = 1800 from 0 to 120. */
    int x0 = rx < 0 ? -rx : 0, y0 = ry < 0 ? -ry : 0;
    int x1 = wa.width, y1 = wa.height;
    if (rx + x1 > sw)
        x1 = sw - rx;
    if (ry + y1 > sh)
        y1 = sh - ry;
    /* The window lies wholly off the screen or has no visible area. */
    if (x1 <= x0 || y1 <= y0)
        return r;
    XImage *img = XGetImage(dpy, w, x0, y0, (unsigned)(x1 - x0), (unsigned)(y1 - y0), AllPlanes,
                            ZPixmap);
    if (!img)
        return r;

    /* Only colour bits are compared, because padding or alpha bits could differ between pixels of
       the same colour. A visual without colour masks uses all bits of its depth: depth 8 gives (1
       << 8) - 1 = 255. The test on the depth avoids a shift by the full width of the type, which
       is undefined. */
    unsigned long mask = wa.visual->red_mask | wa.visual->green_mask | wa.visual->blue_mask;
    if (!mask)
        mask = wa.depth >= (int)(8 * sizeof mask) ? ~0UL : (1UL << wa.depth) - 1;
    uint64_t h = 1469598103934665603ULL; /* FNV-1a */
#define MIX(v)                                                                                     \
    do {                                                                                           \
        h ^= (uint64_t)(v);                                                                        \
        h *= 1099511628211ULL;                                                                     \
    } while (0)
    /* The size goes into the hash so that a resized window counts as changed even if its colour
       did not. */
    MIX(img->width);
    MIX(img->height);
    int uniform = 1;
    unsigned long first = XGetPixel(img, 0, 0) & mask;
    /* 32-bit pixels are read straight from the row, which is found through bytes_per_line because
       rows may be padded. Other layouts take the slower XGetPixel() path, with the same comparison
       and hash. */
    if (img->bits_per_pixel == 32 && img->byte_order == ImageByteOrder(dpy)) {
        uint32_t m32 = (uint32_t)mask;
        for (int y = 0; y < img->height; y++) {
            const uint32_t *row = (const uint32_t *)(img->data + (size_t)y * img->bytes_per_line);
            for (int x = 0; x < img->width; x++) {
                uint32_t p = row[x] & m32;
                /* Once cleared, uniform stays 0. The loop still runs to the end because the hash
                   needs the remaining pixels. */
                uniform &= (p == first);
                MIX(p);
            }
        }
    } else {
        for (int y = 0; y < img->height; y++)
            for (int x = 0; x < img->width; x++) {
                unsigned long p = XGetPixel(img, x, y) & mask;
                uniform &= (p == first);
                MIX(p);
            }
    }
#undef MIX
    XDestroyImage(img);
    r.ok = 1;
    r.uniform = uniform;
    r.hash = h;
    return r;
}

/* ---- measurement -------------------------------------------------------- */

enum phase { WAIT_WINDOW, WAIT_PAINT, SETTLING, FINISHED };

/* Returns the caller's buffer, so the result lives as long as that buffer does. In main it is why,
   and text appended to why later shows up through failed as well. */
static const char *fail_reason(char *buf, size_t len, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, len, fmt, ap);
    va_end(ap);
    return buf;
}

int main(int argc, char **argv)
{
    int c;
    /* The leading + stops getopt at the first argument that is not an option, so options meant for
       PROGRAM are not taken for the probe's own. */
    while ((c = getopt(argc, argv, "+l:s:S:w:p:m:f:o:vh")) != -1) {
        switch (c) {
        case 'l': opt.label = optarg; break;
        case 's': opt.settle_ms = int_arg(optarg); break;
        case 'S': opt.settle_max_ms = int_arg(optarg); break;
        case 'w': opt.window_ms = int_arg(optarg); break;
        case 'p': opt.paint_ms = int_arg(optarg); break;
        case 'm': opt.mem_ms = int_arg(optarg); break;
        case 'f': opt.flat_ms = int_arg(optarg); break;
        case 'o': opt.log = optarg; break;
        case 'v': opt.verbose = 1; break;
        default: usage();
        }
    }
    if (optind >= argc)
        usage();
    char **prog = argv + optind;

    dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "probe: cannot open X display '%s'\n",
                getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 2;
    }
    int damage_error_base;
    if (!XDamageQueryExtension(dpy, &damage_event_base, &damage_error_base)) {
        fprintf(stderr, "probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    int dmaj = 1, dmin = 1;
    XDamageQueryVersion(dpy, &dmaj, &dmin);
    XSetErrorHandler(ignore_x_errors);
    root = DefaultRootWindow(dpy);
    /* Asks for creation, mapping, moves and destruction of the root's direct children. The XSync()
       below makes sure the server has acted on this before the program starts, or its first window
       could be missed. */
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    int x_fd = ConnectionNumber(dpy);
    fcntl(x_fd, F_SETFD, FD_CLOEXEC);

    /* Non-blocking at both ends: a handler cannot hang on a full pipe, and the draining loop after
       poll() ends when the pipe is empty. */
    if (pipe2(sigchld_pipe, O_CLOEXEC | O_NONBLOCK) < 0) {
        perror("probe: pipe");
        return 2;
    }
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    /* SA_NOCLDSTOP limits SIGCHLD to children that end, leaving out those that merely stop or
       continue. */
    sa.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sa.sa_handler = on_sigchld;
    sigaction(SIGCHLD, &sa, NULL);
    sa.sa_flags = SA_RESTART;
    sa.sa_handler = on_stop;
    sigaction(SIGINT, &sa, NULL);
    sigaction(SIGTERM, &sa, NULL);
    sigaction(SIGHUP, &sa, NULL);

    pid_t pid = launch(prog, x_fd);
    if (pid < 0)
        return 2;
    trace("started %s as pid %d, exec stamp %lld ns", prog[0], (int)pid, t_exec);

    /* Runs from WAIT_WINDOW through WAIT_PAINT and SETTLING to FINISHED. A one-colour window skips
       SETTLING, and a window destroyed before painting leads back to WAIT_WINDOW. */
    enum phase phase = WAIT_WINDOW;
    Window target = 0;
    /* Replaced by the window's own pid if it names one, since the launched process may be a mere
       wrapper. */
    pid_t mem_pid = pid;
    int seen_damage = 0, wants_look = 0, status_flat = 0, status_unsettled = 0;
    int looks = 0, damage_events = 0, exited = 0, exit_status = 0;
    int have_memory = 0;
    struct memory mem = {-1, -1, -1};
    uint64_t last_hash = 0;
    int have_hash = 0;
    /* A zero in these times means "not yet"; several tests below rely on it. */
    nsec_t t_map = 0, t_first = 0, t_change = 0, t_settled = 0, t_damage = 0;
    nsec_t t_flat_first = 0, t_flat_change = 0, t_next_poll = 0;
    char why[256];
    const char *failed = NULL;

    /* Each pass drains X events, looks at the pixels if needed, checks the timers and the child,
       then sleeps. The memory reading is usually due after the pixels have settled, so FINISHED
       alone does not end the loop. */
    while (phase != FINISHED || !have_memory) {
        /* drain X events */
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            nsec_t t = now_ns();
            if (ev.type == CreateNotify) {
                XCreateWindowEvent *e = &ev.xcreatewindow;
                /* Override-redirect windows, such as menus and tooltips, are left out. Damage is
                   tracked from creation on, so drawing done early is not missed. */
                if (e->parent == root && !e->override_redirect) {
                    track(e->window);
                    trace("window 0x%lx created, %dx%d", e->window, e->width, e->height);
                }
            } else if (ev.type == MapNotify) {
                XMapEvent *e = &ev.xmap;
                /* The first suitable window stays the target; later ones are ignored unless it is
                   destroyed before painting. */
                if (target || e->event != root || e->override_redirect)
                    continue;
                long wpid = window_pid(e->window);
                /* A window that names no pid is accepted as the program's. One that does must
                   belong to the launched process or a descendant, which admits programs started
                   through a script. */
                if (wpid > 0 && wpid != pid && !descends_from((pid_t)wpid, pid)) {
                    trace("window 0x%lx mapped by pid %ld, not ours", e->window, wpid);
                    continue;
                }
                if (wpid > 0)
                    mem_pid = (pid_t)wpid;
                target = e->window;
                track(target); /* if it was made before we looked */
                t_map = t;
                phase = WAIT_PAINT;
                trace("window 0x%lx mapped", target);
            } else if (ev.type == DestroyNotify) {
                /* A window that vanishes unpainted does not count, and what was noted about it is
                   cleared for the next one. The time limit for a window still runs from the exec. */
                if (ev.xdestroywindow.window == target && phase == WAIT_PAINT) {
                    trace("window 0x%lx destroyed before painting", target);
                    target = 0;
                    seen_damage = 0;
                    have_hash = 0;
                    t_flat_first = t_flat_change = 0;
                    phase = WAIT_WINDOW;
                } else if (ev.xdestroywindow.window == target && phase == SETTLING) {
                    /* No more pixels can be read, so the last change seen stands as the settled
                       time. */
                    t_settled = t_change;
                    phase = FINISHED;
                }
            } else if (ev.type == ConfigureNotify) {
                if (ev.xconfigure.window == target && phase == SETTLING)
                    wants_look = 1;
            } else if (ev.type == damage_event_base + XDamageNotify) {
                XDamageNotifyEvent *e = (XDamageNotifyEvent *)&ev;
                /* Emptying the damage re-arms the report, so this is done for all tracked windows,
                   not just the target. */
                XDamageSubtract(dpy, e->damage, None, None);
                if (target && e->drawable == target) {
                    damage_events++;
                    seen_damage = 1;
                    wants_look = 1;
                    t_damage = t; /* the pixels read next hold at least this much */
                }
            }
        }

        nsec_t now = now_ns();
        if (target && (phase == WAIT_PAINT || phase == SETTLING) && !wants_look && seen_damage &&
            now >= t_next_poll)
            wants_look = 1; /* in case a change went unreported */

        if (wants_look && target && (phase == WAIT_PAINT || phase == SETTLING)) {
            wants_look = 0;
            /* A look caused by damage is dated by the event, not by the read that follows it; a
               look caused by the poll has just the current time to go by. */
            nsec_t t = t_damage ? t_damage : now;
            t_damage = 0;
            struct look l = look_at(target);
            /* Counted from the end of the read, so that slow reads of a large window do not follow
               one another without a pause. */
            t_next_poll = now_ns() + MS(opt.poll_ms);
            if (l.ok) {
                looks++;
                /* The first successful look always counts as a change. */
                int changed = !have_hash || l.hash != last_hash;
                last_hash = l.hash;
                have_hash = 1;
                if (phase == WAIT_PAINT) {
                    if (!l.uniform) {
                        /* Both times start here, so a window that never changes again gets
                           settled_ms equal to first_ms. */
                        t_first = t_change = t;
                        phase = SETTLING;
                        trace("first paint with content");
                    } else if (changed) {
                        /* The first time stays put while the last change moves on. Grey at 80 ms
                           and white at 120 ms, with -f 1000, is accepted at 1120 ms as first 80
                           and settled 120. */
                        if (!t_flat_first)
                            t_flat_first = t;
                        t_flat_change = t;
                        trace("window drawn, one colour so far");
                    }
                } else if (changed) {
                    t_change = t;
                    trace("pixels changed");
                }
            }
        }

        /* timers */
        now = now_ns();
        if (phase == WAIT_WINDOW && now - t_exec > MS(opt.window_ms)) {
            failed = fail_reason(why, sizeof why,
                                 "no top-level window of %s was mapped within %d ms "
                                 "(%zu created)",
                                 prog[0], opt.window_ms, n_tracked);
            break;
        }
        if (phase == WAIT_PAINT && t_flat_first && now - t_flat_change >= MS(opt.flat_ms)) {
            t_first = t_flat_first;
            t_settled = t_change = t_flat_change;
            status_flat = 1;
            phase = FINISHED;
            trace("window stayed one colour for %d ms; taking that as its paint", opt.flat_ms);
        }
        /* Comes after the flat test, which has already moved on to FINISHED if the window
           qualified in this same pass. */
        if (phase == WAIT_PAINT && now - t_map > MS(opt.paint_ms)) {
            if (t_flat_first)
                failed = fail_reason(why, sizeof why,
                                     "window 0x%lx of %s showed only one colour and had not "
                                     "held still for %d ms, %d ms after it was mapped",
                                     target, prog[0], opt.flat_ms, opt.paint_ms);
            else
                failed = fail_reason(why, sizeof why,
                                     "window 0x%lx of %s was mapped but nothing was drawn on it "
                                     "within %d ms",
                                     target, prog[0], opt.paint_ms);
            break;
        }
        /* With changes at 300, 340 and 380 ms and -s 100, this fires at 480 ms and reports 380:
           the waiting time is not part of the figure. */
        if (phase == SETTLING && now - t_change >= MS(opt.settle_ms)) {
            t_settled = t_change;
            phase = FINISHED;
            trace("settled");
        }
        if (phase == SETTLING && now - t_first >= MS(opt.settle_max_ms)) {
            t_settled = t_change;
            status_unsettled = 1;
            phase = FINISHED;
            trace("still changing after %d ms", opt.settle_max_ms);
        }
        /* A flat window is read at once, even if -m ms have not passed since its first drawing. */
        if (t_first && !have_memory && (now - t_first >= MS(opt.mem_ms) || status_flat)) {
            /* The window's process may be gone or unreadable; the launched one is then read
               instead. */
            if (!read_memory(mem_pid, &mem) && mem_pid != pid)
                read_memory(pid, &mem);
            have_memory = 1;
            trace("memory read: HWM %ld kB, anon %ld kB", mem.hwm_kb, mem.anon_kb);
        }
        /* Leaves before the child check, so a program that quits once everything is measured is
           not reported as a failure. */
        if (phase == FINISHED && have_memory)
            break;

        /* the program must still be there */
        int st;
        /* This reaps the child, and exited keeps end_program() from signalling a pid that is no
           longer ours. Even exit status 0 is a failure here, as the measurement is incomplete. */
        if (waitpid(pid, &st, WNOHANG) == pid) {
            exited = 1;
            exit_status = st;
            if (WIFSIGNALED(st))
                failed = fail_reason(why, sizeof why, "%s was killed by signal %d (%s)", prog[0],
                                     WTERMSIG(st), strsignal(WTERMSIG(st)));
            else
                failed = fail_reason(why, sizeof why, "%s exited with status %d", prog[0],
                                     WEXITSTATUS(st));
            const char *when = phase == WAIT_WINDOW  ? " before mapping a window"
                               : phase == WAIT_PAINT ? " before painting its window"
                                                     : " before the memory reading";
            /* The limit is the room left in why less one byte for the terminator, so a long
               message is cut short and does not overflow. */
            strncat(why, when, sizeof why - strlen(why) - 1);
            break;
        }
        if (stop_requested) {
            failed = "interrupted";
            break;
        }

        /* sleep until X talks, the child changes state or the next timer */
        nsec_t next = now + MS(1000);
#define UPTO(t)                                                                                    \
    do {                                                                                           \
        if ((t) < next)                                                                            \
            next = (t);                                                                            \
    } while (0)
        /* The limits for window and paint are tested with >, so the wake-up is set 1 ns past them;
           the other timers use >= and need no extra. */
        if (phase == WAIT_WINDOW)
            UPTO(t_exec + MS(opt.window_ms) + 1);
        if (phase == WAIT_PAINT) {
            UPTO(t_map + MS(opt.paint_ms) + 1);
            if (t_flat_first)
                UPTO(t_flat_change + MS(opt.flat_ms));
        }
        if (phase == SETTLING) {
            UPTO(t_change + MS(opt.settle_ms));
            UPTO(t_first + MS(opt.settle_max_ms));
        }
        if ((phase == WAIT_PAINT || phase == SETTLING) && seen_damage)
            UPTO(t_next_poll);
        if (t_first && !have_memory)
            UPTO(t_first + MS(opt.mem_ms));
#undef UPTO
        /* poll() does not send what Xlib has buffered, and a re-arm of damage left in the buffer
           would keep the server silent. */
        XFlush(dpy);
        /* Calls that wait for a reply can move events from the socket into Xlib's queue, where
           poll() would not see them. */
        if (XPending(dpy))
            continue;
        /* Rounded up to whole milliseconds: 1.2 ms left gives 2. Rounding down would wake too
           early and then spin with a timeout of 0 until the time came. */
        int timeout = next <= now ? 0 : (int)((next - now + 999999) / 1000000);
        struct pollfd fds[2] = {{x_fd, POLLIN, 0}, {sigchld_pipe[0], POLLIN, 0}};
        if (poll(fds, 2, timeout) > 0 && (fds[1].revents & POLLIN)) {
            char buf[64];
            /* The bytes serve only to wake the loop; what happened is learnt from waitpid() and
               stop_requested on the next pass. */
            while (read(sigchld_pipe[0], buf, sizeof buf) > 0) {
            }
        }
    }

    if (!exited)
        end_program(pid);
    (void)exit_status;
    /* Some of these windows may be gone along with their damage objects; the errors that causes
       are swallowed by ignore_x_errors(). */
    for (size_t i = 0; i < n_tracked; i++)
        XDamageDestroy(dpy, tracked[i].damage);
    XSync(dpy, False);
    XCloseDisplay(dpy);

    if (failed) {
        fprintf(stderr, "probe: %s: %s\n", opt.label, failed);
        return 1;
    }
    /* Printed only on success, so a failed run leaves stdout empty. Memory figures that could not
       be read appear as -1. */
    printf("label=%s status=%s map_ms=%.1f first_ms=%.1f settled_ms=%.1f hwm_kb=%ld rss_kb=%ld "
           "anon_kb=%ld looks=%d damage=%d\n",
           opt.label, status_flat ? "flat" : status_unsettled ? "unsettled" : "ok",
           (t_map - t_exec) / 1e6, (t_first - t_exec) / 1e6, (t_settled - t_exec) / 1e6,
           mem.hwm_kb, mem.rss_kb, mem.anon_kb, looks, damage_events);
    return 0;
}
