"""The fourteen performances' props: instruments, their sticks and the singing microphone."""
import math

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    stroke_kw)

O = stroke_kw(8)
O6 = stroke_kw(6)
O4 = stroke_kw(4)

RED, RED_LO = "#ef6b63", "#c94a45"
BLUE, BLUE_LO = "#5ab0e8", "#3a86c4"
GOLD_HI, GOLD, GOLD_LO = "#fff0a0", "#f5c842", "#d99a1e"
WOOD_HI, WOOD, WOOD_LO = "#e9b277", "#c98a4b", "#93602f"
CREAM = "#fff3d6"
SILVER_HI, SILVER, SILVER_LO = "#ffffff", "#d5dde6", "#9aa8b6"
INK = "#3b2f2a"


def gold(d, vertical=True):
    return d.lin([(0, GOLD_HI), (0.45, GOLD), (1, GOLD_LO)], 0, 0, 0 if vertical else 100,
                 100 if vertical else 0)


def wood(d, angle=0):
    return d.lin([(0, WOOD_HI), (1, WOOD_LO)], 0, 0, 100 if angle else 0, 0 if angle else 100)


def silver(d):
    return d.lin([(0, SILVER_HI), (0.5, SILVER), (1, SILVER_LO)])


def drums():
    d = Doc(380, 320)
    # cymbal on its stand (left) and the hi-hat stand (right)
    d.add(line(62, 300, 62, 84, **stroke_kw(7, "#8d98a5")),
          line(62, 300, 34, 312, **stroke_kw(6, "#8d98a5")),
          line(62, 300, 90, 312, **stroke_kw(6, "#8d98a5")),
          ellipse(62, 80, 58, 13, fill=gold(d), **O6),
          circle(62, 74, 6, fill=GOLD_LO, **O4))
    d.add(line(318, 300, 318, 96, **stroke_kw(7, "#8d98a5")),
          ellipse(318, 92, 50, 11, fill=gold(d), **O6))
    # bass drum
    shell = d.lin([(0, "#ff8f86"), (1, RED_LO)], 0, 0, 100, 100)
    d.add(circle(190, 210, 96, fill=shell, **O),
          circle(190, 210, 74, fill=d.rad([(0, "#ffffff"), (1, CREAM)], 40, 35, 70), **O4))
    # paw print on the front head
    d.add(ellipse(190, 226, 24, 20, fill=RED),
          circle(164, 196, 9, fill=RED), circle(182, 184, 9, fill=RED),
          circle(200, 184, 9, fill=RED), circle(217, 196, 9, fill=RED))
    for a in range(0, 360, 45):
        x = 190 + 86 * math.cos(math.radians(a))
        y = 210 + 86 * math.sin(math.radians(a))
        d.add(circle(x, y, 5, fill=SILVER, **stroke_kw(2.5)))
    # toms sitting on the bass drum
    tom = d.lin([(0, "#8fd0f7"), (1, BLUE_LO)], 0, 0, 100, 0)
    for cx, w in ((140, 52), (240, 52)):
        d.add(rect(cx - w, 92, 2 * w, 48, 10, fill=tom, **O6),
              ellipse(cx, 92, w, 14, fill=CREAM, **O6))
    # snare in front (left)
    d.add(rect(28, 220, 92, 54, 10, fill=d.lin([(0, "#ffd27a"), (1, "#e0992e")], 0, 0, 100, 0),
               **O6),
          ellipse(74, 220, 46, 13, fill=CREAM, **O6),
          line(74, 274, 74, 312, **stroke_kw(7, "#8d98a5")))
    return d


