#pragma once
// A map that iterates in the order keys were first added ("in the order added": teams, members,
// grids, preference tables). Assigning to an existing key keeps its place. Lookup by key is O(1)
// on average; references and iterators stay valid until their own entry is erased.
//
// The entries live in a list; the index is an open-addressing table of (hash, entry) slots,
// linear probing over a power-of-two size at most half full, and an erase shifts the slots after
// it back, so a lookup is one hash and a short probe with no node to allocate or chase.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <stdexcept>
#include <vector>
#include <utility>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) insert_or_assign(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) : entries_(other.entries_) { RebuildIndex(); }
    OrderedMap(OrderedMap&& other) noexcept { swap(other); }
    OrderedMap& operator=(const OrderedMap& other) {
        OrderedMap copied(other);
        swap(copied);
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        OrderedMap moved(std::move(other));
        swap(moved);
        return *this;
    }

    void swap(OrderedMap& other) noexcept {
        entries_.swap(other.entries_);
        slots_.swap(other.slots_);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        slots_.clear();
        entries_.clear();
    }

    iterator find(const K& key) {
        const std::size_t slot = Find(key, Mix(key));
        return slot == kNone ? entries_.end() : slots_[slot].entry;
    }
    const_iterator find(const K& key) const { return const_cast<OrderedMap*>(this)->find(key); }
    bool contains(const K& key) const { return Find(key, Mix(key)) != kNone; }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // The value of the key, added at the end with a default value when missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Throws std::out_of_range for a missing key; use find() where a key may be absent.
    V& at(const K& key) {
        const std::size_t slot = Find(key, Mix(key));
        if (slot == kNone) throw std::out_of_range("OrderedMap::at: missing key");
        return slots_[slot].entry->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Adds the key at the end unless present; the bool says whether it was added.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        const std::size_t hash = Mix(key);
        if (const std::size_t slot = Find(key, hash); slot != kNone) return {slots_[slot].entry, false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        iterator added = std::prev(entries_.end());
        Index(hash, added);
        return {added, true};
    }

    // Replaces the value in place, or adds the key at the end.
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto [position, added] = try_emplace(key, std::forward<M>(value));
        if (!added) position->second = std::forward<M>(value);
        return {position, added};
    }

    std::size_t erase(const K& key) {
        const std::size_t slot = Find(key, Mix(key));
        if (slot == kNone) return 0;
        entries_.erase(slots_[slot].entry);
        Unindex(slot);
        return 1;
    }
    iterator erase(const_iterator position) {
        Unindex(Find(position->first, Mix(position->first)));
        return entries_.erase(position);
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    struct Slot {
        std::size_t hash = 0;
        iterator entry{};
        bool used = false;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Spreads small or sequential hashes (integers and enums hash to themselves) over the table.
    static std::size_t Mix(const K& key) {
        const std::uint64_t h = static_cast<std::uint64_t>(Hash{}(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }
    std::size_t Mask() const { return slots_.size() - 1; }

    std::size_t Find(const K& key, std::size_t hash) const {
        if (slots_.empty()) return kNone;
        for (std::size_t i = hash & Mask();; i = (i + 1) & Mask()) {
            const Slot& slot = slots_[i];
            if (!slot.used) return kNone;
            if (slot.hash == hash && slot.entry->first == key) return i;
        }
    }
    void Index(std::size_t hash, iterator entry) {
        if (2 * entries_.size() > slots_.size()) Grow();
        std::size_t i = hash & Mask();
        while (slots_[i].used) i = (i + 1) & Mask();
        slots_[i] = {hash, entry, true};
    }
    // Empties the slot and moves back each following slot of the run that may take its place.
    void Unindex(std::size_t hole) {
        slots_[hole].used = false;
        for (std::size_t i = (hole + 1) & Mask(); slots_[i].used; i = (i + 1) & Mask()) {
            const std::size_t home = slots_[i].hash & Mask();
            // It stays when its home lies after the hole, up to it (cyclically).
            const bool stays = hole < i ? (home > hole && home <= i) : (home > hole || home <= i);
            if (stays) continue;
            slots_[hole] = slots_[i];
            slots_[i].used = false;
            hole = i;
        }
    }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 8 : 2 * old.size(), Slot{});
        for (const Slot& slot : old)
            if (slot.used) Place(slot);
    }
    void Place(const Slot& slot) {
        std::size_t i = slot.hash & Mask();
        while (slots_[i].used) i = (i + 1) & Mask();
        slots_[i] = slot;
    }
    void RebuildIndex() {
        slots_.clear();
        std::size_t size = 8;
        while (size < 2 * entries_.size()) size *= 2;
        slots_.assign(size, Slot{});
        for (iterator it = entries_.begin(); it != entries_.end(); ++it) Place({Mix(it->first), it, true});
    }

    std::list<value_type> entries_;
    std::vector<Slot> slots_;  // empty, or a power of two at least twice the entries
};

}  // namespace engine
