/*
 * Draws the treasure dig's page from the model's WaBaoVo and turns taps into server requests,
 * travel or gold dialogs. LoadCallBack places the map view and wires the buttons, and has to run
 * before the first OnFlush, which draws into that view. A redraw rebuilds the map from the blocks
 * listed in the record and puts a treasure button on it that shares its handler with the search
 * button. The page only reads the record; requests go out through DailyCtrl.
 */
#include "features/dungeons/daily/wabao/daily_wabao_page.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/wabao/daily_wabao_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/scene_list.h"
#include "player/vip/vip_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The map pictures are drawn this much larger than the scene.
constexpr double kMapScale = 1.2;
// How far a finger must travel before its touch counts as a drag; anything shorter stays a tap.
constexpr float kDragThreshold = 10;
// Shown for digs to buy while only a higher VIP level allows another.
constexpr int kVipExtraTimes = 3;
// Stands in for the scene's name when the scene list has no row for the treasure's scene.
constexpr std::string_view kNoMapName = "not find map";
constexpr std::string_view kBoxName = "btn_wabao_box";
constexpr Size kBoxSize{72, 72};

// Turns scene pixels into page units: a map block of 512 pixels becomes 614.4.
float Scaled(double pixels) { return static_cast<float>(pixels * kMapScale); }

}  // namespace

// ---- Map view ----

WaBaoMapView::WaBaoMapView() : picture_(&Add()) {
  SetClipsChildren(true);
  SetTouchEnabled(true);
  picture_->SetName("layout_map_picture");
  // With the anchor at the corner, the picture's position is its lower left corner, which the
  // limits in MoveBy rely on.
  picture_->SetAnchor({0, 0});
}

// Shifts the picture so that `centre` lands in the middle of the view: in a view 400 wide, a
// centre at x 300 puts the picture at 200 - 300 = -100. Everything added for the previous treasure
// is removed first, so references to old pieces must not be kept across a call.
Node& WaBaoMapView::Reset(Size picture, Vec2 centre) {
  picture_->RemoveAllChildren();
  picture_->SetContentSize(picture);
  picture_->SetPosition(ContentSize().Center() - centre);
  return *picture_;
}

// Distance is taken from where the touch began, not from the last event, so a slow drag also gets
// there. A move of 6 by 8 measures exactly 10 and counts.
bool WaBaoMapView::StartsDrag(const Touch& touch) {
  if (touch.phase != TouchPhase::kMoved) return false;
  const Vec2 moved = touch.location - touch.start;
  return std::hypot(moved.x, moved.y) >= kDragThreshold;
}

bool WaBaoMapView::InterceptTouch(const Touch& touch) { return StartsDrag(touch); }

bool WaBaoMapView::HandleTouch(const Touch& touch) {
  // A finger put down on the bare map is the map's, to drag.
  if (touch.phase == TouchPhase::kBegan) return true;
  // The first step is measured from the start of the touch, so the picture catches up with the
  // travel spent reaching the threshold; later steps use the previous point. From x 100 to 112 the
  // picture moves 12, then from 112 to 115 it moves 3.
  if (touch.phase == TouchPhase::kMoved && (dragging_ || StartsDrag(touch))) {
    const Vec2 from = ConvertFromScreen(dragging_ ? touch.previous : touch.start);
    dragging_ = true;
    MoveBy(ConvertFromScreen(touch.location) - from);
    return true;
  }
  if (touch.phase == TouchPhase::kEnded || touch.phase == TouchPhase::kCancelled) {
    // Without this the next touch would skip the threshold and drag at the slightest move.
    dragging_ = false;
  }
  return true;
}

// The picture never leaves a gap on a side where it is larger than the view.
void WaBaoMapView::MoveBy(Vec2 delta) {
  const Size view = ContentSize();
  const Size picture = picture_->ContentSize();
  // Limits one axis. A picture 720 long in a view of 400 may sit from -320 to 0, so its edges
  // can't come inside the view. One of 300 in the same view gives the range 0 to 0 and stays put.
  const auto keep = [](float position, float picture_length, float view_length) {
    const float lowest = std::min(0.0F, view_length - picture_length);
    return std::clamp(position, lowest, std::max(0.0F, lowest));
  };
  const Vec2 moved = picture_->Position() + delta;
  picture_->SetPosition(
      {keep(moved.x, picture.width, view.width), keep(moved.y, picture.height, view.height)});
}

