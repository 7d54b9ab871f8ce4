/*
 * Plays a banner for each entry in the data's tip queue, one at a time, and closes itself when the
 * queue runs dry. Open refuses an empty queue, OnFlush starts the chain through ShowFirst, and
 * each banner's last action removes its entry and calls ShowFirst again. The entry on show stays
 * at the front of the queue until then, which is how a click knows which sub-type to open.
 */
#include "features/growth/achievement/achievement_tipiew.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "ui/render_unit.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

constexpr float kScale = 0.7F;
constexpr int kEffect = 40;
constexpr double kEffectFrame = 0.15;
// The banner's touch area.
constexpr Size kTouchArea{650, 150};
// Below the top of the screen, where it hides nothing of the HUD's centre.
constexpr Vec2 kOffset{0, -150};

}  // namespace

AchievementTipiew::AchievementTipiew(AchievementState& data)
    : XuiBaseView({.name = "AchievementTipiew",
                   .config_tab = {{"achievement_ui_cfg", "layout_achievement_tip"}},
                   .texture_path_list = {"res/xui/achievement.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0.5, 1},
                   .offset = kOffset,
                   .is_async_load = false}),
      data_(data) {
  // The game brings the banner up by itself: it waits its turn behind the player's own windows,
  // such as a run's result card.
  PopupQueue::Enlist(*this);
}

AchievementTipiew::~AchievementTipiew() = default;

void AchievementTipiew::Open(std::optional<int> index) {
  // A tip already open needs no second opening: the running chain reads the queue again after each
  // banner and picks up what was added.
  if (data_.GetAchievementTipData().empty() || IsOpen()) return;
  XuiBaseView::Open(index);
}

void AchievementTipiew::ShowSample() {
  // Queues a copy of a real entry, the first of type 1, sub-type 1 in list order, and plays it
  // like any other; points and flags are not touched.
  const std::optional<std::vector<AchievementEntry>> first = data_.GetAchievementTable(1, 1);
  if (!first || first->empty()) return;
  data_.GetAchievementTipData().push_back(first->front());
  Open();
}

void AchievementTipiew::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (Node* root = GetRootNode()) root->SetScale(kScale);
  // Hidden until ShowFirst fades it in, so the unfilled layout is not seen.
  GetNode("layout_achievement_tip").SetOpacity(0);
  for (size_t slot = 0; slot < cells_.size(); ++slot) {
    BaseCell& cell = Place<BaseCell>(Format("ph_item_%d", slot + 1));
    cell.SetTouchEnabled(false);
    cells_[slot] = cell;
  }
  Node& area = GetNode("layout_click");
  area.SetContentSize(kTouchArea);
  OnClick("layout_click", [this] { OnClickToAchievement(); });
}

void AchievementTipiew::ShowIndexCallBack(int) { Flush(); }

void AchievementTipiew::ReleaseCallBack() {
  cells_ = {};
  // Without this a reopened tip would find running_ still true, and OnFlush would not start the
  // chain.
  running_ = false;
}

void AchievementTipiew::OnFlush(const FlushRequests&, int) {
  // A flush that arrives during a banner must not restart its fade.
  if (!running_) ShowFirst();
}

// One banner after another; the chain ends, and the tip closes, when the queue is empty.
void AchievementTipiew::ShowFirst() {
  std::deque<AchievementEntry>& queue = data_.GetAchievementTipData();
  if (queue.empty()) {
    running_ = false;
    Close();
    return;
  }
  running_ = true;
  const AchievementEntry& entry = queue.front();
  Text("lbl_achievement_name").Set(entry.sub_type_str);
  for (size_t slot = 0; slot < cells_.size(); ++slot) {
    const bool has = slot < entry.reward_item.size();
    cells_[slot]->SetVisible(has);
    if (has) cells_[slot]->SetData(entry.reward_item[slot]);
  }
  using namespace actions;
  Node& banner = GetNode("layout_achievement_tip");
  banner.StopAllActions();
  banner.SetOpacity(0);
  banner.RunAction(Sequence({FadeIn(kFadeIn), Call([this] { PlayEffect(); }), Delay(kHold),
                             FadeOut(kFadeOut), Call([this] {
                               // Read afresh, since the queue may have changed while the banner
                               // was up; pop_front on an empty deque is undefined.
                               std::deque<AchievementEntry>& shown = data_.GetAchievementTipData();
                               if (!shown.empty()) shown.pop_front();
                               ShowFirst();
                             })}));
}

void AchievementTipiew::PlayEffect() {
  // Removes the previous banner's effect first, so that effects do not pile up on the node.
  if (effect_) effect_->RemoveFromParent();
  Node& banner = GetNode("layout_achievement_tip");
  Node& effect = banner.AddChild(RenderUnit::CreateAnimSprite(
      ResPath::GetEffectAnimPath(kEffect), {.frame_interval = kEffectFrame, .loops = 1}));
  effect.SetPosition({banner.ContentSize().width / 2, banner.ContentSize().height / 2});
  effect_ = effect;
}

void AchievementTipiew::OnClickToAchievement() {
  AchievementCtrl& ctrl = AchievementCtrl::Instance();
  if (ctrl.ViewIsOpen()) return;
  // The role's level must exceed the opening level; a role exactly at it gets no jump.
  if (RoleData::Instance().GetRoleLevel().level <= data_.GetAchievementOpenLevel()) return;
  const std::deque<AchievementEntry>& queue = data_.GetAchievementTipData();
  if (queue.empty()) return;
  ctrl.TipViewToOpenView(queue.front().type_sort, queue.front().client_sort);
}

}  // namespace corvanth
