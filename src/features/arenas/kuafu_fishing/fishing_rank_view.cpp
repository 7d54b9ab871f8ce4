/*
 * Slides a score list in and out at the right edge of the screen. The root is anchored at its
 * right edge, and one open flag picks between a shown and a hidden x, both for the animated toggle
 * and for the jump after a resize. Each flush refills the list from the fishing data, which is
 * held by reference and so must outlive the window. Releasing the window drops its handles and
 * resets the flag.
 */
#include "features/arenas/kuafu_fishing/fishing_rank_view.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kTipEffect = 3079;
constexpr int kMedals = 3;
constexpr Vec2 kMedalAt{25, 15};
constexpr float kAboveBottom = 230;

}  // namespace

// Rows are reused, so the medal follows the row's place at each redraw. The first three keep their
// number beneath the medal.
void FishingRankItem::OnFlush() {
  if (!HasData()) return;
  const FishingRankRow& row = GetData();
  // Places count from 1, so rows 1 to 3 wear a medal and row 4 does not.
  const bool has_medal = GetIndex() >= 1 && GetIndex() <= kMedals;
  Node& rank = GetNode("label_rank");
  auto* medal = dynamic_cast<Sprite*>(rank.FindByName("img_medal"));
  // The medal is made the first time a row needs one. A row later reused for a lower place keeps
  // the sprite, hidden, for its next turn.
  if (medal == nullptr && has_medal) {
    medal = &rank.Add<Sprite>();
    medal->SetName("img_medal");
    medal->SetAnchor({0.5F, 0.5F});
    medal->SetPosition(kMedalAt);
  }
  if (medal != nullptr) {
    medal->SetVisible(has_medal);
    if (has_medal) medal->SetPicture(ResPath::GetRankResPath(Format("rank_%d", GetIndex())));
  }
  Text("label_rank").Set(Format("%d", GetIndex()));
  Text("label_name").Set(row.name);
  Text("label_score").Set(Format("%d", row.total_score));
}

FishingRankView::FishingRankView(const FishingData& data)
    : XuiBaseView({.name = "FishingRankView",
                   .config_tab = {{"act_fishing_ui_cfg", "layout_fish_rank_root"}},
                   .texture_path_list = {"res/xui/rank.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {1, 0},
                   .is_async_load = false}),
      data_(data) {}

FishingRankView::~FishingRankView() = default;

float FishingRankView::ShownX() const { return HandleRenderUnit().GetWidth(); }

// Moves the drawer out by exactly the width of its background: on a screen 1334 wide with a
// background of 300, the right edge goes from 1334 to 1634.
float FishingRankView::HiddenX() const { return ShownX() + GetNode("img9_bg").ContentSize().width; }

void FishingRankView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& root = *GetRootNode();
  // Both x positions are those of the right edge, so they hold only with this anchor.
  root.SetAnchor({1, 0});
  root.SetPosition({HiddenX(), kAboveBottom});
  is_open_rank_ = false;
  OnClick("layout_img_btn", [this] { ToggleRank(); });
  Node& tab = GetNode("layout_img_btn");
  AnimateSprite& effect =
      tab.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kTipEffect),
                             AnimOptions{.frame_interval = FrameTime::Decoration, .flip_x = true});
  effect.SetName("img_tip_effect");
  effect.SetPosition(tab.ContentSize().Center());
  tip_effect_ = effect;
  list_ = Place<ListView<FishingRankItem>>("ph_list");
  OnClick("layout_see_rank", [] { FishingCtrl::Instance().OpenRankPanelView(); });
}

void FishingRankView::ResizeCallBack() {
  if (Node* root = GetRootNode()) {
    // A slide still under way would carry the drawer on to a target worked out for the old width,
    // so it is stopped before the position is set.
    root->StopAllActions();
    root->SetPosition({is_open_rank_ ? ShownX() : HiddenX(), kAboveBottom});
  }
}

// Closing while the glow shows puts it out for the rest of the window's life.
void FishingRankView::ToggleRank() {
  Node* root = GetRootNode();
  if (root == nullptr) return;
  is_open_rank_ = !is_open_rank_;
  if (AnimateSprite* effect = tip_effect_.Get()) {
    // The glow is built flipped because the drawer starts closed; from here on its flip follows
    // the flag.
    effect->SetFlipX(!is_open_rank_);
    if (!is_open_rank_ && effect->IsVisible()) effect->SetVisible(false);
  }
  // With the earlier slide stopped, a quick second tap turns the drawer round from wherever it is,
  // and no two moves pull at it together.
  root->StopAllActions();
  root->RunAction(
      actions::MoveTo(kSlideSeconds, {is_open_rank_ ? ShownX() : HiddenX(), kAboveBottom}));
  Image("img_btn_flex").SetPicture(ResPath::GetCommon(is_open_rank_ ? "btn_139" : "btn_138"));
}

void FishingRankView::OnFlush(const FlushRequests&, int) {
  if (ListView<FishingRankItem>* list = list_.Get()) {
    list->SetDataList(data_.GetFishRankList());
    list->JumpToIndex(1);
  }
}

void FishingRankView::ReleaseCallBack() {
  tip_effect_ = {};
  list_ = {};
  // The next build places the drawer off screen, and the flag has to agree with that.
  is_open_rank_ = false;
}

}  // namespace corvanth
