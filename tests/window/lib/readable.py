#!/usr/bin/env python3
"""Reads the texts of screenshots as a reader would: how well each stands out from what is right
behind it, and whether a close cross lies over one.

Usage: readable.py WORKDIR RUN_OUTPUT [--min RATIO]

RUN_OUTPUT is what a game script printed: a "store Shot=FILE.png [TOP...]" line names the
screenshot that the lines after it describe (and the objects on top, a card over a dim layer:
then only their texts are read, the rest is behind), "textbox PATH=X Y W H #RRGGBB A NW NH"
lines (print textboxes) the texts on it and "rect PATH=X Y W H" lines (print rect) the boxes of its
close crosses, and of cards with the buttons on them (a box whose path lies under another's).

For each text, its letters are the pixels of its own colour inside its box (and a small margin;
a run of that colour reaching past the margin, or lying in the margin alone, is the ink outline
of something else, not a letter); what is behind them
is the ring of pixels two to three pixels out from the letters (past the soft edge: an outline, a
shadow, a plate or the scene). The contrast is the WCAG ratio of the letters' luminance to the
ring's, taken at the ring's tenth percentile, so a text that stands half over a pale part of the
scene reads as that part. A text whose colour is nowhere in its box fails (it is covered or off
the screen), and so does one caught fading in or out (the screenshot came too early). No text
may need more room than its box (its lines would spill out or be cut), no text's box may run
off the screen, every cross's box must miss every text's box, and a card's buttons must lie
inside the card. A text named "...Shadow" is a title's drop shadow, part of what is behind the
title. Prints "ok:" and "FAIL:" lines (and "behind:" ones); exits 1 when anything failed.
"""
import subprocess
import sys

MARGIN = 6  # pixels around a box where its letters may reach (a box is laid out by estimate)
NEAR = 12  # how far (per channel, 0..255) a pixel may be from the text's colour to be a letter
MIN_LETTERS = 30


def load(path):
    ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                         check=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:  # magic, width, height, maximum, separated by whitespace
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    return int(fields[1]), int(fields[2]), ppm[pos + 1:]


def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def ratio(a, b):
    hi, lo = max(a, b), min(a, b)
    return (hi + 0.05) / (lo + 0.05)


def grow(rows, width):
    """Each row a bit mask; every set pixel spreads to its eight neighbours."""
    full = (1 << width) - 1
    side = [(m | (m << 1) | (m >> 1)) & full for m in rows]
    return [side[i] | (side[i - 1] if i else 0) | (side[i + 1] if i + 1 < len(side) else 0)
            for i in range(len(side))]


