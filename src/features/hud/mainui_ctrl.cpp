/*
 * Ties the HUD window to the rest of the client: login, scene and world events come in through
 * bindings made in the constructor, and calls from the HUD's other files come in through static
 * methods. Most of those look up one piece of the window with FindPiece and pass the call on, or
 * do nothing if it is not there. What the HUD should show is held as flags in MainuiData; a change
 * of flag is followed by Hud::Refresh, which also leads back to UpdateMainBtnState. Attack modes
 * make a round trip: a request is sent, and the role changes only when the server's answer
 * arrives.
 */
#include "features/hud/mainui_ctrl.h"

#include <utility>

#include "features/hud/icons/mainui_iconbar.h"
#include "features/hud/icons/tip_row.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_view.h"
#include "features/hud/parts/buff_area.h"
#include "features/hud/parts/hud_hints.h"
#include "features/hud/parts/hud_slots.h"
#include "features/hud/parts/mainui_head_bar.h"
#include "features/hud/parts/map_box.h"
#include "features/hud/parts/shielding_hint.h"
#include "features/hud/parts/welfare_hint.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/game_net.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/login_event_type.h"
#include "framework/login_seams.h"
#include "framework/scene_events.h"
#include "player/items/bag_ctrl.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/settings/setting_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/actors/actor_events.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

// The bound gold that monsters drop for a role in all.
constexpr int64_t kBoundGoldAllowance = 666;
constexpr float kBoundGoldLeftFont = 20;

}  // namespace

// The view is built here but not loaded; that waits for one of the login calls bound in JoinLogin.
// The bindings that capture this are held in scope_, so they must not be made outside it.
MainuiCtrl::MainuiCtrl() : view_(std::make_unique<MainuiView>()) {
  RegisterProtocol(&MainuiCtrl::OnSetAttackMode);
  RegisterMirror(data_.module_preview);
  RegisterMirror(data_.drop_gold);
  // The count can change while the icon already stands, so its label is written again with every
  // change.
  scope_ += data_.drop_gold.Connect([this] { UpCaiShenBtn(); });
  JoinLogin();
  JoinWorld();
  scope_ += Tour::Add(*view_);
}

// Defined here, where MainuiView is a complete type: the header only declares it, and unique_ptr
// cannot delete an incomplete type.
MainuiCtrl::~MainuiCtrl() = default;

// The window loads at once, on either call: a login that skips building it, as the hop to a cross
// server does, would otherwise wait for it for ever.
void MainuiCtrl::JoinLogin() {
  LoginSeams& login = LoginSeams::Instance();
  scope_ += login.build_hud.Provide([this] { view_->Load(kEveryTab); });
  scope_ += login.is_hud_loaded.Provide([this] {
    view_->Load(kEveryTab);
    return view_->IsLoaded();
  });
  scope_ += Bind(RoleEventType::MAIN_ROLE_CREATED, [] { Open(); });
  // Peace is forced, so the checks of CanChangeModes cannot stop it. On a cross server the mode is
  // left as it is.
  scope_ += Bind(LoginEventType::LOADING_COMPLETED, [] {
    if (!IS_ON_CROSSSERVER()) SendSetAttackMode(GameEnum::ATTACK_MODE_PEACE, 0, true);
  });
}