def stick(length=120, back=24, head="tip", head_color=WOOD_HI, shaft=WOOD):
    """A stick lying to the right of its grip; the grip is the picture's centre."""
    half_w = length + 18
    d = Doc(2 * half_w, 60)
    cx, cy = half_w, 30
    shaft_fill = d.lin([(0, WOOD_HI), (1, shaft)])
    d.add(path(P("M", cx - back, cy - 5, "L", cx + length - 8, cy - 3.5, "L", cx + length - 8,
                 cy + 3.5, "L", cx - back, cy + 5, "Z"), fill=shaft_fill, **O4))
    if head == "tip":
        d.add(ellipse(cx + length - 6, cy, 9, 6, fill=head_color, **O4))
    else:
        d.add(circle(cx + length - 2, cy, 15, fill=d.rad([(0, WHITE), (1, head_color)], 35, 30,
                                                         70), **O6))
    d.add(rect(cx - back - 2, cy - 7, 30, 14, 7, fill="#7a4b25", **O4))
    return d


def synthesizer():
    d = Doc(400, 250)
    # X stand
    d.add(line(90, 130, 310, 240, **stroke_kw(10, "#6b7480")),
          line(310, 130, 90, 240, **stroke_kw(10, "#6b7480")),
          line(70, 240, 110, 240, **stroke_kw(10, "#6b7480")),
          line(290, 240, 330, 240, **stroke_kw(10, "#6b7480")))
    body = d.lin([(0, "#8e7cf0"), (1, "#5b49c4")])
    d.add(rect(14, 40, 372, 104, 18, fill=body, **O))
    # panel: knobs and a little screen
    d.add(rect(36, 54, 80, 26, 6, fill="#9ff0d8", **O4))
    for i, col in enumerate(("#ffd166", "#ef6b63", "#5ab0e8", "#7bd389")):
        d.add(circle(150 + i * 34, 67, 10, fill=col, **O4))
    d.add(rect(300, 58, 66, 16, 8, fill="#3d2f8f", **O4))
    # keys
    d.add(rect(30, 88, 340, 48, 6, fill=WHITE, **O4))
    for i in range(1, 17):
        x = 30 + i * 20
        d.add(line(x, 90, x, 134, stroke="#b9b2c9", stroke_width=2))
    for i in range(16):
        if i % 7 in (2, 6):
            continue
        x = 30 + i * 20 + 14
        d.add(rect(x, 88, 12, 28, 3, fill=INK))
    return d


def violin():
    d = Doc(120, 260)
    body = d.rad([(0, "#f0a35c"), (1, "#a4561f")], 45, 40, 70)
    # body outline: two bouts and a waist
    d.add(path(P("M", 60, 88, "C", 24, 84, 22, 118, 36, 132, "C", 26, 140, 14, 158, 18, 186,
                 "C", 22, 222, 46, 236, 60, 236, "C", 74, 236, 98, 222, 102, 186, "C", 106, 158,
                 94, 140, 84, 132, "C", 98, 118, 96, 84, 60, 88, "Z"), fill=body, **O6))
    # f-holes, bridge, strings, chin rest
    d.add(path(P("M", 42, 150, "Q", 36, 166, 44, 182), fill="none", **stroke_kw(4, INK)),
          path(P("M", 78, 150, "Q", 84, 166, 76, 182), fill="none", **stroke_kw(4, INK)),
          rect(46, 170, 28, 6, 2, fill=CREAM, **stroke_kw(2.5)),
          ellipse(72, 222, 16, 9, fill=INK))
    # neck, fingerboard and scroll
    d.add(rect(53, 20, 14, 150, 6, fill=INK, **stroke_kw(3)),
          circle(60, 18, 12, fill=d.rad([(0, "#f0a35c"), (1, "#a4561f")]), **O6),
          line(40, 34, 80, 34, **stroke_kw(5, "#7a4b25")))
    for x in (56, 59, 62, 65):
        d.add(line(x, 30, x, 172, stroke="#f4f0e6", stroke_width=1.2))
    return d


