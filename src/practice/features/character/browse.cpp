// Other players' records on request: those who play, the bots in the scenes, the standing crowd of
// the rankings, the saved roles, and for any other id a practice champion whose looks follow from
// the id. Each record comes with what a profile shows: worn gear with its forge and gems, the
// mount, the spirit pet, the three upgrade lines, a pet, a spouse and a master.

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "framework/tables/upgrade_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/growth/advanced.h"
#include "practice/features/growth/mount_ling_chong.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/rank_roster.h"
#include "practice/features/social/society.h"
#include "protocol/browse.h"
#include "protocol/game_enum.h"
#include "protocol/item_config.h"
#include "protocol/mount_lines.h"

namespace corvanth::practice {
namespace {

// An id picks its name by remainder, so adding or reordering names renames the existing champions.
// Id 7 gives 7 % 4 = 3, the last one.
constexpr std::string_view kChampionNames[] = {"Varen Ashcloak", "Iselde Moonward", "Corvin Hale",
                                               "Maelis Thorn"};
constexpr int kChampionLevel = 420;
constexpr int kProfessions = 4;
// A transferred profession: tens count the transfers.
constexpr int kTransferred = 10;
// An exclusive bound: the loop over parts stops just short of the HUFU index itself.
constexpr int kWornParts = GameEnum::EQUIP_INDEX_HUFU;
constexpr int kGemsASlot = 3;
// The first gem of three kinds, whose levels follow on.
constexpr int kFirstGems[] = {26'320, 26'330, 26'611};
// AddGear indexes the list by gem slot, so a slot without a first gem would read past its end.
static_assert(std::size(kFirstGems) == kGemsASlot);
constexpr int kPillSlots = 3;
// Also the size of the level array in AddLines, whose positions are the upgrade types 0 to 2.
constexpr int kUpgradeLines = 3;
constexpr int kMasterId = 7'199'999;
// Refine slots, and the attribute rows that the re-roll table has.
constexpr int kRefineSlots = 4;
constexpr int kRefineRows = 8;
constexpr int kRefineValue = 420;
// Imps' item ids count their types in hundreds.
constexpr int kImpItems[] = {10100, 10200};
constexpr int kRebirthParts = 2;

// Everything follows from the id, so the same id shows the same champion each time. Id 7 has
// profession 10 + 3 + 1 = 14 and sex 1. The id must be positive, or the remainder would go
// negative and push the profession below 11; RecordOf turns the others away first.
RoleVo Champion(int64_t role_id) {
  RoleVo vo;
  vo.role_id = role_id;
  vo.name = vo.role_name = std::string(kChampionNames[role_id % std::size(kChampionNames)]);
  vo.prof = kTransferred + static_cast<int>(role_id % kProfessions) + 1;
  vo.sex = static_cast<int>(role_id % 2);
  vo.level = kChampionLevel;
  return vo;
}

// The equipment table's numbering: part, then profession for the weapon and robe, then order and
// colour.
int EquipId(int part, int prof, int order, int color) {
  const bool is_per_prof = part == GameEnum::EQUIP_INDEX_YIFU || part == GameEnum::EQUIP_INDEX_WUQI;
  // Each order takes six ids, one for each colour from 1. Order 8 with colour 5 adds 6 * 7 + 4 =
  // 46, and even order 11 stays below 100, so it never runs into the profession's digit. Taking
  // prof % 10 drops the transfers: 13 counts as 3.
  return part * 1000 + (is_per_prof ? prof % 10 : kAnyProf) * 100 + 6 * (order - 1) + color - 1;
}

// Invented counts from 0 to 11 for a seed that is not negative; seed 10 gives 10, 1 and 4.
std::vector<BrowsePills> Pills(int seed) {
  std::vector<BrowsePills> pills;
  for (int slot = 0; slot < kPillSlots; ++slot) pills.push_back({slot, (seed + slot * 3) % 12});
  return pills;
}

// The real counts of a playing role, where the position in the list is the slot.
std::vector<BrowsePills> PillsOf(const std::vector<int>& counts) {
  std::vector<BrowsePills> pills;
  for (size_t slot = 0; slot < counts.size(); ++slot) {
    pills.push_back({static_cast<int>(slot), counts[slot]});
  }
  return pills;
}

// Worn pieces from the role's own bag where it has one, else a set of its level.
void AddGear(SCGetRoleBaseInfoAck& record, const std::map<int, ItemDataWrapper>* worn) {
  // Level and profession are read from the record itself, so role_info has to be filled before
  // this runs.
  const RoleVo& vo = record.role_info;
  for (int part = 0; part < kWornParts; ++part) {
    BrowseEquip equip{.index = part};
    if (worn) {
      const auto found = worn->find(part);
      // An empty part is left out altogether, its forge entry too. The lists can therefore have
      // gaps, and a piece is known by its index and not by its position.
      if (found == worn->end()) continue;
      equip.equip_id = found->second.item_id;
      equip.star_level = found->second.param.star_level;
      equip.strengthen_level = found->second.param.strengthen_level;
      equip.xianpin_type_list = found->second.param.xianpin_type_list;
    } else {
      // Level 420 gives order 10 and, on part 1, colour 2 + 421 % 4 = 3. The clamp gives levels
      // below 40 order 1 and holds those from 440 up at order 11.
      const int order = std::clamp(vo.level / 40, 1, 11);
      equip.equip_id = EquipId(part, vo.prof, order, 2 + (part + vo.level) % 4);
      equip.star_level = part % 3;
      equip.strengthen_level = std::min(vo.level / 20, 20);
    }
    // The first slots of a piece are refined, more of them on later parts.
    for (int slot = 0; slot < kRefineSlots; ++slot) {
      // The count starts over every four parts. Part 6 has 6 % 4 = 2, so slots 0 to 2 are refined,
      // with rows 7, 8 and 1 and values 660, 810 and 960.
      const bool refined = slot <= part % kRefineSlots;
      // Slots that are not refined still get a 0 in both lists, which keeps a row and its value at
      // the same position.
      equip.attr_seq_list.push_back(refined ? 1 + (part + slot) % kRefineRows : 0);
      equip.baptize_list.push_back(refined ? kRefineValue + 150 * slot + 40 * part : 0);
    }
    record.equipment_info.push_back(equip);
    BrowseForge forge{.index = part,
                      .min_gongji_refine_count = part % 4,
                      .gongji_refine_count = 2 + part % 5,
                      .fangyu_refine_count = 1 + part % 3,
                      .maxhp_refine_count = 3,
                      .stone_refine_level = part % 4};
    for (int gem = 0; gem < kGemsASlot; ++gem) {
      // Part 4 has 4 % 3 = 1, so two gems are set, 26324 and 26334, and the third slot is 0 for
      // empty.
      forge.stone_ids.push_back(gem <= part % kGemsASlot ? kFirstGems[gem] + part % 5 : 0);
    }
    record.equipforge_data.push_back(forge);
  }
}

// Fills the growth lines from the ranking entry where there is one, else from the level. For a
// role that is playing, AddOwnLines later replaces the mount, spirit pet and upgrade lines, while
// the pet, the master and the rebirth gear stay as set here.
void AddLines(SCGetRoleBaseInfoAck& record, const Ranker* ranker) {
  const int level = record.role_info.level;
  // Small variations hang on the id, so a profile looks the same on every request.
  const int seed = static_cast<int>(record.role_info.role_id % 97);
  // Level 420 without a ranking entry gives star 140 and image 1 + 14 = 15. A ranker's star is not
  // clamped here; KeepLinesInTables lowers it afterwards.
  const int mount_star = ranker ? ranker->mount_star : std::clamp(level / 3, 1, 201);
  record.mountattr = {.mount_level = 1,
                      .star_level = mount_star,
                      .used_imageid = 1 + mount_star / 10,
                      .active_image_flag = 0b111,
                      .active_skill_flag = 0b11,
                      .shuxingdan_list = Pills(seed)};
  const int pet_star = ranker ? ranker->pet_star : std::clamp(level / 4, 1, 201);
  record.lingchong = {.star_level = pet_star,
                      .used_imageid = 1 + pet_star / 10,
                      .active_image_flag = 0b11,
                      .shuxingdan_list = Pills(seed + 1)};
  // The order matters: the position is the upgrade type sent to the client.
  const int levels[kUpgradeLines] = {ranker ? ranker->wing_level : level / 3,
                                     ranker ? ranker->fabao_level : level / 4,
                                     ranker ? ranker->shenwu_level : level / 5};
  for (int type = 0; type < kUpgradeLines; ++type) {
    record.updateattr.push_back({.type = type,
                                 .level = std::max(1, levels[type]),
                                 .used_imageid = 1,
                                 .shuxingdan_list = Pills(seed + type)});
  }
  record.pet_info = {.pet_id = seed % 6, .pet_name = "Ember", .level = std::max(1, level / 5)};
  record.shitu_data = {.shifu_id = kMasterId, .shifu_name = "Elder Quill"};
  for (int part = 0; part < kRebirthParts; ++part) {
    record.zhuangsheng_equipment_info.push_back(
        {.equip_id = EquipId(part, record.role_info.prof, 8, 5),
         .rand_attr_type_1 = 1 + part,
         .rand_attr_val_1 = 120 + seed,
         .rand_attr_type_2 = 3 + part,
         .rand_attr_val_2 = 60 + seed});
  }
}

}  // namespace

// Keeps no state of its own: each request builds its record afresh from the other features, the
// server and the ranking roster.
class Browse : public Feature {
 public:
  explicit Browse(Server& server) : Feature(server) {
    On<CSQueryRoleInfo>([this](Player& player, const CSQueryRoleInfo& request) {
      player.Send(RecordOf(request.target_uid));
    });
    On<CSCrossQueryRoleInfo>([this](Player& player, const CSCrossQueryRoleInfo& request) {
      player.Send(RecordOf(request.target_uid));
    });
    // A like is only acknowledged to the one who gives it; nothing is stored, and liking oneself
    // gets no answer.
    On<CSEvaluateRole>([](Player& player, const CSEvaluateRole& request) {
      if (request.uid != player.role.role_id) player.Notify("You liked them.");
    });
    OnGm("charm", [this](Player& player, const GmArguments& words) {
      RoleVo& vo = Use<Roles>().Vo(player);
      // Set on the live role, so later profile requests for this player show the new charm too.
      vo.all_charm = words.Int64(0);
      player.Send(SCAllCharmChange{.uid = vo.role_id, .all_charm = vo.all_charm});
    });
  }