void MainuiCtrl::JoinWorld() {
  HudLink& link = HudLink::Instance();
  // The link knows nothing of is_fanji, so 0 goes out for it.
  scope_ +=
      link.set_attack_mode.Provide([](int mode, bool force) { SendSetAttackMode(mode, 0, force); });
  scope_ += link.set_dungeon_icons.Provide(CreateFbIconByList);
  scope_ += link.set_dungeon_end_time.Provide(SetFbIconEndCountDown);
  scope_ += link.show_task_follow.Provide(ShowTaskFollow);
  scope_ += LogicSeams::Instance().hud_menu_unwanted.Connect([] { HideMainuiMenu(); });
  // Every change of what the HUD shows ends in a refresh, the opening included.
  scope_ += Hud::Instance().refresh_asked.Connect([] { UpdateMainBtnState(); });
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] { UpdateMainBtnState(); });
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                 [](SceneType, SceneType) { UpdateMainBtnState(); });

  // A target that dies or is deleted must be let go, or HudLink would keep a pointer to an object
  // that is gone. Other objects leave the target alone.
  const auto forget = [](SceneObj* object) {
    if (object == HudLink::GetTargetObj()) SetTargetObj(nullptr);
  };
  // A figure tapped in the world becomes the target; the menu folded away before its click.
  scope_ += Bind(SceneEventType::OBJ_TAPPED, [](SceneObj* object) { OnClickObj(object); });
  scope_ += Bind(ObjectEventType::OBJ_DEAD, forget);
  scope_ += Bind(ObjectEventType::OBJ_DELETE, forget);
  scope_ +=
      Bind(SceneEventType::ROLE_ENTERED_VIEW, [](Role* role) { role->SetHpBoardVisible(true); });
  // The button counts only while it is really shown; with the bar not loaded or the icon out of
  // sight the answer is null.
  scope_ += BagCtrl::Instance().Flights().bag_button.Provide([]() -> Node* {
    MainUiIcon* bag = GetUiIcon(MainuiIconName::Bag);
    return bag && bag->IsShown() ? bag : nullptr;
  });
  // Setting the flag back here is what limits ShowTaskFollow(false) to the current scene. It is
  // written directly, without the refresh that SetState would bring, as the HUD is hidden in the
  // next step.
  scope_ += Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    data_.is_task_follow_wanted = true;
    view_->HideForSceneChange();
  });
  // A loading that ends without a change (a scene that cannot be read) brings the HUD back as it
  // was; otherwise the change's end switches it in the same breath.
  scope_ +=
      Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { view_->ShowAfterSceneChange(); });
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] { OnSceneChangeComplete(); });
  // A low frame rate starting and ending both take the shielding hint down.
  scope_ += Bind(SceneEventType::LOW_FPS_WARNING, [](bool) { SetIsLowFpsWarn(false); });
}

void MainuiCtrl::SetTargetObj(SceneObj* object) { HudLink::SetTargetObj(object); }

void MainuiCtrl::OnSceneChangeComplete() {
  // The old target belonged to the scene just left. The layout is then switched to the new scene
  // type before the HUD is shown, so that the old layout does not appear first.
  SetTargetObj(nullptr);
  view_->ChangeMainuiBySceneType();
  view_->ShowAfterSceneChange();
}

// ---- The window ----

template <typename Piece>
Piece* MainuiCtrl::FindPiece() {
  // Null has three causes that callers need not tell apart: no controller, no view, or a view
  // without such a piece. Callers therefore test the pointer at each use and do not keep it.
  const MainuiCtrl* self = TryInstance();
  return self && self->view_ ? self->view_->Find<Piece>() : nullptr;
}

void MainuiCtrl::Open() {
  // A second call while the window is open does nothing.
  if (!IsOpen()) Instance().view_->Open();
}

bool MainuiCtrl::IsOpen() { return TryInstance() && Instance().view_->IsOpen(); }

MainuiMultiLayout* MainuiCtrl::GetRootLayout() {
  return TryInstance() ? Instance().view_->GetRootLayout() : nullptr;
}

Node* MainuiCtrl::FindPart(const std::function<bool(Node&)>& matches) {
  // Parts are searched for in HudSlots alone, so a piece that stands elsewhere in the window is
  // not found this way.
  const HudSlots* slots = FindPiece<HudSlots>();
  return slots ? slots->FindPart(matches) : nullptr;
}

void MainuiCtrl::SetMainViewVisible(bool visible) {
  if (Node* root = GetRootLayout()) root->SetVisible(visible);
  // The root's visibility is one of the conditions behind is_mianui_showbtn_on, so the flag has to
  // be worked out again after it changes.
  UpdateMainBtnState();
}

// The flag is on only while the window is open, its root is visible and the menu is folded. It is
// reached from many events, often with nothing changed, so it must stay cheap and quiet on
// repeats.
void MainuiCtrl::UpdateMainBtnState() {
  if (!TryInstance()) return;
  const Node* root = GetRootLayout();
  MainuiData& data = Instance().data_;
  const bool on = IsOpen() && root && root->IsVisible() && data.is_mianui_bottom_btn;
  // The exchange stores the new value and hands back the old one, so the event is fired on a real
  // change only: going from false to true fires once, and a second call with true fires nothing.
  // Listeners already read the new value.
  if (std::exchange(data.is_mianui_showbtn_on, on) != on) Fire(MainUIEventType::MAIN_BTN_STATE);
}

