"""Touchable and decorative props of the five rooms."""
import math

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, stroke_kw)

O = stroke_kw(8)
O6 = stroke_kw(6)
O4 = stroke_kw(4)
INK = "#3b2f2a"
CREAM = "#fff3d6"
SILVER_HI, SILVER, SILVER_LO = "#ffffff", "#d5dde6", "#9aa8b6"


def silver(d):
    return d.lin([(0, SILVER_HI), (0.5, SILVER), (1, SILVER_LO)])


def soft(d, top, bottom, horizontal=False):
    return d.lin([(0, top), (1, bottom)], 0, 0, 100 if horizontal else 0, 0 if horizontal else 100)


def glow_ring(d, cx, cy, rx, ry, color="#fff27a"):
    """A hint glow: a soft halo made of fading rings (nanosvg has no blur)."""
    out = []
    for i, (grow, op) in enumerate(((18, 0.18), (12, 0.28), (6, 0.4))):
        out.append(ellipse(cx, cy, rx + grow, ry + grow, fill="none", stroke=color,
                           stroke_width=8, opacity=op))
    out.append(ellipse(cx, cy, rx, ry, fill="none", stroke=color, stroke_width=6, opacity=0.8))
    return out


# ------------------------------------------------------------------ bathroom

def toothbrush():
    d = Doc(220, 70)
    d.add(path(P("M", 14, 38, "Q", 14, 28, 26, 28, "L", 150, 30, "L", 150, 42, "L", 26, 46,
                 "Q", 14, 46, 14, 38, "Z"), fill=soft(d, "#7fd0ff", "#3a9ad9"), **O6),
          rect(36, 32, 70, 8, 4, fill=WHITE, opacity=0.6))
    d.add(rect(148, 30, 58, 14, 6, fill=soft(d, "#7fd0ff", "#3a9ad9"), **O4))
    for i in range(6):
        x = 154 + i * 9
        d.add(rect(x, 12, 6, 20, 2, fill=WHITE, **stroke_kw(2.5)))
    d.add(path(P("M", 150, 14, "Q", 160, 2, 176, 10, "Q", 190, 0, 206, 12, "Q", 206, 20, 196,
                 18, "L", 156, 18, "Q", 148, 20, 150, 14, "Z"), fill="#e6f7ff",
               **stroke_kw(3, "#5aa9d6")),
          path(P("M", 160, 10, "Q", 178, 6, 196, 12), fill="none", stroke="#ef6b63",
               stroke_width=3, stroke_linecap="round"))
    return d


def toothpaste():
    d = Doc(170, 80)
    d.add(path(P("M", 20, 14, "L", 120, 24, "Q", 130, 40, 120, 56, "L", 20, 66, "L", 12, 40,
                 "Z"), fill=soft(d, WHITE, "#dfe9f2"), **O6),
          path(P("M", 46, 24, "L", 96, 28, "L", 96, 52, "L", 46, 56, "Z"), fill="#ef6b63"),
          path(P("M", 56, 38, "L", 86, 40), fill="none", stroke=WHITE, stroke_width=5,
               stroke_linecap="round"),
          rect(118, 28, 22, 24, 5, fill="#5ab0e8", **O4),
          rect(138, 32, 16, 16, 4, fill="#3a86c4", **O4))
    for x in (18, 24, 30):
        d.add(line(x - 2, 22, x + 2, 58, stroke="#b9c6d2", stroke_width=2))
    return d


def soap():
    d = Doc(140, 100)
    d.add(rect(16, 36, 108, 52, 22, fill=soft(d, "#ffc2d9", "#f58bb4"), **O6),
          ellipse(54, 50, 26, 7, fill=WHITE, opacity=0.6))
    for cx, cy, r in ((42, 26, 14), (64, 18, 10), (84, 28, 12), (104, 20, 8)):
        d.add(circle(cx, cy, r, fill="#eaf8ff", opacity=0.85, **stroke_kw(3, "#8cc9ea")),
              circle(cx - r * 0.35, cy - r * 0.35, r * 0.25, fill=WHITE))
    return d


def sponge():
    d = Doc(150, 110)
    d.add(path(P("M", 20, 30, "Q", 18, 14, 36, 14, "L", 116, 16, "Q", 134, 16, 132, 34, "L",
                 130, 80, "Q", 130, 96, 114, 96, "L", 34, 94, "Q", 16, 94, 18, 78, "Z"),
               fill=soft(d, "#fff08a", "#f2c531"), **O6))
    for cx, cy, rx, ry in ((42, 36, 9, 6), (74, 30, 6, 5), (104, 40, 10, 7), (54, 64, 7, 5),
                           (88, 70, 11, 7), (112, 76, 5, 4), (34, 80, 5, 4)):
        d.add(ellipse(cx, cy, rx, ry, fill="#d9a520"))
    return d


def bubble():
    d = Doc(70, 70)
    d.add(circle(35, 35, 28, fill=d.rad([(0, WHITE, 0.1), (0.75, "#bfe7ff", 0.35),
                                         (1, "#7cc7f0", 0.8)], 50, 50, 50),
                 stroke="#6fb8e0", stroke_width=3),
          ellipse(25, 24, 9, 6, fill=WHITE, opacity=0.9, transform="rotate(-35 25 24)"),
          circle(44, 46, 3, fill=WHITE, opacity=0.8))
    return d


def foam():
    d = Doc(150, 110)
    blobs = ((40, 60, 28), (72, 44, 32), (106, 58, 28), (60, 76, 24), (92, 78, 24),
             (124, 74, 14), (24, 78, 14))
    for cx, cy, r in blobs:
        d.add(circle(cx, cy, r + 3, fill="#9fd3ef"))
    for cx, cy, r in blobs:
        d.add(circle(cx, cy, r, fill=d.rad([(0, WHITE), (1, "#e3f4fd")], 40, 35, 70)))
    for cx, cy, r in ((64, 34, 6), (100, 48, 5), (36, 52, 4)):
        d.add(circle(cx, cy, r, fill=WHITE))
    return d


