/*
 * Holds the latest dungeon records from the server and combines them with the config tables into
 * rewards, rows and effect ids. Callers overwrite a record through the On and Set methods, and the
 * getters work out their answer from it on each call, caching nothing. Records kept as optionals
 * give null or an empty list until their first message. GetFbSceneLogicInfo alone looks at the
 * current scene, to choose between the generic record and a team run; the other lookups take their
 * kind, mode or wave from the caller or from the record.
 */
#include "features/dungeons/runtime/fu_ben_data.h"

#include <algorithm>

#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/soul_table.h"
#include "player/items/item_catalogue.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kPlayEffectKinds[] = {FBCT_WELKIN,      FBCT_TONGBIBEN, FBCT_PETBEN,
                                    FBCT_TAFANG,      TEAM_EQUIP,     FBCT_NEWPLAYERFB,
                                    FBCT_PERSON_BOSS, FBCT_WUJINJITAN};

// Equipment pieces of these sub-types come after every other drop of a sweep.
constexpr int kDefenseLastParamMin = 129;
// Both ends belong to the range, so 129 and 133 are themselves sorted last.
constexpr int kDefenseLastParamMax = 133;
constexpr int kDefenseWeightBase = 1000;
// Lower weights sort first. An item of colour 5 weighs 1000 - 5 = 995, an equipment piece of the
// same colour 1000 + 100 - 5 = 1095. The pieces stay behind the rest only while colours differ by
// less than 100.
constexpr int kDefenseLastWeight = 100;

ItemDataWrapper Amount(int item_id, int64_t num) { return {.item_id = item_id, .num = num}; }

// The effects over the altar's attribute types 0 to 3, and over the maze's doors.
constexpr int kJiTanAttrEffects[] = {3162, 3163, 3160, 3161};
constexpr int kDoorUntriedEffect = 3151;
constexpr int kDoorBackEffect = 3153;
constexpr int kDoorHiddenEffect = 3152;
constexpr int kDoorOnEffect = 3150;

// Every reward of the mode's rows, in order, each when present.
RewardList ModeRewards(const std::vector<TeamFbModeRow>& rows, int mode) {
  // Several rows may carry the same mode: all of them contribute, and equal items are neither
  // merged nor dropped.
  RewardList rewards;
  for (const TeamFbModeRow& row : rows) {
    if (row.mode != mode) continue;
    // The list holds pointers so that the rewards are not copied for the test; the first star
    // reaches the row's field, the second the item in it.
    for (const auto* reward : {&row.reward_item1, &row.reward_item2, &row.reward_item3}) {
      if (*reward) rewards.push_back(**reward);
    }
  }
  return rewards;
}

}  // namespace

bool FuBenData::PlayEffectFuBenType(int fb_type) {
  return std::ranges::find(kPlayEffectKinds, fb_type) != std::end(kPlayEffectKinds);
}

SCFBSceneLogicInfo FuBenData::GetFbSceneLogicInfo() const {
  const Scene* scene = Scene::TryInstance();
  // Without a scene this stays empty, which equals no scene type, so both tests below fail and the
  // generic record is returned.
  const std::optional<SceneType> here =
      scene != nullptr ? std::optional(scene->GetSceneType()) : std::nullopt;
  // Being in the scene is not enough: until the run's first message arrives, the generic record
  // still answers.
  if (here == SceneType::TeamFB && teamfb_ysjt_scene_info_) {
    const SCYsjtTeamFbSceneLogicInfo& run = *teamfb_ysjt_scene_info_;
    return {.time_out_stamp = run.time_out_stamp,
            .scene_type = run.scene_type,
            .is_finish = run.is_finish,
            .is_pass = run.is_pass,
            .is_active_leave_fb = run.is_active_leave_fb,
            .kill_boss_num = run.kill_boss_num,
            .pass_time_s = run.pass_time_s};
  }
  if (here == SceneType::MiGongXianFu && teamfb_mgxf_scene_info_) {
    const SCMgxfTeamFbSceneLogicInfo& run = *teamfb_mgxf_scene_info_;
    // The maze run has no boss count to pass on, so kill_boss_num is left at 0.
    return {.time_out_stamp = run.time_out_stamp,
            .scene_type = run.scene_type,
            .is_finish = run.is_finish,
            .is_pass = run.is_pass,
            .pass_time_s = run.pass_time_s};
  }
  return fb_scene_logic_info_;
}

void FuBenData::OnFbSceneLogicInfo(const SCFBSceneLogicInfo& info) {
  ResetFbSceneLogicInfo();
  fb_scene_logic_info_ = info;
}

