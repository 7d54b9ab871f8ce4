#pragma once

#include <cstdint>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

// How the guild takes new members: by approval, not at all, or at once above a level and a combat
// power. It asks for the guild's record on opening and closes when the server confirms the rule.
class GuildPopSetting : public XuiBaseView {
 public:
  // Which threshold the keypad is asked for.
  enum pop_num_model { level = 1, zhanli = 2 };

  explicit GuildPopSetting(GuildData& data);

  // Radio position 1 to 3, for joining rule position - 1.
  void OnSelectMode(int position);
  // What the keypad gave for a threshold, raised to its least value.
  void OnKeypadValue(pop_num_model model, int64_t value);
  void OnClickSave();
  int CurrentMode() const { return mode_; }

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OpenKeypad(pop_num_model model);
  void ShowThresholds(bool editable, int level, int64_t capability);

  int mode_ = 1;
  int shown_level_ = 0;
  int64_t shown_capability_ = 0;
};

}  // namespace corvanth
