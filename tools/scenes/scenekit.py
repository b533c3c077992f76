"""What the scene generators share: an object of the scene format and writing a content file."""
import json
import os

CONTENT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                        "content"))


def obj(name, pos=None, comps=None, children=None, scale=None, active=None, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if pos is not None:
        o["position"] = list(pos)
    if scale is not None:
        o["scale"] = list(scale)
    if active is not None:
        o["active"] = active
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def write(rel, data):
    """Writes content/<rel> as JSON, one space of indent, ending in a newline."""
    full = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", newline="\n") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def tap_hint(key, pos, wait_for=None, scale=1.0, order=60, delay=0.5, show_for=5, name="Hint"):
    """The first-play hint of a tapping game: a finger that taps the point `pos` (world units)
    with a ring spreading under it, shown once (the saved `key`) when `wait_for` is active."""
    hint = {"type": "FirstPlayHint", "key": key, "hint": name + "/Picture", "delay": delay,
            "showFor": show_for}
    if wait_for:
        hint["waitFor"] = wait_for
    picture = obj("Picture", pos, [{"type": "Animation", "clips": ["anims/hints/Tap.clip.json"]}],
                  scale=(scale, scale, 1), active=False, children=[
        obj("Ring", (0, 0, 0), [{"type": "SpriteRenderer", "sprite": "art/minigames/tapRing.svg",
                                 "sortingOrder": order}], scale=(0, 0, 1)),
        obj("Finger", (0, 1.45, 0), [{"type": "SpriteRenderer",
                                      "sprite": "art/minigames/finger.svg",
                                      "sortingOrder": order + 1}])])
    return obj(name, comps=[hint], children=[picture])
