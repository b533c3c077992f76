"""The jumping game: the sky, the six tiles, the power-ups and their effects on Cubby, the two
enemies, the small Cubby who jumps, the ground and the game's round buttons."""
from svgkit import (OUTLINE, WHITE, Doc, P, circle, ellipse, g, line, path, polygon, rect,
                    rounded_star_path, stroke_kw)
import cubby
import ui

O = stroke_kw(6)
O4 = stroke_kw(4)
O3 = stroke_kw(3)


def sky():
    d = Doc(600, 1000)
    d.add(rect(0, 0, 600, 1000, fill=d.lin([(0, "#9fd3ff"), (0.55, "#cfeaff"), (1, "#ffe9cf")])))
    for cx, cy, s in [(120, 180, 1.0), (470, 330, 0.8), (200, 560, 0.7), (440, 760, 1.1)]:
        d.add(g([ellipse(0, 0, 70, 26, fill=WHITE, opacity=0.7),
                 ellipse(-30, -14, 34, 24, fill=WHITE, opacity=0.7),
                 ellipse(22, -18, 40, 28, fill=WHITE, opacity=0.7)],
                transform="translate(%d %d) scale(%s)" % (cx, cy, s)))
    return d


def stars():
    d = Doc(600, 1000)
    pts = [(60, 80, 9), (170, 210, 6), (300, 60, 11), (420, 170, 7), (540, 90, 8), (90, 380, 7),
           (250, 330, 5), (510, 420, 10), (380, 520, 6), (130, 620, 9), (460, 690, 7),
           (280, 780, 8), (70, 880, 6), (540, 900, 9), (330, 930, 5), (200, 470, 6)]
    for x, y, r in pts:
        d.add(path(rounded_star_path(x, y, r, r * 0.45), fill="#fff6c4"))
        d.add(circle(x, y, r * 1.8, fill="#fff6c4", opacity=0.15))
    return d


def bar(d, top, bottom, h=30, dash=None):
    kw = dict(stroke_kw(5))
    if dash:
        kw["stroke_dasharray"] = dash
    return [rect(5, 5, 120, h - 4, 14, fill="#000000", opacity=0.15),
            rect(4, 2, 122, h - 4, 13, fill=d.lin([(0, top), (1, bottom)]), **kw),
            rect(16, 6, 60, 5, 2.5, fill=WHITE, opacity=0.5)]


def tile_normal():
    d = Doc(130, 36)
    d.add(bar(d, "#c9f59a", "#5cbf3a"))
    for x in (24, 48, 80, 104):
        d.add(path(P("M", x, 30, "q 3 -8 6 0"), fill="none", stroke="#3e8f2a", stroke_width=2.5,
                   stroke_linecap="round"))
    return d


def tile_broken():
    d = Doc(130, 36)
    d.add(bar(d, "#e8c08a", "#a8713f"))
    d.add(path("M 58 4 L 66 14 L 58 21 L 68 30", fill="none", stroke=OUTLINE, stroke_width=3.5,
               stroke_linejoin="round", stroke_linecap="round"))
    d.add(path("M 92 6 L 88 16 L 96 24", fill="none", stroke=OUTLINE, stroke_width=3,
               stroke_linejoin="round", stroke_linecap="round"))
    for x in (20, 36, 112):
        d.add(circle(x, 20, 2.5, fill=OUTLINE, opacity=0.6))
    return d


def tile_once():
    d = Doc(130, 36)
    d.add(bar(d, "#ffffff", "#dfe8f5", dash="10 7"))
    for x in (30, 65, 100):
        d.add(circle(x, 18, 5, fill="#b8c7dd", opacity=0.7))
    return d


def tile_spring():
    d = Doc(130, 60)
    d.add(g(bar(d, "#ffd9a0", "#f59a3c"), transform="translate(0 24)"))
    d.add(rect(50, 20, 30, 8, 3, fill="#bfc7d1", **O3))
    d.add(path("M 52 20 L 78 14 L 52 8 L 78 2", fill="none", stroke="#e8453c", stroke_width=6,
               stroke_linecap="round", stroke_linejoin="round"))
    d.add(path("M 52 20 L 78 14 L 52 8 L 78 2", fill="none", stroke=OUTLINE, stroke_width=2,
               stroke_linecap="round", stroke_linejoin="round", opacity=0.5))
    return d


def arrows_h():
    return [polygon([(14, 17), (26, 9), (26, 25)], fill=WHITE, **O3),
            polygon([(116, 17), (104, 9), (104, 25)], fill=WHITE, **O3)]


def tile_moving_h():
    d = Doc(130, 36)
    d.add(bar(d, "#bfe6ff", "#3d93e0"))
    d.add(arrows_h())
    d.add(rect(40, 14, 50, 6, 3, fill=WHITE, opacity=0.8))
    return d