void FuBenData::OnYsjtTeamFbSceneLogicInfo(const SCYsjtTeamFbSceneLogicInfo& info) {
  teamfb_ysjt_scene_info_ = info;
  // The stamp must follow the assignment, which fills the optional and would overwrite it.
  // GetFbSceneLogicInfo hands this scene type on to its callers.
  teamfb_ysjt_scene_info_->scene_type = static_cast<int>(SceneType::TeamFB);
}

void FuBenData::OnMgxfTeamFbSceneLogicInfo(const SCMgxfTeamFbSceneLogicInfo& info) {
  teamfb_mgxf_scene_info_ = info;
  teamfb_mgxf_scene_info_->scene_type = static_cast<int>(SceneType::MiGongXianFu);
}

std::optional<int> FuBenData::GetYsjtTeamFbMonsterId(int mode) const {
  const TeamFbModeRow* row = FindBy(ysjt_table_->mode_list, &TeamFbModeRow::mode, mode);
  return row != nullptr ? std::optional(row->boss_id) : std::nullopt;
}

const MgxfLayerRow* FuBenData::GetMgxfTeamFbLayerConfig(int layer) const {
  return FindBy(mgxf_table_->layer_list, &MgxfLayerRow::layer, layer);
}

RewardList FuBenData::GetYsjtTeamFbFinishReward() const {
  const SCYsjtTeamFbSceneLogicInfo* run = GetTeamFbSceneLogicInfo();
  // A missing record and a failed run look the same to the caller: both give an empty list.
  if (run == nullptr || run->is_pass == 0) return {};
  return ModeRewards(ysjt_table_->mode_list, run->mode);
}

RewardList FuBenData::GetMgxfTeamFbFinishReward() const {
  const SCMgxfTeamFbSceneLogicInfo* run = GetMgxfTeamFbSceneLogicInfo();
  if (run == nullptr || run->is_pass == 0) return {};
  return ModeRewards(mgxf_table_->mode_list, run->mode);
}

const WujinjitanWaveRow* FuBenData::GetWujinjitanWaveCfg(int wave) const {
  return FindBy(wujinjitan_table_->wave, &WujinjitanWaveRow::wave, wave);
}

int FuBenData::GetWujinjitanMaxWave() const {
  const std::vector<WujinjitanWaveRow>& rows = wujinjitan_table_->wave;
  // Relies on the table listing its waves in ascending order; the last row is taken without
  // searching for the largest wave.
  return rows.empty() ? 0 : rows.back().wave;
}

RewardList FuBenData::GetWujinjitanTeamFbFinishReward(int64_t main_role_id) const {
  const SCTeamWujinjitanFbInfo* run = GetWujinjitanSceneInfo();
  if (run == nullptr) return {};
  const bool opener = run->opener_roleid == main_role_id;
  RewardList rewards;
  for (const WujinjitanWaveRow& row : wujinjitan_table_->wave) {
    // Every row of the current wave adds its reward, whereas GetWujinjitanWaveCfg stops at the
    // first. A wave without a row gives an empty list.
    if (row.wave == run->cur_wave) rewards.push_back(opener ? row.open_reward : row.assist_reward);
  }
  return rewards;
}

std::optional<int> FuBenData::GetJiTanAttrEffectId(int attr_type) {
  // The attribute type is the index into the effects: type 2 gives 3160, and a type outside 0 to 3
  // gives none.
  const int* effect = At(kJiTanAttrEffects, attr_type);
  return effect != nullptr ? std::optional(*effect) : std::nullopt;
}

int FuBenData::GetMiGongDoorEffectId(int door_status) {
  switch (door_status) {
    case MGXF_DOOR_STATUS_NONE:
      return kDoorUntriedEffect;
    case MGXF_DOOR_STATUS_TO_PRVE:
    case MGXF_DOOR_STATUS_TO_HERE:
      return kDoorBackEffect;
    case MGXF_DOOR_STATUS_TO_HIDE:
      return kDoorHiddenEffect;
    // Any status not named above ends here, including a value the enum does not know.
    default:
      return kDoorOnEffect;
  }
}

void FuBenData::SetPickInfo(const SCFbPickInfo& info) { pick_info_ = info; }

const SCFbPickInfo* FuBenData::GetPickInfo(int scene_type) const {
  // With a single summary kept, one from another scene type must not be mistaken for this one,
  // hence the check. The pointer leads into the stored record, so the next SetPickInfo changes
  // what it shows.
  return pick_info_ && pick_info_->scene_type == scene_type ? &*pick_info_ : nullptr;
}

