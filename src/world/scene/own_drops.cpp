#include "world/scene/own_drops.h"

#include "base/maths.h"
#include "base/status.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/time_ctrl.h"
#include "protocol/game_enum.h"
#include "world/actors/main_role.h"
#include "world/objects/fall_item.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// How long a drop is left to be looked at before automatic battle takes it.
constexpr double kDelayedCollectSeconds = 1;

const FallItemVo& RecordOf(const SceneObj& drop) {
  return static_cast<const FallItemVo&>(drop.GetVo());
}

// The switch that lets a drop be picked up. White equipment has none.
std::optional<GUAJI_SETTING_TYPE> PickupSwitchOf(const FallItem& drop) {
  using enum GUAJI_SETTING_TYPE;
  if (drop.IsVirtualItem()) return GUAJI_PICKUP_COIN;
  if (!drop.IsEquip()) return GUAJI_PICKUP_OTHER;
  if (drop.GetItemColor() >= GameEnum::ITEM_COLOR_ORANGE) return GUAJI_PICKUP_ORANGE;
  if (drop.GetItemColor() == GameEnum::ITEM_COLOR_PURPLE) return GUAJI_PICKUP_PURPLE;
  if (drop.GetItemColor() == GameEnum::ITEM_COLOR_BLUE) return GUAJI_PICKUP_BLUE;
  if (drop.GetItemColor() == GameEnum::ITEM_COLOR_GREEN) return GUAJI_PICKUP_GREEN;
  return std::nullopt;
}

}  // namespace

OwnDrops::OwnDrops(Scene& scene) : scene_(scene) {
  const auto on_change = [this](GUAJI_SETTING_TYPE type, bool on) {
    switches_.erase(type);
    if (on) switches_.insert(type);
  };
  settings_ = GlobalEventSystem::Bind(SettingEventType::GUAJI_SETTING_CHANGE, on_change);
}

bool OwnDrops::IsHuntedBossDrop(const FallItemVo& drop) const {
  if (scene_.GetSceneType() != SceneType::CROSS_LIEKUN) return false;
  const MonsterRow* monster = Find(monsters_->monster_list, drop.monster_id);
  return monster && monster->IsBoss();
}

bool OwnDrops::IsOwn(const FallItemVo& drop) const {
  if (IsHuntedBossDrop(drop)) return PartySeams::Instance().owns_boss_drop(drop.monster_id);
  // The plain rule matches team indexes alone; a player in no team has index -1, as has every
  // drop of a player in no team, and would be shown the drops of every stranger as its own.
  return drop.owner_role_id == scene_.GetMainRole().GetRoleId() ||
         (drop.team_index >= 0 && drop.team_index == PartySeams::Instance().team_index()) ||
         (drop.owner_role_id < 0 && drop.team_index < 0) ||
         drop.lose_owner_time < TimeCtrl::GetServerTime();
}

bool OwnDrops::IsWanted(const FallItem& item) const {
  const FallItemVo& drop = item.GetVo();
  const bool is_fresh = Status::NowTime() < drop.create_time + kDelayedCollectSeconds;
  if (!IsOwn(drop) || (is_fresh && !IsHuntedBossDrop(drop))) return false;
  const auto pickup = PickupSwitchOf(item);
  return pickup && switches_.contains(*pickup);
}

bool OwnDrops::HasOwnFallItem() const {
  return scene_.Objects().OfKind(SceneObjType::FallItem).FindIf([this](const SceneObj& drop) {
    return IsOwn(RecordOf(drop));
  });
}

std::vector<SceneObj*> OwnDrops::GetHasOwnFallItem() const {
  std::vector<SceneObj*> wanted;
  for (FallItem& drop : scene_.Objects().OfKind<FallItem>(SceneObjType::FallItem)) {
    if (IsWanted(drop)) wanted.push_back(&drop);
  }
  return wanted;
}

SceneObj* OwnDrops::GetHasOwnLatelyFallItem(TilePos from, int excluded_obj_id) const {
  SceneObj* nearest = nullptr;
  const auto distance = [&](const SceneObj* drop) {
    return DistanceSquared(from, RecordOf(*drop).Tile());
  };
  for (SceneObj* drop : GetHasOwnFallItem()) {
    if (drop->GetObjId() == excluded_obj_id) continue;
    if (!nearest || distance(drop) < distance(nearest)) nearest = drop;
  }
  return nearest;
}

// Only a scene type with a row of its own may allow it: the town's row, which stands in for a
// missing one elsewhere, does not speak for a dungeon that the table leaves out.
bool OwnDrops::GetIsGuajiNuqi() const {
  const FbSceneCfg* row = Find(scene_types_->fb_scene_cfg_list, scene_.GetSceneType());
  return row && row->is_guaji_nuqi == 1 && switches_.contains(GUAJI_SETTING_TYPE::GUAJI_SHENJIANG);
}

}  // namespace corvanth
