#!/usr/bin/env python3
"""The string table check itself: it passes a small clean game and fails, naming the file and
the key, on each planted fault.

Usage: string_tables_test.py    (exit 0 when every case behaves, 1 with the cases that did not)
"""
import json
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "string_tables.py")

EN = {"$name": "English", "rate us": "Rate us",
      "buy item question": {"one": "Buy the {item} for {count} coin?",
                            "other": "Buy the {item} for {count} coins?"}}
DE = {"$name": "Deutsch", "rate us": "Bewerte uns",
      "buy item question": {"one": "{item} für {count} Münze kaufen?",
                            "other": "{item} für {count} Münzen kaufen?"}}
SCENE = {"objects": [{"name": "Rate", "components": [{"type": "Text", "textKey": "rate us"}]},
                     {"name": "Coins", "components": [{"type": "Text", "text": "0"}]}]}
CODE = 'auto q = Language::count("buy item question", 300, {{"item", name}});\n'

# (what is planted, a change to the clean game, the words the check must print)
CASES = [
    ("a key missing in one language", lambda g: g["de"].pop("rate us"),
     'content/text/de.json: the key "rate us" is missing'),
    ("a key nothing uses", lambda g: (g["en"].update({"old title": "Old"}),
                                      g["de"].update({"old title": "Alt"})),
     'content/text/en.json: the key "old title" is used by no code or content'),
    ("a key only one language has", lambda g: g["de"].update({"extra": "Extra"}),
     'content/text/de.json: the key "extra" is not in content/text/en.json'),
    ("content naming a key no table has",
     lambda g: g["scene"]["objects"][0]["components"][0].update({"textKey": "rate me"}),
     'content/scenes/Title.json: object "Rate" has "textKey": "rate me"'),
    ("content showing its own words",
     lambda g: g["scene"]["objects"][1]["components"][0].update({"text": "Score"}),
     'content/scenes/Title.json: object "Coins" shows its own words "Score"'),
    ("code naming a key no table has", lambda g: g.update({"code": CODE.replace("buy item", "sell item")}),
     'src/shop/Shop.cpp: the key "sell item question" is in no table'),
    ("a translation losing a hole",
     lambda g: g["de"]["buy item question"].update({"other": "Für {count} Münzen kaufen?"}),
     'content/text/de.json: "buy item question" has the holes [\'count\'] but English'),
    ("a counted text without its other form",
     lambda g: g["de"]["buy item question"].pop("other"),
     'content/text/de.json: the counted text "buy item question" needs an "other" form'),
]


def run(game):
    with tempfile.TemporaryDirectory() as d:
        content, src = os.path.join(d, "content"), os.path.join(d, "src")
        for sub in ("text", "scenes"):
            os.makedirs(os.path.join(content, sub))
        os.makedirs(os.path.join(src, "shop"))
        for code in ("en", "de"):
            json.dump(game[code], open(os.path.join(content, "text", code + ".json"), "w"))
        json.dump(game["scene"], open(os.path.join(content, "scenes", "Title.json"), "w"))
        open(os.path.join(src, "shop", "Shop.cpp"), "w").write(game["code"])
        r = subprocess.run([sys.executable, CHECK, content, src], capture_output=True, text=True)
        return r.returncode, r.stdout


def clean():
    return json.loads(json.dumps({"en": EN, "de": DE, "scene": SCENE})) | {"code": CODE}


def main():
    failed = []
    code, out = run(clean())
    if code != 0:
        failed.append("the clean game fails:\n" + out)
    for what, plant, expected in CASES:
        game = clean()
        plant(game)
        code, out = run(game)
        if code != 1 or expected not in out:
            failed.append(f"{what}: exit {code}, expected a line with\n  {expected}\ngot:\n{out}")
    for f in failed:
        print(f)
    print(f"{len(CASES) + 1 - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