// The flag is named by a pointer to member, so one method serves all the switches below. The value
// is written before the refresh, because the pieces read it from MainuiData while they refresh.
// Without a controller the call is dropped and not remembered.
void MainuiCtrl::SetState(bool MainuiData::*flag, bool value) {
  if (!TryInstance()) return;
  Instance().data_.*flag = value;
  Hud::Refresh();
}

void MainuiCtrl::ShowTaskFollow(bool shown) { SetState(&MainuiData::is_task_follow_wanted, shown); }

void MainuiCtrl::OnNpcDialogOpen() { SetState(&MainuiData::is_npc_dialog_open, true); }

void MainuiCtrl::OnNpcDialogClose() { SetState(&MainuiData::is_npc_dialog_open, false); }

void MainuiCtrl::OnSkillBarViewOpen() { SetState(&MainuiData::is_skill_bar_replaced, true); }

void MainuiCtrl::OnSkillBarViewClose() { SetState(&MainuiData::is_skill_bar_replaced, false); }

// ---- Fighting ----

void MainuiCtrl::NetStateChanged(int state) {
  constexpr int kNetworkLost = 0;
  if (state != kNetworkLost) return;
  // A lost device network is reported with the normal disconnect reason, so listeners treat it
  // like any other drop of the connection.
  Fire(LoginEventType::GAME_SERVER_DISCONNECTED,
       std::optional<DisconnectReason>(GameNet::DISCONNECT_REASON_NORMAL));
}

// Unless forced, a change that CanChangeModes refuses ends here with its reason on the screen and
// nothing sent. Nothing is changed locally either way; that waits for OnSetAttackMode.
void MainuiCtrl::SendSetAttackMode(int mode, int is_fanji, bool force) {
  if (!force) {
    const Verdict can = MainuiData::CanChangeModes(mode);
    if (!can) return SysMsgCtrl::ErrorRemind(can.reason);
  }
  Send(CSSetAttackMode{.mode = mode, .is_fanji = is_fanji});
}

void MainuiCtrl::OnSetAttackMode(const SCSetAttackMode& answer) {
  if (answer.result != GameEnum::SET_ATTACK_MODE_SUCC) {
    // A code that AttackMode has no text for still tells the player the change was refused,
    // where an empty tip would leave the mode button looking as if nothing had been asked.
    const std::string reason = LangAt("Mainui", "AttackMode", answer.result);
    return SysMsgCtrl::ErrorRemind(reason.empty() ? Lang("Mainui", "CannotChangeMode") : reason);
  }
  // The answer may concern another role. Only the player's own goes into RoleData; the figure in
  // the scene is updated for either, if it is there.
  if (answer.obj_id == RoleData::Vo().obj_id) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, answer.attack_mode);
  }
  const Scene* scene = Scene::TryInstance();
  // Without a scene, or with the role not in it, there is no figure to change, and that is no
  // error.
  if (Role* role = scene ? scene->GetRoleByObjId(answer.obj_id) : nullptr) {
    role->SetAttackMode(answer.attack_mode);
  }
  // Who counts as friendly, and is therefore hidden, depends on the mode.
  const SettingData& settings = SettingData::Instance();
  // With SHIELD_OTHERS on, the mode makes no difference to who is hidden, so nothing needs to be
  // worked out again.
  if (!settings.IsOn(SETTING_TYPE::SHIELD_OTHERS) &&
      settings.IsOn(SETTING_TYPE::SHIELD_SAME_CAMP)) {
    // The setting keeps its value; the event is sent again with true so that its listeners apply
    // it under the new mode.
    Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::SHIELD_SAME_CAMP, true);
  }
}

void MainuiCtrl::UpdateMainRoleEffectIcon() {
  if (auto* counter = FindPiece<BuffCounter>()) counter->Refresh();
}

// ---- Icons ----

MainUiIcon* MainuiCtrl::GetUiIcon(std::string_view name) {
  const MainUiIconbar* bar = FindPiece<MainUiIconbar>();
  return bar ? bar->GetFunIconByName(name) : nullptr;
}

// Activity icons are stored under a name made from their type, so this lookup and the code that
// adds them must use the same ActIcon pattern.
MainUiIcon* MainuiCtrl::GetUiIcon(int activity_type) {
  return GetUiIcon(Format(MainuiIconName::ActIcon, activity_type));
}

void MainuiCtrl::SetIconPEVisibleByName(bool visible, std::string_view name) {
  if (MainUiIcon* icon = GetUiIcon(name)) icon->SetPEVisible(visible);
}