// ---- Page ----

DailyWaBaoPage::DailyWaBaoPage(DailyView* view, DailyWaBaoData* data)
    : view_(*view), data_(*data) {}

DailyWaBaoPage::~DailyWaBaoPage() = default;

void DailyWaBaoPage::LoadCallBack() {
  map_ = Place<WaBaoMapView>("ph_wabao_map");
  // Stays hidden until a flush finds a treasure to show.
  map_->SetVisible(false);
  OnClick("btn_search", [this] { OnClickSearchHandler(); });
  OnClick("btn_quickdo", [this] { OnClickQuickHandler(); });
  OnClick("btn_catch_explain", [] { OnClickCatchExplain(); });
  OnClick("btn_buy_cishu", [this] { OnClickAddHandler(); });
}

void DailyWaBaoPage::ReleaseCallBack() {
  // Dropping the dialogs also drops their ticked boxes, so a page loaded again asks afresh.
  quick_alert_.reset();
  buy_alert_.reset();
}

// Serves both the search button and the treasure on the map. With no treasure placed it only sends
// the request and leaves the window open; otherwise it opens the dig view if the role stands on
// the treasure's tile, or sends the role there, and closes the daily window in both cases.
void DailyWaBaoPage::OnClickSearchHandler() {
  const WaBaoVo& vo = data_.GetWaBaoVo();
  if (!data_.IsDigStatus()) return DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::START);
  const Scene& scene = Scene::Instance();
  DailyCtrl& ctrl = DailyCtrl::Instance();
  if (data_.IsTreasureSpot(scene.GetMainRole().GetLogicPos(), scene.GetSceneId())) {
    ctrl.OpenDigView();
  } else {
    ctrl.FlyToPos(vo.baozang_pos_x, vo.baozang_pos_y, vo.baozang_scene_id);
  }
  view_.Close();
}

void DailyWaBaoPage::OnClickQuickHandler() {
  // Both gold dialogs offer "don't ask again" with the box unticked: ticked from the start, one
  // hurried OK would spend gold on every later tap without asking.
  if (!quick_alert_) {
    quick_alert_ =
        std::make_unique<Alert>(AlertOptions{.has_check_box = true, .is_checked = false});
    quick_alert_->SetOkFunc([] { DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::QUICK_COMPLETE); });
  }
  // The dialog is kept between taps, so the price is written again each time from the current
  // record.
  quick_alert_->SetLableString(Lang("WaBao", "FastFinish", data_.GetWaBaoVo().quick_complete_cost));
  quick_alert_->Open();
}

int DailyWaBaoPage::NextBuyLimit() const {
  const std::optional<VipAllowance> next =
      VipPower::GetNextBigParam(VipPowerId::jingling_catch, data_.GetWaBaoVo().buy_join_times);
  return next ? next->param : 0;
}

void DailyWaBaoPage::OnClickAddHandler() {
  const int next = NextBuyLimit();
  if (next == 0) return SysMsgCtrl::ErrorRemind(Lang("Common", "TodayFullBuyTimes"));
  // The true asks for a prompt on refusal; OnFlushVipTimes makes the same check with false,
  // because a redraw must stay silent.
  if (!VipPower::GetHasPower(VipPowerId::jingling_catch, true, next)) return;
  if (!buy_alert_) {
    buy_alert_ = std::make_unique<Alert>(AlertOptions{.has_check_box = true, .is_checked = false});
    buy_alert_->SetOkFunc([] { DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::BUY_JOIN_TIMES); });
  }
  buy_alert_->SetLableString(Lang("WaBao", "IfBuyTimes", data_.GetWaBaoVo().buy_times_cost));
  buy_alert_->Open();
}

void DailyWaBaoPage::OnClickCatchExplain() {
  DescTip::SetContent(Lang("Daily", "CatchAfterTips"), Lang("Daily", "CatchTips"));
}

// ---- Redraw ----

