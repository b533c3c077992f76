"""Small effects (particles), the coin and the sleep-energy bar."""
import math

from svgkit import (WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, stroke_kw)

O = stroke_kw(8)
O6 = stroke_kw(6)
O4 = stroke_kw(4)
STAR_HI, STAR, STAR_LO = "#fff6a8", "#ffd23f", "#f0a020"


def star(size=80, outline=5):
    d = Doc(size, size)
    c = size / 2
    d.add(path(rounded_star_path(c, c * 1.04, c * 0.86, c * 0.42),
               fill=d.rad([(0, STAR_HI), (0.6, STAR), (1, STAR_LO)], 45, 40, 60),
               **stroke_kw(outline)),
          ellipse(c * 0.82, c * 0.78, c * 0.16, c * 0.1, fill=WHITE, opacity=0.8,
                  transform="rotate(-30 %s %s)" % (c * 0.82, c * 0.78)))
    return d


def sparkle():
    d = Doc(80, 80)
    d.add(path(P("M", 40, 4, "Q", 44, 36, 76, 40, "Q", 44, 44, 40, 76, "Q", 36, 44, 4, 40, "Q",
                 36, 36, 40, 4, "Z"), fill=d.rad([(0, WHITE), (1, "#fff27a")])),
          circle(40, 40, 6, fill=WHITE))
    return d


def star_ring():
    """Three stars on a circle, for the head-hit stars and the stars after a wash; it spins
    about its centre."""
    d = Doc(240, 240)
    d.add(ellipse(120, 120, 96, 96, fill="none", stroke="#fff27a", stroke_width=4, opacity=0.5))
    for k, s in enumerate((34, 28, 24)):
        a = math.radians(-90 + k * 120)
        x, y = 120 + 96 * math.cos(a), 120 + 96 * math.sin(a)
        d.add(path(rounded_star_path(x, y, s, s * 0.48), fill=d.rad([(0, STAR_HI), (0.6, STAR),
                                                                    (1, STAR_LO)]),
                   **O4))
    return d


def heart():
    d = Doc(80, 76)
    d.add(path(P("M", 40, 68, "C", 8, 46, 4, 26, 14, 16, "C", 24, 6, 36, 10, 40, 22, "C", 44, 10,
                 56, 6, 66, 16, "C", 76, 26, 72, 46, 40, 68, "Z"),
               fill=d.rad([(0, "#ffb3c6"), (1, "#f04a6e")], 40, 35, 65), **O4),
          ellipse(24, 26, 7, 5, fill=WHITE, opacity=0.8, transform="rotate(-35 24 26)"))
    return d


def z_letter(x, y, s, width):
    return path(P("M", x, y, "L", x + s, y, "L", x, y + s, "L", x + s, y + s), fill="none",
                **stroke_kw(width, "#7f6fe0"))


def zzz():
    d = Doc(140, 140)
    for x, y, s, w in ((12, 84, 40, 9), (62, 46, 30, 7.5), (100, 14, 22, 6)):
        d.add(path(P("M", x, y, "L", x + s, y, "L", x, y + s, "L", x + s, y + s), fill="none",
                   **stroke_kw(w + 6, WHITE)),
              z_letter(x, y, s, w))
    return d


def z_single():
    d = Doc(60, 60)
    d.add(path(P("M", 14, 14, "L", 46, 14, "L", 14, 46, "L", 46, 46), fill="none",
               **stroke_kw(14, WHITE)),
          z_letter(14, 14, 32, 8))
    return d


def fart_cloud():
    d = Doc(180, 130)
    puffs = ((52, 74, 34), (92, 56, 40), (132, 74, 32), (74, 94, 28), (116, 96, 26))
    for cx, cy, r in puffs:
        d.add(circle(cx, cy, r + 5, fill="#6f9a3a", opacity=0.9))
    for cx, cy, r in puffs:
        d.add(circle(cx, cy, r, fill=d.rad([(0, "#e2f5a6"), (1, "#a8d35a")], 40, 35, 70)))
    d.add(circle(24, 40, 9, fill="#c8e67e", **stroke_kw(3, "#6f9a3a")),
          circle(160, 30, 7, fill="#c8e67e", **stroke_kw(3, "#6f9a3a")),
          path(P("M", 76, 50, "Q", 84, 42, 92, 50), fill="none", **stroke_kw(4, "#6f9a3a")),
          path(P("M", 100, 50, "Q", 108, 42, 116, 50), fill="none", **stroke_kw(4, "#6f9a3a")))
    return d


def confetti(kind):
    d = Doc(40, 40)
    col = {"1": "#ef6b63", "2": "#5ab0e8", "3": "#ffd166", "4": "#7bd389", "5": "#b58cf0",
           "6": "#ff9fc6"}[kind]
    if kind in ("1", "4"):
        d.add(rect(8, 13, 24, 14, 3, fill=col, transform="rotate(20 20 20)"))
    elif kind in ("2", "5"):
        d.add(circle(20, 20, 11, fill=col))
    elif kind == "3":
        d.add(polygon([(20, 6), (34, 32), (6, 32)], fill=col, stroke=col, stroke_width=3,
                      stroke_linejoin="round"))
    else:
        d.add(path(P("M", 6, 26, "Q", 13, 8, 20, 20, "Q", 27, 32, 34, 14), fill="none",
                   stroke=col, stroke_width=6, stroke_linecap="round"))
    return d


