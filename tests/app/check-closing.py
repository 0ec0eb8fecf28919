#!/usr/bin/python3
"""Starts the real program under a private X server and closes its window while it waits: in the
"Show me" pause with a click on the board and a second press queued, with the ship menu open, and
with a message box open, as a window manager's close button would (WM_DELETE_WINDOW); and quits
with the keyboard (Ctrl+Q) in the pause. Each time the process must end promptly with status 0,
and no window may open after the close. The game is
kept with nine presses of "Show me" behind it, so the pause lasts ten seconds: a program that
waited for the pause to end would be caught.

    check-closing.py SKERROW
"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

TITLE = "Skerrow  V2.0"
PAPER = (255, 255, 221)  # the instructions box's paper
MEMO = (16, 16, 377, 457)  # the instructions box in the form: left, top, width, height
SHIP_GRAY = (128, 128, 128)
PROMPT = 3  # seconds from the close to the end of the process, a sanitized build's exit included
KEPT_GAME = """skerrow-game 1
puzzle 0 10x10:2423201141/5112030512/tTzkM
name 0 Puzzle 202
solution 0 H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8
board 0
shows 9
done 0
end
"""


def form_point(window, x, y):
    """A point of the form in screen coordinates."""
    return window["x"] + x, window["form_top"] + y


def find_form(screen, window):
    """Where the form begins, below the menu bar, as the screen shows it: the instructions box's
    paper lies as far inside the box's frame at its top as at its bottom, so the middle of the
    paper's rows is the middle of the box. Read in a column right of the text, in the margin."""
    column = screen.column(window["x"] + MEMO[0] + MEMO[2] - 5, window["y"], window["height"])
    rows = [y for y, pixel in enumerate(column) if pixel == PAPER]
    if not rows:
        return None
    twice_top = rows[0] + rows[-1] - (2 * MEMO[1] + MEMO[3] - 1)
    if twice_top % 2 or twice_top < 0:
        return None
    return window["y"] + twice_top // 2


def square(col, row):
    """The middle of a board square in the form's coordinates: cells of 30 px after a 2-px frame
    and 1-px lines, the grid at (416, 224)."""
    return 416 + 2 + col * 31 + 15, 224 + 2 + row * 31 + 15


SHOW_ME = (160 + 80, 544 + 12)


