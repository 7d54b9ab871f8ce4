#include "features/dungeons/results/fu_ben_star_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/results/result_painting.h"
#include "features/hud/hud.h"
#include "framework/audio/audio_manager.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"

namespace corvanth {
namespace {

constexpr float kCellStep = 100;
constexpr int kStarEffect = 3200;
constexpr double kStarFrame = 0.17;
constexpr double kNextStarSeconds = 0.5;
constexpr int kWinEffect = 10019;
constexpr double kWinEffectFrame = 0.17;
// The HUD's dungeon icon counts down this long once the result shows.
constexpr double kIconCountDownSeconds = 10;
// A failed result stands aside of the panel's place, a passed one a little above it.
constexpr Vec2 kFailedShift{-60, 60};
constexpr Vec2 kPassedShift{0, 20};

}  // namespace

FuBenStarView::FuBenStarView()
    : XuiBaseView({.name = "FuBenStarView",
                   .config_tab = {{"fuben_ui_cfg", "layout_fuben_star"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void FuBenStarView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("layout_fuben_star", [this] { Close(); });
}

void FuBenStarView::ShowIndexCallBack(int) {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  Hud::CountDownDungeonIcon(TimeCtrl::GetServerTime() + kIconCountDownSeconds);
  if (!pass_) return;
  const CommonPassVo pass = *pass_;
  ShowTips(pass);
  ShowTitle(pass);
  ShowRewards(pass);
  ShowRolePainting(GetNode("ph_role"));
  ShowStarSlots(pass.star >= 1);
  if (pass.star >= 1) ShowStar(1, pass.star);
  PlacePanel(pass);
}

void FuBenStarView::ShowTips(const CommonPassVo& pass) {
  const std::string* tips[] = {&pass.tip1, &pass.tip2, &pass.tip3};
  for (int i = 0; i < 3; ++i) {
    const std::string& tip = *tips[i];
    Rich(Format("rich_tips_%d", i + 1)).Set(tip);
    Show(Format("img_line_%d", i + 1), !tip.empty());
  }
  Show("rich_tips_1", !pass.tip1.empty());
}

void FuBenStarView::ShowTitle(const CommonPassVo& pass) {
  const bool passed = pass.is_pass == 1;
  const char* title = passed ? "fuben_win_title" : "fuben_lose_title";
  Image("img_title").SetPicture(ResPath::GetBigPainting(title));
  if (!win_effect_ && passed) {
    Node& holder = GetNode("ph_win_effect");
    AnimateSprite& effect = holder.Add<AnimateSprite>(
        ResPath::GetEffectAnimPath(kWinEffect), AnimOptions{.frame_interval = kWinEffectFrame});
    effect.SetPosition(holder.ContentSize().Center());
    win_effect_ = effect;
  }
  if (AnimateSprite* effect = win_effect_.Get()) effect->SetVisible(passed);
}

// The row is centred on its placeholder for the number of listed items; an item without an id
// keeps its place but shows no cell.
void FuBenStarView::ShowRewards(const CommonPassVo& pass) {
  Node& row = GetNode("ph_rewards");
  const int listed = static_cast<int>(std::min<size_t>(pass.reward_list.size(), kMaxCells));
  const Vec2 centre = row.ContentSize().Center();
  for (int i = 0; i < kMaxCells; ++i) {
    if (static_cast<int>(cells_.size()) <= i) cells_.push_back(row.Add<BaseCell>());
    BaseCell* cell = cells_[i].Get();
    if (cell == nullptr) continue;
    const bool shown = i < listed && pass.reward_list[i].item_id != 0;
    cell->SetVisible(shown);
    if (!shown) continue;
    cell->SetAnchor({0.5, 0.5});
    cell->SetPosition(centre + Vec2{kCellStep * (static_cast<float>(i) - (listed - 1) / 2.0f), 0});
    cell->SetData(pass.reward_list[i]);
  }
}

// The empty slots under the stars stand only for a run that is rated: a run with no stars, such
// as a climbing tower floor, shows none, rather than three unearned ones after a quick clear.
void FuBenStarView::ShowStarSlots(bool rated) {
  for (int k = 1; k <= kMaxStars; ++k) Show(Format("img_star_slot_%d", k), rated);
}

// Star k shows, then the next follows half a second later while stars are left.
void FuBenStarView::ShowStar(int k, int stars) {
  if (k > kMaxStars || k > stars) return;
  Handle<AnimateSprite>& slot = stars_[k - 1];
  if (!slot) {
    Node& point = GetNode(Format("ph_star_%d", k));
    AnimateSprite& star = point.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kStarEffect),
                                                   AnimOptions{.frame_interval = kStarFrame});
    star.SetPosition(point.ContentSize().Center());
    slot = star;
  }
  slot->SetVisible(true);
  if (stars >= k + 1 && k + 1 <= kMaxStars) {
    next_star_ = GlobalTimerQuest::AddDelayTimer([this, k, stars] { ShowStar(k + 1, stars); },
                                                 kNextStarSeconds);
  }
}

void FuBenStarView::PlacePanel(const CommonPassVo& pass) {
  EditSettings().offset = pass.is_pass == 1 ? kPassedShift : kFailedShift;
  Roots().Arrange(Settings());
}

void FuBenStarView::CloseCallBack(CloseReason) {
  pass_.reset();
  next_star_.Reset();
  for (const Handle<AnimateSprite>& star : stars_) {
    if (AnimateSprite* shown = star.Get()) shown->SetVisible(false);
  }
}

void FuBenStarView::ReleaseCallBack() {
  cells_.clear();
  stars_ = {};
  win_effect_ = nullptr;
}

}  // namespace corvanth
