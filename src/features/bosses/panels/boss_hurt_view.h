#pragma once

#include "base/handle.h"
#include "features/bosses/boss_hurt_records.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BossData;
class ProgressBar;

// One place of the ranking: its number, the player and the share of the boss's health.
class BossHurtItemRender : public BaseRender<WorldBossHurtRank> {
 protected:
  void OnFlush() override;
};

// A world boss fight at the screen's left: the boss's health, the damage ranking, the role's
// own share, and a way out to the scene's door. An arrow points at the ranking while the boss
// shows no health.
class BossHurtView : public XuiBaseView {
 public:
  explicit BossHurtView(BossData& data);
  ~BossHurtView() override;

  // The boss whose fight it shows; nothing means none.
  void SetHurtViewBossID(std::optional<int> boss_id);
  void MoveArrowState(bool on);
  bool IsArrowOn() const { return arrow_on_; }
  // The first door of the scene, or (0, 0) when it has none.
  static TilePos CalcSceneDoorPos();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void CreateHurtList();
  void FlushHurtListShow();
  void FlushUserHurtShow();
  void OnClickBtnOut();

  BossData& data_;
  int boss_id_ = 0;
  bool arrow_on_ = false;
  Handle<Node> arrow_holder_;
  Handle<ProgressBar> hp_bar_;
  Handle<ListView<BossHurtItemRender>> hurt_list_;
};

// A roll of dice over a boss's drop, right of the screen's centre: the best roll, the role's own
// and ten seconds to go. The dice shake when tapped; the server rolls.
class BossDiceView : public XuiBaseView {
 public:
  static constexpr double kRollSeconds = 10;

  BossDiceView();
  ~BossDiceView() override;

  void SetData(const WorldBossThrowDiceInfo& record);
  const WorldBossThrowDiceInfo& Record() const { return record_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ReleaseCallBack() override;
  void OnClickBtnDice();
  void UpdateDiceDaojishi();
  void UpdataDiceTime(double seconds_left);
  void CompleteTime();
  void CloseViewHandler();

  WorldBossThrowDiceInfo record_;
  Handle<ProgressBar> time_bar_;
  Token count_down_;
};

}  // namespace corvanth
