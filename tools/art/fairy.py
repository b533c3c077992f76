"""The fairy game: the sky the bird climbs, the little fairy bird, the woven nest on its twig,
the clouds and the game's buttons. Everything lands in content/art/fairy/."""
import os

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, stroke_kw)
import ui

O = stroke_kw(7)
O5 = stroke_kw(5)
O4 = stroke_kw(4)
INK = "#3b2f2a"


def sky():
    """The sky behind the game, 1013 x 1800 (a portrait view of 10.13 x 18 units); it moves
    with the camera, so the bird seems to climb past the stars and the moon."""
    d = Doc(1013, 1800)
    d.add(rect(0, 0, 1013, 1800, fill=d.lin([(0, "#6f7fe0"), (0.45, "#b9c8ff"), (0.8, "#ffd9ec"),
                                              (1, "#ffe9c9")])))
    for x, y, r in ((120, 160, 10), (300, 90, 7), (520, 210, 9), (800, 120, 11), (900, 330, 7),
                    (220, 420, 8), (640, 470, 6), (420, 640, 7), (860, 620, 8), (90, 760, 6)):
        d.add(path(rounded_star_path(x, y, r * 1.8, r * 0.8, 4), fill="#fff6c8", opacity=0.85))
    d.add(circle(820, 300, 70, fill=d.rad([(0, "#fffbe6"), (1, "#ffe58a")])),
          circle(850, 280, 58, fill="#c9d2ff", opacity=0.55))
    # soft hills far below
    d.add(path(P("M", 0, 1640, "Q", 260, 1540, 520, 1620, "Q", 780, 1700, 1013, 1590, "L", 1013,
                 1800, "L", 0, 1800, "Z"), fill="#bfe6b0"))
    return d


def bird():
    """A round little fairy bird, lilac and pink with shimmering wings and a star on its head."""
    d = Doc(120, 110)
    wing = d.lin([(0, "#ffffff", 0.95), (1, "#c9e8ff", 0.8)])
    d.add(ellipse(26, 46, 26, 18, fill=wing, transform="rotate(-25 26 46)", **O4),
          ellipse(94, 46, 26, 18, fill=wing, transform="rotate(25 94 46)", **O4))
    d.add(circle(60, 64, 36, fill=d.rad([(0, "#f1e6ff"), (1, "#a98bf0")], 40, 35, 70), **O5))
    d.add(ellipse(60, 78, 20, 14, fill="#ffe0ec"))
    for x in (48, 72):
        d.add(ellipse(x, 58, 6, 7, fill=INK), circle(x - 2, 56, 2.2, fill=WHITE))
    d.add(path(P("M", 54, 68, "L", 66, 68, "L", 60, 78, "Z"), fill="#ffb020", **O4))
    for x in (40, 80):
        d.add(ellipse(x, 70, 6, 4, fill="#ff9fc0", opacity=0.8))
    d.add(path(rounded_star_path(60, 22, 14, 6), fill="#ffe14d", **O4))
    return d


def nest():
    """A woven nest on a short twig with two leaves, 200 x 110; the bird sits in its hollow."""
    d = Doc(200, 110)
    d.add(path(P("M", 4, 86, "Q", 100, 70, 196, 86), fill="none", **stroke_kw(12, "#7a4a2a")),
          path(P("M", 4, 86, "Q", 100, 70, 196, 86), fill="none", **stroke_kw(5, "#b07a4f")))
    for x, rot in ((22, -30), (178, 30)):
        d.add(ellipse(x, 80, 16, 8, fill="#7cc653", transform="rotate(%d %d 80)" % (rot, x),
                      **O4))
    d.add(path(P("M", 26, 44, "Q", 100, 36, 174, 44, "Q", 166, 92, 100, 94, "Q", 34, 92, 26, 44,
                 "Z"), fill=d.lin([(0, "#d39a6a"), (1, "#8a5a3c")]), **O5))
    for k in range(5):
        y = 52 + k * 8
        d.add(path(P("M", 34 + k * 3, y, "Q", 100, y + 8, 166 - k * 3, y), fill="none",
                   stroke="#6b4226", stroke_width=3, stroke_linecap="round", opacity=0.6))
    d.add(ellipse(100, 44, 70, 10, fill="#5a3a22", opacity=0.55))
    return d


def cloud():
    d = Doc(300, 140)
    d.add(g([ellipse(150, 90, 120, 40), ellipse(100, 70, 60, 46), ellipse(180, 60, 70, 52),
             ellipse(230, 86, 50, 34)], fill=WHITE, opacity=0.92))
    return d


def iris():
    """A big round cover, 700 x 700, that the opening iris shrinks away from the screen."""
    d = Doc(700, 700)
    d.add(circle(350, 350, 346, fill=d.rad([(0, "#e6dcff"), (0.7, "#b9a4f5"), (1, "#8f76e6")])))
    for k in range(8):
        import math
        a = math.radians(k * 45)
        x, y = 350 + 220 * math.cos(a), 350 + 220 * math.sin(a)
        d.add(path(rounded_star_path(x, y, 30, 13), fill="#fff6c8", opacity=0.9))
    return d


def ic_nest(d):
    return [ui.embed(d, nest(), 84, cx=60, cy=64, prefix="n")]


def ic_bird(d):
    return [ui.embed(d, bird(), 80, cx=60, cy=60, prefix="b")]


ITEMS = [
    ("sky", sky, "the sky behind the game, moving with the camera (10.13 x 18 units)"),
    ("bird", bird, "the fairy bird the player makes jump"),
    ("nest", nest, "a nest on its twig; the bird sits in the hollow, 0.35 units above its centre"),
    ("cloud", cloud, "a drifting cloud"),
    ("iris", iris, "the round cover the game's opening iris shrinks away"),
]


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("fairy/%s.svg" % name, fn(), note)
    cat.write("fairy/btnScore.svg", ui.round_button("gold", ic_nest), "button: the best score")
    cat.write("fairy/icon.svg", ui.round_button("lilac", ic_bird), "the game's picture")


def write_readme(root):
    lines = ["# Fairy game art", "",
             "Drawn by tools/art/fairy.py (run tools/art/make_art.py). 100 pixels make one world "
             "unit.", "", "| file | what it is |", "|---|---|"]
    for name, _, note in ITEMS:
        lines.append("| `fairy/%s.svg` | %s |" % (name, note))
    lines.append("| `fairy/btnScore.svg` | button: the best score |")
    lines.append("| `fairy/icon.svg` | the game's picture (a round button with the bird) |")
    with open(os.path.join(root, "fairy", "README.md"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
