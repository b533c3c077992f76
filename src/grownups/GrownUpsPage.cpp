/*
 * Runs the settings page for adults and the door that opens it. Each setting operation changes
 * GrownUpSettings or the language and ends in changed(), which saves PlayerPrefs and redraws the
 * values from the stored settings, so the page keeps no copy of them. While enabled, the page
 * holds the static popup flag and a back-key layer, and gives both up in onDisable(). The door
 * goes through GrownUpGate first and uses the static `shown` to avoid a second page.
 */
#include "grownups/GrownUpsPage.h"

#include <algorithm>
#include <iterator>

#include "ads/AdvertisementsManager.h"
#include "catalogue/GrownUpSettings.h"
#include "catalogue/Scenes.h"
#include "grownups/PlayClock.h"
#include "platform/input.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "shop/PopupPanel.h"
#include "voice/VoiceRecognitionRepeating.h"

namespace cubby {

// The quoted names are what content binds to: readPersistentCalls() refuses an operation that is
// not registered under the name given, so renaming one here means changing the content too.
CUBBY_COMPONENT(GrownUpsPage) {
    b.field("musicValue", &GrownUpsPage::musicValue);
    b.field("soundsValue", &GrownUpsPage::soundsValue);
    b.field("voiceValue", &GrownUpsPage::voiceValue);
    b.field("microphoneValue", &GrownUpsPage::microphoneValue);
    b.field("advertsValue", &GrownUpsPage::advertsValue);
    b.field("limitValue", &GrownUpsPage::limitValue);
    b.field("bedtimeValue", &GrownUpsPage::bedtimeValue);
    b.field("todayText", &GrownUpsPage::todayText);
    b.field("wakeButton", &GrownUpsPage::wakeButton);
    b.field("copyStatus", &GrownUpsPage::copyStatus);
    b.field("languageRow", &GrownUpsPage::languageRow);
    b.staticField("shown", &GrownUpsPage::shown);
    b.op("MusicDown", &GrownUpsPage::MusicDown);
    b.op("MusicUp", &GrownUpsPage::MusicUp);
    b.op("SoundsDown", &GrownUpsPage::SoundsDown);
    b.op("SoundsUp", &GrownUpsPage::SoundsUp);
    b.op("VoiceDown", &GrownUpsPage::VoiceDown);
    b.op("VoiceUp", &GrownUpsPage::VoiceUp);
    b.op("ToggleMicrophone", &GrownUpsPage::ToggleMicrophone);
    b.op("ToggleAdverts", &GrownUpsPage::ToggleAdverts);
    b.op("LimitDown", &GrownUpsPage::LimitDown);
    b.op("LimitUp", &GrownUpsPage::LimitUp);
    b.op("BedtimeDown", &GrownUpsPage::BedtimeDown);
    b.op("BedtimeUp", &GrownUpsPage::BedtimeUp);
    b.op("WakeUp", &GrownUpsPage::WakeUp);
    b.op("SaveCopy", &GrownUpsPage::SaveCopy);
    b.op("ReadCopy", &GrownUpsPage::ReadCopy);
    b.op("Close", &GrownUpsPage::Close);
    b.op("ChooseLanguage", &GrownUpsPage::ChooseLanguage);
}

CUBBY_COMPONENT(GrownUpsDoor) {
    b.op("Open", &GrownUpsDoor::Open);
}

namespace {

// A reference left unset is skipped, so a page layout may leave out any of these texts.
void setText(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->text = s;
}

std::string percent(int v) {
    return v == 0 ? Language::text("off")
                  : Language::text("percent", {{"value", std::to_string(v)}});
}

/// The bedtimes offered, "off" (-1) first.
std::vector<int> bedtimes() {
    // The times after -1 must stay in ascending order, since step() runs lower_bound over them.
    std::vector<int> out{-1};
    for (int m = GrownUpSettings::kFirstBedtime; m <= GrownUpSettings::kLastBedtime;
         m += GrownUpSettings::kBedtimeStep)
        out.push_back(m);
    return out;
}

/// The next choice after (or before) `now` in `choices`; a value between two choices goes to
/// the nearer neighbour in that direction.
int step(const std::vector<int>& choices, int now, int by) {
    auto it = std::find(choices.begin(), choices.end(), now);
    if (it == choices.end()) it = std::lower_bound(choices.begin() + 1, choices.end(), now);
    long i = std::distance(choices.begin(), it) + by;
    // Keeps the index on the list: a step down from the first choice gives -1, which becomes 0, so
    // pressing on at either end stays there instead of wrapping round.
    i = std::clamp<long>(i, 0, static_cast<long>(choices.size()) - 1);
    return choices[static_cast<size_t>(i)];
}

}  // namespace

void GrownUpsPage::onEnable() {
    shown = Ref<GrownUpsPage>(this);
    // The room stands still under the page: no pet touches, no back key, no listening.
    heldPopupFlag_ = !PopupPanel::isPopupPanelActive;
    // heldPopupFlag_ has to be worked out before this line. Read afterwards, the flag would always
    // be up, and onDisable() would never lower it.
    PopupPanel::isPopupPanelActive = true;
    backLayer_.open(
        this, [this] { Close(); }, "the grown-ups' page");
    // Clears the result of an earlier save or read, which refresh() does not touch.
    if (copyStatus.get()) setText(copyStatus, "");
    buildLanguageRow();
    refresh();
}

void GrownUpsPage::onDisable() {
    backLayer_.close();
    // Lowers the flag only if this page raised it; a popup that was already open when the page
    // came up keeps its own hold.
    if (heldPopupFlag_) PopupPanel::isPopupPanelActive = false;
    heldPopupFlag_ = false;
    // Another page may have put itself in `shown` since, and its entry must survive this one
    // closing.
    if (shown.get() == this) shown = {};
}

void GrownUpsPage::update() {
    // The play time goes on while the page is open.
    refreshIn_ -= Time::unscaledDeltaTime();
    // Unscaled time keeps this countdown going even when game time is stopped. The texts are
    // rebuilt about once a second, not every frame.
    if (refreshIn_ <= 0) {
        refreshIn_ = 1;
        refresh();
    }
}

void GrownUpsPage::refresh() {
    setText(musicValue, percent(GrownUpSettings::volume(AudioBus::Music)));
    setText(soundsValue, percent(GrownUpSettings::volume(AudioBus::Sounds)));
    setText(voiceValue, percent(GrownUpSettings::volume(AudioBus::Voice)));
    setText(microphoneValue, Language::text(GrownUpSettings::microphoneOn() ? "on" : "off"));
    setText(advertsValue, Language::text(GrownUpSettings::advertsOn() ? "on" : "off"));
    // Off is 0 for the play limit but a negative number for bedtime, matching the -1 that
    // bedtimes() puts first.
    int limit = GrownUpSettings::playLimit();
    setText(limitValue, limit ? Language::count("minutes", limit) : Language::text("off"));
    int bedtime = GrownUpSettings::bedtime();
    setText(bedtimeValue,
            bedtime < 0 ? Language::text("off") : GrownUpSettings::clockText(bedtime));
    // Whole minutes only, the rest is dropped: 119 gives 1.
    int played = GrownUpSettings::playedToday() / 60;
    auto sleep = GrownUpSettings::sleepNow();
    setText(todayText,
            Language::count(sleep == GrownUpSettings::Sleep::Limit     ? "played today, time is up"
                            : sleep == GrownUpSettings::Sleep::Bedtime ? "played today, bedtime"
                                                                       : "played today",
                            played));
    // The button is there only while a limit or bedtime is in force, so it goes away on the
    // refresh after WakeUp() once sleepNow() answers No.
    if (GameObject* w = wakeButton.get()) w->setActive(sleep != GrownUpSettings::Sleep::No);
    showLanguageRow();
}

void GrownUpsPage::buildLanguageRow() {
    GameObject* row = languageRow.get();
    // A row that already has children is left alone, so enabling the page again adds no second set
    // of buttons.
    if (!row || !row->transform.children().empty()) return;
    auto languages = Language::available();
    auto* box = row->getComponent<RectTransform>();
    if (languages.empty() || !box) return;
    constexpr float kGap = 6;
    const float n = static_cast<float>(languages.size());
    // The buttons and the gaps between them fill the row: three languages in a row 312 wide give
    // (312 - 12) / 3 = 100 each.
    const float width = (box->rect().w - kGap * (n - 1)) / n;
    for (size_t i = 0; i < languages.size(); ++i) {
        GameObject* b = instantiate("LanguageButton", &row->transform);
        if (!b) return;  // the template's own log line says what is missing
        // showLanguageRow() finds the current language by this exact name, so the two spellings
        // must change together.
        b->name = "Language - " + languages[i].code;
        if (auto* rt = b->getComponent<RectTransform>()) {
            rt->sizeDelta = {width, box->sizeDelta.y};
            // Offsets are even around 0: with three buttons 100 wide they are -106, 0 and 106.
            rt->anchoredPosition = {(static_cast<float>(i) - (n - 1) / 2) * (width + kGap), 0};
        }
        if (GameObject* name = b->findChild("Name"))
            if (auto* t = name->getComponent<Text>()) t->text = languages[i].ownName;
        // The code is copied into the listener because `languages` is gone by the time of a click.
        // The listener also keeps `this`, so the page must outlive the button's clicks.
        if (auto* button = b->getComponent<Button>())
            button->onClick.addListener([this, code = languages[i].code] { ChooseLanguage(code); });
    }
}

void GrownUpsPage::showLanguageRow() {
    GameObject* row = languageRow.get();
    if (!row) return;
    // The language spoken now sits on its green pill; the others on a light paper that keeps
    // their words readable on the header (their pill is clear but still takes the tap).
    for (GameObject* b : row->transform.children()) {
        bool now = b->name == "Language - " + Language::code();
        // Only the alpha changes, so the pill keeps its colour and stays active.
        if (auto* pill = b->getComponent<Image>()) pill->color.a = now ? 1.0f : 0.0f;
        if (GameObject* paper = b->findChild("Paper")) paper->setActive(!now);
    }
}

void GrownUpsPage::ChooseLanguage(const std::string& code) {
    if (!Language::set(code)) return;  // an unknown code: said in the log, English kept
    PlayerPrefs::SetString(Language::kStoreKey, Language::code());
    // Runs after the language is set and before changed(): it refills only texts that have a key,
    // and the refresh that follows writes the values this page puts together itself.
    Text::relanguageAll();
    changed();
}

void GrownUpsPage::changed() {
    PlayerPrefs::Save();  // a setting holds after a crash too
    refresh();
}

// The six volume operations differ only in bus and sign, so saving and redrawing happen here for
// all of them.
void GrownUpsPage::stepVolume(AudioBus bus, int by) {
    GrownUpSettings::setVolume(bus, GrownUpSettings::volume(bus) + by);
    changed();
}

void GrownUpsPage::MusicDown() {
    stepVolume(AudioBus::Music, -GrownUpSettings::kVolumeStep);
}
void GrownUpsPage::MusicUp() {
    stepVolume(AudioBus::Music, GrownUpSettings::kVolumeStep);
}
void GrownUpsPage::SoundsDown() {
    stepVolume(AudioBus::Sounds, -GrownUpSettings::kVolumeStep);
}
void GrownUpsPage::SoundsUp() {
    stepVolume(AudioBus::Sounds, GrownUpSettings::kVolumeStep);
}
void GrownUpsPage::VoiceDown() {
    stepVolume(AudioBus::Voice, -GrownUpSettings::kVolumeStep);
}
void GrownUpsPage::VoiceUp() {
    stepVolume(AudioBus::Voice, GrownUpSettings::kVolumeStep);
}

void GrownUpsPage::ToggleMicrophone() {
    const bool on = !GrownUpSettings::microphoneOn();
    // Stored before the loops are told, so whatever Record() or StopIt() sets off already reads
    // the new setting.
    GrownUpSettings::setMicrophone(on);
    // Switched off: the listening under way ends now, and the recording with it; switched on:
    // the microphone starts again (he listens once the page is closed).
    World::get().forEachDepthFirst([on](GameObject* g) {
        if (auto* loop = g->getComponent<VoiceRecognitionRepeating>()) {
            if (on)
                loop->Record();
            else
                loop->StopIt();
        }
    });
    changed();
}

void GrownUpsPage::ToggleAdverts() {
    GrownUpSettings::setAdverts(!GrownUpSettings::advertsOn());
    // Only switching off acts at once, by hiding a banner that may be on screen; switching on just
    // stores the choice here.
    if (!GrownUpSettings::advertsOn())
        if (auto* ads = AdvertisementsManager::instance.get()) ads->HideAdMobBanner();
    changed();
}

void GrownUpsPage::LimitDown() {
    std::vector<int> limits(std::begin(GrownUpSettings::kLimits),
                            std::end(GrownUpSettings::kLimits));
    GrownUpSettings::setPlayLimit(step(limits, GrownUpSettings::playLimit(), -1));
    changed();
}
void GrownUpsPage::LimitUp() {
    std::vector<int> limits(std::begin(GrownUpSettings::kLimits),
                            std::end(GrownUpSettings::kLimits));
    GrownUpSettings::setPlayLimit(step(limits, GrownUpSettings::playLimit(), 1));
    changed();
}
void GrownUpsPage::BedtimeDown() {
    GrownUpSettings::setBedtime(step(bedtimes(), GrownUpSettings::bedtime(), -1));
    changed();
}
void GrownUpsPage::BedtimeUp() {
    // From off (-1) this gives kFirstBedtime, and BedtimeDown() from there gives off again.
    GrownUpSettings::setBedtime(step(bedtimes(), GrownUpSettings::bedtime(), 1));
    changed();
}

void GrownUpsPage::WakeUp() {
    GrownUpSettings::liftForToday();
    Log::line("A grown-up woke Cubby up: no play limit or bedtime until the next day.");
    changed();
}

void GrownUpsPage::SaveCopy() {
    auto file = FileChooser::chooseSave();
    // No file chosen: the status text and the saved game stay as they were.
    if (!file) return;
    std::string why;
    // Before `::` the compiler skips functions when looking up a name, so SaveCopy here is not
    // this method of the same name.
    if (SaveCopy::write(PlayerPrefs::current(), *file, why)) {
        setText(copyStatus, Language::text("saved a copy to", {{"file", file->string()}}));
        Log::line("A copy of the saved game was written to " + file->string() + ".");
    } else {
        setText(copyStatus, Language::text("no copy was saved", {{"why", why}}));
        Log::line("No copy of the saved game was written: " + why + ".");
    }
}

void GrownUpsPage::ReadCopy() {
    auto file = FileChooser::chooseOpen();
    if (!file) return;
    std::string why;
    if (!SaveCopy::read(PlayerPrefs::current(), *file, why)) {
        setText(copyStatus, Language::text("nothing was changed", {{"why", why}}));
        Log::line("The saved game was not read back: " + why + "; nothing was changed.");
        return;
    }
    Log::line("The saved game was read back from " + file->string() +
              "; the game starts again "
              "at the title.");
    // The stored volumes may differ after the read, so they are applied again before the title
    // scene loads.
    GrownUpSettings::applyVolumes();
    Close();
    SceneManager::get().loadScene(Scenes::MAIN_SCENE);
}

// Destroys the topmost parent, because the component may sit deep inside the template. The page
// must therefore stay a root of its own: placed under another object, it would take that whole
// tree with it. The check makes a second Close() harmless to a root already destroyed.
void GrownUpsPage::Close() {
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    if (!root->isDestroyed()) destroy(root);
}

GrownUpsPage* GrownUpsDoor::openPage() {
    if (GrownUpsPage* p = GrownUpsPage::shown.get()) return p;
    GameObject* g = instantiate("GrownUpsPage");
    GrownUpsPage* p = g ? g->getComponentInChildren<GrownUpsPage>(true) : nullptr;
    // Covers both a template that could not be made and one without the component; in the second
    // case the useless instance is destroyed below.
    if (!p) {
        Log::line(
            "The grown-ups' page is missing (content/templates/GrownUpsPage.json); put "
            "the template back.");
        if (g) destroy(g);
    }
    return p;
}

void GrownUpsDoor::Open() {
    if (GrownUpsPage::shown.get()) return;
    // The callback captures nothing, so it does not need this door to exist still when the gate
    // runs it. openPage() checks `shown` again, since a page may have opened in the meantime.
    GrownUpGate::open([] { openPage(); }, "the grown-ups' page");
}

}  // namespace cubby
