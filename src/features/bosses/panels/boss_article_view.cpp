/*
 * Shows what one field scene drops and flies the role there. SetSeneId() picks the scene, and
 * title, cells and flight each look its row up again through Row(), so they follow the same id.
 * Showing and flushing both end in Redraw(). An id without a row leaves the popup empty and its
 * button without effect.
 */
#include "features/bosses/panels/boss_article_view.h"

#include <cstdlib>

#include "base/format.h"
#include "base/text.h"
#include "features/bosses/boss_ctrl.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/guide_module_name.h"
#include "ui/windows/view_manager.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {

BossArticleView::BossArticleView(BossData& data)
    : XuiBaseView({.name = "BossArticleView",
                   .config_tab = {{"boss_home_ui_cfg", "layout_boss_article"}},
                   .texture_path_list = {"res/xui/boss.png"},
                   .is_modal = true}),
      data_(data) {}

void BossArticleView::SetSeneId(int scene_id) {
  scene_id_ = scene_id;
  Flush();
}

void BossArticleView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int k = 0; k < kCells; ++k) cells_[k] = Place<BaseCell>(Format("ph_article_cell_%d", k + 1));
  OnClick("btn_article_enter", [this] { GoToKillTheYeWai(); });
}

// The first row with the scene's id wins, and null means there is none. The pointer goes into the
// model's list, so callers use it at once and don't keep it.
const YeWaiBossRow* BossArticleView::Row() const {
  for (const YeWaiBossRow& row : data_.GetYeWaiCfg()) {
    if (row.show_scene_id == scene_id_) return &row;
  }
  return nullptr;
}

void BossArticleView::ShowIndexCallBack(int) { Redraw(); }

// A new scene for an open popup redraws it too.
void BossArticleView::OnFlush(const FlushRequests&, int) { Redraw(); }

void BossArticleView::Redraw() {
  // Cleared before the row is looked up, so a shorter drop list, or no row at all, leaves no item
  // of the previous scene behind.
  for (Handle<BaseCell>& cell : cells_) {
    if (cell) cell->ClearData();
  }
  const YeWaiBossRow* row = Row();
  Text("lbl_article_title").Set(row != nullptr ? row->scene_name : std::string());
  if (row == nullptr) return;
  const std::vector<int> drops = SplitInts(row->drop_item_list, "|");
  // A list of "22754|22755" fills two cells and leaves two empty; a fifth drop is not shown.
  for (int k = 0; k < kCells && k < static_cast<int>(drops.size()); ++k) {
    if (cells_[k]) cells_[k]->SetData({.item_id = drops[static_cast<size_t>(k)], .num = 1});
  }
}

// Flies there without undoing what was asked on the way, and puts the boss windows away.
void BossArticleView::GoToKillTheYeWai() {
  const YeWaiBossRow* row = Row();
  if (row == nullptr) return;
  Scene::Instance().GetSceneLogic().FlyToPos({row->show_scene_x, row->show_scene_y},
                                             row->show_scene_id, SceneObjType::Unknown, false);
  ViewManager::Instance().CloseOneView(GuideModuleName::Boss);
  Close();
}

void BossArticleView::ReleaseCallBack() { cells_ = {}; }

}  // namespace corvanth
