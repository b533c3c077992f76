/*
 * Ties the information pop-up and similar panels to the back key: enabling one opens a back-key
 * layer and disabling it closes that layer, so other code can switch a panel off without further
 * calls. The pop-up leaves by being destroyed, while an InfoMenuHide panel is only switched off
 * and can be shown again. The links hand their address fields to the grown-up gate and open
 * nothing themselves.
 */
#include "ads/InfoPanel.h"

#include "ads/AdvertisementsManager.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(InfoPanel) {
    b.staticField("isInfoPanelActive", &InfoPanel::isInfoPanelActive);
    b.op("exitInfoPanel", &InfoPanel::exitInfoPanel);
}

CUBBY_COMPONENT(InfoPanelButton) {
    b.field("Autor1", &InfoPanelButton::Autor1);
    b.field("Autor2", &InfoPanelButton::Autor2);
    b.field("Autor3", &InfoPanelButton::Autor3);
    b.field("Autor4", &InfoPanelButton::Autor4);
    b.field("PrivacyPolicyURL", &InfoPanelButton::PrivacyPolicyURL);
    b.field("licenceURL", &InfoPanelButton::licenceURL);
    b.op("OnButton_Autor1", &InfoPanelButton::OnButton_Autor1);
    b.op("OnButton_Autor2", &InfoPanelButton::OnButton_Autor2);
    b.op("OnButton_Autor3", &InfoPanelButton::OnButton_Autor3);
    b.op("OnButton_Autor4", &InfoPanelButton::OnButton_Autor4);
    b.op("OnButton_PrivacyPolicy", &InfoPanelButton::OnButton_PrivacyPolicy);
    b.op("OnButton_CC", &InfoPanelButton::OnButton_CC);
}

CUBBY_COMPONENT(InfoMenuHide) {
    b.op("Show", &InfoMenuHide::Show);
    b.op("Hide", &InfoMenuHide::Hide);
}

void InfoPanel::onEnable() {
    // One flag serves the whole class and is not a count, so it describes one pop-up at a time.
    isInfoPanelActive = true;
    // The callback keeps a bare pointer to this component, so the layer must be closed before the
    // component goes.
    backLayer_.open(
        this, [this] { exitInfoPanel(); }, "the information pop-up");
    coinCounter_.attach(gameObject()->findChild("Money/Novci"));
}

void InfoPanel::onDisable() {
    isInfoPanelActive = false;
    backLayer_.close();
}

void InfoPanel::exitInfoPanel() {
    // The manager comes from the splash scene, so a run started at another scene may have none;
    // the pop-up must still close then.
    if (AdvertisementsManager* ads = AdvertisementsManager::instance.get()) ads->HideAdMobBanner();
    // Destroys the direct parent when there is one, since removing this object alone would leave
    // the rest of the pop-up behind. A panel placed straight under a shared object would take that
    // object with it.
    GameObject* popup = gameObject()->parent() ? gameObject()->parent() : gameObject();
    destroy(popup);
}

void InfoPanelButton::OnButton_Autor1() {
    GrownUpGate::openURL(Autor1);
}
void InfoPanelButton::OnButton_Autor2() {
    GrownUpGate::openURL(Autor2);
}
void InfoPanelButton::OnButton_Autor3() {
    GrownUpGate::openURL(Autor3);
}
void InfoPanelButton::OnButton_Autor4() {
    GrownUpGate::openURL(Autor4);
}
void InfoPanelButton::OnButton_PrivacyPolicy() {
    GrownUpGate::openURL(PrivacyPolicyURL);
}
void InfoPanelButton::OnButton_CC() {
    GrownUpGate::openURL(licenceURL);
}

void InfoMenuHide::Show() {
    gameObject()->setActive(true);
}
void InfoMenuHide::Hide() {
    gameObject()->setActive(false);
}

void InfoMenuHide::onEnable() {
    backLayer_.open(
        this, [this] { Hide(); }, "the panel " + gameObject()->name);
}

void InfoMenuHide::onDisable() {
    backLayer_.close();
}

}  // namespace cubby
