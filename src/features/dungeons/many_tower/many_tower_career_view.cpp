/*
 * Lets a career be picked for the member place held in cur_btn_, which must be set before the
 * window opens. A flush disables the careers that are already held. A click writes the choice to
 * the shared record, sends it for the member in that place, redraws the team window and closes
 * this one.
 */
#include "features/dungeons/many_tower/many_tower_career_view.h"

#include <algorithm>

#include "base/format.h"
#include "features/dungeons/many_tower/many_tower_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/society/society_data.h"

namespace corvanth {
namespace {

std::string CareerButton(int career) { return Format("btn_career_%d", career); }

}  // namespace

ManyTowerCareerView::ManyTowerCareerView(ManyTowerData& data)
    : XuiBaseView({.name = "ManyTowerCareerView",
                   .config_tab = {{"manytower_ui_cfg", "layout_career"}},
                   .texture_path_list = {"res/xui/manytower.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

void ManyTowerCareerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int career = 1; career <= ManyTowerData::kCareerCount; ++career) {
    OnClick(CareerButton(career), [this, career] { OnClickCareer(career); });
  }
  // Career 0 stands for none and frees the place.
  OnClick("btn_reset", [this] { OnClickCareer(0); });
}

void ManyTowerCareerView::OnFlush(const FlushRequests&, int) {
  const ManyTowerCareerSlots& slots = data_.GetCareerInfo();
  for (int career = 1; career <= ManyTowerData::kCareerCount; ++career) {
    PushButton& button = Button(CareerButton(career));
    button.SetPicture(ResPath::GetManyTower(CareerButton(career)));
    const bool held =
        std::any_of(slots.begin(), slots.end(),
                    [career](const ManyTowerCareerSlot& s) { return s.index == career; });
    // Set both ways at each flush, so a career given up elsewhere can be picked again.
    button.SetEnabled(!held);
  }
  Button("btn_reset").SetPicture(ResPath::GetManyTower(CareerButton(0)));
}

void ManyTowerCareerView::OnClickCareer(int career) {
  // Written before the check below, so a call while the window is closed changes the record but
  // sends nothing.
  data_.SetCareerInfo(cur_btn_, career);
  if (!IsOpen()) return;
  const std::vector<TeamMember>& members = SocietyData::Instance().GetTeamMemberList();
  // Places count from 1 and the list from 0, so place 2 is members[1]. A place with no member yet
  // sends nothing.
  if (cur_btn_ >= 1 && cur_btn_ <= static_cast<int>(members.size())) {
    ManyTowerCtrl::SendSetAttrType(members[cur_btn_ - 1].role_id, career);
  }
  ManyTowerCtrl::Instance().ViewFlush();
  Close();
}

}  // namespace corvanth
