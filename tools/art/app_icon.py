"""The game's icon: Cubby's head on a round warm tile, for the desktop menu and the window.

One square SVG; the build rasterises it to the PNG sizes the desktop's icon theme wants, so the
icon is drawn once, here, like the rest of the art."""
from svgkit import Doc, g, rect, stroke_kw
import cubby
import ui

SIZE = 256
HEAD_BOX = (-150, -372, 150, -62)  # rig units: the ears, head, eyes, muzzle and smile
HEAD_PARTS = {"earL", "earR", "head", "eyeL", "eyeR", "mouthSmile", "cheekL", "cheekR"}


def head_doc(look="honey"):
    x0, y0, x1, y1 = HEAD_BOX
    doc = Doc(x1 - x0, y1 - y0)
    items = []
    for p in sorted(cubby.PARTS, key=lambda p: p["order"]):
        if p["name"] in HEAD_PARTS:
            items.extend(p["fn"](doc, cubby.LOOKS[look]))
    doc.add(g(items, transform="translate(%d %d)" % (-x0, -y0)))
    return doc


def icon():
    d = Doc(SIZE, SIZE)
    tile = d.lin([(0, "#ffe0b8"), (1, "#ffb877")])
    d.add(rect(8, 8, SIZE - 16, SIZE - 16, rx=56, fill=tile, **stroke_kw(8)))
    d.add(ui.embed(d, head_doc(), 216, cx=SIZE / 2, cy=134, prefix="h"))
    return d


def write_all(cat):
    cat.write("icon/cubby.svg", icon(), "the game's icon (menu entry, window, package)")

