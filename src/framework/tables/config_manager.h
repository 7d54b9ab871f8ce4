#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "base/token.h"
#include "framework/tables/table.h"

namespace corvanth {

// The table store. A table is loaded on first use, shared, immutable, and dropped when idle; its
// holders keep their copy. One that is missing or broken is logged once and reads as empty.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ConfigManager] attempt to create singleton twice!";

  static constexpr double kIdleSeconds = 1200;

  ConfigManager();

  // Never null. A model keeps a Table<T> instead.
  template <NamedTable T>
  static std::shared_ptr<const T> GetAutoConfig() {
    return GetConfig<T>(T::kTable);
  }

  // Never null. For tables of one form under many names.
  template <typename T>
  static std::shared_ptr<const T> GetConfig(const TableName& name) {
    const auto make = []() -> std::shared_ptr<void> { return std::shared_ptr<T>(new T{}); };
    return std::static_pointer_cast<const T>(Instance().Get(name, TypeOf<T>(), make));
  }

  template <typename T>
  static std::shared_ptr<const T> GetAutoItemConfig(std::string_view name) {
    return GetConfig<T>({name, TableFolder::kItem});
  }

  template <typename T>
  static std::shared_ptr<const T> GetUiConfig(std::string_view name) {
    return GetConfig<T>({name, TableFolder::kLayouts});
  }

  // Null for a scene that is not in the scene list, or whose table cannot be read.
  template <typename T>
  static std::shared_ptr<const T> GetSceneConfig(int scene_id) {
    if (!IsListedScene(scene_id)) return nullptr;
    const std::string file = Format("scene_%d", scene_id);
    // Placements may carry fields for readers of their own.
    const TableName name{.name = file, .folder = TableFolder::kScenes, .partial = true};
    std::shared_ptr<const T> table = GetConfig<T>(name);
    return Instance().IsBroken(name, TypeOf<T>()) ? nullptr : table;
  }

  // A role's skill row decides before a monster's.
  static bool IsAoeSkill(int skill_id);

  // The next request reads the file again.
  void ReloadAutoLogicConfig(std::string_view name);
  void ReloadAll();

 private:
  using Key = std::pair<std::string, const TypeInfo*>;
  using Maker = std::shared_ptr<void> (*)();

  struct Entry {
    std::shared_ptr<const void> cfg;
    double time = 0;
    bool is_broken = false;
    bool stays_loaded = false;
  };

  static bool IsListedScene(int scene_id);
  bool IsBroken(const TableName& name, const TypeInfo& type) const;
  std::shared_ptr<const void> Get(const TableName& name, const TypeInfo& type, Maker make);
  Entry Load(const TableName& name, const TypeInfo& type, Maker make);
  void TimerCallback();

  std::map<Key, Entry> cfg_list_;
  std::set<std::string> reported_;
  Token timer_quest_;
};

// A model's table: fetched on first use and then kept, so pointers to rows last as long as it does.
//   Table<LanternTable> table_;   ...   At(table_->level, level - 1)
template <typename T>
class Table {
 public:
  const T& operator*() const {
    if (!table_) table_ = ConfigManager::GetAutoConfig<T>();
    return *table_;
  }
  const T* operator->() const { return &**this; }

 private:
  mutable std::shared_ptr<const T> table_;
};

}  // namespace corvanth
