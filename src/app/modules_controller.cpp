/*
 * Sets up the two UI managers, then the controllers, and starts the login last, when every
 * controller exists.
 */
#include "app/modules_controller.h"

#include "features/login/login_controller.h"
#include "framework/base_controller.h"

namespace corvanth {

ModulesController::ModulesController(std::span<const ControllerEntry> table, bool starts_login) {
  // A second copy stays empty, so its destructor has nothing to delete.
  if (TryInstance() != this) return;
  ui_instance_mgr_.emplace();
  avatar_mgr_.emplace();
  CreateControllers(table);
  if (!starts_login) return;
  if (LoginController* login = LoginController::TryInstance()) login->StartLogin();
}

ModulesController::~ModulesController() { DeleteControllers(); }

void ModulesController::CreateControllers(std::span<const ControllerEntry> table) {
  for (const ControllerEntry& entry : table) {
    if (entry.make) ctrl_list_.push_back(entry.make());
  }
}

void ModulesController::DeleteControllers() {
  // EndRegistrations runs while the controller and those made before it still exist; pop_back then
  // destroys it.
  for (; !ctrl_list_.empty(); ctrl_list_.pop_back()) ctrl_list_.back()->EndRegistrations();
}

}  // namespace corvanth
