"""Pictures that explain the mini-games without words: the first-play hints (a finger tapping,
a phone tilting), the marks beside the fairy game's numbers (a height mark, a clock), the
results' coin and the pictures of why a game ended, and Bubble Pop's bubble. Everything lands in
content/art/minigames/.

Run only this part with:  python3 tools/art/minigame_pictures.py
(make_art.py runs it with everything else.)
"""
import math
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import (OUTLINE, WHITE, Catalogue, Doc, P, circle, ellipse, line, path,  # noqa: E402
                    polygon, rect, rounded_star_path, stroke_kw)

O7 = stroke_kw(7)
O5 = stroke_kw(5)
O4 = stroke_kw(4)
INK = "#3b2f2a"
SKIN = "#ffd9b8"


def finger():
    """A child's hand pointing down with its first finger, 120 x 160; the fingertip (the point
    that taps) is at the bottom middle, (60, 154)."""
    d = Doc(120, 160)
    skin = d.lin([(0, "#ffe6cf"), (1, "#ffc79e")])
    # the palm and folded fingers above, the pointing finger reaching down
    d.add(rect(46, 66, 28, 90, 14, fill=skin, **O5))
    d.add(path(P("M", 20, 52, "Q", 18, 20, 50, 14, "L", 84, 14, "Q", 104, 16, 104, 44, "L", 102,
                 74, "Q", 98, 96, 76, 96, "L", 44, 96, "Q", 22, 94, 20, 72, "Z"), fill=skin, **O5))
    for x in (56, 74, 90):
        d.add(path(P("M", x, 70, "Q", x + 2, 88, x - 6, 92), fill="none",
                   **stroke_kw(3, "#c98a6a")))
    d.add(ellipse(60, 140, 8, 6, fill="#fff1e6", opacity=0.9))  # the nail
    # a sleeve cuff
    d.add(rect(24, 4, 76, 20, 8, fill="#7fc3f0", **O4))
    return d


def tap_ring():
    """The ring that spreads under the finger when it taps, 120 x 120."""
    d = Doc(120, 120)
    d.add(circle(60, 60, 50, fill="#ffffff", fill_opacity=0.35, stroke="#ffb020",
                 stroke_width=8),
          circle(60, 60, 28, fill="none", stroke="#ffffff", stroke_width=5, opacity=0.9))
    return d


def phone():
    """A phone held in two hands, 220 x 200: the hint's picture turns it left and right."""
    d = Doc(220, 200)
    d.add(rect(60, 14, 100, 172, 16, fill="#4b5563", **O5))
    d.add(rect(70, 30, 80, 136, 6, fill=d.lin([(0, "#bfe8ff"), (1, "#e9f7d8")])))
    # Cubby's round face on the screen and a tile under him
    d.add(circle(110, 86, 20, fill="#f2b84b", **stroke_kw(3)),
          circle(96, 70, 7, fill="#f2b84b", **stroke_kw(3)),
          circle(124, 70, 7, fill="#f2b84b", **stroke_kw(3)),
          circle(104, 84, 2.5, fill=INK), circle(116, 84, 2.5, fill=INK),
          rect(88, 128, 44, 10, 5, fill="#5cc94a", **stroke_kw(3)))
    for side in (-1, 1):
        cx = 110 + side * 64
        d.add(path(P("M", cx - 24, 190, "Q", cx - 30, 120, cx, 104, "Q", cx + 30, 120, cx + 24,
                     190, "Z"), fill=d.lin([(0, "#ffe6cf"), (1, "#ffc79e")]), **O5))
        d.add(ellipse(110 + side * 48, 120, 12, 16, fill="#ffd9b8", **O4))  # thumbs on the rim
    return d


def tilt_arrow(direction):
    """A curved arrow, 160 x 80, for the way the phone tilts (-1 left, 1 right)."""
    d = Doc(160, 80)
    if direction < 0:
        body = P("M", 140, 60, "Q", 80, 4, 30, 46)
        head = [(12, 58), (22, 28), (44, 50)]
    else:
        body = P("M", 20, 60, "Q", 80, 4, 130, 46)
        head = [(148, 58), (138, 28), (116, 50)]
    d.add(path(body, fill="none", **stroke_kw(18)),
          polygon(head, fill="#ffb020", **stroke_kw(6)),
          path(body, fill="none", stroke="#ffb020", stroke_width=10, stroke_linecap="round"))
    return d


