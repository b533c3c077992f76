"""Room backgrounds, 900 x 1600 (9 x 16 world units): the whole screen of a room camera.

Picture y runs down from the top; world y = (800 - picture y) / 100. The pet stands with its
soles at picture y ~1150 (world -3.5) in the middle of each room, so the floor reaches from the
wall's foot (picture y ~1020) to the bottom, and the busy shapes stay off the centre.
"""
import math

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, stroke_kw)

W, H = 900, 1600
SOFT = "#8a6a52"      # soft line colour of background furniture (no thick outline: not touchable)
SL = stroke_kw(4, SOFT)


def v(d, top, bottom):
    return d.lin([(0, top), (1, bottom)])


def wood_floor(d, y0, light, dark, seam):
    out = [rect(0, y0, W, H - y0, fill=v(d, light, dark))]
    for i, y in enumerate((y0 + 60, y0 + 140, y0 + 240, y0 + 370, y0 + 530)):
        out.append(line(0, y, W, y, stroke=seam, stroke_width=3, opacity=0.6))
    for k in range(-6, 7):
        x_top = 450 + k * 110
        x_bot = 450 + k * 220
        out.append(line(x_top, y0, x_bot, H, stroke=seam, stroke_width=2, opacity=0.35))
    return out


def skirting(y, color, shadow="#000000"):
    return [rect(0, y - 8, W, 34, fill=color),
            rect(0, y + 26, W, 12, fill=shadow, opacity=0.08)]


def window(d, x, y, w, h, sky_top, sky_bottom, night=False):
    out = [rect(x - 14, y - 14, w + 28, h + 28, 18, fill="#fff8ee", **SL),
           rect(x, y, w, h, 8, fill=v(d, sky_top, sky_bottom))]
    if night:
        out.append(circle(x + w * 0.72, y + h * 0.26, 34, fill="#fff6cf"))
        out.append(circle(x + w * 0.72 + 14, y + h * 0.26 - 10, 30, fill=sky_top))
        for i, (fx, fy, r) in enumerate(((0.18, 0.2, 9), (0.4, 0.12, 6), (0.3, 0.45, 7),
                                         (0.58, 0.55, 5), (0.85, 0.62, 8), (0.14, 0.7, 5))):
            out.append(path(rounded_star_path(x + w * fx, y + h * fy, r, r * 0.45),
                            fill="#fff6cf"))
    else:
        out.append(circle(x + w * 0.78, y + h * 0.22, 34, fill="#fff2a8", opacity=0.95))
        for cx, cy, s in ((0.3, 0.3, 1.0), (0.62, 0.55, 0.8)):
            bx, by = x + w * cx, y + h * cy
            for dx, dy, r in ((-30, 6, 22), (0, -6, 30), (32, 6, 22)):
                out.append(circle(bx + dx * s, by + dy * s, r * s, fill=WHITE, opacity=0.95))
        out.append(path(P("M", x, y + h, "Q", x + w * 0.3, y + h * 0.72, x + w * 0.6, y + h * 0.86,
                          "Q", x + w * 0.8, y + h * 0.76, x + w, y + h * 0.84, "L", x + w, y + h,
                          "Z"), fill="#9fd88a"))
    out += [line(x + w / 2, y, x + w / 2, y + h, stroke="#fff8ee", stroke_width=12),
            line(x, y + h / 2, x + w, y + h / 2, stroke="#fff8ee", stroke_width=12),
            rect(x - 26, y + h + 6, w + 52, 20, 8, fill="#fff8ee", **SL)]
    return out


def curtain(d, x, y, w, h, color, color2, flip=False):
    sx = -1 if flip else 1
    x2 = x + sx * w
    f = d.lin([(0, color), (1, color2)], 0, 0, 100, 0)
    out = [path(P("M", x, y, "L", x2, y, "Q", x2 - sx * w * 0.1, y + h * 0.5, x2 + sx * w * 0.2,
                  y + h, "L", x, y + h, "Z"), fill=f)]
    for k in (0.3, 0.6):
        xx = x + sx * w * k
        out.append(line(xx, y + 10, xx + sx * 8, y + h - 10, stroke=WHITE, stroke_width=5,
                        opacity=0.3, stroke_linecap="round"))
    return out


def dots(color, y0, y1, step=90, r=6, op=0.35, stagger=True):
    out = []
    for j, y in enumerate(range(y0, y1, step)):
        off = step / 2 if (stagger and j % 2) else 0
        x = 30 + off
        while x < W:
            out.append(circle(x, y, r, fill=color, opacity=op))
            x += step
    return out


# --------------------------------------------------------------------- main room

