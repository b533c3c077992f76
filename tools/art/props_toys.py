"""The rooms' toys that move: frames for their sprite animations and the bedroom's extras.

Run only this part with:  python3 tools/art/props_toys.py
(make_art.py runs it with everything else.)
"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import (WHITE, Catalogue, Doc, P, circle, ellipse, line, path, polygon, rect,  # noqa: E402
                    rounded_star_path, stroke_kw)

O6 = stroke_kw(6)
O4 = stroke_kw(4)
INK = "#3b2f2a"
SILVER = "#d5dde6"


def soft(d, top, bottom):
    return d.lin([(0, top), (1, bottom)], 0, 0, 0, 100)


def wheel(cx, cy, turn):
    out = [circle(cx, cy, 20, fill=INK, **O4), circle(cx, cy, 10, fill=SILVER)]
    for k in range(3):
        a = math.radians(turn + k * 120)
        out.append(line(cx, cy, cx + 9 * math.cos(a), cy + 9 * math.sin(a), stroke=INK,
                        stroke_width=3, stroke_linecap="round"))
    return out


def toy_car_roll(phase):
    """The toy car on the move: same size as toyCar.svg with room for the puff behind it; the
    wheels' spokes turn by a third between the frames and a puff of dust trails at the left."""
    d = Doc(180, 120)
    if phase:
        d.add(circle(10, 98, 8, fill="#efe6da", opacity=0.9, **stroke_kw(2.5, "#c9b9a6")),
              circle(22, 104, 5, fill="#efe6da", opacity=0.9, **stroke_kw(2.5, "#c9b9a6")))
    else:
        d.add(circle(14, 94, 6, fill="#efe6da", opacity=0.9, **stroke_kw(2.5, "#c9b9a6")))
    d.add(path(P("M", 14, 84, "L", 14, 62, "Q", 16, 50, 34, 48, "L", 52, 20, "Q", 56, 14, 66, 14,
                 "L", 118, 14, "Q", 128, 14, 134, 24, "L", 150, 48, "Q", 168, 50, 168, 66, "L",
                 168, 84, "Z"), fill=soft(d, "#ff8f86", "#d9534f"), **O6),
          path(P("M", 62, 24, "L", 88, 24, "L", 88, 48, "L", 48, 48, "Z"), fill="#bfe9ff", **O4),
          path(P("M", 98, 24, "L", 122, 24, "L", 138, 48, "L", 98, 48, "Z"), fill="#bfe9ff",
               **O4),
          ellipse(160, 62, 6, 8, fill="#fff27a" if phase else "#ffd166", **stroke_kw(3)))
    d.add(*wheel(50, 88, 60 * phase), *wheel(134, 88, 60 * phase))
    return d


def kite_flutter(phase):
    """The kite with its tail blown into one of three waves (same size as kite.svg)."""
    d = Doc(170, 240)
    sway = (-18, 0, 18)[phase]
    tail = [(85, 160), (70 + sway * 0.5, 184), (98 - sway, 204), (80 + sway, 222),
            (96 - sway * 0.5, 238)]
    d.add(path(P("M", tail[0][0], tail[0][1], "Q", tail[1][0], tail[1][1], tail[2][0],
                 tail[2][1], "Q", tail[3][0], tail[3][1], tail[4][0], tail[4][1]), fill="none",
               **O4))
    for (x, y), col in ((tail[1], "#ef6b63"), (tail[3], "#ffd166")):
        d.add(path(P("M", x + 10, y, "L", x - 4, y - 9, "L", x - 4, y + 9, "Z"), fill=col, **O4))
    d.add(polygon([(85, 10), (158, 84), (85, 164), (12, 84)], fill="#5ab0e8", **O6),
          polygon([(85, 10), (158, 84), (85, 84)], fill="#ef6b63"),
          polygon([(85, 84), (12, 84), (85, 164)], fill="#ffd166"),
          polygon([(85, 10), (158, 84), (85, 164), (12, 84)], fill="none", **O6),
          line(85, 14, 85, 160, **stroke_kw(3)), line(16, 84, 154, 84, **stroke_kw(3)))
    return d


def star_jar():
    """The bedroom's night light: a glass jar with a glowing star in it and a cork; the star
    leaves the jar when it is pressed."""
    d = Doc(150, 190)
    d.add(ellipse(75, 110, 62, 70, fill="#fff6b0", opacity=0.35),
          path(P("M", 34, 52, "Q", 20, 70, 22, 120, "Q", 24, 176, 75, 178, "Q", 126, 176, 128,
                 120, "Q", 130, 70, 116, 52, "Z"), fill=d.rad([(0, "#fffbe0"), (1, "#bfe3f2")],
                                                             50, 60, 70), opacity=0.9, **O6),
          path(rounded_star_path(75, 118, 34, 16), fill=d.rad([(0, "#fffbe0"), (1, "#ffd23f")],
                                                              45, 40, 60), **O4),
          circle(64, 112, 4, fill=INK), circle(86, 112, 4, fill=INK),
          path(P("M", 68, 124, "Q", 75, 130, 82, 124), fill="none", stroke=INK, stroke_width=3,
               stroke_linecap="round"),
          path(P("M", 38, 80, "Q", 34, 110, 40, 140), fill="none", stroke=WHITE, stroke_width=6,
               opacity=0.7, stroke_linecap="round"),
          rect(40, 30, 70, 26, 8, fill=soft(d, "#e0b07a", "#b07a45"), **O4),
          rect(30, 48, 90, 12, 6, fill="#cfe8f5", **O4))
    return d


