#!/usr/bin/env python3
"""The include check itself: it passes a small clean tree and fails, naming the file, the line
and the folders, on each planted fault (a relative include into the engine, a back-arrow between
game folders, two sibling mini-games, SDL outside its driver, ...).

Usage: include_rules_test.py    (exit 0 when every case behaves, 1 with the cases that did not)
"""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "include_rules.py")

# A tree that keeps every rule: each layer includes what it may, by every spelling allowed.
CLEAN = {
    "engine/scene/World.h": "#pragma once\n#include <vector>\n",
    "engine/scene/World.cpp": '#include "World.h"\n#include "engine/scene/World.h"\n',
    "engine/sdl/Video.cpp": "#include <SDL.h>\n#include <SDL2/SDL_image.h>\n",
    "platform/scene.h": '#pragma once\n#include "engine/scene/World.h"\n',
    "catalogue/Constants.h": '#pragma once\n#include "platform/scene.h"\n',
    "room/Holds.h": '#pragma once\n#include "../catalogue/Constants.h"\n',
    "care/Care.h": '#pragma once\n#include "platform/scene.h"\n#include "room/Holds.h"\n',
    "care/Care.cpp": '#include "Care.h"\n#include <platform/scene.h>\n',
    "shop/Shop.h": '#pragma once\n#include "care/Care.h"\n#include <nlohmann/json.hpp>\n',
    "minigames/ninja/Ninja.h": '#pragma once\n#include "shop/Shop.h"\n',
    "minigames/fairy/Fairy.cpp": '#include "../../room/Holds.h"\n',
    "app/main.cpp": '#include "minigames/ninja/Ninja.h"\n#include "engine/scene/World.h"\n',
    "empty.cpp": "",
}

# Planted faults: the file added to the clean tree, its text, and what the check must say.
FAULTS = [
    ("a relative include into the engine", "care/Wash.cpp", '#include "platform/scene.h"\n'
     '#include "../engine/scene/World.h"\n',
     ["src/care/Wash.cpp:2: game code includes the engine internal engine/scene/World.h"]),
    ("an angled include into the engine", "shop/Price.cpp", "#include <engine/scene/World.h>\n",
     ["src/shop/Price.cpp:1: game code includes the engine internal engine/scene/World.h"]),
    ("a back-arrow", "room/Panels.cpp", '#include "care/Care.h"\n',
     ["src/room/Panels.cpp:1: room includes care/Care.h, but care sits above room",
      "--arrows src"]),
    ("a relative back-arrow", "catalogue/Prices.h", '#include "../shop/Shop.h"\n',
     ["src/catalogue/Prices.h:1: catalogue includes shop/Shop.h, but shop sits above catalogue"]),
    ("two sibling mini-games", "minigames/fairy/Nest.cpp", '#include "../ninja/Ninja.h"\n',
     ["src/minigames/fairy/Nest.cpp:1: minigames/fairy includes minigames/ninja/Ninja.h, "
      "but minigames/ninja sits beside minigames/fairy"]),
    ("SDL in game code", "care/Tub.cpp", "#include <SDL.h>\n",
     ["src/care/Tub.cpp:1: includes SDL.h; only src/engine/sdl may include SDL"]),
    ("SDL in the engine outside its driver", "engine/scene/Clock.cpp", "#include <SDL2/SDL.h>\n",
     ["src/engine/scene/Clock.cpp:1: the engine includes SDL2/SDL.h outside src/engine/sdl"]),
    ("the engine including the platform", "engine/scene/Find.cpp",
     '#include "../../platform/scene.h"\n', ["src/engine/scene/Find.cpp:1: the engine includes "
                                             "platform/scene.h"]),
    ("the engine including the game", "engine/scene/Load.cpp", '#include "care/Care.h"\n',
     ["src/engine/scene/Load.cpp:1: the engine includes the game's care/Care.h"]),
    ("the platform including the game", "platform/store.h", '#include "../shop/Shop.h"\n',
     ["src/platform/store.h:1: a platform header includes the game's shop/Shop.h"]),
    ("game code including the application", "shop/Quit.cpp", '#include "app/../app/main.cpp"\n',
     ["src/shop/Quit.cpp:1: game code includes the application's app/main.cpp"]),
    ("an include leaving the tree", "care/Out.cpp", '#include "../../outside.h"\n',
     ["src/care/Out.cpp:1: includes ../../outside.h, which lies outside src/"]),
    ("a folder the order does not know", "toys/Car.cpp", '#include "platform/scene.h"\n',
     ["src/toys: a folder the include rules do not know"]),
]


def make_tree(root, extra=None):
    files = dict(CLEAN, **(extra or {}))
    for rel, text in files.items():
        path = os.path.join(root, "src", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    with open(os.path.join(root, "outside.h"), "w", encoding="utf-8") as f:
        f.write("#pragma once\n")
    return os.path.join(root, "src")


def run(src, *args):
    p = subprocess.run([sys.executable, CHECK, *args, src], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


def main():
    failed = []
    with tempfile.TemporaryDirectory() as tmp:
        rc, out = run(make_tree(os.path.join(tmp, "clean")))
        if rc != 0:
            failed.append(f"the clean tree fails (exit {rc}):\n{out}")
        rc, out = run(os.path.join(tmp, "clean", "src"), "--arrows")
        if rc != 0 or "no include runs up" not in out:
            failed.append(f"--arrows on the clean tree (exit {rc}):\n{out}")
        for n, (what, rel, text, expected) in enumerate(FAULTS):
            rc, out = run(make_tree(os.path.join(tmp, f"fault{n}"), {rel: text}))
            missing = [e for e in expected if e not in out]
            if rc != 1 or missing:
                failed.append(f"{what}: exit {rc}, missing {missing}, output:\n{out}")
        rc, out = run(make_tree(os.path.join(tmp, "arrows"), {"room/Panels.cpp": FAULTS[2][2]}),
                      "--arrows")
        if rc != 1 or "src/room/Panels.cpp:1: room -> care (care/Care.h)" not in out:
            failed.append(f"--arrows does not list the planted back-arrow (exit {rc}):\n{out}")
    for f in failed:
        print("FAIL: " + f)
    if failed:
        return 1
    print(f"ok: the include check passes a clean tree and catches all {len(FAULTS)} planted faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
