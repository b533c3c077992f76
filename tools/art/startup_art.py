"""Art of the way into the game: the splash, the house adverts (pictures of Cubby's mini-games),
the house banner, the promoted pictures of the cross-promotion, and the interface pieces of the
title scene's panels, the hub and the grown-up gate."""
import math

from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, stroke_kw)
import cubby
import ui

O10 = stroke_kw(10)
O7 = stroke_kw(7)
O5 = stroke_kw(5)
O4 = stroke_kw(4)


def v(d, top, bottom):
    return d.lin([(0, top), (1, bottom)])


def cub(doc, box, cx, cy, look="honey", mouth="mouthSmile", prefix="c", rot=0):
    return ui.embed(doc, cubby.whole_doc(look, mouth), box, rot=rot, cx=cx, cy=cy, prefix=prefix)


def flower(x, y, col, r=9):
    out = []
    for k in range(5):
        a = math.radians(k * 72)
        out.append(circle(x + r * 1.2 * math.cos(a), y + r * 1.2 * math.sin(a), r, fill=col))
    out.append(circle(x, y, r * 0.8, fill="#f5a623"))
    return out


def cloud(x, y, s, opacity=0.95):
    return [circle(x + dx * s, y + dy * s, r * s, fill=WHITE, opacity=opacity)
            for dx, dy, r in ((-40, 8, 30), (0, -10, 42), (44, 8, 30), (10, 18, 30))]


# ----------------------------------------------------------------- the splash

def splash():
    """The whole screen of the splash (900 x 1600): a warm sunrise, Cubby waving from a hill;
    the top fifth is calm for the game's name and the lower part for the loading panel and the
    next button."""
    d = Doc(900, 1600)
    d.add(rect(0, 0, 900, 1600, fill=v(d, "#ffd7a8", "#fff4e0")))
    d.add(circle(450, 900, 520, fill=d.rad([(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)])))
    for k in range(12):
        a = math.radians(k * 30 + 15)
        d.add(polygon([(450, 900), (450 + 900 * math.cos(a - 0.07), 900 + 900 * math.sin(a - 0.07)),
                       (450 + 900 * math.cos(a + 0.07), 900 + 900 * math.sin(a + 0.07))],
                      fill=WHITE, opacity=0.18))
    d.add(cloud(170, 420, 1.1), cloud(720, 520, 0.9), cloud(640, 260, 0.6))
    d.add(path(P("M", 0, 1180, "Q", 260, 1060, 470, 1130, "Q", 690, 1060, 900, 1150, "L", 900,
                 1600, "L", 0, 1600, "Z"), fill="#a9e08e"),
          path(P("M", 0, 1290, "Q", 300, 1210, 600, 1280, "Q", 780, 1240, 900, 1270, "L", 900,
                 1600, "L", 0, 1600, "Z"), fill=v(d, "#8fd37a", "#5cb85c")))
    for x, y, col in ((110, 1360, "#ffd166"), (250, 1500, "#ff9fc6"), (720, 1350, WHITE),
                      (810, 1500, "#ffd166"), (560, 1540, "#ff9fc6")):
        d.add(flower(x, y, col))
    d.add(ellipse(450, 1170, 210, 34, fill="#000000", opacity=0.12))
    d.add(cub(d, 620, 450, 880, prefix="s"))
    # little hearts around the cub
    for x, y, s in ((190, 700, 1.0), (710, 660, 1.2), (760, 900, 0.8)):
        d.add(path(P("M", x, y + 18 * s, "C", x - 40 * s, y - 10 * s, x - 18 * s, y - 38 * s, x,
                     y - 16 * s, "C", x + 18 * s, y - 38 * s, x + 40 * s, y - 10 * s, x,
                     y + 18 * s, "Z"), fill="#ff8fb1", **stroke_kw(5)))
    return d


def loading_bar():
    """The loading panel's plate (480 x 120): a pill with three paw prints."""
    d = Doc(480, 120)
    d.add(rect(14, 22, 452, 86, 43, fill="#000000", opacity=0.15),
          rect(10, 14, 460, 86, 43, fill=v(d, "#fffaf0", "#ffe6b3"), **O7))
    for i, x in enumerate((150, 240, 330)):
        col = ("#f6c98e", "#f0a860", "#e07b39")[i]
        d.add(ellipse(x, 66, 16, 13, fill=col),
              circle(x - 17, 48, 7, fill=col), circle(x - 6, 38, 7, fill=col),
              circle(x + 6, 38, 7, fill=col), circle(x + 17, 48, 7, fill=col))
    return d


