#include "features/social/marriage/marry_nearby_view.h"

#include "features/common/roles/role_head_cell.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr float kHeadScale = 0.9F;

}  // namespace

// A single player: head, name and level, and the request to befriend them.
class MarryNearbySingleRender : public BaseRender<RoleVo> {
 private:
  void CreateChild() override {
    head_ = &Place<RoleHeadCell>("ph_head");
    head_->SetScale(kHeadScale);
    OnClick("btn_add_friends", [this] { SocietyCtrl::AddFriend(GetData().role_id); });
  }
  void OnFlush() override {
    const RoleVo& role = GetData();
    head_->SetRoleInfo(role.role_id, role.role_name, role.prof);
    Text("lbl_name").Set(role.role_name);
    Text("lbl_level").Set(RoleData::GetLevelString(role.level));
  }
  RoleHeadCell* head_ = nullptr;
};

NearbySingleView::NearbySingleView()
    : XuiBaseView({.title = Lang("Wedding", "NearbyTitle"),
                   .config_tab = {{"wedding_ui_cfg", "layout_nearby_single"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

NearbySingleView::~NearbySingleView() = default;

std::vector<RoleVo> NearbySingleView::GetNearbySingles() {
  std::vector<RoleVo> singles;
  const Scene& scene = Scene::Instance();
  const int own_sex = RoleData::Vo().sex;
  const SocietyData& society = SocietyData::Instance();
  for (const Role& role : scene.GetRoleList()) {
    const RoleVo& vo = role.GetVo();
    // Singles are those without a lover id; but a role that came married brings its lover's name
    // before any id, and by the id alone it would be offered as single until the id came.
    const bool has_lover = vo.lover_uid != 0 || !vo.lover_name.empty();
    if (vo.is_shadow == 1 || has_lover || vo.sex == own_sex) continue;
    if (society.FindFriend(vo.role_id) != nullptr) continue;
    singles.push_back(vo);
  }
  return singles;
}

void NearbySingleView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = &Place<ListView<MarryNearbySingleRender>>("ph_nearby_single");
}

// Built again at each showing, and only then: a request sent from a row waits for the next one.
void NearbySingleView::OnFlush(const FlushRequests&, int) {
  std::vector<RoleVo> singles = GetNearbySingles();
  Show("lbl_blank_tip", singles.empty());
  list_->SetDataList(std::move(singles));
  list_->JumpToIndex(1);
}

}  // namespace corvanth
