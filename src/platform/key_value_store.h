#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace corvanth {

// Texts by key in one JSON file, rewritten atomically at each change. Two programs may share the
// file: a change is made to what the file holds at that moment, under a lock, so neither loses
// the other's keys. A file that cannot be read is set aside as "<name>.damaged", never overwritten.
// Not for secrets.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path file);

  // Empty when never set.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  // Null to remove the key.
  void Change(std::string_view key, const std::string* value);
  // What the file holds, or nothing when there is no file or it had to be set aside.
  std::optional<Values> Load();
  void SetAside(std::string_view reason);
  void Save() const;

  std::filesystem::path file_;
  Values values_;
  bool writable_ = true;
};

// The device's persistent values: the last account, the audio switches.
class DeviceStore : public KeyValueStore, public Singleton<DeviceStore> {
 public:
  using KeyValueStore::KeyValueStore;
};

// Small notes that features keep between runs: "seen this hint", "don't ask again".
class CookieStore : public KeyValueStore, public Singleton<CookieStore> {
 public:
  using KeyValueStore::KeyValueStore;
};

}  // namespace corvanth