def next_button():
    """The splash's next button (240 x 240): a big green round button with an arrow."""
    d = Doc(240, 240)
    d.add(ui.button_base(d, "green", size=240))
    d.add(polygon([(80, 92), (132, 92), (132, 58), (188, 120), (132, 182), (132, 148), (80, 148)],
                  fill=WHITE, **stroke_kw(9)))
    return d


# ----------------------------------------------------------------- the mini-games

def card(d, top, bottom, w=600, h=600):
    return [rect(10, 18, w - 16, h - 22, 60, fill="#000000", opacity=0.18),
            rect(8, 8, w - 16, h - 20, 60, fill=v(d, top, bottom), **O10)]


def frame(w=600, h=600):
    return rect(8, 8, w - 16, h - 20, 60, fill="none", **O10)


def jumper():
    """The jumping game: Cubby bouncing up a sky of cloud tiles."""
    d = Doc(600, 600)
    d.add(card(d, "#8fd3ff", "#e6f6ff"))
    d.add(cloud(140, 120, 0.7), cloud(470, 90, 0.5))
    for x, y, w, col in ((70, 470, 180, "#7ccf6a"), (330, 360, 170, "#ffb84a"),
                         (110, 240, 150, "#7ccf6a"), (380, 150, 140, "#f56f9c")):
        d.add(rect(x, y, w, 34, 17, fill=col, **O5),
              rect(x + 14, y + 6, w - 60, 8, 4, fill=WHITE, opacity=0.5))
    d.add(path(P("M", 330, 330, "Q", 300, 400, 240, 440), fill="none",
               **stroke_kw(6, "#ffffff")))
    d.add(cub(d, 230, 300, 250, prefix="j", rot=-10))
    d.add(path(rounded_star_path(500, 470, 34, 15), fill="#ffe27a", **O5))
    d.add(frame())
    return d


def ninja():
    """The ninja game: sneaky ninjas popping out of holes in the grass."""
    d = Doc(600, 600)
    d.add(card(d, "#bfe9a8", "#6cc35a"))
    for x, y, up in ((150, 200, True), (450, 200, False), (300, 330, True), (150, 470, False),
                     (450, 470, True)):
        d.add(ellipse(x, y + 40, 90, 30, fill="#4a3524", **O5))
        if up:
            d.add(circle(x, y, 56, fill="#3b3b4f", **O5),
                  rect(x - 48, y - 16, 96, 30, 14, fill="#ffe0c2", **O4),
                  circle(x - 18, y - 2, 7, fill="#3b2f2a"), circle(x + 18, y - 2, 7,
                                                                 fill="#3b2f2a"),
                  path(P("M", x + 46, y - 30, "L", x + 86, y - 50, "L", x + 80, y - 20, "Z"),
                       fill="#e8453c", **O4))
            d.add(ellipse(x, y + 40, 90, 30, fill="none", **O5),
                  path(P("M", x - 90, y + 40, "A", 90, 30, 0, 0, 0, x + 90, y + 40), fill="#4a3524"))
    d.add(g([circle(500, 330, 40, fill="#ffc21f", **O5),
             path(rounded_star_path(500, 330, 26, 11), fill=WHITE, opacity=0.8)]))
    d.add(frame())
    return d


def fairy():
    """The fairy game: a little bird hopping between swinging nests up a twilight sky."""
    d = Doc(600, 600)
    d.add(card(d, "#b7a8ff", "#ffd6e4"))
    for x, y, r in ((90, 110, 5), (520, 160, 4), (300, 70, 3), (470, 60, 5), (180, 300, 3)):
        d.add(path(rounded_star_path(x, y, r * 3, r * 1.3), fill="#fff6a8"))
    for x, y, rope in ((170, 470, 0), (420, 330, 160), (200, 200, 0)):
        if rope:
            d.add(line(x, y - rope, x, y - 20, **stroke_kw(5)))
        d.add(path(P("M", x - 80, y - 10, "Q", x, y + 70, x + 80, y - 10, "Z"), fill="#c98a4b",
                   **O5),
              path(P("M", x - 70, y + 4, "L", x + 70, y + 4), fill="none",
                   **stroke_kw(4, "#93602f")))
    bx, by = 300, 290
    d.add(ellipse(bx, by, 54, 44, fill=v(d, "#8fd3ff", "#4a9fe8"), **O5),
          circle(bx + 36, by - 30, 30, fill="#8fd3ff", **O5),
          circle(bx + 44, by - 36, 8, fill=WHITE), circle(bx + 46, by - 36, 4, fill="#3b2f2a"),
          polygon([(bx + 64, by - 28), (bx + 88, by - 20), (bx + 64, by - 14)], fill="#ffb84a",
                  **O4),
          path(P("M", bx - 20, by - 10, "Q", bx - 70, by - 70, bx - 90, by - 20, "Q", bx - 60,
                 by + 10, bx - 20, by + 10, "Z"), fill="#ffd6e4", **O4))
    d.add(frame())
    return d