void MainuiCtrl::SetFunIconRemindNum(std::string_view name, int count) {
  if (MainUiIcon* icon = GetUiIcon(name)) icon->SetRemindNum(count);
  // The refresh follows even if the icon was not found.
  Hud::Refresh();
}

void MainuiCtrl::OnIconbarVisible(const std::vector<std::string_view>& names, bool visible) {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->OnIconbarVisible(names, visible);
}

void MainuiCtrl::SetIconAreaVisible(HudIconArea area, bool visible) {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->SetAreaVisible(area, visible);
}

std::string MainuiCtrl::GetOpenHallType() {
  auto* bar = FindPiece<MainUiIconbar>();
  return bar ? bar->GetOpenHallType() : std::string();
}

std::vector<HudActivityIcon> MainuiCtrl::GetRandActIcons() {
  auto* bar = FindPiece<MainUiIconbar>();
  return bar ? bar->GetRandActIcons() : std::vector<HudActivityIcon>{};
}

void MainuiCtrl::ClickOnOffRandActBtnHandler() {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->ClickOnOffRandActBtnHandler();
}

void MainuiCtrl::MainuiIconbarRemindGroupChange(std::string_view group_id, int total) {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->RemindGroupChange(group_id, total);
}

void MainuiCtrl::ChangeBottomOnOffBtnState() {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->ChangeBottomOnOffBtnState();
}

void MainuiCtrl::HideMainuiMenu() {
  // The call below is a toggle, so it may run only while the menu is open; on a folded menu it
  // would open it. The flag is true when the menu is folded.
  if (!MainuiData::Instance().is_mianui_bottom_btn) ChangeBottomOnOffBtnState();
}

void MainuiCtrl::RevealIcon(std::string_view name) {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->Reveal(name);
}

bool MainuiCtrl::ResetFolds() {
  auto* bar = FindPiece<MainUiIconbar>();
  auto* slots = FindPiece<HudSlots>();
  // Both results are taken before they are joined. Written as one expression with ||, a bar that
  // moved would keep the task panel from being brought out.
  const bool bar_moved = bar && bar->ResetFolds();
  const bool panel_moved = slots && slots->ShowFollowArea();
  return bar_moved || panel_moved;
}

std::optional<GuideTarget> MainuiCtrl::GetGuideHangup() {
  MainUiIcon* icon = GetUiIcon(MainuiIconName::Guaji);
  if (!icon) return {};
  return GuideTarget{.node = icon};
}

void MainuiCtrl::CreateFbIconByList(std::string_view names) {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->CreateFbIconByList(names);
}

void MainuiCtrl::SetFbIconEndCountDown(double end_time) {
  if (auto* bar = FindPiece<MainUiIconbar>()) bar->SetFbIconEndCountDown(end_time);
}

// Writes what is left of the allowance under the icon: 600 dropped leaves 66, and exactly 666
// leaves 0. A negative count is taken as 0 and shows the full 666. Above 666 the method returns
// early, and the label stays as it was last written.
void MainuiCtrl::UpCaiShenBtn() {
  MainUiIcon* icon = GetUiIcon(MainuiIconName::CaiShen);
  if (!icon || data_.GetDropGold() > kBoundGoldAllowance) return;
  const int64_t left = kBoundGoldAllowance - std::max<int64_t>(0, data_.GetDropGold());
  icon->SetBottomContent(Format("%d", left), kBoundGoldLeftFont, COLOR3B::YELLOW);
}

// ---- Tip icons ----

MainUiIcon* MainuiCtrl::GetTipIcon(MAINUI_TIP_TYPE type) {
  // The front one is the icon of this type that was made first, which may be hidden while a later
  // one is on show.
  const std::vector<MainUiIcon*> icons = GetTipIconList(type);
  return icons.empty() ? nullptr : icons.front();
}

std::vector<MainUiIcon*> MainuiCtrl::GetTipIconList(MAINUI_TIP_TYPE type) {
  const TipRow* row = FindPiece<TipRow>();
  return row ? row->GetTipIconList(type) : std::vector<MainUiIcon*>{};
}

void MainuiCtrl::UpdateAllTipIconPos(Vec2 in_chat_slot) {
  if (auto* row = FindPiece<TipRow>()) row->UpdateAllTipIconPos(in_chat_slot);
}

void MainuiCtrl::OnTeamInfoChange() {
  if (auto* row = FindPiece<TipRow>()) row->Voice().OnTeamInfoChange();
}

