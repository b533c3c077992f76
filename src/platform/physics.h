// The game's view of physics: flat bodies and colliders (Rigidbody2D, BoxCollider2D,
// CircleCollider2D, PolygonCollider2D, EdgeCollider2D; Physics2D gravity, ray casts, point
// queries) and the rooms' bodies on the same world in the x-y plane (Rigidbody with constraints,
// BoxCollider, SphereCollider, CapsuleCollider; Physics::Raycast from the camera through a
// screen point with a layer mask and a maximum distance, nearest first). Contacts reach every
// component of both objects after the step; colliders are what the pointer presses in the world.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
