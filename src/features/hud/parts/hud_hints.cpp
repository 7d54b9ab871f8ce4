/*
 * Shows three kinds of unasked messages and dims the recharge icon. Hints and prompts are entries
 * in Hud's lists: adding one shows it, removing one takes it down, and the entry's id ties the two
 * together. A hint or prompt can also end on its own timer before its entry is removed, so nodes
 * are held through handles or checked before use.
 */
#include "features/hud/parts/hud_hints.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_icon.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "player/role/role_data.h"
#include "player/vip/money_path.h"
#include "protocol/scene_type.h"
#include "ui/layout/xui.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

struct LevelNoticeRow {
  int role_level = 0;
  std::string str;
  NoticeDirection direction = NoticeDirection::kRight;
  int direction_x = 0;
  int direction_y = 0;
  FIELDS(role_level, str, direction, direction_x, direction_y)
};

struct DramaTable {
  static constexpr TableName kTable{.name = "drama_auto", .partial = true};
  std::vector<LevelNoticeRow> play;
  FIELDS(play)
};

constexpr int kRechargeIconLevel = 15;
constexpr double kHintSeconds = 10;
constexpr float kPromptDrop = 160;  // Below the middle of the screen.
constexpr double kPromptFade = 0.5;
constexpr int kPromptZOrder = 999;

bool IsCommonScene() { return MainuiData::CurSceneType() == SceneType::Common; }

// Hangs a record below an icon for a while. Null when the icon is not showing.
LayoutPanel* HangBelow(Node& layer, std::string_view icon_name, std::string_view record) {
  const Handle<Node> icon = hud::GetUiIcon(icon_name);
  if (!icon || !icon->IsShown() || !IsCommonScene()) return nullptr;
  auto& hint = layer.Add<LayoutPanel>("mainui_ui_cfg", record);
  hint.SetAnchor({0.5, 1});
  // The action runs on the hint itself, so the reference to it holds for as long as the action
  // does. The icon may go away sooner, hence the handle, tested at every step.
  const auto follow = [&hint, icon](double) {
    hint.SetVisible(icon && icon->IsShown());
    // The middle of the icon's bottom edge. With the hint's anchor at its top centre, the hint
    // hangs straight down from there.
    if (icon) hint.SetPosition(icon->ConvertToScreen({icon->ContentSize().width / 2, 0}));
  };
  // Places the hint at once, before the first step of the tween.
  follow(0);
  hint.RunAction(actions::Sequence({actions::Tween(kHintSeconds, follow), actions::RemoveSelf()}));
  return &hint;
}

}  // namespace

HudHints::HudHints() = default;

// The sprite belongs to the given layer and not to this piece, so only a handle is kept. Until
// this is called, prompts are noted but not drawn.
void HudHints::PlacePrompt(Node& picture_layer) {
  prompt_ = picture_layer.Add<Sprite>();
  prompt_->SetName("img_boss_prompt");
  prompt_->SetZOrder(kPromptZOrder);
  prompt_->SetVisible(false);
}

void HudHints::OpenCallback() {
  // The subscription below reports only changes, so the level held at opening needs its own call.
  ShowLevelNotices();
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::level, &ShowLevelNotices);
  GetScope() += Hud::Instance().hints.added.Connect([this](int id) { Hang(id); });
  GetScope() += Hud::Instance().hints.removed.Connect([this](int id) { TakeDown(id); });
  GetScope() += Hud::Instance().prompts.added.Connect([this](int id) { ShowPrompt(id); });
  GetScope() += Hud::Instance().prompts.removed.Connect([this](int id) { EndPrompt(id); });
}

void HudHints::ShowLevelNotices() {
  const auto drama = ConfigManager::GetAutoConfig<DramaTable>();
  // Every row, on every change: the notice service picks the rows of the level reached.
  for (const LevelNoticeRow& row : drama->play) {
    SysMsgCtrl::Instance().RightNoticeRemind(row.str, row.role_level, row.direction,
                                             {row.direction_x, row.direction_y});
  }
}

// One record hangs at most once: a new hint with the same record takes down the older one,
// whatever its id. This happens before the icon is checked, so the old hint goes even if the new
// one cannot be hung.
void HudHints::Hang(int id) {
  const HudHintSpec& spec = Hud::Instance().hints.All().at(id);
  const auto same =
      std::ranges::find(hung_, spec.record, [](const auto& hung) { return hung.second.record; });
  if (same != hung_.end()) TakeDown(same->first);
  LayoutPanel* hint = HangBelow(*this, spec.icon, spec.record);
  if (!hint) return;
  if (spec.fill) spec.fill(*hint);
  if (spec.on_click) hint->SetOnClick(spec.on_click);
  hung_[id] = {spec.record, hint};
}

// An unknown id is normal here, since the hint may have been replaced or never hung. If its time
// ran out, the handle is null and only the entry is erased.
void HudHints::TakeDown(int id) {
  const auto hung = hung_.find(id);
  if (hung == hung_.end()) return;
  if (hung->second.hint) hung->second.hint->RemoveFromParent();
  hung_.erase(hung);
}

// Whoever has never paid is led to the first-recharge icon, and does not see the plain one.
void HudHints::UpdateGivingShow() {
  MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::Recharge);
  // Each early return leaves the icon's opacity as it was.
  if (!icon || IS_FREE_VERSION() || IS_AUDIT_VERSION() || IS_ON_CROSSSERVER()) return;
  if (!GLOBAL_CONFIG().param_list.switch_list.open_chongzhi) return;
  if (RoleData::Level() < kRechargeIconLevel) return;
  const std::optional<int> count = MoneyPath::HistoryRechargeCount();
  // An unknown count is taken as never paid in any scene, while a count of 0 hides the icon only
  // in a common scene. Only opacity is changed, so the icon's visibility flag stays as it is.
  const bool has_never_paid = !count || (*count == 0 && IsCommonScene());
  icon->SetOpacity(has_never_paid ? 0 : 255);
}

void HudHints::ShowPrompt(int id) {
  using namespace actions;
  const HudPromptSpec& spec = Hud::Instance().prompts.All().at(id);
  // The newest prompt takes over the one sprite. If prompt 2 follows prompt 1, the later removal
  // of 1 no longer matches this id and leaves 2 on the screen.
  prompt_id_ = id;
  if (!prompt_) return;
  Sprite& prompt = *prompt_;
  prompt.SetPicture(ResPath::GetMainui(spec.picture));
  prompt.SetPosition(ContentSize().Center() - Vec2{0, kPromptDrop});
  // An earlier prompt may be halfway through its fade. Its actions must stop and the opacity be
  // restored, or they would hide the new picture.
  prompt.StopAllActions();
  prompt.SetOpacity(255);
  prompt.SetVisible(true);
  prompt.RunAction(Sequence({Delay(spec.seconds), FadeOut(kPromptFade), Hide(),
                             Call([&prompt] { prompt.SetOpacity(255); })}));
}

void HudHints::EndPrompt(int id) {
  if (id != prompt_id_) return;
  prompt_id_ = 0;
  if (!prompt_) return;
  prompt_->StopAllActions();
  prompt_->SetVisible(false);
}

}  // namespace corvanth
