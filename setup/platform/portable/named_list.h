// Items of a registry key (subkeys or values) kept in the order in which
// their names were first given and found by name without regard to case in
// constant time. Every item is a node of its own, so its address stays the
// same while it is in the list (open keys hold such addresses), and the index
// refers to the item's own name instead of holding a copy of it. Most keys
// hold a few items: a short list is searched item by item and gets its index
// only when it grows past kIndexFrom items, which keeps a loaded hive small.
#pragma once

#include <cstddef>
#include <list>
#include <string_view>
#include <unordered_map>

#include "platform/portable/code_page.h"

namespace platform {

// A hash of a name that names equal without regard to case share.
struct FoldedNameHash {
  std::size_t operator()(std::u16string_view name) const {
    std::size_t hash = 14695981039346656037u;  // FNV-1a
    for (const char16_t c : name) {
      hash ^= FoldCase(c);
      hash *= 1099511628211u;
    }
    return hash;
  }
};

struct FoldedNameEqual {
  bool operator()(std::u16string_view a, std::u16string_view b) const { return NamesEqual(a, b); }
};

// `Item` has a name given by `NameOf(item)`, which does not change while the
// item is in the list.
template <typename Item>
class NamedList {
 public:
  using Items = std::list<Item>;

  NamedList() = default;
  // The index points into the nodes, which a move keeps and a copy does not.
  NamedList(const NamedList&) = delete;
  NamedList& operator=(const NamedList&) = delete;
  NamedList(NamedList&&) noexcept = default;
  NamedList& operator=(NamedList&&) noexcept = default;

  Item* Find(std::u16string_view name) {
    const auto position = Position(name);
    return position == items_.end() ? nullptr : &*position;
  }
  const Item* Find(std::u16string_view name) const {
    return const_cast<NamedList*>(this)->Find(name);
  }

  // Adds an item at the end; its name must not be in the list yet.
  Item& Add(Item item) {
    const auto position = items_.insert(items_.end(), std::move(item));
    if (!index_.empty()) {
      index_.emplace(NameOf(*position), position);
    } else if (items_.size() > kIndexFrom) {
      for (auto each = items_.begin(); each != items_.end(); ++each)
        index_.emplace(NameOf(*each), each);
    }
    return *position;
  }

  bool Remove(std::u16string_view name) {
    const auto position = Position(name);
    if (position == items_.end()) return false;
    index_.erase(NameOf(*position));  // before the node that holds its name goes
    items_.erase(position);
    return true;
  }

  void Clear() {
    index_.clear();
    items_.clear();
  }

  const Items& All() const { return items_; }

 private:
  static constexpr std::size_t kIndexFrom = 8;

  typename Items::iterator Position(std::u16string_view name) {
    if (!index_.empty()) {
      const auto found = index_.find(name);
      return found == index_.end() ? items_.end() : found->second;
    }
    for (auto each = items_.begin(); each != items_.end(); ++each) {
      if (NamesEqual(NameOf(*each), name)) return each;
    }
    return items_.end();
  }

  Items items_;
  std::unordered_map<std::u16string_view, typename Items::iterator, FoldedNameHash, FoldedNameEqual>
      index_;
};

}  // namespace platform
