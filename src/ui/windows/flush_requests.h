#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace corvanth {

// The key that asks for a full redraw.
inline constexpr std::string_view kFlushAll = "all";

// Names a partial redraw that carries a value. Of several requests in one frame the last value
// wins, unless T is a set or a map: those are merged entry by entry.
//   inline constexpr FlushKey<std::set<int>> kBagSlotsChanged{"itemdata_change"};
template <typename T>
struct FlushKey {
  using Value = T;

  std::string_view name;
};

// What has been asked of one tab since its last redraw.
class FlushRequests {
 public:
  bool All() const { return Has(kFlushAll); }
  bool Has(std::string_view key) const { return values_.contains(key); }

  // Null when the key was not asked for.
  template <typename T>
  const T* Get(const FlushKey<T>& key) const {
    const auto found = values_.find(key.name);
    return found == values_.end() ? nullptr : std::any_cast<T>(&found->second);
  }

  void Add(std::string_view key) { values_.try_emplace(std::string(key)); }

  template <typename T>
  void Add(const FlushKey<T>& key, typename FlushKey<T>::Value value) {
    std::any& held = values_[std::string(key.name)];
    if constexpr (requires { typename T::key_type; }) {
      if (T* earlier = std::any_cast<T>(&held)) value.merge(*earlier);
    }
    held = std::move(value);
  }

 private:
  std::map<std::string, std::any, std::less<>> values_;
};

}  // namespace corvanth
