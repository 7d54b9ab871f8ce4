/*
 * Assembles the HUD from separate pieces and passes the window's events on to them. Loading
 * creates the pieces on three layers of one root and records them in pieces_; resizing, opening,
 * scene changes and refreshes are then loops over that list, and Find picks a piece out of it by
 * type. Until loading has run, root_ is null, so the methods that may be called earlier test root_
 * or IsOpen first. A change of the role's level or prof, of the task list, or a refresh_asked
 * signal refreshes all the pieces, not just one.
 */
#include "features/hud/mainui_view.h"

#include "base/timers.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/icons/mainui_iconbar.h"
#include "features/hud/icons/tip_row.h"
#include "features/hud/parts/attack_mode_picker.h"
#include "features/hud/parts/buff_area.h"
#include "features/hud/parts/exp_bar.h"
#include "features/hud/parts/hud_hints.h"
#include "features/hud/parts/hud_slots.h"
#include "features/hud/parts/joystick_area.h"
#include "features/hud/parts/mainui_head_bar.h"
#include "features/hud/parts/map_box.h"
#include "features/hud/parts/potion_button.h"
#include "features/hud/parts/shielding_hint.h"
#include "features/hud/parts/status_bar.h"
#include "features/hud/parts/welfare_hint.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "ui/notices/system_hint.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"

namespace corvanth {

MainuiView::MainuiView()
    : XuiBaseView(
          {.view_name = std::string(GuideModuleName::MainUIView),
           .texture_path_list = {"res/xui/mainui.png", "res/xui/mainui2.png", "res/xui/skill.png",
                                 "res/xui/buff.png", "res/xui/face.png", "res/xui/chat.png",
                                 "res/xui/new_team.png", "res/xui/boss_two.png"},
           .can_penetrate = true,
           .zodaer = COMMON_CONSTS::ZORDER_MAINUI,
           .close_mode = CloseMode::CloseVisible,
           // Built at once rather than in the background like other windows: the login asks
           // whether the HUD is built right after asking for it, and holds the role request back
           // until it is, so a background load would only delay entering the world.
           .is_async_load = false}) {}

template <typename Piece>
void MainuiView::AddPiece(Node& layer) {
  pieces_.push_back(layer.Add<Piece>());
}

void MainuiView::LoadCallBack(int, int) {
  root_ = GetRootNode()->Add<MainuiMultiLayout>();
  root_->SetAnchor(kAnchorBottomLeft);
  // Find returns the first piece of a type, so handles left from an earlier load would hide the
  // new ones.
  pieces_.clear();
  AddPiece<JoystickArea>(root_->TextureLayout());
  AddPiece<ExpBar>(root_->TextureLayout());
  AddPiece<MapBox>(root_->TextureLayout());
  AddPiece<StatusBar>(root_->TextureLayout());
  AddPiece<PotionButton>(root_->TextureLayout());
  AddPiece<MainuiHeadBar>(root_->TextureLayout());
  AddPiece<BuffCounter>(root_->TextureLayout());
  AddPiece<MainUiIconbar>(root_->TextureLayout());
  AddPiece<TipRow>(root_->TextureLayout());
  AddPiece<HudSlots>(root_->TextureLayout());
  AddPiece<HudHints>(root_->TextLayout());
  Find<HudHints>()->PlacePrompt(root_->TextureLayout());
  AddPiece<AttackModePicker>(root_->EffectLayout());
  AddPiece<MainuiBuff>(root_->EffectLayout());
  // back() is the piece added on the line before, so nothing may be added between the two.
  pieces_.back()->SetZOrder(MainuiBuff::kZOrder);
  AddPiece<ShieldingHint>(root_->EffectLayout());
  pieces_.back()->SetZOrder(ShieldingHint::kZOrder);
  AddPiece<WelfareHint>(root_->EffectLayout());
  Find<MainuiHeadBar>()->OnClick("btn_atk_mode", [this] { Find<AttackModePicker>()->Open(); });
  Find<BuffCounter>()->OnClick("btn_buffs", [this] { Find<MainuiBuff>()->BuffOpen(); });
  // Gives the new pieces their size and first refresh, so it has to follow the last AddPiece.
  ResizeCallBack();
  UntilRelease() += Hud::Instance().refresh_asked.Connect([this] { Refresh(); });
}

void MainuiView::OpenCallBack() {
  TimeCtrl::SendTimeReq();
  const auto refresh = [this] { Refresh(); };
  UntilClose() += RoleData::Instance().NotifyAttrChange(&RoleVo::level, refresh);
  UntilClose() += RoleData::Instance().NotifyAttrChange(&RoleVo::prof, refresh);
  UntilClose() += TaskData::Instance().NotifyListChangeCallBack(refresh);
  for (const Handle<HudPiece>& piece : pieces_) piece->OpenCallback();
  UntilClose() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::MainUIView, [this](std::string_view ui_name, const auto& params) {
        return GetGuideUiCallBack(ui_name, params);
      });
  // A scene change that came while the window was not open was turned away by the IsOpen check;
  // the pieces catch up with it here.
  ChangeMainuiBySceneType();
  // Fired last, so that listeners find the pieces opened and set for the scene.
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
}

