// The desktop cross-promotion library: a local list of our own promoted pictures
// (content/promo/list.json: { "apps": [ { "id": 101, "picture": "art/promo/x.svg",
// "caption": "..." } ] }) behind the library's two Android classes. The interstitial class has
// the static methods "init"(activity, address, backup address) and "showCrossAd"(activity, id);
// the button-picture class "init"(), "getSize"(), "getAdsButtonImage"(i) (the encoded
// picture) and "getAdsID"(i). The addresses are never fetched: the list is in content. Showing
// a promoted app puts up a full-screen house advert of its picture.
#pragma once

namespace cubby {

class CrossPromotion {
  public:
    static constexpr const char* kInterstitialClass =
        "org.cubbyshouse.crosspromo.CrossInterstitial";
    static constexpr const char* kButtonImagesClass = "org.cubbyshouse.crosspromo.ButtonImages";
    /// Forgets the list and the set-up (tests).
    static void reset();
};

}  // namespace cubby
