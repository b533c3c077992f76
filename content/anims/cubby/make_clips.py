#!/usr/bin/env python3
"""Writes Cubby's animation clips (content/anims/cubby/<State>.clip.json).

The keyframes below are the animation; this script only spells them out in the clip format and
adds what every clip needs so the states can follow each other without blending:

- Every clip sets the whole pose: a part that some clip moves gets a track in every clip (a single
  key at its rest value where the clip leaves it alone), so a state that starts mid-way through
  another never inherits a raised arm or a closed eye.
- Positions are written as offsets from the rig's rest pose (read from
  content/templates/CubbyRig.json), so moving a part in the rig keeps the clips right.
- Faces switch which picture object is active (eyeL / eyeLClosed, the four mouths, the cheek
  blush) instead of naming pictures, so the clips play unchanged on either look.
- Smooth segments are eased: each one is cut into sub-keys on a smoothstep curve, because the
  player blends keys linearly.

Run it from anywhere after changing a clip or the rig:  python3 content/anims/cubby/make_clips.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", ".."))
RIG_FILE = os.path.join(CONTENT, "templates", "CubbyRig.json")

# Part paths below the rig root.
PUPPET = "Puppet"
TAIL = "Puppet/tail"
LEG_L = "Puppet/legL"
LEG_R = "Puppet/legR"
TORSO = "Puppet/Torso"
BODY = "Puppet/Torso/body"
ARM_L = "Puppet/Torso/armL"
ARM_R = "Puppet/Torso/armR"
HEAD = "Puppet/Torso/head"
EAR_L = HEAD + "/earL"
EAR_R = HEAD + "/earR"
EYES = HEAD + "/Eyes"
MOUTH = HEAD + "/Mouth"
EYE_OBJECTS = {"open": [EYES + "/eyeL", EYES + "/eyeR"],
               "closed": [EYES + "/eyeLClosed", EYES + "/eyeRClosed"]}
MOUTH_OBJECTS = {"smile": MOUTH + "/mouthSmile", "closed": MOUTH + "/mouthClosed",
                 "open": MOUTH + "/mouthOpen", "o": MOUTH + "/mouthO"}
BLUSH = {"L": HEAD + "/cheekL", "R": HEAD + "/cheekR"}
MIC = ARM_L + "/PawL/Microphone"
NOTES = "MusicNotes"

# Drawing orders (see the rig): arms normally draw behind the head; hands at the mouth or the
# face come in front of it.
ARM_BEHIND = 130
ARM_FRONT = 185

# Where the paws are when an arm hangs at rest: 0.8 units from the shoulder, at these angles.
HAND_REACH = 0.8
HAND_ANGLE = {"L": -114.0, "R": -66.0}


def load_rest():
    """path -> rest pose of every object of the rig."""
    with open(RIG_FILE) as f:
        rig = json.load(f)
    rest = {}

    def walk(obj, prefix):
        for child in obj.get("children", []):
            path = prefix + child["name"]
            pos = child.get("position", [0, 0, 0])
            scale = child.get("scale", 1)
            if not isinstance(scale, list):
                scale = [scale, scale, scale]
            order = None
            for c in child.get("components", []):
                if c.get("type") == "SpriteRenderer":
                    order = c.get("sortingOrder", 0)
            rest[path] = {"pos": list(pos) + [0] * (3 - len(pos)),
                          "rot": child.get("rotation", [0, 0, 0])[2] if "rotation" in child else 0,
                          "scale": scale, "active": child.get("active", True), "order": order}
            walk(child, path + "/")

    walk(rig, "")
    return rest


REST = load_rest()


def shoulder(side):
    return REST[ARM_L if side == "L" else ARM_R]["pos"][:2]


def reach(side, target, shoulder_at=None):
    """The arm rotation (degrees) that points the paw at `target` (torso-local x, y)."""
    sx, sy = shoulder_at or shoulder(side)
    a = math.degrees(math.atan2(target[1] - sy, target[0] - sx)) - HAND_ANGLE[side]
    while a > 180:
        a -= 360
    while a <= -180:
        a += 360
    return round(a, 1)


def smooth(u):
    return u * u * (3 - 2 * u)


def r(x, n=4):
    v = round(float(x), n)
    return 0.0 if v == 0 else v


class Clip:
    def __init__(self, name, length, wrap):
        self.name = name
        self.length = length
        self.wrap = wrap
        self.tracks = {}  # (path, property) -> list of keys
        self.constant = set()
        self.events = []
        # The puppet drops onto its bottom on the floor (not into a squat): the shadow stays
        # on the floor instead of following it down.
        self.sits_on_floor = False

    # Keys are (t, value...) tuples. ease=True eases each segment in and out.
    def _numeric(self, path, prop, keys, to_value, ease, sub=4):
        out = []
        keys = sorted(keys, key=lambda k: k[0])
        for i, k in enumerate(keys):
            out.append({"t": r(k[0]), "v": to_value(k[1:])})
            if ease and i + 1 < len(keys):
                nxt = keys[i + 1]
                for s in range(1, sub):
                    u = smooth(s / sub)
                    vals = tuple(a + (b - a) * u for a, b in zip(k[1:], nxt[1:]))
                    out.append({"t": r(k[0] + (nxt[0] - k[0]) * s / sub), "v": to_value(vals)})
        self._check_times(path, prop, keys)
        self.tracks[(path, prop)] = out

    def _check_times(self, path, prop, keys):
        for k in keys:
            if k[0] < 0 or k[0] > self.length + 1e-6:
                raise SystemExit(f"{self.name}: {path} {prop}: key at {k[0]} "
                                 f"outside 0..{self.length}")

    def rot(self, path, keys, ease=True):
        self._numeric(path, "rotation.z", keys, lambda v: r(v[0], 2), ease)

    def move(self, path, keys, ease=True):
        """Offsets (dx, dy) from the rest position."""
        base = REST[path]["pos"]
        self._numeric(path, "position", keys,
                      lambda v: [r(base[0] + v[0], 3), r(base[1] + v[1], 3), r(base[2], 3)], ease)

    def scale(self, path, keys, ease=True):
        self._numeric(path, "scale", keys, lambda v: [r(v[0], 3), r(v[1], 3)], ease)

    def order(self, path, keys):
        self._check_times(path, "order", keys)
        self.tracks[(path, "SpriteRenderer.sortingOrder")] = [{"t": r(t), "v": o} for t, o in keys]
        self.constant.add((path, "SpriteRenderer.sortingOrder"))

    def _switch(self, options, keys):
        """Shows exactly one object of `options` (name -> path list) at each key."""
        for name, paths in options.items():
            if isinstance(paths, str):
                paths = [paths]
            for p in paths:
                self.tracks[(p, "active")] = [{"t": r(t), "v": state == name} for t, state in keys]

    def eyes(self, keys):
        for k in keys:
            assert k[1] in EYE_OBJECTS, k
        self._switch(EYE_OBJECTS, keys)

    def mouth(self, keys):
        for k in keys:
            assert k[1] in MOUTH_OBJECTS, k
        self._switch(MOUTH_OBJECTS, keys)

    def blush(self, side, keys):
        self.tracks[(BLUSH[side], "active")] = [{"t": r(t), "v": bool(on)} for t, on in keys]

    def to_json(self, animated):
        tracks = []
        for key in animated:
            path, prop = key
            if key in self.tracks:
                keys = self.tracks[key]
            else:
                keys = [{"t": 0, "v": rest_value(path, prop)}]
            t = {"path": path, "property": prop}
            if key in self.constant:
                t["interp"] = "constant"
            t["keys"] = dedupe(keys)
            tracks.append(t)
        out = {"name": self.name, "length": self.length, "wrapMode": self.wrap, "tracks": tracks}
        if self.events:
            out["events"] = self.events
        return out


def dedupe(keys):
    """Drops keys that repeat both neighbours (a held pose needs only its ends)."""
    out = []
    for i, k in enumerate(keys):
        if 0 < i < len(keys) - 1 and keys[i - 1]["v"] == k["v"] == keys[i + 1]["v"]:
            continue
        if out and out[-1]["t"] == k["t"]:
            out[-1] = k
            continue
        out.append(k)
    return out


def rest_value(path, prop):
    rest = REST[path]
    if prop == "position":
        return [r(x, 3) for x in rest["pos"]]
    if prop == "rotation.z":
        return r(rest["rot"], 2)
    if prop == "scale":
        return [r(rest["scale"][0], 3), r(rest["scale"][1], 3)]
    if prop == "active":
        return bool(rest["active"])
    if prop == "SpriteRenderer.sortingOrder":
        return rest["order"]
    raise SystemExit(f"no rest value for {path} {prop}")


CLIPS = []


def clip(name, length, wrap):
    c = Clip(name, length, wrap)
    CLIPS.append(c)
    return c


def blink(t, dur=0.08):
    """Keys for one blink starting at t (eyes open before and after)."""
    return [(t, "closed"), (t + dur, "open")]


def fit_length(c, length):
    """Plays the clip's keys over `length` seconds instead (keyed on a roomier time line)."""
    k = length / c.length
    for keys in c.tracks.values():
        for key in keys:
            key["t"] = r(key["t"] * k)
    c.length = length


def loop_keys(period, length, values, start=0.0):
    """Repeats `values` (one per step) over the clip: [(t, v), ...] ending on the first value."""
    n = int(round(length / period))
    step = period / len(values)
    keys = []
    for i in range(n):
        for j, v in enumerate(values):
            keys.append((start + i * period + j * step, v))
    keys.append((start + n * period, values[0]))
    return keys


def osc(length, period, amp, centre=0.0, phase=0.0, steps=4):
    """A sine wave as keys (t, value) that closes on itself over `length`."""
    n = max(1, int(round(length / period))) * steps
    times = [length * i / n for i in range(n + 1)]
    return [(t, centre + amp * math.sin(2 * math.pi * (t / period + phase))) for t in times]


# =============================================================================================
# Resting and everyday states
# =============================================================================================

