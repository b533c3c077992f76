// The desktop local-notification plug-in: the Android class
// "com.myawesomenotifications.AlarmReceiver" with its static method "setNotification"(title,
// text). A phone would remind the player later; the desktop writes one log line and keeps the
// last notification for anyone who asks.
#pragma once

#include <string>

namespace cubby {

class LocalNotifications {
  public:
    static constexpr const char* kReceiverClass = "com.myawesomenotifications.AlarmReceiver";
    /// Notifications set since the start, and the last one's title and text.
    static int count();
    static const std::string& lastTitle();
    static const std::string& lastText();
    static void reset();
};

}  // namespace cubby
