// The game's words in the player's language: every text a person reads comes from the string
// tables in content/text (one per language, keys in English words), with named holes and
// plural forms:
//   Language::text("rate us")
//   Language::count("buy item question", price, {{"item", Language::text("Violin")}})
// Content names its texts by key ("textKey": "rate us"); Text::relanguageAll() shows them in a
// newly chosen language.
#pragma once

#include "engine/text/Language.h"