def toothpaste_foam():
    d = Doc(130, 70)
    for cx, cy, r in ((30, 40, 16), (52, 30, 18), (78, 32, 18), (100, 42, 15), (64, 48, 14)):
        d.add(circle(cx, cy, r + 2.5, fill="#8fd1f5"))
    for cx, cy, r in ((30, 40, 16), (52, 30, 18), (78, 32, 18), (100, 42, 15), (64, 48, 14)):
        d.add(circle(cx, cy, r, fill="#f4fbff"))
    d.add(circle(46, 24, 4, fill="#bfe7ff"), circle(86, 28, 3, fill="#bfe7ff"),
          circle(60, 50, 3, fill="#ffd0d0"))
    return d


def dirt():
    d = Doc(110, 90)
    col = "#8a5a2b"
    d.add(path(P("M", 30, 30, "Q", 46, 10, 64, 24, "Q", 86, 16, 88, 38, "Q", 102, 54, 82, 64,
                 "Q", 74, 82, 54, 72, "Q", 30, 82, 26, 62, "Q", 8, 52, 30, 30, "Z"),
               fill=col, opacity=0.85),
          circle(96, 24, 6, fill=col, opacity=0.85), circle(14, 80, 5, fill=col, opacity=0.85),
          circle(100, 78, 4, fill=col, opacity=0.85),
          ellipse(48, 40, 10, 5, fill="#b07a44", opacity=0.8))
    return d


def shower_head():
    """Hand shower: the spray face points down; the handle rises to the upper right."""
    d = Doc(200, 200)
    d.add(path(P("M", 118, 96, "Q", 150, 60, 178, 20), fill="none", **stroke_kw(26)),
          path(P("M", 118, 96, "Q", 150, 60, 178, 20), fill="none", stroke=SILVER,
               stroke_width=14, stroke_linecap="round"))
    d.add(path(P("M", 40, 118, "Q", 40, 80, 90, 80, "Q", 140, 80, 140, 118, "Z"),
               fill=silver(d), **O6),
          ellipse(90, 122, 60, 18, fill=soft(d, "#e8f1f8", "#aebfcf"), **O6))
    for i in range(-2, 3):
        for j in (-1, 1):
            d.add(circle(90 + i * 18, 122 + j * 5, 3, fill="#5d7a94"))
    d.add(ellipse(70, 92, 16, 6, fill=WHITE, opacity=0.7))
    return d


def shower_glow():
    d = Doc(200, 200)
    d.add(glow_ring(d, 96, 104, 64, 40))
    return d


def water_drop():
    d = Doc(40, 56)
    d.add(path(P("M", 20, 6, "Q", 34, 26, 34, 36, "A", 14, 14, 0, 0, 1, 6, 36, "Q", 6, 26,
                 20, 6, "Z"), fill=soft(d, "#bfe9ff", "#48a8e8"), **stroke_kw(3, "#2f86c4")),
          ellipse(15, 36, 4, 7, fill=WHITE, opacity=0.8))
    return d


def shower_water():
    d = Doc(260, 560)
    for i, x in enumerate(range(40, 230, 24)):
        wob = 12 if i % 2 else -12
        d.add(path(P("M", 130 + (x - 130) * 0.3, 10, "Q", x + wob, 280, x, 540), fill="none",
                   stroke="#8fd3ff", stroke_width=7, stroke_linecap="round", opacity=0.6),
              path(P("M", 130 + (x - 130) * 0.3, 10, "Q", x + wob, 280, x, 540), fill="none",
                   stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.75))
    return d


def shower_curtain():
    d = Doc(360, 760)
    d.add(line(10, 20, 350, 20, **stroke_kw(12, SILVER_LO)))
    folds = soft(d, "#bfe6f7", "#8fcbe8", horizontal=True)
    d.add(path(P("M", 20, 24, "L", 160, 24, "Q", 150, 400, 170, 740, "L", 30, 740,
                 "Q", 0, 400, 20, 24, "Z"), fill=folds, **O6),
          path(P("M", 200, 24, "L", 340, 24, "Q", 360, 400, 330, 740, "L", 190, 740,
                 "Q", 210, 400, 200, 24, "Z"), fill=folds, **O6))
    for x0 in (60, 110, 240, 290):
        d.add(path(P("M", x0, 30, "Q", x0 - 8, 380, x0 + 4, 730), fill="none", stroke=WHITE,
                   stroke_width=5, opacity=0.5))
    for x in (30, 70, 110, 150, 210, 250, 290, 330):
        d.add(circle(x, 22, 7, fill="none", **stroke_kw(4, SILVER_LO)))
    for cx, cy in ((70, 180), (120, 420), (260, 260), (300, 560), (80, 620)):
        d.add(circle(cx, cy, 14, fill=WHITE, opacity=0.5))
    return d


def towel():
    """The towel the pet wears: wrapped round its body below the arms, same centre as the body."""
    d = Doc(240, 200)
    f = soft(d, "#ffb0c8", "#f07aa2")
    d.add(path(P("M", 16, 40, "Q", 120, 10, 224, 40, "L", 218, 170, "Q", 120, 196, 22, 170,
                 "Z"), fill=f, **O6))
    for y in (62, 150):
        d.add(path(P("M", 20, y, "Q", 120, y - 24, 220, y), fill="none", stroke=WHITE,
                   stroke_width=8, opacity=0.75))
    d.add(path(P("M", 148, 32, "L", 196, 40, "Q", 190, 74, 176, 104, "Q", 156, 70, 148, 32, "Z"),
               fill="#f58bb4", **O4),
          path(P("M", 160, 44, "Q", 170, 66, 176, 88), fill="none", stroke=WHITE,
               stroke_width=4, opacity=0.6, stroke_linecap="round"))
    return d


def towel_hanging():
    d = Doc(200, 260)
    d.add(line(10, 24, 190, 24, **stroke_kw(12, SILVER_LO)),
          path(P("M", 36, 24, "L", 164, 24, "L", 160, 240, "Q", 100, 250, 40, 240, "Z"),
               fill=soft(d, "#9fe0c7", "#5cbf9b"), **O6))
    for y in (190, 214):
        d.add(line(42, y, 158, y, stroke=WHITE, stroke_width=7, opacity=0.8))
    return d