# Idle plays at speed 0.5: two breaths, a tilt of the head, one blink and an ear twitch every
# 4 s of real time.
c = clip("Idle", 2.0, "Loop")
c.scale(BODY, [(0, 1, 1), (0.5, 1.015, 1.04), (1.0, 1, 1), (1.5, 1.015, 1.04), (2.0, 1, 1)])
c.move(HEAD, [(0, 0, 0), (0.5, 0, 0.045), (1.0, 0, 0), (1.5, 0, 0.045), (2.0, 0, 0)])
c.rot(TORSO, [(0, 0), (0.6, 1.5), (1.1, 1.5), (1.5, 0), (1.8, -0.8), (2.0, 0)])
c.rot(HEAD, [(0, 0), (0.6, 4), (1.1, 4), (1.5, 0), (1.8, -1.5), (2.0, 0)])
c.move(EYES, [(0, 0, 0), (0.6, -0.04, 0.01), (1.1, -0.04, 0.01), (1.5, 0, 0), (2.0, 0, 0)])
c.rot(ARM_L, [(0, 0), (0.5, -3), (1.0, 0), (1.5, -3), (2.0, 0)])
c.rot(ARM_R, [(0, 0), (0.5, 3), (1.0, 0), (1.5, 3), (2.0, 0)])
c.rot(EAR_R, [(0, 0), (1.62, 0), (1.7, -12), (1.78, 4), (1.86, 0), (2.0, 0)])
c.rot(TAIL, osc(2.0, 1.0, 8))
c.eyes([(0, "open")] + blink(0.9, 0.07))
c.mouth([(0, "smile")])

# Looking around when nobody plays: eyes and head to the left, a blink, then to the right.
c = clip("LookAround", 2.0, "Once")
c.rot(HEAD, [(0.0, 0), (0.292, 7), (0.667, 8), (0.958, -7), (1.375, -8), (1.667, 0), (2.0, 0)])
c.move(EYES, [(0.0, 0, 0), (0.25, -0.11, 0.01), (0.667, -0.11, 0.02), (0.917, 0.11, 0.01),
              (1.208, 0.11, 0.05), (1.417, 0.11, 0.02), (1.667, 0, 0), (2.0, 0, 0)])
c.rot(TORSO, [(0.0, 0), (0.333, 2), (0.667, 2), (1.0, -2), (1.375, -2), (1.667, 0), (2.0, 0)])
c.rot(EAR_L, [(0.0, 0), (0.292, 6), (0.667, 6), (0.958, -3), (1.667, 0)])
c.rot(EAR_R, [(0.0, 0), (0.292, 3), (0.958, -6), (1.375, -6), (1.667, 0)])
c.move(HEAD, [(0.0, 0, 0), (1.75, 0, 0), (1.833, 0, -0.04), (1.917, 0, 0), (2.0, 0, 0)])
c.rot(ARM_L, [(0.0, 0), (0.333, 6), (0.667, 6), (1.0, -4), (1.667, 0)])
c.rot(ARM_R, [(0.0, 0), (0.333, 4), (1.0, -6), (1.375, -6), (1.667, 0)])
c.eyes([(0.0, "open")] + blink(0.767, 0.08))
c.mouth([(0.0, "smile"), (0.208, "closed"), (1.625, "smile")])

# A yawn now and then when nobody plays (the idle timer takes turns with LookAround): the head
# tips back, the mouth opens wide behind a paw, the eyes squeeze shut, a shiver, back to rest.
c = clip("Yawn", 2.4, "Once")
c.rot(HEAD, [(0.0, 0), (0.4, -3), (0.7, 6), (1.5, 7), (1.8, 2), (2.1, 0), (2.4, 0)])
c.move(HEAD, [(0.0, 0, 0), (0.7, 0, 0.06), (1.5, 0, 0.07), (1.9, 0, 0), (2.4, 0, 0)])
c.scale(BODY, [(0.0, 1, 1), (0.7, 0.99, 1.05), (1.5, 0.99, 1.05), (1.9, 1, 1), (2.4, 1, 1)])
c.rot(TORSO, [(0.0, 0), (0.7, 2), (1.5, 2), (1.9, 0), (2.4, 0)])
# the paw over the open mouth: the shoulder comes up and in, the paw points at the mouth
mouth_at, paw_shoulder = (0.0, 1.45), (shoulder("L")[0] + 0.3, shoulder("L")[1] + 0.3)
cover = reach("L", mouth_at, paw_shoulder)
c.rot(ARM_L, [(0.0, 0), (0.6, cover - 8), (0.8, cover), (1.5, cover), (1.9, 20), (2.2, 0),
              (2.4, 0)])
c.move(ARM_L, [(0.0, 0, 0), (0.7, 0.3, 0.3), (1.5, 0.3, 0.3), (2.0, 0, 0), (2.4, 0, 0)])
c.order(ARM_L, [(0.0, ARM_BEHIND), (0.6, ARM_FRONT), (1.9, ARM_BEHIND)])
c.rot(ARM_R, [(0.0, 0), (0.7, 8), (1.5, 8), (1.9, 0), (2.4, 0)])
c.rot(EAR_L, [(0.0, 0), (0.7, 8), (1.5, 8), (1.65, -4), (1.8, 4), (2.0, 0)])
c.rot(EAR_R, [(0.0, 0), (0.7, -8), (1.5, -8), (1.65, 4), (1.8, -4), (2.0, 0)])
c.move(PUPPET, [(0.0, 0, 0), (1.55, 0, 0), (1.62, 0.015, 0), (1.69, -0.015, 0), (1.76, 0.01, 0),
                (1.83, 0, 0), (2.4, 0, 0)])
c.rot(TAIL, [(0.0, 0), (0.7, 10), (1.5, 10), (1.9, 0), (2.4, 0)])
c.eyes([(0.0, "open"), (0.55, "closed"), (1.75, "open")] + blink(2.1, 0.08))
c.mouth([(0.0, "smile"), (0.35, "o"), (0.6, "open"), (1.55, "o"), (1.8, "smile")])
fit_length(c, 2.0)  # keyed on 2.4 s; an idle action stays within 2 s

# A big stretch, the other idle action: both paws up and wide over the head, up on the toes, a
# wobble at the top, a pleased sigh on the way down.
c = clip("Stretch", 2.4, "Once")
up_l, up_r = reach("L", (-1.9, 1.5)), reach("R", (1.9, 1.5))  # a wide "Y" beside his head
c.rot(ARM_L, [(0.0, 0), (0.6, up_l + 10), (0.8, up_l), (1.4, up_l - 4), (1.9, -20), (2.2, 0),
              (2.4, 0)])
c.rot(ARM_R, [(0.0, 0), (0.6, up_r - 10), (0.8, up_r), (1.4, up_r + 4), (1.9, 20), (2.2, 0),
              (2.4, 0)])
c.move(ARM_L, [(0.0, 0, 0), (0.8, 0.05, 0.12), (1.4, 0.05, 0.12), (2.0, 0, 0), (2.4, 0, 0)])
c.move(ARM_R, [(0.0, 0, 0), (0.8, -0.05, 0.12), (1.4, -0.05, 0.12), (2.0, 0, 0), (2.4, 0, 0)])
c.scale(BODY, [(0.0, 1, 1), (0.8, 0.97, 1.07), (1.4, 0.97, 1.07), (1.9, 1, 1), (2.4, 1, 1)])
c.move(PUPPET, [(0.0, 0, 0), (0.8, 0, 0.09), (1.4, 0, 0.09), (1.9, 0, 0), (2.4, 0, 0)])
c.move(HEAD, [(0.0, 0, 0), (0.8, 0, 0.08), (1.4, 0, 0.08), (1.9, 0, 0), (2.4, 0, 0)])
c.rot(TORSO, [(0.0, 0), (0.8, 0), (1.0, 3), (1.2, -3), (1.4, 0), (2.4, 0)])
c.rot(HEAD, [(0.0, 0), (0.8, -4), (1.4, -4), (1.9, 0), (2.4, 0)])
c.rot(LEG_L, [(0.0, 0), (0.8, 3), (1.4, 3), (1.9, 0), (2.4, 0)])
c.rot(LEG_R, [(0.0, 0), (0.8, -3), (1.4, -3), (1.9, 0), (2.4, 0)])
c.rot(TAIL, [(0.0, 0), (0.8, 14), (1.0, 6), (1.2, 14), (1.4, 8), (1.9, 0), (2.4, 0)])
c.eyes([(0.0, "open"), (0.7, "closed"), (1.6, "open")] + blink(2.05, 0.08))
c.mouth([(0.0, "smile"), (0.6, "o"), (1.5, "closed"), (1.75, "smile")])
fit_length(c, 2.0)

# Listening: head tilted, one ear perked, a paw cupped behind the other ear. It starts in the
# tilt (the player switches poses without blending) and loops around it.
c = clip("Listen", 1.6, "Loop")
c.rot(HEAD, [(0, 12), (0.8, 14), (1.6, 12)])
c.move(HEAD, [(0, 0.04, 0), (0.8, 0.05, 0.02), (1.6, 0.04, 0)])
c.rot(TORSO, [(0, 3), (0.8, 4), (1.6, 3)])
c.move(EYES, [(0, 0.06, 0.05), (1.6, 0.06, 0.05)])
c.rot(EAR_R, [(0, -12), (0.4, -16), (0.55, -8), (0.7, -12), (1.6, -12)])
c.scale(EAR_R, [(0, 1.1, 1.1), (1.6, 1.1, 1.1)])
c.rot(EAR_L, [(0, 4), (1.6, 4)])
c.rot(ARM_R, [(0, 168), (0.8, 172), (1.6, 168)])
c.move(ARM_R, [(0, -0.04, 0.12), (1.6, -0.04, 0.12)])
c.rot(ARM_L, [(0, 4), (0.8, 2), (1.6, 4)])
c.rot(TAIL, osc(1.6, 0.8, 6))
c.eyes([(0, "open")] + blink(1.1, 0.07))
c.mouth([(0, "closed"), (0.6, "o"), (1.0, "closed")])

# Talking back (played at speed 0.6): the mouth opens and shuts every 0.12-0.15 s of real
# time with a nod on the syllables and a paw that gestures.
c = clip("Talk", 1.2, "Loop")
syll = ["o", "closed", "open", "closed", "o", "o", "closed", "smile",
        "open", "closed", "o", "closed", "open", "o", "closed", "smile"]
c.mouth([(i * 0.075, m) for i, m in enumerate(syll)] + [(1.2, "o")])
c.move(HEAD, [(0, 0, 0), (0.15, 0, -0.04), (0.3, 0, 0.01), (0.45, 0, -0.03), (0.6, 0, 0),
              (0.75, 0, -0.04), (0.9, 0, 0.01), (1.05, 0, -0.03), (1.2, 0, 0)])
