"""Cubby the bear cub as a cut-out rig, drawn in one shared frame ("rig units").

Rig units are SVG user units (100 = 1 world unit) with the origin at the body centre and y
pointing down, as in SVG. Every part is drawn in place in that frame; the writer then cuts each
part into its own file whose centre is the part's joint, so a sprite rotated about its centre
turns about the joint and a sprite placed at the joint's offset assembles the pet.
"""
import math

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, n, path, rect,
                    stroke_kw)

LOOKS = {
    "honey": dict(
        fur_hi="#ffe08a", fur="#f6bd48", fur_lo="#e29a2c",
        cream_hi="#fff8e4", cream="#fde6b0",
        inner_ear="#f3a98f", nose="#4a2c1a", pad="#fde6b0",
        iris="#5b3417", iris_hi="#8a5a2b", stripes=None,
    ),
    "tiger": dict(
        fur_hi="#ffffff", fur="#f4f4f7", fur_lo="#d9d9e2",
        cream_hi="#ffffff", cream="#f7f3f0",
        inner_ear="#f6bcc6", nose="#e0808f", pad="#f6c9d0",
        iris="#2f6fb0", iris_hi="#6fb0e8", stripes="#7b7d8b",
    ),
}

LINE = 7  # outline width of the body parts, in rig units

HEAD_C = (0, -212)
HEAD_R = (132, 120)
BODY_R = (104, 112)


def fur(doc, lk, cx=38, cy=30, r=75):
    return doc.rad([(0, lk["fur_hi"]), (0.55, lk["fur"]), (1, lk["fur_lo"])],
                   cx=cx, cy=cy, r=r)


def cream(doc, lk):
    return doc.rad([(0, lk["cream_hi"]), (1, lk["cream"])], cx=45, cy=35, r=70)


def ell_pt(cx, cy, rx, ry, deg):
    a = math.radians(deg)
    return (cx + rx * math.cos(a), cy + ry * math.sin(a))


def ell_wedge(cx, cy, rx, ry, deg, half=7, depth=0.7, twist=0, color="#777"):
    """A tapering stripe that enters an ellipse from its rim; the outline hides its base."""
    a = ell_pt(cx, cy, rx + 4, ry + 4, deg - half)
    b = ell_pt(cx, cy, rx + 4, ry + 4, deg + half)
    t = ell_pt(cx, cy, rx * depth, ry * depth, deg + twist)
    m1 = ell_pt(cx, cy, rx * (1 + depth) / 2, ry * (1 + depth) / 2, deg - half * 0.55 + twist / 2)
    m2 = ell_pt(cx, cy, rx * (1 + depth) / 2, ry * (1 + depth) / 2, deg + half * 0.55 + twist / 2)
    return path(P("M", *a, "Q", *m1, *t, "Q", *m2, *b, "Z"), fill=color)


def limb_band(y, a, side, color, thick=13, reach=0.35):
    """A stripe across a vertical limb of half-width a, entering from the left (-1) or right."""
    x0 = side * (a + 4)
    tip = -side * a * reach
    return path(P("M", x0, y, "Q", (x0 + tip) / 2, y + 2, tip, y + thick * 0.55,
                  "Q", (x0 + tip) / 2, y + thick + 1, x0, y + thick, "Z"), fill=color)


# ---------------------------------------------------------------- parts, in rig units

def part_body(doc, lk):
    cx, cy = 0, 0
    rx, ry = BODY_R
    out = [ellipse(cx, cy, rx, ry, fill=fur(doc, lk, 40, 28, 80))]
    if lk["stripes"]:
        for deg, tw in ((-28, 4), (-2, -3), (24, 3)):
            out.append(ell_wedge(cx, cy, rx, ry, deg, 8, 0.55, tw, lk["stripes"]))
            out.append(ell_wedge(cx, cy, rx, ry, 180 - deg, 8, 0.55, -tw, lk["stripes"]))
    out.append(ellipse(0, 22, 64, 72, fill=cream(doc, lk)))
    out.append(ellipse(cx, cy, rx, ry, fill="none", **stroke_kw(LINE)))
    return out


