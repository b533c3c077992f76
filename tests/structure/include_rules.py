#!/usr/bin/env python3
"""The include rules of the source tree, checked on what each include really names.

Layers point down: game -> platform -> engine -> drivers.
  - game folders include only platform/*.h and game headers: never the engine, app/ or SDL;
  - platform/ includes engine headers and other platform headers, never game code or SDL;
  - the engine never includes game code, platform/ or app/; only engine/sdl/ includes SDL;
  - app/ may include anything but SDL.
Among the game folders, a folder includes itself and the folders below it, never one above:
  {minigames/{jumper,ninja,fairy}, grownups} (siblings, never each other) > shop > care > voice > character
  > startup > ads > effects > room > catalogue > platform

Every include is resolved as the compiler does: a quoted one against the including file's own
folder first, then against the include root (src/); an angled one against the root only. So
"../engine/scene/World.h" in a game file counts as the engine header it is.

Usage: include_rules.py [--arrows] [SRC_DIR]    (default: the src folder beside tests/)
  --arrows  list every include between game folders that runs up the order, and exit 1 if any
Prints every include that breaks a rule, with the fix, and exits 1 if there is one.
"""
import os
import re
import sys

# Top to bottom. Folders on one row are siblings: each may include those below, never each other.
ORDER = [
    ["minigames/jumper", "minigames/ninja", "minigames/fairy", "grownups"],
    ["shop"],
    ["care"],
    ["voice"],
    ["character"],
    ["startup"],
    ["ads"],
    ["effects"],
    ["room"],
    ["catalogue"],
    ["platform"],
]
RANK = {folder: len(ORDER) - i for i, row in enumerate(ORDER) for folder in row}
GAME = set(RANK) - {"platform"}
ORDER_TEXT = " > ".join("{" + ",".join(f.split("/")[-1] for f in row) + "}" if len(row) > 1
                        else row[0] for row in ORDER)
LAYERS = GAME | {"platform", "engine", "app"}
SOURCES = (".h", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SELF = "python3 tests/structure/include_rules.py"


def folder_of(rel):
    """The layer folder a path under src/ belongs to ("minigames/ninja", "engine", ...), or None."""
    parts = rel.split("/")
    if parts[0] == "minigames" and len(parts) > 2:
        return "minigames/" + parts[1]
    return parts[0] if len(parts) > 1 and parts[0] in LAYERS | {"minigames"} else None


def resolve(src, rel_file, quote, target):
    """The path under src/ that the include names, or None for a header from outside the tree."""
    dirs = [os.path.dirname(rel_file)] if quote == '"' else []
    for base in dirs + [""]:
        path = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(os.path.join(src, path)):
            return path.replace(os.sep, "/")
    return None


def includes(src):
    """Every include of the tree as (file, line, written target, resolved path or None)."""
    for root, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(SOURCES):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            with open(full, encoding="utf-8", errors="replace") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if m:
                        yield rel, number, m.group(2), resolve(src, rel, m.group(1), m.group(2))


def is_sdl(target, resolved):
    return resolved is None and re.match(r"^(SDL2/|SDL[_.])", target) is not None


def layer_problem(rel, here, target, resolved):
    """What is wrong with an include of one layer into another, or None."""
    there = folder_of(resolved) if resolved else None
    shown = resolved if resolved and resolved != target else target
    if resolved and resolved.startswith(".."):
        return f"includes {target}, which lies outside src/; include headers by their path from src/"
    if is_sdl(target, resolved):
        if rel.startswith("engine/sdl/"):
            return None
        if here == "engine":
            return f"the engine includes {target} outside src/engine/sdl; put it behind the driver interface"
        return f"includes {target}; only src/engine/sdl may include SDL"
    if here in GAME:
        if there == "engine":
            return (f"game code includes the engine internal {shown}; include the platform header "
                    "of its kind (platform/scene.h, render.h, ...), adding what it lacks there")
        if there == "app":
            return f"game code includes the application's {shown}"
    elif here == "platform":
        if there in GAME:
            return f"a platform header includes the game's {shown}; the platform sits below the game"
        if there == "app":
            return f"a platform header includes the application's {shown}"
    elif here == "engine":
        if there == "platform":
            return (f"the engine includes {shown}; the platform headers are the game's view, "
                    "above the engine")
        if there in GAME:
            return f"the engine includes the game's {shown}; the engine never knows the game"
        if there == "app":
            return f"the engine includes the application's {shown}"
    return None


def back_arrow(here, there):
    """True when a game folder includes one above it, or a sibling."""
    return here in RANK and there in RANK and here != there and RANK[there] >= RANK[here]


def arrow_message(rel, line, here, there, resolved):
    where = "beside" if RANK[there] == RANK[here] else "above"
    return (f"src/{rel}:{line}: {here} includes {resolved}, but {there} sits {where} {here}; "
            f"move what {here} needs from {there} down into a folder below both "
            f"(all such arrows: {SELF} --arrows src)")


def main(argv):
    args = [a for a in argv if a != "--arrows"]
    arrows_only = len(args) != len(argv)
    here_dir = os.path.dirname(os.path.abspath(__file__))
    src = args[0] if args else os.path.normpath(os.path.join(here_dir, "..", "..", "src"))
    if not os.path.isdir(src):
        print(f"include_rules: no source folder {src}")
        return 2

    problems, arrows = [], []
    unknown = set()
    for rel, line, target, resolved in includes(src):
        here = folder_of(rel)
        if here is None:
            if rel.split("/")[0] == "minigames":
                unknown.add(rel)
            elif "/" in rel:
                unknown.add(rel.split("/")[0])
            continue
        problem = layer_problem(rel, here, target, resolved)
        if problem:
            problems.append(f"src/{rel}:{line}: {problem}")
            continue
        there = folder_of(resolved) if resolved else None
        if there and back_arrow(here, there):
            arrows.append(f"src/{rel}:{line}: {here} -> {there} ({resolved})")
            problems.append(arrow_message(rel, line, here, there, resolved))

    if arrows_only:
        print("\n".join(arrows) if arrows else "no include runs up the order of the game folders")
        return 1 if arrows else 0

    for name in sorted(unknown):
        problems.append(f"src/{name}: a folder the include rules do not know; add it to ORDER in "
                        "tests/structure/include_rules.py at its place among the game folders")
    for p in problems:
        print(p)
    if problems:
        print(f"a game folder includes itself and the folders below it: {ORDER_TEXT}")
        return 1
    print(f"include rules hold: game -> platform -> engine -> drivers; {ORDER_TEXT}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