// ---- Passing notices ----

void MainuiCtrl::SetRoleRecover(int64_t amount) {
  if (auto* head = FindPiece<MainuiHeadBar>()) head->SetRoleRecover(amount);
}

void MainuiCtrl::PlayAddHpEffect() {
  if (auto* head = FindPiece<MainuiHeadBar>()) head->PlayAddHpEffect();
}

void MainuiCtrl::UpdateVipTime() {
  if (auto* head = FindPiece<MainuiHeadBar>()) head->UpdateVipTime();
}

void MainuiCtrl::UpdateExpPoolTime(double end_time) {
  if (auto* head = FindPiece<MainuiHeadBar>()) head->ExpPool().UpdateExpPoolTime(end_time);
}

// ---- The rest ----

Vec2 MainuiCtrl::GetMainuiImgNearPos() {
  const MapBox* box = FindPiece<MapBox>();
  return box ? box->GetMainuiImgNearPos() : Vec2{};
}

void MainuiCtrl::SetMapState(bool shown) {
  if (auto* box = FindPiece<MapBox>()) box->SetMapState(shown);
}

// Moves one step round the cycle, starting from the settings as they are: neither on leads to
// others hidden, that leads to same camp hidden, and that to none. If both were on, the first test
// wins and same camp is next. Without a scene nothing changes.
void MainuiCtrl::SetShielding() {
  if (!Scene::TryInstance()) return;
  SettingCtrl& settings = SettingCtrl::Instance();
  ShieldMode next = ShieldMode::kOthers;
  if (settings.GetSystemSetting(SETTING_TYPE::SHIELD_OTHERS)) {
    next = ShieldMode::kSameCamp;
  } else if (settings.GetSystemSetting(SETTING_TYPE::SHIELD_SAME_CAMP)) {
    next = ShieldMode::kNone;
  }
  // Both settings are written in one call, so at most one is on afterwards.
  settings.ChangeSetting({{SETTING_TYPE::SHIELD_OTHERS, next == ShieldMode::kOthers},
                          {SETTING_TYPE::SHIELD_SAME_CAMP, next == ShieldMode::kSameCamp}});
  // The text is picked by the mode just set, so the entries under this key must follow the order
  // of ShieldMode.
  SysMsgCtrl::ErrorRemind(LangAt("Mainui", "HideBtnCHangeTips", next));
  if (next == ShieldMode::kOthers) SetIsLowFpsWarn(false);
}

// Whatever the warning says, the hint goes: players hidden by it are told so nowhere else.
void MainuiCtrl::SetIsLowFpsWarn(bool /*flag*/) {
  if (auto* hint = FindPiece<ShieldingHint>()) hint->SetShieldingDescIconVisble(false);
}

void MainuiCtrl::OnWelfareShowDescIcon() {
  if (auto* hint = FindPiece<WelfareHint>()) hint->OnWelfareShowDescIcon();
}

void MainuiCtrl::OpenStorage() {
  OpenNpcService(GuideModuleName::Storage, COMMON_CONSTS::NPC_STORAGE_ID,
                 Lang("Vip", "QuickStorage"));
}

void MainuiCtrl::OpenDrugstore() {
  OpenNpcService(GuideModuleName::Drugstore, COMMON_CONSTS::NPC_DRUGSTORE_ID,
                 Lang("Vip", "QuickDrugstore"));
}

// A role with any VIP level gets the window at once. For others, agreeing flies the role to the
// NPC, while cancelling is a choice of its own and opens the recharge window, as its button text
// says.
void MainuiCtrl::OpenNpcService(std::string_view module_name, int npc_id, std::string question) {
  if (RoleData::Vo().vip_level > 0) {
    FunOpen::Instance().OpenViewByName(module_name);
    return;
  }
  // The handlers run after this method has returned, so npc_id is captured by value. A new
  // question takes the place of the one held in npc_question_.
  npc_question_ = Alert::Ask(
      {.text = std::move(question),
       .on_ok = [npc_id] { Scene::Instance().GetSceneLogic().FlyToNpc(npc_id); },
       .on_cancel = [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); },
       .cancel_text = Lang("Vip", "UPPVIP")});
}

void MainuiCtrl::SendModulePreviewReq(int seq) { Send(CSModulePreviewReq{.seq = seq}); }

REGISTER_CONTROLLER(MainuiCtrl);

}  // namespace corvanth
