// The information pop-up of the title scene (made from the template "PopupCanvasInfo"): the
// coin balance, the credit, licence and privacy links, and close. It keeps the banner up while
// it is open and closes on the back key. InfoMenuHide makes whatever panel it sits on one that
// the back key closes.
#pragma once

#include <string>

#include "catalogue/CoinCounter.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class InfoPanel : public Component {
  public:
    /// Set while an information pop-up is enabled (the title scene leaves the back key to it).
    static inline bool isInfoPanelActive = false;

    void exitInfoPanel();

    void onEnable() override;
    void onDisable() override;

  private:
    CoinCounter coinCounter_;  // the balance text "Novci" under the child "Money"
    BackKey::Layer backLayer_;
};

/// The information pop-up's links; every address goes through the grown-up gate.
class InfoPanelButton : public Component {
  public:
    std::string Autor1, Autor2, Autor3, Autor4;
    std::string PrivacyPolicyURL;
    /// The Creative Commons Attribution 3.0 licence's page (a setting in content).
    std::string licenceURL = "https://creativecommons.org/licenses/by/3.0/";

    void OnButton_Autor1();
    void OnButton_Autor2();
    void OnButton_Autor3();
    void OnButton_Autor4();
    void OnButton_PrivacyPolicy();
    void OnButton_CC();
};

class InfoMenuHide : public Component {
  public:
    /// Shows or hides the panel it sits on (its open and close buttons).
    void Show();
    void Hide();
    void onEnable() override;
    void onDisable() override;

  private:
    BackKey::Layer backLayer_;
};

}  // namespace cubby
