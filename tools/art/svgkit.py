"""Tiny helpers for writing hand-tuned SVG that nanosvg (SDL2_image) renders faithfully.

Only plain shapes, groups with transforms and gradients are emitted. Gradient coordinates are
written as percentages because nanosvg reads bare numbers in objectBoundingBox gradients as
pixels, not as fractions of the box.
"""
import math
import os

OUTLINE = "#5a3a22"
WHITE = "#ffffff"


def n(v):
    """Number with one decimal (two below 1, for opacities), small and byte-stable."""
    f = float(v)
    s = ("%.2f" if abs(f) < 1 else "%.1f") % f
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        key = k.rstrip("_").replace("_", "-")
        if isinstance(v, (int, float)):
            v = n(v)
        out.append('%s="%s"' % (key, v))
    return (" " + " ".join(out)) if out else ""


def el(tag, **kw):
    return "<%s%s/>" % (tag, attrs(kw))


def g(children, **kw):
    inner = "\n".join(c for c in children if c)
    return "<g%s>\n%s\n</g>" % (attrs(kw), inner)


def circle(cx, cy, r, **kw):
    return el("circle", cx=cx, cy=cy, r=r, **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **kw)


def rect(x, y, w, h, rx=None, **kw):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, ry=rx, **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def polygon(points, **kw):
    return el("polygon", points=" ".join("%s,%s" % (n(x), n(y)) for x, y in points), **kw)


def polyline(points, **kw):
    return el("polyline", points=" ".join("%s,%s" % (n(x), n(y)) for x, y in points), **kw)


def stroke_kw(width=8, color=OUTLINE):
    return dict(stroke=color, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def P(*parts):
    """Path data from numbers and command letters: P('M', 1, 2, 'L', 3, 4)."""
    return " ".join(p if isinstance(p, str) else n(p) for p in parts)


def star_points(cx, cy, r_out, r_in, count=5, rot=-90):
    pts = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, r_out, r_in, count=5, rot=-90):
    """A star with softened tips: quadratic curves through the inner corners."""
    pts = star_points(cx, cy, r_out, r_in, count, rot)
    d = ["M", pts[1][0], pts[1][1]]
    for i in range(count):
        tip = pts[(2 * i + 2) % len(pts)]
        nxt = pts[(2 * i + 3) % len(pts)]
        d += ["Q", tip[0], tip[1], nxt[0], nxt[1]]
    d.append("Z")
    return P(*d)


class Doc:
    """One SVG file: width/height equal to the viewBox so 100 user units = 1 world unit."""

    def __init__(self, w, h):
        self.w, self.h = int(w), int(h)
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self):
        self._ids += 1
        return "g%d" % self._ids

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            out.append(el("stop", offset="%s%%" % n(off * 100), stop_color=col,
                          stop_opacity=op))
        return "\n".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=100):
        gid = self._id()
        self.defs.append('<linearGradient id="%s" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">\n%s\n'
                         '</linearGradient>' % (gid, n(x1), n(y1), n(x2), n(y2),
                                                self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=50, cy=50, r=50, fx=None, fy=None):
        gid = self._id()
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s%%" fy="%s%%"' % (n(fx), n(fy))
        self.defs.append('<radialGradient id="%s" cx="%s%%" cy="%s%%" r="%s%%"%s>\n%s\n'
                         '</radialGradient>' % (gid, n(cx), n(cy), n(r), fxy,
                                                self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h))
        parts = [head]
        if self.defs:
            parts.append("<defs>\n" + "\n".join(self.defs) + "\n</defs>")
        parts.extend(self.body)
        parts.append("</svg>\n")
        return "\n".join(parts)


class Catalogue:
    """Writes files and remembers what was written, for the README tables."""

    def __init__(self, root):
        self.root = root
        self.entries = []

    def write(self, rel, doc, note=""):
        full = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", newline="\n") as f:
            f.write(doc.text())
        self.entries.append((rel, doc.w, doc.h, note))

    def in_dir(self, prefix):
        return [e for e in self.entries if e[0].startswith(prefix)]
