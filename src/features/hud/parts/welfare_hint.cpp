/*
 * Runs the cycle of the welfare bubble: read the day, hang the bubble, take it down, wait, and
 * begin again. OnWelfareShowDescIcon copies the day and its readiness into members, which
 * SetWelfareShowDescIconVisble and Fill then use. Two count-downs, each started by the end of the
 * other, keep the cycle going, and the bubble itself lives as long as its token.
 */
#include "features/hud/parts/welfare_hint.h"

#include "base/count_down_manager.h"
#include "engine/actions/actions.h"
#include "features/common/roles/title_badge.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "protocol/scene_type.h"
#include "ui/layout/xui.h"

namespace corvanth {
namespace {

constexpr int kLastShownDay = 4;
constexpr int kTitleDay = 4;
constexpr int kTitleId = 1110;
constexpr float kRewardScale = 0.8F;
constexpr int kTitleZOrder = 999;
constexpr float kTitleHop = 6;
constexpr double kTitleHopSeconds = 0.6;
constexpr double kAwayStep = 60;

// The reward picture of each of the first three days.
constexpr std::string_view kDayPictures[] = {"welfare_mount_dan", "welfare_mount_equip",
                                             "welfare_clothes"};

bool IsOpenWorld() { return MainuiData::CurSceneType() == SceneType::Common; }

}  // namespace

void WelfareHint::OnWelfareShowDescIcon() {
  const Seam<std::optional<HudWelfareDay>()>& welfare = Hud::Instance().seven_day_welfare;
  if (!welfare.Provided()) return;
  const std::optional<HudWelfareDay> today = welfare();
  if (!today) return;
  // A day past the last takes down a bubble that may still be up, and returns before a new
  // count-down is started.
  if (today->day > kLastShownDay) return Close();
  // Readiness is optional: an empty value means that it is not known, and the bubble is left as it
  // is. A known false goes on, and picks the other background in Fill.
  if (!today->is_ready) return;
  day_ = today->day;
  is_ready_ = *today->is_ready;
  SetWelfareShowDescIconVisble(true);

  welfare_hide_ = CountDownManager::AddCountDown(
      "welfare_hide",
      {.total_time = kShownSeconds, .on_complete = [this] {
         // The wait begins only after the bubble is down, so a full round takes 10 + 3600 seconds.
         Close();
         welfare_show_ = CountDownManager::AddCountDown(
             "welfare_show",
             {.total_time = kAwaySeconds, .interval = kAwayStep, .on_complete = [this] {
                SetWelfareShowDescIconVisble(true);
                OnWelfareShowDescIcon();
              }});
       }});
}

void WelfareHint::SetWelfareShowDescIconVisble(bool wished) {
  layout_welfare_show_close_ = wished;
  // day_ starts at 0, so a wish made before any day has been read is dropped and hangs nothing.
  const bool is_day_shown = day_ >= 1 && day_ <= kLastShownDay;
  if (!is_day_shown) layout_welfare_show_close_ = false;
  // Outside the open world the bubble goes but the wish stays recorded, unlike in Close, which
  // clears both.
  if (!layout_welfare_show_close_ || !IsOpenWorld()) {
    bubble_.Reset();
    return;
  }
  bubble_ = Hud::HangHint({.icon = MainuiIconName::Welfare,
                           .record = "layout_welfare_show",
                           .fill = [this](LayoutPanel& bubble) { Fill(bubble); },
                           .on_click =
                               [] {
                                 FunOpen::Instance().OpenViewByName(GuideModuleName::Welfare,
                                                                    TabIndex::welfare_kuanghuan);
                               }});
}

void WelfareHint::Close() {
  layout_welfare_show_close_ = false;
  bubble_.Reset();
}

void WelfareHint::Fill(LayoutPanel& bubble) const {
  bubble.Image("img_bg_welfare_show_curr")
      .SetPicture(ResPath::GetMainui(is_ready_ ? "bg_welfare_show_curr" : "bg_welfare_show_next"));
  Sprite& reward = bubble.Image("welfare_Reward_img");
  reward.SetScale(kRewardScale);
  // This range also guards the array below: day 3 reads index 2, the last picture, while day 4 has
  // none and shows the title in its place.
  const bool has_picture = day_ >= 1 && day_ < kTitleDay;
  reward.SetVisible(has_picture);
  if (has_picture) reward.SetPicture(ResPath::GetMainui(kDayPictures[day_ - 1]));
  Node& holder = bubble.GetNode("welfare_one_model");
  holder.SetVisible(day_ == kTitleDay);
  holder.SetZOrder(kTitleZOrder);
  auto& title = bubble.Place<TitleBadge>("welfare_one_model", kTitleId);
  using namespace actions;
  // The jump has no displacement, so the badge lands where it started and does not drift however
  // often it repeats.
  title.RunAction(RepeatForever(JumpBy(kTitleHopSeconds, {}, kTitleHop)));
}

}  // namespace corvanth