 private:
  // A guild member that no player plays, as its guild lists it.
  const GuildMemberEntry* SeededMember(int64_t role_id) {
    for (GuildRecord& guild : Use<Guild>().Guilds().guilds) {
      if (const GuildMemberEntry* member = guild.FindMember(role_id)) return member;
    }
    return nullptr;
  }

  // The first source that knows the id supplies role_info; gear and lines are then built from its
  // level, profession and id.
  SCGetRoleBaseInfoAck RecordOf(int64_t role_id) {
    SCGetRoleBaseInfoAck record;
    const Ranker* ranker = FindRanker(role_id);
    const std::map<int, ItemDataWrapper>* worn = nullptr;
    // Asked first, so that a role in play is shown as it is now and not as it was saved or ranked.
    if (Player* other = server_.FindPlayer(role_id)) {
      record.role_info = Use<Roles>().Vo(*other);
      // Points into the player's own bag and is used only within this call. Being set also marks
      // the role as playing when imps are handed out below.
      worn = &other->State<BagState>().worn;
      record.xiaogui_data = other->State<BagState>().imp.item_wrapper;
    } else if (ranker) {
      record.role_info = FromRanker(*ranker);
    } else if (const RoleVo* bot = FindBot(role_id)) {
      record.role_info = *bot;
    } else if (role_id <= 0) {
      // An id of zero or less that none of the sources above knows gets a blank record, without
      // gear or lines.
      return record;
    } else if (const Role* saved = server_.Db().FindRole(role_id)) {
      // Only the id is kept from the champion; the fields below replace the rest.
      RoleVo vo = Champion(role_id);
      vo.name = vo.role_name = saved->role_name;
      vo.prof = saved->prof;
      vo.sex = saved->sex;
      vo.level = saved->level;
      record.role_info = vo;
    } else if (const std::optional<FriendInfo> known = Use<Society>().Describe(role_id)) {
      // The pen friend and the stand-in companions answer as the friend list names them.
      RoleVo vo = Champion(role_id);
      vo.name = vo.role_name = known->gamename;
      vo.prof = known->prof;
      vo.sex = known->sex;
      vo.level = known->level;
      record.role_info = vo;
    } else if (const GuildMemberEntry* member = SeededMember(role_id)) {
      RoleVo vo = Champion(role_id);
      vo.name = vo.role_name = member->role_name;
      vo.prof = member->prof;
      vo.sex = member->sex;
      vo.level = member->level;
      record.role_info = vo;
    } else {
      record.role_info = Champion(role_id);
    }
    // The order counts: AddOwnLines overwrites what AddLines made and walks the upgrade entries it
    // added, and the cap comes last so that it holds for both.
    AddGear(record, worn);
    AddLines(record, ranker);
    if (Player* other = server_.FindPlayer(role_id)) AddOwnLines(record, *other);
    KeepLinesInTables(record);
    // Half the others keep an imp.
    if (!worn && role_id % 2 == 0) {
      // Halving first lets even ids reach both imps: id 4 gets the first, id 6 the second. Without
      // it each even id would get the first.
      record.xiaogui_data = {.item_id = kImpItems[role_id / 2 % std::size(kImpItems)], .num = 1};
    }
    const RoleVo& vo = record.role_info;
    if (vo.lover_uid != 0)
      record.lover_info = {.lover_uid = vo.lover_uid, .lover_name = vo.lover_name};
    // A spouse from the rankings replaces any lover set above. One whom the roster does not list
    // is sent by id with an empty name.
    if (ranker && ranker->spouse != 0) {
      const Ranker* spouse = FindRanker(ranker->spouse);
      record.lover_info = {.lover_uid = ranker->spouse,
                           .lover_name = spouse ? spouse->name : "",
                           .qingyuan_equip_id = 0};
    }
    return record;
  }

