#pragma once

#include <array>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class GuildBattleRankedData;
class ProgressBar;
class RichText;

// The in-scene view of the ranked guild battle: both sides' scores, the player's contribution,
// machine points and score, the next reward stage, an explanation page, the two war-machine
// buttons with their preparation bar, and a button that walks to the attack point.
class GuildBattleRankedView : public XuiBaseView {
 public:
  static constexpr double kPreparationSeconds = 5;
  static constexpr int kNoStageShown = 10000;
  static constexpr int kNoMachine = 0;

  explicit GuildBattleRankedView(const GuildBattleRankedData& data);
  ~GuildBattleRankedView() override;

  void OnClickMachine(int machine_type);
  void CancelPreparation();
  void Update(double now, double elapsed);

  int PreparationType() const { return preparation_machine_type_; }
  double PreparationTime() const { return preparation_machine_time_; }
  int RoleMachineType() const { return role_machine_type_; }
  bool IsInfoShown() const { return is_show_view_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void PlaceNodes();
  void FillExplain();
  void FlushStage();
  void SetPreparation(int machine_type);
  void SlideInfo();
  void ToggleSkills();
  static void GoToAttackPoint();

  const GuildBattleRankedData& data_;
  std::array<Handle<BaseCell>, 3> cells_;
  Handle<ProgressBar> bar_;
  Token update_;
  bool is_show_view_ = true;
  bool is_show_skill_ = true;
  int reward_fetch_stage_ = kNoStageShown;
  int role_machine_type_ = kNoMachine;
  int preparation_machine_type_ = kNoMachine;
  double preparation_machine_time_ = 0;
};

}  // namespace corvanth
