// The upgrade lines: wings, the magic treasure, the divine weapon and the spirit bow. Raising takes
// one item and adds its experience, levelling up as far as it reaches; wearing tells everyone in
// the scene; pills go into open slots up to the slot's limit, else the failure message is sent.
#include "practice/features/growth/advanced.h"

#include <algorithm>
#include <utility>

#include "base/maths.h"
#include "framework/tables/upgrade_table.h"
#include "practice/core/row_attributes.h"
#include "practice/features/character/roles.h"
#include "practice/features/growth/mount_ling_chong.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/advance_rows.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

namespace Upgrade = ADVANCED_UPGRADE_TYPE;
namespace Req = UPGRADE_REQ_TYPE;

// The veteran has raised the treasure and the bow, and the weapon to its last level, and wears
// them; the wings wait for their first level, a few feathers short of it.
struct Start {
  int type;
  int level;
  int64_t exp;
  // Turned into a look id by Init: 1 when set, 0 when not.
  bool worn;
};
constexpr Start kVeteranLines[] = {{Upgrade::UPGRADE_TYPE_WING, 0, 30, false},
                                   {Upgrade::UPGRADE_TYPE_FABAO, 8, 120, true},
                                   {Upgrade::UPGRADE_TYPE_SHENBING, 30, 0, true},
                                   {Upgrade::UPGRADE_TYPE_LINGGONG, 3, 0, true}};

struct Stock {
  int item_id;
  int num;
};
// A saddle two orders above the worn one waits in the bag, so the mount's gear has a better
// piece to offer.
constexpr Stock kVeteranStock[] = {{32001, 30}, {32002, 6}, {32003, 2},
                                   {32102, 4},  {32111, 3}, {13008, 1}};

// The mount's gear: kind 500 + slot, and the client's view type of the mount. Each grade of the
// mount lets it wear one order more.
constexpr int kMountGearKind = 500;
// Slots run from 0 to 3, so the gear kinds are 500 to 503 and the keys of mount_gear are 0 to 3.
constexpr int kMountGearSlots = 4;
constexpr int kMountViewType = 11;
// The veteran's mount wears a grade 6 piece in every slot.
constexpr int kVeteranGear[kMountGearSlots] = {13006, 13106, 13206, 13306};

// A type other than the first three falls through to the bow. The cases must pair up with those of
// LookField, or ShowLook would store one look and announce another.
ROLE_APPE_TYPE AppeTypeOf(int type) {
  switch (type) {
    case Upgrade::UPGRADE_TYPE_WING:
      return ROLE_APPE_TYPE::ROLE_APPE_TYPE_WING;
    case Upgrade::UPGRADE_TYPE_FABAO:
      return ROLE_APPE_TYPE::ROLE_APPE_TYPE_FABAO;
    case Upgrade::UPGRADE_TYPE_SHENBING:
      return ROLE_APPE_TYPE::ROLE_APPE_TYPE_SHENBING;
    default:
      return ROLE_APPE_TYPE::ROLE_APPE_TYPE_LINGGONG;
  }
}

// Returns a pointer to member, so ShowLook can read and write whichever field belongs to the line
// without a switch of its own.
int RoleVo::*LookField(int type) {
  switch (type) {
    case Upgrade::UPGRADE_TYPE_WING:
      return &RoleVo::wing_appeid;
    case Upgrade::UPGRADE_TYPE_FABAO:
      return &RoleVo::fabao_appeid;
    case Upgrade::UPGRADE_TYPE_SHENBING:
      return &RoleVo::shenwu_appeid;
    default:
      return &RoleVo::soulboy_lg_id;
  }
}

// The request handlers check this before they index lines with a number the client sent. Without
// it, an unknown type would get an entry of its own, which SendInfo would then send out.
bool IsLine(int type) { return type >= Upgrade::kFirst && type <= Upgrade::kLast; }

}  // namespace

// Each line gets its entry here, even for a fresh role, because Attributes and SendInfo walk the
// map and would pass over a line that has none.
void UpgradeLinesState::Init(Role& role) {
  for (int type = Upgrade::kFirst; type <= Upgrade::kLast; ++type) lines[type] = {};
  if (!role.is_veteran) return;
  for (int slot = 0; slot < kMountGearSlots; ++slot) {
    mount_gear[slot] = {.item_id = kVeteranGear[slot], .num = 1, .is_bind = 1};
  }
  for (const Start& start : kVeteranLines) {
    // For example, the treasure's {8, 120, true} becomes level 8 with 120 experience towards the
    // next level and look 1, while the wings stay at level 0 with 30 experience and look 0.
    lines[start.type] = {
        .level = start.level, .exp = start.exp, .use_image_id = start.worn ? 1 : 0};
  }
}