// Finds the node that a guide step points at, or nothing if the bar has no such icon. When the
// first parameter is FuBenPanel, that name replaces ui_name in the icon lookup; the role's head is
// answered before that and ignores the parameters.
std::optional<GuideTarget> MainuiView::GetGuideUiCallBack(std::string_view ui_name,
                                                          const GuideTargets::Params& params) {
  if (ui_name == GuideUIName::MainUIRoleHead) {
    return GuideTarget{.node = Find<MainuiHeadBar>()->HeadImg()};
  }
  if (ui_name == "main_ui_bag") ui_name = MainuiIconName::Bag;
  const bool is_dungeon_hall = !params.empty() && params[0] == GuideModuleName::FuBenPanel;
  MainUiIconbar& bar = *Find<MainUiIconbar>();
  MainUiIcon* icon = bar.GetGuideFunIcon(is_dungeon_hall ? GuideModuleName::FuBenPanel : ui_name);
  if (!icon) return {};
  bar.Reveal(icon->Name());
  return GuideTarget{.node = icon};
}

void MainuiView::ResizeCallBack() {
  if (!root_) return;
  const Size screen = HandleRenderUnit().GetSize();
  GetRootNode()->SetFrame({Vec2{}, screen});
  root_->SetContentSize(screen);
  // Each piece gets the whole screen as its size, not a share of it, and gets it before the
  // Refresh below.
  for (const Handle<HudPiece>& piece : pieces_) piece->SetContentSize(screen);
  SystemHint::KeepRollingIn(HudGeometry::NoticeRoom(screen));
  Refresh();
}

void MainuiView::Refresh() {
  if (!root_) return;
  for (const Handle<HudPiece>& piece : pieces_) piece->Refresh();
}

void MainuiView::ChangeMainuiBySceneType() {
  if (!IsOpen()) return;
  // Two passes: all the pieces learn of the scene before the first one refreshes.
  for (const Handle<HudPiece>& piece : pieces_) piece->OnChangeScene();
  Refresh();
}

void MainuiView::HideForSceneChange() {
  // Calls off a showing that is still waiting, which would otherwise bring the HUD back in the
  // middle of this switch.
  showing_.Reset();
  if (root_) root_->SetVisible(false);
}

// What changes while the HUD is out of sight changes at once, without fading, so that the last
// scene's panels are gone rather than fading out over the new one.
void MainuiView::ShowAfterSceneChange() {
  // Even with no delay the timer runs after this call has returned. The token is kept so that
  // HideForSceneChange can cancel it.
  showing_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (root_) root_->SetVisible(true);
      },
      0);
}

}  // namespace corvanth
