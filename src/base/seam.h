#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/registration_list.h"

// Seams are how the core asks a feature something without knowing it. The core owns the seam, a
// feature plugs in from its controller's constructor, and the answer is neutral until one does.
// Each seam is named where it is declared, Seam<bool()> is_dialog_open{"is_dialog_open"}, and the
// class that makes it is its owner.

namespace corvanth {

// The seams, hook lists and registries alive on this thread, so that the ledger can show what
// nothing answers yet. Each joins when it is made and leaves when it goes.
class SeamCatalogue {
 public:
  struct Entry {
    std::string owner;  // The class whose constructor made it: "PlaceSeams".
    std::string file;   // Where that constructor is, from src/.
    std::string_view kind;
    std::string_view name;
    bool answered = false;
  };

  // Oldest first.
  static std::vector<Entry> Entries();
};

// What the catalogue knows of every seam.
class SeamBase {
 public:
  SeamBase(const SeamBase&) = delete;
  SeamBase& operator=(const SeamBase&) = delete;

  std::string_view Name() const { return name_; }
  // Whether anything provides, hooks into or is registered with it.
  virtual bool Answered() const = 0;

 protected:
  // The name is a literal: the catalogue keeps it.
  SeamBase(std::string_view kind, std::string_view name, Origin origin);
  ~SeamBase();

  // A second provider, or a second holder of a key, is a fault unless it is an override.
  void ReportRefused(std::string_view what, const Registration* first, Origin second) const;

 private:
  friend class SeamCatalogue;

  std::string_view kind_;
  std::string_view name_;
  Origin origin_;
  SeamBase* older_ = nullptr;
  SeamBase* newer_ = nullptr;
};

// Plugged-in values in the order they were added, known to no catalogue: the parts of the seams
// below.
template <typename T>
class PluggedList {
 public:
  Token Add(T value, Origin origin) {
    return entries_.Add(
        std::make_shared<Registered<T>>(std::move(value), Registration::Kind::kOther, origin));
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

  void ForEach(const std::function<void(T&)>& visit) const {
    FindIf([&](T& value) {
      visit(value);
      return false;
    });
  }

  T* Newest() const {
    T* newest = nullptr;
    FindIf([&](T& value) {
      newest = &value;
      return false;
    });
    return newest;
  }

  const Registration* Oldest() const {
    const Registration* oldest = nullptr;
    entries_.Walk([&](Registration& entry) {
      oldest = &entry;
      return false;
    });
    return oldest;
  }

  bool Empty() const { return entries_.Empty(); }

 private:
  RegistrationList entries_;
};

// Any number of plugged-in values, in the order they were added.
template <typename T>
class SeamList : public SeamBase {
 public:
  explicit SeamList(std::string_view name, Origin origin = Origin::current())
      : SeamList("list", name, origin) {}

  Token Add(T value, Origin origin = Origin::current()) {
    return entries_.Add(std::move(value), origin);
  }

  void ForEach(const std::function<void(T&)>& visit) const { entries_.ForEach(visit); }
  // Stops at the first value that `matches`, and says whether there was one.
  bool FindIf(const std::function<bool(T&)>& matches) const { return entries_.FindIf(matches); }

  bool Empty() const { return entries_.Empty(); }
  bool Answered() const override { return !Empty(); }

 protected:
  SeamList(std::string_view kind, std::string_view name, Origin origin)
      : SeamBase(kind, name, origin) {}

 private:
  PluggedList<T> entries_;
};

// A question put to every plugged-in feature: vetoes, overrides, contributions.
template <typename Signature>
class Hooks;

template <typename R, typename... Args>
class Hooks<R(Args...)> : public SeamList<std::function<R(Args...)>> {
 public:
  explicit Hooks(std::string_view name, Origin origin = Origin::current())
      : SeamList<std::function<R(Args...)>>("hooks", name, origin) {}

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

// A question that one feature answers; with none the answer is R{}. A second provider while the
// first lives is refused and logged as an error. Override replaces the answer on purpose, until
// its token ends.
template <typename Signature>
class Seam;

template <typename R, typename... Args>
class Seam<R(Args...)> : public SeamBase {
 public:
  using Provider = std::function<R(Args...)>;

  explicit Seam(std::string_view name, Origin origin = Origin::current())
      : SeamBase("seam", name, origin) {}

  // An ended token when another provider is there.
  Token Provide(Provider provider, Origin origin = Origin::current()) {
    if (Provided()) {
      ReportRefused("a second provider", providers_.Oldest(), origin);
      return {};
    }
    return providers_.Add(std::move(provider), origin);
  }

  Token Override(Provider provider, Origin origin = Origin::current()) {
    return providers_.Add(std::move(provider), origin);
  }

  bool Provided() const { return !providers_.Empty(); }
  bool Answered() const override { return Provided(); }

  R operator()(Args... args) const {
    const Provider* newest = providers_.Newest();
    if (!newest || !*newest) return R();
    // A copy, so that the provider may end itself while it answers.
    const Provider provider = *newest;
    return provider(std::forward<Args>(args)...);
  }

 private:
  PluggedList<Provider> providers_;
};

// Plugged-in values by key: routes by name, logics by scene type. A second holder of a key while
// the first lives is refused and logged as an error; Override takes the key on purpose.
template <typename Key, typename T>
class Registry : public SeamBase {
 public:
  explicit Registry(std::string_view name, Origin origin = Origin::current())
      : SeamBase("registry", name, origin) {}

  // An ended token when the key is taken.
  Token Register(Key key, T value, Origin origin = Origin::current()) {
    PluggedList<T>& holders = entries_[key];
    if (!holders.Empty()) {
      ReportRefused(Format("a second holder of %s", KeyText(key)), holders.Oldest(), origin);
      return {};
    }
    return holders.Add(std::move(value), origin);
  }

  Token Override(Key key, T value, Origin origin = Origin::current()) {
    return entries_[std::move(key)].Add(std::move(value), origin);
  }

  // Null when nothing is registered. The value lives as long as its token.
  template <typename K>
  T* Find(const K& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second.Newest();
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& [key, values] : entries_) {
      if (!values.Empty()) keys.push_back(key);
    }
    return keys;
  }

  bool Answered() const override {
    for (const auto& [key, values] : entries_) {
      if (!values.Empty()) return true;
    }
    return false;
  }

 private:
  static std::string KeyText(const Key& key) {
    if constexpr (std::is_constructible_v<FormatArg, const Key&>) {
      return Format("'%s'", key);
    } else {
      return "its key";
    }
  }

  std::map<Key, PluggedList<T>, std::less<>> entries_;
};

// Any number of plugged-in values under each key: the listeners of each numbered error.
template <typename Key, typename T>
class KeyedLists : public SeamBase {
 public:
  explicit KeyedLists(std::string_view name, Origin origin = Origin::current())
      : SeamBase("lists", name, origin) {}

  Token Add(Key key, T value, Origin origin = Origin::current()) {
    return lists_[std::move(key)].Add(std::move(value), origin);
  }

  // Null when nothing was ever added under the key.
  template <typename K>
  const PluggedList<T>* Find(const K& key) const {
    const auto found = lists_.find(key);
    return found == lists_.end() ? nullptr : &found->second;
  }

  bool Answered() const override {
    for (const auto& [key, values] : lists_) {
      if (!values.Empty()) return true;
    }
    return false;
  }

 private:
  std::map<Key, PluggedList<T>, std::less<>> lists_;
};

}  // namespace corvanth
