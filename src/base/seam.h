#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/registration_list.h"

// Seams are how the core asks a feature something without knowing it. The core owns the seam, a
// feature plugs in from its controller's constructor, and the answer is neutral until one does.

namespace corvanth {

// Any number of plugged-in values, in the order they were added.
template <typename T>
class SeamList {
 public:
  Token Add(T value, Origin origin = Origin::current()) {
    return entries_.Add(
        std::make_shared<Registered<T>>(std::move(value), Registration::Kind::kOther, origin));
  }

  void ForEach(const std::function<void(T&)>& visit) const {
    FindIf([&](T& value) {
      visit(value);
      return false;
    });
  }

  // Stops at the first value that `matches`, and says whether there was one.
  bool FindIf(const std::function<bool(T&)>& matches) const {
    bool found = false;
    entries_.Walk([&](Registration& entry) {
      found = matches(static_cast<Registered<T>&>(entry).value);
      return !found;
    });
    return found;
  }

  bool Empty() const { return entries_.Empty(); }

 private:
  RegistrationList entries_;
};

// A question put to every plugged-in feature: vetoes, overrides, contributions.
template <typename Signature>
class Hooks;

template <typename R, typename... Args>
class Hooks<R(Args...)> : public SeamList<std::function<R(Args...)>> {
 public:
  // True when any hook answers true.
  bool Any(Args... args) const {
    return this->FindIf([&](auto& hook) { return static_cast<bool>(hook(args...)); });
  }

  // The first answer that is not empty (an optional, a pointer), or an empty one.
  R First(Args... args) const {
    R answer{};
    this->FindIf([&](auto& hook) { return static_cast<bool>(answer = hook(args...)); });
    return answer;
  }

  void CallAll(Args... args) const {
    this->ForEach([&](auto& hook) { hook(args...); });
  }
};

// A question that one feature answers. The newest provider wins; with none the answer is R{}.
template <typename Signature>
class Seam;

template <typename R, typename... Args>
class Seam<R(Args...)> {
 public:
  using Provider = std::function<R(Args...)>;

  Token Provide(Provider provider, Origin origin = Origin::current()) {
    return providers_.Add(std::move(provider), origin);
  }

  bool Provided() const { return !providers_.Empty(); }

  R operator()(Args... args) const {
    Provider newest;
    providers_.ForEach([&](Provider& provider) { newest = provider; });
    return newest ? newest(std::forward<Args>(args)...) : R();
  }

 private:
  SeamList<Provider> providers_;
};

// Plugged-in values by key: routes by name, logics by scene type. The newest of a key wins.
template <typename Key, typename T>
class Registry {
 public:
  Token Register(Key key, T value, Origin origin = Origin::current()) {
    return entries_[std::move(key)].Add(std::move(value), origin);
  }

  // Null when nothing is registered. The value lives as long as its token.
  template <typename K>
  T* Find(const K& key) const {
    T* newest = nullptr;
    if (const auto found = entries_.find(key); found != entries_.end()) {
      found->second.ForEach([&](T& value) { newest = &value; });
    }
    return newest;
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& [key, values] : entries_) {
      if (!values.Empty()) keys.push_back(key);
    }
    return keys;
  }

 private:
  std::map<Key, SeamList<T>, std::less<>> entries_;
};

}  // namespace corvanth