Advanced::Advanced(Server& server) : Feature(server) {
  Use<Bag>().AddVeteranKit({{26300, 80}});
  On(&Advanced::OnUpgradeReq);
  // For this request param1 is the line and param2 the item to spend. The result says whether the
  // request was dealt with, not whether the line gained anything.
  AddUpgradeHandler(Req::UPGRADE_REQ_TYPE_UPLEVEL, [this](Player& player, const CSUpgradeReq& r) {
    return UpLevel(player, r.param1, r.param2);
  });
  AddUpgradeHandler(Req::UPGRADE_REQ_TYPE_USE_IMAGE, [this](Player& player, const CSUpgradeReq& r) {
    return UseImage(player, r.param1, r.param2);
  });
  AddUpgradeHandler(Req::UPGRADE_REQ_TYPE_USE_SHUXINGDAN,
                    [this](Player& player, const CSUpgradeReq& r) {
                      // The three parameters are the line, the pill slot and how many pills to
                      // use.
                      return UsePills(player, r.param1, r.param2, r.param3);
                    });
  OnGm("fabaostrike", [this](Player& player, const GmArguments&) { ChainStrike(player); });
  scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kAdvance,
                                       [this](Player& player) { return Attributes(player); });
  for (int slot = 0; slot < kMountGearSlots; ++slot) {
    // All four kinds share one function, which works out the slot again from the piece's sub_type.
    scope_ += Use<ItemUse>().wearers.Register(
        kMountGearKind + slot,
        [this](Player& player, const ItemDataWrapper& piece) { return WearGear(player, piece); });
  }
}

// What each line's level gives.
Attribute Advanced::Attributes(Player& player) const {
  Attribute total;
  for (const auto& entry : player.State<UpgradeLinesState>().lines) {
    // The row must match both type and level. A line whose level has no row adds nothing to the
    // total.
    const UpgradeLevelRow* row = FindIf(Table<AdvancedTable>().up_level, [&](const auto& level) {
      return level.type == entry.first && level.level == entry.second.level;
    });
    if (row) total += RowAttributes(*row);
  }
  return total;
}

// Handlers for the same operation are kept in the order they were added, and OnUpgradeReq tries
// them in that order.
void Advanced::AddUpgradeHandler(int opera_type, UpgradeHandler handler) {
  upgrade_handlers_[opera_type].push_back(std::move(handler));
}

void Advanced::OnEnter(Player& player) {
  Stock(player);
  for (int type = Upgrade::kFirst; type <= Upgrade::kLast; ++type) ShowLook(player, type);
  SendInfo(player);
  // The growth lines are made after this feature, so their grade is followed once a player comes.
  if (!grade_watch_.Active()) {
    // One connection serves every player, since the signal passes the rider along. The Active
    // check keeps later entries from connecting again and sending the gear several times.
    grade_watch_ = Use<MountLingChong>().look_changed.Connect([this](Player& rider, int line) {
      if (line == MOUTN_LINGCHONG_APPE_TYPE::MOUNT) SendGear(rider);
    });
  }
  SendGear(player);
}

// Sends the whole set together with the current grade, so it has to run after a change to either
// one.
void Advanced::SendGear(Player& player) {
  const int grade = Use<MountLingChong>().Grade(player, MOUTN_LINGCHONG_APPE_TYPE::MOUNT);
  player.Send(SCJinjieEquipInfo{
      .info_list = {
          {kMountViewType,
           {.grade = grade, .equip_list = player.State<UpgradeLinesState>().mount_gear}}}});
}

// A piece of an order that the mount's grade does not reach yet goes back to the bag.
ItemDataWrapper Advanced::WearGear(Player& player, const ItemDataWrapper& piece) {
  const ItemConfig* config = Use<Bag>().FindItem(piece.item_id);
  const int grade = Use<MountLingChong>().Grade(player, MOUTN_LINGCHONG_APPE_TYPE::MOUNT);
  // The order must be below the grade: at grade 6 a piece of order 5 goes on, while one of order 6
  // is refused. A piece without a config is refused as well, before its order is read.
  if (!config || config->order >= grade) {
    player.Refuse("The mount's grade is too low for that piece.");
    return piece;
  }
  std::map<int, ItemDataWrapper>& gear = player.State<UpgradeLinesState>().mount_gear;
  // A sub_type of 502 gives slot 2. A slot used for the first time gets an empty entry here, so
  // what is handed back below is then an empty item.
  ItemDataWrapper& worn = gear[config->sub_type - kMountGearKind];
  ItemDataWrapper taken_off = std::exchange(worn, piece);
  SendGear(player);
  return taken_off;
}