def head_stripes(lk, top, sides, side_half, side_depth):
    """The tiger's head stripes: `top` wedges (angle, half, depth, twist) over the crown and a
    mirrored pair at each of the `sides` angles; none for a look without stripes."""
    if not lk["stripes"]:
        return []
    (cx, cy), (rx, ry), s = HEAD_C, HEAD_R, lk["stripes"]
    out = [ell_wedge(cx, cy, rx, ry, deg, half, depth, twist, s)
           for deg, half, depth, twist in top]
    for deg in sides:
        out.append(ell_wedge(cx, cy, rx, ry, deg, side_half, side_depth, 0, s))
        out.append(ell_wedge(cx, cy, rx, ry, 180 - deg, side_half, side_depth, 0, s))
    return out


def part_head(doc, lk):
    cx, cy = HEAD_C
    rx, ry = HEAD_R
    out = [ellipse(cx, cy, rx, ry, fill=fur(doc, lk, 40, 30, 78))]
    out += head_stripes(lk, ((-90, 8, 0.52, 0), (-113, 7, 0.6, 6), (-67, 7, 0.6, -6)),
                        (172, 192), 5, 0.8)
    # soft pale blush that is always there; the slap blush is a separate sprite
    out.append(ellipse(-88, -168, 20, 11, fill="#ff9a8a", opacity=0.35))
    out.append(ellipse(88, -168, 20, 11, fill="#ff9a8a", opacity=0.35))
    # muzzle and nose
    out.append(ellipse(0, -160, 58, 42, fill=cream(doc, lk), **stroke_kw(4, "#c98e4a"
                       if not lk["stripes"] else "#c9c2c6")))
    out.append(path(P("M", -18, -189, "Q", 0, -196, 18, -189, "Q", 16, -175, 0, -169,
                      "Q", -16, -175, -18, -189, "Z"), fill=lk["nose"], **stroke_kw(3)))
    out.append(ellipse(-6, -187, 6, 3, fill=WHITE, opacity=0.6))
    # top sheen
    out.append(ellipse(-40, -286, 38, 16, fill=WHITE, opacity=0.25,
                       transform="rotate(-18 -40 -286)"))
    out.append(ellipse(cx, cy, rx, ry, fill="none", **stroke_kw(LINE)))
    return out


def part_head_back(doc, lk):
    """The back of the head (the wardrobe's turn): fur, stripes and sheen, no face."""
    cx, cy = HEAD_C
    rx, ry = HEAD_R
    out = [ellipse(cx, cy, rx, ry, fill=fur(doc, lk, 55, 30, 80))]
    out += head_stripes(lk, ((-90, 9, 0.45, 0), (-115, 8, 0.55, 6), (-65, 8, 0.55, -6)),
                        (160, 185, 205), 6, 0.72)
    # a curl of fur at the crown and a soft shade where the neck goes down
    out.append(path(P("M", -14, -300, "Q", 0, -322, 14, -304, "Q", 2, -296, -14, -300, "Z"),
                    fill=lk["fur_lo"], **stroke_kw(3)))
    out.append(ellipse(0, -120, 70, 22, fill=lk["fur_lo"], opacity=0.45))
    out.append(ellipse(40, -286, 38, 16, fill=WHITE, opacity=0.25,
                       transform="rotate(18 40 -286)"))
    out.append(ellipse(cx, cy, rx, ry, fill="none", **stroke_kw(LINE)))
    return out


def part_body_back(doc, lk):
    """The back (the wardrobe's turn): all fur, no tummy, a line down the spine."""
    rx, ry = BODY_R
    out = [ellipse(0, 0, rx, ry, fill=fur(doc, lk, 60, 28, 85))]
    if lk["stripes"]:
        for deg, tw in ((-40, 4), (-12, -3), (14, 3), (40, -3)):
            out.append(ell_wedge(0, 0, rx, ry, deg, 8, 0.4, tw, lk["stripes"]))
            out.append(ell_wedge(0, 0, rx, ry, 180 - deg, 8, 0.4, -tw, lk["stripes"]))
    out.append(path(P("M", 0, -92, "Q", 6, 0, 0, 92), fill="none",
                    **stroke_kw(4, lk["fur_lo"])))
    out.append(ellipse(0, 0, rx, ry, fill="none", **stroke_kw(LINE)))
    return out


