#include "features/hud/map/map_ctrl.h"

#include "features/hud/hud.h"
#include "features/hud/map/map_da_bao_view.h"
#include "features/hud/map/map_seams.h"
#include "features/hud/map/map_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/tables/fb_scene_config_table.h"
#include "player/unlock/fun_open.h"
#include "protocol/scene_exit.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The treasure realm's window has no module of its own: the world map opens it where its table
// gives the realm a place.
constexpr std::string_view kDaBaoRoute = "MapDaBaoView";
constexpr int kTreasureRealmScene = 1500;

}  // namespace

MapCtrl::MapCtrl()
    : view_(std::make_unique<MapView>(data_, fly_shoe_)),
      dabao_view_(std::make_unique<MapDaBaoView>(data_)) {
  RegisterMirror(data_.lines);
  RegisterMirror(data_.dabao_info);
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] {
    SendLimitTimeDaBaoOperaReq(LIMIT_TIME_DABAO_OPERA_TYPE::LIMIT_TIME_DABAO_OPERA_TYPE_REQ_INFO);
    paint_ahead_.PaintWorld();
  });
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                 [this] { paint_ahead_.PaintScene(Scene::Instance().GetSceneId()); });

  FunOpen& unlocks = FunOpen::Instance();
  const auto redraw = [this] { view_->Flush(); };
  scope_ += unlocks.RegisterRoute(GuideModuleName::Map, [this] { Open(); });
  scope_ += unlocks.born_opened.Connect(redraw);
  scope_ += unlocks.born_closed.Connect(redraw);
  scope_ += MapSeams::Instance().changed.Connect(redraw);
  // The lines are asked for as the window opens, so their answer always comes after its first
  // drawing: the window redraws at once, or it would go on naming the last scene's line.
  scope_ += data_.lines.Follow(*view_);
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE, redraw);
  scope_ += UiInstanceMgr::Instance().fly_to_path_end.Provide(
      [this] { fly_shoe_.ClickFlyShoeHandler(); });
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += data_.dabao_info.Follow(*dabao_view_);
  scope_ += Tour::Add(*dabao_view_, [this] { OpenDaBao(); });
  scope_ += unlocks.RegisterRoute(kDaBaoRoute, [this] { OpenDaBao(); });
  // The treasure realm's place on the world map opens its window rather than sending the role.
  scope_ += MapSeams::Instance().destinations.Register(kTreasureRealmScene,
                                                       {.go = [this] { OpenDaBao(); }});
  AddLeaveIcon();
}

MapCtrl::~MapCtrl() = default;

void MapCtrl::Open() {
  if (Scene::Instance().GetCurFbSceneCfg().is_pb_little_map == 1) {
    return SysMsgCtrl::ErrorRemind(Lang("Map", "UnOpenInFb"));
  }
  SendSceneLineInfoReq();
  view_->Open(MapView::kLocalPage);
}

void MapCtrl::MapClose() { view_->Close(); }

void MapCtrl::OpenDaBao() {
  SendLimitTimeDaBaoOperaReq(LIMIT_TIME_DABAO_OPERA_TYPE::LIMIT_TIME_DABAO_OPERA_TYPE_REQ_INFO);
  dabao_view_->Open();
}

void MapCtrl::DaBaoClose() { dabao_view_->Close(); }

// The plain way out of any scene that lists the icon. A feature that has more to ask adds an icon
// of the same name over it.
void MapCtrl::AddLeaveIcon() {
  const auto leave = [] {
    LogicSeams::Instance().leave_chosen.Emit();
    if (IS_ON_CROSSSERVER()) return LogicSeams::Instance().connect_back();
    Send(CSLeaveFB{});
  };
  const auto ask = [this, leave] {
    leave_question_ = Alert::Ask({.text = Lang("Dungeon", "LeaveQuestion"), .on_ok = leave});
  };
  scope_ += Hud::AddIcon(
      {.name = MainuiIconName::OutFb, .area = HudIconArea::kDungeon, .order = 0, .on_click = ask});
}

REGISTER_CONTROLLER(MapCtrl);

}  // namespace corvanth
