#!/usr/bin/env python3
"""Writes the clips and state machines of the rooms' toys (content/anims/toys/).

Each toy's animated child has a resting state and a one-off state; the one-off clip marks its
start and end with events so that the toy cannot be restarted while it moves, and may start and
stop the child's sprite animation. Positions are local to the toy's object (its scale applies).
Event markers that end a state sit one frame before its end, so they fire before the state
machine leaves it.

Run it after changing a clip:  python3 content/anims/toys/make_toy_clips.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REL = "anims/toys/"
FRAME = 1.0 / 60


def keys(*pairs):
    return [{"t": round(t, 4), "v": v} for t, v in pairs]


def track(prop, *pairs, path="", interp=None):
    out = {"path": path, "property": prop, "keys": keys(*pairs)}
    if interp:
        out["interp"] = interp
    return out


def event(t, fn, arg=None):
    e = {"t": round(t, 4), "function": fn}
    if arg is not None:
        e["arg"] = arg
    return e


def clip(name, length, tracks, events=(), wrap="Once"):
    return name, {"name": name, "length": length, "wrapMode": wrap, "tracks": list(tracks),
                  "events": list(events)}


def rest(name, sprite=None, extra=()):
    tracks = [track("position", (0, [0, 0])), track("rotation.z", (0, 0)),
              track("scale", (0, [1, 1]))]
    if sprite:
        tracks.append(track("SpriteRenderer.sprite", (0, sprite)))
    tracks.extend(extra)
    return clip(name, 1.0, tracks, wrap="Loop")


def machine(name, params, default, states, transitions):
    return name, {"parameters": [{"name": n, "type": t} for n, t in params],
                  "defaultState": default, "states": states, "transitions": transitions}


def state(name, clipname, loop=False):
    s = {"name": name, "clip": REL + clipname + ".clip.json"}
    if loop:
        s["loop"] = True
    return s


def one_off(ctrl, params, trigger, rest_clip, run_clip):
    """A toy that rests, runs its clip on the trigger and rests again at the clip's end."""
    return machine(ctrl, params, "Rest",
                   [state("Rest", rest_clip, loop=True), state("Run", run_clip)],
                   [{"from": "Rest", "to": "Run", "conditions": [trigger]},
                    {"from": "Run", "to": "Rest", "exitTime": 1}])


CLIPS = []
MACHINES = []

# ---------------------------------------------------------------- main room
# The toy car backs off to the left with its wheels spinning, hops, and drives home.
CLIPS.append(rest("CarRest", "art/props/toyCar.svg"))
CLIPS.append(clip("CarDrive", 1.6, [
    track("position", (0, [0, 0]), (0.7, [-2.3, 0]), (0.78, [-2.3, 0.3]), (0.86, [-2.3, 0]),
          (1.55, [0, 0]), (1.6, [0, 0])),
    track("rotation.z", (0, 0), (0.1, 4), (0.65, 4), (0.78, -8), (0.9, 0), (1.5, -3), (1.6, 0)),
], [event(0, "AnimationStarted"), event(0, "StartSpiteAnimation"),
    event(0.72, "StopSpriteAnimation"), event(0.86, "StartSpiteAnimation"),
    event(1.6 - FRAME, "AnimationEnded")]))
MACHINES.append(one_off("ToyCar", [("isAnimating", "bool"), ("Animate", "trigger")], "Animate",
                        "CarRest", "CarDrive"))

# The blocks jump up, turn a somersault, land with a squash and wobble.
CLIPS.append(rest("BlocksRest"))
CLIPS.append(clip("BlocksTumble", 1.2, [
    track("position", (0, [0, 0]), (0.12, [0, -0.1]), (0.45, [0, 1.4]), (0.7, [0, 0]),
          (1.2, [0, 0])),
    track("rotation.z", (0, 0), (0.15, 0), (0.7, 360), (0.85, 368), (1.0, 354), (1.1, 362),
          (1.2, 360)),
    track("scale", (0, [1, 1]), (0.12, [1.1, 0.85]), (0.25, [0.95, 1.08]), (0.7, [1, 1]),
          (0.76, [1.15, 0.82]), (0.9, [0.96, 1.05]), (1.2, [1, 1])),
], [event(0, "AnimationStarted"), event(1.2 - FRAME, "AnimationEnded")]))
MACHINES.append(one_off("ToyBlocks", [("isAnimating", "bool"), ("Animate", "trigger")],
                        "Animate", "BlocksRest", "BlocksTumble"))

