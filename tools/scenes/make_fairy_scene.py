#!/usr/bin/env python3
"""Writes the fairy game's scene, content/scenes/FairyGame.json.

Portrait: the camera shows 10.13 x 18 world units (orthographic size 9) and climbs with the
bird. The sky, the clouds and the exit point ride on the camera. The playing field holds the
three nests every game starts with (a still one under the bird, two swinging above, 5.5 units
apart) and the bird; the inactive "NestTemplate" is what each new nest is copied from. The menus
are interface panels over it, and a full-screen cover fades between them.

Run it from anywhere after changing the layout:  python3 tools/scenes/make_fairy_scene.py
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenekit import obj, tap_hint, write  # noqa: E402

INK = "#4a2f1e"
CREAM = "#fff6e0"
MANAGER = "FairyGameManager"
SOUNDS = "FairySoundManager"



def rect(anchor, pos, size, pivot=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def label(name, text, anchor, pos, size, font=34, color=INK, align="MiddleCenter"):
    return obj(name, comps=[rect(anchor, pos, size),
                            {"type": "Text", "text": text, "fontSize": font, "alignment": align,
                             "color": color, "raycastTarget": False}])


def call(target, component, op, arg=None):
    c = {"target": target, "component": component, "op": op}
    if arg is not None:
        c["arg"] = arg
    return c


def click(op, arg=None):
    return [call(MANAGER, MANAGER, op, arg) if op else None,
            call(SOUNDS, SOUNDS, "PLayButtonSound")]


def picture(name, art, anchor, pos, size):
    return obj(name, comps=[rect(anchor, pos, (size, size)),
                            {"type": "Image", "sprite": art, "raycastTarget": False}])


def plate(name, anchor, pos, size):
    """A soft cream plate behind a number, so it reads on every part of the sky."""
    return obj(name, comps=[rect(anchor, pos, size),
                            {"type": "Image", "color": [1, 0.97, 0.9, 0.88],
                             "raycastTarget": False}])


def button(name, art, anchor, pos, size, calls):
    return obj(name, comps=[rect(anchor, pos, (size, size)),
                            {"type": "Image", "sprite": art, "raycastTarget": False},
                            {"type": "Button", "onClick": [c for c in calls if c]}])


def panel(name, children, active=False, card=True, size=(440, 520), y=0):
    kids = []
    if card:
        kids.append(obj("Card", comps=[rect((0.5, 0.5), (0, y), size),
                                       {"type": "Image", "sprite": "art/ui/panel.svg"}]))
    kids += children
    return obj(name, comps=[stretch()], children=kids, active=active)


def with_back_layer(o):
    o["components"].append({"type": "BackKeyActions", "layer": True})
    return o


def ui_canvas():
    C = (0.5, 0.5)
    main = panel("MainPanel", [
        label("TitleShadow", "Fairy Nests", (0.5, 1), (3, -153), (480, 90), 58, INK),
        label("Title", "Fairy Nests", (0.5, 1), (0, -150), (480, 90), 58, CREAM),
        obj("Picture", comps=[rect(C, (0, 170), (150, 150)),
                              {"type": "Image", "sprite": "art/fairy/icon.svg",
                               "raycastTarget": False}]),
        button("Button - Play", "art/ui/play.svg", C, (0, -10), 170, click("OnPlay")),
        button("Button - Instructions", "art/ui/info.svg", C, (-150, -200), 104,
               click("OnInstruction")),
        button("Button - HighScore", "art/fairy/btnScore.svg", C, (0, -200), 104,
               click("OnHighScore")),
        button("Button - Sound", "art/ui/soundOn.svg", C, (150, -200), 104,
               [call(SOUNDS, SOUNDS, "ToggleSound")]),
        button("Button - Exit", "art/ui/exit.svg", (0, 1), (70, -70), 96,
               [call("Actions", "ContentActions", "Show", "UICanvas/ExitConfirm"),
                call(SOUNDS, SOUNDS, "PLayButtonSound")]),
    ], active=True, card=False)
    instructions = panel("InstructionPanel", [
        label("Heading", "How to play", C, (0, 200), (400, 70), 44),
        label("Text", "Tap to make the bird jump.\nLand in a nest higher up:\nthe swinging nests "
              "carry you along.\nFall below and the game ends.", C, (0, 0), (380, 300), 28),
    ])
    high = panel("HighScorePanel", [
        label("Heading", "Best score", C, (0, 120), (400, 70), 44),
        label("ScoreValue", "0", C, (0, 0), (400, 110), 80),
    ], size=(420, 360))
    back = button("BackButton", "art/ui/back.svg", (0, 1), (70, -70), 96, click("OnBackToMain"))
    back["active"] = False
    play_ui = obj("GamePlayUI", comps=[stretch()], active=False, children=[
        obj("TapArea", comps=[stretch(), {"type": "Image", "color": [1, 1, 1, 0]},
                              {"type": "Button", "onClick": [call("GamePlayPanel/Bird", "Bird",
                                                                  "OnTap")]}]),
        # the numbers stand on plates, each after its picture: a clock, a height mark
        plate("TimePlate", (0, 1), (12, -20), (172, 76)),
        picture("Clock", "art/minigames/clock.svg", (0, 1), (20, -26), 64),
        label("TimeValue", "0 s", (0, 1), (90, -28), (92, 60), 36, INK, "MiddleLeft"),
        plate("HeightPlate", (0.5, 1), (26, -20), (212, 76)),
        picture("HeightMark", "art/minigames/heightMark.svg", (0.5, 1), (-46, -26), 64),
        label("DistanceValue", "0", (0.5, 1), (70, -28), (120, 60), 40, INK, "MiddleLeft"),
        button("Button", "art/ninja/btnPause.svg", (1, 1), (-64, -56), 92, click("OnPause")),
    ])
    pause = panel("GamePause", [
        label("Heading", "Paused", C, (0, 110), (400, 70), 48),
        button("Button - Continue", "art/ninja/btnResume.svg", C, (-90, -40), 130,
               click("OnContinue")),
        button("Button - Menu", "art/ninja/btnHome.svg", C, (90, -40), 130, click("OnMenu")),
    ], size=(420, 380))
    end = panel("GameEndPanel", [
        label("Heading", "Well flown!", C, (0, 228), (400, 70), 42),
        label("ScoreCaption", "Score", C, (-100, 125), (180, 50), 30),
        label("ScoreValueEndCurrent", "0", C, (-100, 70), (180, 80), 60),
        label("BestCaption", "Best", C, (100, 125), (180, 50), 30),
        label("ScoreValueEnd", "0", C, (100, 70), (180, 80), 60),
        # what the game came to, in pictures: it fell, this high, and these coins
        picture("Reason", "art/minigames/reasonFell.svg", C, (-150, -30), 84),
        picture("HeightMark", "art/minigames/heightMark.svg", C, (-75, -30), 56),
        label("HeightValueEnd", "0", C, (-5, -30), (90, 56), 34, INK, "MiddleLeft"),
        picture("Coin", "art/minigames/coin.svg", C, (95, -30), 56),
        label("CoinsValueEnd", "+0", C, (160, -30), (80, 56), 34, INK, "MiddleLeft"),
        button("Button - Replay", "art/ninja/btnReplay.svg", C, (-90, -160), 120,
               click("OnReplay")),
        button("Button - Menu", "art/ninja/btnHome.svg", C, (90, -160), 120, click("OnMenu")),
    ], size=(460, 540))
    exit_confirm = panel("ExitConfirm", [
        obj("Dim", comps=[stretch(), {"type": "Image", "color": [0.1, 0.1, 0.2, 0.5]}]),
        obj("Card", comps=[rect(C, (0, 0), (420, 300)), {"type": "Image",
                                                        "sprite": "art/ui/popupCard.svg"}]),
        label("Question", "Leave the fairy game?", C, (0, 60), (360, 80), 32),
        button("Button - Yes", "art/ui/ok.svg", C, (-90, -60), 120, click("ExitGameYes")),
        # while the question is up it is the topmost layer: the back key presses No
        with_back_layer(button("Button - No", "art/ui/cancel.svg", C, (90, -60), 120,
                               [call(MANAGER, MANAGER, "GoBackToGame"),
                                call("Actions", "ContentActions", "Hide", "UICanvas/ExitConfirm"),
                                call(SOUNDS, SOUNDS, "PLayButtonSound")])),
    ], card=False)
    ui = obj("UICanvas", comps=[{"type": "Canvas", "renderMode": "ScreenSpaceOverlay",
                                  "sortingOrder": 10}],
             children=[main, instructions, high, back, play_ui, pause, end, exit_confirm])
    cover = obj("CoverCanvas", comps=[{"type": "Canvas", "renderMode": "ScreenSpaceOverlay",
                                       "sortingOrder": 20}], children=[
        obj("FadeInFadeOutImage", comps=[stretch(), {"type": "Image", "color": [1, 0.96, 0.9, 0],
                                                     "raycastTarget": False}])])
    return [ui, cover]


def nest_object(name, pos, static, speed=1.0, amount=2.0, right=False, active=True,
                camera=False):
    nest = {"type": "Nest", "isStaticNest": static, "landingPosition": 0.35, "direction": 0,
            "amountOfDisplacement": amount, "speed": speed, "isMovingRight": right}
    if camera:
        nest["isCameraPoint"] = True
    return obj(name, pos, [
        {"type": "SpriteRenderer", "sprite": "art/fairy/nest.svg", "sortingOrder": 4},
        {"type": "BoxCollider2D", "size": [1.6, 0.5], "offset": [0, 0.2], "isTrigger": True},
        nest], active=active)


def scene():
    cam_kids = [
        obj("Sky", (0, 0, 20), [{"type": "SpriteRenderer", "sprite": "art/fairy/sky.svg",
                                 "sortingOrder": -10}], children=[
            obj("Cloud1", (-2, 8, 0), [{"type": "SpriteRenderer", "sprite": "art/fairy/cloud.svg",
                                         "sortingOrder": -5},
                                        {"type": "CloudAnimation", "targetCloud": "Main Camera/Sky/Cloud2",
                                         "targetVector": [10, 8, 0]}]),
            obj("Cloud2", (-12, 6.5, 0), [{"type": "SpriteRenderer",
                                           "sprite": "art/fairy/cloud.svg", "sortingOrder": -5},
                                          {"type": "CloudAnimation",
                                           "targetCloud": "Main Camera/Sky/Cloud1",
                                           "targetVector": [10, 6.5, 0]}],
                scale=(0.7, 0.7, 1))]),
        # the opening iris: a round cover over the view that shrinks away, then goes
        obj("Opening", (0, 0, 10), [{"type": "LargeShapeTransition",
                                     "Shape": "Main Camera/Opening/Iris", "TimeLimit": 3,
                                     "fadeInFact": 0.6}], children=[
            obj("Iris", (0, 0, 0), [{"type": "SpriteRenderer", "sprite": "art/fairy/iris.svg",
                                     "sortingOrder": 50}], scale=(3, 3, 1))]),
        obj("ExitPoint", (0, -10.5, 10), [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "size": [30, 1], "isTrigger": True},
            {"type": "ExitPointScript"}], tag="ExitPoint"),
    ]
    objs = [
        obj("Main Camera", (0, 0, -10), [{"type": "Camera", "orthographicSize": 9,
                                          "backgroundColor": "#b9c8ff"},
                                         {"type": "MainCamera"}], children=cam_kids, tag="MainCamera"),
        obj("Actions", comps=[{"type": "ContentActions"}]),
        obj(SOUNDS, comps=[{"type": SOUNDS, "bgMusic": "FairySoundManager/BgMusic",
                            "birdFly": "FairySoundManager/BirdFly",
                            "winState": "FairySoundManager/WinState",
                            "buttonSound": "FairySoundManager/ButtonSound",
                            "soundSpriteOn": "art/ui/soundOn.svg",
                            "soundSpriteOff": "art/ui/soundOff.svg",
                            "soundButton": "UICanvas/MainPanel/Button - Sound"}], children=[
            obj("BgMusic", comps=[{"type": "AudioSource", "clip": "sounds/fairyMusic.wav",
                                   "bus": "music", "loop": True, "volume": 0.7}]),
            obj("BirdFly", comps=[{"type": "AudioSource", "clip": "sounds/fairyFlight.wav"}]),
            obj("WinState", comps=[{"type": "AudioSource", "clip": "sounds/fairyWin.wav"}]),
            obj("ButtonSound", comps=[{"type": "AudioSource", "clip": "sounds/fairyClick.wav"}]),
        ]),
        obj("GamePlayPanel", active=False, children=[
            nest_object("Nest1", (0, -6, 0), True),
            # The second nest raises the camera: from there on every other nest does (the
            # generated ones), so the bird is in view in every nest it can reach.
            nest_object("Nest2", (0, -0.5, 0), False, 0.8, 3.0, camera=True),
            nest_object("Nest3", (0, 5, 0), False, 1.0, 3.5, True),
            obj("Bird", (0, -5.65, 0), [
                {"type": "SpriteRenderer", "sprite": "art/fairy/bird.svg", "sortingOrder": 5},
                {"type": "Rigidbody2D", "bodyType": "Kinematic", "freezeRotation": True},
                {"type": "CircleCollider2D", "radius": 0.35},
                {"type": "Bird", "force": 700}]),
        ]),
        nest_object("NestTemplate", (0, 0, 0), False, active=False),
        # the first game shows a finger tapping the sky beside the bird: a tap makes it jump
        tap_hint("HintFairy", (2.1, -3.6, 0), wait_for="GamePlayPanel", scale=1.2, order=30,
                 delay=0.4),
    ]
    objs += ui_canvas()
    objs.insert(3, obj(MANAGER, comps=[{
        "type": MANAGER, "bird": "GamePlayPanel/Bird", "mainPanel": "UICanvas/MainPanel",
        "instructionPanel": "UICanvas/InstructionPanel",
        "highScorePanel": "UICanvas/HighScorePanel", "backButton": "UICanvas/BackButton",
        "exitQuestion": "UICanvas/ExitConfirm",
        "gamePlayPanel": "GamePlayPanel", "gamePlayUI": "UICanvas/GamePlayUI",
        "gamePause": "UICanvas/GamePause", "gameEndPanel": "UICanvas/GameEndPanel",
        "timeValue": "UICanvas/GamePlayUI/TimeValue",
        "distanceValue": "UICanvas/GamePlayUI/DistanceValue",
        "scoreValue": "UICanvas/HighScorePanel/ScoreValue",
        "scoreValueEnd": "UICanvas/GameEndPanel/ScoreValueEnd",
        "scoreValueEndCurrent": "UICanvas/GameEndPanel/ScoreValueEndCurrent",
        "heightValueEnd": "UICanvas/GameEndPanel/HeightValueEnd",
        "coinsValueEnd": "UICanvas/GameEndPanel/CoinsValueEnd",
        "nest": "NestTemplate", "FadeInFadeOutImage": "CoverCanvas/FadeInFadeOutImage",
        "defaultList": ["GamePlayPanel/Nest1", "GamePlayPanel/Nest2", "GamePlayPanel/Nest3"]}]))
    return {"name": "FairyGame", "objects": objs}


def main():
    write("scenes/FairyGame.json", scene())


if __name__ == "__main__":
    main()