void FuBenData::SetDropInfo(const SCFBDropInfo& info) { drop_info_ = info; }

const SCFBDropInfo* FuBenData::GetDropInfo(int fb_type) const {
  return drop_info_ && drop_info_->fb_type == fb_type ? &*drop_info_ : nullptr;
}

RewardList FuBenData::GetFbFinishRewardItem(SceneType scene_type) const {
  switch (scene_type) {
    case SceneType::ExpFb:
      // Read straight from the generic record, not through GetFbSceneLogicInfo. The amount is
      // listed even when it is 0, unlike in GetPickRewardList.
      return {Amount(COMMON_CONSTS::VIRTUAL_ITEM_EXP, fb_scene_logic_info_.exp)};
    case SceneType::CoinFb:
      return {Amount(COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, fb_scene_logic_info_.coin)};
    default:
      // The tower scene's finish reward is the climbing tower's: see FuBenResultSeams.
      return {};
  }
}

RewardList FuBenData::GetPickRewardList(int scene_type) const {
  const SCFbPickInfo* pick = GetPickInfo(scene_type);
  if (pick == nullptr) return {};
  RewardList list;
  if (pick->exp > 0) list.push_back(Amount(COMMON_CONSTS::VIRTUAL_ITEM_EXP, pick->exp));
  if (pick->bind_coin > 0)
    list.push_back(Amount(COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, pick->bind_coin));
  if (pick->bind_gold > 0)
    list.push_back(Amount(COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, pick->bind_gold));
  list.insert(list.end(), pick->item_list.begin(), pick->item_list.end());
  return list;
}

// Gives each item a weight, sorts by it and renumbers the result. It works on copies, so the
// caller's list keeps its order and indexes.
RewardList FuBenData::FiltrateDefenseDrop(const RewardList& items) {
  struct Weighted {
    int weight = 0;
    ItemDataWrapper item;
  };
  // The soul-gathering stuff, which the tower-defence sweep does not list.
  const int soul_stuff = Table<SoulTable>()->other.stuff1_id;
  std::vector<Weighted> kept;
  for (const ItemDataWrapper& item : items) {
    if (item.item_id == soul_stuff) continue;
    int weight = kDefenseWeightBase;
    // An item missing from the catalogue keeps the base weight of 1000, which puts it behind
    // ordinary items of a colour above 0 and ahead of equipment pieces of a colour below 100.
    if (const ItemConfig* config = ItemCatalogue::GetItemConfig(item.item_id)) {
      const int64_t sub_type = config->param1;
      if (sub_type >= kDefenseLastParamMin && sub_type <= kDefenseLastParamMax) {
        weight += kDefenseLastWeight;
      }
      weight -= config->color;
    }
    kept.push_back({weight, item});
  }
  // The sort must be stable, so that items of equal weight keep the order in which they came.
  std::ranges::stable_sort(kept, {}, &Weighted::weight);
  RewardList sorted;
  for (Weighted& entry : kept) {
    // The size before the push is the item's new position, counted from 0; any index it came with
    // is replaced.
    entry.item.index = static_cast<int>(sorted.size());
    sorted.push_back(entry.item);
  }
  return sorted;
}

CommonPassVo FuBenData::CreateCommonPassVo() {
  CommonPassVo pass;
  pass.jinghua = 0;
  pass.tip1 = Lang("FuBen", "TongGuanTime");
  pass.tip2 = Lang("FuBen", "TongGuanReward");
  return pass;
}

FbEndInfo FuBenData::GetFbEndInfo(int64_t get_coin, int64_t get_exp, RewardList get_reward_list) {
  return {get_coin, get_exp, std::move(get_reward_list)};
}

const FbSceneCfg* FuBenData::GetFbSceneConfig(SceneType scene_type) const {
  return Find(fb_scene_table_->fb_scene_cfg_list, scene_type);
}

// A scene type must be named here to count: other dungeon scenes, such as ExpFb and CoinFb, give
// false.
bool FuBenData::IsInFuBenScene(SceneType scene_type) {
  switch (scene_type) {
    case SceneType::WorldBoss:
    case SceneType::DABAO_BOSS:
    case SceneType::VIP_BOSS:
    case SceneType::DEVILCOME_FB:
    case SceneType::GAINT_FB:
    case SceneType::PROFAIRY_FB:
    case SceneType::KUNLUNTRIAL_FB:
    case SceneType::Kf_PVP:
    case SceneType::INFINITEHELL_FB:
    case SceneType::GuildMiJingFB:
      return true;
    default:
      return false;
  }
}

}  // namespace corvanth
