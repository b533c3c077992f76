// The game's view of the cross-promotion library, reached through the Android bridge by its two
// class names (CrossPromotion::kInterstitialClass: "init"(activity, address, backup address),
// "showCrossAd"(activity, id); CrossPromotion::kButtonImagesClass: "init"(), "getSize"(),
// "getAdsButtonImage"(i) -> the encoded picture, "getAdsID"(i) -> the app's 64-bit id), and
// Texture2D for turning a button picture's bytes into a sprite.
#pragma once

#include "engine/render/Texture2D.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/CrossPromotion.h"
