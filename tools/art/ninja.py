"""The ninja garden game: the garden, the holes, the four kinds of characters that pop out of
them (three colours of ninja and the bunny hostage that must not be hit), the hammer, the blam,
the pause pictures and the game's buttons. Everything lands in content/art/ninja/."""
import os

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, star_points, stroke_kw)
import ui

O = stroke_kw(7)
O5 = stroke_kw(5)
O4 = stroke_kw(4)
INK = "#3b2f2a"


# --------------------------------------------------------------------------------- garden

def garden():
    """The landscape backdrop, 1778 x 1000 (17.78 x 10 world units): a morning sky, a pagoda
    roof and bamboo on the far hills, a lawn on which the seven holes sit."""
    d = Doc(1778, 1000)
    d.add(rect(0, 0, 1778, 1000, fill=d.lin([(0, "#bfe8ff"), (0.55, "#fdf1d6"), (1, "#fde3b8")])))
    d.add(circle(1500, 150, 80, fill=d.rad([(0, "#fffbe0"), (1, "#ffd86b")]), opacity=0.95))
    for cx, cy, s in ((300, 140, 1.0), (760, 90, 0.8), (1180, 180, 0.7)):
        d.add(g([ellipse(0, 0, 90, 32, fill=WHITE), ellipse(-50, 8, 60, 26, fill=WHITE),
                 ellipse(55, 10, 64, 24, fill=WHITE)],
                transform="translate(%d %d) scale(%.2f)" % (cx, cy, s), opacity=0.9))
    # far hills
    d.add(path(P("M", 0, 430, "Q", 300, 300, 620, 400, "Q", 900, 470, 1200, 360, "Q", 1500, 270,
                 1778, 380, "L", 1778, 1000, "L", 0, 1000, "Z"),
               fill=d.lin([(0, "#b6e3a8"), (1, "#8fcf7a")])))
    # a little pagoda on the hill
    px, py = 1320, 300
    d.add(rect(px - 40, py, 80, 80, fill="#f7e0c0", **O5),
          path(P("M", px - 80, py + 4, "Q", px, py - 50, px + 80, py + 4, "Z"), fill="#d9534f",
               **O5),
          rect(px - 14, py + 36, 28, 44, fill="#8a5a3c", **O4),
          path(P("M", px - 60, py - 50, "Q", px, py - 90, px + 60, py - 50, "Z"), fill="#d9534f",
               **O5),
          rect(px - 28, py - 50, 56, 46, fill="#f7e0c0", **O4))
    # bamboo on the left
    for k, x in enumerate((70, 120, 175)):
        top = 220 + k * 30
        d.add(rect(x, top, 26, 560 - top, rx=12, fill=d.lin([(0, "#9bd770"), (1, "#5aa83c")], 0, 0,
                                                           100, 0), **O4))
        for y in range(top + 70, 540, 90):
            d.add(line(x + 2, y, x + 24, y, **stroke_kw(4)))
        d.add(path(P("M", x + 24, top + 60, "Q", x + 80, top + 30, x + 110, top + 60, "Q",
                     x + 70, top + 70, x + 24, top + 60, "Z"), fill="#7cc653", **O4))
    # lawn
    d.add(path(P("M", 0, 520, "Q", 890, 460, 1778, 520, "L", 1778, 1000, "L", 0, 1000, "Z"),
               fill=d.lin([(0, "#a6e07a"), (1, "#6cbf4c")])))
    # stones of a path and some flowers
    for x, y, r in ((140, 900, 34), (260, 950, 28), (1560, 920, 36), (1680, 860, 26)):
        d.add(ellipse(x, y, r * 1.4, r * 0.7, fill="#e8dccb", **O4))
    for x, y, col in ((60, 640, "#ff8fb1"), (1710, 650, "#ffd23f"), (860, 960, "#ff8fb1"),
                      (1000, 975, "#9d86f0"), (420, 980, "#ffd23f")):
        d.add(g([circle(x + dx, y + dy, 11, fill=col, **O4)
                 for dx, dy in ((0, -14), (13, -4), (8, 12), (-8, 12), (-13, -4))]
                + [circle(x, y, 8, fill="#fff6a8", **O4)]))
    return d


