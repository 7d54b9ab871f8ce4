/*
 * Fills the summary window from the message that OfflineRestData holds. Buttons are wired on the
 * first load, while each flush reads the message again and rewrites all the texts, so the view
 * keeps no copy that could go stale. The data is held by reference and must outlive the view.
 */
#include "features/growth/offline_rest/offline_rest_view.h"

#include "engine/nodes/label.h"
#include "features/growth/offline_rest/offline_rest_ctrl.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

// The summary names two qualities of equipment, by their numbers in the lists.
constexpr size_t kFirstQuality = 4;
// Both numbers index the lists directly from 0, so this one needs a list of at least six entries.
constexpr size_t kSecondQuality = 5;

// A list too short to reach the number counts as 0, so an empty list from the server still gives a
// valid line.
int Entry(const std::vector<int>& counts, size_t number) {
  return number < counts.size() ? counts[number] : 0;
}

}  // namespace

OfflineRestView::OfflineRestView(const OfflineRestData& data)
    : XuiBaseView({.name = "OfflineRestView",
                   .config_tab = {{"offlinerest_ui_cfg", "layout_offline_rest"}},
                   .texture_path_list = {"res/xui/offlinerest.png"},
                   .def_index = 1,
                   .is_modal = true,
                   .zodaer = 100}),
      data_(data) {}

void OfflineRestView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_setting", [this] {
    OfflineRestCtrl::OpenHangUpSettings();
    Close();
  });
  OnClick("btn_return", [this] { Close(); });
}

void OfflineRestView::OnFlush(const FlushRequests&, int) {
  const SCOfflineRestInfo& info = data_.Info();
  Text("lbl_time")
      .Set(Lang("OfflineRest", "OfflineRestTime",
                OfflineRestData::GetTimeStr(info.pass_offline_rest_time),
                OfflineRestData::GetTimeStr(info.remain_offline_rest_time)));
  std::string levels = RoleData::GetLevelString(info.old_level);
  // An unchanged level is shown once, without the arrow.
  if (info.old_level != info.new_level) {
    levels += "->" + RoleData::GetLevelString(info.new_level);
  }
  Text("lbl_level").Set(levels);
  Text("lbl_role_exp").Set(CommonDataManager::ConverExp(info.add_exp));
  Text("lbl_pet_exp").Set(CommonDataManager::ConverExp(info.lingchong_exp));
  // The gained count goes in first and the eaten count second; the language text relies on that
  // order.
  Rich("rich_equip_1")
      .Set(Lang("OfflineRest", "EquipText1", Entry(info.add_equip_info, kFirstQuality),
                Entry(info.eat_equip_info, kFirstQuality)));
  Rich("rich_equip_2")
      .Set(Lang("OfflineRest", "EquipText2", Entry(info.add_equip_info, kSecondQuality),
                Entry(info.eat_equip_info, kSecondQuality)));
}

}  // namespace corvanth
