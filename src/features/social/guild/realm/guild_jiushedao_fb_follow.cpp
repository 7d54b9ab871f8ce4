/*
 * Shows the forbidden ground's progress and rewards in a side panel and slides it past the left
 * edge and back. The numbers come from GuildRealmState, the rewards and the box total from
 * GuildData; the panel itself keeps only the fold state and handles to its cells. Loading places
 * the cells, and showing puts the root where the fold state says and then flushes. RootAt serves
 * both that direct placement and the slide, so the two end at the same spot.
 */
#include "features/social/guild/realm/guild_jiushedao_fb_follow.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/realm/guild_realm_state.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr float kCellScale = 0.95F;
constexpr float kFoldScale = 0.9F;
constexpr double kSlideSeconds = 0.5;
constexpr float kFoldedDegrees = -180;

}  // namespace

GuildJiuSheDaoFBFollow::GuildJiuSheDaoFBFollow(const GuildData& data, const GuildRealmState& state)
    : XuiBaseView({.name = "GuildJiuSheDaoFBFollowView",
                   .config_tab = {{"guild_realm_ui_cfg", "layout_guild_jiushedao"}},
                   .is_modal = false,
                   .can_penetrate = true}),
      data_(data),
      state_(state) {}

// Defaulted here because the header only declares BaseCell, which the handles refer to.
GuildJiuSheDaoFBFollow::~GuildJiuSheDaoFBFollow() = default;

void GuildJiuSheDaoFBFollow::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  folded_ = false;
  Sprite& arrow = Image("img_fold");
  arrow.SetPicture(ResPath::GetMainui("task_btn_left"));
  arrow.SetScale(kFoldScale);
  for (int i = 1; i <= kCells; ++i) {
    BaseCell& box = Place<BaseCell>(Format("ph_boxcell_%d", i));
    BaseCell& boss = Place<BaseCell>(Format("ph_bosscell_%d", i));
    for (BaseCell* cell : {&box, &boss}) {
      cell->SetScale(kCellScale);
      // Hidden until FlushCells has an item for it, so missing rewards leave no empty frames.
      cell->SetVisible(false);
    }
    box_cells_.emplace_back(box);
    boss_cells_.emplace_back(boss);
  }
  OnClick("img_fold", [this] { Fold(); });
}

void GuildJiuSheDaoFBFollow::ReleaseCallBack() {
  // Loading appends to these vectors, so they are emptied here to keep old handles out of the next
  // set.
  box_cells_.clear();
  boss_cells_.clear();
  folded_ = false;
}

Vec2 GuildJiuSheDaoFBFollow::RootAt(float left) const {
  const Size screen = RenderUnit::Instance().GetSize();
  const Size size = GetRootNode()->ContentSize();
  const float top = screen.height / 2 + size.height / 2;
  // The point is the root's middle. On a screen 640 high, a root of 200 by 300 with left 0 has its
  // top at 470 and stands at 100, 320.
  return {left + size.width / 2, top - size.height / 2};
}

float GuildJiuSheDaoFBFollow::PanelWidth() const { return GetNode("img9_bg").ContentSize().width; }

void GuildJiuSheDaoFBFollow::ShowIndexCallBack(int) {
  Node* root = GetRootNode();
  // A slide still running would otherwise move the root away from the position set next.
  root->StopAllActions();
  root->SetPosition(RootAt(folded_ ? -PanelWidth() : 0));
  Flush();
}

void GuildJiuSheDaoFBFollow::OnFlush(const FlushRequests&, int) {
  Text("lbl_boss_hp").Set(Format("%d%%", state_.GetJiuSheDaoFBBossHpPer()));
  Text("lbl_get_box")
      .Set(Format("%d/%d", state_.GetJiuSheDaoFBHasTakenBox(), data_.GetJiuSheDaoFBBoxNum()));
  Text("lbl_reborn").Set(Format("%d", state_.GetJiuSheDaoFBHasPassedCount()));
  FlushCells();
}

// A cell without an item keeps what it showed before.
void GuildJiuSheDaoFBFollow::FlushCells() {
  const auto [boxes, drops] = data_.GetJiuSheDaoFBReward();
  const auto fill = [](std::vector<Handle<BaseCell>>& cells,
                       const std::vector<ItemDataWrapper>& items) {
    // The shorter list sets the end: with three cells, two items leave the third cell alone, and a
    // fourth item is not shown.
    for (size_t k = 0; k < cells.size() && k < items.size(); ++k) {
      BaseCell* cell = cells[k].Get();
      if (cell == nullptr) continue;
      cell->SetData(items[k]);
      cell->SetVisible(true);
    }
  };
  fill(box_cells_, boxes);
  fill(boss_cells_, drops);
}

// The arrow turns with each press; the panel slides off by its own width and back.
void GuildJiuSheDaoFBFollow::Fold() {
  folded_ = !folded_;
  Image("img_fold").SetRotation(folded_ ? kFoldedDegrees : 0);
  Node* root = GetRootNode();
  const float left = folded_ ? -PanelWidth() : 0;
  // A second press during the slide drops the first one, and the panel turns back from where it
  // is.
  root->StopAllActions();
  root->RunAction(actions::MoveTo(kSlideSeconds, RootAt(left)));
}

}  // namespace corvanth
