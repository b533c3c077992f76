// The splash scene's controller, the first thing the player sees. While the splash picture
// shows, the title scene (build index 1) loads in the background and waits; on phones that ask
// for permissions at run time (API level 23 and up) the storage and microphone permissions are
// asked for, and a refusal shows a panel whose OK opens the app's settings page (coming back
// asks again). Then a loading panel, then the next button, which asks the advert manager for
// the start-up interstitial and lets the title scene in 0.22 s later.
#pragma once

#include <memory>

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Image;

class Hide_Splash : public Component {
  public:
    Ref<Image> splash;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> nextButton;
    Ref<GameObject> panelPermissions;
    Ref<Image> imageFade;
    bool alreadyAskedForPermission = false;
    bool isPermisionDenied = false;
    /// The background load of build index 1, held back until the next button.
    std::shared_ptr<AsyncOperation> async;

    void PermissionsCheck();
    /// The Android API level; throws AndroidException when the bridge fails.
    int getSDKInt();
    void StartGame();
    void ShowPermissionPanel();
    void OnButton_OK();
    void OpenSettings();

    Routine PermissionRoutine();
    Routine LoadingRoutine();
    Routine ActivationRoutine();
    Routine PanelClosingRoutine();

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

  private:
    bool answered_ = false;
    /// The back key: the permission panel takes it while shown (as its OK); with nothing open
    /// it leaves the app, as the phone's first screen does.
    BackKey::Screen backRule_;
    BackKey::Layer panelLayer_;
    bool panelShown_ = false;
    bool loadingStarted_ = false;
};

/// A minimal splash: build index 1 after `stayAlive` seconds, no permissions, no advert.
class SimpleHideSplash : public Component {
  public:
    int stayAlive = 0;
    void HideMe();
    void start() override;
};

}  // namespace cubby
