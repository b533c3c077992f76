// What every scene of the ninja garden game shares: it turns the screen to landscape and back
// to portrait when the player leaves the game, shows and hides pictures, adds its looping music
// source and asks the advert manager for the game's interstitial.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/scene.h"

namespace cubby {

namespace NinjaStage {

/// Turns the screen to landscape (turned left), as every ninja scene does before its first frame.
void enterLandscape();
/// Called as a ninja scene goes away: back to portrait unless the next scene is a ninja scene.
void leaveScene();
/// Is this one of the game's own scenes?
bool isNinjaScene(const std::string& name);
/// The scene that is loaded now.
std::string loadedScene();

/// Whether the object's picture is drawn.
bool pictureShown(const GameObject* g);
/// Draws or hides the object's picture. An object without a button on it (the pause veil)
/// takes the pointer only while it is drawn, so a veiled game cannot be hit through it.
void showPicture(GameObject* g, bool shown);
void showPicture(const std::string& name, bool shown);

/// A source on `owner` that does not play by itself; looping when asked.
AudioSource* addSource(GameObject* owner, const std::shared_ptr<AudioClip>& clip, bool loop);

/// Asks the advert manager for the ninja game's interstitial (it decides by its own counting).
void askForInterstitial();

}  // namespace NinjaStage

}  // namespace cubby
