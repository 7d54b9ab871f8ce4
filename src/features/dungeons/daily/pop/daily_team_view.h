#pragma once

#include <optional>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The team dungeon that a room is made for.
struct DailyTeamRecord {
  int team_type = 0;
};

// Makes a team dungeon room: an optional lower limit on members' combat power, and whether the
// run starts by itself once the room is full. The two ticks last across openings; a typed limit
// lasts only until the dialog shows again.
class DailyTeamView : public XuiBaseView {
 public:
  DailyTeamView();

  void SetCreateTeamData(DailyTeamRecord record) { record_ = record; }
  bool CapabilityLimitTicked() const { return cap_limit_; }
  bool AutoStartTicked() const { return auto_start_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void AskLimit();
  void OnClickOk();
  void ShowTicks();
  // What the limit label shows; a text that is no number counts as none.
  int64_t ShownLimit() const;

  std::optional<DailyTeamRecord> record_;
  bool cap_limit_ = false;
  bool auto_start_ = false;
};

}  // namespace corvanth
