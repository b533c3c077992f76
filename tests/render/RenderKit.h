// Helpers for the drawing tests: a clean engine on the fixture content, fixture scenes loaded
// straight from their files, and lookups from a component to the commands it drew.
#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/GameObject.h"

namespace cubby::test {

/// Empties the world, the clocks, the asset cache and the log; content is the test fixtures.
void resetRender();
/// Builds and starts the fixture scene content/scenes/NAME.json; false when it did not load.
bool loadFixture(const std::string& name);
/// Runs n frames of 1/60 s and returns the last frame's draw list.
const DrawList& frames(int n);
/// The commands the drawable added in the last frame.
std::vector<const DrawCommand*> commandsOf(const Drawable* d);
/// The index of the drawable's first command in the last frame's list (-1 when none).
int indexOf(const Drawable* d);
/// An object of the loaded scenes by runner path ("Name", "Root/Child").
GameObject* object(const std::string& path);

}  // namespace cubby::test