def main_room():
    d = Doc(W, H)
    d.add(rect(0, 0, W, 1020, fill=v(d, "#ffe9d2", "#ffd9bd")))
    for x in range(0, W, 120):
        d.add(rect(x, 0, 60, 1020, fill="#ffffff", opacity=0.18))
    d.add(wood_floor(d, 1020, "#f0c08a", "#d99a60", "#b87a45"))
    d.add(skirting(1020, "#fff3e4"))
    # window with curtains, upper left, clear of the room's left button column
    d.add(window(d, 210, 300, 260, 300, "#a9dcff", "#e4f5ff"))
    d.add(rect(170, 262, 340, 16, 8, fill="#c98a4b"))
    d.add(curtain(d, 176, 270, 80, 400, "#ff9f9f", "#f07a7a"),
          curtain(d, 504, 270, 80, 400, "#ff9f9f", "#f07a7a", flip=True))
    # the picture on the wall (upper right) is a prop of its own: main_room_picture()
    sx = 640
    d.add(rect(sx, 540, 250, 18, 6, fill="#c98a4b"),
          rect(sx + 20, 470, 26, 70, 4, fill="#5ab0e8"),
          rect(sx + 50, 480, 22, 60, 4, fill="#ffd166"),
          rect(sx + 76, 464, 28, 76, 4, fill="#7bd389"),
          rect(sx + 108, 486, 20, 54, 4, fill="#ef6b63"),
          circle(sx + 190, 510, 28, fill="#ffb36b"),
          rect(sx + 172, 526, 36, 14, 4, fill="#e07b39"))
    # the sofa (main_room_sofa) and the low cabinet in front of its left arm (main_room_cabinet)
    # are props too; their shadows stay on the floor
    d.add(ellipse(610, 1040, 300, 26, fill="#000000", opacity=0.08),
          ellipse(190, 1040, 180, 18, fill="#000000", opacity=0.08))
    # rug under the pet
    d.add(ellipse(450, 1190, 380, 120, fill="#ffb3a0"),
          ellipse(450, 1190, 330, 96, fill="none", stroke=WHITE, stroke_width=10, opacity=0.7),
          ellipse(450, 1190, 250, 66, fill="#ffc9b8"))
    return d


# The main room's picture, sofa and cabinet: drawn where the background had them, each in a
# picture of its own so that the picture can swing and the sofa squash when tapped. Their
# outline is the touchable props' thick one (the cabinet is not touchable: soft line).
PICTURE = dict(x0=640, y0=236, x1=880, y1=480)      # frame, string and nail, picture units
SOFA = dict(x0=290, y0=750, x1=940, y1=1030)
CABINET = dict(x0=24, y0=874, x1=356, y1=1036)


def _cut(box, items, defs_doc):
    d = defs_doc
    d.add('<g transform="translate(%d %d)">' % (-box["x0"], -box["y0"]))
    d.add(items)
    d.add("</g>")
    return d


def main_room_picture():
    box = PICTURE
    d = Doc(box["x1"] - box["x0"], box["y1"] - box["y0"])
    fx = 660
    ol = stroke_kw(6, OUTLINE)
    items = [line(fx + 30, 300, fx + 100, 252, stroke=OUTLINE, stroke_width=4,
                  stroke_linecap="round"),
             line(fx + 170, 300, fx + 100, 252, stroke=OUTLINE, stroke_width=4,
                  stroke_linecap="round"),
             circle(fx + 100, 250, 9, fill="#c98a4b", **stroke_kw(4, OUTLINE)),
             rect(fx, 300, 200, 160, 14, fill="#fff8ee", **ol),
             rect(fx + 20, 320, 160, 120, 8, fill=v(d, "#c7ecff", "#fff0f5")),
             path(P("M", fx + 100, 420, "C", fx + 60, 396, fx + 50, 364, fx + 72, 352, "C",
                    fx + 88, 344, fx + 98, 352, fx + 100, 364, "C", fx + 102, 352, fx + 112, 344,
                    fx + 128, 352, "C", fx + 150, 364, fx + 140, 396, fx + 100, 420, "Z"),
                  fill="#ff8fa8")]
    return _cut(box, items, d)


def main_room_sofa():
    box = SOFA
    d = Doc(box["x1"] - box["x0"], box["y1"] - box["y0"])
    sofa = v(d, "#9bd3c6", "#6bb5a5")
    ol = stroke_kw(6, OUTLINE)
    items = [rect(330, 760, 560, 200, 60, fill=sofa, **ol),
             rect(360, 880, 520, 130, 40, fill=v(d, "#a9ded1", "#79c1b1"), **ol),
             rect(300, 820, 90, 200, 44, fill=sofa, **ol),
             rect(840, 820, 90, 200, 44, fill=sofa, **ol),
             rect(420, 790, 120, 100, 30, fill="#ffd98a", **ol),
             rect(730, 790, 110, 100, 30, fill="#ffb3c6", **ol),
             line(620, 890, 620, 1000, stroke=SOFT, stroke_width=3, opacity=0.6)]
    return _cut(box, items, d)


