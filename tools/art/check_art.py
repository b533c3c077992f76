#!/usr/bin/env python3
"""Checks that every SVG under content/art/ stays inside what nanosvg (SDL2_image) draws.

  python3 tools/art/check_art.py          # prints problems, exits 1 if there are any

It checks the elements and attributes used, that width/height equal the viewBox, that every
url(#id) points at a gradient in the same file, that bounding-box gradients use percentages
(nanosvg reads bare numbers there as pixels), and that files stay small.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                     "content", "art"))
NS = "{http://www.w3.org/2000/svg}"
TAGS = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
        "linearGradient", "radialGradient", "stop"}
ATTRS = {"xmlns", "width", "height", "viewBox", "id", "transform", "d", "x", "y", "rx", "ry",
         "cx", "cy", "r", "fx", "fy", "x1", "y1", "x2", "y2", "points", "fill", "stroke",
         "stroke-width", "stroke-linejoin", "stroke-linecap", "stroke-dasharray", "opacity",
         "fill-opacity", "stroke-opacity", "offset", "stop-color", "stop-opacity",
         "gradientUnits", "fill-rule"}
MAX_BYTES = 16 * 1024


def check(path):
    problems = []
    text = open(path).read()
    if len(text.encode()) > MAX_BYTES:
        problems.append("larger than %d bytes" % MAX_BYTES)
    root = ET.fromstring(text)
    w, h = root.get("width"), root.get("height")
    vb = (root.get("viewBox") or "").split()
    if len(vb) != 4 or vb[0] != "0" or vb[1] != "0" or vb[2] != w or vb[3] != h:
        problems.append("width/height %sx%s do not match viewBox %s" % (w, h, " ".join(vb)))
    ids = set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in TAGS:
            problems.append("element <%s> is not drawn by nanosvg" % tag)
        for a in el.attrib:
            if a not in ATTRS:
                problems.append("attribute %s on <%s>" % (a, tag))
        if el.get("id"):
            ids.add(el.get("id"))
        if tag in ("linearGradient", "radialGradient") and \
                el.get("gradientUnits", "objectBoundingBox") == "objectBoundingBox":
            for a in ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"):
                val = el.get(a)
                if val is not None and not val.endswith("%"):
                    problems.append("%s=%s on a bounding-box gradient needs a %%" % (a, val))
    for ref in re.findall(r"url\(#(\w+)\)", text):
        if ref not in ids:
            problems.append("url(#%s) points at nothing" % ref)
    return problems


def main():
    bad = 0
    count = 0
    for dirpath, _, files in os.walk(ROOT):
        for f in sorted(files):
            if not f.endswith(".svg"):
                continue
            count += 1
            p = os.path.join(dirpath, f)
            for msg in check(p):
                bad += 1
                print("%s: %s" % (os.path.relpath(p, ROOT), msg))
    print("%d files checked, %d problems" % (count, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
