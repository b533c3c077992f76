/*
 * Runs the start-up sequence as a chain of routines over a scene load begun in start.
 * PermissionsCheck picks the branch: below API level 23 it goes straight to LoadingRoutine,
 * otherwise PermissionRoutine asks, waits for an answer and then starts LoadingRoutine. That
 * routine ends by showing the next button, and StartGame releases the held load through
 * ActivationRoutine. After a refusal the panel's OK leads to the settings page, and resuming the
 * app runs PermissionsCheck again, so several flags record what an earlier pass has already done.
 * SimpleHideSplash is a separate timer that uses none of this.
 */
#include "startup/Hide_Splash.h"

#include "ads/AdvertisementsManager.h"
#include "catalogue/Constants.h"
#include "platform/android.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(Hide_Splash) {
    b.field("splash", &Hide_Splash::splash);
    b.field("LoadingPanel", &Hide_Splash::LoadingPanel);
    b.field("nextButton", &Hide_Splash::nextButton);
    b.field("panelPermissions", &Hide_Splash::panelPermissions);
    b.field("imageFade", &Hide_Splash::imageFade);
    b.field("alreadyAskedForPermission", &Hide_Splash::alreadyAskedForPermission);
    b.field("isPermisionDenied", &Hide_Splash::isPermisionDenied);
    b.op("PermissionsCheck", &Hide_Splash::PermissionsCheck);
    b.op("getSDKInt", &Hide_Splash::getSDKInt);
    b.op("StartGame", &Hide_Splash::StartGame);
    b.op("ShowPermissionPanel", &Hide_Splash::ShowPermissionPanel);
    b.op("OnButton_OK", &Hide_Splash::OnButton_OK);
    b.op("OpenSettings", &Hide_Splash::OpenSettings);
}

CUBBY_COMPONENT(SimpleHideSplash) {
    b.field("stayAlive", &SimpleHideSplash::stayAlive);
    b.op("HideMe", &SimpleHideSplash::HideMe);
}

void Hide_Splash::awake() {
    backRule_.set(
        this, [] { Application::quit(); }, "the splash leaves the app");
}

void Hide_Splash::start() {
    async = SceneManager::get().loadSceneAsync(1);
    // Holds the loaded scene back until ActivationRoutine sets this to true. A null handle does
    // not stop the splash; ActivationRoutine then loads the scene plainly.
    if (async) async->allowSceneActivation = false;
    if (Image* f = imageFade.get()) f->CrossFadeAlpha(0, 0, true);
    if (Image* s = splash.get()) {
        s->color.a = 1;
        s->CrossFadeAlpha(1, 0, true);
    }
    PermissionsCheck();
}

void Hide_Splash::PermissionsCheck() {
    // Set before the request because the system's permission dialog can pause and resume the app,
    // and onApplicationPause would otherwise start a second request on that resume.
    alreadyAskedForPermission = true;
    // Zero stands when the bridge throws, and since 0 is below 23 the splash then takes the branch
    // without permissions.
    int sdk = 0;
    try {
        sdk = getSDKInt();
    } catch (const AndroidException& e) {
        // Without an answer from the bridge there is no permission to ask for; go on as an
        // older phone would rather than leave the player on the splash for good.
        Log::line(std::string("The splash could not read the Android API level (") + e.what() +
                  "); going on without asking for permissions.");
    }
    if (sdk < 23) {
        startRoutine(LoadingRoutine(), "LoadingRoutine");
        return;
    }
    startRoutine(PermissionRoutine(), "PermissionRoutine");
}

int Hide_Splash::getSDKInt() {
    AndroidJavaClass version("android.os.Build$VERSION");
    return version.getStaticInt("SDK_INT");
}

Routine Hide_Splash::PermissionRoutine() {
    // An answer may arrive after this component is gone, so the callbacks hold a Ref and check it
    // instead of capturing the raw pointer.
    Ref<Hide_Splash> self(this);
    PermissionCallbacks cb;
    cb.granted = [self](const std::string&) {
        if (Hide_Splash* h = self.get()) {
            h->isPermisionDenied = false;
            h->answered_ = true;
        }
    };
    cb.denied = [self](const std::string&) {
        if (Hide_Splash* h = self.get()) {
            h->isPermisionDenied = true;
            h->answered_ = true;
        }
    };
    AndroidPermissions::request(
        {Constants::PERMISSION_WRITE_EXTERNAL_STORAGE, Constants::PERMISSION_RECORD_AUDIO}, cb);
    // The routine sleeps here until a callback sets answered_. Clearing it afterwards makes a
    // later pass, after the settings page, wait for its own answer.
    co_await until([this] { return answered_; });
    answered_ = false;
    // A refusal does not keep the player here: the game goes on without what was refused (Cubby
    // then does not listen, and his room says so once). The panel explains it and offers the
    // settings page once; asking again after the settings page shows no second panel.
    if (isPermisionDenied && !panelShown_) {
        panelShown_ = true;
        ShowPermissionPanel();
    }
    // The first pass starts the loading without waiting for the panel to be closed, so a pass made
    // after the settings page must not start it again.
    if (!loadingStarted_) {
        loadingStarted_ = true;
        startRoutine(LoadingRoutine(), "LoadingRoutine");
    }
}

