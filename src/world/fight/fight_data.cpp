/*
 * Keeps the fight effects of the main role and of one target, as the server sends them, and
 * prepares them for display. A full list replaces what is stored, a single effect is merged in by
 * key, and a removal touches the main role's list only. Handled changes are announced by an event,
 * and the equipment bonus that two effect types carry has its own signal. For display, the stored
 * effects are joined with ones made on the client, and descriptions are filled in from the
 * parameters.
 */
#include "world/fight/fight_data.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/text.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "world/actors/scene_obj.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace EFFECT_CLIENT_TYPE;

constexpr int kMostPlaceholders = 20;
constexpr size_t kClientMadeParams = 10;
constexpr size_t kReliveTireParams = 5;

// Stamps the effect with its arrival time, from which SecondsLeft counts down.
EffectInfo Received(const FightEffect& effect) { return {effect, 0, Status::NowTime()}; }

EffectInfo ClientMade(int client_effect_type, std::vector<int64_t> first_params,
                      size_t param_count = kClientMadeParams) {
  EffectInfo effect;
  effect.unique_key = EffectInfo::kClientMadeKey;
  effect.client_effect_type = client_effect_type;
  effect.param_list = std::move(first_params);
  // Pads with zeros to a fixed length: {0, 30} becomes ten parameters, the last eight of them 0.
  effect.param_list.resize(param_count);
  return effect;
}

std::optional<int> EquipLevelAddOf(const FightEffect& effect) {
  if (effect.client_effect_type == ECT_ITEM_YJ1) return EQUIP_LEVEL_ADD_BUFF[0];
  if (effect.client_effect_type == ECT_ITEM_YJ2) return EQUIP_LEVEL_ADD_BUFF[1];
  return {};
}

// A known key is overwritten where it stands, so the effect keeps its place in the list; a new one
// goes to the end.
void UpdateEffect(EffectList& list, EffectInfo effect) {
  if (EffectInfo* known = FindBy(list, &EffectInfo::unique_key, effect.unique_key)) {
    *known = std::move(effect);
  } else {
    list.push_back(std::move(effect));
  }
}

double SecondsLeft(const EffectInfo& effect) {
  const int type = effect.client_effect_type;
  if (type >= ECT_TEAM_INTIMACY_MIN && type <= ECT_TEAM_INTIMACY_MAX) return 0;
  // The duration is in milliseconds, in the third parameter for a change of speed and in the first
  // for others. A duration of 5000 received 2 seconds ago leaves 3; an overdue or absent one gives
  // 0.
  const int64_t duration = effect.Param(effect.effect_type == FIGHT_EFFECT_TYPE::MOVESPEED ? 3 : 1);
  return std::max(0.0, Ratio(duration, 1000) - (Status::NowTime() - effect.recv_time));
}

// "p_4" is the fourth parameter; "p_3_w" is the third, in ten-thousandths, as a percentage.
std::string PlaceholderValue(std::string_view placeholder, const EffectInfo& effect) {
  // "p_3_w" splits into "p", "3" and "w"; a third parameter of 1250 then reads as 12.5 percent.
  // The second piece is there because GetEffectDesc only passes text that starts with "p_". A
  // number that cannot be read counts as 1.
  const std::vector<std::string> pieces = Split(placeholder, "_");
  const int64_t value = effect.Param(ParseInt(pieces[1]).value_or(1));
  const bool is_rate = pieces.size() > 2 && pieces[2] == "w";
  return is_rate ? NumberText(Ratio(value, 100)) + "%" : Format("%d", value);
}

void Announce(bool of_main_role) {
  GlobalEventSystem::Fire(ObjectEventType::FIGHT_EFFECT_CHANGE, of_main_role);
}

}  // namespace

int64_t EffectInfo::Param(int number) const {
  // Parameters are numbered from 1. Widening before the subtraction keeps even the lowest int from
  // overflowing, and a number without a parameter gives 0.
  const int64_t* value = At(param_list, int64_t{number} - 1);
  return value ? *value : 0;
}

void FightData::OnEffectList(const SCEffectList& message) {
  const SceneObj* object = Scene::Instance().GetObjectByObjId(message.obj_id);
  if (!object) return;
  EffectList list;
  int bonus = 0;
  for (const FightEffect& effect : message.effect_list) {
    list.push_back(Received(effect));
    // An effect without a bonus keeps the value found so far, so the last one that has a bonus
    // decides. A list with none gives 0.
    bonus = EquipLevelAddOf(effect).value_or(bonus);
  }
  const bool of_main_role = object->IsMainRole();
  if (of_main_role) {
    main_role_effect_list_ = std::move(list);
    // The bonus was meant to follow the list of whatever object it comes for. It follows the main
    // role's only: a target's buffs would otherwise take over the main role's equipment bonus.
    SetEquipLevelAdd(bonus);
  } else {
    target_objid_ = message.obj_id;
    target_effect_list_ = std::move(list);
  }
  Announce(of_main_role);
}

