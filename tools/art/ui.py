"""Interface art: round buttons (120 x 120), the lock badge, the coin counter, pop-up card,
panel and the big OK / cancel / play buttons."""
import math
import re

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, stroke_kw)
import props_fx
import props_music
import props_room

O = stroke_kw(7)
O5 = stroke_kw(5)
O4 = stroke_kw(4)
INK = "#3b2f2a"

COLOURS = {
    "peach": ("#ffd9c2", "#ff9f7a"),
    "aqua": ("#c9f4ff", "#4cc3e6"),
    "lilac": ("#e6dcff", "#9d86f0"),
    "orange": ("#ffe2a6", "#ff9f43"),
    "green": ("#d4f7b8", "#5cc94a"),
    "blue": ("#cfe9ff", "#4a9fe8"),
    "pink": ("#ffd6e4", "#f56f9c"),
    "cream": ("#fffaf0", "#ffe0a3"),
    "red": ("#ffc2bd", "#e8453c"),
    "night": ("#8f9be8", "#2f3a8f"),
    "gold": ("#fffbd0", "#ffc21f"),
    "grey": ("#f0f0f0", "#b8bec6"),
    "mint": ("#d4fff0", "#3cc9a0"),
}


def button_base(d, colour, active=False, size=120, current=False):
    """A round button's disc. active: gold with a white inner ring (a switch that is on);
    current: gold with a green ring inside the outline and a white one inside it (the room you
    are in), so it reads as chosen without relying on the fill alone."""
    c = size / 2
    r = c - 8
    top, bottom = COLOURS["gold" if active or current else colour]
    out = [circle(c, c + 3, r, fill="#000000", opacity=0.18),
           circle(c, c, r, fill=d.rad([(0, top), (1, bottom)], 40, 30, 80), **stroke_kw(
               size * 0.058))]
    if current:
        out.append(circle(c, c, r - 5, fill="none", stroke="#2fa84f", stroke_width=6))
        out.append(circle(c, c, r - 10, fill="none", stroke=WHITE, stroke_width=4))
    elif active:
        out.append(circle(c, c, r - 7, fill="none", stroke=WHITE, stroke_width=4,
                          opacity=0.9))
    out.append(ellipse(c - r * 0.25, c - r * 0.55, r * 0.45, r * 0.2, fill=WHITE, opacity=0.45,
                       transform="rotate(-20 %s %s)" % (c - r * 0.25, c - r * 0.55)))
    return out


def embed(doc, prop_doc, box, rot=0, cx=60, cy=60, prefix="p"):
    """Draws another picture, scaled to fit a square of side box, inside this one."""
    ren = {}
    defs = []
    for dd in prop_doc.defs:
        m = re.search(r'id="(\w+)"', dd)
        new = "%s%s" % (prefix, m.group(1))
        ren[m.group(1)] = new
        defs.append(dd.replace('id="%s"' % m.group(1), 'id="%s"' % new))
    body = "\n".join(prop_doc.body)
    for old, new in ren.items():
        body = body.replace("url(#%s)" % old, "url(#%s)" % new)
    doc.defs.extend(defs)
    w, h = prop_doc.w, prop_doc.h
    a = math.radians(rot)
    bw = abs(w * math.cos(a)) + abs(h * math.sin(a))
    bh = abs(w * math.sin(a)) + abs(h * math.cos(a))
    s = box / max(bw, bh)
    return "<g transform=\"translate(%.1f %.1f) rotate(%d) scale(%.4f) translate(%.1f %.1f)\">\n" \
           "%s\n</g>" % (cx, cy, rot, s, -w / 2, -h / 2, body)


def round_button(colour, icon, active=False, current=False):
    d = Doc(120, 120)
    d.add(button_base(d, colour, active, current=current))
    d.add(icon(d))
    return d


# ----------------------------------------------------------------- icons (in a 120 box)

def ic_house(d):
    return [path(P("M", 30, 60, "L", 60, 32, "L", 90, 60), fill="none", **stroke_kw(12)),
            rect(38, 56, 44, 36, 6, fill=d.lin([(0, WHITE), (1, "#ffe9d2")]), **O5),
            path(P("M", 30, 60, "L", 60, 32, "L", 90, 60), fill="none", stroke="#ef6b63",
                 stroke_width=6, stroke_linecap="round", stroke_linejoin="round"),
            rect(53, 70, 14, 22, 4, fill="#c98a4b", **stroke_kw(3)),
            rect(72, 36, 8, 14, 2, fill="#c98a4b", **stroke_kw(3))]


