// The game's view of the persistent key-value store: integers and strings by key; an absent
// integer reads 0, an absent string reads empty; HasKey tests presence; Save flushes.
// Writes are seen at once by later reads; the file is written on Save, at scene changes, on
// pause and on quit, each time in one transaction.
#pragma once

#include "engine/services/FileChooser.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SaveCopy.h"
