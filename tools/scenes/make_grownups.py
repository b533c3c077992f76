#!/usr/bin/env python3
"""Writes the grown-ups' templates: the page (GrownUpsPage), the bedtime overlay (BedtimeCanvas)
and the play clock's object (GrownUpsClock). Run: python3 tools/scenes/make_grownups.py"""
import scenekit
from scenekit import obj

INK = "#3b2f2a"      # body text on the cream card: 12:1
BROWN = "#5a3a22"    # the outline brown, titles on the orange band: 6:1


def rt(amin, amax, pos, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def top(pos, size, pivot=(0.5, 0.5)):
    return rt((0.5, 1), (0.5, 1), pos, size, pivot)


def text(t, size, colour=INK, fit=None, align="MiddleCenter"):
    d = {"type": "Text", "text": t, "fontSize": size, "alignment": align, "color": colour,
         "raycastTarget": False}
    if fit:
        d.update({"resizeTextForBestFit": True, "resizeTextMinSize": fit,
                  "resizeTextMaxSize": size})
    return d


def image(sprite, raycast=False, **kw):
    d = {"type": "Image", "sprite": sprite, "raycastTarget": raycast, "preserveAspect": True}
    d.update(kw)
    return d


def button(target, component, op):
    return {"type": "Button", "onClick": [{"target": target, "component": component, "op": op}]}


PAGE = "GrownUpsPage/Card"


def page_button(name, pos, size, sprite, op, label=None, fontsize=22):
    children = []
    if label is not None:
        children = [obj("Text", comps=[rt((0, 0), (1, 1), (0, 0), (0, 0)),
                                       text(label, fontsize, fit=12)])]
    return obj("Button - " + name, comps=[top(pos, size), image(sprite, preserveAspect=False),
                                          button(PAGE, "GrownUpsPage", op)],
               children=children or None)


def row(name, y, icon, label, value_field, down=None, up=None, toggle=None):
    """A picture, the setting's name, and either - value + or a switch showing its value."""
    out = [
        obj(name + "Icon", comps=[top((-214, y), (50, 50)), image(icon)]),
        obj(name + "Label", comps=[top((-92, y), (180, 50)), text(label, 22, fit=14,
                                                                  align="MiddleLeft")]),
    ]
    if toggle:
        out.append(obj("Button - " + name, comps=[
            top((140, y), (200, 52)), image("art/ui/pillGreen.svg", preserveAspect=False),
            button(PAGE, "GrownUpsPage", toggle)], children=[
            obj(value_field, comps=[rt((0, 0), (1, 1), (0, 0), (0, 0)), text("on", 24)])]))
    else:
        out += [
            page_button(name + " Down", (62, y), (56, 56), "art/ui/stepDown.svg", down),
            obj(value_field, comps=[top((140, y), (96, 50)), text("100%", 24, fit=14)]),
            page_button(name + " Up", (218, y), (56, 56), "art/ui/stepUp.svg", up),
        ]
    return out


def page():
    W, H = 520, 940
    y0, step = -152, 60
    rows = []
    rows += row("Music", y0, "art/props/musicNote.svg", "Music", "MusicValue", "MusicDown",
                "MusicUp")
    rows += row("Sounds", y0 - step, "art/ui/soundOn.svg", "Sounds", "SoundsValue",
                "SoundsDown", "SoundsUp")
    rows += row("Voice", y0 - 2 * step, "art/cubby/honey/whole.svg", "Cubby's voice",
                "VoiceValue", "VoiceDown", "VoiceUp")
    rows += row("Microphone", y0 - 3 * step, "art/props/microphone.svg", "Cubby listens",
                "MicrophoneValue", toggle="ToggleMicrophone")
    rows += row("Adverts", y0 - 4 * step, "art/ui/moreApps.svg", "Adverts", "AdvertsValue",
                toggle="ToggleAdverts")
    rows += row("Limit", y0 - 5 * step, "art/props/clock.svg", "Play a day", "LimitValue",
                "LimitDown", "LimitUp")
    rows += row("Bedtime", y0 - 6 * step, "art/ui/lightOff.svg", "Bedtime", "BedtimeValue",
                "BedtimeDown", "BedtimeUp")
    y = y0 - 6 * step - 50
    rows.append(obj("Today", comps=[top((0, y), (470, 36)), text("Played today: 0 min", 20,
                                                                   fit=12)]))
    rows.append(page_button("Wake", (0, y - 46), (300, 52), "art/ui/pillOrange.svg", "WakeUp",
                            "Wake Cubby up"))
    y -= 104
    keeps = ("This game keeps, on this device only: the coins, what was bought, these "
             "settings, today's play time and the best scores. Cubby hears your child only to "
             "say it back: the recording stays in memory and is gone when the room closes; it "
             "is never saved or sent. The game uses no network, no identifiers and no "
             "analytics.")
    rows.append(obj("KeepsTitle", comps=[top((0, y), (470, 32)),
                                         text("What this game keeps", 22, BROWN)]))
    rows.append(obj("Keeps", comps=[top((0, y - 88), (470, 140)), text(keeps, 17, fit=11)]))
    y -= 196
    rows.append(page_button("Save", (-118, y), (224, 56), "art/ui/pillBlue.svg", "SaveCopy",
                            "Save a copy"))
    rows.append(page_button("Read", (118, y), (224, 56), "art/ui/pillBlue.svg", "ReadCopy",
                            "Read a copy"))
    rows.append(obj("CopyStatus", comps=[top((0, y - 46), (480, 34)), text("", 15, fit=10)]))
    card = obj("Card", comps=[
        rt((0.5, 0.5), (0.5, 0.5), (0, 0), (W, H)),
        image("art/ui/panel.svg", raycast=True, preserveAspect=False),
        {"type": "GrownUpsPage",
         "musicValue": PAGE + "/MusicValue",
         "soundsValue": PAGE + "/SoundsValue", "voiceValue": PAGE + "/VoiceValue",
         "microphoneValue": PAGE + "/Button - Microphone/MicrophoneValue",
         "advertsValue": PAGE + "/Button - Adverts/AdvertsValue",
         "limitValue": PAGE + "/LimitValue", "bedtimeValue": PAGE + "/BedtimeValue",
         "todayText": PAGE + "/Today", "wakeButton": PAGE + "/Button - Wake",
         "copyStatus": PAGE + "/CopyStatus"}],
        children=[
            obj("Title", comps=[top((0, -60), (380, 64)), text("For grown-ups", 34, BROWN,
                                                              fit=16)]),
            obj("Button - Close", comps=[rt((1, 1), (1, 1), (-46, -60), (72, 72)),
                                         image("art/ui/close.svg"),
                                         button(PAGE, "GrownUpsPage", "Close")]),
        ] + rows)
    return obj("GrownUpsPage", comps=[
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 1400,
         "matchWidthOrHeight": 1}], children=[
        obj("Dim", comps=[rt((0, 0), (1, 1), (0, 0), (0, 0)),
                          {"type": "Image", "color": [0.16, 0.09, 0.04, 0.6],
                           "raycastTarget": True}]),
        card])


