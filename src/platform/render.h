// The game's view of drawing: cameras (orthographic; "Main Camera" is the main one), and the
// renderers, lights, particles and texts that the window module draws (TextMesh: a text standing
// in the world, such as the TV's letter); pictures made at run time from encoded bytes
// (Texture2D).
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
