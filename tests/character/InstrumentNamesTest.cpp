// The names the room scenes, the interface template and the character template bind for the
// fourteen performances, made from the instrument table: every one of them must be registered
// on its component, spelled as content knows it, and each ownership key must be the saved one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/Constants.h"
#include "catalogue/Instruments.h"
#include "engine/content/Registry.h"

namespace cubby {
namespace {

// Returns the names the type lacks, fields first and then operations, the latter marked with "()".
// Callers compare the result with an empty list, so one failure shows every absent name at once.
// An unregistered type gives a single entry saying so, which also fails the comparison and avoids
// a lookup through a null pointer.
std::vector<std::string> missing(const char* type, const std::vector<std::string>& fields,
                                 const std::vector<std::string>& ops) {
    std::vector<std::string> out;
    const TypeInfo* t = Registry::get().find(type);
    if (!t) return {std::string(type) + " is not registered"};
    for (const auto& f : fields)
        if (!t->field(f)) out.push_back(std::string(type) + "." + f);
    for (const auto& o : ops)
        if (!t->op(o)) out.push_back(std::string(type) + "." + o + "()");
    return out;
}

// The names are written out here instead of being built from the instrument table, so a wrong
// spelling in the table cannot slip into the expectation too. The ownership flags are listed in
// full because they do not all follow one pattern: singing has "DoISing", without "Have".
TEST(InstrumentNames, TheRoomManagerHasEveryOfferPriceButtonAndLock) {
    std::vector<std::string> fields = {"DoIHaveDrums",
                                       "DoIHaveSynthesizer",
                                       "DoIHaveViolin",
                                       "DoIHaveGuitar",
                                       "DoIHaveTrumpet",
                                       "DoIHaveWhistle",
                                       "DoIHaveHarp",
                                       "DoIHavePiano",
                                       "DoIHaveSaxophone",
                                       "DoIHaveXylophone",
                                       "DoIHaveMixer",
                                       "DoIHaveBalaphone",
                                       "DoIHaveFlute",
                                       "DoISing",
                                       "DoIHaveDrumSticks",
                                       "DoIHaveXylophoneSticks",
                                       "DoIHaveBalaphoneSticks",
                                       "myCharacter",
                                       "roomLight",
                                       "spriteLightOn",
                                       "btnLightOnOff",
                                       "bedBackground",
                                       "gymCost",
                                       "playgroundCost"};
    // Each name adds a button, a lock and a price: "Harp" gives btnAnimationHarp,
    // animationHarpLock and animationHarpCost. Fourteen names make 42 fields on top of the 24
    // listed above, 66 in all.
    for (const char* n :
         {"Drums", "Synthesizer", "Violin", "Guitar", "Trumpet", "Whistle", "Harp", "Piano",
          "Saxophone", "Xylophone", "Mixer", "Balaphone", "Flute", "Sing"}) {
        fields.push_back(std::string("btnAnimation") + n);
        fields.push_back(std::string("animation") + n + "Lock");
        fields.push_back(std::string("animation") + n + "Cost");
    }
    EXPECT_EQ(missing("RoomUIManager", fields, {"BuyRoom", "LightOnOff", "loadGym"}),
              std::vector<std::string>{});
}

// Operations and button fields are spelled one by one because they have exceptions that a pattern
// would miss, such as "Sing" without "Play" and "drumsbutton" with a small b. Their order is free;
// it only sets the order of names in a failure.
TEST(InstrumentNames, TheControllerHasEveryPlayOperationAndButton) {
    const std::vector<std::string> ops = {
        "PlayViolin",  "PlayDrums",     "PlaySynthesizer", "PlayGuitar",    "PlayTrumpet",
        "PlayWhistle", "PlayHarp",      "PlayPiano",       "PlaySaxophone", "PlayXylophone",
        "PlayMixer",   "PlayBalaphone", "PlayFlute",       "Sing"};
    const std::vector<std::string> fields = {
        "violinButton",    "drumsbutton",     "synthesizerButton", "guitarButton",
        "trumpetButton",   "whistleButton",   "harpButton",        "pianoButton",
        "saxophoneButton", "xylophoneButton", "mixerButton",       "balaphoneButton",
        "singButton",      "fluteButton"};
    EXPECT_EQ(missing("AnimationHandler", fields, ops), std::vector<std::string>{});
}

// The spelling "Lenght" is the registered one and has to stay, since fields are found by name and
// the usual spelling would be reported as missing. The dance has a length here too, though it is
// not among the fourteen performances.
TEST(InstrumentNames, ThePetHasEveryLengthPropStickListAndShowHide) {
    std::vector<std::string> fields = {"musicViolinLenght",
                                       "musicDrumsLenght",
                                       "musicSynthesizerLenght",
                                       "musicGuitarLenght",
                                       "musicTrumpetLenght",
                                       "musicWhistleLenght",
                                       "musicHarpLenght",
                                       "musicPianoLenght",
                                       "musicSaxophoneLenght",
                                       "musicXylophoneLenght",
                                       "musicMixerLenght",
                                       "musicBalaphoneLenght",
                                       "musicFluteLenght",
                                       "musicSingLenght",
                                       "musicDanceLenght",
                                       "violin",
                                       "gudalo",
                                       "drums",
                                       "synthesizer",
                                       "guitar",
                                       "guitarAmp",
                                       "trumpet",
                                       "whistle",
                                       "harp",
                                       "piano",
                                       "saxophone",
                                       "xylophone",
                                       "mixer",
                                       "flute",
                                       "balaphone",
                                       "drumSticks",
                                       "xylophoneSticks",
                                       "balaphoneSticks"};
    std::vector<std::string> ops;
    // Thirteen names give 26 operations, "Harp" for instance SpawnHarp and HideHarp. Singing is
    // left out on purpose and checked separately below.
    for (const char* n : {"Violin", "Drums", "Synthesizer", "Guitar", "Trumpet", "Whistle", "Harp",
                          "Piano", "Saxophone", "Xylophone", "Mixer", "Balaphone", "Flute"}) {
        ops.push_back(std::string("Spawn") + n);
        ops.push_back(std::string("Hide") + n);
    }
    EXPECT_EQ(missing("DetectActions", fields, ops), std::vector<std::string>{});
    // Singing has no props, so nothing to show or put away.
    const TypeInfo* t = Registry::get().find("DetectActions");
    // An assertion rather than an expectation, because the next lines dereference the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->op("SpawnSing"), nullptr);
    EXPECT_EQ(t->op("HideSing"), nullptr);
}

// Pairs every id with the constant that holds its key, so a row that carries another instrument's
// key is caught. The keys are what ownership is saved under: a changed one would no longer find
// what a player already has.
TEST(InstrumentNames, OwnershipKeysAreTheSavedOnes) {
    const std::pair<InstrumentId, const std::string*> keys[] = {
        {InstrumentId::Violin, &Constants::ANIMATION_VIOLIN},
        {InstrumentId::Drums, &Constants::ANIMATION_DRUMS},
        {InstrumentId::Synthesizer, &Constants::ANIMATION_SYNTHESIZER},
        {InstrumentId::Guitar, &Constants::ANIMATION_GUITAR},
        {InstrumentId::Trumpet, &Constants::ANIMATION_TRUMPET},
        {InstrumentId::Whistle, &Constants::ANIMATION_WHISTLE},
        {InstrumentId::Harp, &Constants::ANIMATION_HARP},
        {InstrumentId::Piano, &Constants::ANIMATION_PIANO},
        {InstrumentId::Saxophone, &Constants::ANIMATION_SAXOPHONE},
        {InstrumentId::Xylophone, &Constants::ANIMATION_XYLOPHONE},
        {InstrumentId::Mixer, &Constants::ANIMATION_MIXER},
        {InstrumentId::Balaphone, &Constants::ANIMATION_BALAPHONE},
        {InstrumentId::Flute, &Constants::ANIMATION_FLUTE},
        {InstrumentId::Sing, &Constants::ANIMATION_SING},
    };
    for (const auto& [id, key] : keys) {
        // Checks both directions. byKey() must give the address of the very row that of() refers
        // to, so a copy of the row would not do. Two rows sharing a key fail as well, because one
        // lookup can return only one of them.
        EXPECT_EQ(Instruments::of(id).key, *key);
        EXPECT_EQ(Instruments::byKey(*key), &Instruments::of(id));
    }
    // "Gym" names a room and not a performance, so the lookup must answer null and not fall back
    // on some row.
    EXPECT_EQ(Instruments::byKey("Gym"), nullptr);
}

// Each order walks every row that takes part in it exactly once.
TEST(InstrumentNames, EveryOrderCoversItsRowsOnce) {
    // The span only views the order and copies nothing, so the sequence behind it has to outlive
    // the case.
    struct Case {
        const char* name;
        std::span<const InstrumentId> order;
        size_t rows;
    };
    // The expected sizes are plain numbers, so a row dropped from an order is noticed. Putting
    // away has 13 because singing takes no part in it.
    const Case cases[] = {
        {"bar", Instruments::barOrder(), 14},
        {"put away", Instruments::putAwayOrder(), 13},
        {"buttons", Instruments::buttonOrder(), 14},
        {"hide", Instruments::hideOrder(), 14},
    };
    for (const Case& c : cases) {
        // One counter for each row, starting at zero and indexed by the id's numeric value. This
        // relies on the ids running from 0 to below kInstrumentCount, in the same order as the
        // rows of all(), whose names are used in the message.
        std::vector<int> seen(kInstrumentCount, 0);
        for (InstrumentId id : c.order) ++seen[static_cast<size_t>(id)];
        // The size and the limit of one visit prove coverage only together: 14 entries without a
        // repeat are 14 different rows, whereas the size alone would accept one row listed twice
        // and another left out.
        EXPECT_EQ(c.order.size(), c.rows) << c.name;
        for (size_t i = 0; i < kInstrumentCount; ++i)
            EXPECT_LE(seen[i], 1) << c.name << ": " << Instruments::all()[i].name;
    }
    // Singing has nothing to put away.
    for (InstrumentId id : Instruments::putAwayOrder()) EXPECT_NE(id, InstrumentId::Sing);
}

}  // namespace
}  // namespace cubby