def main_room_cabinet():
    box = CABINET
    d = Doc(box["x1"] - box["x0"], box["y1"] - box["y0"])
    items = [rect(30, 880, 320, 150, 16, fill=v(d, "#e9b277", "#c98a4b"), **SL),
             rect(50, 900, 130, 110, 10, fill="#f0c08a", **stroke_kw(3, SOFT)),
             rect(200, 900, 130, 110, 10, fill="#f0c08a", **stroke_kw(3, SOFT)),
             circle(165, 955, 7, fill=SOFT), circle(215, 955, 7, fill=SOFT)]
    return _cut(box, items, d)


def _world(px, py):
    return (px - W / 2) / 100, (800 - py) / 100


# --------------------------------------------------------------------- bathroom

TUB = dict(x0=120, x1=510, rim=1000, bottom=1190)  # the bath tub, in picture units (its
# front and water are props placed over it: BathTubFront and Water of the bathroom scene)


def bath_room():
    d = Doc(W, H)
    d.add(rect(0, 0, W, 1020, fill=v(d, "#e6fbf6", "#c9f1e8")))
    for x in range(0, W + 1, 75):
        d.add(line(x, 0, x, 1020, stroke=WHITE, stroke_width=4))
    for y in range(0, 1021, 75):
        d.add(line(0, y, W, y, stroke=WHITE, stroke_width=4))
    # a band of darker tiles at shoulder height
    d.add(rect(0, 680, W, 40, fill="#8fd6c6"), rect(0, 680, W, 6, fill=WHITE, opacity=0.6))
    # floor: checker tiles
    d.add(rect(0, 1020, W, H - 1020, fill=v(d, "#f4fbff", "#dcecf5")))
    for j, y in enumerate(range(1020, H, 90)):
        for i in range(0, 11):
            if (i + j) % 2 == 0:
                d.add(rect(i * 90, y, 90, 90, fill="#b9e3f2", opacity=0.7))
    d.add(skirting(1020, "#ffffff"))
    # toilet alcove on the right, behind the sliding door
    d.add(rect(720, 540, 180, 500, fill=v(d, "#d6ecff", "#bcdcf5")),
          rect(712, 528, 200, 20, 8, fill="#a6cbe6"),
          line(720, 548, 720, 1030, stroke="#a6cbe6", stroke_width=8))
    # mirror and sink between the pet and the alcove
    d.add(ellipse(640, 560, 70, 90, fill="#fff8ee", **SL),
          ellipse(640, 560, 56, 76, fill=v(d, "#e9fbff", "#b9e6f7")),
          line(610, 520, 650, 480, stroke=WHITE, stroke_width=8, opacity=0.8,
               stroke_linecap="round"),
          rect(600, 790, 80, 230, 20, fill=v(d, WHITE, "#dbe8f0"), **SL),
          path(P("M", 560, 770, "L", 720, 770, "Q", 716, 850, 640, 856, "Q", 564, 850, 560, 770,
                 "Z"), fill=v(d, WHITE, "#dbe8f0"), **SL),
          rect(628, 730, 24, 40, 8, fill="#c9d3dc", **SL),
          path(P("M", 640, 734, "Q", 640, 712, 664, 712), fill="none", **stroke_kw(8, "#c9d3dc")))
    # shelf with bottles over the bath
    d.add(rect(60, 600, 280, 16, 6, fill="#fff8ee", **SL),
          rect(86, 530, 40, 70, 12, fill="#ffb3c6"), rect(96, 516, 20, 16, 4, fill="#f07aa2"),
          rect(150, 550, 44, 50, 10, fill="#9fd3ef"), rect(214, 520, 36, 80, 12, fill="#ffd98a"),
          rect(222, 506, 20, 16, 4, fill="#f5b942"), circle(292, 578, 22, fill="#b6f07a"))
    # the bath: its inside back; the front (bathTubFront) and water (bathWater) are props
    x0, x1, rim = TUB["x0"], TUB["x1"], TUB["rim"]
    d.add(rect(x0 + 30, 780, 16, 220, 8, fill="#c9d3dc"),
          path(P("M", x0 + 38, 790, "Q", x0 + 38, 760, x0 + 80, 760, "L", x0 + 110, 760), fill="none",
               **stroke_kw(12, "#c9d3dc")),
          ellipse(x0 + 120, 770, 26, 12, fill="#c9d3dc"),
          path(P("M", x0 + 10, rim, "Q", (x0 + x1) / 2, rim - 130, x1 - 10, rim, "Z"),
               fill="#bfd9e8"))
    d.add(path(P("M", x0, rim, "L", x1, rim, "Q", x1 - 8, TUB["bottom"] - 20, x1 - 80,
                 TUB["bottom"], "L", x0 + 80, TUB["bottom"], "Q", x0 + 8, TUB["bottom"] - 20,
                 x0, rim, "Z"), fill=v(d, WHITE, "#cfe0ec"), **SL),
          rect(x0 - 6, rim - 16, x1 - x0 + 12, 30, 15, fill=v(d, WHITE, "#e3eef5"), **SL))
    # bath mat
    d.add(rect(330, 1250, 240, 90, 40, fill="#ffd0dc"),
          rect(346, 1264, 208, 62, 30, fill="none", stroke=WHITE, stroke_width=6, opacity=0.8))
    return d


