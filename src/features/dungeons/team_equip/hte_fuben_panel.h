#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "base/handle.h"
#include "base/token.h"
#include "framework/tables/team_equip_tables.h"
#include "protocol/team_equip_fb.h"
#include "ui/layout/xui.h"

namespace corvanth {

// The high team equipment dungeon's panel while a party fights its boss: the boss, the wave, the
// boss's grade in its colour and when it rises next, and a banner each time it rises.
class HteFubenPanel : public LayoutPanel {
 public:
  static constexpr const char* kCountDownKey = "hte_fuben_countdown";
  static constexpr int kTopGrade = 4;
  static constexpr double kBannerSeconds = 3;
  // "RRGGBB" of each grade, from 0.
  static constexpr std::array<const char*, kTopGrade + 1> BOSS_LEVEL_COLOR = {
      "01ab24", "0178fe", "df22e7", "ffaa00", "df140f"};

  // The row of a boss layer, null when the table lacks it.
  using BossSource = std::function<const HighTeamEquipFbTable::Layer*(int layer)>;

  explicit HteFubenPanel(BossSource boss);
  ~HteFubenPanel() override;

  // Keeps the record and redraws from it.
  void SetData(const SCYuanGuFBInfo& info);
  void OnFlush();
  // The grade banner; a newer grade replaces the one showing and its 3 s start again.
  void ShowLevelTips(int grade);

  // "RRGGBB" of a grade from 0 to 4; grades past either end take the nearest.
  static std::string GradeColor(int grade);
  // The grade that rises next: one above, but never past the top.
  static int NextGrade(int grade) { return grade > kTopGrade - 1 ? kTopGrade : grade + 1; }

 private:
  void FlushTimer(const SCYuanGuFBInfo& info, double now);
  bool HasTimer() const;
  void UpdateCallBack(double elapsed, double total, int next);
  void CompleteCallBack();
  std::string TimerText(double left, int next) const;

  BossSource boss_;
  std::optional<SCYuanGuFBInfo> param_;
  Handle<Node> banner_;
  Token count_down_;
  Token level_change_delay_;
};

}  // namespace corvanth