def bow():
    d = Doc(270, 50)
    d.add(path(P("M", 16, 26, "Q", 135, 8, 252, 22), fill="none", **stroke_kw(7, "#8a4b1f")))
    d.add(line(22, 34, 248, 30, stroke="#fbf5e6", stroke_width=3.5, stroke_linecap="round"))
    d.add(path(P("M", 16, 26, "Q", 135, 8, 252, 22), fill="none", stroke="#c27a3a",
               stroke_width=3, stroke_linecap="round"),
          rect(10, 22, 26, 16, 5, fill=INK, **stroke_kw(3)),
          circle(252, 24, 6, fill=INK))
    return d


def guitar():
    d = Doc(170, 350)
    body = d.rad([(0, "#ffb36b"), (1, "#d0682a")], 40, 40, 70)
    d.add(path(P("M", 85, 150, "C", 45, 146, 34, 176, 46, 200, "C", 20, 214, 12, 248, 22, 278,
                 "C", 34, 318, 70, 334, 85, 334, "C", 100, 334, 136, 318, 148, 278,
                 "C", 158, 248, 150, 214, 124, 200, "C", 136, 176, 125, 146, 85, 150, "Z"),
               fill=body, **O6))
    d.add(circle(85, 240, 24, fill=INK, **O4),
          rect(62, 290, 46, 10, 4, fill="#7a4b25", **stroke_kw(3)))
    d.add(rect(77, 26, 16, 218, 4, fill="#7a4b25", **stroke_kw(3)))
    for y in range(48, 220, 24):
        d.add(line(78, y, 92, y, stroke=SILVER, stroke_width=2))
    d.add(rect(66, 8, 38, 40, 10, fill="#7a4b25", **O4))
    for y in (18, 30, 40):
        d.add(circle(60, y, 5, fill=SILVER, **stroke_kw(2)), circle(110, y, 5, fill=SILVER,
                                                                      **stroke_kw(2)))
    for x in (81, 84, 87, 90):
        d.add(line(x, 40, x, 294, stroke="#fbf5e6", stroke_width=1.2))
    return d


def guitar_amp():
    d = Doc(190, 180)
    d.add(rect(12, 14, 166, 156, 18, fill=d.lin([(0, "#5b5560"), (1, "#2f2a33")]), **O))
    d.add(rect(28, 30, 134, 26, 8, fill=GOLD, **O4))
    for i in range(4):
        d.add(circle(48 + i * 32, 43, 6, fill=INK))
    d.add(circle(95, 112, 46, fill="#1f1b22", **O4),
          circle(95, 112, 30, fill=d.rad([(0, "#6b6472"), (1, "#2f2a33")]), **O4),
          circle(95, 112, 10, fill="#8b8494"))
    return d


def trumpet():
    d = Doc(230, 110)
    br = gold(d)
    # tubing loop, bell and mouthpiece
    d.add(path(P("M", 40, 50, "L", 150, 50), fill="none", **stroke_kw(22)),
          path(P("M", 40, 50, "L", 150, 50), fill="none", stroke=GOLD, stroke_width=12,
               stroke_linecap="round"),
          rect(66, 58, 84, 30, 15, fill="none", **stroke_kw(18)),
          rect(66, 58, 84, 30, 15, fill="none", stroke=GOLD_LO, stroke_width=9))
    d.add(path(P("M", 140, 42, "L", 200, 14, "Q", 214, 50, 200, 86, "L", 140, 58, "Z"),
               fill=br, **O6),
          ellipse(203, 50, 10, 36, fill=GOLD_LO, **O4))
    for x in (84, 104, 124):
        d.add(rect(x - 6, 22, 12, 26, 4, fill=br, **O4), ellipse(x, 22, 9, 4, fill=SILVER,
                                                                  **stroke_kw(3)))
    d.add(path(P("M", 14, 42, "L", 34, 46, "L", 34, 54, "L", 14, 58, "Z"), fill=SILVER,
               **O4))
    return d