EAR_C = {"L": (-98, -310), "R": (98, -310)}
EAR_J = {"L": (-80, -286), "R": (80, -286)}


def part_ear(doc, lk, side):
    cx, cy = EAR_C[side]
    sx = -1 if side == "L" else 1
    return [circle(cx, cy, 44, fill=fur(doc, lk, 45, 35, 70), **stroke_kw(LINE)),
            circle(cx - sx * 6, cy + 6, 25, fill=lk["inner_ear"], opacity=0.95)]


def part_ear_back(doc, lk, side):
    """An ear from behind: all fur."""
    cx, cy = EAR_C[side]
    return [circle(cx, cy, 44, fill=fur(doc, lk, 55, 35, 75), **stroke_kw(LINE))]


EYE_C = {"L": (-46, -222), "R": (46, -222)}


def part_eye(doc, lk, side):
    cx, cy = EYE_C[side]
    sx = -1 if side == "L" else 1
    iris = doc.rad([(0, lk["iris_hi"]), (1, lk["iris"])], cx=50, cy=70, r=60)
    return [ellipse(cx, cy, 26, 31, fill=WHITE, **stroke_kw(4.5)),
            circle(cx + sx * 2, cy + 5, 20, fill=iris),
            circle(cx + sx * 2, cy + 6, 11, fill="#1f130b"),
            circle(cx - 5, cy - 6, 7.5, fill=WHITE),
            circle(cx + 8, cy + 13, 3.5, fill=WHITE)]


def part_eye_closed(doc, lk, side):
    cx, cy = EYE_C[side]
    return [path(P("M", cx - 21, cy - 2, "Q", cx, cy + 16, cx + 21, cy - 2), fill="none",
                 **stroke_kw(6.5)),
            path(P("M", cx - 21, cy - 2, "L", cx - 27, cy - 6), fill="none", **stroke_kw(4))]


MOUTH_C = (0, -142)


def nose_line(y_end):
    return path(P("M", 0, -170, "L", 0, y_end), fill="none", **stroke_kw(4.5))


def part_mouth(doc, lk, kind):
    if kind == "mouthClosed":
        return [nose_line(-153),
                path(P("M", -22, -149, "Q", -11, -137, 0, -153, "Q", 11, -137, 22, -149),
                     fill="none", **stroke_kw(4.5))]
    if kind == "mouthSmile":
        return [nose_line(-152),
                path(P("M", -30, -153, "Q", 0, -118, 30, -153), fill="none",
                     **stroke_kw(5.5)),
                path(P("M", -33, -157, "L", -27, -149), fill="none", **stroke_kw(4)),
                path(P("M", 33, -157, "L", 27, -149), fill="none", **stroke_kw(4))]
    if kind == "mouthOpen":
        return [nose_line(-150),
                path(P("M", -25, -151, "Q", 0, -145, 25, -151, "Q", 23, -121, 0, -117,
                       "Q", -23, -121, -25, -151, "Z"), fill="#8c2f2f", **stroke_kw(4.5)),
                path(P("M", -13, -124, "Q", 0, -136, 13, -124, "Q", 0, -118, -13, -124, "Z"),
                     fill="#f28a8a")]
    if kind == "mouthO":
        return [nose_line(-156),
                ellipse(0, -138, 13, 16, fill="#8c2f2f", **stroke_kw(4.5)),
                ellipse(0, -130, 7, 5, fill="#f28a8a")]
    raise ValueError(kind)


CHEEK_C = {"L": (-86, -170), "R": (86, -170)}


def part_cheek(doc, lk, side):
    cx, cy = CHEEK_C[side]
    blush = doc.rad([(0, "#ff5a5a", 0.9), (1, "#ff7a7a", 0.55)])
    return [ellipse(cx, cy, 24, 15, fill=blush),
            path(P("M", cx - 12, cy + 4, "L", cx - 6, cy - 5), fill="none",
                 **stroke_kw(3, "#d83c3c")),
            path(P("M", cx - 2, cy + 5, "L", cx + 4, cy - 4), fill="none",
                 **stroke_kw(3, "#d83c3c")),
            path(P("M", cx + 8, cy + 4, "L", cx + 14, cy - 5), fill="none",
                 **stroke_kw(3, "#d83c3c"))]