class Screen:
    def __init__(self, name):
        self.d = display.Display(name)
        self.root = self.d.screen().root
        self.delete = self.d.intern_atom("WM_DELETE_WINDOW")
        self.protocols = self.d.intern_atom("WM_PROTOCOLS")

    def windows(self):
        """The viewable top-level windows: (id, title, override-redirect, x, y)."""
        found = []
        for w in self.root.query_tree().children:
            try:
                attributes = w.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                g = w.get_geometry()
                found.append({"window": w, "title": w.get_wm_name(), "popup": bool(attributes.override_redirect),
                              "x": g.x, "y": g.y, "height": g.height})
            except Exception:  # a window that went away meanwhile
                pass
        return found

    def main_window(self, timeout=15):
        """The program's window once it shows its form, with the form's top ("form_top")."""
        end = time.time() + timeout
        while time.time() < end:
            for w in self.windows():
                if w["title"] == TITLE:
                    w["form_top"] = find_form(self, w)
                    if w["form_top"] is not None:
                        return w
            time.sleep(0.05)
        raise AssertionError("the window did not open, or shows no instructions box")

    def click(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def press(self, *names):
        """Presses the keys named (X keysyms) together, as a chord, and lets go."""
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
        for code in codes:
            xtest.fake_input(self.d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def column(self, x, y, height):
        """The colours of a column of pixels, top to bottom."""
        data = self.root.get_image(x, y, 1, height, X.ZPixmap, 0xFFFFFFFF).data
        return [(data[k + 2], data[k + 1], data[k]) for k in range(0, 4 * height, 4)]

    def pixel(self, x, y):
        image = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        b, g, r = image.data[0], image.data[1], image.data[2]
        return r, g, b

    def close(self, window):
        event = protocol.event.ClientMessage(window=window["window"], client_type=self.protocols,
                                             data=(32, [self.delete, X.CurrentTime, 0, 0, 0]))
        window["window"].send_event(event, event_mask=X.NoEventMask)
        self.d.sync()


def wait_for(condition, timeout=3):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.02)
    return False


def during_the_pause(screen, main):
    screen.click(*form_point(main, *SHOW_ME))
    # The solution is on the board: the Carrier's front at (2,1) is drawn.
    if not wait_for(lambda: screen.pixel(*form_point(main, *square(2, 1))) == SHIP_GRAY):
        raise AssertionError("the solution did not show")
    screen.click(*form_point(main, *square(10, 10)))  # waits in the queue: a Destroyer's menu
    screen.click(*form_point(main, *SHOW_ME))         # and a second press
    return "during the pause with a click and a second press queued"


def with_the_ship_menu_open(screen, main):
    screen.click(*form_point(main, *square(2, 8)))
    if not wait_for(lambda: any(w["popup"] for w in screen.windows())):
        raise AssertionError("the ship menu did not open")
    return "with the ship menu open"


def with_a_message_box_open(screen, main):
    # The Help menu by its key; with no window manager, the window is given the keyboard here.
    main["window"].set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.d.sync()
    time.sleep(0.2)
    screen.press("Alt_L", "h")
    if not wait_for(lambda: any(w["popup"] for w in screen.windows())):
        raise AssertionError("the Help menu did not open")
    menu = next(w for w in screen.windows() if w["popup"])
    screen.click(menu["x"] + 30, menu["y"] + 12)  # How to play
    if not wait_for(lambda: any(not w["popup"] and w["title"] == "How to play" for w in screen.windows())):
        raise AssertionError("the message box did not open")
    return "with a message box open"


def close_button(screen, main):
    screen.close(main)
    return "closed"


def quit_key(screen, main):
    # With no window manager, the window is given the keyboard here.
    main["window"].set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.d.sync()
    screen.press("Control_L", "q")
    return "quit with Ctrl+Q"


def run(program, server, home, scenario, leave):
    os.makedirs(f"{home}/run", mode=0o700)
    os.makedirs(f"{home}/share/Skerrow")
    with open(f"{home}/share/Skerrow/game.skerrow-game", "w") as kept:
        kept.write(KEPT_GAME)
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY")}
    env.update(DISPLAY=server, HOME=home, XDG_DATA_HOME=f"{home}/share", XDG_CONFIG_HOME=f"{home}/config",
               XDG_RUNTIME_DIR=f"{home}/run")
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        screen = Screen(server)
        main = screen.main_window()
        what = scenario(screen, main)
        what = leave(screen, main) + " " + what
        closed = time.time()
        late = []
        while process.poll() is None and time.time() - closed < PROMPT:
            late += [w for w in screen.windows() if w["popup"] and time.time() - closed > 0.5]
            time.sleep(0.02)
        if process.poll() is None:
            raise AssertionError(f"{what}: the program was still running {PROMPT} s later")
        if late:
            raise AssertionError(f"{what}: a menu opened after the close")
        if process.returncode != 0:
            raise AssertionError(f"{what}: exit status {process.returncode}\n"
                                 + process.stderr.read().decode(errors="replace"))
        print(f"{what}: ended after {time.time() - closed:.2f} s")
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def start_server():
    """A private X server on a display number it chooses itself (so that test runs side by side
    never share one), once it takes connections."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as told:
        number = told.readline().strip()
    if not number.isdigit():
        server.kill()
        server.wait()
        raise AssertionError("no X server")
    return server, f":{number}"


def run_checks(checks):
    """Runs each check(program, server, home) with a home of its own, under one private X server;
    a failed one says why and ends the script with status 1."""
    program = os.path.abspath(sys.argv[1])
    server, name = start_server()
    try:
        for check in checks:
            with tempfile.TemporaryDirectory() as home:
                check(program, name, home)
    except AssertionError as problem:
        print(f"FAIL: {problem}")
        sys.exit(1)
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    run_checks([lambda program, server, home, scenario=scenario, leave=leave: run(program, server, home, scenario, leave)
                for scenario, leave in ((during_the_pause, close_button), (with_the_ship_menu_open, close_button),
                                        (with_a_message_box_open, close_button), (during_the_pause, quit_key))])