def whistle():
    d = Doc(110, 80)
    body = d.lin([(0, "#ffe27a"), (1, "#e0a820")])
    d.add(path(P("M", 44, 18, "L", 96, 18, "Q", 102, 18, 102, 24, "L", 102, 34, "L", 70, 34,
                 "A", 28, 28, 0, 1, 1, 44, 18, "Z"), fill=body, **O6),
          circle(44, 46, 11, fill="#c98a1e"),
          rect(66, 24, 18, 6, 3, fill=INK),
          circle(22, 26, 7, fill="none", **stroke_kw(4)))
    return d


def harp():
    d = Doc(260, 360)
    wood_f = d.lin([(0, "#ffd27a"), (1, "#c98a1e")], 0, 0, 100, 0)
    # pillar, neck curve and sound box
    d.add(path(P("M", 40, 336, "L", 40, 60, "Q", 40, 22, 80, 30, "Q", 140, 46, 170, 34,
                 "Q", 214, 18, 230, 52, "L", 214, 64, "Q", 196, 52, 170, 66, "Q", 120, 86, 62,
                 64, "L", 62, 336, "Z"), fill=wood_f, **O6))
    d.add(path(P("M", 60, 330, "L", 214, 64, "L", 236, 76, "L", 96, 336, "Z"),
               fill=d.lin([(0, "#e9a24c"), (1, "#a8641f")], 0, 0, 100, 0), **O6))
    # strings from the neck down to the sound box
    for i in range(9):
        t = (i + 1) / 10.0
        xb = 62 + (214 - 62) * t
        yb = 330 + (64 - 330) * t
        xt = 62 + (200 - 62) * t
        yt = 64 - 18 * math.sin(math.pi * t)
        col = RED if i % 3 == 0 else "#fbf5e6"
        d.add(line(xt, yt + 4, xb - 2, yb - 6, stroke=col, stroke_width=2.5))
    d.add(rect(24, 332, 92, 18, 8, fill="#a8641f", **O4),
          circle(230, 46, 10, fill=GOLD, **O4))
    return d


def piano():
    d = Doc(400, 320)
    case = d.lin([(0, "#e06a5f"), (1, "#a8403a")])
    d.add(rect(22, 20, 356, 220, 20, fill=case, **O),
          rect(44, 40, 312, 84, 12, fill=d.lin([(0, "#f7b3a8"), (1, "#d9796f")]), **O4))
    # music stand and a sheet
    d.add(rect(150, 54, 100, 58, 4, fill=CREAM, **O4))
    for y in (68, 80, 92):
        d.add(line(160, y, 240, y, stroke="#c8b89a", stroke_width=2))
    d.add(circle(180, 80, 5, fill=INK), circle(214, 70, 5, fill=INK))
    # keyboard shelf and keys
    d.add(rect(10, 140, 380, 54, 10, fill="#8a3a34", **O6),
          rect(26, 148, 348, 40, 4, fill=WHITE, **O4))
    for i in range(1, 15):
        x = 26 + i * 24.86
        d.add(line(x, 150, x, 186, stroke="#c9c1c1", stroke_width=2))
    for i in range(14):
        if i % 7 in (2, 6):
            continue
        x = 26 + i * 24.86 + 17
        d.add(rect(x, 148, 14, 24, 3, fill=INK))
    # legs and pedals
    d.add(rect(40, 236, 30, 70, 8, fill="#a8403a", **O6),
          rect(330, 236, 30, 70, 8, fill="#a8403a", **O6),
          ellipse(185, 292, 12, 7, fill=GOLD, **O4), ellipse(215, 292, 12, 7, fill=GOLD, **O4))
    return d


