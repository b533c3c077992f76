// The fourteen performances the pet can buy and play: thirteen instruments and singing. This
// table is the only place they are listed. The room manager's offer flags, prices, buttons and
// locks, the controller's play operations and button fields, the touch component's lengths,
// props, sticks and show/hide operations, and the purchase texts are all made from its rows, so
// a field or operation name that content binds is spelled here once.
//
// Names that follow a rule are not columns: for the row named "Violin" the room manager has
// `btnAnimationViolin`, `animationViolinLock` and `animationViolinCost`, its button is
// "Button - Animation Violin", and the touch component has `SpawnViolin` and `HideViolin`
// (rows with props only). The columns hold what does not follow a rule ("DoISing",
// "drumsbutton") and what content and the store know by heart.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace cubby {

/// Rows of the table, in the order of the table.
enum class InstrumentId {
    Violin,
    Drums,
    Synthesizer,
    Guitar,
    Trumpet,
    Whistle,
    Harp,
    Piano,
    Saxophone,
    Xylophone,
    Mixer,
    Balaphone,
    Flute,
    Sing,
};
inline constexpr std::size_t kInstrumentCount = 14;

/// How the pet stands for a performance, undone by the next return to rest.
enum class Pose {
    None,
    TurnForDrums,      ///< local rotation plus (0, -25, 0) degrees
    StepAsideForHarp,  ///< position plus (1, 0, 0)
    SitAtPiano,        ///< local rotation (0, 135, 0), scale 0.8
};

struct Instrument {
    InstrumentId id;
    const char* name;       ///< the stem of the derived names, "Violin"
    const char* key;        ///< ownership key in the store and purchase id, "AnimationViolin"
    const char* word;       ///< the item in the purchase texts, "Violin" ("Singing")
    int price;              ///< default price in coins (a room scene may set another)
    const char* op;         ///< the controller's operation, "PlayViolin"
    const char* state;      ///< the pet's playing state
    const char* offerFlag;  ///< the room manager's "this room offers it" flag
    const char* controllerButton;  ///< the controller's field for the room's button
    const char* lengthField;       ///< the touch component's length in seconds
    const char* clip;              ///< the sound registry's slot
    bool loop;                     ///< the music loops until the end of the length
    /// Prop objects found by name (the first is the main one) and the touch component's fields
    /// for them; nullptr where there is none.
    std::array<const char*, 2> props;
    std::array<const char*, 2> propFields;
    /// The second prop counts as much as the first (the violin's bow): the props are out when
    /// either is shown and put away only when both are.
    bool pairedProps;
    /// Sticks: the tag of the two stick objects, the room manager's flag for them and the touch
    /// component's two-slot list; nullptr for instruments without sticks.
    const char* stickTag;
    const char* stickFlag;
    const char* sticksField;
    Pose pose;

    constexpr std::size_t index() const { return static_cast<std::size_t>(id); }
    constexpr bool hasProps() const { return props[0] != nullptr; }
    constexpr bool hasSticks() const { return stickTag != nullptr; }

    std::string roomButtonField() const;  ///< the room manager's "btnAnimationViolin"
    std::string lockField() const;        ///< "animationViolinLock"
    std::string costField() const;        ///< "animationViolinCost"
    std::string buttonName() const;       ///< "Button - Animation Violin"
    std::string spawnOp() const;          ///< "SpawnViolin"
    std::string hideOp() const;           ///< "HideViolin"
    /// "Do you want to buy the Violin for 300 coins?"
    std::string question(int price) const;
    /// "Violin Purchased Successfully..!"
    std::string purchased() const;
    /// "You do not have enough coins to buy the Violin!"
    std::string refused() const;
};

class Instruments {
  public:
    /// Every row, in table order.
    static std::span<const Instrument> all();
    static const Instrument& of(InstrumentId id);
    /// The row whose purchase id is `key`, or nullptr.
    static const Instrument* byKey(const std::string& key);

    /// The orders in which the parts walk the table where the order shows.
    /// The room interface's performance bar, left to right: the room manager wires and lays out
    /// the offered buttons in this order.
    static std::span<const InstrumentId> barOrder();
    /// The return to rest puts away the first instrument in this order whose state plays
    /// (singing has nothing to put away).
    static std::span<const InstrumentId> putAwayOrder();
    /// The controller looks for its buttons, and brings them back after the toilet, in this
    /// order.
    static std::span<const InstrumentId> buttonOrder();
    /// The controller hides and shows the bar for a performance in this order.
    static std::span<const InstrumentId> hideOrder();
};

}  // namespace cubby
