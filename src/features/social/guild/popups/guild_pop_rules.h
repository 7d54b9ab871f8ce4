#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/social/guild/window/guild_rows.h"
#include "protocol/guild_records.h"

// The rules behind the guild's pop-ups, apart from their windows, so that they can be checked on
// their own: what a name may be, which guilds the merge list offers and in what order, how a
// guild's joining rule reads, and the thresholds of automatic acceptance.
namespace corvanth {

struct ItemConfig;
struct ItemDataWrapper;

// How a guild is founded: paid in coin, or with the founding token from the bag.
namespace create_model {
inline constexpr int coin = 1;
inline constexpr int jianmengling = 2;
}  // namespace create_model

// The answer to applicants: the `result` of the approval request.
namespace opt_type {
inline constexpr int pass = 0;
inline constexpr int refuse = 1;
}  // namespace opt_type

// The verdict on a guild name typed into the creation pop-up.
enum class GuildNameCheck { kOk, kEmpty, kTooLong, kIllegal };
GuildNameCheck CheckGuildName(std::string_view name);

// A guild as the merge list shows it: the guild list's own record.
using CombineRow = GuildListRecord;

// Whether row a comes before row b for a role of camp `camp`: the role's camp first, then the
// lower camp; within a camp (or for a role of no camp) the higher level, then more members.
bool CombineRowBefore(const CombineRow& a, const CombineRow& b, int camp);

// The guilds that the merge list offers: every guild but the role's own, whose name holds
// `name_part` and whose leader's name holds `leader_part` (an empty part matches all), sorted.
// The parts match as plain text.
std::vector<CombineRow> FilterCombineRows(const std::vector<GuildListEntry>& guilds, int own_guild,
                                          std::string_view name_part, std::string_view leader_part,
                                          int camp);

// The markup of a guild's joining rule, for a role of that level and combat power. Empty for a
// rule that is none of the three.
std::string JoinRuleText(int applyfor_setup, int need_level, int64_t need_capability,
                         int role_level, int64_t role_capability);
// The automatic-acceptance thresholds, each dark red where the role falls short of it and brown
// where it is met.
std::string AutopassText(int need_level, int64_t need_capability, bool level_met, bool power_met);
std::string AutopassTextFor(int need_level, int64_t need_capability, int role_level,
                            int64_t role_capability);

// The joining-rule pop-up: the thresholds it shows, and what a typed value becomes.
namespace GuildSettingLimits {
inline constexpr int kShownLeastLevel = 20;
inline constexpr int64_t kLeastCapability = 1000;
inline constexpr int kLeastLevel = 44;
inline constexpr int kMostLevel = 1000;
inline constexpr int64_t kMostCapability = 300000;
}  // namespace GuildSettingLimits

int ShownNeedLevel(int stored_level);
int64_t ShownNeedCapability(int64_t stored_capability);

// Whether a bag item may be offered to the guild warehouse: unbound equipment of at least the
// announcement quality, outside the reserved ids, not couple equipment, of grade 3 or more, with
// stars.
bool IsDonatableEquipment(const ItemDataWrapper& item, const ItemConfig* config, int least_color,
                          bool is_couple_equipment);

}  // namespace corvanth
