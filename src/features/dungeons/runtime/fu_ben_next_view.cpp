#include "features/dungeons/runtime/fu_ben_next_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "engine/actions/actions.h"
#include "engine/actions/easing.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/dungeons/hall/hall_seams.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/popup_queue.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kStars = 3;
// A star falls from three times its size to its place, rests, and bursts.
constexpr float kStarStartScale = 3;
constexpr double kStarFlySeconds = 0.5;
constexpr double kStarRestSeconds = 0.6;
constexpr int kStarBurstEffect = 96;
constexpr double kStarBurstFrame = 0.03;

bool InTowerScene() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneType() == SceneType::Fb_Welkin;
}

bool IsGuiding() {
  const FunctionGuide* guide = FunctionGuide::TryInstance();
  return guide != nullptr && guide->GetIsGuideing();
}

}  // namespace

FuBenNextView::FuBenNextView()
    : XuiBaseView({.name = "FuBenNextView",
                   .view_name = std::string(GuideModuleName::FuBenNextView),
                   .config_tab = {{"fuben_ui_cfg", "layout_fuben_next"}},
                   .texture_path_list = {"res/xui/fuben.png", "res/xui/fuwen.png"},
                   .is_modal = true}) {}

void FuBenNextView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_win_tuichu", [this] { Exit(); });
  OnClick("btn_win_jixu", [this] { Continue(); });
  cells_.clear();
  for (int i = 1; i <= kCells; ++i) {
    cells_.push_back(Place<BaseCell>(Format("ph_cell_%d", i)));
  }
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::FuBenNextView,
      [this](std::string_view ui_name, const GuideTargets::Params&) -> std::optional<GuideTarget> {
        if (ui_name != GuideUIName::CloseBtn) return std::nullopt;
        return GuideTarget{.node = Handle<Node>(&GetNode("btn_win_tuichu")),
                           .action = [this] { Exit(); }};
      });
}

void FuBenNextView::ShowIndexCallBack(int) {
  if (!pass_) return;
  // A run's result is the player's to read: what the game brings up waits until it is closed.
  UntilClose() += PopupQueue::Instance().HoldBusy();
  ShowRewards(pass_->reward_list);
  ShowCurrencies(*pass_);
  Button("btn_win_jixu").SetEnabled(pass_->is_pass == 1);
  // The tower's floors fly their stars whatever the record says; a daily level that was lost
  // has no way on, so it earns none and its title says so.
  const bool leads_nowhere = !LeadsOn();
  Image("img_title")
      .SetPicture(ResPath::GetFuBen(leads_nowhere ? "word_level_failed" : "word_next_floor"));
  ResetStars();
  if (!leads_nowhere) FlyStar(0);
  StartCountDown();
  // A result shown inside a finished floor takes the player out of it.
  if (InTowerScene()) dungeon::SendLeaveFB();
}

void FuBenNextView::ShowRewards(const RewardList& rewards) {
  RewardList shown;
  for (const ItemDataWrapper& item : rewards) {
    if (item.item_id != 0) shown.push_back(item);
  }
  // The row is centred on what it shows; items past the last cell are left out.
  for (int i = 0; i < kCells; ++i) {
    const bool has_item = i < static_cast<int>(shown.size());
    Show(Format("ph_cell_%d", i + 1), has_item);
    if (BaseCell* cell = cells_[i].Get(); cell != nullptr && has_item) cell->SetData(shown[i]);
  }
  Arrange("layout_rewards");
}

void FuBenNextView::ShowCurrencies(const CommonPassVo& pass) {
  // The essence row shows whenever the floor reports it, 0 included.
  Show("layout_jinghua", pass.jinghua.has_value());
  Text("lbl_jinghua_num").Set(Format("%d", pass.jinghua.value_or(0)));
  const int hunjing = pass.hunjing.value_or(0);
  Show("layout_hunjing", hunjing > 0);
  Text("lbl_hunjing_num").Set(Format("%d", hunjing));
}

void FuBenNextView::ResetStars() {
  Node& layer = GetNode("layout_star");
  for (Handle<Sprite>& star : stars_) {
    if (Sprite* sprite = star.Get()) {
      sprite->StopAllActions();
      sprite->SetVisible(false);
    }
  }
  while (static_cast<int>(stars_.size()) < kStars) {
    Sprite& star = layer.Add<Sprite>(ResPath::GetCommon("start_big"));
    star.SetVisible(false);
    stars_.emplace_back(&star);
  }
}

void FuBenNextView::FlyStar(int index) {
  if (index >= kStars) return;
  Sprite* star = stars_[index].Get();
  if (star == nullptr) return;
  const Node& layer = GetNode("layout_star");
  const Vec2 start{layer.ContentSize().width / 2, layer.ContentSize().height / 2};
  const Vec2 target = GetNode(Format("img_star_%d", index + 1)).Position();
  star->SetPosition(start);
  star->SetScale(kStarStartScale);
  star->SetVisible(true);
  star->RunAction(actions::Sequence({
      actions::Spawn({actions::Ease(actions::MoveTo(kStarFlySeconds, target), easing::SineIn),
                      actions::Ease(actions::ScaleTo(kStarFlySeconds, 1), easing::SineIn)}),
      actions::Delay(kStarRestSeconds),
      actions::Call([this, index, target] {
        ModelAnimate& burst = GetNode("layout_star").Add<ModelAnimate>(ResPath::GetEffectAnimPath);
        burst.SetPosition(target);
        burst.SetFrameInterval(kStarBurstFrame);
        burst.Show(kStarBurstEffect, 1);
        FlyStar(index + 1);
      }),
  }));
}

void FuBenNextView::StartCountDown() {
  CountDownManager::RemoveCountDown(kCountDownKey);
  if (IsGuiding()) {
    Text("lbl_end_time").Set("");
    return;
  }
  if (end_time_ <= 0) {
    Text("lbl_end_time").Set("");
    return;
  }
  ShowSecondsLeft(end_time_ - 1);
  UntilClose() += CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = static_cast<double>(end_time_),
                      .on_update =
                          [this](double elapsed, double length) {
                            const int left = static_cast<int>(std::floor(length - elapsed));
                            if (left > 0) ShowSecondsLeft(left);
                          },
                      .on_complete =
                          [this] {
                            EnterNext();
                            Close();
                          }});
}

void FuBenNextView::ShowSecondsLeft(int seconds) {
  Text("lbl_end_time").Set(Lang("GuildBattleRanked", "BattleRankedEndTime", seconds));
}

void FuBenNextView::Continue() {
  if (dungeon::Hall().exist_guide_flag()) return;
  EnterNext();
  CountDownManager::RemoveCountDown(kCountDownKey);
  Close();
}

// The tower's panel enters the tower again even after a failed floor: its floor is tried anew.
// A daily level's panel goes on to that dungeon's next level only after a win: lost or left, its
// count-down only closes, where entering would put the player back into a run he has just quit.
bool FuBenNextView::LeadsOn() const { return !next_ || (pass_ && pass_->is_pass == 1); }

void FuBenNextView::EnterNext() const {
  if (!LeadsOn()) return;
  if (next_) return next_();
  dungeon::SendEnterWelkinFb();
}

void FuBenNextView::Exit() {
  CountDownManager::RemoveCountDown(kCountDownKey);
  Close();
}

void FuBenNextView::CloseCallBack(CloseReason) {
  pass_.reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
}

void FuBenNextView::ReleaseCallBack() {
  cells_.clear();
  stars_.clear();
  end_time_ = 0;
}

}  // namespace corvanth
