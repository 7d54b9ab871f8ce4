/*
 * Runs the panel of two special skills inside the battle. A click sends a cast request or, for the
 * first skill without a target, may walk the role to an enemy instead. Clicking starts no
 * cool-down: the masks follow the end times held in the data, which are compared with the server's
 * clock on each flush. Each skill has a mask and a count-down, both stored at index skill - 1.
 */
#include "features/events/last_man_standing/yi_zhan_dao_di_skill_view.h"

#include <string>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_data.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_consts.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

constexpr int kMaskZOrder = 444;
// The panel stands as a column just left of the HUD's skill wheel, clear of its buttons: its
// lower right corner this far from the screen's right edge and from its bottom.
constexpr float kFromRight = 340;
constexpr float kFromBottom = 120;
constexpr int kSpecialSkill = 1;

// Builds node names from a stem and a skill number, so skill 2 with "img_skill_" gives
// "img_skill_2".
std::string Numbered(std::string_view stem, int skill) { return Format("%s%d", stem, skill); }

// The nearest enemy role in reach gets the skill cached against it, and the role walks over; the
// scene's logic casts it on arrival. False when no enemy is in reach.
bool ApproachNearestEnemy(int skill) {
  Scene& scene = Scene::Instance();
  const TilePos from = scene.GetMainRole().GetLogicPos();
  // The reach is squared because the search compares squared distances; the double factor keeps
  // the product out of int.
  const double squared =
      double{COMMON_CONSTS::SELECT_OBJ_DISTANCE} * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  SceneObj* enemy = SelectObjHelper(scene.GetRoleList(), from, squared, SelectType::Enemy).object;
  if (enemy == nullptr) return false;
  // Clear the cache before filling it, so that nothing from an earlier walk mixes with this target
  // and skill.
  scene.ClearMovePosCache();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.target_obj_type = SceneObjType::Role;
  cache.target_obj = enemy;
  cache.target_obj_id = enemy->GetObjId();
  cache.skill_index = skill;
  cache.is_specialskill = kSpecialSkill;
  BaseSceneLogic& logic = scene.GetSceneLogic();
  // The walk starts only after the cache is complete, since the cache is what tells the arrival
  // which skill to cast and at whom. It stops at the distance used for roles, not on the enemy's
  // own tile.
  logic.MoveToPos(enemy->GetLogicPos(), BaseSceneLogic::GetTargetPosDistance(SceneObjType::Role));
  return true;
}

}  // namespace

YiZhanDaoDiSkillView::YiZhanDaoDiSkillView(const YiZhanDaoDiData& data)
    : XuiBaseView({.name = "YiZhanDaoDiSkillView",
                   .config_tab = {{"yizhandaodi_ui_cfg", "layout_yizhandaodi_skill"}},
                   .texture_path_list = {"res/xui/skill.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {1, 0},
                   .offset = {-kFromRight, kFromBottom},
                   .is_async_load = false}),
      data_(data) {}

YiZhanDaoDiSkillView::~YiZhanDaoDiSkillView() = default;

void YiZhanDaoDiSkillView::LoadCallBack(int, int) {
  for (int skill = 1; skill <= kSkillCount; ++skill) {
    // The lambda captures only the number, which is enough because OnClickSkill uses no state of
    // the window.
    OnClick(Numbered("layout_skill", skill), [skill] { OnClickSkill(skill); });
    Node& area = GetNode(Numbered("layout_skill", skill));
    const Node& icon = GetNode(Numbered("img_skill_", skill));
    auto made = std::make_unique<ProgressSprite>(ResPath::GetSkillIcon("skill_mask"));
    // The area takes ownership of the mask; the view keeps only a handle to it.
    ProgressSprite& mask = area.AddChild(std::move(made), kMaskZOrder);
    mask.SetName(Numbered("mask_skill_", skill));
    mask.SetReverse(true);
    // Starts empty and hidden, so an idle skill shows no mask until a flush finds time remaining.
    mask.SetPercent(0);
    mask.SetVisible(false);
    // Anchor, size and position are all taken from the icon so that the sweep covers it exactly.
    mask.SetAnchor(icon.Anchor());
    mask.SetContentSize(icon.ContentSize());
    mask.SetPosition(icon.Position());
    masks_[static_cast<size_t>(skill - 1)] = mask;
  }
}

void YiZhanDaoDiSkillView::ReleaseCallBack() {
  // Both arrays are emptied, so the next load starts without a count-down or a mask from this one.
  for (int skill = 1; skill <= kSkillCount; ++skill) {
    count_downs_[static_cast<size_t>(skill - 1)].Reset();
    masks_[static_cast<size_t>(skill - 1)] = {};
  }
}

void YiZhanDaoDiSkillView::OnFlush(const FlushRequests&, int) {
  for (int skill = 1; skill <= kSkillCount; ++skill) FlushCoolDown(skill);
}

// A sweep that already runs is left to finish over its first length, even when a later end
// arrives.
void YiZhanDaoDiSkillView::FlushCoolDown(int skill) {
  // The list holds end times, not durations: an end of 1000 at server time 994 leaves 6. An
  // unlisted skill has end 0, so the result is negative and the cool-down is ended.
  const double remaining =
      static_cast<double>(data_.GetSkillCdTimeByIndex(skill)) - TimeCtrl::GetServerTime();
  if (remaining <= 0) return EndCoolDown(skill);
  // Comes before the check for a running count-down, so the mask is visible whether a sweep is
  // started or left running.
  if (ProgressSprite* mask = Mask(skill)) mask->SetVisible(true);
  const std::string_view key = kCountDownKeys[skill - 1];
  if (CountDownManager::HasCountDown(key)) return;
  count_downs_[static_cast<size_t>(skill - 1)] =
      CountDownManager::AddCountDown(key, {.total_time = remaining,
                                           .interval = kMaskInterval,
                                           .on_update =
                                               [this, skill](double elapsed, double total) {
                                                 // The mask is looked up on each tick because it may
                                                 // be gone by then.
                                                 if (ProgressSprite* mask = Mask(skill)) {
                                                   // The covered part shrinks from 100 to 0: with a
                                                   // total of 8 and 2 elapsed it is 75. The early
                                                   // return above keeps the total from being zero.
                                                   mask->SetPercent((1 - elapsed / total) * 100);
                                                 }
                                               },
                                           .on_complete = [this, skill] { EndCoolDown(skill); }});
}

// Serves both a finished sweep and a flush that finds no time left. The count-down is removed
// before the mask is looked up, so it ends even when there is no mask.
void YiZhanDaoDiSkillView::EndCoolDown(int skill) {
  count_downs_[static_cast<size_t>(skill - 1)].Reset();
  CountDownManager::RemoveCountDown(kCountDownKeys[skill - 1]);
  ProgressSprite* mask = Mask(skill);
  if (mask == nullptr) return;
  mask->SetVisible(false);
  mask->SetPercent(0);
}

void YiZhanDaoDiSkillView::OnClickSkill(int skill) {
  SceneObj* target = HudLink::GetTargetObj();
  // Only skill 1 looks for an enemy by itself. If it finds one, no request is sent now, because
  // the cast follows on arrival.
  if (target == nullptr && skill == 1 && ApproachNearestEnemy(skill)) return;
  // Without a target the request still goes out, with a default position and target id 0. This
  // covers skill 2, and skill 1 when no enemy is in reach.
  const TilePos aim = target != nullptr ? target->GetLogicPos() : TilePos{};
  const int target_id = target != nullptr ? target->GetObjId() : 0;
  FightCtrl::SendPerformSkillReq(skill, aim, kSpecialSkill, target_id);
}

}  // namespace corvanth
