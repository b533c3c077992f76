// The desktop stand-ins for the phone's services (the Android bridge and its permission
// facility, the two advert networks, the cross-promotion library, local notifications, the
// grown-up gate before outside addresses) share their settings here and one engine module that
// hands their answers back to the game between frames, the way a phone's system calls back
// into an app: never in the middle of a component's update.
#pragma once

#include <functional>
#include <string>

namespace cubby {

class EngineModule;

enum class PermissionMode { Grant, Refuse, Ask };
enum class AdsMode { On, Off, NeverReady };

/// What the command line and content set for the services of one run.
struct ServiceSettings {
    /// The Android API level the bridge reports ("android.os.Build$VERSION".SDK_INT).
    int apiLevel = 30;
    /// The app's package name, as the activity reports it.
    std::string packageName = "com.cubbyshouse.cubby";
    /// How run-time permission requests are answered; Ask shows our own system-style dialog.
    PermissionMode permissions = PermissionMode::Grant;
    /// On: house adverts load and show; Off: no advert ever; NeverReady: requested but never
    /// filled, like a network with nothing to show.
    AdsMode ads = AdsMode::On;
    /// Seconds of real time a house advert takes to load.
    float adLoadSeconds = 1.0f;
    /// Seconds before a house advert may be closed; a rewarded video rewards when it runs out.
    float adCountdownSeconds = 5.0f;
    /// Ask a grown-up before any outside address opens.
    bool grownUpGate = true;
};

class EngineModule;

class Services {
  public:
    static ServiceSettings& settings();
    /// Runs the calls handed to later() at the end of each frame; one of the engine's fixed
    /// list of modules (EngineModules.cpp).
    static EngineModule& engineModule();
    /// Reads "--permissions"-style words; false for a word that is none of them.
    static bool parsePermissions(const std::string& word, PermissionMode& out);
    static bool parseAds(const std::string& word, AdsMode& out);

    /// Runs `f` at the end of the frame after `realSeconds` of real time have passed (0: at the
    /// end of this frame), from the engine's frame end, after destroys and scene switches.
    static void later(std::function<void()> f, float realSeconds = 0);
    /// Calls waiting in `later`.
    static int pending();
    /// Forgets every waiting call and puts the settings back to their defaults (tests).
    static void reset();
};

}  // namespace cubby
