#pragma once

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

// Founds a guild, paid in coin or with the founding token. The mode chosen last stays for the next
// opening; the controller closes the pop-up once the role belongs to a guild.
class GuildPopCreate : public XuiBaseView {
 public:
  explicit GuildPopCreate(GuildData& data);

  // Mode 1 (coin) or 2 (token), shown and made current.
  void SelectCostIndex(int mode);
  int CurrentMode() const { return create_model_; }

  void OnClickCreate();

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

  int create_model_ = 1;
};

}  // namespace corvanth