ARM_J = {"L": (-78, -58), "R": (78, -58)}
ARM_ROT = {"L": 24, "R": -24}


def part_arm(doc, lk, side):
    jx, jy = ARM_J[side]
    a = 27
    inner = [rect(-a, -24, 2 * a, 124, a, fill=fur(doc, lk, 35, 25, 90))]
    if lk["stripes"]:
        inner.append(limb_band(22, a, -1, lk["stripes"]))
        inner.append(limb_band(44, a, 1, lk["stripes"]))
    inner.append(ellipse(0, 80, 17, 12, fill=lk["pad"]))
    inner.append(rect(-a, -24, 2 * a, 124, a, fill="none", **stroke_kw(LINE)))
    return [g(inner, transform="translate(%s %s) rotate(%s)" % (n(jx), n(jy), ARM_ROT[side]))]


LEG_J = {"L": (-50, 80), "R": (50, 80)}


def part_leg(doc, lk, side):
    jx, jy = LEG_J[side]
    sx = -1 if side == "L" else 1
    a = 34
    f = fur(doc, lk, 35, 25, 90)
    inner = [rect(-a, -30, 2 * a, 118, a, fill=f)]
    if lk["stripes"]:
        inner.append(limb_band(28, a, 1, lk["stripes"]))
        inner.append(limb_band(50, a, -1, lk["stripes"]))
    inner.append(rect(-a, -30, 2 * a, 118, a, fill="none", **stroke_kw(LINE)))
    inner.append(ellipse(sx * 8, 96, 46, 24, fill=f, **stroke_kw(LINE)))
    inner.append(ellipse(sx * 10, 99, 26, 11, fill=lk["pad"]))
    for dx in (-19, 0, 19):
        inner.append(circle(sx * 10 + dx, 86 + abs(dx) * 0.15, 4.5, fill=lk["pad"]))
    return [g(inner, transform="translate(%s %s)" % (n(jx), n(jy)))]


TAIL_J = (70, 76)


def part_tail(doc, lk):
    jx, jy = TAIL_J
    cx, cy = jx + 30, jy + 16
    out = [circle(cx, cy, 31, fill=fur(doc, lk, 40, 35, 70))]
    if lk["stripes"]:
        out.append(ell_wedge(cx, cy, 31, 31, -20, 14, 0.45, 0, lk["stripes"]))
        out.append(ell_wedge(cx, cy, 31, 31, 30, 14, 0.45, 0, lk["stripes"]))
    out.append(circle(cx + 4, cy - 4, 14, fill=lk["cream_hi"], opacity=0.7))
    out.append(circle(cx, cy, 31, fill="none", **stroke_kw(LINE)))
    return out


# ------------------------------------------------------------------- part table

# name, joint in rig units, half extents (from the joint) that hold the drawing, draw function,
# sorting order (higher draws on top), what the joint is
PARTS = []


def _reg(name, joint, half, fn, order, joint_note):
    PARTS.append(dict(name=name, joint=joint, half=half, fn=fn, order=order, note=joint_note))


_reg("tail", TAIL_J, (70, 56), lambda d, l: part_tail(d, l), 0, "tail root (turn to wag)")
_reg("legL", LEG_J["L"], (72, 130), lambda d, l: part_leg(d, l, "L"), 1, "hip")
_reg("legR", LEG_J["R"], (72, 130), lambda d, l: part_leg(d, l, "R"), 1, "hip")
_reg("body", (0, 0), (112, 120), part_body, 2, "body centre (root of the rig)")
_reg("armL", ARM_J["L"], (118, 118), lambda d, l: part_arm(d, l, "L"), 3, "shoulder")
_reg("armR", ARM_J["R"], (118, 118), lambda d, l: part_arm(d, l, "R"), 3, "shoulder")
_reg("earL", EAR_J["L"], (72, 74), lambda d, l: part_ear(d, l, "L"), 4, "ear base")
_reg("earR", EAR_J["R"], (72, 74), lambda d, l: part_ear(d, l, "R"), 4, "ear base")
_reg("head", (0, -105), (140, 235), part_head, 5, "neck base")
_reg("eyeL", EYE_C["L"], (34, 38), lambda d, l: part_eye(d, l, "L"), 6, "eye centre")
_reg("eyeR", EYE_C["R"], (34, 38), lambda d, l: part_eye(d, l, "R"), 6, "eye centre")
_reg("eyeLClosed", EYE_C["L"], (34, 38), lambda d, l: part_eye_closed(d, l, "L"), 6,
     "eye centre (same box as eyeL)")
