#pragma once

#include <array>
#include <functional>

#include "base/token.h"
#include "features/common/arenas/follow_slide.h"
#include "features/events/daily_activity/daily_activity_tables.h"
#include "ui/layout/xui.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class BaseCell;
class ZhuXieFollowPanel;

// One task of demon slaying: what to do, how far it is, and what it pays at the role's level.
class ZhuXieFollowTask : public UnmarkedRender<ZhuXieTaskRow> {
 public:
  bool IsTaskCanComplete() const;
  bool HasFetchReward() const;
  void AutoCompleteTask() const;
  void OnClick();

 private:
  void CreateChild() override;
  void OnFlush() override;
  static void AutoFindTarget(const ZhuXieTaskRow& row);

  std::array<Handle<BaseCell>, 2> cells_;
  Token auto_walk_;
};

// The scene's boss: its name, the count-down to its next coming, and a walk to it.
class ZhuXieFollowBoss : public LayoutPanel {
 public:
  ZhuXieFollowBoss();
  ~ZhuXieFollowBoss() override;

  void OnFlush();

 private:
  void UpdateCallBack(double elapsed, double total);
  void CompleteCallBack();
  void ClearCD();
  static void WalkToBoss();

  Token count_down_;
  Token alert_;
};

// The follow panel of demon slaying, on the HUD while the player is in its scene: its tasks on one
// tab, its boss on the other. Finished tasks claim their rewards by themselves. Its hide button
// slides it out of sight to the left, leaving a show button at the screen's edge.
class ZhuXieFollow {
 public:
  enum class Task_Type { Gather = 1, Monster = 2, Role = 3 };

  static constexpr Size kSize{280, 300};
  // Where the panel's top stands before the HUD's follow slot takes it: its middle at 0.7 of the
  // screen's height.
  static constexpr float kFromTop = 80;
  static constexpr double kSlideSeconds = 0.3;

  // The list position of the task row tapped last; -1 for none. Kept for the whole game.
  static inline int AutoAcceptTaskIndex = -1;

  ZhuXieFollow() : slide_(kSize.width, kSlideSeconds) {}

  // Does nothing while the panel is built.
  void Init();
  void DestroyTaskView();
  void FlushZhuXieFollowView();
  bool IsBuilt() const { return slide_.Panel() != nullptr; }
  void OnClickLeft() { slide_.SlideOut(); }
  void OnClickRight() { slide_.SlideIn(); }
  void SetVisible(bool visible) { slide_.SetVisible(visible); }
  bool GetVisible() const { return slide_.GetVisible(); }
  // Whether the boss tab's block is shown; false while the panel is not built.
  bool GetBossVisible() const;
  // Redraws the row of that task, when the list holds it.
  void UpdateOneTaskItem(int task_id);

 private:
  FollowSlide slide_;
  Handle<ZhuXieFollowPanel> panel_;
};

// The panel's nodes, inside the follow layout.
class ZhuXieFollowPanel : public LayoutPanel {
 public:
  explicit ZhuXieFollowPanel(std::function<void()> on_hide);

  void UpdateTaskListView();
  void UpdateBossListView() { boss_->OnFlush(); }
  void OnClickBarBtn(int tab);
  void OnClickTask();
  void OnClickBoss();
  void SetBossListVisible(bool visible);
  bool GetBossVisible() const;
  void UpdateOneTaskItem(int task_id);

 private:
  std::vector<ZhuXieTaskRow> SortTask() const;
  void AutoAcceptTask();
  void AutoCompleteTasks();

  Handle<ListView<ZhuXieFollowTask>> list_;
  Handle<ZhuXieFollowBoss> boss_;
  std::array<Handle<BaseCell>, 3> boss_cells_;
};

}  // namespace corvanth