# The beach ball bounces high, then lower, spinning.
CLIPS.append(rest("BallRest"))
CLIPS.append(clip("BallJump", 1.4, [
    track("position", (0, [0, 0]), (0.35, [0.3, 3.0]), (0.7, [0.6, 0]), (0.9, [0.75, 1.1]),
          (1.1, [0.9, 0]), (1.4, [0, 0])),
    track("rotation.z", (0, 0), (1.1, -540), (1.4, -720)),
    track("scale", (0, [1, 1]), (0.05, [1.15, 0.85]), (0.15, [0.95, 1.05]), (0.7, [1.15, 0.85]),
          (0.78, [1, 1]), (1.1, [1.1, 0.9]), (1.16, [1, 1])),
], [event(0, "jumpingAnimationStarted"), event(1.4 - FRAME, "jumpingAnimationEnded")]))
MACHINES.append(one_off("BeachBall", [("isJumping", "bool"), ("Jump", "trigger")], "Jump",
                        "BallRest", "BallJump"))

# ---------------------------------------------------------------- playground
# The kite swoops in a loop on the wind, its tail fluttering.
CLIPS.append(rest("KiteRest", "art/props/kite.svg"))
CLIPS.append(clip("KiteSwoop", 1.8, [
    track("position", (0, [0, 0]), (0.4, [-1.2, -1.0]), (0.8, [-2.0, 0.6]), (1.2, [-0.8, 1.6]),
          (1.6, [0.2, 0.4]), (1.8, [0, 0])),
    track("rotation.z", (0, 0), (0.4, 25), (0.8, -20), (1.2, 15), (1.6, -6), (1.8, 0)),
], [event(0, "AnimationStarted"), event(0.02, "StartSpiteAnimation"),
    event(1.7, "StopSpriteAnimation"), event(1.8 - FRAME, "AnimationEnded")]))
MACHINES.append(one_off("Kite", [("isAnimating", "bool"), ("Animate", "trigger")], "Animate",
                        "KiteRest", "KiteSwoop"))

# The sand bucket hops and tips out a little sand.
CLIPS.append(rest("BucketRest"))
CLIPS.append(clip("BucketHop", 1.0, [
    track("position", (0, [0, 0]), (0.1, [0, -0.1]), (0.35, [0, 1.6]), (0.6, [0, 0]),
          (1.0, [0, 0])),
    track("rotation.z", (0, 0), (0.3, -25), (0.55, 10), (0.7, -6), (0.85, 3), (1.0, 0)),
    track("scale", (0, [1, 1]), (0.1, [1.15, 0.85]), (0.2, [0.95, 1.05]), (0.6, [1.12, 0.88]),
          (0.7, [1, 1])),
], [event(0, "jumpingAnimationStarted"), event(1.0 - FRAME, "jumpingAnimationEnded")]))
MACHINES.append(one_off("Bucket", [("isJumping", "bool"), ("Jump", "trigger")], "Jump",
                        "BucketRest", "BucketHop"))

# The bird sits on its egg in the nest, breathing; pressed, it climbs, lets the egg go over
# Cubby, circles round to the left, turns, flies home and takes its egg back.
CLIPS.append(rest("BirdHover", extra=[track("position", (0, [0, 0]), (0.5, [0, 0.03]),
                                            (1.0, [0, 0]))]))
CLIPS[-1][1]["tracks"] = [t for t in CLIPS[-1][1]["tracks"]
                          if not (t["property"] == "position" and len(t["keys"]) == 1)]
CLIPS.append(clip("BirdFly", 2.6, [
    track("position", (0, [0, 0]), (0.5, [-0.2, 1.9]), (1.2, [-3.6, 2.2]), (1.45, [-4.4, 1.6]),
          (2.0, [-1.6, 0.8]), (2.5, [0, 0]), (2.6, [0, 0])),
    track("scale", (0, [1, 1]), (1.35, [-1, 1]), (2.5, [1, 1]), interp="constant"),
    track("rotation.z", (0, 0), (0.5, -10), (1.2, 8), (1.45, 0), (2.5, 0)),
], [event(0, "SpriteAnimatorPlayAnimation", 1), event(0.5, "ReleaseEgg"),
    event(1.0, "Reset"), event(2.6 - FRAME, "SpriteAnimatorPlayAnimation", 0),
    event(2.6 - FRAME, "flyInAnimationEnded")]))
MACHINES.append(machine("Bird", [("isFlying", "bool"), ("Fly", "trigger")], "Hover",
                        [state("Hover", "BirdHover", loop=True), state("Fly", "BirdFly")],
                        [{"from": "Hover", "to": "Fly", "conditions": ["Fly"]},
                         {"from": "Fly", "to": "Hover", "exitTime": 1}]))

