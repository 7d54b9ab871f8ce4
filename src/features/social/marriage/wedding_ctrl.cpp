/*
 * Runs the wedding banquet's side of the interface: it owns three banquet views and connects them
 * to the protocol, the HUD icon, the routes and the tour. New banquet data arrives through one
 * connection, which redraws the open views and has the HUD judge the demand icon again. It also
 * answers questions that other modules ask through seams, such as which gathered objects are red
 * packets. Marks for roles not yet in view are parked in MarryData and handed over when the role
 * appears.
 */
#include "features/social/marriage/wedding_ctrl.h"

#include "features/events/server_activity/server_activity_seams.h"
#include "features/hud/hud.h"
#include "features/social/marriage/marry_data.h"
#include "features/social/marriage/wedding_scene_logic.h"
#include "features/social/marriage/wedding_views.h"
#include "framework/constants/guide_module_name.h"
#include "framework/scene_events.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "protocol/scene_type.h"
#include "protocol/wedding.h"
#include "ui/render_unit.h"
#include "ui/windows/tour.h"
#include "world/actors/role.h"
#include "world/logic/scene_logic.h"
#include "world/objects/object_services.h"
#include "world/scene/look_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kDemandIcon = "btn_wedding_demand";
// Among the timed events, early: a banquet lasts only a little while.
constexpr int kDemandIconOrder = 5;

bool AtTheBanquet() { return Scene::Instance().GetSceneType() == SceneType::HunYanFb; }

}  // namespace

// The views are made first, since the routes, the icon and the tour entries registered below all
// open them. The registrations capture this and are collected in scope_.
WeddingCtrl::WeddingCtrl()
    : data_(MarryData::Instance()),
      wedding_demand_view_(std::make_unique<WeddingDeMandView>(data_)),
      send_gift_view_(std::make_unique<WeddingSendGiftView>(data_)),
      send_to_couple_view_(std::make_unique<WeddingSendToCoupleView>(data_)) {
  RegisterProtocol<CSMarryHunyanOpera>();
  scope_ += SceneLogic::Register<WeddingSceneLogic>(SceneType::HunYanFb);
  // The banquet's red packets hop into place as they are drawn.
  scope_ += ObjectServices::Instance().is_red_packet.Provide([](int gather_id) {
    return gather_id == MarryData::Instance().GetWeedingSceneCfg().gather_rb_id;
  });
  // Besides the views, the HUD needs a refresh, as the icon's condition reads the banquet's state.
  scope_ += data_.WeddingInfo().Connect([this](const SCHunYanCurWeddingAllInfo&) {
    FlushBanquetViews();
    Hud::Refresh();
  });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::WeddingDeMand,
      [this](std::optional<int>, const RouteParams&) { WeddingDeMandViewOpen(); });
  // The scene id is read when the route is taken, not at registration, so it names the banquet
  // current at that moment.
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::MarryParty,
      [this](std::optional<int>, const RouteParams&) { SendJoinHunyan(data_.GetScenceId()); });
  scope_ += Hud::AddIcon({.name = kDemandIcon,
                          .area = HudIconArea::kActivity,
                          .order = kDemandIconOrder,
                          .on_click = [this] { WeddingDeMandViewOpen(); },
                          .shown_if = [this] { return data_.IsHunyanOpen() && !AtTheBanquet(); }});
  AnswerOpeningWeek();
  KeepMarksOfGuestsOnTheirWay();
  scope_ += Tour::Add(*wedding_demand_view_, [this] { WeddingDeMandViewOpen(); });
  scope_ += Tour::Add(*send_gift_view_, [this] { WeddingSendGiftViewOpen(); });
  scope_ += Tour::Add(*send_to_couple_view_, [this] { OpenSendToCoupleView(); });
}

// Defaulted here, where the view types are complete, because unique_ptr needs the full type to
// delete its object.
WeddingCtrl::~WeddingCtrl() = default;

// The opening week's marriage titles ask for the kind of the role's marriage. Their model comes
// with the server-activity controller, which is made after marriage but before the banquet, so
// the banquet answers for marriage.
void WeddingCtrl::AnswerOpeningWeek() {
  OpenServerMarriageSeams* seams = OpenServerMarriageSeams::TryInstance();
  // Without the seams there is nobody to answer, and the rest of the controller works regardless.
  if (seams == nullptr) return;
  scope_ += seams->marry_type.Provide([]() -> std::optional<int> {
    // Without a lover there is no marriage, so no kind is given, whatever the booking record
    // holds.
    if (RoleData::Vo().lover_uid == 0) return std::nullopt;
    return MarryData::Instance().GetYuYueRoleInfo().marry_type;
  });
}

