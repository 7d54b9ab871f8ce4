#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace corvanth {

// Texts by key in one JSON file, rewritten atomically at each change. A file that cannot be read
// is set aside as "<name>.damaged", never overwritten. Not for secrets.
class KeyValueStore {
 public:
  explicit KeyValueStore(std::filesystem::path file);

  // Empty when never set.
  std::string Get(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);

 private:
  void SetAside(std::string_view reason);
  void Save() const;

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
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