def toilet():
    d = Doc(240, 300)
    porc = soft(d, WHITE, "#dbe6ee")
    d.add(rect(60, 16, 120, 96, 16, fill=porc, **O6),
          rect(170, 30, 26, 14, 6, fill=SILVER, **O4),
          ellipse(120, 150, 96, 30, fill=porc, **O6),
          path(P("M", 40, 154, "Q", 46, 230, 90, 244, "L", 80, 282, "L", 160, 282, "L", 150,
                 244, "Q", 194, 230, 200, 154, "Z"), fill=porc, **O6),
          ellipse(120, 150, 72, 18, fill="#bfe6f7", **O4),
          rect(46, 100, 148, 26, 12, fill="#9fd3ef", **O4))
    return d


def toilet_door():
    """The sliding door that hides the toilet; it opens by sliding to the left."""
    d = Doc(280, 540)
    wood_f = soft(d, "#f6c48f", "#d99356", horizontal=True)
    d.add(rect(14, 14, 252, 512, 18, fill=wood_f, **O),
          rect(44, 52, 192, 180, 14, fill="#e8a86a", **O4),
          rect(44, 270, 192, 216, 14, fill="#e8a86a", **O4))
    # a round plate with a little toilet picture instead of letters
    d.add(circle(140, 142, 46, fill=WHITE, **O4),
          rect(118, 112, 28, 24, 5, fill="#5ab0e8"),
          path(P("M", 112, 138, "L", 168, 138, "Q", 166, 162, 140, 166, "Q", 114, 162, 112,
                 138, "Z"), fill="#5ab0e8"),
          rect(130, 164, 20, 12, 3, fill="#5ab0e8"))
    # handle on the left edge, where the finger pulls
    d.add(rect(30, 270, 22, 76, 11, fill="#c9d3dc", **O4))
    return d


def toilet_door_glow():
    d = Doc(280, 540)
    for grow, op in ((10, 0.2), (5, 0.35), (0, 0.7)):
        d.add(rect(14 - grow, 14 - grow, 252 + 2 * grow, 512 + 2 * grow, 18 + grow,
                   fill="none", stroke="#fff27a", stroke_width=8, opacity=op))
    return d


def flush():
    d = Doc(100, 100)
    d.add(rect(10, 10, 80, 80, 18, fill=soft(d, WHITE, "#d5dde6"), **O6),
          circle(50, 50, 26, fill=soft(d, "#8fd3ff", "#3a9ad9"), **O4),
          path(P("M", 50, 36, "Q", 62, 52, 50, 62, "Q", 38, 52, 50, 36, "Z"), fill=WHITE))
    return d


def flush_glow():
    d = Doc(140, 140)
    for grow, op in ((16, 0.18), (10, 0.3), (4, 0.45)):
        d.add(rect(30 - grow, 30 - grow, 80 + 2 * grow, 80 + 2 * grow, 18 + grow, fill="none",
                   stroke="#fff27a", stroke_width=8, opacity=op))
    return d


def rubber_duck():
    d = Doc(130, 120)
    yel = d.rad([(0, "#fff6a8"), (1, "#f5c531")], 40, 35, 70)
    d.add(path(P("M", 20, 64, "Q", 20, 104, 66, 106, "Q", 116, 106, 116, 70, "Q", 110, 56, 92,
                 60, "L", 30, 58, "Q", 20, 56, 20, 64, "Z"), fill=yel, **O6),
          circle(72, 40, 26, fill=yel, **O6),
          path(P("M", 92, 42, "Q", 118, 40, 116, 50, "Q", 108, 58, 92, 54, "Z"),
               fill="#ff9f43", **O4),
          circle(78, 34, 5, fill=INK), circle(76, 32, 1.8, fill=WHITE),
          path(P("M", 46, 76, "Q", 64, 90, 84, 74), fill="none", **stroke_kw(4, "#d9a520")))
    return d


# ------------------------------------------------------------------ bedroom

def clock(ringing=False):
    d = Doc(200, 210)
    shake = -8 if ringing else 0
    bell = d.lin([(0, "#ffe27a"), (1, "#e0a820")])
    items = [path(P("M", 52, 56, "L", 38, 24), fill="none", **stroke_kw(6)),
             path(P("M", 148, 56, "L", 162, 24), fill="none", **stroke_kw(6))]
    items += [g([path(P("M", 28, 52, "A", 26, 26, 0, 0, 1, 74, 30, "Z"), fill=bell, **O4)],
                transform="rotate(%d 52 46)" % shake),
              g([path(P("M", 126, 30, "A", 26, 26, 0, 0, 1, 172, 52, "Z"), fill=bell, **O4)],
                transform="rotate(%d 148 46)" % -shake)]
    items += [line(64, 170, 48, 196, **stroke_kw(8)), line(136, 170, 152, 196, **stroke_kw(8)),
              circle(100, 112, 70, fill=d.lin([(0, "#ff8f86"), (1, "#c94a45")]), **O),
              circle(100, 112, 54, fill=d.rad([(0, WHITE), (1, CREAM)], 40, 35, 70), **O4)]
    for a in range(0, 360, 30):
        r0 = 44 if a % 90 else 40
        x0 = 100 + r0 * math.cos(math.radians(a))
        y0 = 112 + r0 * math.sin(math.radians(a))
        x1 = 100 + 49 * math.cos(math.radians(a))
        y1 = 112 + 49 * math.sin(math.radians(a))
        items.append(line(x0, y0, x1, y1, **stroke_kw(4 if a % 90 == 0 else 2.5, INK)))
    items += [line(100, 112, 100, 80, **stroke_kw(6, INK)),
              line(100, 112, 124, 122, **stroke_kw(5, INK)),
              circle(100, 112, 6, fill="#ef6b63", **stroke_kw(3)),
              path(P("M", 84, 50, "Q", 100, 40, 116, 50), fill="none", **stroke_kw(6))]
    if ringing:
        for side in (-1, 1):
            for k, rr in enumerate((82, 96)):
                a0, a1 = (200, 160) if side < 0 else (-20, 20)
                xa = 100 + rr * math.cos(math.radians(a0))
                ya = 112 + rr * math.sin(math.radians(a0))
                xb = 100 + rr * math.cos(math.radians(a1))
                yb = 112 + rr * math.sin(math.radians(a1))
                items.append(path(P("M", xa, ya, "A", rr, rr, 0, 0, 1 if side > 0 else 0, xb,
                                    yb), fill="none", **stroke_kw(5, "#ef6b63")))
        items = [g(items, transform="rotate(-6 100 112)")]
    d.add(items)
    return d


