#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/social/guild/window/guild_rows.h"
#include "player/guide/guide_targets.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;

// The list of every guild of the server: what a role without a guild sees. It filters by guild and
// leader name, applies to one guild or to every guild with room, and founds a guild; a member
// looks at another guild's details instead.
class GuildListPage : public TabPage {
 public:
  explicit GuildListPage(GuildData& data) : data_(data) {}

  // The guilds whose names hold both filters (an empty filter holds for all), in the list's order.
  // A plain substring test: nothing in a filter is a wildcard.
  static std::vector<GuildListRecord> FilterGuilds(const std::vector<GuildListEntry>& guilds,
                                                   std::string_view guild_name,
                                                   std::string_view leader_name);
  // A role without a camp sees the strongest guilds first; one with a camp sees its own camp's
  // guilds first, then the other camps by number.
  static void SortGuildList(std::vector<GuildListRecord>& rows, int role_camp);
  // The guilds that one-key apply asks: all that have room, full ones left out.
  static std::vector<int> OneKeyTargets(const std::vector<GuildListRecord>& rows);

  // For tutorials: row `index` from 1, once the server's list has come.
  Node* GetGuildItemByGuide(int index) const;
  void ClickItemByGuide(int index);
  // The one-key button; asking for it marks the guild tutorial as under way.
  GuideTarget GetOneKeyShenQing();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void FlushGuildListDatasource();
  // There is no switch that pauses the list's redraw: nothing in the client ever asks to hold
  // it, and our lists have no paused state, so such a switch could only store a flag nobody reads.
  void ShowCreateGuildBtn(bool no_guild);
  void OnFindGuildHandler();
  void OnOneKeyShenQingGuild();
  void OnLookGuildInfoHandler();

  GuildData& data_;
  Handle<ListView<GuildListItem>> list_;
  std::optional<GuildListRecord> selected_;
};

}  // namespace corvanth