def ic_bath(d):
    return [path(P("M", 26, 62, "L", 94, 62, "Q", 92, 88, 70, 90, "L", 50, 90, "Q", 28, 88, 26,
                   62, "Z"), fill=WHITE, **O5),
            rect(22, 58, 76, 10, 5, fill=WHITE, **O4),
            line(44, 90, 40, 98, **stroke_kw(5)), line(76, 90, 80, 98, **stroke_kw(5)),
            circle(46, 48, 9, fill="#e6f7ff", **stroke_kw(3, "#5aa9d6")),
            circle(62, 40, 7, fill="#e6f7ff", **stroke_kw(3, "#5aa9d6")),
            circle(74, 50, 6, fill="#e6f7ff", **stroke_kw(3, "#5aa9d6"))]


def ic_bed(d):
    return [rect(26, 40, 10, 52, 4, fill="#c98a4b", **stroke_kw(3.5)),
            rect(30, 64, 64, 18, 6, fill="#ffb3c6", **stroke_kw(3.5)),
            rect(36, 56, 22, 12, 6, fill=WHITE, **stroke_kw(3.5)),
            rect(28, 80, 68, 8, 4, fill="#c98a4b", **stroke_kw(3.5)),
            line(90, 88, 90, 96, **stroke_kw(5)),
            circle(80, 38, 13, fill="#fff6a8", **stroke_kw(3.5)),
            circle(86, 34, 11, fill=COLOURS["lilac"][1])]


def ic_dumbbell(d, cy=60):
    return [rect(40, cy - 5, 40, 10, 5, fill="#d5dde6", **O4),
            rect(28, cy - 18, 16, 36, 6, fill="#5ab0e8", **O4),
            rect(76, cy - 18, 16, 36, 6, fill="#5ab0e8", **O4),
            rect(20, cy - 11, 10, 22, 4, fill="#3a86c4", **O4),
            rect(90, cy - 11, 10, 22, 4, fill="#3a86c4", **O4)]


def ic_tree(d):
    return [rect(42, 62, 12, 30, 4, fill="#b07a44", **stroke_kw(3.5)),
            circle(48, 50, 22, fill="#5cb85c", **stroke_kw(3.5)),
            circle(42, 44, 6, fill="#7fd36a"),
            circle(78, 80, 13, fill=WHITE, **stroke_kw(3.5)),
            circle(78, 80, 5, fill=INK),
            path(P("M", 22, 94, "Q", 60, 86, 98, 94), fill="none", **stroke_kw(5, "#3a9a5a"))]


def arrow(direction):
    def ic(d):
        pts = [(30, 60), (58, 34), (58, 50), (90, 50), (90, 70), (58, 70), (58, 86)]
        if direction > 0:
            pts = [(120 - x, y) for x, y in pts]
        return [polygon(pts, fill=WHITE, **O5)]
    return ic


def ic_coins(d):
    return [g(props_fx.coin_body(d, 54, 62, 28, 5)),
            circle(84, 36, 15, fill="#5cc94a", **O4),
            line(84, 28, 84, 44, **stroke_kw(5, WHITE)), line(76, 36, 92, 36, **stroke_kw(5, WHITE))]


def ic_joystick(d):
    return [rect(28, 70, 64, 24, 10, fill=d.lin([(0, "#8e7cf0"), (1, "#5b49c4")]), **O5),
            line(54, 72, 48, 44, **stroke_kw(8)),
            line(54, 72, 48, 44, stroke="#d5dde6", stroke_width=4, stroke_linecap="round"),
            circle(47, 38, 11, fill="#ef6b63", **O4),
            circle(43, 34, 3, fill=WHITE),
            circle(76, 78, 6, fill="#ffd166", **stroke_kw(3))]


