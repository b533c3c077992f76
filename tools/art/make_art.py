#!/usr/bin/env python3
"""Writes every SVG under content/art/ (and the READMEs that list them).

Run from anywhere: python3 tools/art/make_art.py. Output is deterministic, so a re-run on
unchanged sources leaves git clean. The committed SVGs are the product; this script is how they
were drawn.
"""
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from svgkit import Catalogue  # noqa: E402
import cubby  # noqa: E402
import props_music  # noqa: E402
import props_room  # noqa: E402
import props_fx  # noqa: E402
import props_toys  # noqa: E402
import fairy  # noqa: E402
import ninja  # noqa: E402
import rooms  # noqa: E402
import ui  # noqa: E402
import jumper  # noqa: E402
import startup_art  # noqa: E402
import minigame_pictures  # noqa: E402
import app_icon  # noqa: E402
import readmes  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "art"))


def main():
    cat = Catalogue(ROOT)
    cubby.write_all(cat)
    cubby.write_readme(ROOT)
    props_music.write_all(cat)
    props_room.write_all(cat)
    props_fx.write_all(cat)
    props_toys.write_all(cat)
    rooms.write_all(cat)
    ninja.write_all(cat)
    fairy.write_all(cat)
    fairy.write_readme(ROOT)
    ninja.write_readme(ROOT)
    ui.write_all(cat)
    jumper.write_all(cat)
    jumper.write_readme(cat, ROOT)
    startup_art.write_all(cat)
    minigame_pictures.write_all(cat)
    minigame_pictures.write_readme(ROOT)
    app_icon.write_all(cat)
    readmes.write_all(cat, ROOT)
    print("wrote %d files under %s" % (len(cat.entries), ROOT))


if __name__ == "__main__":
    main()