def measure(image, box, colour):
    """-> (contrast, letters' colour, behind colour, letters) or None when not seen."""
    width, height, pixels = image
    x, y, w, h = box
    x0, y0 = max(0, int(x) - MARGIN), max(0, int(y) - MARGIN)
    x1, y1 = min(width, int(x + w) + MARGIN), min(height, int(y + h) + MARGIN)
    if x1 <= x0 or y1 <= y0:
        return None
    cw, ch = x1 - x0, y1 - y0
    tr, tg, tb = colour
    found = {}
    for j in range(ch):
        base = ((y0 + j) * width + x0) * 3
        row = pixels[base:base + cw * 3]
        for i in range(cw):
            r, g, b = row[3 * i], row[3 * i + 1], row[3 * i + 2]
            if abs(r - tr) <= NEAR and abs(g - tg) <= NEAR and abs(b - tb) <= NEAR:
                found[(i, j)] = (r, g, b)
    # Letters lie inside the box and its margin and touch the box; a run of the text's colour
    # that reaches the margin's edge, or lies in the margin alone, is something else (the ink
    # outline of a plate or of a picture beside the box).
    bx0, by0 = int(x) - x0, int(y) - y0  # the box itself, in the crop
    bx1, by1 = bx0 + int(w), by0 + int(h)
    rows, letters, seen = [0] * ch, [], set()
    for start in found:
        if start in seen:
            continue
        part, todo, edge = [], [start], False
        seen.add(start)
        while todo:
            i, j = todo.pop()
            part.append((i, j))
            edge = edge or i in (0, cw - 1) or j in (0, ch - 1)
            for n in ((i + a, j + b) for a in (-1, 0, 1) for b in (-1, 0, 1)):
                if n in found and n not in seen:
                    seen.add(n)
                    todo.append(n)
        inside = any(bx0 <= i < bx1 and by0 <= j < by1 for i, j in part)
        if inside and not edge:
            for i, j in part:
                rows[j] |= 1 << i
                letters.append(found[(i, j)])
    if len(letters) < MIN_LETTERS:
        return None
    one = grow(rows, cw)
    three = grow(grow(one, cw), cw)
    ring = []
    for j, (outer, inner) in enumerate(zip(three, one)):
        m = outer & ~inner
        base = ((y0 + j) * width + x0) * 3
        i = 0
        while m:
            if m & 1:
                p = base + 3 * i
                ring.append((pixels[p], pixels[p + 1], pixels[p + 2]))
            m >>= 1
            i += 1
    if not ring:
        return 1.0, colour, colour, len(letters)
    letters.sort(key=luminance)
    text = letters[len(letters) // 2]
    lt = luminance(text)
    ring.sort(key=lambda p: ratio(luminance(p), lt))
    worst = ring[len(ring) // 10]
    return ratio(luminance(worst), lt), text, worst, len(letters)


def parse_box(value):
    parts = value.split()
    return tuple(float(v) for v in parts[:4]), parts[4:]


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def hexof(rgb):
    return "#%02x%02x%02x" % tuple(rgb)


def main():
    args = sys.argv[1:]
    work, run = args[0], args[1]
    least = float(args[3]) if len(args) > 3 and args[2] == "--min" else 4.5
    shots, shot = {}, None
    for line in open(run, encoding="utf-8", errors="replace"):
        line = line.rstrip("\n")
        if line.startswith("store Shot="):
            words = line.split("=", 1)[1].split()
            shot = words[0]
            shots[shot] = {"top": words[1:], "texts": [], "rects": []}
        elif shot and (line.startswith("textbox ") or line.startswith("rect ")):
            head, value = line.rsplit("=", 1)
            kind, path = head.split(" ", 1)
            shots[shot]["texts" if kind == "textbox" else "rects"].append((path.strip('"'), value))
    failures = 0

    def fail(text):
        nonlocal failures
        failures += 1
        print("FAIL: " + text)

    for shot, s in shots.items():
        image = load(work + "/" + shot)
        shown = []
        for path, value in s["texts"]:
            box, rest = parse_box(value)
            name = shot + ":" + path
            if s["top"] and not any(path == t or path.startswith(t + "/") for t in s["top"]):
                print("behind: %s" % name)
                continue
            if path.endswith("Shadow"):  # a title's drop shadow: part of what is behind
                continue
            if float(rest[1]) < 1:
                fail("%s: caught fading (alpha %s): take its screenshot later" % (name, rest[1]))
                continue
            colour = tuple(int(rest[0][k:k + 2], 16) for k in (1, 3, 5))
            got = measure(image, box, colour)
            if got is None:
                fail("%s: its colour %s is nowhere in its box (covered or off the screen)" %
                     (name, rest[0]))
                continue
            shown.append((path, box, (float(rest[2]), float(rest[3]))))
            contrast, text, behind, _ = got
            line = "%s: contrast %.2f (letters %s, behind %s)" % (name, contrast, hexof(text),
                                                                 hexof(behind))
            if contrast >= least:
                print("ok: " + line)
            else:
                fail(line)
        width, height = image[0], image[1]
        for path, box, need in shown:
            x, y, w, h = box
            if x < 0 or y < 0 or x + w > width or y + h > height:
                fail("%s:%s: its box %s runs off the screen" % (shot, path, box))
            if need[0] > w + 1 or need[1] > h + 1:
                fail("%s:%s: its lines need %.0f x %.0f, more than its box %.0f x %.0f" %
                     (shot, path, need[0], need[1], w, h))
        rects = [(p, parse_box(v)[0]) for p, v in s["rects"]]
        for path, box in rects:
            inner = [(p, b) for p, b in rects if p.startswith(path + "/")]
            for p, b in inner:  # a card and the buttons on it
                if b[0] < box[0] or b[1] < box[1] or b[0] + b[2] > box[0] + box[2] or \
                        b[1] + b[3] > box[1] + box[3]:
                    fail("%s: %s hangs off its card %s" % (shot, p, path))
                else:
                    print("ok: %s: %s stands on its card" % (shot, p))
            if inner or any(path.startswith(p + "/") for p, _ in rects):
                continue
            hits = [p for p, b, _ in shown if overlap(box, b)]  # a close cross
            for p in hits:
                fail("%s: the cross %s lies over the text %s" % (shot, path, p))
            if not hits:
                print("ok: %s: the cross %s covers no text" % (shot, path))
    print("%d readability check(s) failed" % failures if failures else "every text reads")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
