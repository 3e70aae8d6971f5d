#pragma once
// A small map that keeps insertion order: the order a hero learned its skills decides the order
// their effects apply, and balance maps are written in the order they were authored.

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) Add(entry.first, entry.second);
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    iterator find(const K& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(_entries.begin(), _entries.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    // Adding a key that is already present is an error, as it is for the dictionaries the data
    // tables are built from.
    V& Add(const K& key, V value) {
        if (contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
        _entries.emplace_back(key, std::move(value));
        return _entries.back().second;
    }

    V& operator[](const K& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }

    V& at(const K& key) {
        auto it = find(key);
        if (it == end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        _entries.erase(it);
        return true;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace engine
