// The game's view of drawing: cameras (orthographic; "Main Camera" is the main one, Camera::main()
// finds it, screenPointToRay() aims the pet's touches), and what the window module draws:
// SpriteRenderer (a picture, Sprite, loaded from content art such as "art/ui/lock.svg"),
// Light (an intensity; the bedroom is dark at 0), ParticleSystem (play, stop), TextMesh (a text
// standing in the world, such as the TV's letter) and ScreenOverlay (a full-screen colour, the
// screen fader's); pictures made at run time from encoded bytes (Texture2D).
//
//   if (Camera* cam = Camera::main()) ray = cam->screenPointToRay(Input::mousePosition());
//   roomLight->getComponent<Light>()->intensity = 0;
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
