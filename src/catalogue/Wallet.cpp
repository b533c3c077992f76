#include "catalogue/Wallet.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "catalogue/Constants.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace cubby {
namespace {

struct Entry {
    std::uint64_t id;
    Wallet::Listener listener;
};

// Listeners in the order they began to listen. A function-local static, so that a counter made
// by another file's static initialiser finds it built.
std::vector<Entry>& listeners() {
    static std::vector<Entry> all;
    return all;
}

std::uint64_t nextId = 1;

void forget(std::uint64_t id) {
    auto& all = listeners();
    all.erase(std::remove_if(all.begin(), all.end(), [id](const Entry& e) { return e.id == id; }),
              all.end());
}

void tell(const Wallet::Change& change) {
    // A listener may start or stop listeners while it is told: walk a copy of the ids and skip
    // the ones that went in the meantime.
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners().size());
    for (const Entry& e : listeners()) ids.push_back(e.id);
    for (std::uint64_t id : ids) {
        auto& all = listeners();
        auto it = std::find_if(all.begin(), all.end(), [id](const Entry& e) { return e.id == id; });
        if (it == all.end()) continue;
        Wallet::Listener call = it->listener;  // the entry may move while it runs
        call(change);
    }
}

}  // namespace

Wallet::Listening::Listening(Listening&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Wallet::Listening& Wallet::Listening::operator=(Listening&& other) noexcept {
    if (this != &other) {
        stop();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Wallet::Listening::~Listening() {
    stop();
}

void Wallet::Listening::stop() {
    if (id_ != 0) forget(std::exchange(id_, 0));
}

const std::string& Wallet::key() {
    return Constants::MY_COINS;
}

int Wallet::balance() {
    return PlayerPrefs::GetInt(key());
}

bool Wallet::exists() {
    return PlayerPrefs::HasKey(key());
}

std::string Wallet::shown() {
    return std::to_string(balance());
}

int Wallet::credit(int amount, std::string_view reason, CreditRules rules) {
    if (amount < 0) {
        Log::line("Wallet: " + std::string(reason) + " would add " + std::to_string(amount) +
                  " coins; a credit must be 0 or more, so nothing is added.");
        return 0;
    }
    if (rules.onlyToABalance && !exists()) return 0;
    const int before = balance();
    constexpr int top = std::numeric_limits<int>::max();
    // before + amount would overflow exactly when amount > top - before (amount >= 0 here).
    const int added = before > 0 && amount > top - before ? top - before : amount;
    if (added < amount)
        Log::line("Wallet: the balance is at its top (" + std::to_string(top) + "); " +
                  std::to_string(amount - added) + " of the " + std::to_string(amount) +
                  " coins for " + std::string(reason) + " are not added.");
    write(before, before + added, reason);
    if (rules.saveNow) PlayerPrefs::Save();
    return added;
}

Wallet::Debit Wallet::debit(int price, std::string_view what) {
    if (price < 0) {
        // balance - price would pay the player (or overflow): the scene's price is wrong.
        Log::line("Wallet: the price of the " + std::string(what) + " is " + std::to_string(price) +
                  "; a price must be 0 or more. The purchase is refused; fix the price in the "
                  "scene.");
        return Debit::BadPrice;
    }
    const int before = balance();
    if (before < price) return Debit::TooFew;
    // With 0 <= price <= before the difference cannot overflow.
    write(before, before - price, what);
    return Debit::Paid;
}

bool Wallet::open(int coins, std::string_view reason) {
    if (exists()) return false;
    write(0, coins, reason);
    return true;
}

void Wallet::setTo(int coins, std::string_view reason) {
    write(balance(), coins, reason);
}

Wallet::Listening Wallet::listen(Listener listener) {
    const std::uint64_t id = nextId++;
    listeners().push_back({id, std::move(listener)});
    return Listening(id);
}

void Wallet::announce(std::string_view reason) {
    const int now = balance();
    tell({now, now, reason});
}

void Wallet::write(int before, int after, std::string_view reason) {
    PlayerPrefs::SetInt(key(), after);
    tell({before, after, reason});
}

}  // namespace cubby