def lamp(on=True):
    d = Doc(170, 240)
    if on:
        d.add(circle(85, 74, 80, fill=d.rad([(0, "#fff6a8", 0.8), (1, "#fff6a8", 0)])))
    shade = soft(d, "#ffe08a", "#f5b942") if on else soft(d, "#d9cbb0", "#b3a283")
    d.add(rect(74, 110, 22, 90, 8, fill="#c98a4b", **O4),
          ellipse(85, 206, 52, 18, fill=soft(d, "#e9b277", "#93602f"), **O6),
          path(P("M", 46, 30, "L", 124, 30, "L", 150, 116, "L", 20, 116, "Z"), fill=shade,
               **O6),
          path(P("M", 60, 44, "L", 52, 100), fill="none", stroke=WHITE, stroke_width=6,
               opacity=0.5, stroke_linecap="round"))
    return d


def light_switch(on=True):
    d = Doc(90, 130)
    d.add(rect(10, 10, 70, 110, 16, fill=soft(d, WHITE, "#e3e8ee"), **O6),
          rect(30, 32, 30, 66, 10, fill="#d5dde6", **O4))
    if on:
        d.add(rect(32, 34, 26, 34, 8, fill="#ffd166", **O4))
    else:
        d.add(rect(32, 62, 26, 34, 8, fill="#9aa8b6", **O4))
    return d


def blanket_pattern(d, x0, y0, x1, y1):
    out = []
    for i, x in enumerate(range(int(x0) + 30, int(x1) - 10, 70)):
        out.append(circle(x, y0 + 50 + (i % 2) * 40, 10, fill=WHITE, opacity=0.55))
    return out


# ------------------------------------------------------------------ gym and playground

def treadmill(belt_shift=0):
    """Side view; the belt's top is 2.00 below the picture's centre, so at the gym's spot
    (0, -0.5) the belt is at world y -2.5, where the pet's soles go, and the console stands at
    his chest. `belt_shift` moves the belt's stripes back along it (the frames of the running
    belt)."""
    d = Doc(440, 544)
    top, belt = 50, 150  # how far the console and the belt sit below their first drawing
    post = [path(P("M", 366, 340 + belt, "L", 396, 126 + top), fill="none", **stroke_kw(18)),
            path(P("M", 366, 340 + belt, "L", 396, 126 + top), fill="none", stroke="#8d98a5",
                 stroke_width=9, stroke_linecap="round"),
            path(P("M", 396, 132 + top, "L", 296, 150 + top), fill="none", **stroke_kw(12)),
            path(P("M", 396, 132 + top, "L", 296, 150 + top), fill="none", stroke="#c9d3dc",
                 stroke_width=5, stroke_linecap="round"),
            rect(356, 96 + top, 74, 40, 12, fill=soft(d, "#6d7a88", "#3f4a56"), **O4),
            rect(368, 106 + top, 34, 14, 4, fill="#9ff0d8"),
            circle(414, 113 + top, 6, fill="#ef6b63")]
    d.add(post)
    d.add(rect(16, 322 + belt, 380, 54, 27, fill=soft(d, "#5b5560", "#2f2a33"), **O),
          rect(30, 326 + belt, 352, 14, 7, fill="#6d6775"),
          circle(44, 349 + belt, 18, fill=SILVER, **O4),
          circle(368, 349 + belt, 18, fill=SILVER, **O4))
    for x in range(80, 340, 40):
        d.add(line(x - belt_shift, 328 + belt, x + 10 - belt_shift, 328 + belt, stroke="#a59fad",
                   stroke_width=3))
    d.add(rect(20, 374 + belt, 380, 18, 9, fill=soft(d, "#ef6b63", "#c94a45"), **O4))
    return d


def dumbbell():
    d = Doc(180, 80)
    d.add(rect(46, 32, 88, 16, 8, fill=silver(d), **O4))
    for x in (18, 132):
        d.add(rect(x, 12, 30, 56, 10, fill=soft(d, "#7fd0ff", "#3a86c4"), **O4))
    d.add(rect(8, 22, 14, 36, 6, fill="#3a86c4", **O4), rect(158, 22, 14, 36, 6, fill="#3a86c4",
                                                           **O4))
    return d


def kettlebell():
    d = Doc(120, 130)
    d.add(path(P("M", 34, 56, "Q", 30, 12, 60, 12, "Q", 90, 12, 86, 56), fill="none",
               **stroke_kw(20)),
          path(P("M", 34, 56, "Q", 30, 12, 60, 12, "Q", 90, 12, 86, 56), fill="none",
               stroke="#6d6775", stroke_width=10),
          circle(60, 82, 42, fill=d.rad([(0, "#8e7cf0"), (1, "#4a3aa8")], 40, 35, 70), **O6),
          ellipse(46, 66, 12, 7, fill=WHITE, opacity=0.5))
    return d


def gym_ball():
    d = Doc(160, 160)
    d.add(circle(80, 80, 68, fill=d.rad([(0, "#9ff0c8"), (1, "#2fb37a")], 38, 32, 72), **O),
          path(P("M", 20, 60, "Q", 80, 96, 140, 60), fill="none", stroke=WHITE, stroke_width=6,
               opacity=0.6),
          ellipse(56, 46, 20, 10, fill=WHITE, opacity=0.6, transform="rotate(-30 56 46)"))
    return d


def football():
    d = Doc(110, 110)
    d.add(circle(55, 55, 46, fill=d.rad([(0, WHITE), (1, "#dfe6ee")], 40, 35, 70), **O6))
    pent = [(55 + 16 * math.cos(math.radians(-90 + i * 72)),
             55 + 16 * math.sin(math.radians(-90 + i * 72))) for i in range(5)]
    d.add(polygon(pent, fill=INK, stroke=INK, stroke_width=3, stroke_linejoin="round"))
    for i in range(5):
        a = math.radians(-90 + i * 72)
        px, py = 55 + 16 * math.cos(a), 55 + 16 * math.sin(a)
        qx, qy = 55 + 34 * math.cos(a), 55 + 34 * math.sin(a)
        d.add(line(px, py, qx, qy, stroke=INK, stroke_width=3))
        ang = -90 + i * 72 + 36
        cx, cy = 55 + 42 * math.cos(math.radians(ang)), 55 + 42 * math.sin(math.radians(ang))
        pts = [(cx + 9 * math.cos(math.radians(ang + 90 + k * 72)),
                cy + 9 * math.sin(math.radians(ang + 90 + k * 72))) for k in range(5)]
        d.add(polygon(pts, fill=INK))
    d.add(circle(55, 55, 46, fill="none", **O6),
          ellipse(38, 32, 12, 7, fill=WHITE, opacity=0.8, transform="rotate(-35 38 32)"))
    return d


