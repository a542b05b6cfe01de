// Short forms of the searches that game code makes all the time.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace fh {

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// The first element whose member has this value, or null: `FindBy(gates, &GateSetting::ID, 3)`.
template <class List, class Member, class Key>
auto* FindBy(List& list, Member member, const Key& key) {
  const auto found = std::ranges::find(list, key, member);
  return found == std::end(list) ? nullptr : &*found;
}

// Whether two elements, or two of their members, are equal: `HasRepeats(gates, &GateSetting::ID)`.
template <class List, class Projection = std::identity>
bool HasRepeats(const List& list, Projection projection = {}) {
  for (auto item = std::begin(list); item != std::end(list); ++item) {
    const auto is_repeat = [&](const auto& other) {
      return std::invoke(projection, other) == std::invoke(projection, *item);
    };
    if (std::find_if(std::next(item), std::end(list), is_repeat) != std::end(list)) return true;
  }
  return false;
}

// For an index that comes from a table, and may lie outside the list.
template <class List>
typename List::value_type ItemOr(const List& list, int index, typename List::value_type fallback) {
  return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

template <class Map>
typename Map::mapped_type ValueOrZero(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace fh
