#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/handle.h"
#include "features/bosses/boss_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// One personal boss in the list: its picture, and its name and level in white when the role may
// enter, in red when it may not yet.
class PerBossItemRender : public BaseRender<BossListRow> {
 protected:
  void OnFlush() override;
  Node* CreateSelectEffect() override;
};

// One attribute of the chosen boss: the key of its name, and its value.
using PerBossAttr = std::pair<std::string, int64_t>;

class PerBossInfoRender : public BaseRender<PerBossAttr> {
 protected:
  void OnFlush() override;
};

// The lobby's personal boss tab: the bosses the role may fight alone, the chosen one's model,
// attributes and drops, the entries left today, and the way in through the ticket dialog.
class PersonalBossPage : public TabPage {
 public:
  static constexpr int kRewardCells = 3;
  static constexpr int kDropCells = 8;

  explicit PersonalBossPage(BossData& data) : data_(data) {}

  // The row chosen at first, from 1: the first whose level is the role's, else the one before
  // the first that the role is too low for, else the last. 0 for an empty list.
  static int DefaultRow(const std::vector<BossListRow>& rows, int role_level);

  int CurrentBossId() const { return cur_boss_id_; }
  void GoToKillPerBoss();

 private:
  void LoadCallBack() override { InitPerBossView(); }
  void OnFlush(const FlushRequests&) override { OnFlushPerBossView(); }
  void ReleaseCallBack() override { DeletePerBossView(); }

  void InitPerBossView();
  void OnFlushPerBossView();
  void DeletePerBossView();
  void CreatePerBossList();
  void CreatePerRareFallItem();
  void CreatePerBossInfoList();
  void CreatePerBossAnim();
  void refreshPerBossList();
  void OnFlushPerBossInfo();
  void refreshPerBossInfo(const BossListRow& row);
  void refreshPerRareFall(const BossListRow& row);
  void refreshPerBossAnim(const BossListRow& row);
  void PerBossLsitSelectCallBack(const BossListRow& row);
  void BrowsePerRareFallRecord();
  void BrowsePerBossInfo();
  void BrowsePerPlayInfo();
  const BossListRow* SelectedRow() const;

  BossData& data_;
  int cur_boss_id_ = 1;
  Handle<ListView<PerBossItemRender>> boss_list_;
  Handle<ListView<PerBossInfoRender>> info_grid_;
  std::array<Handle<BaseCell>, kRewardCells> reward_cells_;
  std::array<Handle<BaseCell>, kDropCells> drop_cells_;
  Handle<AnimateSprite> model_;
  Handle<Node> attr_pane_;
  Handle<Node> drops_pane_;
};

}  // namespace corvanth