c.rot(HEAD, [(0, 0), (0.3, 4), (0.6, 1), (0.9, -3), (1.2, 0)])
c.rot(ARM_R, [(0, 20), (0.3, 55), (0.45, 45), (0.6, 60), (0.9, 35), (1.2, 20)])
c.rot(ARM_L, [(0, -5), (0.6, -10), (1.2, -5)])
c.rot(TAIL, osc(1.2, 0.6, 8))
c.eyes([(0, "open")] + blink(0.66, 0.06))

# Talking back, the other way (also at speed 0.6): chattier, both paws waving beside the face,
# a bounce on the syllables and eyebrows-up eyes, so two replays in a row need not look alike.
c = clip("TalkWave", 1.6, "Loop")
syll = ["open", "o", "closed", "open", "closed", "smile", "o", "open",
        "closed", "o", "open", "closed", "smile", "open", "o", "closed"]
c.mouth([(i * 0.1, m) for i, m in enumerate(syll)] + [(1.6, "open")])
c.move(PUPPET, [(0, 0, 0), (0.2, 0, 0.05), (0.4, 0, 0), (0.6, 0, 0.04), (0.8, 0, 0),
                (1.0, 0, 0.05), (1.2, 0, 0), (1.4, 0, 0.04), (1.6, 0, 0)])
c.rot(HEAD, [(0, 0), (0.4, -5), (0.8, 3), (1.2, -4), (1.6, 0)])
c.move(EYES, [(0, 0, 0), (0.4, 0, 0.03), (1.2, 0, 0.03), (1.6, 0, 0)])
c.rot(ARM_L, [(0, -5), (0.2, -60), (0.4, -45), (0.6, -70), (0.8, -40), (1.2, -55), (1.6, -5)])
c.rot(ARM_R, [(0, 5), (0.4, 60), (0.6, 45), (0.8, 70), (1.0, 40), (1.4, 55), (1.6, 5)])
c.rot(EAR_L, [(0, 0), (0.4, 6), (0.8, 0), (1.2, 6), (1.6, 0)])
c.rot(EAR_R, [(0, 0), (0.4, -6), (0.8, 0), (1.2, -6), (1.6, 0)])
c.rot(TAIL, osc(1.6, 0.4, 10))
c.eyes([(0, "open")] + blink(1.0, 0.06))

# Asleep (played at speed 0.4, lying in bed): one slow breath, eyes shut, a little snore.
c = clip("Sleep", 2.0, "Loop")
c.scale(BODY, [(0, 1, 1), (0.9, 1.03, 1.05), (2.0, 1, 1)])
c.move(HEAD, [(0, 0, 0), (0.9, 0, 0.05), (2.0, 0, 0)])
c.rot(HEAD, [(0, 6), (0.9, 8), (2.0, 6)])
# Both paws folded on the tummy under the blanket, rising a little with the breath.
c.rot(ARM_L, [(0, reach("L", (0.05, -0.05))), (0.9, reach("L", (0.05, 0.0))),
              (2.0, reach("L", (0.05, -0.05)))])
c.rot(ARM_R, [(0, reach("R", (-0.05, 0.1))), (0.9, reach("R", (-0.05, 0.15))),
              (2.0, reach("R", (-0.05, 0.1)))])
c.rot(LEG_L, [(0, -8), (2.0, -8)])
c.rot(LEG_R, [(0, 10), (2.0, 10)])
c.rot(EAR_L, [(0, 10), (2.0, 10)])
c.rot(EAR_R, [(0, -10), (2.0, -10)])
c.rot(TAIL, [(0, -10), (2.0, -10)])
c.eyes([(0, "closed")])
c.mouth([(0, "closed"), (0.7, "o"), (1.3, "closed")])

# On the toilet (played at speed 0.3): sitting, feet swinging, looking about and humming.
c = clip("Loo", 1.6, "Loop")
c.move(PUPPET, [(0, 0, -0.35), (1.6, 0, -0.35)])
c.scale(LEG_L, [(0, 1, 0.72), (1.6, 1, 0.72)])
c.scale(LEG_R, [(0, 1, 0.72), (1.6, 1, 0.72)])
c.move(LEG_L, [(0, -0.05, 0.15), (1.6, -0.05, 0.15)])
c.move(LEG_R, [(0, 0.05, 0.15), (1.6, 0.05, 0.15)])
c.rot(LEG_L, [(0, -8), (0.2, -22), (0.4, -8), (0.6, -22), (0.8, -8), (1.0, -22), (1.2, -8),
              (1.4, -22), (1.6, -8)])
c.rot(LEG_R, [(0, 22), (0.2, 8), (0.4, 22), (0.6, 8), (0.8, 22), (1.0, 8), (1.2, 22),
              (1.4, 8), (1.6, 22)])
c.rot(ARM_L, [(0, 28), (1.6, 28)])
c.rot(ARM_R, [(0, -28), (1.6, -28)])
c.rot(HEAD, [(0, 0), (0.4, 6), (0.8, 0), (1.2, -6), (1.6, 0)])
c.move(EYES, [(0, 0, 0.04), (0.4, -0.08, 0.06), (0.8, 0, 0.04), (1.2, 0.08, 0.06), (1.6, 0, 0.04)])
c.rot(TAIL, [(0, 0), (1.6, 0)])
c.eyes([(0, "open")] + blink(0.78, 0.04))
c.mouth([(0, "smile"), (0.45, "o"), (0.75, "smile"), (1.25, "o"), (1.45, "smile")])

# Brushing teeth (played at speed 0.2): the right paw scrubs by the mouth about four strokes a
# second of real time, the other paw on the tummy.
c = clip("Brushing", 1.2, "Loop")
brush_at = (0.42, 1.28)     # the paw beside the mouth, the brush pointing into it
brush_from = (0.62, 0.80)   # the shoulder comes up a little to reach
mid = reach("R", brush_at, brush_from)
c.move(ARM_R, [(0, -0.16, 0.22), (1.2, -0.16, 0.22)])
c.rot(ARM_R, loop_keys(0.06, 1.2, [mid - 12, mid + 12]), ease=False)
c.order(ARM_R, [(0, ARM_FRONT)])
c.rot(ARM_L, [(0, reach("L", (-0.05, -0.1))), (1.2, reach("L", (-0.05, -0.1)))])
c.rot(HEAD, [(0, -3), (0.3, -6), (0.6, -3), (0.9, -6), (1.2, -3)])
c.move(EYES, [(0, 0.05, 0.04), (0.6, 0.05, 0.04), (0.75, -0.06, 0.04), (1.2, 0.05, 0.04)])
c.rot(TORSO, [(0, 0), (0.3, -1.5), (0.6, 0), (0.9, -1.5), (1.2, 0)])
c.rot(TAIL, osc(1.2, 0.3, 8))
c.eyes([(0, "open")] + blink(0.4, 0.03) + blink(1.0, 0.03))
c.mouth([(0, "open")])


# Points on the pet (torso-local x, y) that paws reach for.
MOUTH_AT = (0.0, 1.42)
CHEST_AT = (0.0, 0.45)
TUMMY_AT = (0.0, -0.15)


def arm_at(c, side, keys, shoulder_at=None, ease=True):
    """Arm rotation keys from paw targets: keys are (t, (x, y))."""
    c.rot(ARM_L if side == "L" else ARM_R,
          [(t, reach(side, p, shoulder_at)) for t, p in keys], ease=ease)


def squat_legs(depth):
    """Leg y-scale that keeps the soles on the floor when the hips drop by `depth`."""
    return (1.2 - depth) / 1.2


# =============================================================================================
# Fun with the buttons
# =============================================================================================

# Dancing: two bounces a second, swaying, paws waving in the air, a kick on each bounce.
c = clip("Dance", 1.0, "Loop")
c.move(PUPPET, [(0, -0.12, 0), (0.25, 0, 0.2), (0.5, 0.12, 0), (0.75, 0, 0.2), (1.0, -0.12, 0)])
c.rot(PUPPET, [(0, -5), (0.5, 5), (1.0, -5)])
c.scale(BODY, [(0, 1.04, 0.96), (0.25, 0.98, 1.03), (0.5, 1.04, 0.96), (0.75, 0.98, 1.03),
               (1.0, 1.04, 0.96)])
c.rot(ARM_L, [(0, -100), (0.25, -128), (0.5, -100), (0.75, -128), (1.0, -100)])
c.rot(ARM_R, [(0, 128), (0.25, 100), (0.5, 128), (0.75, 100), (1.0, 128)])
c.move(ARM_L, [(0, -0.06, 0.06), (1.0, -0.06, 0.06)])
c.move(ARM_R, [(0, 0.06, 0.06), (1.0, 0.06, 0.06)])
c.rot(LEG_L, [(0, 0), (0.25, -20), (0.5, 0), (1.0, 0)])
c.rot(LEG_R, [(0, 0), (0.5, 0), (0.75, 20), (1.0, 0)])
c.rot(HEAD, [(0, 5), (0.5, -5), (1.0, 5)])
c.rot(EAR_L, [(0, 0), (0.25, 10), (0.5, 0), (0.75, 10), (1.0, 0)])
c.rot(EAR_R, [(0, 0), (0.25, -10), (0.5, 0), (0.75, -10), (1.0, 0)])
c.rot(TAIL, osc(1.0, 0.25, 16))
c.eyes([(0, "open"), (0.45, "closed"), (0.55, "open")])
c.mouth([(0, "open"), (0.5, "smile"), (0.75, "open")])

# Jumping on the spot (a one-second loop under the button): crouch, spring, land.
c = clip("FeetJump", 1.0, "Loop")
d = 0.15
c.move(PUPPET, [(0, 0, 0), (0.15, 0, -d), (0.3, 0, 0.3), (0.5, 0, 0.7), (0.7, 0, 0.3),
                (0.8, 0, -0.12), (1.0, 0, 0)])
c.scale(LEG_L, [(0, 1, 1), (0.15, 1, squat_legs(d)), (0.3, 1, 1.04), (0.5, 1, 0.9),
                (0.7, 1, 1), (0.8, 1, squat_legs(0.12)), (1.0, 1, 1)])
