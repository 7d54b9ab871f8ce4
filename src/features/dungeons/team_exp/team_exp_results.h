#pragma once

#include <cstdint>

#include "features/dungeons/team_exp/wu_jin_ji_tan_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// What a lost run brought in, as the lose panel shows it.
struct TeamExpEndData {
  int64_t get_exp = 0;
  int64_t get_coin = 0;
};

// The team experience dungeon's own lose panel: what the run gained, and ways on to bosses, the
// equipment and the sky tower. It closes by itself after its count-down.
class TeamExpFuBenLoseView : public XuiBaseView {
 public:
  TeamExpFuBenLoseView();

  void FbCloseTime(int seconds) { end_time_ = seconds; }
  void SetEndData(const TeamExpEndData& record) { end_data_ = record; }
  void CloseJieMianView();
  // Neither closes the panel.
  static void OpenJumpBoss();
  static void OpenJumpMount();
  void OnChallengeNextMission();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ShowEndTime(int seconds);

  int end_time_ = 0;
  TeamExpEndData end_data_;
};

// The record of a run: its time, kills and experience, with a leave button that counts down.
class TeamExpRecordView : public XuiBaseView {
 public:
  explicit TeamExpRecordView(WuJinJiTanData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void SetLeaveTitle(double seconds_left);
  void OnClickLeave() { Close(); }

  WuJinJiTanData& data_;
};

}  // namespace corvanth
