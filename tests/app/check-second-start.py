#!/usr/bin/python3
"""One program per kept game, with the real program under a private X server: a second start with
a puzzle hands it to the window that keeps the game (started as soon as the first holds the lock,
so that it may find the window still starting) and exits with status 0 without a window of its own; the puzzle opens in
the first window. A file named from the second start's folder is opened there too. A program
killed with SIGKILL leaves its lock behind, and the next start is not kept from starting by it.
Each start has a home of its own, so the runs never meet.

    check-second-start.py SKERROW
"""
import importlib.util
import os
import signal
import subprocess

here = os.path.dirname(os.path.abspath(__file__))
source = importlib.util.spec_from_file_location("closing", os.path.join(here, "check-closing.py"))
closing = importlib.util.module_from_spec(source)
source.loader.exec_module(closing)

PROMPT = 20  # seconds a second start may take, waiting for the first window under a sanitizer
PUZZLE_202 = ("    2 4 2 3 2 0 1 1 4 1\n 5  . . . . . . . . . .\n 1  . . . . . . . . . .\n"
              " 1  ^ . . . . . . . . .\n 2  . . . . . . . . . .\n 0  . . . . . . . . . .\n"
              " 3  . . . . . . . . + .\n 0  . . . . . . . . . .\n 5  . . . . . . . . . .\n"
              " 1  . . . . . . . . . .\n 2  . . . . . . . . . .\n")


def kept_game(home):
    try:
        with open(f"{home}/share/Skerrow/game.skerrow-game", encoding="utf-8", errors="replace") as kept:
            return kept.read()
    except OSError:
        return ""


class Home:
    def __init__(self, program, server, folder):
        self.program, self.folder = program, folder
        os.makedirs(f"{folder}/run", mode=0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY")}
        self.env.update(DISPLAY=server, HOME=folder, XDG_DATA_HOME=f"{folder}/share",
                        XDG_CONFIG_HOME=f"{folder}/config", XDG_RUNTIME_DIR=f"{folder}/run")

    def start(self, *arguments, cwd=None):
        return subprocess.Popen([self.program, *arguments], env=self.env, cwd=cwd or self.folder,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def main_windows(screen):
    return [w for w in screen.windows() if w["title"] == closing.TITLE and not w["popup"]]


def ended(process, what):
    try:
        status = process.wait(PROMPT)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"{what}: still running {PROMPT} s later")
    if status != 0:
        raise AssertionError(f"{what}: exit status {status}\n" + process.stderr.read().decode(errors="replace"))


def stop(process):
    if process.poll() is None:
        process.kill()
        process.wait()


def hands_over(program, server, folder):
    home = Home(program, server, folder)
    screen = closing.Screen(server)
    first = home.start()
    try:
        # As soon as the first holds the lock, before its window is up: it may not listen yet.
        if not closing.wait_for(lambda: os.path.exists(f"{folder}/share/Skerrow/skerrow.lock"), 10):
            raise AssertionError("the first start took no lock")
        second = home.start("Hard #48213")
        ended(second, "a second start with a puzzle name")
        screen.main_window()
        if not closing.wait_for(lambda: "name 0 Hard #48213" in kept_game(folder), 10):
            raise AssertionError("the first window did not open the puzzle handed over:\n" + kept_game(folder))
        # A daily puzzle's name is a name too, not a file of the second start's folder.
        daily = home.start("Daily Easy 2026-12-24", cwd=f"{folder}")
        ended(daily, "a second start with a daily puzzle's name")
        if not closing.wait_for(lambda: "name 0 Daily Easy 2026-12-24" in kept_game(folder), 10):
            raise AssertionError("the first window did not open the daily puzzle handed over:\n" + kept_game(folder))
        with open(f"{folder}/mine.skerrow", "w") as puzzle:
            puzzle.write("name: Mine\n" + PUZZLE_202)
        os.makedirs(f"{folder}/elsewhere")
        third = home.start("../mine.skerrow", cwd=f"{folder}/elsewhere")
        ended(third, "a third start with a file named from its own folder")
        if not closing.wait_for(lambda: "\nname 0 Mine\n" in kept_game(folder), 10):
            raise AssertionError("the first window did not open the file handed over:\n" + kept_game(folder))
        if len(main_windows(screen)) != 1:
            raise AssertionError(f"{len(main_windows(screen))} windows, not one")
        if first.poll() is not None:
            raise AssertionError("the first window ended")
        print("a second and a third start handed their puzzles over and ended with status 0; one window")
    finally:
        stop(first)


def a_killed_program_does_not_block(program, server, folder):
    home = Home(program, server, folder)
    screen = closing.Screen(server)
    first = home.start()
    screen.main_window()
    if not closing.wait_for(lambda: os.path.exists(f"{folder}/share/Skerrow/skerrow.socket"), 10):
        raise AssertionError("the first window does not listen for later starts")
    first.send_signal(signal.SIGKILL)
    first.wait()
    closing.wait_for(lambda: not main_windows(screen))
    if not os.path.exists(f"{folder}/share/Skerrow/skerrow.lock"):
        raise AssertionError("the killed program left no lock: nothing is shown here")
    again = home.start("Easy #7")
    try:
        screen.main_window()
        if not closing.wait_for(lambda: "name 0 Easy #7" in kept_game(folder), 10):
            raise AssertionError("the start after the kill did not open its puzzle:\n" + kept_game(folder))
        if again.poll() is not None:
            raise AssertionError(f"the start after the kill ended with status {again.returncode}")
        print("a start after a kill -9 opened its own window and keeps the game")
    finally:
        stop(again)


if __name__ == "__main__":
    closing.run_checks([hands_over, a_killed_program_does_not_block])
