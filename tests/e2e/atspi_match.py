#!/usr/bin/python3
"""A whole match played as a blind player would: only the accessibility tree is read (no
screenshots, no coordinates) and only keys are sent. On the human's turn the keyboard mark is
moved with the arrow keys to the first card the tree marks playable and Return plays it; every
box (a message, a question, the suit dialog) is read and answered with Return, except the
question after the tenth game whether to go on, which is answered No with Escape: the game then
closes, and that is the end of the match.

The games' results are counted from the announcements' name-change events (and from the
announcement itself between them), so no result is missed however fast the game runs.

Usage (through atspi.sh): atspi.sh <quintrick> <out> atspi_match.py [Speed]
Prints a summary, writes it with the boxes and the announcements heard to the given file, and
exits non-zero when a game's result, a played card or the end of the match is missing."""

import re
import sys
import time

from atspi_table import Events, dialogs, find_app, find_table, key, on_bus

GAME_RESULT = re.compile(r"^Game (\d+) result")
YOU_PLAYED = re.compile(r"^You played ")
CONTINUE = "Continue the match?"
GAMES = 10


class Match:
    def __init__(self, app, table):
        self.app, self.table = app, table
        self.events = Events("object:property-change:accessible-name")
        self.read = 0  # events already looked at
        self.heard = []  # announcements, in order, without repeats
        self.results = {}  # game number -> its result line
        self.game_of_play = 1  # the game the next card played belongs to
        self.plays = {}  # game -> cards the human played by keyboard (left the hand)
        self.you_played = 0  # "You played ..." announcements heard
        self.boxes = []
        self.lost_plays = []  # Return on a playable card that did not play it
        self.asked_to_continue = False

    def hear(self, said):
        if not said or (self.heard and self.heard[-1] == said):
            return
        self.heard.append(said)
        if YOU_PLAYED.match(said):
            self.you_played += 1
        m = GAME_RESULT.match(said)
        if m and int(m.group(1)) not in self.results:
            self.results[int(m.group(1))] = said
            self.game_of_play = int(m.group(1)) + 1
            print(said, flush=True)

    def listen(self, seconds):
        """Runs the event loop for a while and takes in what was announced."""
        self.events.pump(seconds)
        for _, role, text in self.events.seen[self.read:]:
            if role == "notification":
                self.hear(text)
        self.read = len(self.events.seen)
        self.hear(self.table.announcement())

    def answer_boxes(self):
        open_boxes = dialogs(self.app)
        for _, texts in open_boxes:
            self.boxes.append(" / ".join(texts))
            print("box: " + self.boxes[-1], flush=True)
        if not open_boxes:
            return False
        if any(CONTINUE in text for _, texts in open_boxes for text in texts):
            self.asked_to_continue = True
            key("Escape")  # No: the match is over
        else:
            key("Return")
        self.listen(0.3)
        return True

    def marked(self):
        return next((i for i, c in enumerate(self.table.hand()) if c["marked"]), -1)

    def mark(self, target, count):
        """The keyboard mark to card `target` with the arrow key, one step at a time: each step
        is seen in the tree before the next key goes out."""
        for _ in range(count):
            before = self.marked()
            if before == target:
                return
            key("Right")
            end = time.monotonic() + 2
            while self.marked() == before and time.monotonic() < end:
                time.sleep(0.02)

    def play_one(self):
        hand = self.table.hand()
        playable = [i for i, card in enumerate(hand) if card["playable"]]
        if not playable:
            return False
        target = playable[0]
        name = hand[target]["name"]
        self.mark(target, len(hand))
        if self.marked() != target:
            return True  # the tree has not caught up with the mark yet: look again
        key("Return")
        # The card must leave the hand (or a box open, which asks first).
        end = time.monotonic() + 5
        while time.monotonic() < end:
            self.listen(0.1)
            if name not in [c["name"] for c in self.table.hand()]:
                game = self.game_of_play
                self.plays[game] = self.plays.get(game, 0) + 1
                return True
            if dialogs(self.app):
                return True  # answered next round; the card is played after it
        # Still in the hand after Return on it while it was marked and playable: lost, unless
        # the tree says it may no longer be played (the turn had passed meanwhile).
        now = self.table.hand()
        if any(c["name"] == name and c["playable"] and c["marked"] for c in now):
            self.lost_plays.append(name)
        return True

    def run(self, minutes=40):
        end = time.monotonic() + minutes * 60
        idle_since = time.monotonic()
        while time.monotonic() < end:
            try:
                self.listen(0.15)
                if self.answer_boxes() or self.play_one():
                    idle_since = time.monotonic()
                    continue
            except Exception as error:  # the tree goes when the game closes
                if on_bus() is None:
                    return "closed"
                print(f"(read again after: {error})", flush=True)
                continue
            if on_bus() is None:
                return "closed"
            if time.monotonic() - idle_since > 60:
                print("nothing to do for a minute; status: " + self.table.status())
                return "stuck"
        return "timed out"

    def verdict(self, ending):
        missing = [g for g in range(1, GAMES + 1) if g not in self.results]
        without_plays = [g for g in range(1, GAMES + 1) if not self.plays.get(g)]
        problems = []
        if missing:
            problems.append(f"results not heard for games {missing}")
        if without_plays:
            problems.append(f"no card played by keyboard in games {without_plays}")
        if self.lost_plays:
            problems.append(f"Return did not play {self.lost_plays}")
        if not self.asked_to_continue:
            problems.append("the match-end question was not asked")
        if ending != "closed":
            problems.append(f"the match did not end with the game closing ({ending})")
        kinds = {}
        for text in self.boxes:
            kinds[text] = kinds.get(text, 0) + 1
        summary = [
            f"games heard: {len(self.results)} of {GAMES} {sorted(self.results)}",
            f"cards played by keyboard: {sum(self.plays.values())} "
            f"(per game {[self.plays.get(g, 0) for g in range(1, GAMES + 1)]}); "
            f"'You played' heard {self.you_played} times (an event carries no text: when the next "
            f"play follows at once, its name is read instead)",
            f"boxes answered: {len(self.boxes)}",
            *[f"  {n} x {text}" for text, n in sorted(kinds.items(), key=lambda kv: -kv[1])],
            f"announcements heard: {len(self.heard)}",
            f"end: {ending}",
            "PASS" if not problems else "FAIL: " + "; ".join(problems),
        ]
        return summary, not problems


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else None
    app = find_app()
    table = find_table(app)
    if table is None:
        print("FAIL: no table in the tree")
        return 1
    match = Match(app, table)
    started = time.monotonic()
    ending = match.run()
    summary, passed = match.verdict(ending)
    summary.insert(0, f"time: {time.monotonic() - started:.0f} s")
    print("\n".join(summary))
    if out:
        with open(out, "w", encoding="utf-8") as f:
            f.write("\n".join(summary) + "\n== results\n" +
                    "\n".join(match.results[g] for g in sorted(match.results)) +
                    "\n== boxes\n" + "\n".join(match.boxes) + "\n== announcements\n" +
                    "\n".join(match.heard) + "\n")
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