def hole_back():
    d = Doc(240, 110)
    d.add(ellipse(120, 58, 112, 46, fill="#8a5a3c", **O5),
          ellipse(120, 62, 96, 36, fill=d.rad([(0, "#1f1410"), (1, "#4a3022")], 50, 40, 60)))
    return d


def hole_front():
    """The front lip of a hole, drawn over the character's feet so it seems to come out of the
    ground."""
    d = Doc(260, 90)
    d.add(path(P("M", 8, 30, "Q", 130, 74, 252, 30, "Q", 256, 78, 200, 84, "L", 60, 84, "Q",
                 4, 78, 8, 30, "Z"), fill=d.lin([(0, "#b07a4f"), (1, "#8a5a3c")]), **O5),
          path(P("M", 30, 48, "Q", 130, 80, 230, 48), fill="none", stroke="#d39a6a",
               stroke_width=5, stroke_linecap="round", opacity=0.8))
    for x in (40, 96, 160, 214):
        d.add(path(P("M", x, 36, "L", x + 6, 14, "L", x + 12, 38), fill="#6cbf4c", **O4))
    return d


# ----------------------------------------------------------------------------- characters

NINJA_COLOURS = {
    "Red": ("#ff8a80", "#d63a32"),
    "Blue": ("#8fc7ff", "#2f6fd0"),
    "Purple": ("#c9a8ff", "#6a40c8"),
}


def ninja(colour):
    """A round little ninja with a hood of its colour, a face slit with cheeky eyes, a headband
    whose tails flutter, and two fists up."""
    light, dark = NINJA_COLOURS[colour]
    d = Doc(140, 170)
    body = d.rad([(0, light), (1, dark)], 40, 30, 80)
    d.add(ellipse(70, 150, 46, 26, fill=body, **O),
          circle(28, 128, 14, fill=body, **O5), circle(112, 128, 14, fill=body, **O5))
    d.add(path(P("M", 98, 44, "Q", 130, 30, 136, 52, "Q", 122, 48, 112, 60, "Z"), fill="#ffffff",
               **O4))
    d.add(circle(70, 76, 58, fill=body, **O))
    d.add(rect(22, 62, 96, 34, rx=17, fill="#ffe7cf", **O5))
    for x in (50, 90):
        d.add(ellipse(x, 79, 11, 12, fill=INK), circle(x - 3, 75, 4, fill=WHITE))
    d.add(path(P("M", 36, 62, "L", 60, 70), fill="none", **stroke_kw(6, INK)),
          path(P("M", 104, 62, "L", 80, 70), fill="none", **stroke_kw(6, INK)))
    d.add(rect(14, 36, 112, 16, rx=8, fill=WHITE, **O4))
    d.add(ellipse(46, 30, 18, 8, fill=WHITE, opacity=0.4, transform="rotate(-25 46 30)"))
    return d


def hostage():
    """The bunny friend the ninjas hold: white and pink, long ears, a big bow, waving both paws
    and wearing a little sign of a heart, so even a child who cannot read knows not to hit."""
    d = Doc(140, 170)
    fur = d.rad([(0, "#ffffff"), (1, "#ffd6e4")], 40, 30, 80)
    for x, rot in ((46, -12), (94, 12)):
        d.add(g([ellipse(0, 0, 16, 44, fill=fur, **O5), ellipse(0, 4, 7, 30, fill="#ffb3c6")],
                transform="translate(%d 40) rotate(%d)" % (x, rot)))
    d.add(ellipse(70, 150, 44, 26, fill=fur, **O))
    d.add(circle(70, 94, 48, fill=fur, **O))
    for x in (52, 88):
        d.add(ellipse(x, 90, 9, 11, fill=INK), circle(x - 3, 86, 3.5, fill=WHITE))
    d.add(ellipse(70, 104, 6, 4, fill="#f56f9c"),
          path(P("M", 60, 112, "Q", 70, 122, 80, 112), fill="none", **stroke_kw(4, INK)))
    for x in (36, 104):
        d.add(ellipse(x, 104, 9, 6, fill="#ffb3c6", opacity=0.8))
    d.add(path(P("M", 70, 52, "L", 48, 40, "L", 50, 64, "Z"), fill="#f56f9c", **O4),
          path(P("M", 70, 52, "L", 92, 40, "L", 90, 64, "Z"), fill="#f56f9c", **O4),
          circle(70, 52, 7, fill="#ff8fb1", **O4))
    for x, rot in ((18, -30), (122, 30)):
        d.add(g([ellipse(0, 0, 13, 18, fill=fur, **O4)],
                transform="translate(%d 124) rotate(%d)" % (x, rot)))
    d.add(path(P("M", 70, 164, "C", 50, 148, 52, 134, 62, 134, "C", 67, 134, 70, 139, 70, 142,
                 "C", 70, 139, 73, 134, 78, 134, "C", 88, 134, 90, 148, 70, 164, "Z"),
               fill="#f04a6e", **O4))
    return d


