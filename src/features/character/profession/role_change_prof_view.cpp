#include "features/character/profession/role_change_prof_view.h"

#include "base/random.h"
#include "engine/nodes/animate_sprite.h"
#include "features/character/profession/role_change_prof_ctrl.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

using namespace GameEnum;

constexpr int kProfessions = 4;
constexpr int kFirstShowcaseEffect = 20000;
constexpr float kShowcaseScale = 1.1F;

int SexOf(int base_prof) {
  return base_prof == ROLE_PROF_2 || base_prof == ROLE_PROF_3 ? FEMALE : MALE;
}

std::string ProfPicture(std::string_view pattern, int base_prof) {
  return ResPath::GetRoleCreate(Format(pattern, base_prof));
}

}  // namespace

RoleChangeProfView::RoleChangeProfView()
    : XuiBaseView(
          {.title = Lang("CampChange", "ProfTitle"), .config_tab = {{"role_change_ui_cfg", 1}}}) {}

void RoleChangeProfView::LoadCallBack(int, int) {
  items_ = Place<ListView<int>>(
      "ph_role_prof", [this](RenderNode& item, int base_prof) { DrawItem(item, base_prof); });
  items_->SetSelectCallBack([this](int base_prof, int) {
    if (std::exchange(prof_index_, base_prof) != base_prof) Flush();
  });
  OnClick("btn_confirm", [this] { ConfirmChangeProf(); });
}

void RoleChangeProfView::ShowIndexCallBack(int) {
  const int step = SharedRandom::Instance().Int(1, kProfessions - 1);
  prof_index_ = FloorMod(RoleData::BaseProf() - 1 + step, kProfessions) + 1;
}

void RoleChangeProfView::OnFlush(const FlushRequests&, int) {
  items_->SetDataList({ROLE_PROF_1, ROLE_PROF_2, ROLE_PROF_3, ROLE_PROF_4});
  items_->SetSelected(prof_index_);
  Image("img_aura").SetPicture(ProfPicture("aura%d", prof_index_));
  Image("img_role_prof").SetPicture(ProfPicture("prof%d", prof_index_));
  Image("img_role_prof_1").SetPicture(ProfPicture("prof%d_des1", prof_index_));
  Text("lbl_prof").Set(LangAt("Common", "ProfName", prof_index_));
  Text("lbl_story").Set(LangAt("Login", "ProfStory", prof_index_));
  Button("btn_confirm").SetEnabled(prof_index_ != RoleData::BaseProf());
  ShowFigure();
}

void RoleChangeProfView::DrawItem(RenderNode& item, int base_prof) const {
  const bool is_chosen = base_prof == prof_index_;
  item.Image("img_head").SetPicture(ProfPicture(is_chosen ? "head%d_1" : "head%d", base_prof));
  item.Image("img_bg").SetPicture(
      ResPath::GetRoleCreate(is_chosen ? "toggle_role_select" : "toggle_role_normal"));
  item.Text("lbl_name").Set(LangAt("Common", "ProfName", base_prof));
  item.Show("img_now_role_prof", base_prof == RoleData::BaseProf());
}

void RoleChangeProfView::ShowFigure() {
  Node& stand = GetNode("ph_role_pos");
  stand.RemoveAllChildren();
  Node& figure =
      stand.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kFirstShowcaseEffect + prof_index_ - 1),
                               AnimOptions{.frame_interval = FrameTime::RoleCreateEffect});
  figure.SetPosition({stand.ContentSize().width / 2, 0});
  figure.SetScale(kShowcaseScale);
}

void RoleChangeProfView::ConfirmChangeProf() {
  const auto send = [this, base_prof = prof_index_] {
    RoleChangeProfCtrl::SendChangeProf(base_prof, SexOf(base_prof));
    Close();
  };
  UntilClose() += Alert::Ask(
      {.text = Lang("CampChange", "ChangeProf", LangAt("Common", "ProfName", prof_index_)),
       .on_ok = send});
}

}  // namespace corvanth