def tile_moving_v():
    d = Doc(130, 36)
    d.add(bar(d, "#e6d6ff", "#8a63e0"))
    for x in (30, 100):
        d.add(polygon([(x, 5), (x - 8, 14), (x + 8, 14)], fill=WHITE, **O3))
        d.add(polygon([(x, 29), (x - 8, 20), (x + 8, 20)], fill=WHITE, **O3))
    d.add(rect(52, 14, 26, 6, 3, fill=WHITE, opacity=0.8))
    return d


def balloon(d, cx, cy, r, top, bottom):
    return [path(P("M", cx, cy + r, "q -6 22 4 44"), fill="none", stroke=OUTLINE, stroke_width=3,
                 stroke_linecap="round"),
            ellipse(cx, cy, r * 0.86, r, fill=d.rad([(0, top), (1, bottom)], 38, 30, 75), **O4),
            polygon([(cx - 6, cy + r + 6), (cx + 6, cy + r + 6), (cx, cy + r - 2)], fill=bottom,
                    **O3),
            ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.32, fill=WHITE, opacity=0.6)]


def item_balloons():
    d = Doc(90, 110)
    d.add(balloon(d, 30, 34, 24, "#ffd0dc", "#f2577f"))
    d.add(balloon(d, 60, 30, 24, "#fff3a6", "#ffb81f"))
    return d


def rocket(d, with_flame):
    out = []
    if with_flame:
        out += [path("M 32 92 Q 45 130 58 92 Z", fill=d.lin([(0, "#fff3a6"), (1, "#ff7a1f")]),
                     **O3)]
    out += [path("M 45 6 C 70 26 70 70 62 92 L 28 92 C 20 70 20 26 45 6 Z",
                 fill=d.lin([(0, "#ffffff"), (1, "#d8dee8")], 0, 0, 100, 0), **O4),
            path("M 45 6 C 56 15 61 24 63 32 L 27 32 C 29 24 34 15 45 6 Z", fill="#e8453c",
                 **O3),
            circle(45, 52, 10, fill="#8fd6ff", **O3),
            path("M 28 70 L 12 94 L 30 90 Z", fill="#e8453c", **O3),
            path("M 62 70 L 78 94 L 60 90 Z", fill="#e8453c", **O3)]
    return out


def item_rocket():
    d = Doc(90, 110)
    d.add(rocket(d, False))
    return d


def boots(d, x, y):
    coil = "M %d %d l 14 -5 l -14 -5 l 14 -5 l -14 -5" % (x + 4, y + 26)
    return [path(coil, fill="none", stroke="#9aa3ad", stroke_width=4, stroke_linecap="round",
                 stroke_linejoin="round"),
            path(P("M", x, y, "l 0 -26 q 0 -6 6 -6 l 10 0 q 6 0 6 6 l 0 12 l 10 2 q 6 2 6 8 l 0 4 z"),
                 fill=d.lin([(0, "#ff9fb7"), (1, "#e8456f")]), **O3)]


def item_boots():
    d = Doc(90, 110)
    d.add(g(boots(d, 14, 60), transform="translate(0 20)"))
    d.add(g(boots(d, 46, 60), transform="translate(0 20)"))
    return d


def item_shield():
    d = Doc(100, 100)
    d.add(circle(50, 50, 44, fill=d.rad([(0, "#ffffff", 0.2), (0.7, "#9fe3ff", 0.5),
                                          (1, "#3db8f0", 0.8)]), **O4))
    d.add(path("M 50 24 L 72 32 C 72 56 64 68 50 78 C 36 68 28 56 28 32 Z",
               fill=d.lin([(0, "#fff3a6"), (1, "#ffb81f")]), **O4))
    d.add(ellipse(34, 30, 10, 6, fill=WHITE, opacity=0.7, transform="rotate(-30 34 30)"))
    return d


def shield_bubble():
    d = Doc(180, 180)
    d.add(circle(90, 90, 84, fill=d.rad([(0, "#ffffff", 0.0), (0.75, "#9fe3ff", 0.25),
                                          (1, "#3db8f0", 0.6)]), stroke="#3db8f0",
                 stroke_width=5, opacity=0.95))
    d.add(ellipse(52, 46, 22, 12, fill=WHITE, opacity=0.6, transform="rotate(-35 52 46)"))
    return d


def flight_balloons():
    d = Doc(90, 110)
    d.add(balloon(d, 30, 34, 24, "#ffd0dc", "#f2577f"))
    d.add(balloon(d, 60, 30, 24, "#fff3a6", "#ffb81f"))
    return d


def flight_rocket():
    d = Doc(90, 130)
    d.add(rocket(d, True))
    return d


def spring_boots():
    d = Doc(80, 50)
    d.add(g(boots(d, 6, 30), transform="translate(0 4)"))
    d.add(g(boots(d, 42, 30), transform="translate(0 4)"))
    return d


