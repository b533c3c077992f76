/*
 * Reads the stored choice once at start and hands the matching four pictures to CubbyLook::dress,
 * which swaps them into the rig.
 */
#include "care/CharacterMaterialSet.h"

#include "catalogue/Constants.h"
#include "platform/store.h"

namespace cubby {

CUBBY_COMPONENT(CharacterMaterialSet) {
    b.field("yellowBody", &CharacterMaterialSet::yellowBody);
    b.field("whiteBody", &CharacterMaterialSet::whiteBody);
    b.field("yellowHead", &CharacterMaterialSet::yellowHead);
    b.field("whiteHead", &CharacterMaterialSet::whiteHead);
    b.field("yellowHair", &CharacterMaterialSet::yellowHair);
    b.field("whiteHair", &CharacterMaterialSet::whiteHair);
    b.field("yellowTail", &CharacterMaterialSet::yellowTail);
    b.field("whiteTail", &CharacterMaterialSet::whiteTail);
}

void CharacterMaterialSet::start() {
    int choice = PlayerPrefs::HasKey(Constants::TEXTURE_MATERIAL)
                     ? PlayerPrefs::GetInt(Constants::TEXTURE_MATERIAL)
                     : 0;
    // LookPictures is filled by position, so the order must stay body, head, tail, hair. If the
    // body picture is unset, dress changes nothing.
    if (choice == 0)
        CubbyLook::dress(gameObject(), {yellowBody, yellowHead, yellowTail, yellowHair});
    else if (choice == 1)
        CubbyLook::dress(gameObject(), {whiteBody, whiteHead, whiteTail, whiteHair});
}

}  // namespace cubby
