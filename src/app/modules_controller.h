#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/controller_table.h"
#include "base/singleton.h"

namespace corvanth {

// Owns the feature controllers: makes them in the table's order and deletes them in reverse.
class ModulesController : public Singleton<ModulesController> {
 public:
  explicit ModulesController(std::span<const ControllerEntry> table = ControllerTable());
  ~ModulesController();

  const std::vector<std::unique_ptr<BaseController>>& GetCtrlList() const { return ctrl_list_; }

 private:
  void CreateControllers(std::span<const ControllerEntry> table);
  void DeleteControllers();

  std::vector<std::unique_ptr<BaseController>> ctrl_list_;
};

}  // namespace corvanth
