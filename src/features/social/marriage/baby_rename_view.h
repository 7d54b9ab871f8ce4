#pragma once

#include <optional>
#include <string>

#include "features/common/role_rename.h"
#include "protocol/marry_baby.h"

namespace corvanth {

class MarryBabyData;

// Names the couple's selected born baby. The rules are the role's, but the length counts
// characters only.
class BabyRenameView : public RoleRename {
 public:
  static constexpr int kMostCharacters = kBabyNameMostCharacters;

  explicit BabyRenameView(const MarryBabyData& babies);

  // The baby's place from 0; nothing goes for an empty name.
  static void SendRenameHandler(int index, const std::string& name);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  std::optional<std::string> FaultOf(const std::string& name) const override;
  std::string ConfirmText(const std::string& name) const override;
  // The baby is the one selected when the name is confirmed; with none, nothing is asked.
  void OnConfirmRenameHandler() override;
  // A name alone goes to the baby selected now.
  void SendRenameHandler(const std::string& name) override;

  const MarryBabyData& babies_;
};

}  // namespace corvanth