void Advanced::ShowLook(Player& player, int type) {
  // The hook may be unset, and 0 from it means that nothing covers the line's own look.
  const int over = over_looks_.worn ? over_looks_.worn(player, type) : 0;
  const int look = over != 0 ? over : player.State<UpgradeLinesState>().lines[type].use_image_id;
  RoleVo& vo = Use<Roles>().Vo(player);
  // The new look is stored and the old one compared in a single step. If both are equal, the scene
  // already shows it and nothing is broadcast.
  if (std::exchange(vo.*LookField(type), look) == look) return;
  World::PlaceOf(player).Broadcast(SCRoleAppeChange{.obj_id = World::ObjectOf(player).obj_id,
                                                    .appe_type = AppeTypeOf(type),
                                                    .appe_image_id = look});
}

// Sends the state of all lines at once, so callers use it after changing any one of them.
void Advanced::SendInfo(Player& player) {
  SCUpgradeInfo info;
  for (const auto& [type, line] : player.State<UpgradeLinesState>().lines) {
    info.upgrade_param[type] = {.level = line.level,
                                .uplevel_exp_val = line.exp,
                                .use_image_id = line.use_image_id,
                                .shuxingdan_list = line.pills,
                                .active_image_flag = line.level > 0 ? 0b10 : 0,
                                .active_skill_flag = SkillFlags(type, line.level)};
  }
  player.Send(info);
}

// A skill opens at its level.
int64_t Advanced::SkillFlags(int type, int level) const {
  // Each open skill sets the bit of its id: skills 0 and 3 give 1 + 8 = 9. Ids outside 0 to 62 are
  // skipped, which keeps the shift in range and off the sign bit.
  int64_t flags = 0;
  for (const UpgradeSkillRow& skill : Table<AdvancedTable>().skill) {
    if (skill.type == type && skill.active_level <= level && skill.skill_id >= 0 &&
        skill.skill_id < 63) {
      flags |= int64_t{1} << skill.skill_id;
    }
  }
  return flags;
}

void Advanced::OnUpgradeReq(Player& player, const CSUpgradeReq& request) {
  const auto found = upgrade_handlers_.find(request.opera_type);
  if (found != upgrade_handlers_.end()) {
    for (const UpgradeHandler& handler : found->second) {
      // True ends the search, so a handler that returns it must have answered the player itself
      // where an answer is due. False passes the request on, and the refusal below is sent if
      // nobody takes it.
      if (handler(player, request)) return;
    }
  }
  player.Refuse("That cannot be done.");
}

bool Advanced::UpLevel(Player& player, int type, int item_id) {
  if (!IsLine(type)) return false;
  const AdvancedTable& table = Table<AdvancedTable>();
  const auto item = std::ranges::find_if(table.item, [&](const UpgradeItemRow& row) {
    return row.type == type && row.item_id == item_id;
  });
  if (item == table.item.end()) return false;
  UpgradeLine& line = player.State<UpgradeLinesState>().lines[type];
  const auto row_of = [&](int level) -> const UpgradeLevelRow* {
    const auto found = std::ranges::find_if(table.up_level, [&](const UpgradeLevelRow& row) {
      return row.type == type && row.level == level;
    });
    return found == table.up_level.end() ? nullptr : &*found;
  };
  // Checked before the item is taken, so a line at its last level costs the player nothing.
  if (!row_of(line.level + 1)) {
    player.Refuse("The line is at its last level.");
    return true;
  }
  if (!Use<Bag>().Take(player, item_id, 1)) return true;
  line.exp += item->add_exp;
  // One item can carry a line up several levels. With 50 experience at level 3, and needs of 20
  // and then 25, it goes to level 4 with 30 left, then to level 5 with 5 left. A need of 0 or less
  // stops the climb, as it would otherwise cost nothing.
  while (const UpgradeLevelRow* row = row_of(line.level)) {
    if (!row_of(line.level + 1) || row->need_exp <= 0 || line.exp < row->need_exp) break;
    line.exp -= row->need_exp;
    ++line.level;
  }
  // No next level exists to spend the rest on, so leftover experience is dropped.
  if (!row_of(line.level + 1)) line.exp = 0;
  SendInfo(player);
  // Attributes reads the level, so the recalculation has to follow the loop above.
  Use<Roles>().Recalculate(player);
  return true;
}

