#include "features/hud/combat/nearby_panel.h"

#include "base/timers.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/fun_name.h"
#include "player/unlock/fun_open.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// The list's lower edge stands this far over the point that the nearby button gives.
constexpr float kAbovePoint = 30;

}  // namespace

MainuiNear::MainuiNear() {
  SetName("MainuiNear");
  // A player who is being deleted is still in the scene's list, hence the frame's delay.
  const auto refresh = [this](const SceneObj* object) {
    if (object->GetType() != SceneObjType::Role) return;
    refresh_ = GlobalTimerQuest::AddDelayTimer([this] { UpdateNearList(); }, 0);
  };
  GetScope() += GlobalEventSystem::Bind(ObjectEventType::OBJ_CREATE, refresh);
  GetScope() += GlobalEventSystem::Bind(ObjectEventType::OBJ_DELETE, refresh);
  // An unlock rule of that name, where the table has one, shows the list only while it is open.
  FunOpen::Instance().RegisterFunUi(FunName::NearPlayer, *this);
}

void MainuiNear::NearOpen() {
  if (!view_) Build();
  OnResize();  // The button may have moved since.
  shade_->SetVisible(true);
  UpdateNearList();
}

void MainuiNear::Build() {
  shade_ = Add();
  shade_->SetOnClick([this] { shade_->SetVisible(false); });
  view_ = shade_->Add<LayoutPanel>("combat_hud_ui_cfg", "layout_near");
  view_->SetAnchor({0.5, 0});
  view_->Text("lbl_near_title").SetColor(COLOR3B::LIGHT_BROWN);
  view_->Toggle("check_only_atk").SetCaptionColors(COLOR3B::LIGHT_BROWN, COLOR3B::LIGHT_BROWN);
  view_->Toggle("check_only_atk").SetOn(true);
  view_->OnClick("check_only_atk", [this] { UpdateNearList(); });
  list_view_ = view_->Place<ListView<Entry>>("ph_near_list", DrawRow);
  list_view_->SetSelectCallBack([](const Entry& entry, int) { OnSelectItemHandler(entry); });
}

void MainuiNear::OnResize() {
  if (!view_) return;
  shade_->SetFrame(LocalBounds());
  const Vec2 point = ConvertFromScreen(MainuiCtrl::GetMainuiImgNearPos());
  view_->SetPosition(point + Vec2{0, kAbovePoint});
}

void MainuiNear::UpdateNearList() {
  if (!view_ || !shade_->IsVisible()) return;
  const Scene& scene = Scene::Instance();
  const bool only_enemies = view_->Toggle("check_only_atk").IsOn();
  std::vector<Entry> entries;
  for (const Role& role : scene.GetRoleList()) {
    if (role.GetVo().is_shadow == 1 || (only_enemies && !scene.IsEnemy(role))) continue;
    entries.push_back({role.GetObjId(), role.GetRoleId()});
  }
  // The plain rule leaves an empty list bare, and the panel would then read as broken; a line
  // says that nobody is in sight instead.
  view_->Show("lbl_nobody", entries.empty());
  list_view_->SetDataList(std::move(entries));
}

void MainuiNear::DrawRow(RenderNode& row, const Entry& entry) {
  const Scene& scene = Scene::Instance();
  const Role* role = scene.GetRoleByObjId(entry.obj_id);
  if (!role) return;
  std::string name;
  for (const NameBoardEntry& part : scene.GetSceneLogic().GetRoleNameBoardText(role->GetVo())) {
    name += part.text;
  }
  // The parts' own colours give way to one colour for the whole line.
  row.Text("lbl_near_name").Set(name, COLOR3B::LIGHT_BROWN);
  row.Show("img_even", row.GetIndex() % 2 == 0);
}

void MainuiNear::OnSelectItemHandler(const Entry& entry) {
  const Scene& scene = Scene::Instance();
  Role* role = scene.GetRoleByObjId(entry.obj_id);
  if (!role) return;
  role->OnClick();
  hud::SetTargetObj(role);
  scene.GetSceneLogic().SelectTargetObj(*role, false);
}

}  // namespace corvanth