def bath_tub_front():
    """The front of the bath in the bathroom background, cut out so it can cover the water (and
    a pet in the bath)."""
    x0, x1, rim, bot = TUB["x0"], TUB["x1"], TUB["rim"], TUB["bottom"]
    pad = 12
    d = Doc(x1 - x0 + 2 * pad, bot - rim + 16 + 2 * pad)
    ox, oy = x0 - pad, rim - 16 - pad
    d.add(g([path(P("M", x0, rim, "L", x1, rim, "Q", x1 - 8, bot - 20, x1 - 80, bot, "L", x0 + 80,
                    bot, "Q", x0 + 8, bot - 20, x0, rim, "Z"), fill=v(d, WHITE, "#cfe0ec"),
                  **stroke_kw(6)),
             rect(x0 - 6, rim - 16, x1 - x0 + 12, 30, 15, fill=v(d, WHITE, "#e3eef5"),
                  **stroke_kw(6)),
             ellipse(x0 + 120, rim + 60, 60, 12, fill=WHITE, opacity=0.7)],
            transform="translate(%d %d)" % (-ox, -oy)))
    return d, ((x0 - pad + d.w / 2) - 450) / 100.0, (800 - (oy + d.h / 2)) / 100.0


def bath_water():
    """The water seen through the tub's opening: a dome whose edges hide behind the rim."""
    x0, x1, rim = TUB["x0"], TUB["x1"], TUB["rim"]
    wdt = x1 - x0 - 20
    d = Doc(wdt, 110)
    d.add(path(P("M", 0, 60, "Q", wdt / 2, -20, wdt, 60, "L", wdt, 110, "L", 0, 110, "Z"),
               fill=v(d, "#9fdcff", "#4aa8e0")),
          path(P("M", wdt * 0.2, 40, "Q", wdt / 2, 14, wdt * 0.8, 40), fill="none",
               stroke=WHITE, stroke_width=5, opacity=0.6, stroke_linecap="round"))
    for fx, cy, r in ((0.3, 34, 12), (0.38, 28, 9), (0.6, 30, 13), (0.67, 36, 8)):
        d.add(circle(wdt * fx, cy, r, fill=WHITE, opacity=0.9))
    # full: the dome's edges 5 units under the rim's top, its crown 50 above the rim
    cx = (x0 + 10 + wdt / 2 - 450) / 100.0
    cy = (800 - (rim - 65 + 55)) / 100.0
    return d, cx, cy


# --------------------------------------------------------------------- bedroom

def bed_room():
    d = Doc(W, H)
    d.add(rect(0, 0, W, 1100, fill=v(d, "#e4dcff", "#d4c8f7")))
    stars = []
    for j, y in enumerate(range(50, 1100, 100)):
        for i, x in enumerate(range(40 + (j % 2) * 50, W, 100)):
            if (i + 2 * j) % 5 == 0:
                stars.append(path(rounded_star_path(x, y, 11, 5), fill=WHITE))
            else:
                stars.append(circle(x, y, 5, fill=WHITE))
    d.add(g(stars, opacity=0.45))
    d.add(wood_floor(d, 1100, "#d9b48c", "#b98a5e", "#9a6f46"))
    d.add(skirting(1100, "#f4efff"))
    # window with the night sky, upper right
    d.add(window(d, 520, 280, 300, 320, "#28306b", "#4a4fa0", night=True))
    d.add(rect(480, 242, 380, 16, 8, fill="#9a7fd1"))
    d.add(curtain(d, 486, 250, 80, 420, "#8f7fe0", "#6f5fc8"),
          curtain(d, 854, 250, 80, 420, "#8f7fe0", "#6f5fc8", flip=True))
    # a framed moon picture and a garland on the left wall
    d.add(rect(90, 320, 180, 150, 14, fill="#fff8ee", **SL),
          rect(108, 338, 144, 114, 8, fill="#3a4288"),
          circle(180, 395, 34, fill="#fff6cf"), circle(196, 384, 30, fill="#3a4288"))
    d.add(path(P("M", 20, 560, "Q", 230, 640, 440, 560), fill="none", stroke=SOFT, stroke_width=3))
    for i in range(7):
        t = (i + 0.5) / 7
        x = 20 + 420 * t
        y = 560 + 160 * t * (1 - t)
        col = ("#ffd166", "#ff9fc6", "#9fe3ff")[i % 3]
        d.add(polygon([(x - 16, y), (x + 16, y), (x, y + 34)], fill=col))
    # nightstand on the right for the clock and the lamp
    d.add(ellipse(825, 1110, 80, 12, fill="#000000", opacity=0.1),
          rect(770, 940, 120, 160, 14, fill=v(d, "#e9b277", "#c98a4b"), **SL),
          rect(758, 924, 144, 24, 10, fill="#f0c08a", **SL),
          rect(784, 966, 92, 56, 10, fill="#f0c08a", **stroke_kw(3, SOFT)),
          rect(784, 1032, 92, 56, 10, fill="#f0c08a", **stroke_kw(3, SOFT)),
          circle(830, 994, 6, fill=SOFT), circle(830, 1060, 6, fill=SOFT))
    # rug
    d.add(ellipse(450, 1400, 380, 110, fill="#b9a8f2"),
          ellipse(450, 1400, 320, 84, fill="none", stroke=WHITE, stroke_width=10, opacity=0.7))
    return d


