#include "features/growth/equip_shen/imperial_city_follow.h"

#include "base/format.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kShownRanks = 5;

}  // namespace

ImperialCityFollowPanel::ImperialCityFollowPanel()
    : LayoutPanel("imperial_city_ui_cfg", "layout_imperial_city_follow") {
  SetName("ImperialCityFollow");
  OnFlush();
}

void ImperialCityFollowPanel::OnFlush() {
  const EquipmentShenCtrl& ctrl = EquipmentShenCtrl::Instance();
  const std::optional<HuiZhanIndicator>& indicator = ctrl.GetHuiZhanIndicator();
  Image("img_indicator").SetPicture(indicator ? ResPath::GetScene(indicator->image) : "");
  Text("lbl_indicator").Set(indicator ? Format("%d", indicator->number) : "");

  const SCHuangChengHuiZhanInfo& info = *EquipmentShenCtrl::Instance().GetData().huizhan;
  Text("lbl_my_hurt")
      .Set(Lang("EquipShen", "MyHurt", CommonDataManager::ConverMoney(info.my_total_hurt)));
  std::string lines;
  for (int i = 0; i < std::min<int>(kShownRanks, std::ssize(info.rank_list)); ++i) {
    const HuiZhanRankItem& rank = info.rank_list[i];
    if (!lines.empty()) lines += "\n";
    lines += Colored(Format("%d.", i + 1), COLOR3B::YELLOW) + " " + EscapeMarkup(rank.role_name) +
             " " + Colored(CommonDataManager::ConverMoney(rank.hurt), COLOR3B::GREEN);
  }
  Rich("rich_rank").Set(lines.empty() ? Lang("EquipShen", "NoRank") : lines);
}

ImperialCityFollow::ImperialCityFollow(EquipmentShenCtrl& ctrl) {
  scope_ += ctrl.follow_open_asked.Connect([this](bool open) { SetOpen(open); });
  scope_ += ctrl.follow_flush_asked.Connect([] { Flush(); });
  scope_ += ctrl.indicator_changed.Connect([this, &ctrl] {
    // The panel stands in the scene while the melee is open there.
    SetOpen(ctrl.IsHuiZhanOpen() && ctrl.GetHuiZhanIndicator().has_value());
    Flush();
  });
}

void ImperialCityFollow::SetOpen(bool open) {
  if (open == IsOpen()) return;
  if (!open) return part_.Reset();
  part_ = Hud::AddPart<ImperialCityFollowPanel>({.slot = HudSlot::kSceneFollow, .fills = true});
}

void ImperialCityFollow::Flush() {
  if (ImperialCityFollowPanel* panel = MainuiCtrl::GetPart<ImperialCityFollowPanel>()) {
    panel->OnFlush();
  }
}

}  // namespace corvanth