def enemy_bee():
    d = Doc(110, 90)
    d.add(ellipse(40, 22, 20, 16, fill="#e8f6ff", opacity=0.85, **O3))
    d.add(ellipse(66, 20, 18, 14, fill="#e8f6ff", opacity=0.85, **O3))
    d.add(ellipse(55, 55, 40, 28, fill=d.rad([(0, "#fff3a6"), (1, "#ffb81f")], 40, 35, 75),
                  **O4))
    for x in (44, 62):
        d.add(path(P("M", x, 29, "q 8 26 0 52"), fill="none", stroke="#3b2f2a", stroke_width=8,
                   stroke_linecap="round"))
    d.add(polygon([(95, 55), (107, 50), (107, 60)], fill="#3b2f2a"))
    d.add(circle(28, 50, 7, fill=WHITE, **O3))
    d.add(circle(27, 51, 3.5, fill="#3b2f2a"))
    d.add(path("M 20 40 L 34 44", stroke="#3b2f2a", stroke_width=3.5, stroke_linecap="round"))
    d.add(path("M 22 66 q 6 -4 12 0", fill="none", stroke="#3b2f2a", stroke_width=3,
               stroke_linecap="round"))
    return d


def enemy_cloud():
    d = Doc(120, 100)
    fill = d.rad([(0, "#c3c9d9"), (1, "#6d7690")], 40, 30, 80)
    d.add(polygon([(52, 70), (40, 96), (58, 84), (54, 99), (72, 76)], fill="#ffd23f", **O3))
    d.add(g([ellipse(60, 50, 48, 24, fill=fill), ellipse(40, 38, 24, 20, fill=fill),
             ellipse(72, 32, 28, 24, fill=fill)]))
    d.add(path("M 14 52 C 10 30 30 20 40 20 C 46 8 70 4 84 14 C 104 14 112 36 106 52 "
               "C 112 68 96 76 86 72 L 30 72 C 16 74 10 64 14 52 Z", fill="none", **O4))
    d.add(circle(46, 46, 5, fill="#3b2f2a"))
    d.add(circle(72, 46, 5, fill="#3b2f2a"))
    d.add(path("M 38 36 L 52 40 M 80 36 L 66 40", stroke="#3b2f2a", stroke_width=3.5,
               stroke_linecap="round"))
    d.add(path("M 50 62 q 9 -7 18 0", fill="none", stroke="#3b2f2a", stroke_width=3.5,
               stroke_linecap="round"))
    return d


def cubby_jumper():
    d = Doc(70, 110)
    d.add(ui.embed(d, cubby.whole_doc("honey", "mouthSmile"), 108, 0, 35, 55, prefix="c"))
    return d


def ground():
    d = Doc(700, 140)
    d.add(rect(0, 20, 700, 120, fill=d.lin([(0, "#9be36d"), (0.3, "#6cc24a"), (1, "#4f9a35")])))
    d.add(path(P("M 0 28", *["q 17.5 -16 35 0" for _ in range(20)]), fill="#9be36d",
               stroke="#3e8f2a", stroke_width=4))
    for x, y in [(80, 80), (220, 100), (380, 76), (520, 104), (640, 84)]:
        d.add(circle(x, y, 6, fill="#ffe66b", **O3))
    return d


def ic_pause(d):
    return [rect(38, 32, 16, 56, 6, fill=WHITE, **O.copy()), rect(66, 32, 16, 56, 6, fill=WHITE,
                                                                   **O.copy())]


def ic_restart(d):
    return [path("M 88 60 A 28 28 0 1 1 76 37", fill="none", stroke=OUTLINE, stroke_width=16,
                 stroke_linecap="round"),
            path("M 88 60 A 28 28 0 1 1 76 37", fill="none", stroke=WHITE, stroke_width=8,
                 stroke_linecap="round"),
            polygon([(66, 24), (92, 28), (80, 50)], fill=WHITE, **O4)]


def ic_home(d):
    return [polygon([(60, 26), (94, 56), (84, 56), (84, 90), (36, 90), (36, 56), (26, 56)],
                    fill=WHITE, **O4),
            rect(53, 66, 14, 24, 3, fill="#c98a4b", **O4)]


def ic_help(d):
    return [path("M 44 46 C 44 26 76 26 76 44 C 76 58 60 58 60 72", fill="none", stroke=OUTLINE,
                 stroke_width=18, stroke_linecap="round"),
            path("M 44 46 C 44 26 76 26 76 44 C 76 58 60 58 60 72", fill="none", stroke=WHITE,
                 stroke_width=9, stroke_linecap="round"),
            circle(60, 90, 8, fill=WHITE, **O4)]


