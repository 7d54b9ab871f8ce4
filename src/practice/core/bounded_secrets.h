#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "base/fields.h"

namespace corvanth::practice {

// Secrets by name, as many as a cap allows: past it the one put longest ago goes, so that callers
// who make up names hold no more than the cap. A name put again is the newest.
class BoundedSecrets {
 public:
  explicit BoundedSecrets(size_t most) : most_(std::max<size_t>(most, 1)) {}

  // The secret now under the name.
  const Secret& Put(const std::string& name, Secret secret) {
    if (!by_name_.insert_or_assign(name, std::move(secret)).second) std::erase(order_, name);
    order_.push_back(name);
    while (order_.size() > most_) {
      by_name_.erase(order_.front());
      order_.pop_front();
    }
    return by_name_.at(name);
  }
  // The secret kept under the name, which becomes the newest; `make()`'s if there was none.
  template <typename Make>
  const Secret& PutIfNone(const std::string& name, Make make) {
    const Secret* kept = Find(name);
    return Put(name, kept ? *kept : make());
  }
  const Secret* Find(const std::string& name) const {
    const auto found = by_name_.find(name);
    return found == by_name_.end() ? nullptr : &found->second;
  }
  size_t Size() const { return by_name_.size(); }

 private:
  size_t most_;
  std::map<std::string, Secret> by_name_;
  std::deque<std::string> order_;  // The names, the oldest first.
};

}  // namespace corvanth::practice