def trampoline():
    """Side view; the jumping bed's top is 35 units above the picture's centre."""
    d = Doc(380, 170)
    for x in (50, 120, 260, 330):
        d.add(line(x, 70, x + (10 if x < 190 else -10), 150, **stroke_kw(10)),
              line(x, 70, x + (10 if x < 190 else -10), 150, stroke="#8d98a5", stroke_width=4,
                   stroke_linecap="round"))
    d.add(ellipse(190, 62, 176, 30, fill=soft(d, "#5ab0e8", "#3a86c4"), **O),
          ellipse(190, 56, 150, 18, fill=soft(d, "#3b3440", "#1f1b22")))
    for x in range(50, 340, 24):
        d.add(line(x, 46 + abs(190 - x) * 0.05, x + 6, 78 - abs(190 - x) * 0.05,
                   stroke="#ffd166", stroke_width=4, stroke_linecap="round"))
    return d


def bird(flap=False):
    """The bird sits with its feet tucked under its belly, which comes down to 0.42 below the
    picture's centre, so the egg it keeps at (0.11, -0.74) local stands just in front of its
    belly: in the nest it sits on the egg, in flight it carries it."""
    d = Doc(160, 176)
    dy = 14  # the body sits lower in the picture than a standing bird's would
    body = d.rad([(0, "#9fe3ff"), (1, "#3a9ad9")], 40, 35, 70)
    d.add(path(P("M", 118, 70 + dy, "L", 150, 58 + dy, "L", 146, 80 + dy, "Z"), fill="#3a86c4",
               **O4),
          ellipse(78, 74 + dy, 52, 42, fill=body, **O6),
          ellipse(70, 88 + dy, 30, 20, fill="#e6f7ff"),
          circle(52, 60 + dy, 8, fill=WHITE, **stroke_kw(3)), circle(50, 61 + dy, 4.5, fill=INK),
          path(P("M", 30, 66 + dy, "L", 10, 74 + dy, "L", 30, 80 + dy, "Z"), fill="#ffb13b", **O4),
          ellipse(44, 82 + dy, 7, 4, fill="#ff9a8a", opacity=0.7),
          path(P("M", 74, 34 + dy, "Q", 72, 18 + dy, 86, 14 + dy, "Q", 82, 26 + dy, 90, 34 + dy),
               fill="#3a86c4", **O4))
    if flap:
        d.add(path(P("M", 80, 64 + dy, "Q", 96, 10 + dy, 136, 12 + dy, "Q", 120, 46 + dy, 100,
                     74 + dy, "Z"), fill=soft(d, "#7fd0ff", "#3a86c4"), **O4))
    else:
        d.add(path(P("M", 80, 70 + dy, "Q", 110, 64 + dy, 128, 90 + dy, "Q", 100, 104 + dy, 80,
                     92 + dy, "Z"), fill=soft(d, "#7fd0ff", "#3a86c4"), **O4))
    return d


# The bird's branch: it reaches in from the right edge of the playground, past the slide, and
# holds a woven nest in which the bird sits on its egg. Two pictures of the same size drawn at
# the same place: the branch with the back of the nest behind the bird, and the nest's front lip
# over the egg's lower half. On both, the egg's resting place (the bird's local (0.11, -0.74))
# is at (115, 80), 0.45 left of and 0.05 above the picture's centre.
NEST_W, NEST_H = 320, 170
BARK_HI, BARK, BARK_LO = "#c8925a", "#a8703e", "#7c4f2a"
STRAW_HI, STRAW, STRAW_LO = "#f3cf83", "#d9a95a", "#b07c38"


def bird_branch():
    d = Doc(NEST_W, NEST_H)
    bark = soft(d, BARK_HI, BARK_LO)
    leaf = soft(d, "#8fd46a", "#4f9e3a")
    # the bough, from beyond the right edge to under the nest, with a twig up and one down
    d.add(path(P("M", 330, 78, "Q", 260, 92, 200, 108, "Q", 150, 122, 96, 128, "L", 94, 142,
                 "Q", 156, 140, 206, 126, "Q", 262, 112, 330, 104, "Z"), fill=bark, **O6),
          path(P("M", 250, 104, "Q", 262, 70, 288, 52), fill="none", **stroke_kw(12)),
          path(P("M", 250, 104, "Q", 262, 70, 288, 52), fill="none", stroke=BARK,
               stroke_width=5, stroke_linecap="round"),
          path(P("M", 122, 136, "Q", 104, 150, 82, 158), fill="none", **stroke_kw(10)),
          path(P("M", 122, 136, "Q", 104, 150, 82, 158), fill="none", stroke=BARK,
               stroke_width=4, stroke_linecap="round"))
    for cx, cy, rot in ((292, 40, -30), (304, 66, 25), (226, 92, -60), (78, 160, 40)):
        d.add(ellipse(cx, cy, 20, 10, fill=leaf, transform="rotate(%d %d %d)" % (rot, cx, cy),
                      **O4))
    # the back of the nest: the inside of the cup, darker straw
    d.add(ellipse(115, 88, 72, 20, fill=soft(d, STRAW_LO, "#8a5c28"), **O4))
    return d


