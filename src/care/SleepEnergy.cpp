/*
 * Runs a timed charge that drives a bar and ends in a bonus coin. Activation resets the value and
 * starts the Charger routine, which adds to it step by step and redraws the bar through
 * `showFill`. Deactivation stops that routine and hides what it showed.
 */
#include "care/SleepEnergy.h"

#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(SleepEnergy) {
    b.staticField("instance", &SleepEnergy::instance);
    b.field("energyValue", &SleepEnergy::energyValue);
    b.field("energyHolder", &SleepEnergy::energyHolder);
    b.field("energyAmount", &SleepEnergy::energyAmount);
    b.field("bonusCoin", &SleepEnergy::bonusCoin);
    b.field("bonusText", &SleepEnergy::bonusText);
    b.field("button_CollectCoins", &SleepEnergy::button_CollectCoins);
    b.op("ActivateEnergyCharger", &SleepEnergy::ActivateEnergyCharger);
    b.op("DeactivateEnergyCharger", &SleepEnergy::DeactivateEnergyCharger);
    b.op("Charger", &SleepEnergy::Charger);
}

void SleepEnergy::start() {
    instance = this;
}

void SleepEnergy::showFill() {
    // The 0 to 100 charge becomes a 0 to 1 fill: 25 gives 0.25.
    if (Image* bar = energyAmount.get()) bar->fillAmount = energyValue / 100.0f;
}

void SleepEnergy::ActivateEnergyCharger() {
    if (energyHolder) energyHolder->setActive(true);
    energyValue = 0;
    showFill();
    // A second switch-off while a charge runs starts over instead of filling twice as fast.
    stopRoutine("Charger");
    startRoutine("Charger");
}

void SleepEnergy::DeactivateEnergyCharger() {
    energyValue = 0;
    showFill();
    // Left running, the routine would go on adding to the emptied bar and bring up the coin with
    // the light on.
    stopRoutine("Charger");
    for (Ref<GameObject>* g : {&bonusCoin, &bonusText, &energyHolder})
        if (*g) (*g)->setActive(false);
}

Routine SleepEnergy::Charger() {
    while (energyValue < 100) {
        co_await seconds(0.1f);
        energyValue += 0.5f;
        showFill();
    }
    // The exact comparison holds because 0.5 has an exact binary form: from 0, 200 steps land on
    // 100 without rounding. A step such as 0.3 would pass 100 without equalling it, and the coin
    // would not appear.
    if (energyValue == 100 && bonusCoin) bonusCoin->setActive(true);
}

}  // namespace cubby
