/*
 * Runs the kick and follow buttons of the quiz. A kick goes out at once when the target is near;
 * otherwise the player walks up and the move-end event sends it. Following is a flag on the scene
 * logic that a repeating timer reads, walking to the leader's current tile on each tick until the
 * leader is lost or is the player. The kick's cool-down comes from the server's time and is drawn
 * as a shrinking mask. The timers and the event binding are held as tokens and capture the view,
 * so they are dropped on close or release.
 */
#include "features/events/answer/answer_skill_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/event_bus.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/progress_sprite.h"
#include "engine/stage/stage.h"
#include "features/events/answer/answer_ctrl.h"
#include "features/events/answer/answer_data.h"
#include "features/events/answer/answer_fb_scene_logic.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

constexpr std::string_view kCoolDownKey = "answer_skill";
constexpr double kCoolDownStep = 0.05;
constexpr float kScale = 0.8;
constexpr float kFromRight = 150;
constexpr float kFromBottom = 100;
constexpr float kMaskScale = 1.2;

// The quiz ground's logic; none elsewhere.
AnswerFbSceneLogic* QuizLogic() {
  // The pointer form of the cast yields null for any other scene logic, so callers must test the
  // result.
  return dynamic_cast<AnswerFbSceneLogic*>(&Scene::Instance().GetSceneLogic());
}

// The target already selected in the HUD wins. Failing that, the role list is searched around the
// player with the friend filter, and the result is null when nothing is found. The search limit is
// passed squared.
SceneObj* KickTarget() {
  if (SceneObj* target = HudLink::GetTargetObj()) return target;
  Scene& scene = Scene::Instance();
  const double squared =
      static_cast<double>(COMMON_CONSTS::SELECT_OBJ_DISTANCE) * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  return SelectObjHelper(scene.GetRoleList(), scene.GetMainRole().GetLogicPos(), squared,
                         SelectType::Friend)
      .object;
}

double TilesBetween(TilePos a, TilePos b) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

bool IsMainRole(int64_t uid) { return RoleData::Instance().GetIsMainRole(uid); }

}  // namespace