def bedtime():
    return obj("BedtimeCanvas", comps=[
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 1300}], children=[
        obj("Night", comps=[rt((0, 0), (1, 1), (0, 0), (0, 0)),
                            {"type": "Image", "color": [0.05, 0.06, 0.2, 0.25],
                             "raycastTarget": True},
                            {"type": "SleepyTaps"},
                            {"type": "Button", "transition": "None",
                             "onClick": [{"target": "BedtimeCanvas/Night",
                                          "component": "SleepyTaps", "op": "Mumble"}]}]),
        obj("Button - Settings", comps=[rt((0.5, 1), (0.5, 1), (150, -142), (60, 60)),
                                        image("art/ui/settings.svg"), {"type": "GrownUpsDoor"},
                                        button("BedtimeCanvas/Button - Settings", "GrownUpsDoor",
                                               "Open")]),
        obj("Goodnight", comps=[{"type": "AudioSource", "clip": "sounds/goodnight.wav",
                                 "bus": "voice"}]),
        obj("Mumble", comps=[{"type": "AudioSource", "clip": "sounds/sleepyMumble.wav",
                              "bus": "voice"}]),
    ])


def clock():
    return obj("GrownUpsClock", comps=[{"type": "PlayClock"}])


if __name__ == "__main__":
    scenekit.write("templates/GrownUpsPage.json", page())
    scenekit.write("templates/BedtimeCanvas.json", bedtime())
    scenekit.write("templates/GrownUpsClock.json", clock())