c.scale(LEG_R, [(0, 1, 1), (0.15, 1, squat_legs(d)), (0.3, 1, 1.04), (0.5, 1, 0.9),
                (0.7, 1, 1), (0.8, 1, squat_legs(0.12)), (1.0, 1, 1)])
c.rot(LEG_L, [(0, 0), (0.3, 0), (0.5, -15), (0.7, 0), (1.0, 0)])
c.rot(LEG_R, [(0, 0), (0.3, 0), (0.5, 15), (0.7, 0), (1.0, 0)])
c.scale(BODY, [(0, 1, 1), (0.15, 1.05, 0.94), (0.3, 0.97, 1.04), (0.5, 1, 1), (0.8, 1.05, 0.95),
               (1.0, 1, 1)])
c.rot(ARM_L, [(0, 0), (0.15, -15), (0.3, -105), (0.5, -125), (0.7, -85), (0.8, -20), (1.0, 0)])
c.rot(ARM_R, [(0, 0), (0.15, 15), (0.3, 105), (0.5, 125), (0.7, 85), (0.8, 20), (1.0, 0)])
c.rot(EAR_L, [(0, 0), (0.3, -8), (0.5, 0), (0.8, 12), (1.0, 0)])
c.rot(EAR_R, [(0, 0), (0.3, 8), (0.5, 0), (0.8, -12), (1.0, 0)])
c.move(HEAD, [(0, 0, 0), (0.15, 0, -0.05), (0.3, 0, 0.03), (0.8, 0, -0.06), (1.0, 0, 0)])
c.eyes([(0, "open"), (0.8, "closed"), (0.88, "open")])
c.mouth([(0, "smile"), (0.25, "open"), (0.75, "smile")])

# Fart: a squat with a strained face, the puff (the cloud comes at a quarter of the clip),
# a hop of surprise, a look back at the tail, a giggle behind a paw.
c = clip("Fart", 1.6, "Once")
d = 0.18
c.move(PUPPET, [(0, 0, 0), (0.3, 0, -d), (0.38, 0, -d), (0.5, 0, 0.14), (0.62, 0, 0),
                (1.6, 0, 0)])
for leg, sign in ((LEG_L, -1), (LEG_R, 1)):
    c.scale(leg, [(0, 1, 1), (0.3, 1, squat_legs(d) / 0.99), (0.38, 1, squat_legs(d) / 0.99),
                  (0.5, 1, 1.03), (0.62, 1, 1), (1.6, 1, 1)])
    c.rot(leg, [(0, 0), (0.3, 8 * sign), (0.38, 8 * sign), (0.5, 0), (1.6, 0)])
c.scale(BODY, [(0, 1, 1), (0.3, 1.04, 0.96), (0.38, 1.05, 0.95), (0.5, 0.97, 1.04), (0.62, 1, 1),
               (1.6, 1, 1)])
c.rot(TAIL, [(0, 0), (0.3, 10), (0.4, 35), (0.48, 10), (0.56, 30), (0.64, 5), (0.9, 15),
             (1.6, 0)])
c.rot(HEAD, [(0, 0), (0.3, 0), (0.45, 0), (0.65, -10), (0.95, -10), (1.1, 4), (1.2, -4),
             (1.3, 3), (1.6, 0)])
c.move(EYES, [(0, 0, 0), (0.45, 0, 0.03), (0.65, 0.12, 0.0), (0.95, 0.12, 0.0), (1.1, 0, 0),
              (1.6, 0, 0)])
c.scale(EYES, [(0, 1, 1), (0.4, 1, 1), (0.46, 1.18, 1.18), (0.9, 1.15, 1.15), (1.05, 1, 1),
               (1.6, 1, 1)])
c.rot(TORSO, [(0, 0), (0.6, 0), (0.7, -4), (0.95, -4), (1.15, 0), (1.6, 0)])
paw_mouth_from = (-0.62, 0.78)
c.move(ARM_L, [(0, 0, 0), (0.4, 0, 0), (0.55, 0.0, 0.0), (0.95, 0.16, 0.2), (1.3, 0.16, 0.2),
               (1.5, 0, 0), (1.6, 0, 0)])
c.rot(ARM_L, [(0, 0), (0.3, -12), (0.45, -60), (0.6, -50), (0.95, reach("L", (-0.12, 1.3),
              paw_mouth_from)), (1.3, reach("L", (-0.12, 1.3), paw_mouth_from)), (1.5, 0),
              (1.6, 0)])
c.order(ARM_L, [(0, ARM_BEHIND), (0.9, ARM_FRONT), (1.4, ARM_BEHIND)])
c.rot(ARM_R, [(0, 0), (0.3, 12), (0.45, 60), (0.6, 50), (0.95, 20), (1.4, 0), (1.6, 0)])
c.rot(EAR_L, [(0, 0), (0.4, 0), (0.46, -14), (0.7, 0), (1.6, 0)])
c.rot(EAR_R, [(0, 0), (0.4, 0), (0.46, 14), (0.7, 0), (1.6, 0)])
c.eyes([(0, "open"), (0.1, "closed"), (0.4, "open"), (1.02, "closed"), (1.38, "open")])
c.mouth([(0, "smile"), (0.1, "closed"), (0.4, "o"), (0.6, "open"), (1.0, "smile")])

# =============================================================================================
# Reactions to touches
# =============================================================================================

# An egg lands on the head: a duck, paws up by the face, a shake of the head.
c = clip("Hit", 1.0, "Once")
c.move(PUPPET, [(0, 0, 0), (0.06, 0, -0.1), (0.25, 0, -0.04), (0.6, 0, 0), (1.0, 0, 0)])
for leg in (LEG_L, LEG_R):
    c.scale(leg, [(0, 1, 1), (0.06, 1, squat_legs(0.1)), (0.25, 1, squat_legs(0.04)),
                  (0.6, 1, 1), (1.0, 1, 1)])
c.move(HEAD, [(0, 0, 0), (0.06, 0, -0.12), (0.2, 0, -0.06), (0.5, 0, -0.02), (1.0, 0, 0)])
c.scale(HEAD, [(0, 1, 1), (0.06, 1.06, 0.92), (0.16, 0.98, 1.03), (0.26, 1, 1), (1.0, 1, 1)])
c.rot(HEAD, [(0, 0), (0.45, 0), (0.55, 9), (0.65, -9), (0.75, 6), (0.85, -3), (1.0, 0)])
face_l, face_r = reach("L", (-0.75, 1.45)), reach("R", (0.75, 1.45))
c.rot(ARM_L, [(0, 0), (0.08, -60), (0.22, face_l), (0.45, face_l), (0.7, -60), (0.9, 0), (1.0, 0)])
c.rot(ARM_R, [(0, 0), (0.08, 60), (0.22, face_r), (0.45, face_r), (0.7, 60), (0.9, 0), (1.0, 0)])
c.order(ARM_L, [(0, ARM_BEHIND), (0.12, ARM_FRONT), (0.62, ARM_BEHIND)])
c.order(ARM_R, [(0, ARM_BEHIND), (0.12, ARM_FRONT), (0.62, ARM_BEHIND)])
c.rot(EAR_L, [(0, 0), (0.06, 18), (0.3, 6), (0.6, 0), (1.0, 0)])
c.rot(EAR_R, [(0, 0), (0.06, -18), (0.3, -6), (0.6, 0), (1.0, 0)])
c.eyes([(0, "open"), (0.04, "closed"), (0.45, "open")])
c.mouth([(0, "smile"), (0.04, "open"), (0.45, "closed"), (0.9, "smile")])

# A tap on the head: bonk, arms fling out, then the head wobbles with the eyes going round.
c = clip("HeadHit", 1.0, "Once")
c.move(PUPPET, [(0, 0, 0), (0.05, 0, -0.08), (0.2, 0, 0.02), (0.35, 0, 0), (1.0, 0, 0)])
c.scale(BODY, [(0, 1, 1), (0.05, 1.06, 0.94), (0.2, 0.98, 1.02), (0.35, 1, 1), (1.0, 1, 1)])
c.move(HEAD, [(0, 0, 0), (0.05, 0, -0.1), (0.2, 0, 0.03), (0.35, 0, 0), (1.0, 0, 0)])
c.scale(HEAD, [(0, 1, 1), (0.05, 1.08, 0.9), (0.2, 0.97, 1.04), (0.32, 1, 1), (1.0, 1, 1)])
c.rot(HEAD, [(0, 0), (0.3, 0), (0.42, 7), (0.54, -7), (0.66, 5), (0.78, -3), (0.9, 0), (1.0, 0)])
c.move(EYES, [(0, 0, 0), (0.3, 0, 0), (0.4, 0.06, 0), (0.5, 0, 0.05), (0.6, -0.06, 0),
              (0.7, 0, -0.04), (0.8, 0.04, 0), (0.9, 0, 0), (1.0, 0, 0)])
c.rot(ARM_L, [(0, 0), (0.06, -45), (0.25, -30), (0.6, -10), (0.85, 0), (1.0, 0)])
c.rot(ARM_R, [(0, 0), (0.06, 45), (0.25, 30), (0.6, 10), (0.85, 0), (1.0, 0)])
for leg, sign in ((LEG_L, -1), (LEG_R, 1)):
    c.scale(leg, [(0, 1, 1), (0.05, 1, squat_legs(0.08)), (0.2, 1, 1), (1.0, 1, 1)])
    c.rot(leg, [(0, 0), (0.05, 5 * sign), (0.25, 0), (1.0, 0)])
c.rot(EAR_L, [(0, 0), (0.05, 20), (0.25, -6), (0.4, 0), (1.0, 0)])
c.rot(EAR_R, [(0, 0), (0.05, -20), (0.25, 6), (0.4, 0), (1.0, 0)])
c.eyes([(0, "open"), (0.03, "closed"), (0.3, "open")])
c.mouth([(0, "smile"), (0.03, "open"), (0.3, "o"), (0.9, "smile")])

# The third tap in a row: the pet plops down on its bottom, legs out, dizzy (the stars come at
# 40 % of the clip), shakes it off and hops back up.
c = clip("HitFall", 2.0, "Once")
c.sits_on_floor = True
down = -0.72
c.move(PUPPET, [(0, 0, 0), (0.08, 0, -0.08), (0.18, 0, 0.05), (0.42, 0, down),
                (0.5, 0, down + 0.08), (0.58, 0, down), (1.55, 0, down), (1.72, 0, 0.18),
                (1.85, 0, -0.04), (2.0, 0, 0)])