bool Advanced::UseImage(Player& player, int type, int image_id) {
  if (!IsLine(type)) return false;
  const AdvancedTable& table = Table<AdvancedTable>();
  const auto image = std::ranges::find_if(table.image, [&](const UpgradeImageRow& row) {
    return row.type == type && row.index == 0 && row.appe_image_id == image_id;
  });
  UpgradeLine& line = player.State<UpgradeLinesState>().lines[type];
  // The look must belong to this line, and the line must have reached level 1, the same condition
  // SendInfo uses for active_image_flag.
  if (image == table.image.end() || line.level <= 0) return false;
  line.use_image_id = image_id;
  // The covering look has to go first, since ShowLook prefers it over use_image_id and would keep
  // showing it.
  if (over_looks_.take_off) over_looks_.take_off(player, type);
  ShowLook(player, type);
  SendInfo(player);
  return true;
}

bool Advanced::UsePills(Player& player, int type, int slot, int count) {
  if (!IsLine(type)) return false;
  const AdvancedTable& table = Table<AdvancedTable>();
  UpgradeLine& line = player.State<UpgradeLinesState>().lines[type];
  const auto pill = std::ranges::find_if(table.shuxingdan, [&](const UpgradePillRow& row) {
    return row.type == type && row.slot_idx == slot;
  });
  // The highest limit among the rows the line has reached counts, whatever their order. With
  // limits of 5 from level 1 and 8 from level 10, a line at level 12 may use 8. If no row is
  // reached, the limit stays 0 and the use fails below.
  int limit = 0;
  for (const UpgradePillLimitRow& row : table.shuxingdan_use_limit) {
    if (row.type == type && row.slot_idx == slot && row.level <= line.level) {
      limit = std::max(limit, row.use_limit_num);
    }
  }
  // This comes before the list is indexed or resized, so a negative slot or one without a pill
  // never gets that far.
  if (slot < 0 || pill == table.shuxingdan.end()) {
    player.Send(SCUseUPgradeShuxingdanFailInfo{.type = type});
    return true;
  }
  // The list grows only when a slot is first needed: slot 3 on an empty list makes four counters,
  // all starting at 0.
  if (static_cast<size_t>(slot) >= line.pills.size()) line.pills.resize(slot + 1);
  const int used = line.pills[static_cast<size_t>(slot)];
  const int64_t room = limit - used;
  if (pill->open_level > line.level || room <= 0 || count <= 0 ||
      Bag::Count(player, pill->shuxingdan_id) <= 0) {
    player.Send(SCUseUPgradeShuxingdanFailInfo{.type = type});
    return true;
  }
  // The smallest of the three wins: asking for 10 with room for 3 and 5 in the bag uses 3.
  const int64_t eaten = std::min<int64_t>({count, room, Bag::Count(player, pill->shuxingdan_id)});
  if (!Use<Bag>().Take(player, pill->shuxingdan_id, eaten)) return true;
  line.pills[static_cast<size_t>(slot)] = used + static_cast<int>(eaten);
  SendInfo(player);
  return true;
}

// Into free grids, quietly: the bag's own message carries them.
void Advanced::Stock(Player& player) {
  UpgradeLinesState& state = player.State<UpgradeLinesState>();
  if (!player.role.is_veteran || state.stocked) return;
  // Marked before anything is laid in, so the stock is tried only once, even if the loop below
  // ends early.
  state.stocked = true;
  BagState& bag = player.State<BagState>();
  for (const auto& [item_id, num] : kVeteranStock) {
    if (!bag.LayInFreeGrid(item_id, num)) return;
  }
}

// The treasure strikes up to three monsters in the scene, nearest first, from the player.
void Advanced::ChainStrike(Player& player) {
  constexpr size_t kMostTargets = 3;
  Place& place = World::PlaceOf(player);
  const Vec2 from = World::ObjectOf(player).position;
  std::vector<std::pair<float, int>> monsters;
  for (auto& [obj_id, object] : place.Objects()) {
    if (!object.As<MonsterVo>()) continue;
    const Vec2 apart = object.position - from;
    // The squared distance is enough for ordering and saves a root: a monster 3 and 4 away on the
    // two axes gets 25. Pairs compare by distance first and then by obj_id, so ties have a fixed
    // order.
    monsters.emplace_back(apart.x * apart.x + apart.y * apart.y, obj_id);
  }
  std::ranges::sort(monsters);
  SCFabaoSkillTargetList strike{.deliver_obj_id = World::ObjectOf(player).obj_id};
  for (const auto& [distance, obj_id] : monsters) {
    if (strike.target_objid_list.size() == kMostTargets) break;
    strike.target_objid_list.push_back(obj_id);
  }
  // Counted after the loop, because fewer than three monsters may be there.
  strike.target_count = static_cast<int>(strike.target_objid_list.size());
  if (strike.target_count == 0) return player.Refuse("No monster is in sight.");
  place.Broadcast(strike);
}

REGISTER_FEATURE(Advanced);

}  // namespace corvanth::practice