# The bed is a side view: headboard on the left, the pet lies along the mattress with its head
# on the pillow. Both halves are full-screen overlays in the background's frame.
BED = dict(x0=30, x1=740, top=1060, frame=1240)


def bed_top():
    d = Doc(W, H)
    x0, x1, top, fr = BED["x0"], BED["x1"], BED["top"], BED["frame"]
    wood_f = d.lin([(0, "#f0c08a"), (1, "#c98a4b")], 0, 0, 100, 0)
    d.add(ellipse(460, fr + 60, 440, 24, fill="#000000", opacity=0.12))
    # headboard with a round top and a heart
    d.add(path(P("M", x0, fr + 50, "L", x0, 780, "Q", x0, 700, x0 + 60, 700, "Q", x0 + 120, 700,
                 x0 + 120, 780, "L", x0 + 120, fr + 50, "Z"), fill=wood_f, **SL),
          path(P("M", x0 + 60, 830, "C", x0 + 34, 812, x0 + 30, 790, x0 + 44, 782, "C", x0 + 54,
                 776, x0 + 60, 782, x0 + 60, 790, "C", x0 + 60, 782, x0 + 66, 776, x0 + 76, 782,
                 "C", x0 + 90, 790, x0 + 86, 812, x0 + 60, 830, "Z"), fill="#ff9fb8"))
    # mattress and sheet
    d.add(rect(x0 + 100, top, x1 - x0 - 120, 110, 30, fill=v(d, "#ffffff", "#e8e4f5"), **SL))
    # pillow
    d.add(path(P("M", x0 + 110, top + 10, "Q", x0 + 100, top - 70, x0 + 180, top - 76, "L",
                 x0 + 300, top - 70, "Q", x0 + 350, top - 40, x0 + 330, top + 10, "Z"),
               fill=v(d, "#ffffff", "#e6ecff"), **SL),
          path(P("M", x0 + 150, top - 40, "Q", x0 + 220, top - 56, x0 + 300, top - 40),
               fill="none", stroke="#c9d2f0", stroke_width=4))
    return d


def bed_bottom():
    d = Doc(W, H)
    x0, x1, top, fr = BED["x0"], BED["x1"], BED["top"], BED["frame"]
    wood_f = d.lin([(0, "#f0c08a"), (1, "#c98a4b")], 0, 0, 100, 0)
    blanket = d.lin([(0, "#ffb3c6"), (1, "#f07aa2")])
    # blanket over the pet's body, from its neck to the foot of the bed
    d.add(path(P("M", 372, top + 40, "Q", 372, 890, 440, 866, "Q", 530, 838, 610, 856, "Q", 680,
                 872, 700, 940, "L", 712, top + 150, "L", 372, top + 150, "Z"), fill=blanket,
               **SL))
    for cx, cy in ((440, 950), (520, 910), (600, 950), (660, 1000), (480, 1050), (640, 1080),
                   (560, 1020)):
        d.add(circle(cx, cy, 14, fill=WHITE, opacity=0.55))
    d.add(path(P("M", 378, top + 10, "Q", 392, 884, 452, 874), fill="none", stroke=WHITE,
               stroke_width=10, opacity=0.6, stroke_linecap="round"))
    # side rail of the bed frame and the footboard
    d.add(rect(x0 + 90, top + 110, x1 - x0 - 100, 90, 24, fill=wood_f, **SL),
          rect(x0 + 120, fr + 20, 40, 60, 10, fill="#b07a44", **SL),
          rect(x1 - 120, fr + 20, 40, 60, 10, fill="#b07a44", **SL),
          path(P("M", x1 - 70, fr + 60, "L", x1 - 70, 940, "Q", x1 - 70, 900, x1 - 30, 900, "Q",
                 x1 + 10, 900, x1 + 10, 940, "L", x1 + 10, fr + 60, "Z"), fill=wood_f, **SL))
    return d


# --------------------------------------------------------------------- gym