// The hosts' mark can come before its guest: the guest takes it, once, as it comes into view.
void WeddingCtrl::KeepMarksOfGuestsOnTheirWay() {
  scope_ +=
      Bind(RoleEventType::OBJ_SPECIAL_PARAM_CHANGE, [this](const SCSpecialParamChange& change) {
        // Only marks without a visible role are kept; one already in view has no need to wait.
        if (AtTheBanquet() && !Scene::Instance().GetRoleByObjId(change.obj_id)) {
          // A later mark for the same object overwrites the earlier one: if 1 and then 2 come for
          // object 57, it appears with 2.
          data_.GetSpecialParamChange()[change.obj_id] = change.special_param1;
        }
      });
  scope_ += LookSeams::Instance().before_role_marks.Add([this](Role& role) {
    std::map<int, int>& waiting = data_.GetSpecialParamChange();
    const auto mark = waiting.find(role.GetObjId());
    if (!AtTheBanquet() || mark == waiting.end()) return;
    // The value is read through the iterator, so it must be applied before erase makes the
    // iterator invalid.
    role.SetRoleVoValue(&RoleVo::special_param, mark->second);
    waiting.erase(mark);
  });
  // Marks still waiting are dropped as a scene starts loading; otherwise a role in the next scene
  // with the same object id could take one.
  scope_ += Bind(SceneEventType::SCENE_LOADING_STATE_ENTER,
                 [this](int) { data_.GetSpecialParamChange().clear(); });
}

void WeddingCtrl::SendCSMarryHunyanOpera(int opera_type, int64_t param1, int64_t param2) {
  Send(CSMarryHunyanOpera{opera_type, param1, param2});
}

// The current banquet's index goes first and the scene id second, and the index comes from the
// data at the time of the call.
void WeddingCtrl::SendJoinHunyan(int scene_id) {
  const WeddingData& data = Instance().Data();
  SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN,
                         data.GetCurWeddingInfo().wedding_index, scene_id);
}

// The effect plays once above the interface and then removes itself from its parent, so the
// returned reference must not be kept beyond the end of the play.
AnimateSprite& WeddingCtrl::CreateEffect(int effect_id, double x, double y) {
  AnimateSprite& effect = RenderUnit::CreateEffect(effect_id, HandleRenderUnit().AboveUi(),
                                                   {.position = Vec2{x, y}, .loops = 1});
  RenderUnit::SetAnimateCallback(effect, [&effect] { effect.RemoveFromParent(); });
  return effect;
}

// The view opens at once on the data at hand; when newer banquet data arrives, the connection made
// in the constructor redraws it.
void WeddingCtrl::WeddingDeMandViewOpen() {
  SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_INFO);
  wedding_demand_view_->Open();
}

void WeddingCtrl::WeddingDeMandViewClose() {
  if (wedding_demand_view_->IsOpen()) wedding_demand_view_->Close();
}

void WeddingCtrl::WeddingSendGiftViewOpen() { send_gift_view_->Open(); }
void WeddingCtrl::OpenSendToCoupleView() { send_to_couple_view_->Open(); }

// The panel always shows the banquet as it stands; showing it again only redraws it.
void WeddingCtrl::OnShow(bool) { FlushBanquetViews(); }

// The demand icon is the only standing invitation; in the hall it asks to be hidden.
void WeddingCtrl::RemoveAllInviteTip() { Hud::Refresh(); }

// Nothing is erased here: once the banquet is no longer open, the refresh lets the icon's own
// condition hide it.
void WeddingCtrl::RemoveInvalidHunyanInfo() {
  if (!data_.IsHunyanOpen()) Hud::Refresh();
}

void WeddingCtrl::WeddingAllViewClose() {
  // The list's type is spelled out because the three pointers have different types, from which a
  // common base would not be deduced.
  for (XuiBaseView* view : std::initializer_list<XuiBaseView*>{
           wedding_demand_view_.get(), send_gift_view_.get(), send_to_couple_view_.get()}) {
    if (view->IsOpen()) view->Close();
  }
}

void WeddingCtrl::FlushBanquetViews() {
  for (XuiBaseView* view : std::initializer_list<XuiBaseView*>{
           wedding_demand_view_.get(), send_gift_view_.get(), send_to_couple_view_.get()}) {
    // Closed views are passed over, so banquet data arriving in the background does not touch
    // them.
    if (view->IsOpen()) view->Flush();
  }
}

REGISTER_CONTROLLER(WeddingCtrl);

}  // namespace corvanth
