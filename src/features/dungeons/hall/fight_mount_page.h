#pragma once

#include <array>

#include "base/handle.h"
#include "framework/tables/fight_mount_tables.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class FuBenPanelData;
class FuBenPanelCtrl;

// One level of the war-mount dungeon: its boss, name, requirement, stars and lock.
class FightMountFbitemRender : public UnmarkedRender<FightMountFbTable::Level> {
 public:
  // Reads the requirement, stars and lock again: passes and role level move them.
  void FlushItemIconLock();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

// The levels in order; a closed level cannot be selected.
using FmFuBenListView = ListView<FightMountFbitemRender>;

// The hall's war-mount tab: levels that open in order, the chosen level's rewards, entries of the
// day, and buying and sweeping through the hall's common dialogs.
class FightMountPage : public TabPage {
 public:
  static constexpr int kRewardCells = 3;

  FightMountPage(FuBenPanelCtrl& ctrl, FuBenPanelData& data) : ctrl_(ctrl), data_(data) {}

  // The level chosen; -1 before any.
  int SelectedLayer() const { return fight_mount_layer; }
  void GoToFightMountFb();
  void OnClinkFightMountFbBuyHandler();
  void OnClinkSaoDangFightMountFb();

 private:
  void LoadCallBack() override { InitFightMountView(); }
  void OnFlush(const FlushRequests&) override { OnFlushFightMountView(); }
  void ReleaseCallBack() override { DeleteFightMountView(); }

  void InitFightMountView();
  void OnFlushFightMountView();
  void DeleteFightMountView();
  void CreateFightMountFbCells();
  void CreateFightMountFbList();
  void OnFightMountFbCallBack(const FightMountFbTable::Level& row);
  void SelectDefaultLevel();
  void FightMountAddCountBtnEffect();

  FuBenPanelCtrl& ctrl_;
  FuBenPanelData& data_;
  int fight_mount_layer = -1;
  std::array<Handle<BaseCell>, kRewardCells> fight_mount_cells;
  Handle<FmFuBenListView> fightmount_fb_list;
  Handle<AnimateSprite> fightmount_btn_effect;
};

}  // namespace corvanth