void FightData::OnEffectInfo(const SCEffectInfo& message) {
  const SceneObj* object = Scene::Instance().GetObjectByObjId(message.obj_id);
  if (!object) return;
  const bool of_main_role = object->IsMainRole();
  if (of_main_role) {
    UpdateEffect(main_role_effect_list_, Received(message.effect));
    // Any other effect passes the present bonus back in, which changes nothing and sends no
    // signal.
    SetEquipLevelAdd(EquipLevelAddOf(message.effect).value_or(equip_level_add_));
  } else {
    // Only one target is remembered. When the message is for another, the old target's effects are
    // cleared before the new one is added.
    if (std::exchange(target_objid_, message.obj_id) != message.obj_id) target_effect_list_.clear();
    UpdateEffect(target_effect_list_, Received(message.effect));
  }
  Announce(of_main_role);
}

void FightData::OnEffectRemove(int effect_key) {
  const auto effect =
      std::ranges::find(main_role_effect_list_, effect_key, &EffectInfo::unique_key);
  if (effect == main_role_effect_list_.end()) return;
  // Read before the erase, which invalidates the iterator.
  const bool gave_bonus = EquipLevelAddOf(*effect).has_value();
  main_role_effect_list_.erase(effect);
  if (gave_bonus) SetEquipLevelAdd(0);
  Announce(true);
}

bool FightData::HasEffectByClientType(int client_effect_type) const {
  return FindBy(main_role_effect_list_, &EffectInfo::client_effect_type, client_effect_type);
}

void FightData::SetEquipLevelAdd(int value) {
  // The new value is already stored when listeners are told, and setting the same value again
  // tells no one.
  if (std::exchange(equip_level_add_, value) != value) equip_level_changed_.Emit();
}

EffectList FightData::GetMainRoleShowEffect() const {
  EffectList shown;
  if (const std::optional<EffectInfo> world = GetWroldLevelEffect()) shown.push_back(*world);
  for (const EffectInfo& effect : main_role_effect_list_) {
    // The time left is written to the copy in `shown`; the stored effect stays as received.
    // Effects without a positive client type are left out.
    if (effect.client_effect_type > 0) shown.emplace_back(effect).cd_time = SecondsLeft(effect);
  }
  for (const ClientEffectPlace place : client_effects.Keys()) {
    const EffectList added = (*client_effects.Find(place))();
    shown.insert(shown.end(), added.begin(), added.end());
  }
  return shown;
}

std::optional<EffectInfo> FightData::GetWroldLevelEffect() const {
  using namespace COMMON_CONSTS;
  // At world level 80, a role of level 70 is 10 levels behind and gets 10 times the percentage, up
  // to the maximum. A role below the opening level, or not behind, gets no effect.
  const int64_t levels_behind = int64_t{world_level()} - RoleData::Level();
  if (RoleData::Level() < WORLD_LEVEL_OPEN || levels_behind <= 0) return {};
  const int64_t bonus =
      std::min<int64_t>(levels_behind * WORLD_LEVEL_EXP_PERCENT, WORLD_LEVEL_EXP_MAX_PERCENT);
  return ClientMade(ECT_OTHER_SJJC, {0, bonus});
}

EffectInfo FightData::GetImmortalBuff(int card_type, const ImmortalCardBonus& bonus) {
  // Card types count from 1, so type 1 gives ECT_IMMORTAL_ONE itself.
  return ClientMade(ECT_IMMORTAL_ONE + card_type - 1,
                    {bonus.add_gongji, bonus.monster_exp, bonus.mystery_cabin_count});
}

EffectInfo FightData::GetReliveTireBuff(double end_time) {
  EffectInfo effect = ClientMade(ECT_WORLDBOSS_RELIVE_TIRE, {}, kReliveTireParams);
  // The end time is on the server's clock, so the time left is set here directly and not through
  // SecondsLeft.
  effect.cd_time = end_time - TimeCtrl::GetServerTime();
  return effect;
}

std::string FightData::GetEffectDesc(const EffectInfo& effect) const {
  const DescRow* row = Find(descriptions_->desc, effect.client_effect_type);
  if (!row) return {};
  std::string text;
  std::string_view rest = row->desc;
  for (int count = 0; count < kMostPlaceholders; ++count) {
    const size_t open = rest.find("[p_");
    // If no "[p_" is found, this search starts past the end and fails too, so one test covers both
    // a missing opening and a missing bracket. The remaining text is then added as it is.
    const size_t close = rest.find(']', open);
    if (close == std::string_view::npos) return text.append(rest);
    text.append(rest.substr(0, open));
    text.append(PlaceholderValue(rest.substr(open + 1, close - open - 1), effect));
    rest.remove_prefix(close + 1);
  }
  return text;
}

}  // namespace corvanth
