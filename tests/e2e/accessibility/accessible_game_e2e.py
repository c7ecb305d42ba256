#!/usr/bin/python3
"""The real game read and played as a screen reader user and a keyboard player
would: under its own Xvfb, with the desktop's accessibility bus (at-spi2-core)
on a session bus of its own, read through python3-pyatspi.

Run inside dbus-run-session:
  dbus-run-session -- accessible_game_e2e.py ZIBOR ZIBOR_MATH TestCase.test_name
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

ZIBOR = ""
ZIBOR_MATH = ""
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# The cabinet's buttons by the names on their faces, and the read-outs.
CABINET_BUTTONS = ["1 LINE", "5 LINES", "10 LINES", "15 LINES", "20 LINES", "20 COINS", "BET 1", "BET 2", "BET 3",
                   "BET 5", "BET 10", "BET 20", "DOUBLE UP", "Take Win", "RED", "TAKE WIN", "BLACK"]
SHOWN_AT_START = CABINET_BUTTONS[:13]
READ_OUTS = ["CREDIT", "CREDIT in dollars", "WIN", "WIN in dollars", "LAST BET", "LAST BET in dollars"]


PUMPS = []  # what runs between polls: the events the bus delivered
CONTEXT = []  # what a timeout tells besides


def wait_until(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for pump in PUMPS:
            pump()
        try:
            value = condition()
        except Exception:  # the game answers nothing while its reels turn: ask again
            value = None
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("timed out after %ss waiting for %s" % (seconds, what) + "".join(extra() for extra in CONTEXT))


def read_record(path):
    """The player's slot file: a name (tag 8, length, bytes) or none (tag 0), then
    five 32-bit sums and two 16-bit preferences, little-endian."""
    with open(path, "rb") as slot:
        data = slot.read()
    tag, = struct.unpack_from("<H", data, 0)
    offset = 2
    if tag == 8:
        length, = struct.unpack_from("<H", data, 2)
        offset = 4 + length
    games, credits, won, wagered, invested = struct.unpack_from("<5i", data, offset)
    return {"gamesPlayed": games, "credits": credits, "totalWon": won, "totalWagered": wagered,
            "totalInvested": invested}


def strips():
    """The five strips as the names their pictures show, from the game's own table."""
    out = subprocess.run([ZIBOR_MATH, "--strips"], check=True, capture_output=True, text=True).stdout
    return [line.split(": ", 1)[1].split(", ") for line in out.strip().splitlines()]


class Desktop:
    """An X server, the accessibility bus on it, and the game, each started here
    and stopped at the end."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="zibor-a11y-")
        self.children = []
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.children.append(xvfb)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                c = pipe.read(1)
                if not c:
                    break
                number += c
        assert number.strip(), "Xvfb gave no display"
        self.display = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.display
        launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL)
        self.children.append(launcher)
        wait_until(lambda: self._bus_has("org.a11y.Bus"), 20, "the accessibility bus")
        # What a desktop does when a screen reader starts: accessibility on.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                        "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)
        import pyatspi  # reads the bus address, so only once the bus is up
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.game = None
        # What a screen reader hears: the events the game sends, as it listens for them.
        self.events = []
        for kind in ("object:property-change:accessible-name", "object:text-changed", "focus:"):
            pyatspi.Registry.registerEventListener(self._heard, kind)
        CONTEXT.append(lambda: "; last events heard: %s" % self.events[-12:])
        context = GLib.MainContext.default()
        PUMPS.append(lambda: [context.iteration(False) for _ in range(1000) if context.pending()])

    def _heard(self, event):
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name, event.any_data))
        except Exception:
            pass

    def heard(self, kind, role, name=None, data=None):
        return [e for e in self.events if e[0].startswith(kind) and e[1] == role and (name is None or e[2] == name)
                and (data is None or e[3] == data)]

    @staticmethod
    def _bus_has(name):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                               capture_output=True, text=True)
        return "boolean true" in reply.stdout

    def start_game(self):
        # Started in a folder of its own, not the home folder: the slots are kept there.
        home = os.path.join(self.dir, "home")
        os.makedirs(home)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.dir, HOME=home,
                   PULSE_SERVER="unix:/nonexistent")
        self.game = subprocess.Popen([ZIBOR], cwd=self.dir, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        self.children.append(self.game)
        self.app = wait_until(self._find_app, 30, "the game on the accessibility bus")
        self.cabinet = wait_until(lambda: self.find(self.pyatspi.ROLE_PANEL, "Slot machine"), 30, "the cabinet")

    def _find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.game.pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        return None

    def walk(self, obj=None):
        obj = obj or self.app
        yield obj
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child)

    def find(self, role, name):
        for obj in self.walk():
            if obj.getRole() == role and obj.name == name:
                return obj
        return None

    def button(self, name):
        found = [o for o in self.walk(self.cabinet) if o.getRole() == self.pyatspi.ROLE_PUSH_BUTTON and o.name == name]
        assert len(found) == 1, "%d buttons named %r" % (len(found), name)
        return found[0]

    def states(self, obj):
        obj.clearCache()
        return obj.getState()

    def usable(self, name):
        s = self.states(self.button(name))
        return s.contains(self.pyatspi.STATE_SHOWING) and s.contains(self.pyatspi.STATE_ENABLED)

    def showing(self, obj):
        return self.states(obj).contains(self.pyatspi.STATE_SHOWING)

    def press(self, name):
        action = self.button(name).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    def text(self, name, role=None):
        role = role if role is not None else self.pyatspi.ROLE_LABEL
        obj = self.find(role, name)
        assert obj is not None, "no %s" % name
        obj.clearCache()
        return obj.queryText().getText(0, -1)

    def focused_button(self):
        for obj in self.walk(self.cabinet):
            if obj.getRole() == self.pyatspi.ROLE_PUSH_BUTTON and self.states(obj).contains(self.pyatspi.STATE_FOCUSED):
                return obj.name
        return None

    def cells(self):
        table = self.find(self.pyatspi.ROLE_TABLE, "Reels").queryTable()
        assert (table.nRows, table.nColumns) == (3, 5)
        read = []
        for row in range(3):
            line = []
            for column in range(5):
                cell = table.getAccessibleAt(row, column)
                cell.clearCache()
                line.append(cell.name)
            read.append(line)
        return read

    def idle(self):
        """The game waits for the player: a bet button or a series' Take Win takes a press."""
        return self.usable("BET 2") or self.usable("Take Win")

    def end_game(self):
        # A kill closes the game as its close box does: the player is saved first.
        self.game.send_signal(signal.SIGTERM)
        self.game.wait(timeout=30)

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