def gym():
    """The wall's foot is higher here (picture y 880): the pet stands on the treadmill's belt,
    soles at world y -1.5 (picture y 950)."""
    d = Doc(W, H)
    foot = 880
    d.add(rect(0, 0, W, foot, fill=v(d, "#fff1cc", "#ffe2a6")))
    d.add(rect(0, 560, W, foot - 560, fill="#ffd48a", opacity=0.6))
    d.add(wood_floor(d, foot, "#f2c489", "#d6995a", "#b87a45"))
    d.add(line(0, 1240, W, 1240, stroke="#ef6b63", stroke_width=8, opacity=0.6),
          ellipse(450, 1240, 150, 48, fill="none", stroke="#ef6b63", stroke_width=8,
                  opacity=0.6),
          line(0, 1480, W, 1480, stroke="#5ab0e8", stroke_width=8, opacity=0.5))
    d.add(skirting(foot, "#fff8e6"))
    # three tall mirrors
    for x in (80, 340, 600):
        d.add(rect(x, 250, 220, 500, 16, fill="#fff8ee", **SL),
              rect(x + 14, 264, 192, 472, 10, fill=v(d, "#e9f7ff", "#c2e3f5")),
              line(x + 40, 390, x + 110, 310, stroke=WHITE, stroke_width=14, opacity=0.7,
                   stroke_linecap="round"),
              line(x + 50, 450, x + 150, 340, stroke=WHITE, stroke_width=7, opacity=0.6,
                   stroke_linecap="round"))
    # bar along the mirrors
    d.add(line(40, 790, 860, 790, stroke="#c98a4b", stroke_width=14, stroke_linecap="round"),
          line(120, 790, 120, foot, stroke="#b07a44", stroke_width=10),
          line(780, 790, 780, foot, stroke="#b07a44", stroke_width=10),
          rect(600, 770, 60, 80, 10, fill="#9fe0c7"),
          line(600, 790, 660, 790, stroke="#c98a4b", stroke_width=14))
    # pennant banner
    d.add(path(P("M", 60, 140, "Q", 450, 220, 840, 140), fill="none", stroke=SOFT,
               stroke_width=3))
    for i in range(9):
        t = (i + 0.5) / 9
        x = 60 + 780 * t
        y = 140 + 160 * t * (1 - t)
        col = ("#ef6b63", "#5ab0e8", "#7bd389")[i % 3]
        d.add(polygon([(x - 24, y), (x + 24, y), (x, y + 50)], fill=col))
    # dumbbell rack at the left and an exercise mat at the right, on the floor
    d.add(ellipse(130, 1000, 120, 12, fill="#000000", opacity=0.08),
          rect(30, 900, 200, 16, 6, fill="#8d98a5"),
          rect(40, 916, 14, 80, 4, fill="#6b7480"), rect(206, 916, 14, 80, 4, fill="#6b7480"),
          rect(30, 950, 200, 14, 6, fill="#8d98a5"))
    for i, col in enumerate(("#5ab0e8", "#ef6b63", "#7bd389")):
        x = 48 + i * 60
        d.add(rect(x + 10, 884, 30, 10, 4, fill="#c9d3dc"),
              rect(x, 870, 14, 36, 5, fill=col), rect(x + 36, 870, 14, 36, 5, fill=col),
              rect(x + 10, 934, 30, 10, 4, fill="#c9d3dc"),
              rect(x, 920, 14, 36, 5, fill=col), rect(x + 36, 920, 14, 36, 5, fill=col))
    d.add(path(P("M", 640, 1060, "L", 880, 1060, "L", 900, 1130, "L", 620, 1130, "Z"),
               fill="#8e7cf0", opacity=0.85),
          ellipse(650, 1060, 24, 30, fill="#7a68dc"))
    return d


# --------------------------------------------------------------------- playground

