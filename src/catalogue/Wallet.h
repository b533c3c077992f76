// The coin balance and the one way to change it. The balance is the saved integer "MyCoins"
// (no copy is kept anywhere else); everything that earns or spends coins goes through here, so
// that the rules hold for all of them at once:
//   - a credit stops at the top of the integer range instead of wrapping below 0;
//   - a debit takes the whole price or nothing: it refuses a price above the balance, and a
//     price below 0 (a wrong scene setting), so the balance never goes below 0 through a
//     purchase;
//   - every change is announced to the listeners (the coin counters) in the same call, so the
//     store and every counter on screen agree in the frame of the change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cubby {

class Wallet {
  public:
    /// A change of the balance as the listeners hear it.
    struct Change {
        int before = 0;           ///< the balance before (0 when there was none)
        int after = 0;            ///< the balance now
        std::string_view reason;  ///< what earned or was bought: "the sleep bonus", "the Gym"
    };
    using Listener = std::function<void(const Change&)>;

    /// A listener's registration: it hears changes until this is destroyed or stop() is called.
    /// Components keep one as a member, so a destroyed counter is never called.
    class Listening {
      public:
        Listening() = default;
        Listening(Listening&& other) noexcept;
        Listening& operator=(Listening&& other) noexcept;
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;
        ~Listening();
        void stop();
        bool active() const { return id_ != 0; }

      private:
        friend class Wallet;
        explicit Listening(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    /// How a credit treats a store that has no balance yet, and whether it saves.
    struct CreditRules {
        /// The mini-games' results pay only into a balance that already exists (the title
        /// scene makes it); other earnings count an absent balance as 0.
        bool onlyToABalance = false;
        /// Flush the store right after (earnings are saved at once; the test panel's are not).
        bool saveNow = true;
    };

    /// What a debit did.
    enum class Debit {
        Paid,      ///< the price was taken
        TooFew,    ///< the balance is below the price: nothing changed
        BadPrice,  ///< the price is below 0: nothing changed, one log line names it
    };

    /// The saved key, for the store's own tools (the script runner, the monkey, backups).
    static const std::string& key();

    /// The balance; 0 when there is none yet.
    static int balance();
    /// Whether a balance exists (the title scene makes it on the first launch).
    static bool exists();
    /// The balance as the counters show it, in decimal ("0" when there is none).
    static std::string shown();

    /// Adds `amount` coins earned by `reason` ("a rewarded video"). The balance stops at the
    /// largest integer instead of wrapping (one log line says what was left out); a negative
    /// amount adds nothing. Returns the coins actually added.
    static int credit(int amount, std::string_view reason, CreditRules rules);
    static int credit(int amount, std::string_view reason) {
        return credit(amount, reason, CreditRules{});
    }
    /// Takes `price` coins for `what` ("the Violin"), all or nothing. Never saves: the caller
    /// writes what was bought beside it, and both reach the file in the same write-back.
    static Debit debit(int price, std::string_view what);
    /// The first launch: when there is no balance yet, it becomes `coins` (not saved now).
    /// Returns whether it did.
    static bool open(int coins, std::string_view reason);
    /// Sets the balance outright (the developer test panel's "lots of coins"; not saved now).
    static void setTo(int coins, std::string_view reason);

    /// Calls `listener` after every change of the balance made here.
    [[nodiscard]] static Listening listen(Listener listener);
    /// Tells every listener the current balance again (a counter asked to refresh itself).
    static void announce(std::string_view reason);

  private:
    static void write(int before, int after, std::string_view reason);
};

}  // namespace cubby