class AccessibleGame(unittest.TestCase):
    def setUp(self):
        self.desk = Desktop()
        self.addCleanup(self.desk.close)
        self.desk.start_game()

    def assert_reels_show_a_stop(self, read, allowed=range(1, 23)):
        """Each reel's three cells read as the strip shows them at one of its 22 stops
        (before the first spin: at the strip's top, stop 0)."""
        table = strips()
        for reel in range(5):
            column = [read[row][reel] for row in range(3)]
            stops = [s for s in allowed if table[reel][s:s + 3] == column]
            self.assertTrue(stops, "reel %d reads %s, which no stop shows" % (reel + 1, column))

    def test_a_screen_reader_finds_presses_and_reads_everything(self):
        d = self.desk
        pyatspi = d.pyatspi
        names = [o.name for o in d.walk(d.cabinet) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.assertEqual(sorted(names), sorted(CABINET_BUTTONS))
        for name in CABINET_BUTTONS:
            self.assertEqual(d.showing(d.button(name)), name in SHOWN_AT_START, name)
        for name in READ_OUTS:
            self.assertIsNotNone(d.find(pyatspi.ROLE_LABEL, name), name)
        self.assertEqual(d.text("CREDIT"), "0")
        self.assert_reels_show_a_stop(d.cells(), allowed=[0])

        # A disabled button says so, and its action does nothing.
        self.assertFalse(d.states(d.button("DOUBLE UP")).contains(pyatspi.STATE_ENABLED))
        d.press("DOUBLE UP")
        time.sleep(1)
        self.assertFalse(d.showing(d.button("RED")))

        # A bet the credit cannot pay shows the short-credit panel.
        panel = d.find(pyatspi.ROLE_ALERT, "Not enough credit !")
        self.assertFalse(d.showing(panel))
        d.press("BET 1")
        wait_until(lambda: d.showing(panel), 10, "the short-credit panel")

        d.press("20 COINS")
        wait_until(lambda: d.text("CREDIT") == "20", 10, "the coin in the credit")
        self.assertFalse(d.showing(panel))
        self.assertEqual(d.text("CREDIT in dollars"), "$ 0.2")

        d.press("BET 1")
        wait_until(lambda: d.text("LAST BET") == "20", 20, "the spin's bet")
        wait_until(d.idle, 180, "the spin to settle")
        read = d.cells()
        self.assert_reels_show_a_stop(read)
        win = d.text("WIN")
        if d.usable("Take Win"):
            return  # a free-spin series: its total reaches the credit only when taken
        credit = int(d.text("CREDIT"))
        if win == "No Win":
            self.assertEqual(credit, 0)
        else:
            self.assertEqual(credit, int(win))
            self.assertTrue(d.usable("DOUBLE UP"))
        bars = [o for o in d.walk(d.cabinet) if o.getRole() == pyatspi.ROLE_STATUS_BAR]
        self.assertEqual(len(bars), 1)
        bars[0].clearCache()
        spoken = win if win == "No Win" else "Win " + win
        self.assertEqual(bars[0].name, spoken)
        # The status bar told its new line unasked, and the credit its new text.
        wait_until(lambda: d.heard("object:property-change:accessible-name", "status bar", spoken), 10,
                   "the status line announced")
        self.assertTrue(d.heard("object:text-changed:insert", "label", "CREDIT", "20"), d.events[-20:])

    def test_keys_alone_play_gamble_and_take_the_win(self):
        d = self.desk
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(d.game.pid)],
                                check=True, capture_output=True, text=True).stdout.split()[0]

        def keys(*names):
            subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "--delay", "80", *names], check=True)

        def tab_to(name, expected_steps, backwards=False):
            for _ in range(expected_steps):
                keys("shift+Tab" if backwards else "Tab")
            wait_until(lambda: d.focused_button() == name, 10, "the focus on " + name)

        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        # Where the game puts the focus at start-up.
        wait_until(lambda: d.focused_button() == "BET 1", 10, "the focus on BET 1")
        tab_to("20 COINS", 1, backwards=True)
        for _ in range(20):  # forty spins at 10 coins: a win comes long before
            keys("Return")
        wait_until(lambda: d.text("CREDIT") == "400", 30, "twenty coins")
        tab_to("5 LINES", 4, backwards=True)
        keys("Return")
        marker = d.find(d.pyatspi.ROLE_IMAGE, "Line 6")
        wait_until(lambda: (marker.clearCache(), marker.description)[1] == "not played", 10, "five lines")
        tab_to("BET 2", 6)

        def spin(*how):
            # A spin has begun once WIN says "Good Luck": counted from the events,
            # which arrive even while the turning reels leave the game deaf to questions.
            begun = len(d.heard("object:text-changed:insert", "label", "WIN", "Good Luck"))
            keys(*how)
            wait_until(lambda: len(d.heard("object:text-changed:insert", "label", "WIN", "Good Luck")) > begun, 30,
                       "the spin to begin")
            wait_until(d.idle, 240, "the spin to settle")

        spin("Return")
        spins = 1
        stake = None
        while not d.usable("DOUBLE UP"):
            if d.usable("Take Win"):  # a free-spin series ended: its Take Win is the one stop left
                tab_to("Take Win", 1)
                keys("Return")
                wait_until(lambda: d.usable("BET 2"), 20, "the series taken")
            self.assertLess(spins, 40, "forty spins without a win")
            spin("space")  # the space bar repeats the bet
            spins += 1
        self.assertEqual(d.text("LAST BET"), "10")
        tab_to("DOUBLE UP", 5)
        wait_until(lambda: d.heard("focus", "push button", "DOUBLE UP"), 10, "the focus announced")
        keys("Return")
        wait_until(lambda: d.usable("RED"), 20, "the gamble")
        stake = int(d.text("Gamble").split()[-1])
        tab_to("RED", 1)
        before = len(d.heard("object:property-change:accessible-name", "status bar"))
        keys("Return")
        wait_until(lambda: not d.showing(d.button("RED")) or d.usable("RED"), 30, "the ball")
        won = d.showing(d.button("RED"))
        # The gamble's result reaches the status line.
        wait_until(lambda: len(d.heard("object:property-change:accessible-name", "status bar")) > before, 10,
                   "the gamble's result announced")
        if won:
            tab_to("TAKE WIN", 1)
            keys("Return")
            wait_until(lambda: not d.showing(d.button("RED")), 20, "the win taken")
        credit = int(d.text("CREDIT"))
        d.end_game()

        record = read_record(os.path.join(d.dir, "zibor1.dat"))
        self.assertEqual(record["credits"], credit)
        self.assertEqual(record["totalInvested"], 400)
        self.assertGreaterEqual(record["gamesPlayed"], spins)
        ledger = record["credits"] - record["totalInvested"] - record["totalWon"] + record["totalWagered"]
        self.assertEqual(ledger, 0 if won else -stake)


if __name__ == "__main__":
    ZIBOR, ZIBOR_MATH = sys.argv[1], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