void DailyWaBaoPage::OnFlush(const FlushRequests&) {
  const WaBaoVo& vo = data_.GetWaBaoVo();
  const bool digging = data_.IsDigStatus();
  Button("btn_search").SetCaption(Lang("WaBao", digging ? "GoToRob" : "SearchPeri"));
  OnFlushEnterTimes(vo);
  OnFlushVipTimes(vo);
  OnFlushMap(vo);
  OnFlushActivityDesc(vo);
  OnFlushCompleteTimes(vo);
}

void DailyWaBaoPage::OnFlushCompleteTimes(const WaBaoVo& vo) {
  Show("rich_complete_times", !data_.IsDigStatus());
  Rich("rich_complete_times")
      .Set(Lang("WaBao", "CanGetTreasure", ClampToInt(int64_t{vo.max_times} - vo.complete_times),
                vo.max_times));
}

// The subtraction runs in 64 bits and is clamped afterwards, so extreme counts can't overflow an
// int. With 5 digs allowed and 2 done it shows 3.
void DailyWaBaoPage::OnFlushEnterTimes(const WaBaoVo& vo) {
  Rich("rich_enter_times")
      .Set(Lang("WaBao", "RemainTimes", ClampToInt(int64_t{vo.max_times} - vo.complete_times)));
}

// Follows the same order of cases as OnClickAddHandler, so the line agrees with what the buy
// button does. When a purchase is open, the count is the current VIP limit less the digs bought: 4
// - 1 shows 3.
void DailyWaBaoPage::OnFlushVipTimes(const WaBaoVo& vo) {
  const int next = NextBuyLimit();
  std::string line;
  if (next == 0) {
    line = Lang("WaBao", "TodayMaxBuyTime");
  } else if (!VipPower::GetHasPower(VipPowerId::jingling_catch, false, next)) {
    line = Lang("WaBao", "VipExtraTime", kVipExtraTimes);
  } else {
    const int limit = VipPower::GetParam(VipPowerId::jingling_catch);
    line = Lang("WaBao", "RemainBuyTime", limit - vo.buy_join_times);
  }
  Rich("rich_vip_times").Set(line);
}

void DailyWaBaoPage::OnFlushMap(const WaBaoVo& vo) {
  map_->SetVisible(data_.IsDigStatus());
  if (!data_.IsDigStatus()) return;
  const Size picture{Scaled(vo.small_map_w), Scaled(vo.small_map_h)};
  const Vec2 box{Scaled(vo.box_x), Scaled(vo.box_y)};
  Node& layer = map_->Reset(picture, box);
  const float block = Scaled(kWaBaoMapBlock);
  // Blocks carry their place in the whole scene map, so the window's lowest block is subtracted:
  // with a lowest block of (4, 3), block (5, 3) goes to (614.4, 0).
  for (const WaBaoBlock& at : vo.map_list) {
    auto& piece = layer.Add<Sprite>(ResPath::GetSceneMapPath(vo.baozang_scene_id, at.x, at.y));
    piece.SetAnchor({0, 0});
    piece.SetScale(static_cast<float>(kMapScale));
    piece.SetPosition({(at.x - vo.min_cull_x) * block, (at.y - vo.min_cull_y) * block});
  }
  // The marker is a child of the picture, so it moves along when the map is dragged and goes with
  // the next Reset. It sits at the same point the view was centred on.
  auto& marker = layer.Add<PushButton>();
  marker.SetName(kBoxName);
  marker.SetPicture(ResPath::GetDaily("wabao_box"));
  marker.SetContentSize(kBoxSize);
  marker.SetPosition(box);
  marker.SetOnClick([this] { OnClickSearchHandler(); });
}

void DailyWaBaoPage::OnFlushActivityDesc(const WaBaoVo& vo) {
  const bool digging = data_.IsDigStatus();
  Show("img_scene_bg", digging);
  Show("lbl_scene_name", digging);
  if (!digging) return;
  const std::optional<SceneListRow> scene = Config_scenelist(vo.baozang_scene_id);
  const std::string name = scene ? scene->name : std::string(kNoMapName);
  Text("lbl_scene_name").Set(Lang("WaBao", "TreasureInSomeWhere", name));
}

}  // namespace corvanth