  // A role that plays shows its own mount, spirit pet and upgrade lines, as its windows do.
  static void AddOwnLines(SCGetRoleBaseInfoAck& record, Player& player) {
    // Not const, because operator[] adds a default line for a kind the role has not got yet.
    std::map<int, GrowthLine>& growth = player.State<GrowthLinesState>().lines;
    const auto own = [&](BrowseMountLine& line, const GrowthLine& state) {
      line.star_level = state.star_level;
      line.used_imageid = state.used_imageid;
      line.active_image_flag = state.image_flag;
      line.active_skill_flag = state.skill_flag;
      line.shuxingdan_list = PillsOf(state.pills);
    };
    own(record.mountattr, growth[MOUTN_LINGCHONG_APPE_TYPE::MOUNT]);
    // Must follow the copy above, since it reads the role's own star: a mount without stars shows
    // as level 0.
    record.mountattr.mount_level = record.mountattr.star_level > 0 ? 1 : 0;
    own(record.lingchong, growth[MOUTN_LINGCHONG_APPE_TYPE::LINGCHONG]);
    std::map<int, UpgradeLine>& upgrades = player.State<UpgradeLinesState>().lines;
    for (BrowseUpgradeLine& line : record.updateattr) {
      const UpgradeLine& state = upgrades[line.type];
      line.level = state.level;
      line.used_imageid = state.use_image_id;
      line.shuxingdan_list = PillsOf(state.pills);
    }
  }

