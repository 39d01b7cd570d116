#!/usr/bin/env python3
"""Random input scripts for soak runs of torvane.

The same seed, mode, frame count and key bindings give the same script, so a
failing soak run replays exactly. Only random.Random.random() is used: its
sequence for an integer seed is the same on every Python 3.

  input_gen.py --seed S --frames N --mode mission|menu [--config config.dat]
"""
import argparse
import random
import sys

# The game's key table: a binding byte in config.dat is an index into it; a
# byte past its end means "no key". Same order as KeyCodeTable in the game.
KEY_CODE_TABLE = (
    0x26, 0x28, 0x25, 0x27,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
    0x08, 0x0D, 0x09, 0x20,
    0x01, 0x02,
    0x10, 0x11,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,
    0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D,
    0x4E, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A,
    0xBF, 0xBA, 0xBB, 0xBD, 0xC0, 0xDB, 0xDD, 0xE2, 0xDC, 0xBC, 0xBE, 0xDE,
    0x6A, 0x6F, 0x6B, 0x6D, 0x6E,
)

# The 18 actions in config.dat order, with how often a random player uses each.
ACTIONS = (
    ("lookup", 3), ("lookdown", 3), ("turnleft", 5), ("turnright", 5),
    ("forward", 12), ("backward", 5), ("stepleft", 5), ("stepright", 5),
    ("walk", 3), ("jump", 4), ("reload", 3), ("drop", 1), ("aim", 5),
    ("firemode", 2), ("change", 2), ("weapon1", 1), ("weapon2", 1), ("fire", 12),
)

# Used when config.dat cannot be read: the usual W/A/S/D layout.
FALLBACK_BINDINGS = {
    "lookup": 0x26, "lookdown": 0x28, "turnleft": 0x25, "turnright": 0x27,
    "forward": 0x57, "backward": 0x53, "stepleft": 0x41, "stepright": 0x44,
    "walk": 0x10, "jump": 0x20, "reload": 0x52, "drop": 0x47, "aim": 0x02,
    "firemode": 0x58, "change": 0x51, "weapon1": 0x31, "weapon2": 0x32, "fire": 0x01,
}

VK_LBUTTON, VK_RBUTTON, VK_MBUTTON = 0x01, 0x02, 0x04
VK_RETURN, VK_ESCAPE, VK_HOME = 0x0D, 0x1B, 0x24
VK_LEFT, VK_RIGHT = 0x25, 0x27
VK_NUMPAD0 = 0x60
VK_F = {n: 0x6F + n for n in range(1, 13)}  # VK_F1 = 0x70

# View keys: first/third person, HUD, own body, the keypad camera swing.
VIEW_KEYS = ((VK_F[1], 3), (VK_F[2], 3), (VK_HOME, 2), (VK_NUMPAD0 + 4, 2),
             (VK_NUMPAD0 + 6, 2), (VK_NUMPAD0 + 8, 2), (VK_NUMPAD0 + 5, 2))
# Development chords: a function key held while another is tapped.
CHORDS = ((VK_F[5], VK_RETURN), (VK_F[6], VK_RETURN), (VK_F[7], VK_LEFT),
          (VK_F[7], VK_RIGHT), (VK_F[8], VK_LEFT), (VK_F[8], VK_RIGHT))

SCREEN_W, SCREEN_H = 640, 480
EVENT_MAX = 65536  # the runner's limit on events in one script


def bound_keys(config_path):
    """Action name -> virtual-key code from config.dat (unbound actions left out)."""
    try:
        with open(config_path, "rb") as f:
            data = f.read(len(ACTIONS))
    except OSError:
        return dict(FALLBACK_BINDINGS)
    keys = dict(FALLBACK_BINDINGS)
    for i, (name, _) in enumerate(ACTIONS):
        if i >= len(data):
            break
        if data[i] < len(KEY_CODE_TABLE):
            keys[name] = KEY_CODE_TABLE[data[i]]
        else:
            keys.pop(name, None)
    return keys


class Script:
    def __init__(self, frames):
        self.frames = frames
        self.events = []  # (frame, order, text)
        self.release = {}  # key -> frame of its planned release

    def add(self, frame, text):
        if 1 <= frame <= self.frames:
            self.events.append((frame, len(self.events), text))

    def key(self, frame, code, hold):
        """Down at frame, up hold frames later (0: both in one frame)."""
        self.add(frame, "down 0x%02X" % code)
        self.add(frame + hold, "up 0x%02X" % code)
        self.release[code] = frame + hold

    def held(self, code, frame):
        return self.release.get(code, 0) > frame

    def text(self):
        self.events.sort()
        lines = ["%d %s" % (f, t) for f, _, t in self.events[:EVENT_MAX]]
        return "\n".join(lines) + "\n"