def height_mark():
    """The mark beside the fairy game's height: a measuring stick with an arrow going up."""
    d = Doc(80, 80)
    d.add(rect(8, 6, 22, 68, 5, fill="#ffe58a", **O4))
    for k in range(5):
        y = 16 + k * 12
        d.add(line(8, y, 20 if k % 2 else 24, y, **stroke_kw(3)))
    d.add(path(P("M", 54, 70, "L", 54, 22), fill="none", **stroke_kw(12)),
          polygon([(40, 30), (54, 8), (68, 30)], fill="#7cc653", **O4),
          path(P("M", 54, 70, "L", 54, 26), fill="none", stroke="#7cc653", stroke_width=6,
               stroke_linecap="round"))
    return d


def clock():
    """The mark beside the fairy game's time: a round clock face, 80 x 80."""
    d = Doc(80, 80)
    d.add(circle(40, 42, 32, fill=d.rad([(0, WHITE), (1, "#dfe9ff")]), **O5),
          rect(34, 2, 12, 8, 3, fill="#f56f9c", **stroke_kw(3)))
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 23 if k % 3 else 20
        d.add(line(40 + r0 * math.sin(a), 42 - r0 * math.cos(a), 40 + 27 * math.sin(a),
                   42 - 27 * math.cos(a), **stroke_kw(3 if k % 3 else 4, INK)))
    d.add(line(40, 42, 40, 22, **stroke_kw(5, INK)), line(40, 42, 54, 48, **stroke_kw(5, INK)),
          circle(40, 42, 4, fill="#f56f9c"))
    return d


def coin():
    """The coin the results show beside the coins won, 100 x 100 (the paw-print coin)."""
    d = Doc(100, 100)
    d.add(circle(50, 50, 44, fill=d.rad([(0, "#fff3a0"), (0.7, "#ffd02e"), (1, "#f0a800")]),
                 **O5),
          circle(50, 50, 33, fill="none", stroke="#e09a00", stroke_width=4))
    d.add(ellipse(50, 60, 13, 11, fill="#c98200"))
    for x, y in ((34, 42), (45, 34), (56, 34), (67, 42)):
        d.add(ellipse(x, y, 5.5, 7, fill="#c98200"))
    d.add(ellipse(34, 28, 10, 5, fill=WHITE, opacity=0.6, transform="rotate(-30 34 28)"))
    return d


def badge(d, colour):
    """The round card each reason picture stands on, 160 x 160."""
    d.add(circle(80, 80, 72, fill=d.rad([(0, WHITE), (1, colour)], 45, 40, 70), **O7))


def reason_fell():
    """Why a game ended: it fell. A little figure tumbling past a ledge with an arrow down."""
    d = Doc(160, 160)
    badge(d, "#cfe9ff")
    d.add(rect(22, 46, 56, 14, 7, fill="#5cc94a", **O4))
    d.add(path(P("M", 118, 30, "L", 118, 108), fill="none", **stroke_kw(14)),
          polygon([(100, 100), (118, 134), (136, 100)], fill="#e8453c", **O4),
          path(P("M", 118, 30, "L", 118, 104), fill="none", stroke="#e8453c", stroke_width=7,
               stroke_linecap="round"))
    # a round head and body turning over, legs up
    d.add(circle(70, 104, 16, fill="#f2b84b", **O4),
          ellipse(60, 84, 10, 14, fill="#f2b84b", transform="rotate(40 60 84)", **O4),
          ellipse(78, 82, 6, 10, fill="#f2b84b", transform="rotate(-30 78 82)", **O4),
          path(P("M", 63, 104, "L", 67, 108, "M", 75, 102, "L", 79, 106), fill="none",
               **stroke_kw(3, INK)))
    for x, y in ((44, 118), (96, 122)):
        d.add(path(rounded_star_path(x, y, 9, 4), fill="#ffe14d", **stroke_kw(3)))
    return d


