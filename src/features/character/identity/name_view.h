#pragma once

#include "features/common/name_prompt.h"

namespace corvanth {

// The same for the main role's guild.
class RoleRenameGuildView : public NamePrompt {
 public:
  RoleRenameGuildView();

 private:
  std::string ConfirmText(const std::string& name) const override;
  void SendRenameHandler(const std::string& name) override;
};

// Asks the server where another player is.
class RoleTrace : public NamePrompt {
 public:
  RoleTrace();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  std::optional<std::string> FaultOf(const std::string&) const override { return std::nullopt; }
  std::string ConfirmText(const std::string& name) const override;
  void SendRenameHandler(const std::string& name) override;

  void OpenEnemyList();
};

}  // namespace corvanth