def ic_disco(d):
    out = [line(60, 18, 60, 30, **stroke_kw(4)),
           circle(60, 60, 28, fill=d.rad([(0, WHITE), (1, "#9aa8b6")], 35, 30, 75), **O5)]
    for y in (46, 60, 74):
        half = math.sqrt(max(0, 28 ** 2 - (y - 60) ** 2))
        out.append(line(60 - half + 2, y, 60 + half - 2, y, stroke="#7e8a98", stroke_width=2))
    for x in (46, 60, 74):
        out.append(path(P("M", x, 33, "Q", x + (x - 60) * 0.5, 60, x, 87), fill="none",
                        stroke="#7e8a98", stroke_width=2))
    out += [path(rounded_star_path(88, 34, 8, 3.5, 4, -90), fill="#fff27a", **stroke_kw(2.5)),
            path(rounded_star_path(30, 84, 7, 3, 4, -90), fill="#fff27a", **stroke_kw(2.5))]
    return out


def ic_fart(d):
    out = []
    for cx, cy, r in ((46, 66, 16), (64, 56, 19), (78, 70, 14), (58, 76, 13)):
        out.append(circle(cx, cy, r + 3, fill="#6f9a3a"))
    for cx, cy, r in ((46, 66, 16), (64, 56, 19), (78, 70, 14), (58, 76, 13)):
        out.append(circle(cx, cy, r, fill="#c8e67e"))
    for x in (40, 60, 80):
        out.append(path(P("M", x, 34, "Q", x - 6, 28, x, 22), fill="none",
                        **stroke_kw(4, "#6f9a3a")))
    return out


def ic_bulb(on):
    def ic(d):
        out = []
        if on:
            for k in range(8):
                a = math.radians(k * 45 - 90)
                out.append(line(60 + 30 * math.cos(a), 52 + 30 * math.sin(a),
                                60 + 40 * math.cos(a), 52 + 40 * math.sin(a),
                                **stroke_kw(5, WHITE)))
        fill = d.rad([(0, "#fffbe0"), (1, "#ffd23f")]) if on else d.rad([(0, "#d5dde6"),
                                                                          (1, "#8d98a5")])
        out += [path(P("M", 48, 70, "Q", 38, 60, 40, 50, "A", 20, 20, 0, 1, 1, 80, 50, "Q", 82,
                       60, 72, 70, "Z"), fill=fill, **O5),
                rect(48, 70, 24, 16, 4, fill="#c9d3dc", **O4),
                line(50, 78, 70, 78, stroke="#8d98a5", stroke_width=2.5),
                rect(54, 86, 12, 6, 3, fill="#8d98a5", **stroke_kw(3))]
        if not on:
            out += [circle(86, 32, 11, fill="#fff6cf", **stroke_kw(3)),
                    circle(91, 28, 9, fill=COLOURS["night"][1])]
        return out
    return ic


def ic_prop(fn, box=80, rot=0, cx=60, cy=60):
    return lambda d: [embed(d, fn(), box, rot, cx, cy)]


def ic_violin(d):
    """The violin with its bow across it, so it is not mistaken for the guitar."""
    return [embed(d, props_music.violin(), 84, 32, 58, 60, "v"),
            embed(d, props_music.bow(), 80, -38, 62, 58, "b")]


def ic_speaker(on):
    def ic(d):
        out = [polygon([(30, 50), (44, 50), (62, 34), (62, 86), (44, 70), (30, 70)],
                       fill=WHITE, **O5)]
        if on:
            out += [path(P("M", 72, 48, "Q", 80, 60, 72, 72), fill="none", **stroke_kw(6)),
                    path(P("M", 80, 40, "Q", 94, 60, 80, 80), fill="none", **stroke_kw(6))]
        else:
            out += [line(74, 48, 94, 72, **stroke_kw(7, "#e8453c")),
                    line(94, 48, 74, 72, **stroke_kw(7, "#e8453c"))]
        return out
    return ic