def ic_trophy(d):
    gold = d.lin([(0, "#fff6a8"), (1, "#ffb81f")])
    return [path("M 40 30 L 80 30 L 78 56 C 76 70 66 74 60 74 C 54 74 44 70 42 56 Z", fill=gold,
                 **O4),
            path("M 40 36 C 24 36 26 58 44 58 M 80 36 C 96 36 94 58 76 58", fill="none",
                 stroke=OUTLINE, stroke_width=5),
            rect(54, 72, 12, 12, fill=gold, **O4),
            rect(42, 84, 36, 10, 3, fill="#c98a4b", **O4)]


def ic_more(d):
    out = []
    for x, y, c in [(42, 42, "#f56f9c"), (78, 42, "#4cc3e6"), (42, 78, "#5cc94a"),
                    (78, 78, "#ffc21f")]:
        out.append(rect(x - 14, y - 14, 28, 28, 8, fill=c, **O4))
    return out


def ic_play(d):
    return [polygon([(46, 32), (90, 60), (46, 88)], fill=WHITE, stroke=OUTLINE, stroke_width=6,
                    stroke_linejoin="round")]


ART = [
    ("jumper/sky.svg", sky, "the sky behind the game, stretched over the view and tinted darker "
     "as Cubby climbs"),
    ("jumper/stars.svg", stars, "stars that fade in over the sky high up"),
    ("jumper/tileNormal.svg", tile_normal, "tile kind 0: a grassy bar (bounces)"),
    ("jumper/tileBroken.svg", tile_broken, "tile kind 1: a cracked plank (breaks, no bounce)"),
    ("jumper/tileOnce.svg", tile_once, "tile kind 2: a dashed cloud bar (one bounce, then falls)"),
    ("jumper/tileSpring.svg", tile_spring, "tile kind 3: an orange bar with a red spring "
     "(a bigger bounce)"),
    ("jumper/tileMovingH.svg", tile_moving_h, "tile kind 4: a blue bar with side arrows "
     "(moves left and right)"),
    ("jumper/tileMovingV.svg", tile_moving_v, "tile kind 5: a purple bar with up and down arrows "
     "(moves up and down)"),
    ("jumper/itemBalloons.svg", item_balloons, "power-up type 0: balloons (a flight)"),
    ("jumper/itemRocket.svg", item_rocket, "power-up type 1: a rocket (a longer flight)"),
    ("jumper/itemBoots.svg", item_boots, "power-up type 2: spring boots"),
    ("jumper/itemShield.svg", item_shield, "power-up type 3: a shield in a bubble"),
    ("jumper/flightBalloons.svg", flight_balloons, "balloons Cubby holds during a balloon flight"),
    ("jumper/flightRocket.svg", flight_rocket, "the rocket with its flame behind Cubby during a "
     "rocket flight"),
    ("jumper/springBoots.svg", spring_boots, "the spring boots under Cubby's feet"),
    ("jumper/shieldBubble.svg", shield_bubble, "the shield bubble round Cubby"),
    ("jumper/enemyBee.svg", enemy_bee, "enemy type 0: a grumpy bee"),
    ("jumper/enemyCloud.svg", enemy_cloud, "enemy type 1: a grumpy storm cloud"),
    ("jumper/cubby.svg", cubby_jumper, "Cubby, small, for the jumping game"),
    ("jumper/ground.svg", ground, "the grass Cubby starts on"),
]

BUTTONS = [
    ("pause", "blue", ic_pause, "jumper: pause"),
    ("restart", "green", ic_restart, "jumper: play again"),
    ("home", "orange", ic_home, "jumper: back to the game's menu"),
    ("help", "lilac", ic_help, "jumper: how to play"),
    ("trophy", "gold", ic_trophy, "jumper: best score"),
    ("moreApps", "pink", ic_more, "jumper: more apps"),
    ("playRound", "green", ic_play, "jumper: play"),
]


def write_all(cat):
    for rel, fn, note in ART:
        cat.write(rel, fn(), note)
    for name, colour, icon, note in BUTTONS:
        cat.write("ui/%s.svg" % name, ui.round_button(colour, icon), note)


README = """# The jumping game

Cubby's jumping game (the scene "Main"): the sky and its stars, the six tile kinds, the
power-ups, what Cubby wears while one is on, the two enemies, Cubby himself (a small copy of the
assembled honey look) and the grass he starts on. 100 units = 1 world unit; the game's camera has
orthographic size 5, so one world unit is 96 px on the 540 x 960 screen. Tiles are 1.3 units wide;
the spring tile is taller because its spring stands on the bar (its bar is the lower 36 px).

{table}
"""


def write_readme(cat, root):
    import os
    import readmes
    with open(os.path.join(root, "jumper", "README.md"), "w", newline="\n") as f:
        f.write(README.replace("{table}", readmes.table(cat.in_dir("jumper/"), "jumper/")))