def nest_front():
    d = Doc(NEST_W, NEST_H)
    straw = soft(d, STRAW_HI, STRAW_LO)
    d.add(path(P("M", 40, 88, "Q", 44, 134, 115, 138, "Q", 186, 134, 190, 88, "Q", 150, 104,
                 115, 104, "Q", 80, 104, 40, 88, "Z"), fill=straw, **O6))
    # woven straws across the lip
    for i, (x1, y1, x2, y2) in enumerate(((54, 100, 96, 124), (80, 106, 130, 130),
                                          (112, 108, 160, 126), (140, 104, 180, 116),
                                          (60, 116, 104, 106), (100, 128, 150, 108),
                                          (140, 124, 178, 102))):
        d.add(line(x1, y1, x2, y2, stroke=STRAW_LO if i % 2 else STRAW_HI, stroke_width=3.5,
                   stroke_linecap="round"))
    d.add(path(P("M", 40, 88, "Q", 80, 104, 115, 104, "Q", 150, 104, 190, 88), fill="none",
               **stroke_kw(6)))
    return d


def egg():
    d = Doc(60, 76)
    d.add(path(P("M", 30, 8, "Q", 54, 8, 54, 46, "Q", 54, 68, 30, 68, "Q", 6, 68, 6, 46, "Q", 6,
                 8, 30, 8, "Z"), fill=d.rad([(0, WHITE), (1, "#f3e6cf")], 38, 32, 70), **O4),
          circle(22, 40, 3.5, fill="#d9c29c"), circle(38, 30, 3, fill="#d9c29c"),
          circle(36, 52, 2.5, fill="#d9c29c"),
          ellipse(20, 24, 6, 9, fill=WHITE, opacity=0.9, transform="rotate(20 20 24)"))
    return d


def egg_splat():
    d = Doc(160, 110)
    d.add(path(P("M", 30, 50, "Q", 20, 24, 50, 30, "Q", 60, 6, 84, 26, "Q", 110, 8, 118, 36,
                 "Q", 148, 40, 132, 64, "Q", 144, 92, 110, 86, "Q", 96, 106, 72, 90, "Q", 44,
                 104, 40, 80, "Q", 10, 80, 30, 50, "Z"), fill="#fffaf0", **O4),
          circle(146, 24, 7, fill="#fffaf0", **stroke_kw(3)),
          circle(16, 96, 6, fill="#fffaf0", **stroke_kw(3)),
          circle(80, 58, 24, fill=d.rad([(0, "#ffe27a"), (1, "#f5a623")], 40, 35, 70), **O4),
          ellipse(72, 50, 7, 4, fill=WHITE, opacity=0.8))
    d.add(path(P("M", 22, 20, "L", 34, 36, "L", 40, 18, "Z"), fill="#f3e6cf", **stroke_kw(3)))
    return d


def rock():
    d = Doc(220, 140)
    d.add(path(P("M", 16, 124, "Q", 10, 70, 50, 46, "Q", 80, 16, 120, 24, "Q", 170, 26, 190,
                 64, "Q", 212, 96, 204, 124, "Z"), fill=d.rad([(0, "#c3c8cf"), (1, "#7e8692")],
                                                        40, 30, 75), **O),
          path(P("M", 60, 60, "Q", 86, 40, 116, 44), fill="none", stroke=WHITE, stroke_width=6,
               opacity=0.45, stroke_linecap="round"),
          path(P("M", 130, 80, "L", 150, 96, "L", 146, 114), fill="none",
               **stroke_kw(4, "#6b737e")),
          path(P("M", 10, 126, "Q", 40, 116, 70, 124, "Q", 110, 114, 150, 124, "Q", 180, 116,
                 210, 126), fill="none", **stroke_kw(6, "#5cb85c")))
    return d


# ------------------------------------------------------------------ main room and toys

def tv(on=False):
    """The TV: the letters are drawn by the game on the screen, centred 22 units above the
    picture's centre."""
    d = Doc(320, 280)
    d.add(line(130, 44, 96, 8, **stroke_kw(6)), line(190, 44, 226, 8, **stroke_kw(6)),
          circle(96, 8, 7, fill="#ef6b63", **O4) if False else circle(94, 10, 6, fill="#ef6b63",
                                                                     **O4),
          circle(228, 10, 6, fill="#ef6b63", **O4),
          rect(100, 232, 30, 34, 8, fill="#8a5a2b", **O4),
          rect(190, 232, 30, 34, 8, fill="#8a5a2b", **O4),
          rect(14, 40, 292, 200, 26, fill=soft(d, "#ffb36b", "#e07b39"), **O))
    if on:
        scr = d.rad([(0, "#e9fbff"), (0.6, "#9fe3ff"), (1, "#5ab0e8")], 50, 45, 70)
    else:
        scr = d.lin([(0, "#5b6270"), (1, "#2f3440")], 0, 0, 100, 100)
    d.add(rect(36, 60, 208, 160, 18, fill=scr, **O4))
    if on:
        for cx, cy, col in ((60, 84, "#ffd166"), (220, 88, "#ef6b63"), (70, 196, "#7bd389"),
                            (214, 196, "#8e7cf0")):
            d.add(path(rounded_star_path(cx, cy, 10, 5), fill=col))
    else:
        d.add(path(P("M", 56, 80, "L", 120, 80, "L", 56, 140, "Z"), fill=WHITE, opacity=0.15))
    d.add(circle(276, 96, 12, fill="#ffd166", **O4), circle(276, 134, 12, fill="#7bd389", **O4),
          rect(262, 164, 28, 44, 6, fill="#c9662d", **stroke_kw(3)))
    for y in (172, 182, 192, 202):
        d.add(line(266, y, 286, y, stroke="#8f4520", stroke_width=2))
    return d


def toy_car():
    d = Doc(180, 120)
    d.add(path(P("M", 14, 84, "L", 14, 62, "Q", 16, 50, 34, 48, "L", 52, 20, "Q", 56, 14, 66, 14,
                 "L", 118, 14, "Q", 128, 14, 134, 24, "L", 150, 48, "Q", 168, 50, 168, 66, "L",
                 168, 84, "Z"), fill=soft(d, "#ff8f86", "#d9534f"), **O6),
          path(P("M", 62, 24, "L", 88, 24, "L", 88, 48, "L", 48, 48, "Z"), fill="#bfe9ff",
               **O4),
          path(P("M", 98, 24, "L", 122, 24, "L", 138, 48, "L", 98, 48, "Z"), fill="#bfe9ff",
               **O4),
          circle(50, 88, 20, fill=INK, **O4), circle(50, 88, 8, fill=SILVER),
          circle(134, 88, 20, fill=INK, **O4), circle(134, 88, 8, fill=SILVER),
          ellipse(160, 62, 6, 8, fill="#ffd166", **stroke_kw(3)))
    return d


