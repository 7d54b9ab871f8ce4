#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/guild_records.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class NumberBar;
struct GuildLingdiRewardRow;
struct GuildListEntry;

// ---- The records that the pages hand their rows ----

// One guild of the guild list, as the list page copies it.
struct GuildListRecord {
  int guild_id = 0;
  std::string guild_name;
  std::string mengzhu_name;  // The leader's name.
  int guild_level = 0;
  std::string member;  // "current/most".
  int cur_member = 0;
  int max_member = 0;
  int applyfor_setup = 0;  // A GUILD_SETTING_MODEL value.
  int need_level = 0;
  int64_t need_capability = 0;
  int camp = 0;
  int64_t guild_all_capability = 0;

  static GuildListRecord From(const GuildListEntry& entry);
};

// ---- What the rows show, apart from their nodes ----

namespace GuildRowText {

// The markup of one event: its owner and any names in it escaped. Empty when the event's text is
// missing or a value that it needs is missing, such as the post of an appointment.
std::string HistoryText(const GuildEventEntry& event);

// Hour and minute for an event of today, month and day for one of any other date. Both times are
// server seconds, read as local dates.
std::string HistoryTime(int64_t event_time, double now);

// The join condition of a guild, as markup: the requirements that the role falls short of in red.
// Empty for a join mode that has no words.
std::string JoinCondition(const GuildListRecord& guild, int role_level, int64_t role_capability);

// The online word, or how long ago the member was last seen.
std::string MemberStatus(const GuildMemberEntry& member, double now);

}  // namespace GuildRowText

// ---- The rows ----

// A territory reward of the welfare page, by the contribution earned today. Its taken flag is the
// day counter's flag `seq` + 1.
class GuildFuliItem : public UnmarkedRender<const GuildLingdiRewardRow*> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  int TakenFlag() const;
};

// An event of the history list.
class GuildHistoryItem : public UnmarkedRender<GuildEventEntry> {
 private:
  void OnFlush() override;
};

// A guild of the guild list, with its join button while the role has no guild.
class GuildListItem : public BaseRender<GuildListRecord> {
 private:
  void CreateChild() override;
  void OnFlush() override;
};

// A member of the member list. A tap selects it, and the page opens the member menu.
class GuildMemberItem : public BaseRender<GuildMemberEntry> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushVip(int vip_level);

  NumberBar* vip_digits_ = nullptr;
  Vec2 vip_home_;
};

}  // namespace corvanth