  // The rankings' crowd climbs past the levels that the tables hold; a profile shows a line at
  // the highest level its table has, whose attributes it can count.
  void KeepLinesInTables(SCGetRoleBaseInfoAck& record) {
    const auto top_star = [](const MountLineSheets& sheets) {
      // A sheet without rows leaves the top at 0, and the line is then shown at 0.
      int top = 0;
      for (const MountLineStarRow& row : sheets.upstar_level) top = std::max(top, row.star_level);
      return top;
    };
    const MountLingChong& lines = Use<MountLingChong>();
    record.mountattr.star_level = std::min(
        record.mountattr.star_level, top_star(lines.Sheets(MOUTN_LINGCHONG_APPE_TYPE::MOUNT)));
    record.lingchong.star_level = std::min(
        record.lingchong.star_level, top_star(lines.Sheets(MOUTN_LINGCHONG_APPE_TYPE::LINGCHONG)));
    for (BrowseUpgradeLine& line : record.updateattr) {
      int top = 0;
      // The rows of all upgrade types share one table, so the top is sought for each type by
      // itself.
      for (const UpgradeLevelRow& row : Table<AdvancedTable>().up_level) {
        if (row.type == line.type) top = std::max(top, row.level);
      }
      line.level = std::min(line.level, top);
    }
  }

