#!/usr/bin/python3
"""A blind player: plays the real program by keys alone, hearing only what Orca speaks.

The board is heard through the keys that tell it at once (W: the cursor's row whole, with each
cell's state), the cursor's place through what Orca says as the focus moves ("row 3, cell 2 of
3"); moves are made with the arrows and Space. Knowing the word list's words and the split format,
the player takes each red cell's text to the cell where it belongs, as a player who hears the
rows would.

  blind_player.py SPOKEN WINDOW SPLIT WORDS...
      SPOKEN is Orca's log of utterances, one a line (orca_listen.sh). Prints the utterances
      heard, the keys pressed and the seconds the round took; fails if the round is not won.
"""
import re
import subprocess
import sys
import time

PLACE = re.compile(r"row (\d+), cell (\d+) of (\d+)")
ROW = re.compile(r"Row (\d+): (.*)\.$")
STATES = (" placed", " word found", " answer")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Ears:
    """What Orca spoke since the player last listened."""

    def __init__(self, path):
        self.path = path
        self.seen = len(self.lines())
        self.utterances = 0
        # The cursor's place as Orca last said it, whatever else was waited for.
        self.place = None

    def lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            said = f.read().splitlines()
        return [re.sub(r"' voice=[a-z]*$|'$", "", re.sub(r"^SPEECH OUTPUT: '", "", s)) for s in said]

    def wait(self, pattern, seconds=5.0):
        """The first new utterance that matches, waiting for it; None if none comes."""
        end = time.time() + seconds
        while True:
            lines = self.lines()
            for k in range(self.seen, len(lines)):
                place = PLACE.search(lines[k])
                if place:
                    self.place = int(place.group(1)), int(place.group(2))
                match = re.search(pattern, lines[k])
                if match:
                    self.utterances += k + 1 - self.seen
                    self.seen = k + 1
                    return match
            if time.time() > end:
                return None
            time.sleep(0.05)

    def skip(self):
        lines = self.lines()
        for line in lines[self.seen:]:
            place = PLACE.search(line)
            if place:
                self.place = int(place.group(1)), int(place.group(2))
        self.utterances += len(lines) - self.seen
        self.seen = len(lines)


class Player:
    def __init__(self, ears, window, words, split):
        self.ears, self.window, self.words, self.split = ears, window, words, split
        self.keys = 0
        self.row = self.cell = None
        self.rows = {}
        self.won = False

    def press(self, key):
        self.keys += 1
        subprocess.run(["xdotool", "windowfocus", self.window, "key", key], check=True)

    def step(self, key):
        """An arrow: where the cursor went, as Orca says it."""
        self.ears.skip()
        self.press(key)
        heard = self.ears.wait(PLACE.pattern, 3)
        if heard:
            self.row, self.cell = int(heard.group(1)), int(heard.group(2))
        return heard is not None

    def hear_row(self):
        self.ears.skip()
        self.press("w")
        heard = self.ears.wait(ROW.pattern, 5)
        if not heard:
            fail("W told no row")
        cells = []
        for said in heard.group(2).split(", "):
            state = next((s.strip() for s in STATES if said.endswith(s)), "movable")
            text = said[: len(said) - len(state) - 1] if state != "movable" else said
            cells.append((text, state))
        self.row = int(heard.group(1))
        self.rows[self.row] = cells
        return cells

    def locate(self):
        # Where the cursor stands: a step aside and back tells it.
        if not self.step("Right"):
            self.step("Left")
        else:
            self.step("Left")
        if self.row is None:
            self.step("Right")
        if self.row is None:
            fail("the cursor's place is never told")

    def go(self, row, cell):
        for _ in range(80):
            if self.row == row and self.cell == cell:
                return
            if self.row != row:
                moved = self.step("Down" if self.row < row else "Up")
            else:
                moved = self.step("Right" if self.cell < cell else "Left")
            if not moved:
                fail(f"the cursor did not move from row {self.row}, cell {self.cell} towards row "
                     f"{row}, cell {cell}; last heard: " + " | ".join(self.ears.lines()[-6:]))
        fail(f"the cursor never reached row {row}, cell {cell}")

    def hear_board(self, count):
        self.locate()
        while self.row > 1:
            self.step("Up")
        for row in range(1, count + 1):
            self.go(row, 1)
            self.hear_row()

    def plan(self):
        """The next move: (from row, cell) to (row, cell), or None once every word is found."""
        red = [(r, k + 1, text) for r, cells in self.rows.items()
               for k, (text, state) in enumerate(cells) if state == "movable"]
        if not red:
            return None
        for row in sorted(self.rows):
            cells = self.rows[row]
            fixed = [text for text, state in cells if state != "movable"]
            word = next((w for w in self.words if fixed and all(f in w for f in fixed)), None)
            if not word:
                fail(f"row {row} sounds like no known word: {cells}")
            parts = [word[sum(self.split[:i]):sum(self.split[:i + 1])] for i in range(len(self.split))]
            part = 0
            for k, (text, state) in enumerate(cells):
                if state != "movable":
                    covered, joined = 0, ""
                    while joined != text and part + covered < len(parts):
                        joined += parts[part + covered]
                        covered += 1
                    part += covered
                    continue
                wanted = parts[part]
                part += 1
                if text == wanted:
                    continue
                holder = next(((r, c) for r, c, t in red if t == wanted), None)
                if holder is None:
                    fail(f"no red cell says {wanted}: {self.rows}")
                return holder, (row, k + 1)
        fail(f"no move found: {self.rows}")

    def move(self, source, target):
        self.go(*source)
        self.ears.skip()
        self.press("space")
        if not self.ears.wait(r"picked up\.$", 3):
            fail(f"picking up row {source[0]}, cell {source[1]} was not told")
        self.go(*target)
        self.ears.skip()
        self.press("space")
        result = self.ears.wait(r"(Correct|parts? correct|Wrong|correct,|wrong,)", 5)
        if not result:
            fail("the move's result was not told")
        if re.search(r"Round won!|won,", result.string):
            self.won = True
            return
        # A merge moves the cursor to the merged cell: Orca says where.
        time.sleep(0.2)
        self.ears.skip()
        if self.ears.place:
            self.row, self.cell = self.ears.place
        # The rows the move changed, heard again.
        for row in sorted({source[0], target[0]}):
            self.go(row, 1)
            self.hear_row()


def main():
    spoken, window, split = sys.argv[1], sys.argv[2], [int(n) for n in sys.argv[3].split("-")]
    words = sys.argv[4:]
    ears = Ears(spoken)
    player = Player(ears, window, words, split)
    started = time.time()
    player.hear_board(len(words))
    heard_board = ears.utterances
    print(f"the whole board heard in {heard_board} utterances, {player.keys} keys, "
          f"{time.time() - started:.1f} s")
    for _ in range(100):
        planned = None if player.won else player.plan()
        if planned is None:
            break
        player.move(*planned)
    else:
        fail("the round was not won in 100 moves")
    if not player.won and not ears.wait(r"Round won!|won,", 5):
        lines = ears.lines()
        fail("the win was not told: " + " | ".join(lines[-5:]))
    print(f"won in {time.time() - started:.1f} s with {player.keys} keys; "
          f"{ears.utterances} utterances heard")


main()
