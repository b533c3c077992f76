#!/usr/bin/env python3
"""Writes the ninja garden's scenes (content/scenes/{MenuScene,ModesScene,GameScene,HostageScene,
TimerGameScene,GameOverScene}.json) and its clips and state machines (content/anims/ninja/).

The garden is landscape: the camera shows 17.78 x 10 world units (orthographic size 5). Seven
holes sit on the lawn, four at the back and three in front; at every hole stand four characters
"n<set><hole>" (set 1 the bunny hostages, sets 2-4 ninjas in red, blue and purple), flat and
invisible until their state machine makes them rise. Depth decides who takes a tap: the
characters lie at z 0, the pause veil at z -2 and the buttons at z -3.

Run it from anywhere after changing the layout:  python3 tools/scenes/make_ninja_scenes.py
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenekit import obj, tap_hint, write  # noqa: E402


HOLES = [(-5.4, 0.4), (-1.8, 0.4), (1.8, 0.4), (5.4, 0.4), (-3.6, -2.7), (0.0, -2.7), (3.6, -2.7)]
SETS = {1: "art/ninja/hostage.svg", 2: "art/ninja/ninjaRed.svg", 3: "art/ninja/ninjaBlue.svg",
        4: "art/ninja/ninjaPurple.svg"}
INK = "#4a2f1e"
HIT = "sounds/ninjaHit.wav"
MUSIC = "sounds/ninjaMusic.wav"



def sprite(path, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}
    if color:
        c["color"] = color
    return c


def text(value, size, anchor="UpperLeft", align="Left", color=INK, order=60):
    return {"type": "TextMesh", "text": value, "fontSize": size, "characterSize": 0.1,
            "anchor": anchor, "alignment": align, "color": color, "sortingOrder": order}


def camera():
    return obj("Main Camera", (0, 0, -10), [
        {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#bfe8ff"}])


def backdrop(veiled=False):
    return obj("Garden", (0, 0, 5), [sprite("art/ninja/garden.svg", 0,
                                            [0.8, 0.8, 0.85, 1] if veiled else None)])


def button(name, art, pos, scale=1.0, extra=None, order=70, size=1.04):
    comps = [sprite(art, order), {"type": "BoxCollider2D", "size": [size, size]}]
    comps.append(extra if extra is not None else {"type": "SingleButton"})
    return obj(name, (pos[0], pos[1], -3), comps, scale=(scale, scale, 1))


def hole(index, sets, base):
    x, y = HOLES[index]
    kids = [obj("Back", (0, 0, 1), [sprite("art/ninja/holeBack.svg", base)])]
    for s in sets:
        kids.append(obj("n%d%d" % (s, index), (0, 0, 0), [
            {"type": "BoxCollider2D", "size": [1.2, 1.5], "enabled": False},
            {"type": "Animator", "controller": "anims/ninja/Ninja.controller.json"},
            {"type": "Ninja"}], children=[
            obj("Body", (0, 0, 0), [sprite(SETS[s], base + 1)], scale=(1, 0, 1))]))
    kids.append(obj("Front", (0, -0.12, -0.5), [sprite("art/ninja/holeFront.svg", base + 2)]))
    return obj("Hole%d" % index, (x, y, 0), children=kids)


def holes(sets=(1, 2, 3, 4), only=None):
    out = []
    for i in range(7):
        if only is not None and i not in only:
            continue
        out.append(hole(i, sets if only is None else only[i], 10 if i < 4 else 20))
    return out


def hammer_and_blam():
    return [
        obj("blam", (0, 0, -1), [sprite("art/ninja/blam.svg", 38)], scale=(0.8, 0.8, 1)),
        obj("hammer", (0, 0, -1), [
            {"type": "Animator", "controller": "anims/ninja/Hammer.controller.json"}], children=[
            obj("Arm", (0.86, -0.88, 0), children=[
                obj("Mallet", (-0.6, 0.6, 0), [sprite("art/ninja/hammer.svg", 40)])])]),
    ]


def pause_layer():
    return [
        obj("btn-pause", (8.1, 4.2, -3), [sprite("art/ninja/btnPause.svg", 45),
                                           {"type": "BoxCollider2D", "size": [1.04, 1.04]},
                                           {"type": "SingleButton"}], scale=(0.9, 0.9, 1)),
        obj("bg-paused", (0, 0, -2), [sprite("art/ninja/dim.svg", 50),
                                       {"type": "BoxCollider2D", "size": [4, 2.25]}],
            scale=(4.5, 4.5, 1)),
        obj("title-paused", (0, 1.7, -3), [sprite("art/ninja/paused.svg", 52)]),
        button("btn-resume", "art/ninja/btnResume.svg", (-1.3, -1.0), 1.3, order=52),
        button("btn-home", "art/ninja/btnHome.svg", (1.3, -1.0), 1.3, order=52),
    ]


def mode_scene(name, component, counter_name, counter_text, extra_fields=None):
    comp = {"type": component, "hitClip": HIT, "musicClip": MUSIC}
    comp.update(extra_fields or {})
    objs = [camera(), backdrop(), obj(component, comps=[comp])]
    objs += holes()
    objs += [
        obj("TextScore", (-8.5, 4.85, -3), [text("Score: 0", 70)]),
        obj(counter_name, (0.3, 4.85, -3), [text(counter_text, 70, "UpperCenter", "Center")]),
    ]
    objs += hammer_and_blam() + pause_layer()
    # the first game of the garden (whichever mode) shows a finger tapping the front middle
    # hole while the characters start to rise
    objs.append(tap_hint("HintNinja", (HOLES[5][0], HOLES[5][1] + 0.3, -4), order=80,
                         delay=0.6, show_for=4.5))
    return {"name": name, "objects": objs}


def menu_scene():
    objs = [camera(), backdrop(),
            obj("MenuScene", comps=[{"type": "MenuScene", "musicClip": MUSIC}]),
            obj("Title", (0, 3.6, -3), [text("Ninja Garden", 120, "MiddleCenter", "Center",
                                             "#fff6e0", 61)]),
            obj("TitleShadow", (0.06, 3.54, -2.9), [text("Ninja Garden", 120, "MiddleCenter",
                                                         "Center", INK, 60)])]
    # two holes with one character each, for show
    decor = hole(1, (3,), 10)
    decor["children"][1]["name"] = "n13"
    decor2 = hole(2, (4,), 10)
    decor2["children"][1]["name"] = "n14"
    decor["position"] = [-4.6, -2.4, 0]
    decor2["position"] = [4.6, -2.4, 0]
    objs += [decor, decor2]
    objs += [
        button("btn-play", "art/ui/play.svg", (0, -0.4), 0.85, size=2.1),
        obj("btn-quit", (-8.0, 4.1, -3), [sprite("art/ui/back.svg", 70),
                                          {"type": "BoxCollider2D", "size": [1.04, 1.04]},
                                          {"type": "QuitGameButton"}], scale=(0.9, 0.9, 1)),
        obj("btn-sOff", (6.7, 4.1, -2.9), [sprite("art/ui/soundOff.svg", 69)],
            scale=(0.9, 0.9, 1)),
        button("btn-sOn", "art/ui/soundOn.svg", (6.7, 4.1), 0.9),
        obj("btn-mOff", (8.0, 4.1, -2.9), [sprite("art/ninja/btnMusicOff.svg", 69)],
            scale=(0.9, 0.9, 1)),
        button("btn-mOn", "art/ninja/btnMusicOn.svg", (8.0, 4.1), 0.9),
    ]
    play = next(o for o in objs if o["name"] == "btn-play")
    play["rotation"] = [0, 0, -30]  # it swings upright as the title opens
    play["components"].append({"type": "SimpleRotation"})
    return {"name": "MenuScene", "objects": objs}


def modes_scene():
    objs = [camera(), backdrop(True),
            # the chooser slides in from the right over a copy of the garden
            obj("SlideIn", comps=[{"type": "TranslationTransitionScript", "Speed": 24,
                                   "TranslationDirection": "RIGHT",
                                   "MaskTexture": "art/ninja/garden.svg", "sortingOrder": 90}]),
            obj("ModesScene", comps=[{"type": "ModesScene", "musicClip": MUSIC}]),
            obj("Title", (0, 3.7, -3), [text("Pick a game", 110, "MiddleCenter", "Center",
                                             "#fff6e0", 61)]),
            obj("TitleShadow", (0.05, 3.65, -2.9), [text("Pick a game", 110, "MiddleCenter",
                                                         "Center", INK, 60)])]
    for k, (name, art, caption) in enumerate((
            ("btn-modes-normal", "art/ninja/modeNormal.svg", "Ninjas"),
            ("btn-modes-hostage", "art/ninja/modeHostage.svg", "Spare the bunnies"),
            ("btn-modes-timer", "art/ninja/modeTimer.svg", "One minute"))):
        x = (k - 1) * 5.6
        objs.append(button(name, art, (x, 0.3), 2.6))
        objs.append(obj("Caption %d" % (k + 1), (x, -1.5, -3),
                        [text(caption, 50, "UpperCenter", "Center")]))
    return {"name": "ModesScene", "objects": objs}


def game_over_scene():
    objs = [camera(), backdrop(True),
            obj("GameOverScene", comps=[{"type": "GameOverScene"}]),
            obj("Board", (0, 1.2, 1), [sprite("art/ninja/board.svg", 5)], scale=(1.6, 1.6, 1)),
            obj("TextScore", (0, 1.75, -3), [text("Score:  0", 90, "MiddleCenter", "Center")]),
            obj("TextBest", (0, 0.75, -3), [text("Best:  0", 70, "MiddleCenter", "Center")]),
            # why the game ended, in pictures (the code shows the mode's own), and the coins
            obj("Reasons", (-1.5, -1.0, -3), children=[
                obj("Reason%d" % mode, (0, 0, 0), [sprite(art, 8)], scale=(0.85, 0.85, 1),
                    active=False)
                for mode, art in ((1, "art/minigames/reasonMissed.svg"),
                                  (2, "art/minigames/reasonBunnies.svg"),
                                  (4, "art/minigames/reasonTime.svg"))]),
            obj("Coin", (0.45, -1.0, -3), [sprite("art/minigames/coin.svg", 8)],
                scale=(0.9, 0.9, 1)),
            obj("TextCoins", (1.0, -1.0, -3), [text("+0", 80, "MiddleLeft", "Left")]),
            button("btn-replay", "art/ninja/btnReplay.svg", (-1.6, -2.6), 1.5),
            button("btn-menu", "art/ninja/btnHome.svg", (1.6, -2.6), 1.5),
            # the results come out from under a veil that fades away
            obj("Veil", (0, 0, -4), [{"type": "SpriteRenderer", "sprite": "art/ninja/dim.svg",
                                      "sortingOrder": 90},
                                     {"type": "FadeInScript", "FadeType": 1, "TimeLimit": 1.5}],
                scale=(4.5, 4.5, 1))]
    return {"name": "GameOverScene", "objects": objs}


def clips():
    out = {}
    out["NinjaHidden"] = {"name": "NinjaHidden", "length": 0.1, "wrapMode": "Loop", "tracks": [
        {"path": "", "property": "position.y", "keys": [{"t": 0, "v": 0}]},
        {"path": "Body", "property": "scale.y", "keys": [{"t": 0, "v": 0}]}]}
    rise = [{"t": 0, "v": 0}, {"t": 0.08, "v": 0.75}, {"t": 0.15, "v": 1.0}, {"t": 1.0, "v": 1.0}]
    out["NinjaRise"] = {"name": "NinjaRise", "length": 1.0, "wrapMode": "Once", "tracks": [
        {"path": "", "property": "position.y",
         "keys": [{"t": k["t"], "v": round(k["v"] * 0.8, 3)} for k in rise]},
        {"path": "Body", "property": "scale.y",
         "keys": [{"t": 0, "v": 0}, {"t": 0.08, "v": 0.85}, {"t": 0.12, "v": 1.08},
                  {"t": 0.18, "v": 1.0}, {"t": 1.0, "v": 1.0}]}]}
    out["NinjaDisappear"] = {"name": "NinjaDisappear", "length": 0.25, "wrapMode": "Once",
                             "tracks": [
        {"path": "", "property": "position.y", "keys": [{"t": 0, "v": 0.8}, {"t": 0.25, "v": 0}]},
        {"path": "Body", "property": "scale.y", "keys": [{"t": 0, "v": 1}, {"t": 0.25, "v": 0}]}]}
    out["HammerRest"] = {"name": "HammerRest", "length": 0.1, "wrapMode": "Loop", "tracks": [
        {"path": "Arm", "property": "rotation.z", "keys": [{"t": 0, "v": 0}]}]}
    out["HammerSwing"] = {"name": "HammerSwing", "length": 0.3, "wrapMode": "Once", "tracks": [
        {"path": "Arm", "property": "rotation.z",
         "keys": [{"t": 0, "v": -55}, {"t": 0.07, "v": 6}, {"t": 0.12, "v": 0},
                  {"t": 0.2, "v": -12}, {"t": 0.3, "v": 0}]}]}
    return out


def controllers():
    ninja = {
        "parameters": [{"name": "pop", "type": "bool"}],
        "defaultState": "hidden",
        "states": [{"name": "hidden", "clip": "anims/ninja/NinjaHidden.clip.json", "loop": True},
                   {"name": "rise", "clip": "anims/ninja/NinjaRise.clip.json"},
                   {"name": "disappear", "clip": "anims/ninja/NinjaDisappear.clip.json"}],
        "transitions": [{"from": "hidden", "to": "rise", "conditions": ["pop"]},
                        {"from": "rise", "to": "disappear", "exitTime": 1},
                        {"from": "disappear", "to": "hidden", "conditions": ["!pop"],
                         "exitTime": 1}]}
    hammer = {
        "parameters": [{"name": "fire", "type": "trigger"}],
        "defaultState": "rest",
        "states": [{"name": "rest", "clip": "anims/ninja/HammerRest.clip.json", "loop": True},
                   {"name": "swing", "clip": "anims/ninja/HammerSwing.clip.json"}],
        "transitions": [{"from": "Any State", "to": "swing", "conditions": ["fire"],
                         "canTransitionToSelf": True},
                        {"from": "swing", "to": "rest", "exitTime": 1}]}
    return {"Ninja": ninja, "Hammer": hammer}



def main():
    write("scenes/MenuScene.json", menu_scene())
    write("scenes/ModesScene.json", modes_scene())
    write("scenes/GameScene.json", mode_scene("GameScene", "GameScene", "TextMisses",
                                              "Misses: 0"))
    write("scenes/HostageScene.json", mode_scene("HostageScene", "HostageScene",
                                                 "TextHostages", "Hostages: 0"))
    write("scenes/TimerGameScene.json", mode_scene("TimerGameScene", "TimerGameScene",
                                                   "TextTime", "60 sec"))
    write("scenes/GameOverScene.json", game_over_scene())
    for name, clip in clips().items():
        write("anims/ninja/%s.clip.json" % name, clip)
    for name, ctl in controllers().items():
        write("anims/ninja/%s.controller.json" % name, ctl)


if __name__ == "__main__":
    main()