def bubbles():
    """Bubble Pop: soap bubbles floating up over the playground's grass, one popping."""
    d = Doc(600, 600)
    d.add(card(d, "#9fd8ff", "#e6f6ff"))
    d.add(cloud(150, 110, 0.6), cloud(470, 150, 0.45))
    d.add(path(P("M", 8, 470, "Q", 300, 410, 592, 470, "L", 592, 552, "Q", 592, 580, 560, 580,
                 "L", 48, 580, "Q", 8, 580, 8, 540, "Z"), fill=v(d, "#8fd37a", "#5cb85c")))
    for x, y, r in ((170, 250, 70), (380, 190, 55), (430, 360, 80), (250, 420, 45),
                    (110, 400, 35), (300, 110, 30)):
        d.add(circle(x, y, r, fill=d.rad([(0, WHITE, 0.1), (0.8, "#c9f4ff", 0.45),
                                          (1, "#9d86f0", 0.7)]), **O5),
              ellipse(x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.14, fill=WHITE, opacity=0.9,
                      transform="rotate(-30 %s %s)" % (x - r * 0.35, y - r * 0.4)))
    for k in range(8):
        a = math.radians(k * 45)
        d.add(line(520 + 18 * math.cos(a), 90 + 18 * math.sin(a), 520 + 34 * math.cos(a),
                   90 + 34 * math.sin(a), **stroke_kw(5, "#ffb84a")))
    d.add(frame())
    return d


GAMES = [("jumperAd", jumper, "the jumping game: Cubby bouncing up cloud tiles"),
         ("ninjaAd", ninja, "the ninja game: ninjas popping out of holes"),
         ("fairyAd", fairy, "the fairy game: a bird between swinging nests"),
         ("bubblesAd", bubbles, "Bubble Pop: soap bubbles over the playground")]


def rays():
    """The house advert's backdrop (1200 x 1200, turned slowly behind the card): soft honey rays
    from the middle on cream, large enough to cover a portrait or a landscape screen as it
    turns."""
    d = Doc(1200, 1200)
    d.add(rect(0, 0, 1200, 1200, fill="#fff1d6"))
    cx = cy = 600
    for k in range(18):
        a0 = math.radians(k * 20 - 5)
        a1 = math.radians(k * 20 + 5)
        d.add(polygon([(cx, cy), (cx + 900 * math.cos(a0), cy + 900 * math.sin(a0)),
                       (cx + 900 * math.cos(a1), cy + 900 * math.sin(a1))], fill="#ffe0a3",
                      opacity=0.7))
    d.add(circle(cx, cy, 420, fill=d.rad([(0, "#fffaf0", 0.9), (1, "#fff1d6", 0)])))
    return d


def sparkle():
    """A twinkle that pops around the advert's picture (80 x 80)."""
    d = Doc(80, 80)
    d.add(path(rounded_star_path(40, 40, 34, 12), fill="#ffe27a", **O4),
          circle(40, 40, 6, fill=WHITE, opacity=0.9))
    return d


def cub_wave():
    """Cubby popping up at the corner of the advert's card to wave (260 x 260)."""
    d = Doc(260, 260)
    d.add(cub(d, 250, 130, 130, mouth="mouthSmile", prefix="w"))
    return d


def countdown_ring():
    """The advert's countdown (120 x 120): an orange ring drawn as a radial fill that empties
    as the seconds go, around the digit."""
    d = Doc(120, 120)
    d.add(circle(60, 60, 53, fill="none", **stroke_kw(14, WHITE)),
          circle(60, 60, 53, fill="none", **stroke_kw(9, "#ff9f43")))
    return d


def banner():
    """The house banner (1080 x 168): a cream strip with four round game badges; the words are a
    text drawn over its middle (x 280 to 800)."""
    d = Doc(1080, 168)
    d.add(rect(0, 0, 1080, 168, fill=v(d, "#fff1c9", "#ffd98a")),
          line(0, 4, 1080, 4, **stroke_kw(8)))
    for x, colour in ((80, "blue"), (200, "green"), (880, "lilac"), (1000, "pink")):
        top, bottom = ui.COLOURS[colour]
        d.add(circle(x, 92, 50, fill=d.rad([(0, top), (1, bottom)], 40, 30, 80), **O7),
              path(rounded_star_path(x, 94, 28, 12), fill="#fff6a8", **O4))
    return d


