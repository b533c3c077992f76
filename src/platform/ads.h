// The game's view of the two advert networks. The primary network: PrimaryAds::initialize with
// the app id, PrimaryInterstitial objects (one per unit id: load, isLoaded, show, destroy and an
// onClosed handler), the single PrimaryRewardedVideo (load, isLoaded, show, onRewarded,
// onClosed) and a PrimaryBanner at the bottom (load, show, hide, destroy, onLoaded,
// onFailedToLoad). The mediation network: MediationAds (init with the app key, one interstitial
// and one rewarded video, static handlers). Handlers run between frames, never inside an
// update; an advert that is not ready is never waited for.
#pragma once

#include "engine/services/HouseAds.h"
