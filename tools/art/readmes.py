"""README tables for props/, rooms/ and ui/, written from what was actually drawn."""
import os


def world(px):
    return "%.2f" % (px / 100.0)


def table(entries, prefix, units=True):
    rows = ["| file | size (px) | %s | what it is |" % ("world units" if units else "shown at"),
            "|---|---|---|---|"]
    for rel, w, h, note in sorted(entries, key=lambda e: e[0].lower()):
        name = rel[len(prefix):]
        extra = "%s x %s" % (world(w), world(h)) if units else ""
        rows.append("| `%s` | %d x %d | %s | %s |" % (name, w, h, extra, note))
    return "\n".join(rows)


PROPS = """# Props

Every prop the rooms show, the performances' instruments and the small effects. Sizes are the
files' width x height in px (= SVG units); 100 units = 1 world unit at scale 1. Each prop's
centre is the centre of its picture unless the note says otherwise (the sticks and the bow are
centred on their grip, so they turn in the paw).

Pairs meant for a sprite swap on one object have the same size: `clock`/`clockRinging`,
`lamp`/`lampOff`, `lightSwitch`/`lightSwitchOff`, `tvOff`/`tvOn`, `bird`/`birdFlap`,
`showerHead`/`showerGlow`, `toiletDoor`/`toiletDoorGlow`.

Placements that match the room backgrounds (world units, sprite at scale 1 unless given):

| room | prop | position | note |
|---|---|---|---|
| MainRoom | tvOff / tvOn | (-2.60, 0.35), scale 0.9 | stands on the low cabinet |
| BathRoom | toiletDoor (+ toiletDoorGlow) | (4.17, 0.30) closed | its foot on the floor line; slides left to open |
| BathRoom | toilet | (3.55, -1.00) | inside the alcove, behind the door |
| BathRoom | flush (+ flushGlow) | (3.55, 3.50) | on the wall above the alcove |
| BathRoom | bathWater | see its note | between the background and bathTubFront |
| BedRoom | clock / clockRinging | (3.80, -0.72), scale 0.55 | on the nightstand |
| BedRoom | lamp / lampOff | (2.20, 2.65), scale 0.7 | on the window sill |
| Gym | treadmill | (0, -0.5) in use, x = 7 away | the belt is at y -2.5 |
| PlayGround | trampoline | (0.2, -3.78) in use, x = 8 away | the pet's soles at y -3.5 land on its bed |
| PlayGround | bird (+ egg as its child) | (3.40, 1.70) under "BirdPerch" | hovering right of Cubby, clear of his head |
| PlayGround | rock | (-3.30, -4.40) | |
| PlayGround | football | (3.20, -3.30) | |

{table}
"""

ROOMS = """# Rooms

Backgrounds for the five room scenes (and one for the title scene), each the whole screen of a
room camera (orthographic size 8, 9 x 16 world units in portrait 540 x 960): 900 x 1600 px,
placed at (0, 0) at scale 1. Picture y runs down; world y = (800 - picture y) / 100.

Where the pet stands (its body centre, with the rig of `cubby/README.md`; its soles are 2.00
below the body centre):

| room | body centre (world) | soles at | note |
|---|---|---|---|
| MainRoom | (0.00, -1.50) | -3.50 | on the rug, in front of the sofa |
| BathRoom | (0.00, -1.50) | -3.50 | in front of the sink; the shower spot should be right of centre (x > 0) |
| BedRoom, awake in bed | (-0.10, -1.38), rotation z = 90, scale 0.85 | | lying on its back, head on the pillow, between bedTop and bedBottom |
| Gym | (0.00, -0.50) | -2.50 | on the treadmill's belt when the treadmill is at (0, -0.5) |
| PlayGround | (0.20, -1.50) | -3.50 | on the grass; on the trampoline's bed when it is at (0.2, -3.78) |

`bedTop` and `bedBottom` are full-screen overlays in the same frame as `bedRoom` (place both at
(0, 0)): the order is bedRoom, bedTop, the pet, bedBottom. They are separate pictures so the
light switch can tint all three grey.

The backgrounds have no thick outlines (they are not touchable); everything touchable is a prop
with the dark-brown outline.

{table}
"""

UI = """# Interface

Round buttons are designed at 120 x 120 px (circle of radius 52 with a 7 px dark-brown
outline); show them at 88 px or more on the 540 x 960 screen. Pictures of one button that are
swapped on the same image have the same size.

- Room buttons: `mainRoom`, `bathRoom`, `bedRoom`, `gym`, `playGround`; the `...Alt` picture is
  the highlighted one for the room you are in (gold with a white ring).
- Performance buttons: `drums`, `synthesizer`, `violin`, `guitar`, `trumpet`, `whistle`, `harp`,
  `piano`, `saxophone`, `xylophone`, `mixer`, `balaphone`, `flute`, `sing`; `dance` and `fart`
  are "Button - Animation 1" and "Button - Animation 2".
- Light button: `lightOn` is `spriteLightOn` (a lit bulb, shown while the room is dark, i.e. "tap
  to switch the light on"), `lightOff` is `spriteLightOff` (shown while the room is lit).
- Bathroom and gym buttons: `brushOn`/`brushOff`, `showerOn`/`showerOff`, `walkOn`/`walkOff`,
  `runOn`/`runOff` — the `On` picture is the button at rest, the `Off` picture (gold) is the
  look while that activity runs, which is how the room code swaps them. `trampNormal` and
  `trampPressed` are the jump button at rest and during a jump series.
- Title scene: `play`, `soundOn` (toggleNotPressed), `soundOff` (togglePressed), `wardrobe`,
  `rate`, `info`, `exit`; wardrobe arrows `arrowLeft`, `arrowRight`.
- `lockIndicator` is the badge shown on a locked button.
- `coinCounter`: the coin picture is at its left; draw the balance (DejaVu Sans Bold, dark brown
  #5a3a22) in x 100-300, centred at y 50.
- `popupCard` (720 x 480): message text in the upper part, OK / cancel (`ok`, `cancel`, 160 px)
  centred on the bottom edge or just inside it. `panel` (800 x 1200) has a title band in its top
  160 px. `close` is a small round close button (100 px).

{table}
"""


SPLASH = """# Splash

The splash scene's pictures: the full-screen splash (900 x 1600, like the room backgrounds),
the loading panel's plate and the next button. The game's name and the loading words are texts
drawn over them.

{table}
"""

ADS = """# House adverts

Our own pictures of Cubby's mini-games: the desktop's full-screen house advert shows one of
them (in turn) with a countdown and a close button, and the mini-games hub uses them on its
four game buttons. `banner` is the house banner along the bottom of the screen (1080 x 168,
shown 540 x 84); its words are a text over its middle.

{table}
"""

PROMO = """# Promoted pictures

The cross-promotion's button pictures (128 x 128), listed with their ids in
`content/promo/list.json`. The rooms' cross-promotion button cycles through them.

{table}
"""


def write_all(cat, root):
    for sub, text in (("props/", PROPS), ("rooms/", ROOMS), ("ui/", UI), ("splash/", SPLASH),
                      ("ads/", ADS), ("promo/", PROMO)):
        with open(os.path.join(root, sub, "README.md"), "w", newline="\n") as f:
            f.write(text.replace("{table}", table(cat.in_dir(sub), sub, sub != "ui/")))