def saxophone():
    d = Doc(150, 290)
    br = gold(d, vertical=False)
    d.add(path(P("M", 58, 30, "L", 70, 30, "L", 78, 200, "Q", 82, 246, 110, 236, "Q", 126, 230,
                 122, 196, "L", 118, 176, "L", 140, 170, "L", 142, 200, "Q", 150, 274, 100, 278,
                 "Q", 50, 280, 48, 210, "Z"), fill=br, **O6))
    d.add(ellipse(130, 172, 16, 8, fill=GOLD_LO, **O4))
    for y in (70, 100, 130, 160, 190):
        d.add(circle(64 + (y - 30) * 0.05, y, 7, fill=SILVER, **stroke_kw(3)))
    d.add(path(P("M", 58, 30, "Q", 50, 14, 30, 16, "L", 22, 24, "Q", 46, 24, 60, 40),
               fill="none", **stroke_kw(10)),
          path(P("M", 58, 30, "Q", 50, 14, 30, 16, "L", 22, 24), fill="none",
               stroke=GOLD_LO, stroke_width=5, stroke_linecap="round"),
          rect(12, 16, 16, 12, 4, fill=INK))
    return d


def bar_instrument(kind):
    """Xylophone (bright bars on a stand) or balaphone (wooden bars with gourds below)."""
    d = Doc(340, 200)
    if kind == "xylophone":
        cols = ["#ef6b63", "#ff9f43", "#ffd166", "#7bd389", "#5ab0e8", "#8e7cf0", "#f78fb3"]
        d.add(line(40, 118, 24, 192, **stroke_kw(9, "#8a5a2b")),
              line(300, 118, 316, 192, **stroke_kw(9, "#8a5a2b")),
              rect(20, 100, 300, 22, 10, fill=wood(d), **O6))
    else:
        cols = [WOOD_HI, WOOD, "#d9a066", WOOD, WOOD_HI, "#d9a066", WOOD]
        gourd = d.rad([(0, "#f2d49b"), (1, "#b9822f")], 40, 35, 70)
        for i in range(7):
            x = 52 + i * 40
            r = 22 - i * 1.5
            d.add(circle(x, 128 + r, r, fill=gourd, **O4))
        d.add(rect(20, 96, 300, 18, 8, fill="#7a4b25", **O6),
              line(34, 114, 20, 192, **stroke_kw(8, "#7a4b25")),
              line(306, 114, 320, 192, **stroke_kw(8, "#7a4b25")))
    for i, c in enumerate(cols):
        x = 34 + i * 40
        h = 92 - i * 7
        y = 100 - h + 18
        fill = d.lin([(0, WHITE), (0.25, c), (1, c)], 0, 0, 0, 100) if kind == "xylophone" \
            else d.lin([(0, "#f4c890"), (1, c)])
        d.add(rect(x, y, 32, h, 8, fill=fill, **O4),
              circle(x + 16, y + 10, 3.5, fill=SILVER if kind == "xylophone" else INK),
              circle(x + 16, y + h - 10, 3.5, fill=SILVER if kind == "xylophone" else INK))
    return d


def mixer():
    d = Doc(400, 240)
    d.add(rect(30, 150, 340, 80, 14, fill=d.lin([(0, "#6d5bd0"), (1, "#3f2f99")]), **O),
          rect(60, 168, 280, 10, 5, fill="#9ff0d8"),
          circle(200, 206, 12, fill="#ffd166", **O4))
    d.add(rect(10, 70, 380, 90, 18, fill=d.lin([(0, "#5b5560"), (1, "#2f2a33")]), **O))
    for cx in (92, 308):
        d.add(circle(cx, 112, 40, fill="#1f1b22", **O4),
              circle(cx, 112, 28, fill="none", stroke="#3d3742", stroke_width=3),
              circle(cx, 112, 13, fill=RED if cx < 200 else BLUE, **stroke_kw(3)),
              circle(cx, 112, 3, fill=WHITE))
    d.add(line(136, 84, 116, 108, **stroke_kw(5, SILVER)),
          line(352, 84, 332, 108, **stroke_kw(5, SILVER)))
    for i in range(3):
        d.add(rect(170 + i * 24, 86, 12, 52, 5, fill="#1f1b22"),
              rect(168 + i * 24, 96 + i * 10, 16, 10, 3, fill="#ffd166", **stroke_kw(2)))
    # headphones resting on the top edge
    d.add(path(P("M", 150, 70, "Q", 200, 22, 250, 70), fill="none", **stroke_kw(9)),
          path(P("M", 150, 70, "Q", 200, 22, 250, 70), fill="none", stroke=RED,
               stroke_width=4, stroke_linecap="round"),
          ellipse(150, 70, 14, 18, fill=RED, **O4), ellipse(250, 70, 14, 18, fill=RED, **O4))
    return d


