/*
 * Builds the event's HUD panel, keeps its clock and box count current, and steers the main role
 * from one box to the next. Init adds the panel, binds two global events and starts the countdown;
 * DestroyView undoes all of it and also runs from the destructor. Gathering is a loop through
 * events: GoToGather turns auto_gather_ on and starts a walk, and each STOP_GATHER calls it again
 * until the day's boxes are complete or ClearOperateCache turns the flag off. The redraws look up
 * body_ through its handle, so they do nothing once the view is gone.
 */
#include "features/events/mammon_bless/mammon_bless_follow.h"

#include <algorithm>
#include <string>

#include "base/count_down_manager.h"
#include "base/event_bus.h"
#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/common/items/cell_row.h"
#include "features/events/mammon_bless/mammon_bless_data.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "protocol/activity_type.h"
#include "protocol/scene_vo.h"
#include "ui/layout/xui.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "mammon_bless_ui_cfg";
// One key serves every instance, so a second panel that starts its countdown removes the first
// one's.
constexpr std::string_view kCountDownKey = "mammonbless_countdown";
// The panel's top stands this far up the screen's height above the panel's own.
constexpr float kTopShare = 0.65F;

// The type test has to come before the cast, since only a gather object's Vo is read as a
// GatherVo. Any other object yields 0.
int GatherIdOf(SceneObj& object) {
  if (object.GetType() != SceneObjType::GatherObj) return 0;
  return static_cast<const GatherVo&>(object.GetVo()).gather_id;
}

}  // namespace

// Only a reference to the data is kept, so it must outlive this object. An empty on_complete is
// allowed, as DaycountChange tests it before the call.
MammonBlessFollow::MammonBlessFollow(const MammonBlessData& data, std::function<void()> on_complete)
    : data_(data), on_complete_(std::move(on_complete)) {}

MammonBlessFollow::~MammonBlessFollow() { DestroyView(); }

void MammonBlessFollow::Init() {
  if (IsBuilt()) return;
  // Before the world is ready the panel stands where the slot would put it.
  const float top = Height + kTopShare * (HandleRenderUnit().GetHeight() - Height);
  // On a screen 910 high the top is 310 + 0.65 * (910 - 310) = 700.
  HudPanel built = Hud::AddPanel({.name = "MammonBlessFollow",
                                  .size = {Width, Height},
                                  .position = {0, top},
                                  .follows = true});
  // Leaving here has bound nothing and left panel_ empty, so a later Init can try again.
  if (built.layout == nullptr) return;
  part_ = std::move(built.token);
  MainuiMultiLayout& panel = *built.layout;
  // Both handlers capture this, which is why their tokens are members that DestroyView resets.
  day_count_change_ = GlobalEventSystem::Bind(OtherEventType::DAY_COUNT_CHANGE,
                                              [this](int id) { DaycountChange(id); });
  stop_gather_ =
      GlobalEventSystem::Bind(ObjectEventType::STOP_GATHER, [this] { StopGatherHandler(); });

  // From here on IsBuilt is true.
  panel_ = panel;

  LayoutPanel& body = panel.TextureLayout().Add<LayoutPanel>(kLayouts, "layout_mammon_follow");
  body.SetAnchor({0, 0});
  body.SetPosition({0, 0});
  body_ = body;
  // The layout's placeholders count from 1, so slot 0 takes ph_reward_1 and ph_extra_1.
  for (int k = 0; k < kCells; ++k) {
    const auto slot = static_cast<size_t>(k);
    reward_cells_[slot] = body.Place<BaseCell>(Format("ph_reward_%d", k + 1));
    extra_cells_[slot] = body.Place<BaseCell>(Format("ph_extra_%d", k + 1));
  }
  // Zero is written first because StartCountDown may return without drawing, and the text then
  // stays at zero.
  body.Rich("rich_remain_time")
      .Set(Lang("MammonBless", "RemainTime",
                TimeUtil::FormatSecond(0, TimeUtil::SecondStyle::kFullClock)));
  FlushBoxNum();
  FillCells();
  StartCountDown();
}

// Runs once for each build, so a reward list that changes later shows only after DestroyView and
// Init.
void MammonBlessFollow::FillCells() {
  FillItemCells(reward_cells_, data_.GetRewardList());
  FillItemCells(extra_cells_, data_.GetExtraRewardList());
}

void MammonBlessFollow::FlushBoxNum() {
  if (LayoutPanel* body = body_.Get()) {
    body->Rich("rich_box_num")
        .Set(Lang("MammonBless", "BoxNum",
                  Format("%d/%d", MammonBlessData::GetGatherNum(), MammonBlessData::kGatherLimit)));
  }
}