def play_ground():
    d = Doc(W, H)
    d.add(rect(0, 0, W, 1000, fill=v(d, "#8fd3ff", "#dff4ff")))
    d.add(circle(740, 220, 150, fill=d.rad([(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)])),
          circle(740, 220, 70, fill="#ffe27a"))
    for bx, by, s in ((180, 240, 1.2), (520, 380, 0.9), (820, 520, 0.7)):
        for dx, dy, r in ((-40, 8, 30), (0, -10, 42), (44, 8, 30), (10, 18, 30)):
            d.add(circle(bx + dx * s, by + dy * s, r * s, fill=WHITE, opacity=0.95))
    # hills
    d.add(path(P("M", 0, 860, "Q", 220, 700, 460, 840, "Q", 680, 720, 900, 820, "L", 900, 1000,
                 "L", 0, 1000, "Z"), fill="#a9e08e"),
          path(P("M", 0, 920, "Q", 300, 820, 600, 920, "Q", 760, 870, 900, 900, "L", 900, 1000,
                 "L", 0, 1000, "Z"), fill="#8fd37a"))
    # slide in the back, right
    d.add(line(700, 740, 700, 980, stroke="#ef6b63", stroke_width=14),
          line(760, 740, 760, 980, stroke="#ef6b63", stroke_width=14),
          line(700, 800, 760, 800, stroke="#ef6b63", stroke_width=8),
          line(700, 860, 760, 860, stroke="#ef6b63", stroke_width=8),
          line(700, 920, 760, 920, stroke="#ef6b63", stroke_width=8),
          rect(684, 720, 92, 24, 10, fill="#ffd166"),
          path(P("M", 760, 744, "Q", 820, 790, 850, 960, "L", 880, 960, "Q", 850, 770, 776, 722,
                 "Z"), fill="#5ab0e8"))
    # fence
    d.add(rect(0, 930, W, 14, fill="#fff3e0"), rect(0, 990, W, 14, fill="#fff3e0"))
    for x in range(10, W, 56):
        d.add(path(P("M", x, 1030, "L", x, 900, "L", x + 18, 882, "L", x + 36, 900, "L", x + 36,
                     1030, "Z"), fill="#fff8ee", **stroke_kw(3, "#d9c4a8")))
    # grass
    d.add(rect(0, 1020, W, H - 1020, fill=v(d, "#7fd36a", "#4fb04a")))
    for i in range(0, W, 36):
        y = 1030 + (i * 37 % 60)
        d.add(path(P("M", i, y, "L", i + 6, y - 18, "L", i + 12, y), fill="#9be584", opacity=0.8))
    for x, y, col in ((90, 1150, "#ffd166"), (200, 1420, "#ff9fc6"), (760, 1180, WHITE),
                      (820, 1460, "#ffd166"), (560, 1500, "#ff9fc6"), (330, 1260, WHITE)):
        for k in range(5):
            a = math.radians(k * 72)
            d.add(circle(x + 11 * math.cos(a), y + 11 * math.sin(a), 9, fill=col))
        d.add(circle(x, y, 7, fill="#f5a623"))
    # tree on the left with a branch for the bird
    d.add(path(P("M", 60, 1060, "L", 80, 700, "Q", 84, 640, 120, 600, "L", 140, 620, "Q", 116,
                 660, 116, 720, "L", 130, 1060, "Z"), fill=v(d, "#b07a44", "#8a5a2b")),
          path(P("M", 100, 760, "Q", 160, 720, 260, 716), fill="none", stroke="#8a5a2b",
               stroke_width=18, stroke_linecap="round"))
    for cx, cy, r in ((90, 560, 110), (200, 520, 90), (30, 480, 90), (140, 420, 100),
                      (250, 620, 70)):
        d.add(circle(cx, cy, r, fill="#5cb85c"))
    for cx, cy, r in ((110, 500, 60), (200, 470, 44), (40, 430, 40)):
        d.add(circle(cx, cy, r, fill="#7fd36a", opacity=0.8))
    for cx, cy in ((60, 540), (170, 580), (230, 500), (120, 440)):
        d.add(circle(cx, cy, 10, fill="#ef6b63"))
    return d


ITEMS = [
    ("mainRoom", main_room, "living room: window with curtains (upper left), picture and "
     "shelf (upper right), sofa at the back right, low cabinet at the left for the TV "
     "(its top at world y -0.80, x -4.2 to -1.0), rug under the pet"),
    ("bathRoom", bath_room, "bathroom: tiles, bath at the left (front and water are props), "
     "mirror and sink right of centre, toilet alcove at the right edge (x > 2.7) behind the "
     "sliding door"),
    ("bedRoom", bed_room, "bedroom: starry wallpaper, window with the night sky (upper right), "
     "nightstand at the right (its top at world y -1.24, x 3.1 to 4.5) for the clock, a window "
     "sill (world y 1.74) for the lamp; "
     "the bed is bedTop and bedBottom"),
    ("bedTop", bed_top, "the back of the bed (headboard, mattress, pillow): full-screen overlay "
     "in front of bedRoom, behind the pet"),
    ("bedBottom", bed_bottom, "the front of the bed (blanket, side rail, footboard): "
     "full-screen overlay in front of the pet"),
    ("gym", gym, "gym: mirrors, bar, pennants, dumbbell rack at the left, mat at the right, "
     "sports floor; the wall's foot is higher (world y -0.8) so the pet can stand on the "
     "treadmill's belt at world y -1.5"),
    ("playGround", play_ground, "playground: sky, sun, clouds, hills, slide, fence, grass, "
     "tree at the left with a branch for the bird (branch tip at world (-1.9, 0.84))"),
]


