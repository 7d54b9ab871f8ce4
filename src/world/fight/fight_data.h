#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/base_vo.h"
#include "protocol/fight.h"
#include "protocol/scene_type.h"
#include "world/fight/fight_events.h"

// The world level's bonus to experience.
namespace corvanth::COMMON_CONSTS {

inline constexpr int WORLD_LEVEL_OPEN = 120;
inline constexpr int WORLD_LEVEL_EXP_PERCENT = 3;  // For each level below the world's.
inline constexpr int WORLD_LEVEL_EXP_MAX_PERCENT = 300;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// The levels that ECT_ITEM_YJ1 and ECT_ITEM_YJ2 add to what the role may wear.
inline constexpr std::array EQUIP_LEVEL_ADD_BUFF{10, 20};

// A status effect: a buff, to the player. Its icon is "buff_" and its client type.
struct EffectInfo : FightEffect {
  static constexpr int kClientMadeKey = -2;

  double cd_time = 0;    // Seconds left when it was listed for showing; 0 for no count-down.
  double recv_time = 0;  // Frame time.

  // Counted from 1; 0 for one that it lacks.
  int64_t Param(int number) const;
};
using EffectList = std::vector<EffectInfo>;

struct ImmortalCardBonus {
  int64_t add_gongji = 0;
  int64_t monster_exp = 0;
  int64_t mystery_cabin_count = 0;
};

// Where a feature's own entries stand in the buff list, after the server's.
enum class ClientEffectPlace { kImmortalCards, kReliveTire };

// The status effects of the main role and of one other object.
class FightData : public Singleton<FightData> {
 public:
  static constexpr const char* kSecondCopyLog = "[FightData]:Attempt to create singleton twice!";

  void OnEffectList(const SCEffectList& message);
  void OnEffectInfo(const SCEffectInfo& message);
  void OnEffectRemove(int effect_key);

  const EffectList& GetMainRoleEffectList() const { return main_role_effect_list_; }
  bool HasEffectByClientType(int client_effect_type) const;
  int GetTargetObjId() const { return target_objid_; }
  const EffectList& GetTargetEffectList() const { return target_effect_list_; }

  // ---- The buff list ----

  EffectList GetMainRoleShowEffect() const;
  // Markup; empty for an effect that the table lacks.
  std::string GetEffectDesc(const EffectInfo& effect) const;
  std::optional<EffectInfo> GetWroldLevelEffect() const;

  // Entries that the server knows nothing of. Fire FIGHT_EFFECT_CHANGE when they change.
  Registry<ClientEffectPlace, std::function<EffectList()>> client_effects{"client_effects"};
  // For card type 1, 2 or 3.
  static EffectInfo GetImmortalBuff(int card_type, const ImmortalCardBonus& bonus);
  // Until a server time.
  static EffectInfo GetReliveTireBuff(double end_time);

  // ---- The equipment-level bonus ----

  int GetEquipLevelAdd() const { return equip_level_add_; }
  void SetEquipLevelAdd(int value);
  Token RegisterEquipLevelAddCallback(Listener<> listener, Origin origin = Origin::current()) {
    return equip_level_changed_.Connect(std::move(listener), origin);
  }

  // The rankings know it; 0 until they do.
  Seam<int()> world_level{"world_level"};
  // The server time until which reviving on the spot is refused.
  std::map<SceneType, double> revive_here_cd;

 private:
  struct DescRow {
    int effect_client_type = 0;
    std::string desc;
    FIELDS(effect_client_type, desc)
  };

  struct DescTable {
    static constexpr TableName kTable{"buff_desc_auto"};
    std::map<int, DescRow> desc;
    FIELDS(desc)
  };

  EffectList main_role_effect_list_;
  int target_objid_ = COMMON_CONSTS::INVALID_OBJID;
  EffectList target_effect_list_;
  int equip_level_add_ = 0;
  Signal<> equip_level_changed_;
  Table<DescTable> descriptions_;
};

}  // namespace corvanth
