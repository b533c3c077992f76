// The game's view of scenes: objects, components, references, templates, the registry that
// lets content reach fields and operations by name, and scene loading.
//
// Every object belongs to a loaded scene; a scene load builds all its objects, then calls
// awake()/onEnable() in file order and start() before each component's first update().
// Finding by name sees active objects only; finding a child by path sees inactive ones too.
// Destroys and scene switches take effect at the end of the frame. Log::line writes a line to
// the diagnostic log (the runner's "print log").
#pragma once

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/KeptSearch.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