def music_note():
    d = Doc(80, 90)
    d.add(path(P("M", 30, 68, "L", 30, 16, "L", 66, 8, "L", 66, 58), fill="none",
               **stroke_kw(9)),
          ellipse(22, 70, 14, 10, fill="#8e7cf0", transform="rotate(-20 22 70)", **O4),
          ellipse(58, 60, 14, 10, fill="#8e7cf0", transform="rotate(-20 58 60)", **O4),
          path(P("M", 30, 16, "L", 66, 8, "L", 66, 20, "L", 30, 28, "Z"), fill="#8e7cf0", **O4))
    return d


def coin_body(d, cx, cy, r, outline=7):
    out = [circle(cx, cy, r, fill=d.rad([(0, "#fff3a0"), (0.55, "#f8c93a"), (1, "#e09a18")],
                                         38, 32, 70), **stroke_kw(outline)),
           circle(cx, cy, r * 0.74, fill="none", stroke="#d98c12", stroke_width=r * 0.07),
           ]
    # a paw print stamped on the coin, the house's mark
    s = r / 50.0
    col = "#e8a21c"
    out += [ellipse(cx, cy + 10 * s, 14 * s, 11 * s, fill=col),
            circle(cx - 17 * s, cy - 6 * s, 6 * s, fill=col),
            circle(cx - 6 * s, cy - 15 * s, 6 * s, fill=col),
            circle(cx + 6 * s, cy - 15 * s, 6 * s, fill=col),
            circle(cx + 17 * s, cy - 6 * s, 6 * s, fill=col),
            ellipse(cx - r * 0.42, cy - r * 0.5, r * 0.18, r * 0.1, fill=WHITE, opacity=0.85,
                    transform="rotate(-40 %s %s)" % (cx - r * 0.42, cy - r * 0.5))]
    return out


def coin():
    d = Doc(120, 120)
    d.add(coin_body(d, 60, 60, 52))
    return d


def coin_glow():
    d = Doc(240, 240)
    d.add(circle(120, 120, 116, fill=d.rad([(0, "#fff6a8", 0.9), (0.5, "#ffe27a", 0.45),
                                             (1, "#ffe27a", 0)])))
    for k in range(12):
        a = math.radians(k * 30)
        a0, a1 = a - math.radians(6), a + math.radians(6)
        d.add(polygon([(120 + 40 * math.cos(a), 120 + 40 * math.sin(a)),
                       (120 + 112 * math.cos(a0), 120 + 112 * math.sin(a0)),
                       (120 + 112 * math.cos(a1), 120 + 112 * math.sin(a1))], fill="#fff6a8",
                      opacity=0.5))
    return d


def energy_bar_frame():
    """The bar's holder: a lightning bolt at the left, a slot for the fill at the right.
    The slot is 400 x 44 with its centre 50 units right of the frame's centre."""
    d = Doc(540, 110)
    d.add(rect(8, 8, 524, 94, 47, fill=d.lin([(0, "#fff8e4"), (1, "#f3dfb4")]), **O),
          rect(100, 33, 400, 44, 22, fill="#6b5a4a"),
          rect(104, 37, 392, 12, 6, fill="#5a4a3c"),
          circle(56, 55, 36, fill=d.rad([(0, "#fff6a8"), (1, "#f5b930")], 40, 35, 70), **O6),
          polygon([(62, 28), (40, 60), (56, 60), (48, 84), (74, 48), (58, 48)], fill=WHITE,
                  **stroke_kw(4)))
    return d


def energy_bar_fill():
    """Fills the frame's slot; shown as a horizontal fill from the left."""
    d = Doc(400, 44)
    d.add(rect(0, 0, 400, 44, 22, fill=d.lin([(0, "#b6f07a"), (0.5, "#5cc94a"),
                                               (1, "#2f9a3a")])),
          rect(14, 7, 372, 10, 5, fill=WHITE, opacity=0.5))
    return d


ITEMS = [
    ("star", lambda: star(80, 5), "small star: head-hit stars, blinking stars, sparkles"),
    ("sparkle", sparkle, "four-point twinkle"),
    ("starRing", star_ring, "three stars on a ring (spin it about its centre): head stars, "
     "stars after a wash"),
    ("heart", heart, "heart"),
    ("zzz", zzz, "sleep \"Zzz\" (three letters drawn as shapes)"),
    ("z", z_single, "one sleep \"Z\", for the sleep particles"),
    ("fartCloud", fart_cloud, "fart cloud"),
    ("confetti1", lambda: confetti("1"), "confetti: red strip"),
    ("confetti2", lambda: confetti("2"), "confetti: blue dot"),
    ("confetti3", lambda: confetti("3"), "confetti: yellow triangle"),
    ("confetti4", lambda: confetti("4"), "confetti: green strip"),
    ("confetti5", lambda: confetti("5"), "confetti: purple dot"),
    ("confetti6", lambda: confetti("6"), "confetti: pink squiggle"),
    ("musicNote", music_note, "music note, for dancing and playing"),
    ("coin", coin, "golden coin (the sleep bonus coin, coin particles)"),
    ("coinGlow", coin_glow, "soft glow with rays to put behind a coin"),
    ("energyBarFrame", energy_bar_frame, "sleep-energy bar holder; the fill slot (400 x 44) "
     "is centred 0.50 right of its centre"),
    ("energyBarFill", energy_bar_fill, "sleep-energy bar fill (horizontal fill, origin left)"),
]


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("props/%s.svg" % name, fn(), note)