def toy_robot():
    d = Doc(150, 200)
    metal = soft(d, "#cfe3f2", "#8fb0c8", horizontal=True)
    d.add(line(75, 30, 75, 10, **stroke_kw(5)), circle(75, 10, 7, fill="#ef6b63", **O4),
          rect(34, 28, 82, 62, 16, fill=metal, **O6),
          circle(56, 56, 11, fill=WHITE, **O4), circle(94, 56, 11, fill=WHITE, **O4),
          circle(58, 57, 5, fill=INK), circle(96, 57, 5, fill=INK),
          rect(58, 74, 34, 8, 4, fill="#5a6b78"),
          rect(10, 100, 20, 54, 10, fill=metal, **O4), rect(120, 100, 20, 54, 10, fill=metal,
                                                          **O4),
          rect(28, 92, 94, 76, 16, fill=metal, **O6),
          rect(50, 108, 50, 30, 8, fill="#9ff0d8", **O4),
          circle(62, 150, 6, fill="#ffd166", **stroke_kw(3)),
          circle(88, 150, 6, fill="#ef6b63", **stroke_kw(3)),
          rect(40, 166, 26, 26, 8, fill="#5a6b78", **O4),
          rect(84, 166, 26, 26, 8, fill="#5a6b78", **O4))
    return d


def spinning_top():
    d = Doc(130, 150)
    d.add(line(65, 8, 65, 34, **stroke_kw(10)),
          line(65, 8, 65, 34, stroke="#c98a4b", stroke_width=5, stroke_linecap="round"),
          path(P("M", 12, 60, "Q", 65, 20, 118, 60, "Q", 110, 100, 65, 140, "Q", 20, 100, 12,
                 60, "Z"), fill=soft(d, "#ffd166", "#f08a24"), **O6))
    for col, y0, y1 in (("#ef6b63", 52, 62), ("#5ab0e8", 76, 86)):
        d.add(path(P("M", 16, y0, "Q", 65, y0 - 24, 114, y0, "L", 108, y1 + 6, "Q", 65, y1 - 14,
                     22, y1 + 6, "Z"), fill=col))
    d.add(path(P("M", 12, 60, "Q", 65, 20, 118, 60, "Q", 110, 100, 65, 140, "Q", 20, 100, 12,
                 60, "Z"), fill="none", **O6))
    return d


def toy_blocks():
    d = Doc(190, 170)
    def block(x, y, s, col, dot):
        return [rect(x, y, s, s, 10, fill=col, **O6),
                rect(x + 12, y + 12, s - 24, s - 24, 6, fill=WHITE, opacity=0.45)] + dot(x, y, s)
    d.add(block(14, 84, 74, "#5ab0e8", lambda x, y, s: [circle(x + s / 2, y + s / 2, 10,
                                                               fill="#3a86c4")]),
          block(96, 84, 74, "#7bd389", lambda x, y, s: [path(rounded_star_path(
              x + s / 2, y + s / 2, 16, 8), fill="#3a9a5a")]),
          block(56, 10, 74, "#ef6b63", lambda x, y, s: [path(P(
              "M", x + s / 2, y + 24, "L", x + s - 22, y + s - 22, "L", x + 22, y + s - 22,
              "Z"), fill="#c94a45", stroke="#c94a45", stroke_width=4, stroke_linejoin="round")]))
    return d


def plant():
    d = Doc(170, 240)
    leaf = soft(d, "#8fe08a", "#3a9a5a")
    for x, y, rot in ((60, 90, -40), (110, 84, 40), (84, 56, 0), (48, 130, -70),
                      (122, 126, 70)):
        d.add(ellipse(x, y, 22, 46, fill=leaf, transform="rotate(%d %d %d)" % (rot, x, y),
                      **O4))
    d.add(path(P("M", 36, 150, "L", 134, 150, "L", 120, 226, "L", 50, 226, "Z"),
               fill=soft(d, "#ffb36b", "#d0682a"), **O6),
          rect(28, 140, 114, 22, 8, fill="#e07b39", **O4))
    return d


def bucket():
    d = Doc(150, 150)
    d.add(path(P("M", 30, 50, "Q", 75, -6, 120, 50), fill="none", **stroke_kw(6)),
          path(P("M", 24, 50, "L", 126, 50, "L", 112, 138, "L", 38, 138, "Z"),
               fill=soft(d, "#8fd3ff", "#3a86c4", horizontal=True), **O6),
          ellipse(75, 50, 51, 12, fill="#3a6fa8", **O4),
          path(rounded_star_path(75, 96, 18, 9), fill="#ffd166", **stroke_kw(3)))
    return d


def kite():
    d = Doc(170, 240)
    d.add(path(P("M", 85, 160, "Q", 60, 190, 90, 206, "Q", 120, 220, 96, 236), fill="none",
               **stroke_kw(4)))
    for y, col in ((190, "#ef6b63"), (212, "#ffd166")):
        d.add(path(P("M", 84, y, "L", 72, y - 8, "L", 72, y + 8, "Z"), fill=col, **O4))
    d.add(polygon([(85, 10), (158, 84), (85, 164), (12, 84)], fill="#5ab0e8", **O6),
          polygon([(85, 10), (158, 84), (85, 84)], fill="#ef6b63"),
          polygon([(85, 84), (12, 84), (85, 164)], fill="#ffd166"),
          polygon([(85, 10), (158, 84), (85, 164), (12, 84)], fill="none", **O6),
          line(85, 14, 85, 160, **stroke_kw(3)), line(16, 84, 154, 84, **stroke_kw(3)))
    return d


def beach_ball():
    d = Doc(130, 130)
    cols = ("#ef6b63", WHITE, "#ffd166", WHITE, "#5ab0e8", WHITE)
    for i, col in enumerate(cols):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        d.add(path(P("M", 65, 65, "L", 65 + 54 * math.cos(a0), 65 + 54 * math.sin(a0), "A", 54,
                     54, 0, 0, 1, 65 + 54 * math.cos(a1), 65 + 54 * math.sin(a1), "Z"),
                   fill=col))
    d.add(circle(65, 65, 12, fill=WHITE, **stroke_kw(3)), circle(65, 65, 54, fill="none", **O6),
          ellipse(46, 40, 14, 8, fill=WHITE, opacity=0.7, transform="rotate(-35 46 40)"))
    return d