def ic_ear(crossed):
    """An ear hearing sound waves (Cubby listens); crossed: a red bar over it (he cannot hear)."""
    def ic(d):
        ear = P("M", 54, 28, "C", 80, 24, 94, 44, 88, 64, "C", 84, 76, 74, 78, 70, 88, "C", 66, 98,
                50, 98, 46, 88)
        out = [path(ear + " C 42 80 52 74 48 66 C 44 58 40 48 44 40 C 46 34 50 29 54 28 Z",
                    fill=d.lin([(0, "#ffe0b8"), (1, "#f6b77e")]), **O5),
               path(P("M", 58, 42, "C", 72, 40, 78, 52, 72, 62, "C", 68, 68, 62, 70, 62, 78),
                    fill="none", **stroke_kw(5, "#c9714b"))]
        if crossed:
            out += [line(30, 30, 92, 92, **stroke_kw(13)),
                    line(30, 30, 92, 92, **stroke_kw(7, "#e8453c"))]
        else:
            out += [path(P("M", 32, 48, "Q", 24, 60, 32, 72), fill="none",
                         **stroke_kw(6, "#2f8fd8")),
                    path(P("M", 22, 40, "Q", 10, 60, 22, 80), fill="none",
                         **stroke_kw(6, "#2f8fd8"))]
        return out
    return ic


def ic_shirt(d):
    return [path(P("M", 44, 30, "Q", 60, 42, 76, 30, "L", 96, 44, "L", 86, 60, "L", 80, 56, "L",
                   80, 92, "L", 40, 92, "L", 40, 56, "L", 34, 60, "L", 24, 44, "Z"),
                 fill=d.lin([(0, "#ffffff"), (1, "#d9d9e2")]), **O5),
            path(P("M", 48, 62, "L", 58, 60, "M", 62, 74, "L", 72, 72, "M", 46, 82, "L", 56, 80),
                 fill="none", **stroke_kw(4, "#7b7d8b"))]


def ic_star(d):
    return [path(rounded_star_path(60, 62, 32, 15), fill=d.rad([(0, "#fff6a8"), (1, "#ffc21f")]),
                 **O5)]


def ic_info(d):
    return [circle(60, 36, 9, fill=WHITE, **O4), rect(51, 52, 18, 40, 7, fill=WHITE, **O4)]