_reg("eyeRClosed", EYE_C["R"], (34, 38), lambda d, l: part_eye_closed(d, l, "R"), 6,
     "eye centre (same box as eyeR)")
for _m in ("mouthClosed", "mouthOpen", "mouthSmile", "mouthO"):
    _reg(_m, MOUTH_C, (44, 36), (lambda k: lambda d, l: part_mouth(d, l, k))(_m), 7,
         "mouth centre (all four share one box)")
_reg("cheekL", CHEEK_C["L"], (30, 22), lambda d, l: part_cheek(d, l, "L"), 8, "cheek centre")
_reg("cheekR", CHEEK_C["R"], (30, 22), lambda d, l: part_cheek(d, l, "R"), 8, "cheek centre")

# ears go behind the head
for _p in PARTS:
    if _p["name"].startswith("ear"):
        _p["order"] = 4
for _p in PARTS:
    if _p["name"] == "head":
        _p["order"] = 5


# The back views, drawn in the same boxes as the parts they replace while the wardrobe's model
# turns its back; not part of the rig.
BACKS = [dict(name="headBack", joint=(0, -105), half=(140, 235), fn=part_head_back),
         dict(name="bodyBack", joint=(0, 0), half=(112, 120), fn=part_body_back),
         dict(name="earLBack", joint=EAR_J["L"], half=(72, 74),
              fn=lambda d, l: part_ear_back(d, l, "L")),
         dict(name="earRBack", joint=EAR_J["R"], half=(72, 74),
              fn=lambda d, l: part_ear_back(d, l, "R"))]


def part_doc(part, look):
    hx, hy = part["half"]
    w, h = 2 * hx, 2 * hy
    doc = Doc(w, h)
    jx, jy = part["joint"]
    doc.add(g(part["fn"](doc, LOOKS[look]), transform="translate(%s %s)" % (n(hx - jx),
                                                                           n(hy - jy))))
    return doc


WHOLE_BOX = (-150, -360, 150, 210)  # rig-unit box of the assembled pet


def whole_doc(look, mouth="mouthClosed"):
    x0, y0, x1, y1 = WHOLE_BOX
    doc = Doc(x1 - x0, y1 - y0)
    items = []
    skip = {"eyeLClosed", "eyeRClosed", "cheekL", "cheekR",
            "mouthClosed", "mouthOpen", "mouthSmile", "mouthO"} - {mouth}
    for p in sorted(PARTS, key=lambda p: p["order"]):
        if p["name"] in skip:
            continue
        items.extend(p["fn"](doc, LOOKS[look]))
    doc.add(g(items, transform="translate(%s %s)" % (n(-x0), n(-y0))))
    return doc


def write_all(cat):
    for look in LOOKS:
        for p in PARTS + BACKS:
            cat.write("cubby/%s/%s.svg" % (look, p["name"]), part_doc(p, look))
        cat.write("cubby/%s/whole.svg" % look, whole_doc(look))


def world(v):
    return "%.2f" % (v / 100.0)


def readme():
    rows = []
    for p in PARTS:
        hx, hy = p["half"]
        jx, jy = p["joint"]
        rows.append("| %s | `%s.svg` | %s x %s | (%s, %s) | %d | %s |" % (
            p["name"], p["name"], world(2 * hx), world(2 * hy), world(jx),
            world(-jy) if jy else "0.00", p["order"], p["note"]))
    x0, y0, x1, y1 = WHOLE_BOX
    return README_TEMPLATE.format(
        rows="\n".join(rows),
        whole_w=world(x1 - x0), whole_h=world(y1 - y0),
        whole_cx=world((x0 + x1) / 2), whole_cy=world(-(y0 + y1) / 2),
        top=world(-(-352)), bottom=world(-200))


