#pragma once
#include <boost/weak_ptr.hpp>

#include <cstdint>
#include <iterator>
#include <map>
#include <unordered_map>

// The live enemies that the heroines' attacks search, in the order they were registered.
//
// Each registration takes the next serial number, so the walk order is the same on every run
// (memory addresses would differ between machines and make a recorded demo drift). An entry
// holds the enemy and a weak reference to it; an enemy leaves the registry when it starts dying
// or is destroyed, so every entry is an enemy that still exists.
template <class Enemy>
class EnemyRegistry {
public:
    struct Entry {
        Enemy* enemy = nullptr;
        boost::weak_ptr<Enemy> ref;
    };
    using Map = std::map<std::uint64_t, Entry>;  // serial number -> entry
    using const_iterator = typename Map::const_iterator;

    // Enters an enemy; an entry already present for it is replaced by this new registration.
    void Enter(Enemy* enemy, const boost::weak_ptr<Enemy>& ref) {
        if (enemy == nullptr) {
            return;
        }
        Remove(enemy);
        const std::uint64_t serial = nextSerial_++;
        entries_.emplace_hint(entries_.end(), serial, Entry{enemy, ref});
        serials_.emplace(enemy, serial);
    }

    // Erases the enemy's entry; nothing happens when it has none.
    void Remove(const Enemy* enemy) {
        const auto found = serials_.find(enemy);
        if (found == serials_.end()) {
            return;
        }
        entries_.erase(found->second);
        serials_.erase(found);
    }

    bool Contains(const Enemy* enemy) const { return serials_.count(enemy) != 0; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Calls visit(enemy, ref) for every entry in registration order until it returns true, and
    // returns the enemy it stopped at (null when it went through). The visitor may remove or
    // enter enemies - a hit that kills an enemy takes it out at once - without upsetting the walk:
    // each step looks up the next serial number after the one just visited.
    template <class Visit>
    Enemy* Walk(Visit visit) {
        auto it = entries_.begin();
        while (it != entries_.end()) {
            const std::uint64_t serial = it->first;
            Enemy* enemy = it->second.enemy;
            const boost::weak_ptr<Enemy> ref = it->second.ref;
            if (visit(*enemy, ref)) {
                return enemy;
            }
            it = entries_.upper_bound(serial);
        }
        return nullptr;
    }

    // Plain reads in registration order; entries must not be removed while iterating this way.
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    void clear() {
        entries_.clear();
        serials_.clear();
    }

private:
    Map entries_;
    std::unordered_map<const Enemy*, std::uint64_t> serials_;  // lookup only, never walked
    std::uint64_t nextSerial_ = 0;
};
