#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/token.h"

namespace corvanth {

struct RoleVo;
struct GuildMemberEntry;

namespace guild {

// What the guild's parts and pages ask of the guild window, without its controller. Each does
// nothing while there is no guild controller.

// At a tab (a GuildViewIndex), or the window's own choice; a player without a guild always gets
// the guild list.
void Open(std::optional<int> tab = {});
void Close();
// Counts every red dot of the guild again.
void RecountReminds();
// The warehouse's bag of that grid kind; nothing without a kind.
void OpenTempBag(std::optional<int> grid_kind);
// Redraws the warehouse's bag while it is open.
void RefreshTempBag();

// Asks for one of a guild's records (a GUILD_INFO_TYPE): its information, members, applicants,
// events or the list of all guilds. This one is sent with or without a controller.
void SendGetGuildInfoReq(int info_type, int guild_id);

// The guild party began: counts down to its end, in server seconds, and opens its page once.
void StartParty(int64_t end_time);

// The guild's place on the level ranking; 0 while unknown or without a guild controller.
int LevelRankPlace();

// ---- The members of the role's guild, as the server last listed them ----

// Asks for the guild's information and member list, as the guild window does on opening.
void GetAllGuildData();
// Empty before the first list and without a guild controller.
std::vector<GuildMemberEntry> Members();
// Hears each new member list.
[[nodiscard]] Token OnMemberList(std::function<void()> listener);

// ---- Who holds the city, as the siege decides ----

// The lord's role id; 0 while nobody holds the city or there is no guild controller.
int64_t CityLordId();
// Keeps the record of the lord, which whoever shows the lord fetches.
void KeepCityLordRecord(const RoleVo& vo);
// Hears each change of the city's holder, with the new lord's role id.
[[nodiscard]] Token OnCityLordChanged(std::function<void(int64_t lord)> listener);

}  // namespace guild
}  // namespace corvanth