README_TEMPLATE = """# Cubby, the cut-out rig

Two looks with the same parts, the same file names and the same sizes:

- `honey/` — the default look (honey-yellow fur, cream tummy and muzzle, brown eyes).
- `tiger/` — the "White Tiger" look (white fur with grey stripes, pink nose and pads, blue eyes).

A room dresses the pet by pointing every part's sprite at one folder or the other; nothing else
changes, so clips made for one look play on the other.

## Units

100 SVG units = 1 world unit, and each file's width/height (px) equal its viewBox. At the rooms'
camera (orthographic size 8, 540x960 window) one world unit is 60 px, so rasterise at 0.6 px per
SVG unit for 1:1 (or more on a bigger window).

The whole pet stands about 5.5 world units tall: ear tops at y = +{top},
soles at y = {bottom}, relative to the body centre.

## Parts

Every jointed part is drawn so that its **joint is the centre of its picture** (the viewBox is
padded for that). Place each sprite at the position below as a child of the body (or of the
head, see below), with rotation 0 and scale 1, and the pet is assembled; rotating a sprite about
its centre turns the limb about its joint. Positions are local to the body centre, x to the
right, y up, in world units. "Order" is the sorting order inside the pet (higher draws on top).

"L" parts are on the left of the screen (x < 0), "R" parts on the right, as the player sees
the pet.

| part | file | size (w x h, world units) | local position (x, y) | order | centre of the picture |
|---|---|---|---|---|---|
{rows}

Head children: the eyes, mouths, cheeks and ears sit on the head. To nod or tilt the head with
everything on it, make them children of the head and subtract the head's position (0.00, 1.05)
from theirs, e.g. eyeL at (-0.46, 1.17) under the head.

## Swapping pictures

- Eyes: `eyeL`/`eyeR` (open) and `eyeLClosed`/`eyeRClosed` (closed, a sleepy arc) have the same
  size and centre, so a blink or sleep is a sprite swap on the same object.
- Mouth: `mouthClosed` (rest), `mouthSmile` (happy), `mouthOpen` (surprised, laughing, hit) and
  `mouthO` (singing, talking) share one box; swap them on one "Mouth" object. For talking,
  alternate `mouthO` and `mouthClosed` every 0.1-0.15 s.
- Back: `headBack`, `bodyBack`, `earLBack` and `earRBack` are the head, body and ears seen
  from behind (no face, no tummy), in the same boxes as the parts they stand for; the wardrobe swaps them in while the turning
  model shows its back. They are not parts of the rig.
- Cheeks: `cheekL`/`cheekR` are the red slap blush, hidden at rest and shown during the slap
  clips. The soft pale blush is already painted on the head.

## Suggested colliders (the touch zones)

Circles and boxes in body-local world units, y up:

| zone | shape |
|---|---|
| Head | circle at (0.00, 2.12), radius 1.25 |
| LeftCheek | circle at (-0.86, 1.70), radius 0.32 |
| RightCheek | circle at (0.86, 1.70), radius 0.32 |
| Tummy | box centred (0.00, -0.20), 1.30 x 1.40 |
| Feet | box centred (0.00, -1.70), 2.10 x 0.70 |
| body (physics, trampoline) | box centred (0.00, 0.75), 2.10 x 5.50 |

The cheeks lie inside the head circle: give the cheek colliders priority where they overlap the
head (for example nearer the camera), or a stroke across a cheek reads as a head tap.

## Whole picture

`whole.svg` ({whole_w} x {whole_h} world units) is the assembled pet at rest in one picture, for
places that show the pet without animating it (the wardrobe's stand, the title scene, icons). Its
centre is at ({whole_cx}, {whole_cy}) from the body centre.

## Redrawing

The parts are written by `tools/art/make_art.py` (module `tools/art/cubby.py`), which draws them
in one shared frame and cuts them into files; change the drawing there and re-run it.
"""


def write_readme(root):
    import os
    text = readme()
    with open(os.path.join(root, "cubby", "README.md"), "w", newline="\n") as f:
        f.write(text)