def flute():
    d = Doc(270, 50)
    d.add(rect(10, 16, 250, 18, 9, fill=silver(d), **O6))
    d.add(ellipse(40, 25, 8, 5, fill=INK))
    for i in range(6):
        d.add(circle(110 + i * 22, 25, 6, fill=SILVER_LO, **stroke_kw(2.5)))
    d.add(line(76, 16, 76, 34, stroke=SILVER_LO, stroke_width=3),
          line(228, 16, 228, 34, stroke=SILVER_LO, stroke_width=3))
    return d


def microphone():
    d = Doc(90, 190)
    d.add(path(P("M", 30, 70, "L", 60, 70, "L", 54, 176, "Q", 45, 184, 36, 176, "Z"),
               fill=d.lin([(0, "#5b5560"), (1, "#2f2a33")], 0, 0, 100, 0), **O6),
          rect(26, 66, 38, 14, 5, fill=RED, **O4),
          circle(45, 42, 32, fill=silver(d), **O6))
    for x in (30, 45, 60):
        d.add(line(x, 16, x, 68, stroke=SILVER_LO, stroke_width=2))
    for y in (30, 44, 58):
        d.add(line(16, y, 74, y, stroke=SILVER_LO, stroke_width=2))
    d.add(circle(45, 42, 32, fill="none", **O6),
          ellipse(34, 28, 10, 6, fill=WHITE, opacity=0.7))
    return d


# file name, builder, note for the README (placement is a suggestion for the room scenes)
ITEMS = [
    ("drums", drums, "drum kit; stands in front of the pet, its top near the pet's paws"),
    ("drumStick", lambda: stick(110, 22, "tip"),
     "one drum stick lying to the right of its grip; the grip is the centre (the scene uses two)"),
    ("synthesizer", synthesizer, "keyboard on an X stand, keys at paw height in front of the pet"),
    ("violin", violin, "violin, scroll up; tilt it about 60 degrees to rest under the chin"),
    ("violinBow", bow, "the bow (object \"Gudalo\"), horizontal, frog at the left"),
    ("guitar", guitar, "guitar, head up; turn it about -55 degrees across the tummy"),
    ("guitarAmp", guitar_amp, "the amplifier (object \"GuitarAmp\"), stands on the floor"),
    ("trumpet", trumpet, "trumpet, mouthpiece at the left, bell at the right"),
    ("whistle", whistle, "whistle, mouthpiece at the right"),
    ("harp", harp, "floor harp; the pet moves 1 unit right to play it, so it stands at its left"),
    ("piano", piano, "upright piano with keyboard, stands behind/beside the pet"),
    ("saxophone", saxophone, "saxophone, mouthpiece at the top left"),
    ("xylophone", lambda: bar_instrument("xylophone"), "xylophone on a stand"),
    ("xylophoneStick", lambda: stick(100, 22, "ball", "#ef6b63"),
     "xylophone mallet, grip at the centre, head to the right (the scene uses two)"),
    ("mixer", mixer, "DJ desk: two turntables, faders and headphones"),
    ("balaphone", lambda: bar_instrument("balaphone"), "balaphone: wooden bars over gourds"),
    ("balaphoneStick", lambda: stick(100, 22, "ball", "#5b3a22", WOOD_LO),
     "balaphone beater, grip at the centre, head to the right (the scene uses two)"),
    ("flute", flute, "flute, mouth hole at the left"),
    ("microphone", microphone, "hand microphone for singing"),
]


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("props/%s.svg" % name, fn(), note)
