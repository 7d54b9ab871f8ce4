#include "features/hud/mainui_view.h"

#include "features/hud/icons/mainui_iconbar.h"
#include "features/hud/icons/tip_row.h"
#include "features/hud/parts/hud_slots.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "ui/render_unit.h"

namespace corvanth {

MainuiView::MainuiView()
    : XuiBaseView(
          {.view_name = std::string(GuideModuleName::MainUIView),
           .texture_path_list = {"res/xui/mainui.png", "res/xui/mainui2.png", "res/xui/skill.png",
                                 "res/xui/buff.png", "res/xui/face.png", "res/xui/chat.png",
                                 "res/xui/new_team.png", "res/xui/boss_two.png"},
           .can_penetrate = true,
           .zodaer = -2,
           .close_mode = CloseMode::CloseVisible,
           .is_async_load = false}) {}

template <typename Piece>
void MainuiView::AddPiece(Node& layer) {
  pieces_.push_back(layer.Add<Piece>());
}

void MainuiView::LoadCallBack(int, int) {
  root_ = GetRootNode()->Add<MainuiMultiLayout>();
  root_->SetAnchor(kAnchorBottomLeft);
  pieces_.clear();
  AddPiece<MainUiIconbar>(root_->TextureLayout());
  AddPiece<TipRow>(root_->TextureLayout());
  AddPiece<HudSlots>(root_->TextureLayout());
  ResizeCallBack();
  UntilRelease() += Hud::Instance().refresh_asked.Connect([this] { Refresh(); });
}

void MainuiView::OpenCallBack() {
  TimeCtrl::SendTimeReq();
  const auto refresh = [this] { Refresh(); };
  UntilClose() += RoleData::Instance().NotifyAttrChange(&RoleVo::level, refresh);
  UntilClose() += TaskData::Instance().NotifyListChangeCallBack(refresh);
  for (const Handle<HudPiece>& piece : pieces_) piece->OpenCallback();
  ChangeMainuiBySceneType();
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
}

void MainuiView::ResizeCallBack() {
  if (!root_) return;
  const Size screen = HandleRenderUnit().GetSize();
  GetRootNode()->SetFrame({Vec2{}, screen});
  root_->SetContentSize(screen);
  for (const Handle<HudPiece>& piece : pieces_) piece->SetContentSize(screen);
  Refresh();
}

void MainuiView::Refresh() {
  if (!root_) return;
  for (const Handle<HudPiece>& piece : pieces_) piece->Refresh();
}

void MainuiView::ChangeMainuiBySceneType() {
  if (!IsOpen()) return;
  Find<MainUiIconbar>()->OnChangeScene();
  Refresh();
}

}  // namespace corvanth
