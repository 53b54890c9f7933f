#!/usr/bin/python3
"""Plays the real program through what a screen reader sees and the keyboard alone.

Reads the board's tiles from the accessibility tree (AT-SPI): each tile's name is its text, its
description its state and place ("movable, row 3, cell 2 of 3"). Keys go to the main window with
xdotool, as a player types them.

  keyboard_play.py read WINDOW   reads the tiles and the rating, makes one keyboard move, and
                                 checks that the tree tells what changed, with its events
  keyboard_play.py win WINDOW SPLIT WORDS...
                                 wins the round with the keyboard alone, knowing the words and
                                 the split format ("1-2-2")
  keyboard_play.py clicks WINDOW SPLIT WORDS...
                                 wins it with clicks alone: a click on a tile, then on another
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DESCRIPTION = re.compile(r"^(movable|placed|word found), row (\d+), cell (\d+) of (\d+)$")
events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds=0.0):
    """Lets the accessibility events that came in reach their listeners."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(0.02)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.name.lower() == "ruzoror":
                return app
        time.sleep(0.1)
    fail("the program is not in the accessibility tree")


def walk(node, depth=0):
    yield node
    if depth > 8:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


class Tile:
    def __init__(self, node, match):
        self.node = node
        self.name = node.name
        self.state, row, cell, count = match.groups()
        self.row, self.cell, self.count = int(row), int(cell), int(count)
        states = node.getState()
        self.focused = states.contains(pyatspi.STATE_FOCUSED)
        self.picked_up = states.contains(pyatspi.STATE_CHECKED)

    def __repr__(self):
        return f"{self.name}({self.state} {self.row}.{self.cell}/{self.count})"


buttons = []


