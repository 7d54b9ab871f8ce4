/*
 * Answers which parts of the main screen may show, whether an attack mode may be chosen, and a few
 * lookups for target, VIP badge and bounty monster. The answers come from the current scene's
 * type, its id looked up in SceneKinds, a row of the scene table, and flags on the singleton that
 * other code sets. Nothing is cached here except the bounty monster, which is written into
 * TaskData, so callers must ask again after the scene or a flag changes.
 */
#include "features/hud/mainui_data.h"

#include "base/maths.h"
#include "base/random.h"
#include "features/hud/hud.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/tables/scene_config.h"
#include "framework/tables/task_chain_tables.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "protocol/base_vo.h"
#include "protocol/game_enum.h"
#include "world/actors/scene_obj.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"
#include "world/scene/scene_kinds.h"

namespace corvanth {
namespace {

// Both ends belong to the range.
struct IdRange {
  int first = 0;
  int last = 0;
  bool Holds(int id) const { return id >= first && id <= last; }
};

constexpr IdRange kVipLevelsWithBadges{19, 24};
constexpr int kCapitalSceneId = 103;
constexpr int kNearbyLevel = 150;

constexpr SceneType kTaskScenes[] = {
    SceneType::Common,   SceneType::FeixianBoss, SceneType::KF_BOSS, SceneType::DABAO_BOSS,
    SceneType::VIP_BOSS, SceneType::WorldBoss,   SceneType::SG_BOSS, SceneType::SHENGYU_BOSS};

// 0 stands for no scene, or one without a config, so callers need no null check of their own.
int CurSceneId() {
  const Scene* scene = Scene::TryInstance();
  return scene && scene->GetSceneConfig() ? scene->GetSceneConfig()->id : 0;
}

// An id passed in replaces the current scene's, so a scene can be asked about before the role is
// in it.
bool IsOfKind(SceneKind kind, std::optional<int> scene_id = {}) {
  return SceneKinds::Is(kind, scene_id.value_or(CurSceneId()));
}

bool IsCommonScene() { return MainuiData::CurSceneType() == SceneType::Common; }

bool IsBottomShown() { return MainuiData::Instance().is_mianui_bottom_btn; }

// A column of the row for the current type of scene, or else of the common scene's.
int SceneRule(int FbSceneCfg::*column) {
  // The column is a pointer to member, so one lookup serves every integer rule of the table.
  const auto table = ConfigManager::GetAutoConfig<FbSceneConfigTable>();
  return table->RowFor(MainuiData::CurSceneType()).*column;
}

// The same, but 0 for a type without a row.
int OwnSceneRule(int FbSceneCfg::*column) {
  const auto table = ConfigManager::GetAutoConfig<FbSceneConfigTable>();
  const FbSceneCfg* row = Find(table->fb_scene_cfg_list, MainuiData::CurSceneType());
  // What the 0 means is up to the caller: CanShowIconbarTop3Icon reads it as hidden,
  // CanPickAttackMode as allowed.
  return row ? row->*column : 0;
}

}  // namespace

SceneObj* MainuiData::GetTargetObj() { return HudLink::GetTargetObj(); }

// The target is held by a weak handle, not by a stored id beside it: once the object is gone the
// id is the invalid one, so no caller can act on an id that a new object has taken over.
int MainuiData::GetTargetObjId() {
  const SceneObj* target = GetTargetObj();
  return target ? target->GetObjId() : COMMON_CONSTS::INVALID_OBJID;
}

// The first refusal wins and its reason is the one returned: the scene's own rule, then the role's
// running task, then the vetoes registered with the Hud.
Verdict MainuiData::CanChangeModes(int mode) {
  if (mode == GameEnum::ATTACK_MODE_PEACE && CurSceneType() == SceneType::VIP_BOSS) {
    return {.reason = Lang("Boss", "VipSceneModeTip")};
  }
  if (RoleData::Vo().husong_taskid > 0) return {.reason = Lang("YunBiao", "YunBiaoState2")};
  if (auto veto = Hud::Instance().attack_mode_vetoes.First(mode)) return {.reason = *veto};
  return {.yes = true};
}

int MainuiData::GetRandomMonstID(int lowest_level, int highest_level) {
  // A reference into the task model, so the assignment below is what stores the choice. While it
  // is non-zero, later calls get the same monster even if they pass other levels.
  int& chosen = TaskData::Instance().shang_rand_monst_id;
  if (chosen != 0) return chosen;
  const auto table = ConfigManager::GetAutoConfig<TaskListTable>();
  std::vector<int> fitting;
  for (const MonstLevelRow& row : table->monst_level) {
    // The whole band must fit: for 40 to 60, a row of 50 to 55 is taken and one of 55 to 65 is
    // not.
    if (row.min_level >= lowest_level && row.max_level <= highest_level) {
      fitting.push_back(row.monst_id);
    }
  }
  // With nothing to pick from, the stored id stays 0 and the next call searches again.
  if (!fitting.empty()) chosen = SharedRandom::Instance().Pick(fitting);
  return chosen;
}

std::optional<std::string> MainuiData::GetVipLevelRes(int vip_level) {
  if (!kVipLevelsWithBadges.Holds(vip_level)) return {};
  // Badges are numbered from 1: level 19 gives 1 and level 24 gives 6.
  const int badge = vip_level - kVipLevelsWithBadges.first + 1;
  return ResPath::GetMainui(Format("role_head_mainui_vip_%d", badge));
}

// Without a scene this reports Common, so the rules below then act as they do in a common scene.
SceneType MainuiData::CurSceneType() {
  const Scene* scene = Scene::TryInstance();
  return scene ? scene->GetSceneType() : SceneType::Common;
}

bool MainuiData::IsInDuel() {
  return CurSceneType() == SceneType::Field1v1 || CurSceneType() == SceneType::Kf_OneVOne;
}

bool MainuiData::IsInDabaoScene() { return IsOfKind(SceneKind::kTreasureRealm); }

bool MainuiData::IsInBossHomeScene() { return IsOfKind(SceneKind::kBossHome); }

bool MainuiData::IsInWorldBossScene(std::optional<int> scene_id) {
  return IsOfKind(SceneKind::kWorldBoss, scene_id);
}

bool MainuiData::IsInBossVipScene(std::optional<int> scene_id) {
  return IsOfKind(SceneKind::kVipBoss, scene_id);
}

bool MainuiData::IsInBossCaveScene(std::optional<int> scene_id) {
  return IsOfKind(SceneKind::kBossCave, scene_id);
}

bool MainuiData::IsInShituBossScene() { return IsOfKind(SceneKind::kMentorBoss); }

// Never true together with CanShowIconbarFb, but both are false in a world boss scene of the
// Common type.
bool MainuiData::CanShowIconbarTop2Icon() { return !CanShowIconbarFb() && !IsInWorldBossScene(); }

bool MainuiData::CanShowPartsTop() { return !IsInDuel() && !IS_AUDIT_VERSION(); }

bool MainuiData::CanShowIconbarTop3() { return !IsInDuel() && !IS_ON_CROSSSERVER(); }

bool MainuiData::CanShowIconbarTop3Icon() { return OwnSceneRule(&FbSceneCfg::is_pb_act_btn) == 1; }

// The kinds are asked as well as the type because they go by scene id, so a scene of type Common
// can still count as one of them.
bool MainuiData::CanShowIconbarFb() {
  return !IsCommonScene() || IsInDabaoScene() || IsInBossHomeScene() || IsInShituBossScene();
}

bool MainuiData::CanShowTaskFollow() { return Contains(kTaskScenes, CurSceneType()); }

bool MainuiData::CanShowNotice() {
  return IsCommonScene() && IsBottomShown() && Instance().GetMoJieRuQinTask();
}

bool MainuiData::CanShowSkillBar() {
  return CurSceneType() != SceneType::KF_AnswerFb && IsBottomShown();
}

bool MainuiData::CanShowActInfoPanel() {
  return IsCommonScene() && Instance().is_mianui_showbtn_on && !IsInWorldBossScene();
}

bool MainuiData::CanShowSmallParts() {
  // Only 1 hides the parts. A scene type without a row follows the common scene's value.
  return IsBottomShown() && SceneRule(&FbSceneCfg::is_small_tips) != 1;
}

bool MainuiData::CanShowNearby() {
  // Level 150 itself is enough, and any non-zero value in the column hides the list.
  return RoleData::Level() >= kNearbyLevel && SceneRule(&FbSceneCfg::pb_nearby) == 0;
}

bool MainuiData::CanPickAttackMode() { return OwnSceneRule(&FbSceneCfg::cant_change_mode) != 1; }

bool MainuiData::GetMoJieRuQinTask() const {
  // Outside scene 103, or while no event is open there, the two flags below play no part.
  if (CurSceneId() != kCapitalSceneId || !Hud::Instance().is_capital_event_open()) return true;
  return is_task_follow_wanted && !task_info.is_hiding;
}

}  // namespace corvanth
