// The game's view of the Android runtime: classes and objects on the Java side reached by name
// (AndroidJavaClass for static fields and methods, AndroidJavaObject for objects and their
// methods; a missing class, field or method throws AndroidException), the player activity
// (AndroidBridge::kPlayerActivityClass, static field "currentActivity"), the app-details
// settings intent, and the run-time-permission facility that answers granted or refused per
// permission between frames. On the desktop the API level and the package name are settings.
//
//   AndroidJavaClass version("android.os.Build$VERSION");
//   int sdk = version.getStaticInt("SDK_INT");
//   AndroidPermissions::request({Constants::PERMISSION_RECORD_AUDIO}, {granted, denied});
#pragma once

#include "engine/services/AndroidBridge.h"
#include "engine/services/AndroidPermissions.h"