Routine Hide_Splash::LoadingRoutine() {
    // The picture stays for 2.5 s, dims to a quarter of its alpha over 0.5 s, and the loading
    // panel shows for 3 s, so the next button appears 6 s after the routine starts. The pace is
    // fixed and does not follow the progress of the background load.
    co_await seconds(2.5f);
    if (Image* s = splash.get()) s->CrossFadeAlpha(0.25f, 0.5f, false);
    co_await seconds(0.5f);
    if (GameObject* p = LoadingPanel.get()) p->setActive(true);
    co_await seconds(3.0f);
    if (GameObject* p = LoadingPanel.get()) p->setActive(false);
    if (GameObject* n = nextButton.get()) n->setActive(true);
}

void Hide_Splash::StartGame() {
    if (AdvertisementsManager* ads = AdvertisementsManager::instance.get())
        ads->ShowSplashInterstitial();
    else
        Log::line("The splash has no advert manager beside it; going on without an advert.");
    startRoutine(ActivationRoutine(), "ActivationRoutine");
}

Routine Hide_Splash::ActivationRoutine() {
    co_await seconds(0.22f);
    if (async) {
        async->allowSceneActivation = true;
    } else {
        // The background load was refused (logged); a plain load still gets the player in.
        SceneManager::get().loadScene(1);
    }
}

void Hide_Splash::ShowPermissionPanel() {
    if (GameObject* p = panelPermissions.get()) {
        p->setActive(true);
        Tween::scaleTo(p, {1, 1, 1}, 0.5f);
        panelLayer_.open(
            this, [this] { OnButton_OK(); }, "the permission panel's OK");
    }
}

void Hide_Splash::OnButton_OK() {
    // The layer is closed before the animation starts, so a back key pressed while the panel
    // shrinks does not run OnButton_OK again.
    panelLayer_.close();
    startRoutine(PanelClosingRoutine(), "PanelClosingRoutine");
}

Routine Hide_Splash::PanelClosingRoutine() {
    if (GameObject* p = panelPermissions.get()) Tween::scaleTo(p, {0, 0, 0}, 0.5f);
    if (Image* f = imageFade.get()) f->CrossFadeAlpha(0, 0.5f, true);
    // The wait is shorter than the 0.5 s shrink, so the settings page is requested while the panel
    // is still closing.
    co_await realSeconds(0.35f);
    // Cleared before the settings page opens, so that the resume on the way back passes the test
    // in onApplicationPause and the permissions are checked again.
    alreadyAskedForPermission = false;
    OpenSettings();
}

void Hide_Splash::OpenSettings() {
    // Every handle below is released when it goes out of scope, also when a call throws.
    try {
        AndroidJavaClass player(AndroidBridge::kPlayerActivityClass);
        AndroidJavaObject activity(player.getStatic("currentActivity"));
        std::string package = activity.call("getPackageName").asString();
        AndroidJavaClass uriClass("android.net.Uri");
        // Builds a URI from the scheme "package" and the app's own name, with a null fragment; it
        // tells the settings page which app to show.
        AndroidJavaObject uri(uriClass.callStatic("fromParts", {"package", package, JavaValue()}));
        AndroidJavaObject intent("android.content.Intent",
                                 {AndroidBridge::kSettingsAction, uri.value()});
        intent.call("addCategory", {"android.intent.category.DEFAULT"});
        intent.call("setFlags", {0x10000000});
        activity.call("startActivity", {intent.value()});
    } catch (const AndroidException& e) {
        // A failure here costs only the settings page: LoadingRoutine runs on its own and still
        // brings up the next button.
        Log::line(std::string("The app's settings page could not be opened: ") + e.what());
    }
}

void Hide_Splash::onApplicationPause(bool paused) {
    if (!paused && !alreadyAskedForPermission) PermissionsCheck();
}

void SimpleHideSplash::start() {
    // The whole seconds become the float delay, so a stayAlive of 3 calls HideMe after 3.0 s.
    invoke("HideMe", static_cast<float>(stayAlive));
}

void SimpleHideSplash::HideMe() {
    SceneManager::get().loadScene(1);
}

}  // namespace cubby
