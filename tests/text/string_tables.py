#!/usr/bin/env python3
"""The string tables agree with the game: every key the code or the content names is in every
language's table (content/text/<code>.json), no table holds a key nothing uses, every
translation keeps the holes of the English text ({item}, {count}), and no scene or template a
player sees shows words of its own instead of a key. Each fault is one line naming the file and
the key, and what to do about it.

Usage: string_tables.py CONTENT_DIR SRC_DIR   (exit 0 when all agree, 1 with the faults)
"""
import glob
import json
import os
import re
import sys

# Development scenes, reachable only with --scene: their labels are for us, not for players.
DEVELOPMENT = {"Gallery.json", "RigGallery.json", "VoiceCheck.json"}
# A word of two letters or more: "m" and "s" beside a number are units, the same everywhere.
WORD = re.compile(r"[A-Za-z]{2}")
HOLE = re.compile(r"\{([a-z]+)\}")
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CALL = re.compile(r'Language::(?:text|count|listItem|contentText)\(\s*"((?:[^"\\]|\\.)*)"')
CATEGORIES = {"zero", "one", "two", "few", "many", "other"}


def forms(value):
    """The texts of an entry: a text, the forms of a counted text, or a list."""
    if isinstance(value, str):
        return [value]
    if isinstance(value, dict):
        return [v for v in value.values() if isinstance(v, str)]
    if isinstance(value, list):
        return [v for v in value if isinstance(v, str)]
    return []


def holes(value):
    found = set()
    for text in forms(value):
        found |= set(HOLE.findall(text))
    return found


def content_uses(content):
    """(file, object, key) for every "textKey", (file, object, text) for every text with
    words, and every other string of content (a field that names a key, such as the
    notification's)."""
    keys, words, strings = [], [], set()
    for path in sorted(glob.glob(os.path.join(content, "**", "*.json"), recursive=True)):
        rel = os.path.relpath(path, content)
        if rel.startswith("text" + os.sep) or rel.startswith("promo" + os.sep):
            continue
        try:
            data = json.load(open(path, encoding="utf-8"))
        except (OSError, ValueError):
            continue  # the content tests report a broken file

        def walk(node, where):
            if isinstance(node, dict):
                name = node.get("name", where) if isinstance(node.get("name"), str) else where
                key = node.get("textKey")
                if isinstance(key, str):
                    keys.append((rel, name, key))
                text = node.get("text")
                if (isinstance(text, str) and WORD.search(text)
                        and os.path.basename(path) not in DEVELOPMENT):
                    words.append((rel, name, text))
                for v in node.values():
                    walk(v, name)
            elif isinstance(node, list):
                for v in node:
                    walk(v, where)
            elif isinstance(node, str):
                strings.add(node)

        walk(data, "")
    return keys, words, strings


def code_uses(src):
    """Every string literal of the code, and the keys named in Language:: calls (with files)."""
    literals, calls = set(), []
    for path in sorted(glob.glob(os.path.join(src, "**", "*.*"), recursive=True)):
        if not path.endswith((".cpp", ".h")):
            continue
        text = open(path, encoding="utf-8").read()
        literals |= set(LITERAL.findall(text))
        for m in CALL.finditer(text):
            calls.append((os.path.relpath(path, os.path.dirname(src)), m.group(1)))
    return literals, calls


def check(content, src):
    faults = []
    table_dir = os.path.join(content, "text")
    tables = {}
    for path in sorted(glob.glob(os.path.join(table_dir, "*.json"))):
        code = os.path.splitext(os.path.basename(path))[0]
        try:
            tables[code] = json.load(open(path, encoding="utf-8"))
        except ValueError as e:
            faults.append(f"content/text/{code}.json is not JSON: {e}")
    if "en" not in tables:
        return faults + ["content/text/en.json is missing: English is every other table's model"]
    en = tables["en"]
    keys, words, strings = content_uses(content)
    literals, calls = code_uses(src)
    used = {k for _, _, k in keys} | literals | strings

    for rel, name, key in keys:
        if key not in en:
            faults.append(f'content/{rel}: object "{name}" has "textKey": "{key}", which '
                          f"content/text/en.json lacks: add the key to every table")
    for where, key in calls:
        if key not in en:
            faults.append(f'{where}: the key "{key}" is in no table: add it to '
                          f"content/text/en.json and every other table")
    for rel, name, text in words:
        faults.append(f'content/{rel}: object "{name}" shows its own words "{text}": give it '
                      f'"textKey": "<a few English words>" instead of "text", and that key '
                      f"to content/text/en.json and every other table")

    for code, table in sorted(tables.items()):
        file = f"content/text/{code}.json"
        if not isinstance(table, dict):
            faults.append(f"{file}: must be one JSON object of key: text")
            continue
        for key in sorted(en):
            if not key.startswith("$") and key not in table:
                faults.append(f'{file}: the key "{key}" is missing (English: '
                              f'{json.dumps(en[key], ensure_ascii=False)[:80]})')
        for key, value in sorted(table.items()):
            if key.startswith("$"):
                continue
            if key not in en:
                faults.append(f'{file}: the key "{key}" is not in content/text/en.json: '
                              f"remove it, or add it there")
                continue
            if key not in used:
                faults.append(f'{file}: the key "{key}" is used by no code or content: '
                              f"remove it from every table")
            if isinstance(value, dict):
                bad = set(value) - CATEGORIES
                if bad or "other" not in value:
                    faults.append(f'{file}: the counted text "{key}" needs an "other" form and '
                                  f"only the forms {sorted(CATEGORIES)}")
            if type(value) is not type(en[key]) and not (
                    isinstance(value, (str, dict)) and isinstance(en[key], (str, dict))):
                faults.append(f'{file}: "{key}" must be a {type(en[key]).__name__} as in English')
            elif isinstance(en[key], list) and len(value) != len(en[key]):
                faults.append(f'{file}: "{key}" must have {len(en[key])} items as in English')
            # Every form keeps every hole; a form for one thing may leave out the number.
            need = holes(en[key])
            if code != "en" and isinstance(value, (str, dict)):
                for form in forms(value):
                    got = set(HOLE.findall(form))
                    if got - need or (need - {"count"}) - got:
                        faults.append(f'{file}: "{key}" has the holes {sorted(got)} but English '
                                      f"has {sorted(need)}: a translation keeps every hole")
                        break
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1])
        return 2
    faults = check(sys.argv[1], sys.argv[2])
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} string table fault(s)")
        return 1
    print("string tables: every key in every language, each one used")
    return 0


if __name__ == "__main__":
    sys.exit(main())
