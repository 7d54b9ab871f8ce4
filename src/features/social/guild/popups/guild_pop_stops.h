#pragma once

#include "base/token.h"

namespace corvanth {

class GuildData;
class GuildPopCreate;
class GuildPopInfo;
class GuildPopApplyfor;
class GuildPopAppoint;
class GuildPopSetting;
class GuildPopTempBag;
class GuildPopEnlist;
class GuildPopMail;
class GuildListHeBing;
class GuildHeBingShow;

// The guild's pop-ups, as the controller owns them.
struct GuildPopWindows {
  GuildPopCreate& create;
  GuildPopInfo& info;
  GuildPopApplyfor& applyfor;
  GuildPopAppoint& appoint;
  GuildPopSetting& setting;
  GuildPopTempBag& temp_bag;
  GuildPopEnlist& enlist;
  GuildPopMail& mail;
  GuildListHeBing& merge_list;
  GuildHeBingShow& merge_show;
};

// A route for each pop-up, under its window's name, and a stop of the tour that opens it with
// something to show: the guild's own data where there is some, a sample otherwise.
Token RegisterGuildPopStops(GuildData& data, const GuildPopWindows& windows);

}  // namespace corvanth