AnswerSkillView::AnswerSkillView(AnswerData& data)
    : XuiBaseView({.name = "AnswerSkillView",
                   .config_tab = {{"answer_ui_cfg", "layout_skill"}},
                   .texture_path_list = {"res/xui/answer.png", "res/xui/skill.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .reports_close_btn = false}),
      data_(data) {}

AnswerSkillView::~AnswerSkillView() = default;

// The follow timer is armed before the early return, so each load call sets it, while the nodes,
// the mask and the click handlers are set up only the first time.
void AnswerSkillView::LoadCallBack(int, int loaded_times) {
  follow_tick_ = GlobalTimerQuest::AddRunQuest([this] { UpdateSchedule(); }, kFollowSeconds);
  if (loaded_times > 1) return;
  const Size screen = Stage::Instance().ScreenSize();
  Node& root = *GetRootNode();
  root.SetScale(kScale);
  root.SetAnchor({0.5, 0});
  root.SetPosition({screen.width - kFromRight, kFromBottom});

  Node& kick = GetNode("btn_tanfei");
  ProgressSprite& mask = kick.Add<ProgressSprite>(ResPath::GetSkillIcon("skill_mask"));
  mask.SetPosition({kick.ContentSize().width / 2, kick.ContentSize().height / 2});
  mask.SetScale(kMaskScale);
  mask.SetReverse(true);
  mask.SetPercent(0);
  mask.SetVisible(false);
  mask_ = mask;

  OnClick("btn_tanfei", [this] { OnTanfeiBtnHandler(); });
  OnClick("btn_follow", [this] { OnBtnFollowHandler(); });
}

// A kick waiting for its approach would otherwise stay bound past the panel: after leaving the
// quiz, the next move end anywhere would ask to kick a role of a scene the player has left.
// Closing the panel drops it.
void AnswerSkillView::CloseCallBack(CloseReason) { UnBindMoveEvent(); }

// The cool-down and follow callbacks capture this view, so both must end here.
void AnswerSkillView::ReleaseCallBack() {
  cool_down_.Reset();
  CountDownManager::RemoveCountDown(kCoolDownKey);
  follow_tick_.Reset();
  mask_ = nullptr;
}

void AnswerSkillView::OnFlush(const FlushRequests&, int) {
  const std::optional<KFSCQuestionInfo>& info = data_.GetQuestionInfo();
  // The stored time is the moment the cool-down ends: an end at 1010 with the server at 1004
  // leaves 6 seconds. Without question info it counts as already over.
  const double cd = info ? static_cast<double>(info->kick_cd_time) - TimeCtrl::GetServerTime() : 0;
  if (cd <= 0) return CompleteSkillCD();
  if (ProgressSprite* mask = mask_.Get()) mask->SetVisible(true);
  // A running countdown is kept. Starting anew with the time left as its total would make the mask
  // jump back to full on each flush.
  if (CountDownManager::HasCountDown(kCoolDownKey)) return;
  cool_down_ = CountDownManager::AddCountDown(
      kCoolDownKey,
      {.total_time = cd,
       .interval = kCoolDownStep,
       .on_update = [this](double elapsed, double total) { UpdateSkillCD(elapsed, total); },
       .on_complete = [this] { CompleteSkillCD(); }});
}

void AnswerSkillView::UpdateSkillCD(double elapsed, double total) {
  // The mask shows the share still to wait: 2 seconds into 10 gives 80 percent.
  if (ProgressSprite* mask = mask_.Get()) mask->SetPercent((1 - Ratio(elapsed, total)) * 100);
}

// Reached both from the countdown's end and from a flush that finds no time left, so it must also
// work when nothing is running.
void AnswerSkillView::CompleteSkillCD() {
  cool_down_.Reset();
  CountDownManager::RemoveCountDown(kCoolDownKey);
  if (ProgressSprite* mask = mask_.Get()) {
    mask->SetVisible(false);
    mask->SetPercent(0);
  }
}

// The button is never disabled: during the cool-down the server refuses.
void AnswerSkillView::OnTanfeiBtnHandler() {
  SceneObj* target = KickTarget();
  if (target == nullptr) {
    UnBindMoveEvent();
    return SysMsgCtrl::ErrorRemind(Lang("HotSpring", "SelectTarget"));
  }
  // The id is kept rather than the pointer, since the target may be gone by the time the walk
  // ends.
  const int target_id = target->GetObjId();
  const TilePos tile = target->GetLogicPos();
  const double tiles = TilesBetween(Scene::Instance().GetMainRole().GetLogicPos(), tile);
  // The distance is rounded down before the test: a target 5 by 6 tiles away is at 7.81, counts as
  // 7 and is kicked from here, while one at 8 tiles is walked to.
  if (std::floor(tiles) <= kKickRange) return OnMainRoleMoveEnd(target_id);
  // Dropping the earlier binding leaves one pending kick, for the newest target. The new one is
  // bound before the walk starts, so that its end can't be missed.
  UnBindMoveEvent();
  move_end_ = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_END,
                                      [this, target_id] { OnMainRoleMoveEnd(target_id); });
  Scene::Instance().GetSceneLogic().MoveToPos(tile, kKickRange);
}

// The distance is not measured again: the server judges it.
void AnswerSkillView::OnMainRoleMoveEnd(int target_obj_id) {
  // Unbinding first makes the kick one-shot; otherwise each later move end would send it again.
  UnBindMoveEvent();
  Scene& scene = Scene::Instance();
  if (!scene.HasMainRole() || scene.GetObjectByObjId(target_obj_id) == nullptr) return;
  AnswerCtrl::SendKFCSQuestionKickReq(target_obj_id);
}

void AnswerSkillView::OnBtnFollowHandler() {
  miss_count_ = 0;
  // The walk to the leader's area comes before the checks below, so it starts even when following
  // is then refused.
  if (const std::optional<TilePos> area = data_.GetAreaTile(data_.GetQuestionRankTopInfo())) {
    Scene::Instance().GetSceneLogic().MoveToPos(*area);
  }
  const QuestionRankUser* top = data_.GetTopScorer();
  if (top == nullptr) return SysMsgCtrl::ErrorRemind(Lang("Answer", "AnswerFollowRemind1"));
  if (IsMainRole(top->uid)) return SysMsgCtrl::ErrorRemind(Lang("Answer", "AnswerFollowRemind2"));
  if (AnswerFbSceneLogic* logic = QuizLogic()) logic->bool_is_Follow = true;
}

// Runs on each follow tick and does nothing unless the flag is set, so the timer needn't be
// stopped when following ends.
void AnswerSkillView::UpdateSchedule() {
  AnswerFbSceneLogic* logic = QuizLogic();
  if (logic == nullptr || !logic->bool_is_Follow) return;
  const QuestionRankUser* top = data_.GetTopScorer();
  if (top != nullptr && IsMainRole(top->uid)) {
    SysMsgCtrl::ErrorRemind(Lang("Answer", "AnswerFollowRemind2"));
    return StopFollowing();
  }
  Scene& scene = Scene::Instance();
  const Role* leader = top != nullptr ? scene.GetObjectByRoleId(top->uid) : nullptr;
  if (leader == nullptr) {
    // Having no top scorer counts as a miss too. The first two misses in a row pass silently and
    // the third ends following; one sighting sets the count back to 0.
    if (++miss_count_ < kMostMisses) return;
    SysMsgCtrl::ErrorRemind(Lang("Answer", "AnswerFollowRemind3"));
    return StopFollowing();
  }
  miss_count_ = 0;
  scene.GetSceneLogic().MoveToPos(leader->GetLogicPos());
}

void AnswerSkillView::StopFollowing() {
  if (AnswerFbSceneLogic* logic = QuizLogic()) logic->bool_is_Follow = false;
}

}  // namespace corvanth
