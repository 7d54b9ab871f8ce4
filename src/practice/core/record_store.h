#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"

namespace corvanth::practice {

// A FIELDS record that is saved under a name of its own.
template <typename T>
concept SavedRecord = Record<T> && requires {
  { T::kSaveName } -> std::convertible_to<std::string_view>;
};

// The features' saved records. One is typed on first use; the others pass through untouched.
class RecordStore {
 public:
  // A saved form that could not be read. Its record starts anew, so the owner keeps this aside
  // before the next save writes over it.
  struct Unreadable {
    std::string name;
    Json saved;
    std::string fault;
  };

  // `init` runs on a record that has never been saved, or whose saved form no longer fits.
  template <SavedRecord T, typename Init>
  T& Get(Init init) {
    if (void* live = FindLive(T::kSaveName, TypeOf<T>())) return *static_cast<T*>(live);
    const auto record = std::make_shared<T>();
    if (!Adopt(T::kSaveName, record, TypeOf<T>())) {
      *record = T{};
      init(*record);
    }
    return *record;
  }

  // Brings `saved` up to date with the records in use.
  void Sync();
  // The saved forms found unreadable since the last call.
  std::vector<Unreadable> TakeUnreadable() { return std::exchange(unreadable_, {}); }

  std::map<std::string, Json, std::less<>> saved;

 private:
  struct Live {
    std::shared_ptr<void> record;
    const TypeInfo* type = nullptr;
  };

  void* FindLive(std::string_view name, const TypeInfo& type) const;
  // Says whether the record was filled from its saved form.
  bool Adopt(std::string_view name, std::shared_ptr<void> record, const TypeInfo& type);

  std::map<std::string, Live, std::less<>> live_;
  std::vector<Unreadable> unreadable_;
};

}  // namespace corvanth::practice
