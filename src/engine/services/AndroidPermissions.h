// The desktop run-time-permission facility. A request for a list of permissions answers once
// per permission, granted or refused, between frames (as the phone's system dialog would):
// from the setting at once with --permissions grant|refuse, or, with ask, after the player
// presses Allow or Deny on our own system-style dialog (the template "PermissionDialog").
// Allowing or refusing the microphone decides whether recording can start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/BackKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace cubby {

class Text;

struct PermissionCallbacks {
    std::function<void(const std::string& permission)> granted;
    std::function<void(const std::string& permission)> denied;
};

class AndroidPermissions {
  public:
    static constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";

    static void request(const std::vector<std::string>& permissions, PermissionCallbacks callbacks);
    static bool isGranted(const std::string& permission);
    /// Sets the starting state from the setting: granted at install with grant, not yet with
    /// ask or refuse (so the microphone stays off until a request is allowed).
    static void applyStartingState();
    /// Requests asked so far, and the dialog now on screen (nullptr when none).
    static int requests();
    static GameObject* dialog();
    /// Answers every permission of the request waiting on the dialog (the dialog's buttons).
    static void answerDialog(bool allow);
    static void reset();
};

/// The system-style dialog of --permissions ask: Allow and Deny.
class PermissionDialog : public Component {
  public:
    Ref<Text> message;
    void Allow();
    void Deny();
    /// Back on the dialog answers it as Deny, as the phone's dialog does.
    void onEnable() override;
    void onDisable() override;

  private:
    BackKey::Layer backLayer_;
};

}  // namespace cubby
