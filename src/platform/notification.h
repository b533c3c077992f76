// The game's view of local notifications: the plug-in class
// "com.myawesomenotifications.AlarmReceiver", reached through the Android bridge, with its
// static method "setNotification"(title, text). When and how it notifies is the plug-in's own.
#pragma once

#include "engine/services/AndroidBridge.h"
#include "engine/services/LocalNotifications.h"