c.rot(LEG_L, [(0, 0), (0.18, 0), (0.42, -72), (1.55, -72), (1.72, 0), (2.0, 0)])
c.rot(LEG_R, [(0, 0), (0.18, 0), (0.42, 72), (1.55, 72), (1.72, 0), (2.0, 0)])
c.rot(TORSO, [(0, 0), (0.42, 0), (0.5, -4), (0.62, 2), (0.75, 0), (2.0, 0)])
c.scale(BODY, [(0, 1, 1), (0.08, 1.05, 0.95), (0.18, 1, 1), (0.42, 1.07, 0.93), (0.52, 0.98, 1.02),
               (0.62, 1, 1), (1.55, 1, 1), (1.85, 1.04, 0.96), (2.0, 1, 1)])
c.move(HEAD, [(0, 0, 0), (0.08, 0, -0.1), (0.18, 0, 0.02), (0.42, 0, -0.08), (0.55, 0, 0),
              (2.0, 0, 0)])
c.rot(HEAD, [(0, 0), (0.5, 0), (0.65, 10), (0.8, -10), (0.95, 10), (1.1, -10), (1.25, 8),
             (1.4, -6), (1.46, 12), (1.52, -12), (1.58, 8), (1.66, 0), (2.0, 0)])
c.move(EYES, [(0, 0, 0), (0.5, 0, 0), (0.6, 0.07, 0), (0.7, 0, 0.06), (0.8, -0.07, 0),
              (0.9, 0, -0.05), (1.0, 0.07, 0), (1.1, 0, 0.06), (1.2, -0.07, 0), (1.3, 0, -0.05),
              (1.4, 0, 0), (2.0, 0, 0)])
c.rot(ARM_L, [(0, 0), (0.1, -50), (0.3, -110), (0.5, -55), (1.55, -55), (1.75, -130), (2.0, 0)])
c.rot(ARM_R, [(0, 0), (0.1, 50), (0.3, 110), (0.5, 55), (1.55, 55), (1.75, 130), (2.0, 0)])
c.rot(EAR_L, [(0, 0), (0.08, 20), (0.5, 14), (1.4, 14), (1.75, -8), (2.0, 0)])
c.rot(EAR_R, [(0, 0), (0.08, -20), (0.5, -14), (1.4, -14), (1.75, 8), (2.0, 0)])
c.rot(TAIL, [(0, 0), (0.42, 0), (0.5, 25), (0.6, 0), (2.0, 0)])
c.eyes([(0, "open"), (0.05, "closed"), (0.55, "open"), (1.4, "closed"), (1.62, "open")])
c.mouth([(0, "smile"), (0.05, "open"), (0.55, "o"), (1.4, "closed"), (1.7, "open"),
         (1.88, "smile")])

# Tickled on the tummy: paws hug the tummy, the pet wriggles and giggles, the feet kick.
c = clip("Tickle", 1.6, "Once")
wig = [(0, 0), (0.08, 7)]
t = 0.08
sign = -1
while t < 1.3:
    t = round(t + 0.1, 2)
    wig.append((t, 7 * sign))
    sign = -sign
wig += [(1.5, 0), (1.6, 0)]
c.rot(TORSO, wig)
c.rot(HEAD, [(k[0], -0.8 * k[1]) for k in wig])
c.move(PUPPET, [(0, 0, 0)] + [(0.08 + 0.2 * i, 0, 0.07 if i % 2 == 0 else 0.0) for i in range(7)]
       + [(1.5, 0, 0), (1.6, 0, 0)])
hug_l, hug_r = reach("L", (-0.05, -0.05)), reach("R", (0.05, -0.05))
c.rot(ARM_L, [(0, 0), (0.1, hug_l), (1.35, hug_l), (1.55, 0), (1.6, 0)])
c.rot(ARM_R, [(0, 0), (0.1, hug_r), (1.35, hug_r), (1.55, 0), (1.6, 0)])
kick = [(0, 0, 0)]
for i in range(6):
    kick.append((0.15 + 0.2 * i, -16 if i % 2 == 0 else 0, 0 if i % 2 == 0 else 16))
kick += [(1.45, 0, 0), (1.6, 0, 0)]
c.rot(LEG_L, [(k[0], k[1]) for k in kick])
c.rot(LEG_R, [(k[0], k[2]) for k in kick])
c.rot(EAR_L, [(0, 0), (0.2, 10), (0.4, -4), (0.6, 10), (0.8, -4), (1.0, 10), (1.2, -4),
              (1.45, 0), (1.6, 0)])
c.rot(EAR_R, [(0, 0), (0.2, -10), (0.4, 4), (0.6, -10), (0.8, 4), (1.0, -10), (1.2, 4),
              (1.45, 0), (1.6, 0)])
c.rot(TAIL, osc(1.6, 0.2, 18))
c.eyes([(0, "open"), (0.08, "closed"), (1.4, "open")])
c.mouth([(0, "smile")] + [(0.08 + 0.1 * i, "open" if i % 2 == 0 else "smile") for i in range(13)]
        + [(1.45, "smile")])

# Tapped on the feet: a startled hop, hopping from one foot to the other, then a giggle.
c = clip("FeetJumpReaction", 1.2, "Once")
c.move(PUPPET, [(0, 0, 0), (0.06, 0, -0.06), (0.2, 0, 0.3), (0.35, 0, 0.02), (0.5, 0, 0.18),
                (0.65, 0, 0.02), (0.8, 0, 0.12), (0.92, 0, 0), (1.2, 0, 0)])
c.rot(LEG_L, [(0, 0), (0.1, -22), (0.3, -26), (0.42, -12), (0.5, 0), (0.8, 0), (1.2, 0)])
c.scale(LEG_L, [(0, 1, 1), (0.1, 1, 0.75), (0.42, 1, 0.8), (0.52, 1, 1), (1.2, 1, 1)])
c.rot(LEG_R, [(0, 0), (0.45, 0), (0.58, 24), (0.75, 14), (0.88, 0), (1.2, 0)])
c.scale(LEG_R, [(0, 1, 1), (0.45, 1, 1), (0.58, 1, 0.75), (0.78, 1, 0.8), (0.88, 1, 1),
                (1.2, 1, 1)])
c.rot(ARM_L, [(0, 0), (0.1, -70), (0.35, -50), (0.5, -70), (0.8, -40), (1.0, 0), (1.2, 0)])
c.rot(ARM_R, [(0, 0), (0.1, 70), (0.35, 50), (0.5, 70), (0.8, 40), (1.0, 0), (1.2, 0)])
c.rot(TORSO, [(0, 0), (0.2, 4), (0.5, -4), (0.8, 3), (1.0, 0), (1.2, 0)])
c.scale(EYES, [(0, 1, 1), (0.06, 1.2, 1.2), (0.4, 1.12, 1.12), (0.6, 1, 1), (1.2, 1, 1)])
c.rot(EAR_L, [(0, 0), (0.06, -14), (0.3, 0), (1.2, 0)])
c.rot(EAR_R, [(0, 0), (0.06, 14), (0.3, 0), (1.2, 0)])
c.rot(HEAD, [(0, 0), (0.9, 0), (1.0, 5), (1.1, -3), (1.2, 0)])
c.eyes([(0, "open"), (0.9, "closed"), (1.12, "open")])
c.mouth([(0, "smile"), (0.06, "o"), (0.4, "open"), (1.15, "smile")])


def slap(name, side):
    """A slap on one cheek knocks the head to the other side and reddens that cheek."""
    s = 1 if side == "L" else -1   # a slap on the left cheek turns the head to the right
    arm = ARM_L if side == "L" else ARM_R
    other = ARM_R if side == "L" else ARM_L
    c = clip(name, 1.0, "Once")
    c.rot(HEAD, [(0, 0), (0.05, -20 * s), (0.12, -17 * s), (0.35, -10 * s), (0.5, -7 * s),
                 (0.62, -9 * s), (0.85, -2 * s), (1.0, 0)])
    c.move(HEAD, [(0, 0, 0), (0.05, 0.1 * s, -0.03), (0.35, 0.04 * s, 0), (0.85, 0, 0),
                  (1.0, 0, 0)])
    c.rot(TORSO, [(0, 0), (0.05, -5 * s), (0.3, -3 * s), (0.8, 0), (1.0, 0)])
    c.move(EYES, [(0, 0, 0), (0.4, 0, 0), (0.5, -0.06 * s, -0.02), (0.8, -0.06 * s, -0.02),
                  (0.95, 0, 0), (1.0, 0, 0)])
    c.rot(arm, [(0, 0), (0.25, 0), (0.45, -142 * s), (0.75, -142 * s), (0.92, 0), (1.0, 0)])
    c.rot(other, [(0, 0), (0.05, -25 * s), (0.3, -10 * s), (0.6, 0), (1.0, 0)])
    c.rot(EAR_L, [(0, 0), (0.05, -14 * s), (0.25, 4 * s), (0.45, 0), (1.0, 0)])
    c.rot(EAR_R, [(0, 0), (0.05, -14 * s), (0.25, 4 * s), (0.45, 0), (1.0, 0)])
    c.blush(side, [(0, False), (0.05, True), (0.94, False)])
    c.eyes([(0, "open"), (0.04, "closed"), (0.34, "open")])
    c.mouth([(0, "smile"), (0.04, "open"), (0.34, "closed"), (0.94, "smile")])


slap("SlapLeft", "L")
slap("SlapRight", "R")


# =============================================================================================
# Performances (each loops for the length of its music)
# =============================================================================================


def groove(c, length, beat, bounce=0.04, nod=0.04, sway=0.0, sway_period=None):
    """The shared feel of a performance: a dip of the body and a nod of the head on each beat,
    the tail wagging, optionally a slow sway of the whole pet."""
    n = int(round(length / beat))
    c.move(PUPPET, [(i * beat / 2, 0, -bounce if i % 2 == 0 else 0) for i in range(2 * n + 1)])
    for leg in (LEG_L, LEG_R):
        c.scale(leg, [(i * beat / 2, 1, squat_legs(bounce) if i % 2 == 0 else 1)
                      for i in range(2 * n + 1)])
    c.move(HEAD, [(i * beat / 2, 0, -nod if i % 2 == 0 else 0.01) for i in range(2 * n + 1)])
    c.rot(TAIL, osc(length, beat, 10))
    if sway:
        c.rot(TORSO, osc(length, sway_period or length, sway))