# ------------------------------------------------------------------------- hammer and blam

def hammer():
    """A wooden mallet held up and to the right, 180 x 180; its head is the picture's upper
    left."""
    d = Doc(180, 180)
    d.add(g([rect(-9, -10, 18, 110, rx=8, fill=d.lin([(0, "#e0a96d"), (1, "#a8703f")], 0, 0, 100,
                                                     0), **O5)],
            transform="translate(104 98) rotate(-45)"))
    d.add(g([rect(-52, -30, 104, 60, rx=18, fill=d.lin([(0, "#ffcf8a"), (1, "#c47a3a")]), **O),
             rect(-56, -34, 22, 68, rx=10, fill="#d94f3c", **O5),
             rect(34, -34, 22, 68, rx=10, fill="#d94f3c", **O5),
             ellipse(-6, -14, 26, 7, fill=WHITE, opacity=0.5)],
            transform="translate(64 62) rotate(-45)"))
    return d


def blam():
    """The comic burst that marks a hit."""
    d = Doc(220, 220)
    d.add(polygon(star_points(110, 110, 104, 64, 12, -90), fill=d.rad([(0, "#fff6a8"),
                                                                        (1, "#ffb020")]), **O))
    d.add(polygon(star_points(110, 110, 62, 38, 10, -72), fill="#ff6b3d", **O5))
    d.add(path(rounded_star_path(110, 112, 30, 15, 5), fill=WHITE, **O4))
    return d


# ----------------------------------------------------------------------------- interface

def dim():
    d = Doc(400, 225)
    d.add(rect(0, 0, 400, 225, fill="#1b2340", opacity=0.6))
    return d


def paused_sign():
    """A wooden sign with the pause bars, hung over the paused game."""
    d = Doc(360, 160)
    d.add(line(70, 0, 90, 40, **stroke_kw(6)), line(290, 0, 270, 40, **stroke_kw(6)))
    d.add(rect(12, 36, 336, 116, rx=30, fill=d.lin([(0, "#ffe0b0"), (1, "#e0a96d")]), **O))
    for x in (150, 194):
        d.add(rect(x, 62, 22, 64, rx=8, fill="#5a3a22"))
    return d


def board():
    """The wooden board the results are written on."""
    d = Doc(360, 200)
    d.add(line(70, 0, 90, 40, **stroke_kw(6)), line(290, 0, 270, 40, **stroke_kw(6)))
    d.add(rect(12, 36, 336, 156, rx=34, fill=d.lin([(0, "#ffe9c4"), (1, "#e6b47a")]), **O),
          rect(34, 56, 292, 116, rx=22, fill="none", stroke="#c98d52", stroke_width=4,
               opacity=0.7))
    return d


def ic_pause(d):
    return [rect(40, 36, 14, 48, rx=5, fill=WHITE, **O4), rect(66, 36, 14, 48, rx=5, fill=WHITE,
                                                               **O4)]


def ic_play(d):
    return [path(P("M", 46, 34, "L", 88, 60, "L", 46, 86, "Z"), fill=WHITE, **O5)]