  const RoleVo* FindBot(int64_t role_id) {
    for (const RoleVo* bot : Use<Society>().Bots()) {
      if (bot->role_id == role_id) return bot;
    }
    return nullptr;
  }

  // The roster holds no battle attributes, so they are scaled from capability and level.
  // Capability 180000 gives 45000 health, 3000 attack and 2000 defence.
  static RoleVo FromRanker(const Ranker& ranker) {
    RoleVo vo;
    vo.role_id = ranker.role_id;
    vo.name = vo.role_name = ranker.name;
    vo.prof = ranker.prof;
    vo.sex = ranker.sex;
    vo.camp = ranker.camp;
    vo.level = ranker.level;
    vo.vip_level = ranker.vip_level;
    vo.capability = ranker.capability;
    vo.all_charm = ranker.charm;
    vo.max_hp = ranker.capability / 4;
    vo.gong_ji = vo.fa_gong_ji = ranker.capability / 60;
    vo.fang_yu = vo.fa_fang_yu = ranker.capability / 90;
    vo.po_jia = ranker.capability / 200;
    vo.ming_zhong = vo.shan_bi = ranker.level * 9;
    vo.bao_ji = ranker.level * 5;
    vo.per_baoji = 300 + ranker.level;
    // Only levels divisible by three have any: 420 gives 840, 421 gives 0.
    vo.huo = ranker.level % 3 == 0 ? ranker.level * 2 : 0;
    // The same formula as the mount image in AddLines, so both parts of the profile agree.
    vo.mount_used_image_id = 1 + ranker.mount_star / 10;
    vo.wing_appeid = 1 + ranker.wing_level / 20;
    // An index into the roster's guilds, where 0 is a real guild and a negative number means none.
    // The check must precede the cast, which would turn -1 into a huge index.
    if (ranker.guild >= 0) {
      const RosterGuild& guild = RosterGuilds()[static_cast<size_t>(ranker.guild)];
      vo.guild_id = guild.guild_id;
      vo.guild_name = guild.name;
    }
    return vo;
  }
};

REGISTER_FEATURE(Browse);

}  // namespace corvanth::practice