# ------------------------------------------------------------------ wardrobe

def wardrobe_stand():
    """A round lilac podium with a gold rim; Cubby's soles stand 0.48 above the picture's
    centre (the middle of its top)."""
    d = Doc(300, 150)
    side = soft(d, "#c9a6e8", "#8f66b8", horizontal=True)
    top = d.rad([(0, "#f6ecff"), (0.7, "#e2ccf5"), (1, "#c7a3e6")], 50, 40, 60)
    d.add(ellipse(150, 118, 140, 26, fill="#5a3a22", opacity=0.18),
          path(P("M", 12, 27, "L", 12, 100, "Q", 150, 146, 288, 100, "L", 288, 27, "Z"),
               fill=side, **O6),
          path(P("M", 14, 88, "Q", 150, 132, 286, 88), fill="none", stroke="#ffd166",
               stroke_width=7, stroke_linecap="round"),
          ellipse(150, 27, 138, 22, fill=top, **O6),
          ellipse(150, 27, 104, 14, fill="none", stroke=WHITE, stroke_width=4, opacity=0.7))
    return d


ITEMS = [
    # bathroom
    ("toothBrush", toothbrush, "toothbrush (object \"ToothBrush\"), head at the right; slides "
     "sideways"),
    ("toothpaste", toothpaste, "toothpaste tube, cap at the right"),
    ("soap", soap, "bar of soap with bubbles"),
    ("sponge", sponge, "the scrub (object \"Sponge\") that puts soap on the pet"),
    ("bubble", bubble, "one soap bubble, for the sponge's foam particles"),
    ("foam", foam, "a soap patch on the pet (the \"paste\" spots the sponge reveals)"),
    ("toothpasteFoam", toothpaste_foam, "toothpaste foam round the mouth while brushing"),
    ("dirt", dirt, "a mud spot, for a dirty pet"),
    ("showerHead", shower_head, "hand shower (object \"Shower\"): spray face down at "
     "(-0.10, -0.22) from the centre, handle to the upper right"),
    ("showerGlow", shower_glow, "hint glow over the shower head (same size and centre)"),
    ("waterDrop", water_drop, "one water drop, for the shower's particles"),
    ("showerWater", shower_water, "falling water stream for the shower canvas; top centre "
     "under the spray face"),
    ("showerCurtain", shower_curtain, "shower curtain on its rail, for the shower canvas"),
    ("towel", towel, "the towel the pet wears: centre it on the body, between body and arms"),
    ("towelHanging", towel_hanging, "a towel on a wall rail"),
    ("toilet", toilet, "toilet, front view, lid up"),
    ("toiletDoor", toilet_door, "sliding door over the toilet (object \"ToiletDoor\"), "
     "handle on its left edge"),
    ("toiletDoorGlow", toilet_door_glow, "hint glow for the door (child \"ToiletDoorGlow\", "
     "same size and centre)"),
    ("flush", flush, "flush button (object \"Flush\")"),
    ("flushGlow", flush_glow, "hint glow round the flush button (child \"FlushGlow\", same "
     "centre)"),
    ("rubberDuck", rubber_duck, "rubber duck toy"),
    # bedroom
    ("clock", lambda: clock(False), "alarm clock (object \"Clock\") at rest"),
    ("clockRinging", lambda: clock(True), "alarm clock ringing (same size; swap or alternate "
     "with clock)"),
    ("lamp", lambda: lamp(True), "bedside lamp, lit (with its soft light)"),
    ("lampOff", lambda: lamp(False), "bedside lamp, off (same size)"),
    ("lightSwitch", lambda: light_switch(True), "wall light switch, on"),
    ("lightSwitchOff", lambda: light_switch(False), "wall light switch, off (same size)"),
    # gym
    ("treadmill", treadmill, "treadmill, side view, console at the right; the belt top is 2.00 "
     "below its centre (at the gym spot (0, -0.5) the belt is at world y -2.5)"),
    ("treadmillRolling", lambda: treadmill(20), "the treadmill with its belt's stripes moved "
     "back half a step (same size): with treadmill.svg, the two frames of the running belt"),
    ("dumbbell", dumbbell, "dumbbell"),
    ("kettlebell", kettlebell, "kettlebell"),
    ("gymBall", gym_ball, "exercise ball"),
    # playground
    ("football", football, "football (object \"Football\")"),
    ("trampoline", trampoline, "trampoline, side view; the jumping bed is 0.28 above its "
     "centre"),
    ("bird", lambda: bird(False), "bird (object \"Bird\"), facing left, wing down"),
    ("birdFlap", lambda: bird(True), "bird with its wing up (same size), for flapping"),
    ("egg", egg, "the egg the bird drops (object \"Egg\"); at the bird's local (0.11, -0.74) it "
     "hangs under its feet"),
    ("eggSplat", egg_splat, "a broken egg, shown where it lands"),
    # wardrobe
    ("wardrobeStand", wardrobe_stand, "the wardrobe's round podium; Cubby's soles stand 0.48 "
     "above its centre"),
    ("birdBranch", bird_branch, "the bird's branch from the right edge, with the back of its "
     "nest; the egg's place in the nest is 0.45 left of and 0.05 above its centre"),
    ("nestFront", nest_front, "the nest's front lip (same size and place as birdBranch), "
     "drawn over the egg's lower half"),
    ("rock", rock, "the rock (object \"Rock\"), with grass at its foot"),
    ("bucket", bucket, "sand bucket toy"),
    ("kite", kite, "kite toy"),
    ("beachBall", beach_ball, "beach ball toy"),
    # main room
    ("tvOff", lambda: tv(False), "TV, screen off; the screen's centre is 0.22 above the "
     "picture's centre (letters go there)"),
    ("tvOn", lambda: tv(True), "TV, screen on (same size); a light screen for the letters"),
    ("toyCar", toy_car, "toy car"),
    ("toyRobot", toy_robot, "toy robot"),
    ("spinningTop", spinning_top, "spinning top"),
    ("toyBlocks", toy_blocks, "stack of toy blocks"),
    ("plant", plant, "potted plant"),
]


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("props/%s.svg" % name, fn(), note)
