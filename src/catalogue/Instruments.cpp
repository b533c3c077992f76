/*
 * Holds the fixed table of performances and answers questions about it without keeping any state
 * that changes. Callers reach a row by id, by purchase key or by walking the whole table, and the
 * four order lists give ids that are turned into rows through of(). A row then supplies its
 * columns directly, builds scene and operation names from its stem, or words the purchase texts
 * through Language. Lookup by id is plain indexing, so it depends on the rows standing in enum
 * order, which is checked while compiling.
 */
#include "catalogue/Instruments.h"

#include "platform/assert.h"
#include "platform/language.h"

namespace cubby {
namespace {

using I = InstrumentId;

// clang-format off
constexpr Instrument kTable[] = {
//   id              name           key                     word           price op                 state              offerFlag             controllerButton     lengthField               clip           loop   props                        propFields                    paired sticks: tag, flag, list                                            pose
    {I::Violin,      "Violin",      "AnimationViolin",      "Violin",      300, "PlayViolin",      "PlayViolin",      "DoIHaveViolin",      "violinButton",      "musicViolinLenght",      "violin",      true,  {"Violin", "Gudalo"},       {"violin", "gudalo"},         true,  nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Drums,       "Drums",       "AnimationDrums",       "Drums",       300, "PlayDrums",       "PlayDrums",       "DoIHaveDrums",       "drumsbutton",       "musicDrumsLenght",       "drums",       true,  {"Drums", nullptr},          {"drums", nullptr},           false, "DrumStick", "DoIHaveDrumSticks", "drumSticks",                Pose::TurnForDrums},
    {I::Synthesizer, "Synthesizer", "AnimationSynthesizer", "Synthesizer", 300, "PlaySynthesizer", "PlaySynthesizer", "DoIHaveSynthesizer", "synthesizerButton", "musicSynthesizerLenght", "synthesizer", true,  {"Synthesizer", nullptr},    {"synthesizer", nullptr},     false, nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Guitar,      "Guitar",      "AnimationGuitar",      "Guitar",      300, "PlayGuitar",      "PlayGuitar",      "DoIHaveGuitar",      "guitarButton",      "musicGuitarLenght",      "guitar",      true,  {"Guitar", "GuitarAmp"},     {"guitar", "guitarAmp"},      false, nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Trumpet,     "Trumpet",     "AnimationTrumpet",     "Trumpet",     300, "PlayTrumpet",     "PlayTrumpet",     "DoIHaveTrumpet",     "trumpetButton",     "musicTrumpetLenght",     "trumpet",     true,  {"Trumpet", nullptr},        {"trumpet", nullptr},         false, nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Whistle,     "Whistle",     "AnimationWhistle",     "Whistle",     300, "PlayWhistle",     "PlayWhistle",     "DoIHaveWhistle",     "whistleButton",     "musicWhistleLenght",     "whistle",     false, {"Whistle", nullptr},        {"whistle", nullptr},         false, nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Harp,        "Harp",        "AnimationHarp",        "Harp",        300, "PlayHarp",        "PlayHarp",        "DoIHaveHarp",        "harpButton",        "musicHarpLenght",        "harp",        false, {"Harp", nullptr},           {"harp", nullptr},            false, nullptr, nullptr, nullptr,                                      Pose::StepAsideForHarp},
    {I::Piano,       "Piano",       "AnimationPiano",       "Piano",       300, "PlayPiano",       "PlayPiano",       "DoIHavePiano",       "pianoButton",       "musicPianoLenght",       "piano",       true,  {"Piano", nullptr},          {"piano", nullptr},           false, nullptr, nullptr, nullptr,                                      Pose::SitAtPiano},
    {I::Saxophone,   "Saxophone",   "AnimationSaxophone",   "Saxophone",   300, "PlaySaxophone",   "PlaySaxophone",   "DoIHaveSaxophone",   "saxophoneButton",   "musicSaxophoneLenght",   "saxophone",   true,  {"Saxophone", nullptr},      {"saxophone", nullptr},       false, nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Xylophone,   "Xylophone",   "AnimationXylophone",   "Xylophone",   300, "PlayXylophone",   "PlayXylophone",   "DoIHaveXylophone",   "xylophoneButton",   "musicXylophoneLenght",   "xylophone",   true,  {"Xylophone", nullptr},      {"xylophone", nullptr},       false, "XylophoneStick", "DoIHaveXylophoneSticks", "xylophoneSticks", Pose::None},
    {I::Mixer,       "Mixer",       "AnimationMixer",       "Mixer",       300, "PlayMixer",       "PlayMixer",       "DoIHaveMixer",       "mixerButton",       "musicMixerLenght",       "mixer",       true,  {"Mixer", nullptr},          {"mixer", nullptr},           false, nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Balaphone,   "Balaphone",   "AnimationBalaphone",   "Balaphone",   300, "PlayBalaphone",   "PlayBalaphone",   "DoIHaveBalaphone",   "balaphoneButton",   "musicBalaphoneLenght",   "balaphone",   true,  {"Balaphone", nullptr},      {"balaphone", nullptr},       false, "BalaphoneStick", "DoIHaveBalaphoneSticks", "balaphoneSticks", Pose::None},
    {I::Flute,       "Flute",       "AnimationFlute",       "Flute",       300, "PlayFlute",       "PlayFlute",       "DoIHaveFlute",       "fluteButton",       "musicFluteLenght",       "flute",       true,  {"Flute", nullptr},          {"flute", nullptr},           false, nullptr, nullptr, nullptr,                                      Pose::None},
    {I::Sing,        "Sing",        "AnimationSing",        "Singing",     200, "Sing",            "Sing",            "DoISing",            "singButton",        "musicSingLenght",        "sing",        true,  {nullptr, nullptr},          {nullptr, nullptr},           false, nullptr, nullptr, nullptr,                                      Pose::None},
};

// These four lists hold ids rather than rows, so they can differ in order without repeating any
// data. The compile-time check below covers only kTable, so a new performance has to be entered by
// hand in each list where it belongs. Here Flute comes before Balaphone and Sing is last, unlike
// the table, which has Balaphone, Flute, Sing.
constexpr InstrumentId kBar[] = {I::Drums, I::Synthesizer, I::Violin, I::Guitar, I::Trumpet, I::Whistle, I::Harp,
                                 I::Piano, I::Saxophone, I::Xylophone, I::Mixer, I::Flute, I::Balaphone, I::Sing};
// Thirteen ids, not kInstrumentCount: Sing is absent, so take a loop's bound from the span and not
// from that constant.
constexpr InstrumentId kPutAway[] = {I::Drums, I::Synthesizer, I::Violin, I::Guitar, I::Trumpet, I::Whistle, I::Harp,
                                     I::Piano, I::Saxophone, I::Xylophone, I::Mixer, I::Balaphone, I::Flute};
// Starts with Violin as the table does, but Sing comes before Flute at the end.
constexpr InstrumentId kButtons[] = {I::Violin, I::Drums, I::Synthesizer, I::Guitar, I::Trumpet, I::Whistle, I::Harp,
                                     I::Piano, I::Saxophone, I::Xylophone, I::Mixer, I::Balaphone, I::Sing, I::Flute};
// The same fourteen ids as kButtons; only the start differs, with Drums and Synthesizer ahead of
// Violin.
constexpr InstrumentId kHide[] = {I::Drums, I::Synthesizer, I::Violin, I::Guitar, I::Trumpet, I::Whistle, I::Harp,
                                  I::Piano, I::Saxophone, I::Xylophone, I::Mixer, I::Balaphone, I::Sing, I::Flute};
// clang-format on

constexpr bool rowsInIdOrder() {
    // Catches swapped, repeated or dropped rows: without the Harp row (id 6), Piano with id 7
    // would land at position 6 and the check would fail.
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (kTable[i].index() != i) return false;
    // The loop alone would accept a table whose last row is missing, since the 13 rows left still
    // match their positions; comparing 13 with 14 rejects it. Adding a row therefore also means
    // raising kInstrumentCount.
    return std::size(kTable) == kInstrumentCount;
}
// of() indexes by id without searching, so a misplaced row would hand out another instrument's
// prices and names; this stops the build instead.
static_assert(rowsInIdOrder(), "the table's rows follow InstrumentId, one row each");

}  // namespace

// The explicit std::string is needed because a literal and a `const char*` are both pointers and
// cannot be joined with +. The same holds for the other derived names below. Changing `name`
// changes all six of them, but not `key`, `op` or the other columns, which are spelled out
// separately.
std::string Instrument::roomButtonField() const {
    return std::string("btnAnimation") + name;
}
// Begins with a small "a", unlike the store key: "animationViolinLock" beside "AnimationViolin".
std::string Instrument::lockField() const {
    return std::string("animation") + name + "Lock";
}
std::string Instrument::costField() const {
    return std::string("animation") + name + "Cost";
}
// The spaces are part of the object's name, including the one before the stem.
std::string Instrument::buttonName() const {
    return std::string("Button - Animation ") + name;
}
// Builds a name for any row, even one without props: Sing would give "SpawnSing", so check
// hasProps() before relying on the result. hideOp() works the same way.
std::string Instrument::spawnOp() const {
    return std::string("Spawn") + name;
}
std::string Instrument::hideOp() const {
    return std::string("Hide") + name;
}
// Takes the amount from the caller and not from the row's `price`, because a room may charge
// something else: for the Violin with a cost of 250, Language receives 250 although the row says
// 300. The item's word is looked up as a text of its own first and then put into the sentence.
std::string Instrument::question(int cost) const {
    return Language::count("buy item question", cost, {{"item", Language::text(word)}});
}
std::string Instrument::purchased() const {
    return Language::text("item bought", {{"item", Language::text(word)}});
}
std::string Instrument::refused() const {
    return Language::text("not enough coins for item", {{"item", Language::text(word)}});
}

// A view of the table itself, not a copy; the table lives as long as the program, so the span and
// references into it stay valid. Position i holds the row whose id has the value i.
std::span<const Instrument> Instruments::all() {
    return kTable;
}

const Instrument& Instruments::of(InstrumentId id) {
    // The cast to an unsigned type lets one comparison cover both ends: an id made from -1 becomes
    // a huge number and fails just as 14 does.
    CUBBY_ASSERT(static_cast<std::size_t>(id) < std::size(kTable),
                 "an InstrumentId that is not one of the list's");
    return kTable[static_cast<std::size_t>(id)];
}

// Compares the full ownership key by content and case: "AnimationViolin" finds the row, "Violin"
// does not. An unknown key is an ordinary outcome here, unlike in of(), so callers must test for
// nullptr before using the result.
const Instrument* Instruments::byKey(const std::string& key) {
    for (const Instrument& in : kTable)
        if (key == in.key) return &in;
    return nullptr;
}

std::span<const InstrumentId> Instruments::barOrder() {
    return kBar;
}
std::span<const InstrumentId> Instruments::putAwayOrder() {
    return kPutAway;
}
std::span<const InstrumentId> Instruments::buttonOrder() {
    return kButtons;
}
std::span<const InstrumentId> Instruments::hideOrder() {
    return kHide;
}

}  // namespace cubby