# Violin: the instrument under the chin on the pet's left (screen right), the head leaning on
# it, the right-side paw holding its neck out; the other paw draws the bow across, two strokes
# a cycle, the whole pet swaying with the bow.
c = clip("PlayViolin", 1.2, "Loop")
groove(c, 1.2, 0.6, bounce=0.03, nod=0.0)
c.rot(HEAD, [(0, -14), (0.6, -10), (1.2, -14)])
c.move(HEAD, [(0, 0.04, 0), (1.2, 0.04, 0)])
c.rot(TORSO, [(0, -3), (0.6, 3), (1.2, -3)])
arm_at(c, "R", [(0, (1.55, 1.05)), (0.6, (1.5, 1.0)), (1.2, (1.55, 1.05))])
arm_at(c, "L", [(0, (0.15, 0.85)), (0.6, (-1.15, 0.6)), (1.2, (0.15, 0.85))])
c.order(ARM_L, [(0, ARM_FRONT)])
c.rot(EAR_R, [(0, 6), (1.2, 6)])
c.eyes([(0, "closed"), (0.5, "open"), (0.85, "closed")])
c.mouth([(0, "smile")])

# Drums: both paws beat in turn in front of the tummy, a crash with both on the last beat,
# a strong nod and bounce on every beat.
c = clip("PlayDrums", 1.0, "Loop")
groove(c, 1.0, 0.25, bounce=0.06, nod=0.06)
up_l, dn_l, up_r, dn_r = (-0.45, 0.95), (-0.35, 0.0), (0.45, 0.95), (0.35, 0.0)
arm_at(c, "L", [(0, dn_l), (0.125, up_l), (0.25, up_l), (0.375, dn_l), (0.5, dn_l), (0.625, up_l),
                (0.75, up_l), (0.875, dn_l), (1.0, dn_l)], ease=False)
arm_at(c, "R", [(0, up_r), (0.125, dn_r), (0.25, dn_r), (0.375, up_r), (0.5, up_r), (0.625, dn_r),
                (0.75, dn_r), (0.875, dn_r), (1.0, up_r)], ease=False)
c.rot(HEAD, [(0, 3), (0.5, -3), (1.0, 3)])
c.eyes([(0, "open"), (0.87, "closed"), (0.95, "open")])
c.mouth([(0, "smile"), (0.5, "open"), (0.75, "smile")])

# Synthesizer: keys at tummy height, a chord held by one paw and riffs by the other, a techno
# nod four times a cycle.
c = clip("PlaySynthesizer", 1.0, "Loop")
groove(c, 1.0, 0.25, bounce=0.05, nod=0.07)
arm_at(c, "L", [(0, (-0.45, -0.05)), (0.25, (-0.45, 0.05)), (0.5, (-0.45, -0.05)),
                (0.75, (-0.45, 0.05)), (1.0, (-0.45, -0.05))])
riff = [(0.2, 0.0), (0.45, 0.08), (0.7, 0.0), (0.5, 0.08), (0.3, 0.0), (0.6, 0.08), (0.8, 0.0),
        (0.45, 0.08)]
arm_at(c, "R", [(i * 0.125, p) for i, p in enumerate(riff)] + [(1.0, riff[0])], ease=False)
c.rot(HEAD, [(0, -4), (0.5, 4), (1.0, -4)])
c.move(EYES, [(0, 0.02, -0.05), (1.0, 0.02, -0.05)])
c.rot(EAR_L, [(0, 0), (0.125, 8), (0.25, 0), (0.375, 8), (0.5, 0), (0.625, 8), (0.75, 0),
              (0.875, 8), (1.0, 0)])
c.rot(EAR_R, [(0, 0), (0.125, -8), (0.25, 0), (0.375, -8), (0.5, 0), (0.625, -8), (0.75, 0),
              (0.875, -8), (1.0, 0)])
c.eyes([(0, "open"), (0.5, "closed"), (0.58, "open")])
c.mouth([(0, "smile"), (0.25, "o"), (0.5, "smile"), (0.75, "o")])

# Guitar: the neck held out to the right, the other paw strumming at the tummy four times a
# beat, a tapping foot, singing along.
c = clip("PlayGuitar", 1.0, "Loop")
groove(c, 1.0, 0.5, bounce=0.03, nod=0.05)
arm_at(c, "R", [(0, (1.45, 0.75)), (0.5, (1.4, 0.85)), (1.0, (1.45, 0.75))])
strum = []
for i in range(8):
    strum.append((i * 0.125, (0.0, 0.1) if i % 2 == 0 else (0.1, -0.4)))
strum.append((1.0, (0.0, 0.1)))
arm_at(c, "L", strum, ease=False)
c.order(ARM_L, [(0, ARM_FRONT)])
c.rot(LEG_L, [(0, 0), (0.25, -8), (0.5, 0), (0.75, -8), (1.0, 0)])
c.rot(HEAD, [(0, -6), (0.5, -2), (1.0, -6)])
c.eyes([(0, "open"), (0.6, "closed"), (0.68, "open")])
c.mouth([(0, "o"), (0.25, "smile"), (0.5, "o"), (0.75, "open"), (0.9, "smile")])


def blow(c, name_period):
    """Puffed cheeks while blowing: the head widens a little on each note."""
    period = name_period
    n = int(round(c.length / period))
    c.scale(HEAD, [(i * period / 2, 1.035 if i % 2 else 1.0, 1.0) for i in range(2 * n + 1)])


HANDS_FROM_L = (-0.6, 0.8)  # shoulders come up and in when both paws go to the mouth
HANDS_FROM_R = (0.6, 0.8)

# Trumpet: both paws at the mouth holding it out to the right, fingers on the valves, leaning
# back on the long notes.
c = clip("PlayTrumpet", 1.2, "Loop")
groove(c, 1.2, 0.6, bounce=0.03, nod=0.0)
c.move(ARM_L, [(0, 0.18, 0.22), (1.2, 0.18, 0.22)])
c.move(ARM_R, [(0, -0.18, 0.22), (1.2, -0.18, 0.22)])
arm_at(c, "L", [(0, (0.1, 1.28)), (1.2, (0.1, 1.28))], HANDS_FROM_L)
valves = reach("R", (0.45, 1.22), HANDS_FROM_R)
c.rot(ARM_R, [(0, valves), (0.15, valves + 7), (0.3, valves), (0.45, valves + 7), (0.6, valves),
              (0.75, valves + 7), (0.9, valves), (1.05, valves + 7), (1.2, valves)], ease=False)
c.order(ARM_L, [(0, ARM_FRONT)])
c.order(ARM_R, [(0, ARM_FRONT)])
c.rot(HEAD, [(0, 4), (0.6, 7), (1.2, 4)])
c.rot(TORSO, [(0, 2), (0.6, 5), (1.2, 2)])
blow(c, 0.3)
c.eyes([(0, "closed")])
c.mouth([(0, "o")])

# Whistle: one paw holds it at the mouth, the other points like a referee; two sharp blows a
# cycle with wide eyes.
c = clip("PlayWhistle", 1.0, "Loop")
c.move(ARM_R, [(0, -0.18, 0.22), (1.0, -0.18, 0.22)])
arm_at(c, "R", [(0, (0.12, 1.3)), (1.0, (0.12, 1.3))], HANDS_FROM_R)
c.order(ARM_R, [(0, ARM_FRONT)])
c.rot(ARM_L, [(0, -95), (0.1, -125), (0.4, -125), (0.5, -95), (0.6, -125), (0.9, -125),
              (1.0, -95)])
c.move(HEAD, [(0, 0, 0), (0.08, 0, 0.06), (0.3, 0, 0), (0.5, 0, 0), (0.58, 0, 0.06), (0.8, 0, 0),
              (1.0, 0, 0)])
c.scale(EYES, [(0, 1, 1), (0.08, 1.16, 1.16), (0.3, 1, 1), (0.5, 1, 1), (0.58, 1.16, 1.16),
               (0.8, 1, 1), (1.0, 1, 1)])
c.scale(HEAD, [(0, 1, 1), (0.08, 1.04, 1), (0.3, 1, 1), (0.5, 1, 1), (0.58, 1.04, 1), (0.8, 1, 1),
               (1.0, 1, 1)])
c.move(PUPPET, [(0, 0, 0), (0.08, 0, 0.06), (0.3, 0, 0), (0.5, 0, 0), (0.58, 0, 0.06),
                (0.8, 0, 0), (1.0, 0, 0)])
c.rot(TAIL, osc(1.0, 0.5, 12))
c.eyes([(0, "open")])
c.mouth([(0, "o")])

# Harp: the harp stands at the pet's side (screen left); both paws reach over and pluck in
# turn, gliding down the strings, the head leaning on it dreamily.
c = clip("PlayHarp", 1.2, "Loop")
groove(c, 1.2, 0.6, bounce=0.02, nod=0.02)
pl = []
for i in range(8):
    y = 1.0 - 0.12 * i
    pl.append((i * 0.15, (-1.15, y) if i % 2 == 0 else (-0.95, y - 0.05)))
pl.append((1.2, pl[0][1]))
arm_at(c, "L", pl, ease=False)
pr = []
for i in range(8):
    y = 0.35 + 0.07 * i
    pr.append((i * 0.15, (-0.45, y) if i % 2 == 1 else (-0.3, y + 0.05)))
pr.append((1.2, pr[0][1]))
arm_at(c, "R", pr, ease=False)
c.rot(HEAD, [(0, 8), (0.6, 11), (1.2, 8)])
c.rot(TORSO, [(0, 4), (0.6, 6), (1.2, 4)])
c.move(EYES, [(0, -0.08, -0.04), (1.2, -0.08, -0.04)])
c.eyes([(0, "closed"), (0.45, "open"), (0.9, "closed")])
c.mouth([(0, "smile")])

# Piano: both paws on the keys at tummy height, running up and down with quick finger dips,
# the head swaying with the tune.
# The piano pose turns the pet 135 degrees about the vertical (drawn as a horizontal squash
# of cos 135) at 0.8 scale: the puppet widens back to its shape and sits on a stool behind the
# piano, which stands in front of him with its keys at his paws.
c = clip("PlayPiano", 1.2, "Loop")
c.scale(PUPPET, [(0, 1.414, 1), (1.2, 1.414, 1)])
SIT = 0.45
c.move(PUPPET, [(i * 0.3, 0, -SIT - (0.02 if i % 2 == 0 else 0)) for i in range(5)])
for leg in (LEG_L, LEG_R):
    c.scale(leg, [(0, 1, 0.7), (1.2, 1, 0.7)])
