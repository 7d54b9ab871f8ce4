#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/lists/base_render.h"

namespace corvanth {

class NumberBar;
struct GuildLingdiRewardRow;
struct GuildEventEntry;
struct GuildListEntry;
struct GuildMemberEntry;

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

// One event of the guild's history, as the history page copies it.
struct GuildHistoryRecord {
  int event_type = 0;
  int owner_post = 0;
  std::string owner;
  int64_t time = 0;  // Server seconds.
  int big_event = 0;
  int param0 = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  std::string sparam0;

  static GuildHistoryRecord From(const GuildEventEntry& entry);
};

// One member of the own guild, as the member page copies it.
struct GuildMemberRecord {
  int64_t uid = 0;
  std::string role_name;
  int level = 0;
  int sex = 0;
  int prof = 0;
  int post = 0;  // A GUILD_POST value.
  int vip_type = 0;
  int vip_level = 0;
  int is_online = 0;  // 1 online.
  int64_t join_time = 0;
  int64_t last_login_time = 0;  // Server seconds.
  int64_t gongxian = 0;
  int64_t total_gongxian = 0;
  int64_t capability = 0;

  static GuildMemberRecord From(const GuildMemberEntry& entry);
};

// ---- What the rows show, apart from their nodes ----

namespace GuildRowText {

// The markup of one event: its owner and any names in it escaped. Empty when the event's text is
// missing or a value that it needs is missing, such as the post of an appointment.
std::string HistoryText(const GuildHistoryRecord& event);

// Hour and minute for an event of today, month and day for one of any other date. Both times are
// server seconds, read as local dates.
std::string HistoryTime(int64_t event_time, double now);

// The join condition of a guild, as markup: the requirements that the role falls short of in red.
// Empty for a join mode that has no words.
std::string JoinCondition(const GuildListRecord& guild, int role_level, int64_t role_capability);

// The online word, or how long ago the member was last seen.
std::string MemberStatus(const GuildMemberRecord& member, double now);

}  // namespace GuildRowText

// ---- The rows ----

// A territory reward of the welfare page, by the contribution earned today. Its taken flag is the
// day counter's flag `seq` + 1.
class GuildFuliItem : public BaseRender<const GuildLingdiRewardRow*> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

  int TakenFlag() const;
};

// An event of the history list.
class GuildHistoryItem : public BaseRender<GuildHistoryRecord> {
 private:
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }
};

// A guild of the guild list, with its join button while the role has no guild.
class GuildListItem : public BaseRender<GuildListRecord> {
 private:
  void CreateChild() override;
  void OnFlush() override;
};

// A member of the member list. A tap selects it, and the page opens the member menu.
class GuildMemberItem : public BaseRender<GuildMemberRecord> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void FlushVip(int vip_level);

  NumberBar* vip_digits_ = nullptr;
  Vec2 vip_home_;
};

}  // namespace corvanth
