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
