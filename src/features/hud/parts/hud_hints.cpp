#include "features/hud/parts/hud_hints.h"

#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/hud/mainui_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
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

constexpr int kFirstRechargeLevels[] = {30, 52};
constexpr double kFirstRechargeDelay = 2;
constexpr int kRechargeIconLevel = 15;
constexpr double kHintSeconds = 10;
constexpr double kWelfarePause = 3600;
// By day, from the first.
constexpr std::array<std::string_view, 4> kWelfareRewards{
    "welfare_mount_dan", "welfare_mount_equip", "welfare_clothes", "welfare_title"};
constexpr float kPromptDrop = 160;  // Below the middle of the screen.

bool IsCommonScene() { return MainuiData::CurSceneType() == SceneType::Common; }

// Hangs a record below an icon for a while. Null when the icon is not showing.
LayoutPanel* HangBelow(Node& layer, std::string_view icon_name, std::string_view record) {
  const Handle<Node> icon = MainuiCtrl::GetUiIcon(icon_name);
  if (!icon || !icon->IsShown() || !IsCommonScene()) return nullptr;
  auto& hint = layer.Add<LayoutPanel>("mainui_ui_cfg", record);
  hint.SetAnchor({0.5, 1});
  const auto follow = [&hint, icon](double) {
    hint.SetVisible(icon && icon->IsShown());
    if (icon) hint.SetPosition(icon->ConvertToScreen({icon->ContentSize().width / 2, 0}));
  };
  follow(0);
  hint.RunAction(actions::Sequence({actions::Tween(kHintSeconds, follow), actions::RemoveSelf()}));
  return &hint;
}

}  // namespace

HudHints::HudHints() : boss_prompt_(Add<Sprite>()) { boss_prompt_.SetName("img_boss_prompt"); }

void HudHints::OpenCallback() {
  OnLevel(RoleData::Level());
  GetScope() +=
      RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this] { OnLevel(RoleData::Level()); });
}

void HudHints::OnLevel(int level) {
  const auto drama = ConfigManager::GetAutoConfig<DramaTable>();
  for (const LevelNoticeRow& row : drama->play) {
    if (row.str.empty()) continue;
    SysMsgCtrl::Instance().RightNoticeRemind(row.str, row.role_level, row.direction,
                                             {row.direction_x, row.direction_y});
  }
  if (!Contains(kFirstRechargeLevels, level)) return;
  GetScope() +=
      GlobalTimerQuest::AddDelayTimer([this] { ShowFirstRechargeTips(); }, kFirstRechargeDelay);
}

void HudHints::ShowFirstRechargeTips() {
  if (first_recharge_tips_ || !Hud::Instance().has_first_recharge_offer()) return;
  first_recharge_tips_ =
      HangBelow(*this, MainuiIconName::FirstCharge, "layout_first_recharge_tips");
}

void HudHints::HideFirstRechargeTips() {
  if (first_recharge_tips_) first_recharge_tips_->RemoveFromParent();
}

void HudHints::OnWelfareShowDescIcon() {
  if (welfare_bubble_) welfare_bubble_->RemoveFromParent();
  const std::optional<SevenDayReward> reward = Hud::Instance().seven_day_reward();
  const std::string_view* picture = reward ? At(kWelfareRewards, reward->day - 1) : nullptr;
  if (!picture) return;
  welfare_timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnWelfareShowDescIcon(); },
                                                   kHintSeconds + kWelfarePause);
  LayoutPanel* bubble = HangBelow(*this, MainuiIconName::Welfare, "layout_welfare_show");
  if (!bubble) return;
  welfare_bubble_ = bubble;
  bubble->Image("img_reward").SetPicture(ResPath::GetMainui(*picture));
  bubble->Text("lbl_status").Set(Lang("Mainui", reward->is_ready ? "WelfareReady" : "WelfareNext"));
  bubble->SetOnClick([] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Welfare, TabIndex::welfare_kuanghuan);
  });
}

// Whoever has never paid is led to the first-recharge icon, and does not see the plain one.
void HudHints::UpdateGivingShow() {
  MainUiIcon* icon = MainuiCtrl::GetUiIcon(MainuiIconName::Recharge);
  if (!icon || IS_FREE_VERSION() || IS_AUDIT_VERSION() || IS_ON_CROSSSERVER()) return;
  if (!GLOBAL_CONFIG().param_list.switch_list.open_chongzhi) return;
  if (RoleData::Level() < kRechargeIconLevel) return;
  const std::optional<int> count = Hud::Instance().recharge_count();
  const bool has_never_paid = !count || (*count == 0 && IsCommonScene());
  icon->SetOpacity(has_never_paid ? 0 : 255);
}

void HudHints::UpdateLuanDouBossPrompt(std::string_view picture, double seconds, bool visible) {
  using namespace actions;
  boss_prompt_.SetVisible(visible);
  if (picture.empty()) return;
  boss_prompt_.SetPicture(ResPath::GetMainui(picture));
  boss_prompt_.SetPosition(ContentSize().Center() - Vec2{0, kPromptDrop});
  boss_prompt_.StopAllActions();
  boss_prompt_.SetOpacity(255);
  if (visible) boss_prompt_.RunAction(Sequence({Delay(seconds), FadeOut(0.5), Hide()}));
}

}  // namespace corvanth