def title_background():
    """The title scene: a house on a hill under a sunny sky; the top third is left calm for the
    game's name, the lower middle for the pet and the play button."""
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=v(d, "#7fc8ff", "#e6f6ff")))
    d.add(circle(160, 200, 170, fill=d.rad([(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)])),
          circle(160, 200, 80, fill="#ffe27a"))
    for bx, by, s in ((620, 180, 1.3), (380, 420, 0.9), (790, 560, 0.8), (120, 640, 0.7)):
        for dx, dy, r in ((-40, 8, 30), (0, -10, 42), (44, 8, 30), (10, 18, 30)):
            d.add(circle(bx + dx * s, by + dy * s, r * s, fill=WHITE, opacity=0.95))
    d.add(path(P("M", 0, 1010, "Q", 250, 860, 520, 960, "Q", 720, 900, 900, 980, "L", 900, H,
                 "L", 0, H, "Z"), fill="#a9e08e"),
          path(P("M", 0, 1120, "Q", 300, 1020, 600, 1110, "Q", 780, 1070, 900, 1100, "L", 900,
                 H, "L", 0, H, "Z"), fill=v(d, "#8fd37a", "#5cb85c")))
    # the house: five windows for the five rooms
    wall = v(d, "#fff1dc", "#ffd9b3")
    d.add(ellipse(450, 1090, 300, 30, fill="#000000", opacity=0.1),
          rect(600, 700, 50, 110, 6, fill="#c9662d", **SL),
          rect(190, 820, 520, 270, 20, fill=wall, **SL),
          path(P("M", 150, 840, "L", 450, 620, "L", 750, 840, "Z"), fill=v(d, "#ff8f86",
                                                                         "#d9534f"), **SL),
          circle(450, 750, 44, fill="#fff8ee", **SL),
          circle(450, 750, 32, fill=v(d, "#fff6a8", "#ffd166")))
    for x, y in ((240, 860), (370, 860), (540, 860), (640, 860)):
        d.add(rect(x, y, 70, 70, 12, fill=v(d, "#fff6a8", "#ffd166"), **SL),
              line(x + 35, y, x + 35, y + 70, stroke="#fff8ee", stroke_width=6),
              line(x, y + 35, x + 70, y + 35, stroke="#fff8ee", stroke_width=6))
    d.add(rect(405, 960, 90, 130, 40, fill=v(d, "#c98a4b", "#93602f"), **SL),
          circle(475, 1030, 7, fill="#ffd166"),
          path(P("M", 420, 1090, "Q", 400, 1300, 300, H, "L", 600, H, "Q", 500, 1300, 480, 1090,
                 "Z"), fill="#f3dfb4", opacity=0.9))
    for x, y, col in ((120, 1250, "#ffd166"), (240, 1420, "#ff9fc6"), (700, 1240, WHITE),
                      (800, 1450, "#ffd166"), (640, 1520, "#ff9fc6"), (90, 1520, WHITE)):
        for k in range(5):
            a = math.radians(k * 72)
            d.add(circle(x + 11 * math.cos(a), y + 11 * math.sin(a), 9, fill=col))
        d.add(circle(x, y, 7, fill="#f5a623"))
    return d


def whole_bed():
    """Both halves of the bed in one picture, cropped to the bed (no pet between them)."""
    x0, y0, x1, y1 = 20, 690, 760, 1320
    d = Doc(x1 - x0, y1 - y0)
    for k, half in enumerate((bed_top(), bed_bottom())):
        body = "\n".join(half.body)
        for i, dd in enumerate(half.defs):
            old = 'g%d"' % (i + 1)
            new = 'b%dg%d"' % (k, i + 1)
            d.defs.append(dd.replace('id="' + old, 'id="' + new))
            body = body.replace("url(#g%d)" % (i + 1), "url(#b%dg%d)" % (k, i + 1))
        d.add('<g transform="translate(%d %d)">\n%s\n</g>' % (-x0, -y0, body))
    return d


def write_all(cat):
    for name, fn, note in ITEMS:
        cat.write("rooms/%s.svg" % name, fn(), note)
    nail = _world(760, 250)
    pic_c = _world((PICTURE["x0"] + PICTURE["x1"]) / 2, (PICTURE["y0"] + PICTURE["y1"]) / 2)
    cat.write("props/picture.svg", main_room_picture(),
              "the main room's picture with its string and nail; it hangs from the nail at "
              "world (%.2f, %.2f), the picture's centre %.2f below it" %
              (nail[0], nail[1], nail[1] - pic_c[1]))
    foot = _world(615, 1022)
    sofa_c = _world((SOFA["x0"] + SOFA["x1"]) / 2, (SOFA["y0"] + SOFA["y1"]) / 2)
    cat.write("props/sofa.svg", main_room_sofa(),
              "the main room's sofa; its foot at world (%.2f, %.2f), the picture's centre at "
              "(%.2f, %.2f)" % (foot[0], foot[1], sofa_c[0], sofa_c[1]))
    cab = _world((CABINET["x0"] + CABINET["x1"]) / 2, (CABINET["y0"] + CABINET["y1"]) / 2)
    cat.write("props/cabinet.svg", main_room_cabinet(),
              "the main room's low cabinet for the TV, in front of the sofa's arm; at world "
              "(%.2f, %.2f)" % cab)
    cat.write("rooms/title.svg", title_background(), "title scene: a house with five lit "
              "windows on a hill; the top third is calm for the game's name")
    cat.write("props/bed.svg", whole_bed(), "the whole bed in one picture (bedTop and "
              "bedBottom together), for places without the pet in it")
    front, fx, fy = bath_tub_front()
    cat.write("props/bathTubFront.svg", front,
              "front of the bath in bathRoom; put it at world (%.2f, %.2f) to cover the "
              "background's tub exactly" % (fx, fy))
    water, wx, wy = bath_water()
    cat.write("props/bathWater.svg", water,
              "bath water; full at world (%.2f, %.2f), between bathRoom and bathTubFront; "
              "it is out of sight once it has sunk 0.35" % (wx, wy))
