#pragma once
// A map that iterates in the order keys were first added ("in the order added": teams, members,
// grids, preference tables). Assigning to an existing key keeps its place. Lookup by key is O(1)
// on average; references and iterators stay valid until their own entry is erased.

#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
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
        index_.swap(other.index_);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        index_.clear();
        entries_.clear();
    }

    iterator find(const K& key) {
        auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : found->second;
    }
    const_iterator find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return index_.contains(key); }
    std::size_t count(const K& key) const { return index_.count(key); }

    // The value of the key, added at the end with a default value when missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    // Throws std::out_of_range for a missing key; use find() where a key may be absent.
    V& at(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("OrderedMap::at: missing key");
        return found->second->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Adds the key at the end unless present; the bool says whether it was added.
    template <typename... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        auto found = index_.find(key);
        if (found != index_.end()) return {found->second, false};
        entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        iterator added = std::prev(entries_.end());
        index_.emplace(key, added);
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
        auto found = index_.find(key);
        if (found == index_.end()) return 0;
        entries_.erase(found->second);
        index_.erase(found);
        return 1;
    }
    iterator erase(const_iterator position) {
        index_.erase(position->first);
        return entries_.erase(position);
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    void RebuildIndex() {
        index_.clear();
        for (iterator it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
    }

    std::list<value_type> entries_;
    std::unordered_map<K, iterator, Hash> index_;
};

}  // namespace engine