def tiles(app):
    # The board's pool of tiles is made once, at start: it is looked for once.
    if not buttons:
        buttons.extend(n for n in walk(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    found = []
    for node in buttons:
        match = DESCRIPTION.match(node.description or "")
        if match and node.getState().contains(pyatspi.STATE_VISIBLE):
            found.append(Tile(node, match))
    found.sort(key=lambda t: (t.row, t.cell))
    return found


def labels(app):
    return [n.name for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL and n.name and
            n.getState().contains(pyatspi.STATE_VISIBLE)]


def press(window, key):
    subprocess.run(["xdotool", "windowfocus", window, "key", key], check=True)


def focused(app):
    for _ in range(50):
        pump()
        on = [t for t in tiles(app) if t.focused]
        if len(on) == 1:
            return on[0]
        time.sleep(0.1)
    fail("no tile has the focus")


def cursor_to(app, window, row, cell):
    for _ in range(80):
        at = focused(app)
        if (at.row, at.cell) == (row, cell):
            return at
        key = ("Down" if at.row < row else "Up" if at.row > row
               else "Right" if at.cell < cell else "Left")
        press(window, key)
        # The focus moves with the key: wait for it, so that keys are never typed ahead.
        for _ in range(30):
            now = focused(app)
            if (now.row, now.cell) != (at.row, at.cell):
                break
            time.sleep(0.05)
    fail(f"the cursor did not reach row {row}, cell {cell}")


def move(app, window, source, target):
    """Picks up the tile at `source` (row, cell) and moves it onto the one at `target`."""
    cursor_to(app, window, *source)
    press(window, "space")
    cursor_to(app, window, *target)
    press(window, "Return")


def click(tile):
    """A press and release in the middle of a tile, as a player clicks it."""
    x, y, width, height = tile.node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"],
                   check=True)


def click_move(app, window, source, target):
    """Clicks the tile at `source` (row, cell), then the one at `target`."""
    for place in (source, target):
        tile = next(t for t in tiles(app) if (t.row, t.cell) == place)
        click(tile)
        time.sleep(0.2)


def rating(app):
    for name in labels(app):
        if name.startswith("Rating "):
            return name
    return None


def read(app, window):
    board = tiles(app)
    if len(board) < 8:
        for node in [n for n in walk(app) if "menu" not in n.getRoleName() and n.getRoleName() != "separator"][:40]:
            print(node.getRoleName(), repr(node.name), repr(node.description), node.getState().getStates(), file=sys.stderr)
        fail(f"too few tiles in the tree: {board}")
    print("tiles:", board)
    states = {t.state for t in board}
    if not {"movable", "placed"} <= states:
        fail(f"tiles without their states: {states}")
    name = rating(app)
    if not name or not re.match(r"^Rating \d+, \w", name):
        fail(f"no rating in the tree: {labels(app)}")
    print("rating:", name)
    # The status line: the round's words, or the banner scrolling over it.
    if not any("words to find" in n or "red cell" in n for n in labels(app)):
        fail(f"the status line is not readable: {labels(app)}")
    start = focused(app)
    if start.state != "movable":
        fail(f"the cursor does not start on a red tile: {start}")

    listener = lambda event: events.append((event.type, event.source))
    pyatspi.Registry.registerEventListener(
        listener, "object:state-changed:focused", "object:property-change:accessible-name",
        "object:property-change:accessible-description")
    # The move: the first red tile onto the next red tile of the board.
    red = [t for t in board if t.state == "movable"]
    source, target = red[0], red[1]
    press(window, "Right" if start.count > start.cell else "Down")
    pump(0.5)
    if not any(e[0].startswith("object:state-changed:focused") for e in events):
        fail("no focus event as the cursor moved")
    before = {(t.row, t.cell): t.name for t in board}
    move(app, window, (source.row, source.cell), (target.row, target.cell))
    for _ in range(50):
        pump(0.1)
        after = tiles(app)
        if {(t.row, t.cell): t.name for t in after} != before:
            break
    else:
        fail("no tile's name changed with the move")
    changed = [t for t in after if before.get((t.row, t.cell)) != t.name]
    print("changed:", changed)
    pump(0.5)
    kinds = {e[0] for e in events}
    if not any(k.startswith("object:property-change:accessible-name") for k in kinds):
        fail(f"no name change was announced: {kinds}")
    print("events:", sorted(kinds))
    pyatspi.Registry.deregisterEventListener(
        listener, "object:state-changed:focused", "object:property-change:accessible-name",
        "object:property-change:accessible-description")


def win(app, window, words, split, move=move):
    """Finds every word, each red tile's text taken to the tile where it belongs."""
    for _ in range(200):
        board = tiles(app)
        red = [t for t in board if t.state == "movable"]
        if not red:
            return
        moved = False
        for row in sorted({t.row for t in board}):
            cells = [t for t in board if t.row == row]
            # The row's word: the one whose letters its fixed tiles show.
            fixed = [t.name for t in cells if t.state != "movable"]
            word = next((w for w in words if fixed and all(f in w for f in fixed)), None)
            if not word:
                fail(f"row {row} shows no known word: {cells}")
            parts = [word[sum(split[:i]):sum(split[:i + 1])] for i in range(len(split))]
            part = 0
            for t in cells:
                if t.state != "movable":
                    # A placed tile covers the parts its text is made of.
                    covered, text = 0, ""
                    while text != t.name and part + covered < len(parts):
                        text += parts[part + covered]
                        covered += 1
                    part += covered
                    continue
                wanted = parts[part]
                part += 1
                if t.name == wanted:
                    continue
                holder = next((s for s in red if s.name == wanted), None)
                if holder is None:
                    fail(f"no red tile shows {wanted}: {red}")
                move(app, window, (holder.row, holder.cell), (t.row, t.cell))
                time.sleep(0.3)
                moved = True
                break
            if moved:
                break
        if not moved:
            fail(f"no move found: {board}")
    fail("the round was not won in 200 moves")


def main():
    mode, window = sys.argv[1], sys.argv[2]
    app = application()
    # The window has the keyboard, as a player's window has once it is clicked or switched to.
    subprocess.run(["xdotool", "windowfocus", window], check=True)
    if mode == "read":
        read(app, window)
    else:
        split = [int(n) for n in sys.argv[3].split("-")]
        win(app, window, sys.argv[4:], split, click_move if mode == "clicks" else move)
        for _ in range(50):
            if any(n.startswith(("Success", "Complete", "Done", "Finished")) for n in labels(app)):
                break
            time.sleep(0.1)
        else:
            fail(f"no win message on the status line: {labels(app)}")
        found = tiles(app)
        if any(t.state != "word found" for t in found):
            fail(f"not every word is found: {found}")
    print("PASS:", mode)


main()