// Replaces any countdown under the key. With no status, no next_time or a time already past, none
// is started. A next_time of 5000 at server time 4400 gives 600 seconds.
void MammonBlessFollow::StartCountDown() {
  CountDownManager::RemoveCountDown(kCountDownKey);
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::MAMMONBLESS);
  if (!status || !status->next_time) return;
  const double left = static_cast<double>(*status->next_time) - TimeCtrl::GetServerTime();
  if (left <= 0) return;
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = left,
       .on_update = [this](double elapsed, double total) { UpdateCountDown(elapsed, total); },
       .on_complete = [this] { CompleteCountDown(); }});
  // Draws the full time at once instead of waiting for the first update.
  UpdateCountDown(0, left);
}

void MammonBlessFollow::UpdateCountDown(double elapsed, double total) {
  LayoutPanel* body = body_.Get();
  if (body == nullptr) return;
  // An update that arrives late, with elapsed beyond total, shows zero and not a negative time.
  const double left = std::max(0.0, total - elapsed);
  body->Rich("rich_remain_time")
      .Set(Lang("MammonBless", "RemainTime",
                TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kFullClock)));
}

// Safe to repeat, as the second call finds panel_ empty. The countdown and both event bindings go
// before part_ and panel_, so no callback of theirs is still bound when the panel is given up.
void MammonBlessFollow::DestroyView() {
  if (!IsBuilt()) return;
  for (auto& cell : reward_cells_) cell = {};
  for (auto& cell : extra_cells_) cell = {};
  body_ = {};
  count_down_.Reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
  day_count_change_.Reset();
  stop_gather_.Reset();
  part_.Reset();
  panel_ = {};
}

void MammonBlessFollow::SetVisible(bool visible) {
  if (MainuiMultiLayout* panel = panel_.Get()) {
    panel->SetVisible(visible);
    Hud::Refresh();
  }
}

bool MammonBlessFollow::IsVisible() const {
  const MainuiMultiLayout* panel = panel_.Get();
  return panel != nullptr && panel->IsVisible();
}

// Other counters are ignored. An update of all counters redraws the number but does not run
// on_complete_, even when the day is complete.
void MammonBlessFollow::DaycountChange(int counter_id) {
  if (!IsBuilt()) return;
  const bool is_own = counter_id == DAY_COUNT::DAYCOUNT_ID_MAMMONBLESS;
  if (!is_own && counter_id != kAnyDayCounter) return;
  // Only a single update is the twentieth gather; a full list may only report an earlier one.
  if (is_own && MammonBlessData::IsGatherComplete() && on_complete_) on_complete_();
  // Looks body_ up afresh, so it does nothing if on_complete_ has just destroyed the view.
  FlushBoxNum();
}

void MammonBlessFollow::StopGatherHandler() {
  if (auto_gather_) GoToGather();
}

// Also returns true when the role is already busy with a box. When no box is in range it returns
// false but leaves auto_gather_ on, so the next STOP_GATHER or call searches again.
bool MammonBlessFollow::GoToGather() {
  if (MammonBlessData::IsGatherComplete()) {
    auto_gather_ = false;
    return false;
  }
  auto_gather_ = true;
  Scene* scene = Scene::TryInstance();
  SceneObj* box =
      scene ? SelectMinDisGather(data_.GetOtherCfg().box_gather_id, kSearchRange) : nullptr;
  // Without a scene box is null as well, so scene can be used freely after this line.
  if (box == nullptr) return false;
  // Automatic battle asks every tick. The plain rule sends the role to the nearest box at each
  // ask, which would break off a gather under way and restart a walk every frame; a walk to a box
  // or a gather that is under way goes on undisturbed.
  MoveToPosCache& cache = scene->GetMoveToPosCache();
  const MainRole& hero = scene->GetMainRole();
  SceneObj* heading = cache.target_obj.Get();
  const bool is_busy = hero.GetIsGatherState() || (hero.IsMove() && heading != nullptr &&
                                                   data_.GetIsBox(GatherIdOf(*heading)));
  if (is_busy) return true;

  const GameMapHelper& map = HandleGameMapHandler();
  // The predicate tells ApproachTile which tiles are blocked; the result may be the box's own
  // tile, which the range below allows for.
  const TilePos tile = MammonBlessData::ApproachTile(
      box->GetLogicPos(), [&map](TilePos at) { return map.GetIsBlockZone(at); });
  hud::SetTargetObj(box);
  // As a walk to the box, but to the tile chosen beside it.
  BaseSceneLogic& logic = scene->GetSceneLogic();
  // Clearing comes before the target is written, so that it cannot wipe the new one.
  if (cache.task_id == -1) scene->ClearMovePosCache();
  // The busy test above reads this at the next call to tell a walk to a box from any other walk.
  cache.target_obj = *box;
  cache.target_obj_id = box->GetObjId();
  // A tile beside the box must be reached exactly, hence 0. If the tile is the box's own, the role
  // stops at the distance set for that type of object.
  const int range =
      tile == box->GetLogicPos() ? BaseSceneLogic::GetTargetPosDistance(box->GetType()) : 0;
  logic.MoveToPos(tile, range, true);
  return true;
}

}  // namespace corvanth
