#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/controller_table.h"
#include "base/singleton.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/ui_instance_mgr.h"

namespace corvanth {

// Owns the feature controllers: makes them in the table's order and deletes them in reverse.
// A module list to load in order before this object is made (a module named twice loading once)
// has nothing to do here: every feature is linked into the program, so there is nothing to load:
// the tables come from the store on first read, and the boot stage has finished before this is
// made (see Client).
class ModulesController : public Singleton<ModulesController> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ModulesController] attempt to create singleton twice!";

  // The login starts once the last controller is made, unless the caller enters the world
  // without signing in.
  explicit ModulesController(std::span<const ControllerEntry> table = ControllerTable(),
                             bool starts_login = true);
  ~ModulesController();

  const std::vector<std::unique_ptr<BaseController>>& GetCtrlList() const { return ctrl_list_; }

 private:
  void CreateControllers(std::span<const ControllerEntry> table);
  void DeleteControllers();

  // The value-object store (VoStore) is the first of the managers and the last to go. It is one of
  // the framework's singletons, so FrameworkServices owns it with the others of its layer; that
  // makes it before the UI manager and the avatar manager and drops it after them, in the same
  // order as owning it here would. Members go in reverse: the avatar manager before the UI one.
  std::optional<UiInstanceMgr> ui_instance_mgr_;
  std::optional<AvatarManager> avatar_mgr_;
  std::vector<std::unique_ptr<BaseController>> ctrl_list_;
};

}  // namespace corvanth