def reason_enemy():
    """Why a game ended: an enemy. A grumpy bee with a bump star."""
    d = Doc(160, 160)
    badge(d, "#ffd6e4")
    d.add(ellipse(58, 60, 20, 14, fill="#eaf6ff", opacity=0.9, transform="rotate(-25 58 60)",
                  **O4),
          ellipse(96, 56, 20, 14, fill="#eaf6ff", opacity=0.9, transform="rotate(25 96 56)",
                  **O4))
    d.add(ellipse(80, 94, 40, 30, fill="#ffc21f", **O5))
    for x in (68, 88):
        d.add(rect(x, 66, 9, 56, 3, fill=INK))
    d.add(ellipse(80, 94, 40, 30, fill="none", **O5))
    d.add(path(P("M", 58, 80, "L", 70, 86), fill="none", **stroke_kw(4, INK)),
          path(P("M", 102, 80, "L", 90, 86), fill="none", **stroke_kw(4, INK)),
          circle(64, 90, 4, fill=INK), circle(96, 90, 4, fill=INK),
          path(P("M", 70, 108, "Q", 80, 100, 90, 108), fill="none", **stroke_kw(4, INK)),
          polygon([(120, 94), (136, 98), (120, 102)], fill=INK))
    d.add(path(rounded_star_path(122, 42, 14, 6), fill="#ffe14d", **stroke_kw(3)))
    return d


def reason_time():
    """Why a game ended: the time is up. An alarm clock ringing at zero."""
    d = Doc(160, 160)
    badge(d, "#fff3c4")
    for side in (-1, 1):
        d.add(circle(80 + side * 30, 44, 14, fill="#f56f9c", **O4),
              line(80 + side * 22, 112, 80 + side * 32, 126, **stroke_kw(6)))
        for k in range(3):
            a = math.radians(-60 + k * 25)
            x0 = 80 + side * (52 + 4 * k)
            d.add(line(x0, 44 - 8 * k, x0 + side * 10 * math.cos(a), 40 - 8 * k - 6,
                       **stroke_kw(4, "#e8453c")))
    d.add(circle(80, 82, 38, fill=d.rad([(0, WHITE), (1, "#ffe9c9")]), **O5))
    d.add(line(80, 82, 80, 54, **stroke_kw(6, INK)), circle(80, 82, 5, fill="#e8453c"))
    for k in range(12):
        a = math.radians(k * 30)
        d.add(circle(80 + 30 * math.sin(a), 82 - 30 * math.cos(a), 2.5 if k % 3 else 4,
                     fill=INK))
    return d


def bunny_face(d, cx, cy, s):
    """A small white bunny head with a pink bow, scale s (1 = 40 wide)."""
    return [ellipse(cx - 8 * s, cy - 22 * s, 6 * s, 15 * s, fill=WHITE, **stroke_kw(3)),
            ellipse(cx + 8 * s, cy - 22 * s, 6 * s, 15 * s, fill=WHITE, **stroke_kw(3)),
            ellipse(cx - 8 * s, cy - 22 * s, 2.5 * s, 10 * s, fill="#ffb3cc"),
            ellipse(cx + 8 * s, cy - 22 * s, 2.5 * s, 10 * s, fill="#ffb3cc"),
            circle(cx, cy, 18 * s, fill=WHITE, **stroke_kw(3)),
            circle(cx - 6 * s, cy - 2 * s, 2.4 * s, fill=INK),
            circle(cx + 6 * s, cy - 2 * s, 2.4 * s, fill=INK),
            ellipse(cx, cy + 5 * s, 3 * s, 2.2 * s, fill="#f56f9c"),
            polygon([(cx + 10 * s, cy - 16 * s), (cx + 22 * s, cy - 22 * s),
                     (cx + 22 * s, cy - 10 * s)], fill="#f56f9c", **stroke_kw(2))]


def reason_bunnies():
    """Why a game ended: five bunnies were hit. Five bunny heads, each with a little bump."""
    d = Doc(160, 160)
    badge(d, "#ffe0ec")
    spots = ((48, 66), (80, 56), (112, 66), (62, 112), (98, 112))
    for cx, cy in spots:
        d.add(bunny_face(d, cx, cy, 0.72))
    for cx, cy in spots:
        d.add(path(rounded_star_path(cx + 11, cy - 14, 6, 2.6), fill="#ffe14d",
                   **stroke_kw(2)))
    return d