# ---------------------------------------------------------------- bedroom
# The plush bunny hops twice.
CLIPS.append(rest("BunnyRest"))
CLIPS.append(clip("BunnyHop", 1.1, [
    track("position", (0, [0, 0]), (0.25, [0.15, 0.9]), (0.45, [0.3, 0]), (0.7, [0.15, 0.7]),
          (0.9, [0, 0]), (1.1, [0, 0])),
    track("scale", (0, [1, 1]), (0.06, [1.12, 0.86]), (0.14, [0.95, 1.06]), (0.45, [1.12, 0.86]),
          (0.52, [0.97, 1.04]), (0.9, [1.1, 0.9]), (0.98, [1, 1])),
    track("rotation.z", (0, 0), (0.25, -8), (0.45, 0), (0.7, 8), (0.9, 0)),
], [event(0, "jumpingAnimationStarted"), event(1.1 - FRAME, "jumpingAnimationEnded")]))
MACHINES.append(one_off("Bunny", [("isJumping", "bool"), ("Jump", "trigger")], "Jump",
                        "BunnyRest", "BunnyHop"))

# The wishing star, freed from its jar, rises into the window's night sky and twinkles there.
CLIPS.append(clip("WishStarRise", 1.4, [
    track("position", (0, [2.9, 2.0]), (0.5, [3.5, 2.9]), (1.0, [2.7, 3.95]), (1.4, [2.3, 3.7])),
    track("scale", (0, [0.3, 0.3]), (0.4, [0.85, 0.85]), (1.2, [0.75, 0.75]), (1.4, [0.7, 0.7])),
    track("rotation.z", (0, 0), (1.4, 360)),
], [event(0, "SpriteAnimatorPlayAnimation", 0)]))
CLIPS.append(clip("WishStarShine", 2.0, [
    track("position", (0, [2.3, 3.7]), (1.0, [2.3, 3.82]), (2.0, [2.3, 3.7])),
    track("scale", (0, [0.7, 0.7])),
    track("rotation.z", (0, 360), (1.0, 354), (2.0, 360)),
], wrap="Loop"))
MACHINES.append(machine("WishStar", [], "Rise",
                        [state("Rise", "WishStarRise"), state("Shine", "WishStarShine", True)],
                        [{"from": "Rise", "to": "Shine", "exitTime": 1}]))

# The sleep bonus coin: it pops in (not pressable until it has landed) and bobs; pressed, it
# squashes, pays out its coins and flies up to the coin counter, then goes.
CLIPS.append(clip("CoinAppear", 0.6, [
    track("scale", (0, [0, 0]), (0.35, [1.2, 1.2]), (0.5, [0.95, 0.95]), (0.6, [1, 1])),
    track("RectTransform.anchoredPosition", (0, [0, 170])),
], [event(0, "DeactivateBonusCollectButton"), event(0.55, "ActivateBonusCollectButton")]))
CLIPS.append(clip("CoinWait", 1.2, [
    track("scale", (0, [1, 1]), (0.6, [1.08, 1.08]), (1.2, [1, 1])),
    track("RectTransform.anchoredPosition", (0, [0, 170]), (0.6, [0, 182]), (1.2, [0, 170])),
], wrap="Loop"))
CLIPS.append(clip("CoinCollected", 0.3, [
    track("scale", (0, [1, 1]), (0.12, [1.3, 0.8]), (0.3, [1.1, 1.1])),
], [event(0, "DeactivateBonusCollectButton"), event(0, "SpriteAnimatorEntrance"),
    event(0.25, "BonusCoin")]))
CLIPS.append(clip("CoinFlyAway", 0.9, [
    track("scale", (0, [1.1, 1.1]), (0.9, [0.3, 0.3])),
    track("RectTransform.anchoredPosition", (0, [0, 170]), (0.3, [-20, 260]), (0.9, [-95, 425])),
], [event(0.9 - FRAME, "BonusCoinEnded")]))
MACHINES.append(machine("BonusCoin", [("Collect", "trigger"), ("AddBonusCoins", "trigger")],
                        "Appear",
                        [state("Appear", "CoinAppear"), state("Wait", "CoinWait", True),
                         state("Collected", "CoinCollected"), state("FlyAway", "CoinFlyAway")],
                        [{"from": "Appear", "to": "Wait", "exitTime": 1},
                         {"from": "Wait", "to": "Collected", "conditions": ["Collect"]},
                         {"from": "Collected", "to": "FlyAway", "conditions": ["AddBonusCoins"]}]))


def main():
    for name, data in CLIPS:
        with open(os.path.join(HERE, name + ".clip.json"), "w", newline="\n") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    for name, data in MACHINES:
        with open(os.path.join(HERE, name + ".controller.json"), "w", newline="\n") as f:
            json.dump(data, f, indent=1)
            f.write("\n")
    print("wrote %d clips and %d state machines in %s" % (len(CLIPS), len(MACHINES), HERE))


if __name__ == "__main__":
    main()
