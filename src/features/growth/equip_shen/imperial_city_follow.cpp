#include "features/growth/equip_shen/imperial_city_follow.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kRemainFont = 20;

}  // namespace

void HuiZhanRankItemRender::OnFlush() {
  const HuiZhanRankItem& rank = GetData();
  // A plain label: another player's name is shown as written, never read as markup.
  Text("lbl_name").Set(Format("%d.%s", GetIndex(), rank.role_name));
  Text("lbl_shanghai").Set(CommonDataManager::ConverMoney(rank.hurt));
}

ImperialCityFollowPanel::ImperialCityFollowPanel()
    : LayoutPanel("equipmentshen_ui_cfg", "layout_imperial") {
  SetName(std::string(ImperialCityFollow::kTourName));
  list_ = Place<ListView<HuiZhanRankItemRender>>("ph_rank_list");
  OnClick("layout_huizhan_reward", [] { EquipmentShenCtrl::Instance().OpenHuizhanRewardView(); });
  ShowRemainTime(0);
  StartCountDown();
  OnFlush();
}

void ImperialCityFollowPanel::OnFlush() {
  const SCHuangChengHuiZhanInfo& info = *EquipmentShenCtrl::Instance().GetData().huizhan;
  list_->SetDataList(info.rank_list);
  list_->JumpToIndex(1);
  Show("lbl_no_rank", info.rank_list.empty());
  Text("lbl_monster_num").Set(Lang("HuangChengHuiZhan", "MonsterNum", info.monster_num));
  Text("lbl_my_hurt")
      .Set(Lang("HuangChengHuiZhan", "MyHurt", CommonDataManager::ConverExp(info.my_total_hurt)));
}

// To the melee's next change of status, which is its end while it runs.
void ImperialCityFollowPanel::StartCountDown() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::HUANGCHENGHUIZHAN);
  if (!status || !status->next_time) return;
  const double total = static_cast<double>(*status->next_time) - TimeCtrl::GetServerTime();
  ShowRemainTime(total);
  GetScope() += CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = total,
       .interval = 1,
       .on_update = [this](double elapsed, double whole) { ShowRemainTime(whole - elapsed); },
       .on_complete = [] { EquipmentShenCtrl::Instance().GetFollow().Close(); }});
}

void ImperialCityFollowPanel::ShowRemainTime(double seconds) {
  const std::string clock =
      TimeUtil::FormatSecond(std::max(0.0, seconds), TimeUtil::SecondStyle::kFullClock);
  Rich("rich_remain_time")
      .Set(HtmlTool::GetHtml(Lang("HuangChengHuiZhan", "RemainTime", clock), kWhite, kRemainFont));
}

void ImperialCityFollow::Open() {
  is_open_ = true;
  is_visible_ = true;
  Apply();
}

void ImperialCityFollow::Close() {
  is_open_ = false;
  Apply();
}

void ImperialCityFollow::SetVisible(bool visible) {
  is_visible_ = visible;
  Apply();
}

void ImperialCityFollow::Apply() {
  const bool shown = is_open_ && is_visible_;
  if (shown == part_.Active()) return;
  if (!shown) return part_.Reset();
  // The panel was a window of its own at z-order -5, its top left at half the screen's height plus
  // 230. Here it fills the HUD's follow slot instead: the place the task list leaves while the
  // melee hides it, beneath every window as before, where a spot fixed by pixels could overlap
  // the HUD's other parts on a screen of another height.
  part_ = Hud::AddPart<ImperialCityFollowPanel>(
      {.slot = HudSlot::kSceneFollow, .fills = true, .atlases = {"res/xui/answer.png"}});
}

void ImperialCityFollow::Flush() {
  if (ImperialCityFollowPanel* panel = hud::GetPart<ImperialCityFollowPanel>()) {
    panel->OnFlush();
  }
}

}  // namespace corvanth
