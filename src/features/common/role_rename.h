#pragma once

#include <string>

#include "features/common/name_prompt.h"

namespace corvanth {

// Gives the main role a new name, for a name scroll. Other names that follow the same rules, such
// as a baby's, derive from it.
class RoleRename : public NamePrompt {
 public:
  RoleRename();

 protected:
  RoleRename(std::string title, std::string prompt);

 private:
  std::string ConfirmText(const std::string& name) const override;
  void SendRenameHandler(const std::string& name) override;
};

}  // namespace corvanth
