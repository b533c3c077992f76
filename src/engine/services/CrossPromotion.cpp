#include "engine/services/CrossPromotion.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/HouseAds.h"

namespace cubby {
namespace {

struct App {
    int64_t id = 0;
    std::string picture;
    std::string caption;
};

struct Library {
    bool started = false;
    bool listRead = false;
    std::vector<App> apps;
};

Library& lib() {
    static Library l;
    return l;
}

void readList() {
    Library& l = lib();
    if (l.listRead) return;
    // Set before the file is opened, so a missing or malformed list is logged once and not tried
    // again until reset.
    l.listRead = true;
    std::string text, err;
    if (!Assets::readText("promo/list.json", text, err)) {
        Log::line("The cross-promotion has no list (" + err + "); no app is promoted.");
        return;
    }
    // The last argument turns parse exceptions off; bad text comes back as a discarded value,
    // which the next test catches.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.contains("apps") || !j["apps"].is_array()) {
        Log::line(
            "content/promo/list.json must be { \"apps\": [ { \"id\": 1, \"picture\": "
            "\"art/promo/...svg\", \"caption\": \"...\" } ] }; no app is promoted.");
        return;
    }
    for (auto& a : j["apps"]) {
        // The object test must come first, because value() throws on anything else. A missing key
        // yields null, which fails the type test like a wrong type does.
        if (!a.is_object() || !a.value("id", nlohmann::json()).is_number_integer() ||
            !a.value("picture", nlohmann::json()).is_string()) {
            Log::line(
                "content/promo/list.json: an app without a whole-number id or a picture is "
                "left out.");
            continue;
        }
        l.apps.push_back({a["id"].get<int64_t>(), a["picture"].get<std::string>(),
                          a.contains("caption") && a["caption"].is_string()
                              ? a["caption"].get<std::string>()
                              : std::string()});
    }
}

// Shared index check for the picture and id methods. With three apps, 0 to 2 are valid and 3
// throws; before the list is read, every index throws.
const App& appAt(const JavaClassDef::Args& a) {
    if (a.empty()) throw AndroidException("an index is needed");
    int i = a[0].asInt();
    if (i < 0 || i >= static_cast<int>(lib().apps.size()))
        throw AndroidException("java.lang.IndexOutOfBoundsException: " + std::to_string(i));
    return lib().apps[static_cast<size_t>(i)];
}

bool defineLibrary() {
    JavaClassDef inter;
    inter.staticMethods["init"] = [](const JavaClassDef::Args& a) {
        if (a.size() != 3) throw AndroidException("init takes the activity and two addresses");
        lib().started = true;
        Log::line("Cross-promotion started from the local list (no address is fetched).");
        return JavaValue();
    };
    inter.staticMethods["showCrossAd"] = [](const JavaClassDef::Args& a) {
        if (a.size() != 2) throw AndroidException("showCrossAd takes the activity and an id");
        int64_t id = a[1].asLong();
        readList();
        const auto& apps = lib().apps;
        if (apps.empty()) return JavaValue();
        const App* pick = &apps.front();  // id -1: the library's choice
        // An id that matches nothing keeps the first app. With ids 101 and 102, asking for 102
        // picks the second and 999 picks the first. If an id is repeated, the last match wins.
        for (const App& app : apps)
            if (app.id == id) pick = &app;
        HouseAds::showPromotion(pick->picture, pick->caption);
        return JavaValue();
    };
    AndroidBridge::define(CrossPromotion::kInterstitialClass, std::move(inter));

    JavaClassDef images;
    images.staticMethods["init"] = [](const JavaClassDef::Args&) {
        if (lib().started) readList();
        return JavaValue();
    };
    images.staticMethods["getSize"] = [](const JavaClassDef::Args&) {
        // Reports 0 until the library is started and the list is read, so a caller looping over
        // the size asks for no index too early.
        return JavaValue(lib().started && lib().listRead ? static_cast<int>(lib().apps.size()) : 0);
    };
    images.staticMethods["getAdsButtonImage"] = [](const JavaClassDef::Args& a) {
        std::string text, err;
        if (!Assets::readText(appAt(a).picture, text, err)) throw AndroidException(err);
        return JavaValue(std::vector<uint8_t>(text.begin(), text.end()));
    };
    images.staticMethods["getAdsID"] = [](const JavaClassDef::Args& a) {
        return JavaValue(appAt(a).id);
    };
    AndroidBridge::define(CrossPromotion::kButtonImagesClass, std::move(images));
    return true;
}

// Exists for its initialiser, which registers both classes during static initialisation; nothing
// reads the value.
[[maybe_unused]] const bool gDefined = defineLibrary();

}  // namespace

void CrossPromotion::reset() {
    // The next use reads the list file again. The two classes stay in the bridge's table.
    lib() = Library{};
}

}  // namespace cubby