def ic_replay(d):
    return [path(P("M", 84, 46, "A", 28, 28, 0, 1, 0, 88, 72), fill="none", **stroke_kw(14)),
            path(P("M", 84, 46, "A", 28, 28, 0, 1, 0, 88, 72), fill="none",
                 **stroke_kw(7, WHITE)),
            path(P("M", 72, 30, "L", 94, 44, "L", 74, 58, "Z"), fill=WHITE, **O4)]


def ic_music(on):
    def draw(d):
        out = [path(P("M", 48, 84, "L", 48, 38, "L", 82, 30, "L", 82, 76), fill="none",
                    **stroke_kw(7)),
               ellipse(42, 86, 10, 8, fill=WHITE, **O4), ellipse(76, 78, 10, 8, fill=WHITE, **O4)]
        if not on:
            out.append(line(30, 30, 92, 92, **stroke_kw(10, "#d63a32")))
        return out
    return draw


def ic_mode_normal(d):
    return [ui.embed(d, ninja("Red"), 78, cx=60, cy=62, prefix="n")]


def ic_mode_hostage(d):
    return [ui.embed(d, hostage(), 78, cx=60, cy=62, prefix="h")]


def ic_mode_timer(d):
    return [circle(60, 64, 34, fill=WHITE, **O5), rect(52, 20, 16, 12, rx=4, fill="#d63a32", **O4),
            line(60, 64, 60, 42, **stroke_kw(6)), line(60, 64, 76, 70, **stroke_kw(6))]


ITEMS = [
    ("garden", garden, "the garden backdrop, 17.78 x 10 units (a landscape screen)"),
    ("holeBack", hole_back, "a hole in the lawn, drawn behind the characters"),
    ("holeFront", hole_front, "the front lip of a hole, drawn over the characters' feet"),
    ("ninjaRed", lambda: ninja("Red"), "set 2: a red ninja"),
    ("ninjaBlue", lambda: ninja("Blue"), "set 3: a blue ninja"),
    ("ninjaPurple", lambda: ninja("Purple"), "set 4: a purple ninja"),
    ("hostage", hostage, "set 1: the bunny hostage (white and pink, a heart, waving)"),
    ("hammer", hammer, "the mallet that swings at every tap"),
    ("blam", blam, "the burst that marks a hit"),
    ("dim", dim, "the dark veil over a paused game (stretched to the screen)"),
    ("paused", paused_sign, "the paused sign"),
    ("board", board, "the results board"),
]


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("ninja/%s.svg" % name, fn(), note)
    buttons = [
        ("btnPause", "cream", ic_pause, "pause the game"),
        ("btnResume", "green", ic_play, "resume the game"),
        ("btnHome", "peach", ui.ic_house, "back to the ninja title"),
        ("btnReplay", "green", ic_replay, "play again (to the mode chooser)"),
        ("btnMusicOn", "blue", ic_music(True), "music on"),
        ("btnMusicOff", "grey", ic_music(False), "music off"),
        ("modeNormal", "orange", ic_mode_normal, "normal mode: hit the ninjas"),
        ("modeHostage", "pink", ic_mode_hostage, "hostage mode: spare the bunnies"),
        ("modeTimer", "aqua", ic_mode_timer, "timer mode: one minute"),
    ]
    for name, colour, icon, note in buttons:
        cat.write("ninja/%s.svg" % name, ui.round_button(colour, icon), "button: " + note)


def write_readme(root):
    lines = ["# Ninja garden art", "",
             "Drawn by tools/art/ninja.py (run tools/art/make_art.py). 100 pixels make one world "
             "unit; the game is landscape, 17.78 x 10 units on screen.", "",
             "| file | what it is |", "|---|---|"]
    for name, _, note in ITEMS:
        lines.append("| `ninja/%s.svg` | %s |" % (name, note))
    lines.append("| `ninja/btn*.svg`, `ninja/mode*.svg` | the game's round buttons |")
    with open(os.path.join(root, "ninja", "README.md"), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