def promo(fn, colour):
    """A promoted app's button picture (128 x 128): a round badge with the game's picture."""
    d = Doc(128, 128)
    top, bottom = ui.COLOURS[colour]
    d.add(circle(64, 68, 56, fill="#000000", opacity=0.18),
          circle(64, 64, 56, fill=d.rad([(0, top), (1, bottom)], 40, 30, 80), **O7))
    d.add(ui.embed(d, fn(), 84, cx=64, cy=64, prefix="q"))
    return d


# ----------------------------------------------------------------- interface pieces

def star(red):
    d = Doc(120, 120)
    fill = d.rad([(0, "#ff9f8f"), (1, "#e8453c")]) if red else d.rad([(0, WHITE), (1, "#e6e0d6")])
    d.add(path(rounded_star_path(60, 64, 54, 25), fill="#000000", opacity=0.15),
          path(rounded_star_path(60, 60, 54, 25), fill=fill, **O7),
          ellipse(46, 44, 12, 6, fill=WHITE, opacity=0.5, transform="rotate(-30 46 44)"))
    return d


def ic_mail(d):
    return [rect(26, 38, 68, 48, 8, fill=WHITE, **O5),
            polyline([(28, 42), (60, 66), (92, 42)]),
            ]


def polyline(points):
    return path("M " + " L ".join("%s %s" % p for p in points), fill="none", **O5)


def ic_thumb(d):
    return [rect(28, 56, 18, 36, 5, fill="#ffd166", **O4),
            path(P("M", 48, 58, "L", 62, 30, "Q", 74, 28, 72, 44, "L", 70, 54, "L", 90, 54, "Q",
                   100, 56, 96, 68, "L", 90, 88, "Q", 86, 94, 78, 94, "L", 48, 94, "Z"),
                 fill="#ffd166", **O4)]


def ic_blank(d):
    return []


def pill(colour):
    """A wide rounded button (400 x 96) for a word or two drawn over it."""
    d = Doc(400, 96)
    top, bottom = ui.COLOURS[colour]
    d.add(rect(8, 14, 384, 76, 38, fill="#000000", opacity=0.18),
          rect(6, 6, 388, 78, 39, fill=v(d, top, bottom), **O7),
          rect(40, 16, 200, 12, 6, fill=WHITE, opacity=0.5))
    return d


def write_all(cat):
    cat.write("splash/splash.svg", splash(), "the splash picture: a sunrise, Cubby on a hill "
              "(full screen, 9 x 16 world units)")
    cat.write("splash/loading.svg", loading_bar(), "the splash's loading panel: a pill with "
              "three paw prints")
    cat.write("splash/next.svg", next_button(), "the splash's next button (a green arrow)")
    for name, fn, note in GAMES:
        cat.write("ads/%s.svg" % name, fn(), note + " (house advert and hub button)")
    cat.write("ads/rays.svg", rays(), "the house advert's backdrop: honey rays on cream, "
              "turning slowly behind the card")
    cat.write("ads/sparkle.svg", sparkle(), "a twinkle popping around the advert's picture")
    cat.write("ads/cubWave.svg", cub_wave(), "Cubby popping up at the card's corner to wave")
    cat.write("ads/countdownRing.svg", countdown_ring(), "the advert's countdown ring, "
              "emptied as a radial fill while the seconds go")
    cat.write("ads/banner.svg", banner(), "the house banner at the bottom; its words go over "
              "the middle (x 280 to 800)")
    for name, fn, colour in (("jumper", jumper, "blue"), ("ninja", ninja, "green"),
                             ("fairy", fairy, "lilac")):
        cat.write("promo/%s.svg" % name, promo(fn, colour), "a promoted app's button picture")
    cat.write("ui/starRed.svg", star(True), "rate panel: a chosen star (redStar)")
    cat.write("ui/starWhite.svg", star(False), "rate panel: an empty star (whiteStar)")
    cat.write("ui/mail.svg", ui.round_button("blue", ic_mail), "rate panel's action button "
              "for three stars or fewer: send feedback (contactSprite)")
    cat.write("ui/rateNow.svg", ui.round_button("gold", ic_thumb), "rate panel's action button "
              "for four or five stars: rate in the store (rateSprite)")
    cat.write("ui/digit.svg", ui.round_button("cream", ic_blank), "a blank round button for a "
              "digit or a letter drawn over it (the grown-up gate)")
    for colour in ("orange", "blue", "green"):
        cat.write("ui/pill%s.svg" % colour.capitalize(), pill(colour), "a wide button for a "
                  "word drawn over it")