def reason_missed():
    """Why a game ended: too many got away. A ninja ducking into its hole, and a swoosh."""
    d = Doc(160, 160)
    badge(d, "#e6dcff")
    d.add(ellipse(80, 118, 50, 14, fill="#6b4226", **O4))
    d.add(path(P("M", 48, 118, "Q", 48, 70, 80, 70, "Q", 112, 70, 112, 118, "Z"), fill="#3f51b5",
               **O4))
    d.add(rect(52, 84, 56, 12, 6, fill="#ffd9b8"), circle(70, 90, 3, fill=INK),
          circle(90, 90, 3, fill=INK))
    d.add(ellipse(80, 118, 50, 14, fill="none", **O4),
          path(P("M", 30, 118, "Q", 80, 134, 130, 118), fill="#8a5a3c", **O4))
    for k in range(3):
        y = 40 + k * 12
        d.add(path(P("M", 56 + 6 * k, y, "Q", 80, y - 10, 104 - 6 * k, y), fill="none",
                   **stroke_kw(4, "#9d86f0")))
    return d


def pop_bubble():
    """Bubble Pop's bubble, 70 x 70 (the size of the foam's bubble, so the clips' scales are
    kept): a clear rim, a rainbow sheen and a highlight, so it reads against a light sky as well
    as against the grass."""
    d = Doc(70, 70)
    d.add(circle(35, 35, 30, fill=d.rad([(0, WHITE, 0.2), (0.6, "#c8ecff", 0.35),
                                         (0.85, "#7fc3f0", 0.6), (1, "#4a9fe8", 0.9)]),
                 stroke="#2f7fc4", stroke_width=3.5))
    d.add(path(P("M", 14, 48, "Q", 23, 64, 44, 63), fill="none", stroke="#f56f9c",
               stroke_width=4, stroke_linecap="round", opacity=0.7),
          path(P("M", 48, 61, "Q", 60, 55, 63, 42), fill="none", stroke="#9d86f0",
               stroke_width=4, stroke_linecap="round", opacity=0.7),
          path(P("M", 54, 14, "Q", 61, 20, 64, 29), fill="none", stroke="#3cc9a0",
               stroke_width=3, stroke_linecap="round", opacity=0.6))
    d.add(ellipse(24, 22, 9, 5.5, fill=WHITE, opacity=0.95, transform="rotate(-35 24 22)"),
          circle(43, 46, 3, fill=WHITE, opacity=0.85))
    return d


ITEMS = [
    ("finger", finger, "a hand pointing down; the fingertip that taps is at the bottom middle "
     "(0, -0.74 from the centre at scale 1)"),
    ("tapRing", tap_ring, "the ring that spreads under the tapping finger"),
    ("phone", phone, "a phone held in two hands, with Cubby on its screen (the tilt hint)"),
    ("tiltLeft", lambda: tilt_arrow(-1), "a curved arrow: tilt to the left"),
    ("tiltRight", lambda: tilt_arrow(1), "a curved arrow: tilt to the right"),
    ("heightMark", height_mark, "the mark beside the fairy game's height: a stick and an arrow up"),
    ("clock", clock, "the mark beside the fairy game's time"),
    ("coin", coin, "the coin beside the coins a game has won"),
    ("reasonFell", reason_fell, "why the game ended: a fall"),
    ("reasonEnemy", reason_enemy, "why the game ended: an enemy touched the player"),
    ("reasonTime", reason_time, "why the game ended: the time is up"),
    ("reasonBunnies", reason_bunnies, "why the game ended: five bunnies were hit"),
    ("reasonMissed", reason_missed, "why the game ended: too many ninjas got away"),
    ("popBubble", pop_bubble, "Bubble Pop's bubble"),
]


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("minigames/%s.svg" % name, fn(), note)


def write_readme(root):
    lines = ["# Mini-game pictures", "",
             "Drawn by tools/art/minigame_pictures.py (run tools/art/make_art.py): the pictures "
             "that explain the mini-games without words (first-play hints, the marks beside the "
             "numbers, the results' coin and why a game ended) and Bubble Pop's bubble. 100 "
             "pixels make one world unit.", "", "| file | what it is |", "|---|---|"]
    for name, _, note in ITEMS:
        lines.append("| `minigames/%s.svg` | %s |" % (name, note))
    with open(os.path.join(root, "minigames", "README.md"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    root = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))
    cat = Catalogue(root)
    write_all(cat)
    write_readme(root)
    print("wrote %d files under %s" % (len(cat.entries), root))
