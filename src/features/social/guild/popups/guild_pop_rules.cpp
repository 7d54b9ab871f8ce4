/*
 * Decides names, merge rows, joining texts and donations for the guild's pop-ups, without touching
 * a window. The functions keep no state: callers pass in the role's level, power and camp, and get
 * back a verdict, a sorted list or markup. FilterCombineRows orders its rows with
 * CombineRowBefore, and JoinRuleText reaches AutopassText through AutopassTextFor, which compares
 * the role with the thresholds.
 */
#include "features/social/guild/popups/guild_pop_rules.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "features/social/chat/chat_filter.h"
#include "features/social/guild/model/guild_data_const.h"
#include "framework/language.h"
#include "protocol/common_struct.h"
#include "protocol/item_config.h"

namespace corvanth {
namespace {

// Item ids of the bag that never go to the warehouse, whatever they are.
constexpr int kFirstReservedItem = 10100;
constexpr int kLastReservedItem = 10307;
constexpr int kLeastDonatedOrder = 3;

// "rrggbb", as the colour field of markup wants it.
constexpr std::string_view kShortColour = "df140f";
constexpr std::string_view kMetColour = "853d07";

bool Holds(std::string_view text, std::string_view part) {
  // A plain substring test that respects case.
  return part.empty() || text.find(part) != std::string_view::npos;
}

}  // namespace

GuildNameCheck CheckGuildName(std::string_view name) {
  if (name.empty()) return GuildNameCheck::kEmpty;
  // The cheap tests come first, so the chat filter sees only names that are neither empty nor too
  // long.
  if (!GuildDataConst::FitsMaxLen(name)) return GuildNameCheck::kTooLong;
  if (ChatFilter::Instance().IsIllegal(name, true)) return GuildNameCheck::kIllegal;
  return GuildNameCheck::kOk;
}

bool CombineRowBefore(const CombineRow& a, const CombineRow& b, int camp) {
  // A role without a camp ignores camps altogether. For a role of camp 2, guilds of camps 3, 1 and
  // 2 come out as 2, 1, 3.
  if (camp == 0 || a.camp == b.camp) {
    if (a.guild_level != b.guild_level) return a.guild_level > b.guild_level;
    // Equal rows give false both ways round, as a sort's comparison must.
    return a.cur_member > b.cur_member;
  }
  // Camps differ from here on, so at most one of the two rows can be of the role's camp.
  if (a.camp == camp || b.camp == camp) return a.camp == camp;
  return a.camp < b.camp;
}

std::vector<CombineRow> FilterCombineRows(const std::vector<GuildListEntry>& guilds, int own_guild,
                                          std::string_view name_part, std::string_view leader_part,
                                          int camp) {
  std::vector<CombineRow> rows;
  for (const GuildListEntry& entry : guilds) {
    if (entry.guild_id == own_guild) continue;
    if (!Holds(entry.guild_name, name_part) || !Holds(entry.tuanzhang_name, leader_part)) continue;
    rows.push_back(GuildListRecord::From(entry));
  }
  // Stable, so guilds equal in every compared value keep the order of the incoming list.
  std::stable_sort(rows.begin(), rows.end(), [camp](const CombineRow& a, const CombineRow& b) {
    return CombineRowBefore(a, b, camp);
  });
  return rows;
}

std::string AutopassText(int need_level, int64_t need_capability, bool level_met, bool power_met) {
  const std::string_view level_colour = level_met ? kMetColour : kShortColour;
  const std::string_view power_colour = power_met ? kMetColour : kShortColour;
  // The language text takes colour, number, colour, number; the arguments must keep that order.
  return Lang("Guild", "Autopass", level_colour, need_level, power_colour, need_capability);
}

std::string AutopassTextFor(int need_level, int64_t need_capability, int role_level,
                            int64_t role_capability) {
  // Reaching a threshold exactly meets it: level 50 against a need of 50 is shown as met.
  return AutopassText(need_level, need_capability, role_level >= need_level,
                      role_capability >= need_capability);
}

std::string JoinRuleText(int applyfor_setup, int need_level, int64_t need_capability,
                         int role_level, int64_t role_capability) {
  switch (applyfor_setup) {
    case GuildDataConst::GUILD_SETTING_MODEL::APPROVAL:
      return Lang("Guild", "Approval");
    case GuildDataConst::GUILD_SETTING_MODEL::FORBID:
      return Lang("Guild", "ForbidEnlist");
    case GuildDataConst::GUILD_SETTING_MODEL::AUTOPASS:
      return AutopassTextFor(need_level, need_capability, role_level, role_capability);
    default:
      return {};
  }
}

int ShownNeedLevel(int stored_level) {
  // Raises only what is displayed: a stored 0 reads as 20, while 44 stays 44.
  return std::max(stored_level, GuildSettingLimits::kShownLeastLevel);
}

int64_t ShownNeedCapability(int64_t stored_capability) {
  // Likewise, a stored 0 reads as 1000 and 1500 stays as it is.
  return std::max(stored_capability, GuildSettingLimits::kLeastCapability);
}

bool IsDonatableEquipment(const ItemDataWrapper& item, const ItemConfig* config, int least_color,
                          bool is_couple_equipment) {
  // The null test stands before every use of config, so an item without a configuration is simply
  // refused.
  if (item.is_bind != 0 || !config || !config->IsEquipment()) return false;
  // Both ends are reserved: 10100 and 10307 are refused, 10308 goes on to the next test.
  if (item.item_id >= kFirstReservedItem && item.item_id <= kLastReservedItem) return false;
  if (config->color < least_color || is_couple_equipment) return false;
  // Grade 3 with one star qualifies; grade 3 with none, or grade 2 with any number of stars, does
  // not.
  return config->order >= kLeastDonatedOrder && item.param.star_level > 0;
}

}  // namespace corvanth