c.move(LEG_L, [(0, -0.05, 0.18), (1.2, -0.05, 0.18)])
c.move(LEG_R, [(0, 0.05, 0.18), (1.2, 0.05, 0.18)])
lx = [-0.75, -0.6, -0.45, -0.3, -0.45, -0.6, -0.75, -0.55]
rx = [0.3, 0.45, 0.6, 0.75, 0.6, 0.45, 0.3, 0.5]
arm_at(c, "L", [(i * 0.15, (x, 0.25 if i % 2 == 0 else 0.35)) for i, x in enumerate(lx)]
       + [(1.2, (lx[0], 0.25))], ease=False)
arm_at(c, "R", [(i * 0.15, (x, 0.35 if i % 2 == 0 else 0.25)) for i, x in enumerate(rx)]
       + [(1.2, (rx[0], 0.35))], ease=False)
c.order(ARM_L, [(0, 195)])
c.order(ARM_R, [(0, 195)])
c.rot(HEAD, [(0, 5), (0.6, -5), (1.2, 5)])
c.rot(TORSO, [(0, 2), (0.6, -2), (1.2, 2)])
c.move(EYES, [(0, 0, -0.06), (1.2, 0, -0.06)])
c.eyes([(0, "open"), (0.55, "closed"), (0.95, "open")])
c.mouth([(0, "smile")])

# Saxophone: held upright in front, the top paw at the chest, the lower one at the tummy,
# fingers working; dipping at the knees and leaning back on the phrase.
c = clip("PlaySaxophone", 1.2, "Loop")
groove(c, 1.2, 0.3, bounce=0.07, nod=0.02)
fl = reach("L", (0.3, 0.75))
fr = reach("R", (0.5, 0.05))
c.rot(ARM_L, [(0, fl), (0.15, fl + 6), (0.3, fl), (0.45, fl + 6), (0.6, fl), (0.75, fl + 6),
              (0.9, fl), (1.05, fl + 6), (1.2, fl)], ease=False)
c.rot(ARM_R, [(0, fr), (0.2, fr - 6), (0.4, fr), (0.6, fr - 6), (0.8, fr), (1.0, fr - 6),
              (1.2, fr)], ease=False)
c.order(ARM_L, [(0, ARM_FRONT)])
c.rot(TORSO, [(0, 0), (0.6, 6), (1.2, 0)])
c.rot(HEAD, [(0, 0), (0.6, 6), (1.2, 0)])
blow(c, 0.3)
c.eyes([(0, "closed"), (0.5, "open"), (0.7, "closed")])
c.mouth([(0, "o")])