def pick(rng, weighted):
    total = sum(w for _, w in weighted)
    x = rng.random() * total
    for item, w in weighted:
        x -= w
        if x < 0:
            return item
    return weighted[-1][0]


def below(rng, n):
    return min(int(rng.random() * n), n - 1)


def hold_length(rng):
    r = rng.random()
    if r < 0.03:
        return 0  # down and up in one frame: the game never sees it held
    if r < 0.40:
        return 1
    if r < 0.75:
        return 2 + below(rng, 14)
    if r < 0.96:
        return 16 + below(rng, 225)
    return 240 + below(rng, 1260)


def cursor_position(rng):
    if rng.random() < 0.05:  # off the screen, as a window's cursor can be
        return below(rng, 2000) - 1000, below(rng, 2000) - 1000
    return below(rng, SCREEN_W), below(rng, SCREEN_H)


def mouse_motion(rng):
    r = rng.random()
    scale = 4 if r < 0.5 else 40 if r < 0.95 else 3000
    return below(rng, 2 * scale + 1) - scale, below(rng, 2 * scale + 1) - scale


def generate(seed, frames, mode, keys):
    """The script text for one run. mode "mission": a mission started directly;
    "menu": the plain start, with many more clicks and cursor moves."""
    rng = random.Random(seed)
    s = Script(frames)
    menu = mode == "menu"
    bound = [(keys[name], w) for name, w in ACTIONS if name in keys]
    press_rate = 0.08 if menu else 0.14
    # Escape leaves a mission for the list, and on the list ends the program,
    # so it comes only near the end: a run that quits early soaks nothing.
    escape_from = int(frames * (0.9 if menu else 0.95)) + 1
    escape_rate = 2.0 / max(1, frames - escape_from + 1)
    for f in range(1, frames + 1):
        if rng.random() < press_rate:
            kind = pick(rng, (("bound", 80), ("view", 8), ("chord", 4),
                              ("restart", 2), ("junk", 2), ("button", 5)))
            if kind == "bound" and bound:
                code = pick(rng, bound)
                if not s.held(code, f):
                    s.key(f, code, hold_length(rng))
            elif kind == "view":
                s.key(f, pick(rng, VIEW_KEYS), hold_length(rng))
            elif kind == "chord":
                held, tapped = CHORDS[below(rng, len(CHORDS))]
                taps = 1 + below(rng, 4)
                s.key(f, held, 2 * taps + 2)
                for t in range(taps):
                    s.key(f + 1 + 2 * t, tapped, 1)
            elif kind == "restart":
                s.key(f, VK_F[12], 1)
            elif kind == "junk":
                # Any key at all, and now and then an unmatched up or a repeated down.
                code = 1 + below(rng, 255)
                if code != VK_ESCAPE:
                    r = rng.random()
                    if r < 0.2:
                        s.add(f, "up 0x%02X" % code)
                    elif r < 0.3:
                        s.add(f, "down 0x%02X" % code)
                        s.add(f + 1, "down 0x%02X" % code)
                        s.add(f + 2, "up 0x%02X" % code)
                    else:
                        s.key(f, code, hold_length(rng))
            elif kind == "button":
                code = pick(rng, ((VK_LBUTTON, 5), (VK_RBUTTON, 3), (VK_MBUTTON, 1)))
                if not s.held(code, f):
                    s.key(f, code, hold_length(rng))
        if menu and rng.random() < 0.06:
            s.key(f, VK_LBUTTON, 1 if rng.random() < 0.8 else hold_length(rng))
        if menu and rng.random() < 0.005:
            s.key(f, VK_RETURN, 1)
        if rng.random() < (0.12 if menu else 0.02):
            s.add(f, "cursor %d %d" % cursor_position(rng))
        if rng.random() < (0.1 if menu else 0.3):
            s.add(f, "mouse %d %d" % mouse_motion(rng))
        if f >= escape_from and rng.random() < escape_rate:
            s.key(f, VK_ESCAPE, 1)
    return s.text()


def main():
    ap = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    ap.add_argument("--seed", type=int, required=True)
    ap.add_argument("--frames", type=int, required=True)
    ap.add_argument("--mode", choices=("mission", "menu"), default="mission")
    ap.add_argument("--config", default="config.dat", help="config.dat whose key bindings to press")
    a = ap.parse_args()
    sys.stdout.write(generate(a.seed, a.frames, a.mode, bound_keys(a.config)))


if __name__ == "__main__":
    main()