def ic_cog(d):
    """A cog: eight rounded teeth round a wheel with a hole, the usual sign of settings."""
    pts = []
    for i in range(48):
        a = math.radians(i * 7.5 - 90)
        tooth = (i // 3) % 2 == 0
        r = 36 if tooth else 27
        pts.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    return [polygon(pts, fill=d.lin([(0, "#ffffff"), (1, "#d9dde6")]), **O4),
            circle(60, 60, 12, fill="#8fa0b8", **O4)]


def ic_minus(d):
    return [rect(28, 50, 64, 20, 10, fill=WHITE, **O4)]


def ic_plus(d):
    return [path(P("M", 50, 28, "L", 70, 28, "L", 70, 50, "L", 92, 50, "L", 92, 70, "L", 70, 70,
                   "L", 70, 92, "L", 50, 92, "L", 50, 70, "L", 28, 70, "L", 28, 50, "L", 50, 50,
                   "Z"), fill=WHITE, **O4)]


def ic_exit(d):
    return [rect(30, 28, 40, 64, 6, fill="#c98a4b", **O5),
            circle(60, 62, 4, fill=INK),
            polygon([(64, 52), (80, 52), (80, 42), (98, 60), (80, 78), (80, 68), (64, 68)],
                    fill=WHITE, **O4)]


def ic_shoe(speed):
    def ic(d):
        out = [path(P("M", 30, 50, "L", 52, 50, "Q", 60, 62, 80, 64, "Q", 96, 68, 94, 82, "L", 30,
                      82, "Z"), fill="#ef6b63" if speed else "#5ab0e8", **O5),
               rect(28, 80, 68, 10, 5, fill=WHITE, **O4),
               line(48, 58, 56, 54, **stroke_kw(3, WHITE)), line(52, 64, 60, 60,
                                                              **stroke_kw(3, WHITE))]
        if speed:
            for y, x0 in ((40, 22), (54, 14), (68, 18)):
                out.append(line(x0, y + 10, x0 + 10, y + 10, **stroke_kw(4, WHITE)))
        return out
    return ic


def ic_collect(d):
    return [g(props_fx.coin_body(d, 60, 58, 30, 5)),
            path(rounded_star_path(92, 30, 10, 4, 4, -90), fill="#fff27a", **stroke_kw(2.5)),
            path(P("M", 46, 92, "L", 60, 104, "L", 74, 92), fill="none", **stroke_kw(6, WHITE))]


# ----------------------------------------------------------------- other interface pieces

def lock_indicator():
    d = Doc(64, 72)
    d.add(path(P("M", 18, 34, "L", 18, 24, "A", 14, 14, 0, 0, 1, 46, 24, "L", 46, 34),
               fill="none", **stroke_kw(13)),
          path(P("M", 18, 34, "L", 18, 24, "A", 14, 14, 0, 0, 1, 46, 24, "L", 46, 34),
               fill="none", stroke="#c9d3dc", stroke_width=6),
          rect(8, 30, 48, 36, 10, fill=d.lin([(0, "#ffe27a"), (1, "#e0a820")]),
               **stroke_kw(5)),
          circle(32, 45, 6, fill=INK), rect(29, 46, 6, 12, 3, fill=INK),
          rect(14, 34, 16, 6, 3, fill=WHITE, opacity=0.6))
    return d


def playing_ring():
    """Laid over a performance button while it plays: a green ring round the button and a
    small note badge at its top right."""
    d = Doc(120, 120)
    d.add(circle(60, 60, 55, fill="none", stroke=WHITE, stroke_width=10),
          circle(60, 60, 55, fill="none", stroke="#2fa84f", stroke_width=6),
          circle(98, 22, 18, fill=d.lin([(0, "#8ef0a8"), (1, "#2fa84f")]), **stroke_kw(4)),
          ellipse(93, 30, 6, 4.6, fill=INK, transform="rotate(-20 93 30)"),
          path(P("M", 98.5, 29, "L", 98.5, 11, "Q", 104, 14, 107, 19), fill="none",
               **stroke_kw(3.2)))
    return d


def coin_counter():
    """The text goes in the right part: x from 100 to 300 (of 320), centred at y 50."""
    d = Doc(320, 100)
    d.add(rect(30, 16, 282, 70, 35, fill="#000000", opacity=0.15),
          rect(30, 12, 282, 70, 35, fill=d.lin([(0, "#fffaf0"), (1, "#ffe6b3")]),
               **stroke_kw(7)),
          rect(60, 20, 200, 14, 7, fill=WHITE, opacity=0.6),
          g(props_fx.coin_body(d, 48, 48, 40, 6)))
    return d


def title_plate():
    """A cream plate behind a title that stands over a busy part of a room. A thin, pale edge
    and no shine, so that it reads as a sign and never as a button to press."""
    d = Doc(400, 100)
    d.add(rect(8, 14, 384, 80, 40, fill="#000000", opacity=0.12),
          rect(6, 8, 388, 80, 40, fill=d.lin([(0, "#fffaf0"), (1, "#fff0d4")]), stroke="#e8c48e",
               stroke_width=4))
    return d


def popup_card():
    """The pop-up card: tall enough for a picture row (the item and its price) above the text."""
    h = 624
    d = Doc(720, h)
    d.add(rect(16, 24, 688, h - 34, 48, fill="#000000", opacity=0.18),
          rect(12, 12, 696, h - 32, 48, fill=d.lin([(0, "#fffdf6"), (1, "#ffe9c4")]),
               **stroke_kw(10)),
          rect(36, 36, 648, h - 80, 32, fill="none", stroke="#f0c890", stroke_width=4,
               stroke_dasharray="14 12"))
    for x, y, s in ((62, 62, 1.0), (658, 62, 1.0), (62, h - 70, 1.0), (658, h - 70, 1.0)):
        col = "#f6c98e"
        d.add(ellipse(x, y + 5 * s, 9 * s, 7 * s, fill=col),
              circle(x - 10 * s, y - 4 * s, 4 * s, fill=col), circle(x - 3 * s, y - 10 * s, 4 * s,
                                                                    fill=col),
              circle(x + 4 * s, y - 10 * s, 4 * s, fill=col), circle(x + 11 * s, y - 4 * s, 4 * s,
                                                                    fill=col))
    return d


def panel():
    """A big panel (coin panel, hub): a coloured header band at the top 160 units."""
    d = Doc(800, 1200)
    d.add(rect(16, 26, 768, 1164, 56, fill="#000000", opacity=0.18),
          rect(12, 12, 776, 1168, 56, fill=d.lin([(0, "#fffdf6"), (1, "#ffeccc")]),
               **stroke_kw(10)),
          path(P("M", 17, 160, "L", 17, 68, "Q", 17, 17, 68, 17, "L", 732, 17, "Q", 783, 17, 783,
                 68, "L", 783, 160, "Z"), fill=d.lin([(0, "#ffd98a"), (1, "#ffb84a")])),
          line(17, 160, 783, 160, **stroke_kw(6)),
          rect(12, 12, 776, 1168, 56, fill="none", **stroke_kw(10)),
          rect(56, 40, 110, 14, 7, fill=WHITE, opacity=0.5))  # a short shine, clear of the title
    return d


def big_button(colour, icon, size):
    d = Doc(size, size)
    d.add(button_base(d, colour, size=size))
    d.add(icon(d, size))
    return d


def tick(d, s):
    k = s / 160.0
    return [path(P("M", 46 * k, 84 * k, "L", 70 * k, 108 * k, "L", 116 * k, 56 * k), fill="none",
                 **stroke_kw(26 * k)),
            path(P("M", 46 * k, 84 * k, "L", 70 * k, 108 * k, "L", 116 * k, 56 * k), fill="none",
                 **stroke_kw(14 * k, WHITE))]


def cross(d, s):
    k = s / 160.0
    out = []
    for a, b in (((54, 54), (106, 106)), ((106, 54), (54, 106))):
        out += [line(a[0] * k, a[1] * k, b[0] * k, b[1] * k, **stroke_kw(26 * k)),
                line(a[0] * k, a[1] * k, b[0] * k, b[1] * k, **stroke_kw(14 * k, WHITE))]
    return out


def play_triangle(d, s):
    k = s / 240.0
    return [path(P("M", 96 * k, 70 * k, "L", 176 * k, 120 * k, "L", 96 * k, 170 * k, "Z"),
                 fill=WHITE, **stroke_kw(10 * k))]


def tramp_button(pressed):
    d = Doc(120, 120)
    d.add(button_base(d, "blue", active=pressed))
    dy = 4 if pressed else 0
    d.add(circle(60, 36 + dy if not pressed else 46, 11, fill="#f6bd48", **O4),
          path(P("M", 24, 76 + dy, "Q", 60, (96 if pressed else 84) + dy, 96, 76 + dy),
               fill="none", **stroke_kw(8)),
          path(P("M", 24, 76 + dy, "Q", 60, (96 if pressed else 84) + dy, 96, 76 + dy),
               fill="none", stroke="#5ab0e8", stroke_width=4, stroke_linecap="round"),
          line(32, 80 + dy, 28, 96, **stroke_kw(5)), line(88, 80 + dy, 92, 96, **stroke_kw(5)))
    if not pressed:
        d.add(path(P("M", 44, 58, "Q", 40, 50, 44, 42), fill="none", **stroke_kw(3.5)),
              path(P("M", 76, 58, "Q", 80, 50, 76, 42), fill="none", **stroke_kw(3.5)))
    return d


INSTRUMENTS = [
    ("drums", props_music.drums, "orange", 84, 0),
    ("synthesizer", props_music.synthesizer, "lilac", 84, 0),
    ("violin", None, "mint", 0, 0),
    ("guitar", props_music.guitar, "peach", 86, 35),
    ("trumpet", props_music.trumpet, "blue", 80, -20),
    ("whistle", props_music.whistle, "green", 66, 0),
    ("harp", props_music.harp, "pink", 78, 0),
    ("piano", props_music.piano, "cream", 80, 0),
    ("saxophone", props_music.saxophone, "blue", 80, 0),
    ("xylophone", lambda: props_music.bar_instrument("xylophone"), "aqua", 84, 0),
    ("mixer", props_music.mixer, "lilac", 84, 0),
    ("balaphone", lambda: props_music.bar_instrument("balaphone"), "green", 84, 0),
    ("flute", props_music.flute, "aqua", 90, -35),
    ("sing", props_music.microphone, "pink", 74, 20),
]

ROOMS = [
    ("mainRoom", "peach", ic_house, "main room (a house)"),
    ("bathRoom", "aqua", ic_bath, "bathroom (a bath with bubbles)"),
    ("bedRoom", "lilac", ic_bed, "bedroom (a bed and the moon)"),
    ("gym", "orange", ic_dumbbell, "gym (a dumbbell)"),
    ("playGround", "green", ic_tree, "playground (a tree and a ball)"),
]


def hold_ring():
    """Filled round a gate key while a grown-up holds the last digit: a thick green ring."""
    d = Doc(120, 120)
    d.add(circle(60, 60, 53, fill="none", stroke=WHITE, stroke_width=14),
          circle(60, 60, 53, fill="none", stroke="#2fa84f", stroke_width=9))
    return d


def present_box():
    """The day's present, its box without the lid: pink with a gold ribbon down the middle.
    240 x 190; the lid (present_lid) sits on its top edge."""
    d = Doc(240, 190)
    pink = d.lin([(0, "#ffb3cf"), (1, "#f2679a")], 0, 0, 100, 0)
    gold = d.lin([(0, "#fff1a0"), (1, "#f4b52a")], 0, 0, 100, 0)
    d.add(rect(22, 22, 204, 160, 18, fill="#000000", opacity=0.15),
          rect(16, 12, 208, 164, 18, fill=pink, **O),
          rect(100, 12, 40, 164, 4, fill=gold, **O5),
          rect(30, 24, 60, 12, 6, fill=WHITE, opacity=0.45))
    for x, y in ((48, 70), (70, 132), (184, 64), (170, 140)):
        d.add(circle(x, y, 7, fill=WHITE, opacity=0.7))
    return d


def present_lid():
    """The lid with its bow, 260 x 150: the lid's band is the lower 64, the bow above it."""
    d = Doc(260, 150)
    pink = d.lin([(0, "#ffc6dc"), (1, "#f47aa6")], 0, 0, 100, 0)
    gold = d.lin([(0, "#fff1a0"), (1, "#f4b52a")], 0, 0, 100, 0)
    bow = [path(P("M", 130, 84, "C", 80, 30, 40, 60, 64, 86, "C", 80, 100, 110, 94, 130, 84,
                  "Z"), fill=gold, **O5),
           path(P("M", 130, 84, "C", 180, 30, 220, 60, 196, 86, "C", 180, 100, 150, 94, 130, 84,
                  "Z"), fill=gold, **O5),
           path(P("M", 124, 88, "L", 100, 120, "L", 114, 122, "Z"), fill=gold, **O4),
           path(P("M", 136, 88, "L", 160, 120, "L", 146, 122, "Z"), fill=gold, **O4)]
    d.add(*bow,
          rect(12, 84, 236, 58, 16, fill=pink, **O),
          rect(110, 84, 40, 58, 4, fill=gold, **O5),
          circle(130, 84, 16, fill=gold, **O5),
          rect(28, 94, 70, 10, 5, fill=WHITE, opacity=0.5))
    return d


def write_all(cat):
    for name, colour, icon, what in ROOMS:
        cat.write("ui/%s.svg" % name, round_button(colour, icon), "room button: " + what)
        cat.write("ui/%sAlt.svg" % name, round_button(colour, icon, current=True),
                  "room button, highlighted: the room you are in")
    simple = [
        ("back", "cream", arrow(-1), "back (to the title scene)"),
        ("coins", "gold", ic_coins, "coins: opens the free-coins scene"),
        ("miniGames", "lilac", ic_joystick, "mini-games hub (a joystick)"),
        ("dance", "pink", ic_disco, "dance (\"Button - Animation 1\"), a disco ball"),
        ("fart", "green", ic_fart, "fart (\"Button - Animation 2\")"),
        ("lightOn", "gold", ic_bulb(True), "light button's spriteLightOn: a lit bulb, shown "
         "while the room is dark"),
        ("lightOff", "night", ic_bulb(False), "light button's spriteLightOff: an unlit bulb and "
         "the moon, shown while the room is lit"),
        ("soundOn", "blue", ic_speaker(True), "sound switch, sound on (toggleNotPressed)"),
        ("soundOff", "grey", ic_speaker(False), "sound switch, sound off (togglePressed)"),
        ("wardrobe", "pink", ic_shirt, "wardrobe (a striped shirt)"),
        ("rate", "gold", ic_star, "rate the game (a star)"),
        ("info", "blue", ic_info, "information"),
        ("exit", "red", ic_exit, "exit the game (a door)"),
        ("arrowLeft", "orange", arrow(-1), "wardrobe: slide left"),
        ("arrowRight", "orange", arrow(1), "wardrobe: slide right"),
        ("collectCoins", "green", ic_collect, "collect the sleep-bonus coin"),
        ("stepDown", "orange", ic_minus, "the grown-ups' page: one step less"),
        ("stepUp", "orange", ic_plus, "the grown-ups' page: one step more"),
        ("settings", "grey", ic_cog, "the room's settings (a cog): the grown-ups' page, behind "
         "the grown-up gate"),
        ("listening", "mint", ic_ear(False), "the listening sign by Cubby: shown exactly while "
         "the microphone records"),
        ("cannotHear", "grey", ic_ear(True), "Cubby cannot hear: the notice shown once when "
         "the microphone is not allowed or switched off"),
    ]
    for name, colour, icon, what in simple:
        cat.write("ui/%s.svg" % name, round_button(colour, icon), what)
    for name, fn, colour, box, rot in INSTRUMENTS:
        icon = ic_violin if fn is None else ic_prop(fn, box, rot)
        cat.write("ui/%s.svg" % name, round_button(colour, icon),
                  "performance button: %s" % ("singing (a microphone)" if name == "sing"
                                              else name))
    pairs = [
        ("brush", "aqua", ic_prop(props_room.toothbrush, 84, -30)),
        ("shower", "blue", ic_prop(props_room.shower_head, 78, 0)),
        ("walk", "orange", ic_shoe(False)),
        ("run", "red", ic_shoe(True)),
    ]
    for name, colour, icon in pairs:
        cat.write("ui/%sOn.svg" % name, round_button(colour, icon),
                  "%s button at rest (%sOn)" % (name, name))
        cat.write("ui/%sOff.svg" % name, round_button(colour, icon, True),
                  "%s button while %s (%sOff, gold)" % (
                      name, {"brush": "brushing", "shower": "the shower runs",
                             "walk": "walking", "run": "running"}[name], name))
    cat.write("ui/trampNormal.svg", tramp_button(False), "jump button at rest (TrampNormal)")
    cat.write("ui/trampPressed.svg", tramp_button(True), "jump button during a jump series "
              "(TrampPressed)")
    cat.write("ui/playingRing.svg", playing_ring(), "laid over a performance button while "
              "it plays (its Playing Indicator)")
    cat.write("ui/holdRing.svg", hold_ring(), "the grown-up gate's ring, filled round the last "
              "digit while it is held")
    cat.write("ui/lockIndicator.svg", lock_indicator(), "lock badge for locked buttons; put it "
              "at a button's lower right, about (+36, -36) px from a 120 px button's centre")
    cat.write("ui/coinCounter.svg", coin_counter(), "coin counter plate; the number goes at "
              "x 100-300, centred at y 50 (of 320 x 100)")
    cat.write("ui/titlePlate.svg", title_plate(), "a cream plate behind a title that stands "
              "over a busy part of a scene (400 x 100, the text in the middle)")
    cat.write("ui/popupCard.svg", popup_card(), "pop-up card; a picture row and the message in "
              "the upper part, buttons along the bottom edge")
    cat.write("ui/panel.svg", panel(), "panel background; header band (title) in the top 160 "
              "units")
    cat.write("ui/presentBox.svg", present_box(), "the day's present: the box (the lid goes "
              "on its top edge)")
    cat.write("ui/presentLid.svg", present_lid(), "the day's present: its lid with the bow, "
              "which flies off when Cubby opens it")
    cat.write("ui/ok.svg", big_button("green", tick, 160), "OK (a green tick)")
    cat.write("ui/cancel.svg", big_button("red", cross, 160), "cancel (a red cross)")
    cat.write("ui/close.svg", big_button("red", cross, 100), "close (small red cross)")
    cat.write("ui/play.svg", big_button("green", play_triangle, 240), "title scene's play "
              "button")
