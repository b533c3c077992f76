// The title scene's rate panel. The player picks one to five stars (five at first); four or
// five lead to the game's page in the store, three or fewer to a feedback e-mail; a second
// button opens the maker's list of apps. Every address goes through the grown-up gate.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class Button;
class Image;
class Sprite;

enum class SelectStore { Google_Play = 0, Amazon_Store = 1, App_Store = 2 };
std::vector<std::pair<const char*, SelectStore>> cubbyEnumNames(SelectStore);

class RateMe : public Component {
  public:
    std::shared_ptr<Sprite> whiteStar, redStar;
    std::shared_ptr<Sprite> contactSprite, rateSprite;
    Ref<Button> rateButton;
    /// The stars, first to fifth; each star's object is named after its value ("1" .. "5").
    std::vector<Ref<Image>> starImages;
    std::string bundleIdentifier;
    std::string emailSubject;
    std::string channelName;
    int Starval = 5;
    SelectStore Store = SelectStore::Google_Play;
    /// Where the links go: the stores' hosts and the support address (settings in content).
    std::string googlePlayHost = "https://play.google.com";
    std::string amazonHost = "https://www.amazon.com";
    std::string supportEmail;

    void OnStarClicked(Image* star);
    /// The same, by the star's object path (how the star buttons reach it).
    void OnStarClickedAt(std::string path);
    void OnRate();
    void OnButton_MoreApps();
    void OnDismiss();
    void SendEmail();
    static std::string MyEscapeURL(const std::string& url);

    void start() override;
    /// While shown, back dismisses it.
    void onEnable() override;
    void onDisable() override;

  private:
    BackKey::Layer backLayer_;
    void showStars();
    void setButtonLook(const std::shared_ptr<Sprite>& look);
};

}  // namespace cubby
