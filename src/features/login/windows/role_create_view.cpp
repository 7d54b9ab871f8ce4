#include "features/login/windows/role_create_view.h"

#include "base/maths.h"
#include "base/random.h"
#include "base/status.h"
#include "engine/actions/actions.h"
#include "features/login/login_controller.h"
#include "features/login/windows/login_view.h"
#include "features/login/windows/profession_panel.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/values/vo_store.h"
#include "platform/digests.h"
#include "protocol/game_enum.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/edit_checks.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr double kSecondsBetweenRequests = 1;
constexpr double kArrowSeconds = 0.7;
constexpr float kArrowTravel = 5;
constexpr int kMarkerEffect = 18;
constexpr double kMarkerEffectFrame = 0.15;
constexpr int kBehindTheRow = -1;
// Over the name and model panels, so that the swaying arrows of the choice are never covered.
constexpr int kProfessionsZOrder = 102;
constexpr float kCreateButtonScale = 1.2F;

void Sway(Node& arrow, float travel) {
  using namespace actions;
  arrow.RunAction(RepeatForever(
      Sequence({MoveBy(kArrowSeconds, {travel, 0}), MoveBy(kArrowSeconds, {-travel, 0})})));
}

void PlayVoice(int prof) {
  AudioManager& audio = AudioManager::Instance();
  audio.ClearAllEffect();
  audio.PlayEffect(ResPath::GetOtherAudioEffectResPath(Format("role_create_%d", prof)),
                   AudioInterval::Common);
}

void ReportCreation(const std::string& name, int prof, int sex) {
  MainProber& prober = MainProber::Instance();
  prober.Step(MainProber::STEP_SERVER_CREATE_ROLE_BEG, {name, prof, sex});
  prober.role_name = Base64(name);
  prober.Step2(MainProber::Milestone::kCreatingRole,
               {prober.user_id, prober.server_id, prober.role_name});
}

}  // namespace

// One above the login window, as the selection window is, where it might share the login
// window's height: then a login window raised after it would cover the creation window.
RoleCreateView::RoleCreateView()
    : LoginScreenView("role_create_ui_cfg", "layout_role_create", {"res/xui/role_create.png"},
                      COMMON_CONSTS::ZORDER_LOGIN + 1) {}

void RoleCreateView::LoadCallBack(int, int) {
  UseChannelBackdrop("agentres/login_bg_2.jpg");
  for (int prof = 1; prof <= kProfessionCount; ++prof) {
    Text(Format("lbl_name_%d", prof)).Set(LangAt("Common", "ProfName", prof));
    OnClick(Format("layout_select_%d", prof), [this, prof] { ProfChange(prof); });
    Sway(GetNode(Format("img_select_left_%d", prof)), kArrowTravel);
    Sway(GetNode(Format("img_select_right_%d", prof)), -kArrowTravel);
    RenderUnit::CreateEffect(kMarkerEffect, GetNode(Format("layout_select_%d", prof)),
                             {.z_order = kBehindTheRow, .frame_interval = kMarkerEffectFrame})
        .SetName("effect_select");
  }
  EditBox& name_box = Edit("edit_name");
  name_box.SetOnReturn([&name_box] { ExamineEditNameNum(name_box, kMaxRoleNameUnits); });
  OnClick("btn_random", [this] { RandomName(); });
  OnClick("btn_enter", [this] { EnterCreateRole(); });
  OnClick("btn_return", [this] { ReturnToLogin(); });
}

void RoleCreateView::OpenRoleCreate() {
  LoginController& login = LoginController::Instance();
  login.GetLoginView().MakeWayForRoleWindow();
  prof_index_ = 0;
  ProfChange(login.GetDefaultProf());
}

void RoleCreateView::ProfChange(int prof) {
  if (std::exchange(prof_index_, prof) == prof) return;
  PlayVoice(prof);
  ShowProfession(*this, prof);
  MarkChosenProfession();
  TurnComplete();
}

void RoleCreateView::TurnComplete() {
  Button("btn_enter").SetEnabled(true);
  Button("btn_return").SetEnabled(true);
  GetNode("btn_enter").SetScale(kCreateButtonScale);
  RandomName();
}

void RoleCreateView::MarkChosenProfession() {
  GetNode("layout_radiobutton").SetZOrder(kProfessionsZOrder);
  for (int prof = 1; prof <= kProfessionCount; ++prof) {
    const bool chosen = prof == prof_index_;
    Image(Format("btn_select_%d", prof))
        .SetPicture(ResPath::GetRoleCreate(chosen ? "toggle_role_select" : "toggle_role_normal"));
    Image(Format("img_head_%d", prof))
        .SetPicture(ResPath::GetRoleCreate(Format(chosen ? "head%d_1" : "head%d", prof)));
    Show(Format("layout_marker_%d", prof), chosen);
    if (Node* ring = GetNode(Format("layout_select_%d", prof)).FindByName("effect_select")) {
      ring->SetVisible(chosen);
    }
  }
}

void RoleCreateView::RandomName() {
  const RandomNameRow* parts = At(name_table_->random_name, 0);
  const bool male = SexOfProfession(prof_index_) == GameEnum::MALE;
  const std::string name = parts ? DrawRoleName(*parts, male, SharedRandom::Instance()) : "";
  Edit("edit_name").SetText(LoginSeams::Instance().filter_name(name).value_or(name));
}

void RoleCreateView::EnterCreateRole() {
  const std::string name = Edit("edit_name").GetText();
  if (const auto refusal = RoleNameRefusal(name)) return SysMsgCtrl::ErrorRemind(*refusal);
  // The first request waits for no earlier one: a frame time of 0 in its place would ignore a
  // tap made within a second of the client's start.
  const double now = Status::NowTime();
  if (last_send_create_time_ && now - *last_send_create_time_ <= kSecondsBetweenRequests) return;
  last_send_create_time_ = now;
  const int sex = SexOfProfession(prof_index_);
  ReportCreation(name, prof_index_, sex);
  LoginController::SendCreateRole(name, prof_index_, sex);
}

// The window is closed, where it might only be hidden and kept: the login asks whether it is open
// to tell a role creation still under way, and a hidden window would go on answering yes from the
// server list. Opening it again starts it afresh, as showing a hidden one would.
void RoleCreateView::ReturnToLogin() {
  Close();
  LoginController& login = LoginController::Instance();
  if (VoStore::Account().RoleCount() > 0) return login.DoOpenCombineSelectRoleView();
  login.CreateRoleViewReturnLogin();
}

}  // namespace corvanth