# Xylophone: a run of hits along the bars at waist height, left paw on the low side, right
# paw on the high side, the eyes following.
c = clip("PlayXylophone", 1.2, "Loop")
groove(c, 1.2, 0.3, bounce=0.03, nod=0.03)
bars_l = [-0.75, -0.6, -0.45, -0.3]
bars_r = [0.3, 0.45, 0.6, 0.75]
kl, kr = [], []
for i in range(8):
    t = i * 0.15
    if i % 2 == 0:
        kl.append((t, (bars_l[(i // 2) % 4], -0.35)))
        kr.append((t, (bars_r[(i // 2) % 4], 0.25)))
    else:
        kl.append((t, (bars_l[(i // 2) % 4], 0.25)))
        kr.append((t, (bars_r[(i // 2) % 4], -0.35)))
kl.append((1.2, kl[0][1]))
kr.append((1.2, kr[0][1]))
arm_at(c, "L", kl, ease=False)
arm_at(c, "R", kr, ease=False)
c.move(EYES, [(0, -0.06, -0.06), (0.6, 0.06, -0.06), (1.2, -0.06, -0.06)])
c.rot(HEAD, [(0, 3), (0.6, -3), (1.2, 3)])
c.rot(TORSO, [(0, 2), (0.6, -2), (1.2, 2)])
c.eyes([(0, "open"), (0.62, "closed"), (0.7, "open")])
c.mouth([(0, "smile"), (0.3, "open"), (0.6, "smile"), (0.9, "open")])

# Mixer: a DJ scratch with one paw on the turntable, the other pumping the air, a hard nod on
# every beat.
c = clip("PlayMixer", 1.0, "Loop")
groove(c, 1.0, 0.25, bounce=0.07, nod=0.08)
scratch = [(0, (-0.3, 0.1)), (0.1, (-0.65, 0.05)), (0.16, (-0.35, 0.1)), (0.25, (-0.65, 0.05)),
           (0.5, (-0.3, 0.1)), (0.6, (-0.65, 0.05)), (0.66, (-0.35, 0.1)), (0.75, (-0.65, 0.05)),
           (0.88, (-0.45, 0.08)), (1.0, (-0.3, 0.1))]
arm_at(c, "L", scratch, ease=False)
c.rot(ARM_R, [(0, 128), (0.12, 95), (0.25, 128), (0.37, 95), (0.5, 128), (0.62, 95),
              (0.75, 128), (0.87, 95), (1.0, 128)])
c.rot(HEAD, [(0, 6), (0.125, 2), (0.25, 6), (0.375, 2), (0.5, 6), (0.625, 2), (0.75, 6),
             (0.875, 2), (1.0, 6)])
c.move(EYES, [(0, -0.07, -0.05), (1.0, -0.07, -0.05)])
c.eyes([(0, "open"), (0.5, "closed"), (0.58, "open")])
c.mouth([(0, "smile"), (0.5, "open"), (0.75, "smile")])

# Balaphone: both paws together hitting a lilting three-three-two, with bigger dips.
c = clip("PlayBalaphone", 1.2, "Loop")
groove(c, 1.2, 0.4, bounce=0.08, nod=0.05)
hits = [0.0, 0.45, 0.9]
kl, kr = [], []
for i, t in enumerate(hits):
    x = [-0.55, -0.35, -0.7][i]
    kl += [(t, (x, -0.3)), (t + 0.15, (x, 0.3))]
    kr += [(t, (x + 0.9, -0.3)), (t + 0.15, (x + 0.9, 0.3))]
kl.append((1.2, kl[0][1]))
kr.append((1.2, kr[0][1]))
arm_at(c, "L", kl)
arm_at(c, "R", kr)
c.rot(TORSO, [(0, -3), (0.45, 3), (0.9, -2), (1.2, -3)])
c.rot(HEAD, [(0, 4), (0.45, -4), (0.9, 3), (1.2, 4)])
c.move(EYES, [(0, 0, -0.06), (1.2, 0, -0.06)])
c.eyes([(0, "open"), (0.95, "closed"), (1.03, "open")])
c.mouth([(0, "open"), (0.3, "smile"), (0.45, "open"), (0.75, "smile"), (0.9, "open"),
         (1.05, "smile")])

# Flute: held sideways to the right of the mouth, one paw by the mouth and one out along the
# flute, fingers moving, a gentle sway.
c = clip("PlayFlute", 1.6, "Loop")
groove(c, 1.6, 0.8, bounce=0.02, nod=0.0)
c.move(ARM_L, [(0, 0.18, 0.22), (1.6, 0.18, 0.22)])
arm_at(c, "L", [(0, (0.3, 1.3)), (1.6, (0.3, 1.3))], HANDS_FROM_L)
far = reach("R", (1.3, 1.28))
c.rot(ARM_R, [(0, far), (0.2, far + 5), (0.4, far), (0.6, far + 5), (0.8, far), (1.0, far + 5),
              (1.2, far), (1.4, far + 5), (1.6, far)], ease=False)
c.order(ARM_L, [(0, ARM_FRONT)])
c.order(ARM_R, [(0, ARM_FRONT)])
c.rot(HEAD, [(0, -6), (0.8, -9), (1.6, -6)])
c.rot(TORSO, [(0, -2), (0.8, 3), (1.6, -2)])
c.eyes([(0, "closed"), (0.7, "open"), (1.1, "closed")])
c.mouth([(0, "o")])

# Singing: mouth open on the notes, eyes shut on the long one, one paw on the heart and the
# other flung out with the phrase.
c = clip("Sing", 2.0, "Loop")
groove(c, 2.0, 1.0, bounce=0.03, nod=0.0)
c.mouth([(0, "o"), (0.4, "open"), (0.8, "o"), (1.15, "closed"), (1.25, "open"), (1.6, "o"),
         (1.9, "closed")])
c.eyes([(0, "open"), (0.45, "closed"), (1.15, "open")])
arm_at(c, "L", [(0, (-0.1, 0.5)), (2.0, (-0.1, 0.5))])
# The microphone in that paw, upright and leaning a little towards the mouth.
mic_tilt = 12 - reach("L", (-0.1, 0.5))
c.rot(MIC, [(0, mic_tilt), (2.0, mic_tilt)])
c.tracks[(MIC, "active")] = [{"t": 0, "v": True}]
c.order(ARM_L, [(0, ARM_FRONT)])
c.rot(ARM_R, [(0, 60), (0.45, 115), (1.15, 100), (1.5, 125), (2.0, 60)])
c.rot(HEAD, [(0, 0), (0.45, 6), (1.15, -4), (1.5, 4), (2.0, 0)])
c.move(HEAD, [(0, 0, 0), (0.45, 0, 0.05), (1.15, 0, 0), (1.5, 0, 0.05), (2.0, 0, 0)])
c.rot(TORSO, [(0, 0), (0.45, 3), (1.15, -3), (1.5, 2), (2.0, 0)])

# =============================================================================================
# Gym and playground
# =============================================================================================


def stride(c, length, lift, swing, bob, lean=0.0, strides=1):
    """Walking in place towards the player: each foot lifts in turn, the arms swing against
    the legs, the body bobs twice a stride."""
    legl, legr, pl, pr, arml, armr, bod, tor, hd = ([] for _ in range(9))
    s = length / strides
    for i in range(strides):
        t0 = i * s
        h, q = s / 2, s / 4
        legl += [(t0, 0, 0), (t0 + q, 0, lift), (t0 + h, 0, 0)]
        legr += [(t0, 0, 0), (t0 + h, 0, 0), (t0 + h + q, 0, lift)]
        pl += [(t0, 1, 1), (t0 + q, 1, 1 - lift), (t0 + h, 1, 1)]
        pr += [(t0, 1, 1), (t0 + h, 1, 1), (t0 + h + q, 1, 1 - lift)]
        arml += [(t0, 0), (t0 + q, swing), (t0 + h, 0), (t0 + h + q, -swing)]
        bod += [(t0, 0, 0), (t0 + q, 0, bob), (t0 + h, 0, 0), (t0 + h + q, 0, bob)]
        tor += [(t0, lean), (t0 + q, lean - 2), (t0 + h, lean), (t0 + h + q, lean + 2)]
        hd += [(t0, 0), (t0 + q, 2), (t0 + h, 0), (t0 + h + q, -2)]
    c.move(LEG_L, legl + [(length, 0, 0)])
    c.move(LEG_R, legr + [(length, 0, 0)])
    c.scale(LEG_L, pl + [(length, 1, 1)])
    c.scale(LEG_R, pr + [(length, 1, 1)])
    c.rot(ARM_L, arml + [(length, 0)])
    c.rot(ARM_R, arml + [(length, 0)])
    c.move(PUPPET, bod + [(length, 0, 0)])
    c.rot(TORSO, tor + [(length, lean)])
    c.rot(HEAD, hd + [(length, 0)])
    c.rot(TAIL, osc(length, s / 2, 12))


c = clip("Walk", 1.0, "Loop")
stride(c, 1.0, 0.12, 14, 0.05)
c.eyes([(0, "open"), (0.6, "closed"), (0.67, "open")])
c.mouth([(0, "smile")])

# Running (the gym steps its speed from 1 to 1.9): two quick strides a cycle, high knees,
# pumping arms, ears bouncing.
c = clip("Run", 1.2, "Loop")
stride(c, 1.2, 0.25, 35, 0.12, strides=2)
c.rot(EAR_L, [(i * 0.15, 10 if i % 2 else 0) for i in range(9)])
c.rot(EAR_R, [(i * 0.15, -10 if i % 2 else 0) for i in range(9)])
c.move(EYES, [(0, 0, -0.03), (1.2, 0, -0.03)])
c.eyes([(0, "open"), (0.9, "closed"), (0.95, "open")])
c.mouth([(0, "open"), (0.3, "smile"), (0.45, "open"), (0.9, "smile"), (1.05, "open")])

# The cheer before exercise (played at speed 1.5): a crouch, a jump with both paws up, a wave.
c = clip("Success", 1.5, "Once")
d = 0.16
c.move(PUPPET, [(0, 0, 0), (0.2, 0, -d), (0.45, 0, 0.6), (0.7, 0, 0), (0.8, 0, -0.08), (0.95, 0, 0),
                (1.5, 0, 0)])
for leg, sign in ((LEG_L, -1), (LEG_R, 1)):
    c.scale(leg, [(0, 1, 1), (0.2, 1, squat_legs(d)), (0.35, 1, 1.04), (0.45, 1, 0.92),
                  (0.7, 1, 1), (0.8, 1, squat_legs(0.08)), (0.95, 1, 1), (1.5, 1, 1)])
    c.rot(leg, [(0, 0), (0.35, 0), (0.45, 12 * sign), (0.65, 0), (1.5, 0)])
c.rot(ARM_L, [(0, 0), (0.2, -20), (0.4, -125), (0.9, -118), (1.0, -132), (1.1, -108),
              (1.2, -132), (1.4, -30), (1.5, 0)])
c.rot(ARM_R, [(0, 0), (0.2, 20), (0.4, 125), (0.9, 118), (1.0, 132), (1.1, 108), (1.2, 132),
              (1.4, 30), (1.5, 0)])
c.scale(BODY, [(0, 1, 1), (0.2, 1.05, 0.95), (0.4, 0.97, 1.04), (0.6, 1, 1), (0.8, 1.04, 0.96),
               (0.95, 1, 1), (1.5, 1, 1)])
c.rot(HEAD, [(0, 0), (0.9, 0), (1.05, 5), (1.2, -5), (1.4, 0), (1.5, 0)])
c.rot(EAR_L, [(0, 0), (0.45, -10), (0.8, 12), (1.0, 0), (1.5, 0)])
c.rot(EAR_R, [(0, 0), (0.45, 10), (0.8, -12), (1.0, 0), (1.5, 0)])
c.rot(TAIL, osc(1.5, 0.25, 15))
c.eyes([(0, "open"), (0.3, "closed"), (1.3, "open")])
c.mouth([(0, "smile"), (0.25, "open"), (1.35, "smile")])

# Rising off the trampoline: a push from the legs into a star (arms up, feet apart), held.
c = clip("Jump", 0.8, "ClampForever")
c.scale(LEG_L, [(0, 1, 1.06), (0.3, 1, 0.9), (0.8, 1, 0.9)])
c.scale(LEG_R, [(0, 1, 1.06), (0.3, 1, 0.9), (0.8, 1, 0.9)])
c.rot(LEG_L, [(0, 0), (0.3, -18), (0.55, -24), (0.8, -20)])
c.rot(LEG_R, [(0, 0), (0.3, 18), (0.55, 24), (0.8, 20)])
c.rot(ARM_L, [(0, -90), (0.3, -125), (0.55, -115), (0.8, -120)])
c.rot(ARM_R, [(0, 90), (0.3, 125), (0.55, 115), (0.8, 120)])
c.scale(BODY, [(0, 0.97, 1.04), (0.3, 1, 1), (0.8, 1, 1)])
c.rot(EAR_L, [(0, 10), (0.3, -6), (0.8, -4)])
c.rot(EAR_R, [(0, -10), (0.3, 6), (0.8, 4)])
c.scale(EYES, [(0, 1.1, 1.1), (0.8, 1.1, 1.1)])
c.eyes([(0, "open")])
c.mouth([(0, "open")])

# Falling back down: paws flapping, feet dangling and kicking, ears flying up.
c = clip("Fall", 1.2, "Loop")
c.rot(ARM_L, [(i * 0.15, -80 if i % 2 else -128) for i in range(9)])
c.rot(ARM_R, [(i * 0.15, 128 if i % 2 else 80) for i in range(9)])
c.rot(LEG_L, [(i * 0.15, -4 if i % 2 else -14) for i in range(9)])
c.rot(LEG_R, [(i * 0.15, 14 if i % 2 else 4) for i in range(9)])
c.rot(EAR_L, [(i * 0.3, -8 if i % 2 else -14) for i in range(5)])
c.rot(EAR_R, [(i * 0.3, 8 if i % 2 else 14) for i in range(5)])
c.move(HEAD, [(i * 0.3, 0, 0.02 if i % 2 else 0.04) for i in range(5)])
c.rot(TAIL, osc(1.2, 0.3, 20))
c.scale(EYES, [(0, 1.12, 1.12), (1.2, 1.12, 1.12)])
c.eyes([(0, "open"), (0.7, "closed"), (0.76, "open")])
c.mouth([(0, "open"), (0.3, "o"), (0.45, "open"), (0.9, "o"), (1.05, "open")])


SHADOW = "Shadow"


def follow_with_shadow(c):
    """The shadow stays on the floor under the puppet: it slides with it and shrinks and fades a
    little as the puppet rises (a hop, a jump, a bounce). It dips with a squat (the feet go down
    a little with the puppet), but not when the puppet sits down on the floor, whose legs swing
    out sideways: the floor stays where it was."""
    keys = c.tracks.get((PUPPET, "position"))
    if not keys:
        return
    base = REST[PUPPET]["pos"]
    rest = REST[SHADOW]["pos"]
    pos, scale = [], []
    for k in keys:
        dx, dy = k["v"][0] - base[0], k["v"][1] - base[1]
        s = max(0.45, 1.0 - 0.3 * max(0.0, dy))
        dip = 0.0 if c.sits_on_floor else min(0.0, dy)
        pos.append({"t": k["t"], "v": [r(rest[0] + dx, 3), r(rest[1] + dip, 3), r(rest[2], 3)]})
        scale.append({"t": k["t"], "v": [r(s, 3), r(s, 3)]})
    c.tracks[(SHADOW, "position")] = pos
    c.tracks[(SHADOW, "scale")] = scale


def write_all():
    for c in CLIPS:
        follow_with_shadow(c)
        # Music notes float up from every performance.
        if c.name.startswith("Play") or c.name == "Sing":
            c.tracks[(NOTES, "active")] = [{"t": 0, "v": True}]
    animated = []
    seen = set()
    for c in CLIPS:
        for key in c.tracks:
            if key not in seen:
                seen.add(key)
                animated.append(key)
    # Stable, readable track order: by path, then position, rotation, scale, the rest.
    prop_rank = {"position": 0, "rotation.z": 1, "scale": 2, "active": 3}
    animated.sort(key=lambda k: (k[0], prop_rank.get(k[1], 4), k[1]))
    for c in CLIPS:
        path = os.path.join(HERE, c.name + ".clip.json")
        with open(path, "w") as f:
            f.write(format_clip(c.to_json(animated)))
    print(f"wrote {len(CLIPS)} clips, {len(animated)} tracks each")


def format_clip(j):
    """One track per line block, keys wrapped: small diffs and readable files."""
    lines = ["{ " + f'"name": "{j["name"]}", "length": {j["length"]}, '
             f'"wrapMode": "{j["wrapMode"]}",']
    lines.append('  "tracks": [')
    for i, t in enumerate(j["tracks"]):
        head = f'    {{ "path": "{t["path"]}", "property": "{t["property"]}",'
        if "interp" in t:
            head += f' "interp": "{t["interp"]}",'
        keys = [json.dumps(k, separators=(", ", ": ")) for k in t["keys"]]
        body = '      "keys": ['
        rows, row = [], ""
        for k in keys:
            if row and len(body if not rows else "        ") + len(row) + len(k) > 96:
                rows.append(row)
                row = ""
            row += (", " if row else "") + k
        rows.append(row)
        body += (",\n        ").join(rows) + "] }"
        lines.append(head)
        lines.append(body + ("," if i + 1 < len(j["tracks"]) else ""))
    tail = "  ]"
    if "events" in j:
        tail += ',\n  "events": ' + json.dumps(j["events"])
    lines.append(tail + " }")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    write_all()