def wish_star(phase):
    """The wishing star once out of its jar, twinkling: its rays grow and shrink over three
    frames (same size each)."""
    d = Doc(160, 160)
    ray = (18, 30, 42)[phase]
    for k in range(8):
        a = math.radians(k * 45 + 22.5 * (phase % 2))
        r0 = 46
        d.add(line(80 + r0 * math.cos(a), 80 + r0 * math.sin(a), 80 + (r0 + ray) * math.cos(a),
                   80 + (r0 + ray) * math.sin(a), stroke="#fff27a", stroke_width=5,
                   stroke_linecap="round", opacity=0.85))
    d.add(circle(80, 80, 44 + 4 * phase, fill="#fff6b0", opacity=0.35),
          path(rounded_star_path(80, 82, 40, 19), fill=d.rad([(0, "#fffbe0"), (1, "#ffc93c")],
                                                             45, 40, 60), **O4),
          circle(70, 76, 4.5, fill=INK), circle(90, 76, 4.5, fill=INK),
          path(P("M", 73, 90, "Q", 80, 97, 87, 90), fill="none", stroke=INK, stroke_width=3,
               stroke_linecap="round"),
          ellipse(62, 86, 5, 3, fill="#ff9a8a", opacity=0.7),
          ellipse(98, 86, 5, 3, fill="#ff9a8a", opacity=0.7))
    return d


def plush_bunny():
    """A plush bunny sitting on the floor, ears up."""
    d = Doc(150, 190)
    fur = d.rad([(0, "#ffffff"), (1, "#e9dcef")], 45, 35, 70)
    for x, rot in ((52, -10), (98, 10)):
        d.add(ellipse(x, 44, 15, 40, fill=fur, transform="rotate(%d %d 44)" % (rot, x), **O4),
              ellipse(x, 46, 7, 28, fill="#ffc2d9", transform="rotate(%d %d 46)" % (rot, x)))
    d.add(ellipse(75, 146, 48, 38, fill=fur, **O6),
          ellipse(75, 152, 26, 22, fill="#fff3f8"),
          ellipse(40, 172, 18, 11, fill=fur, **O4), ellipse(110, 172, 18, 11, fill=fur, **O4),
          circle(75, 96, 36, fill=fur, **O6),
          circle(62, 92, 5, fill=INK), circle(88, 92, 5, fill=INK),
          circle(60, 90, 1.8, fill=WHITE), circle(86, 90, 1.8, fill=WHITE),
          ellipse(75, 104, 6, 4.5, fill="#ef6b9a"),
          path(P("M", 75, 108, "Q", 69, 114, 64, 110, "M", 75, 108, "Q", 81, 114, 86, 110),
               fill="none", stroke=INK, stroke_width=2.5, stroke_linecap="round"),
          ellipse(52, 106, 6, 4, fill="#ffb3c8", opacity=0.8),
          ellipse(98, 106, 6, 4, fill="#ffb3c8", opacity=0.8),
          path(P("M", 58, 126, "L", 75, 134, "L", 92, 126, "L", 88, 140, "L", 75, 134, "L", 62,
                 140, "Z"), fill="#5ab0e8", **stroke_kw(3)))
    return d


def sand_grain():
    d = Doc(24, 24)
    d.add(circle(12, 12, 8, fill="#f3d28c", **stroke_kw(2.5, "#b98d3e")))
    return d


def leaf():
    d = Doc(40, 30)
    d.add(path(P("M", 4, 15, "Q", 18, -2, 36, 15, "Q", 18, 32, 4, 15, "Z"), fill="#6cc76a",
               **stroke_kw(2.5, "#2f7a40")),
          line(6, 15, 32, 15, stroke="#2f7a40", stroke_width=2))
    return d


ITEMS = [
    ("toyCarRoll1", lambda: toy_car_roll(0), "toy car moving, frame 1 (same size as toyCar); "
     "the sprite animation of the driving car"),
    ("toyCarRoll2", lambda: toy_car_roll(1), "toy car moving, frame 2: spokes turned, a bigger "
     "puff of dust"),
    ("kiteFlutter1", lambda: kite_flutter(0), "kite with its tail blown left (same size as kite)"),
    ("kiteFlutter2", lambda: kite_flutter(1), "kite, tail in the middle"),
    ("kiteFlutter3", lambda: kite_flutter(2), "kite, tail blown right"),
    ("starJar", star_jar, "the bedroom's one-shot night light (object \"StarJar\"): a jar with "
     "a smiling star"),
    ("wishStar1", lambda: wish_star(0), "the wishing star out of its jar, twinkle frame 1"),
    ("wishStar2", lambda: wish_star(1), "wishing star, frame 2 (same size)"),
    ("wishStar3", lambda: wish_star(2), "wishing star, frame 3 (same size)"),
    ("plushBunny", plush_bunny, "a plush bunny that hops (bedroom toy)"),
    ("sandGrain", sand_grain, "a grain of sand, for the bucket's particles"),
    ("leaf", leaf, "a small leaf, for the plant's particles"),
]


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("props/%s.svg" % name, fn(), note)


if __name__ == "__main__":
    root = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))
    cat = Catalogue(root)
    write_all(cat)
    print("wrote %d files under %s" % (len(cat.entries), root))
