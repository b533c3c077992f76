/*
 * Keeps the player's rating in Starval and lets it decide both the look of the button and where a
 * press on it leads. A star press arrives as an object path, the path is resolved to a picture,
 * and the number in that object's name becomes the rating, from which the button and stars are
 * redrawn. The border between e-mail and store is tested twice, as "< 4" for the picture and "<=
 * 3" in OnRate, and the two must move together or the button would promise the wrong thing.
 */
#include "ads/RateMe.h"

#include <cstdio>

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace cubby {

std::vector<std::pair<const char*, SelectStore>> cubbyEnumNames(SelectStore) {
    return {{"Google_Play", SelectStore::Google_Play},
            {"Amazon_Store", SelectStore::Amazon_Store},
            {"App_Store", SelectStore::App_Store}};
}

CUBBY_COMPONENT(RateMe) {
    b.field("whiteStar", &RateMe::whiteStar);
    b.field("redStar", &RateMe::redStar);
    b.field("contactSprite", &RateMe::contactSprite);
    b.field("rateSprite", &RateMe::rateSprite);
    b.field("rateButton", &RateMe::rateButton);
    b.field("starImages", &RateMe::starImages);
    b.field("bundleIdentifier", &RateMe::bundleIdentifier);
    b.field("emailSubject", &RateMe::emailSubject);
    b.field("channelName", &RateMe::channelName);
    b.field("Starval", &RateMe::Starval);
    b.field("Store", &RateMe::Store);
    b.field("googlePlayHost", &RateMe::googlePlayHost);
    b.field("amazonHost", &RateMe::amazonHost);
    b.field("supportEmail", &RateMe::supportEmail);
    // Content calls this by the name OnStarClicked but reaches the version that takes a path.
    b.op("OnStarClicked", &RateMe::OnStarClickedAt);
    b.op("OnRate", &RateMe::OnRate);
    b.op("OnButton_MoreApps", &RateMe::OnButton_MoreApps);
    b.op("OnDismiss", &RateMe::OnDismiss);
    b.op("SendEmail", &RateMe::SendEmail);
}

void RateMe::start() {
    // Replaces any value content gave Starval, so that the rating agrees with the red stars and
    // rate picture set below.
    Starval = 5;
    setButtonLook(rateSprite);
    for (auto& s : starImages)
        if (Image* img = s.get()) img->overrideSprite = redStar;
}

void RateMe::setButtonLook(const std::shared_ptr<Sprite>& look) {
    if (Button* b = rateButton.get())
        if (Image* img = b->getComponent<Image>()) img->overrideSprite = look;
}

void RateMe::showStars() {
    // Positions count from 0: with Starval 3, stars 0, 1 and 2 turn red and 3 and 4 white. The
    // list must therefore run from first to fifth; an empty entry is skipped but keeps its place.
    for (size_t i = 0; i < starImages.size(); ++i)
        if (Image* img = starImages[i].get())
            img->overrideSprite = static_cast<int>(i) < Starval ? redStar : whiteStar;
}

void RateMe::OnStarClicked(Image* star) {
    if (!star) return;
    const std::string& name = star->gameObject()->name;
    int value = 0;
    // Only a leading number is read, so "4 big" counts as 4, while "Star4", "0" and "6" are logged
    // and leave the rating as it was.
    if (std::sscanf(name.c_str(), "%d", &value) != 1 || value < 1 || value > 5) {
        Log::line("RateMe: the star \"" + star->gameObject()->path() +
                  "\" must be named after its value, 1 to 5.");
        return;
    }
    Starval = value;
    setButtonLook(Starval < 4 ? contactSprite : rateSprite);
    showStars();
}

void RateMe::OnStarClickedAt(std::string path) {
    GameObject* g = World::get().findByPath(path);
    Image* img = g ? g->getComponent<Image>() : nullptr;
    if (!img) {
        Log::line("RateMe: \"" + path + "\" is not a star picture.");
        return;
    }
    OnStarClicked(img);
}

void RateMe::OnRate() {
    if (Starval <= 3) {
        SendEmail();
        return;
    }
    switch (Store) {
        case SelectStore::Google_Play:
            GrownUpGate::openURL(googlePlayHost + "/store/apps/details?id=" + bundleIdentifier);
            break;
        case SelectStore::Amazon_Store:
            GrownUpGate::openURL(amazonHost + "/gp/mas/dl/android?p=" + bundleIdentifier);
            break;
        case SelectStore::App_Store:
            break;
    }
}

void RateMe::SendEmail() {
    // The subject and body are escaped because an "&" or "#" inside them would cut the field
    // short. supportEmail goes in as it stands.
    GrownUpGate::openURL(
        "mailto:" + supportEmail + "?subject=" + MyEscapeURL(emailSubject) + "&body=" +
        MyEscapeURL("Please share your valuable feedback and suggestions so that we can improve "
                    "the game."));
}

std::string RateMe::MyEscapeURL(const std::string& url) {
    // Form encoding of the UTF-8 bytes, then "+" (a space) as %20, which mail programs read.
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a signed one above 127 would be negative, and the shift below
    // would index before the start of kHex.
    for (unsigned char c : url) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || c == '.' || c == '*';
        if (plain)
            out += static_cast<char>(c);
        else if (c == ' ')
            out += '+';
        else {
            out += '%';
            // The high half comes first: the UTF-8 bytes of "é", C3 and A9, become "%C3%A9".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    std::string escaped;
    // A plus sign in the text has already become "%2B", so each "+" left here stands for a space:
    // "a+b c" ends as "a%2Bb%20c".
    for (char c : out) escaped += c == '+' ? std::string("%20") : std::string(1, c);
    return escaped;
}

void RateMe::OnButton_MoreApps() {
    // Changes the field itself, so "Big Cat" stays "Big+Cat" and a second press finds nothing to
    // replace. Other special characters go into the address as they are.
    for (char& c : channelName)
        if (c == ' ') c = '+';
    switch (Store) {
        case SelectStore::Amazon_Store:
            GrownUpGate::openURL(amazonHost + "/gp/mas/dl/android?p=" + bundleIdentifier +
                                 "&showAll=1");
            break;
        case SelectStore::Google_Play:
            GrownUpGate::openURL(googlePlayHost + "/store/apps/developer?id=" + channelName);
            break;
        case SelectStore::App_Store:
            break;
    }
}

void RateMe::onEnable() {
    backLayer_.open(
        this, [this] { OnDismiss(); }, "the rate panel");
}

void RateMe::onDisable() {
    backLayer_.close();
}

void RateMe::OnDismiss() {
    // The object is kept and so is the rating; the back-key layer is closed in onDisable.
    gameObject()->setActive(false);
}

}  // namespace cubby
