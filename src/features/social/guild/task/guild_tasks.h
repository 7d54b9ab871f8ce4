#pragma once

#include "features/social/guild/guild_part.h"
#include "framework/mirror.h"
#include "protocol/guild_storage.h"

namespace corvanth {

class GuildData;

// The guild's tasks: their tab, the week's count that the task model answers for them, and the
// request that finishes all that are left at once.
class GuildTasks : public GuildPart {
 public:
  explicit GuildTasks(GuildData& data);

  static void SendFinishAllGuildTask() { Send(CSFinishAllGuildTask{}); }
  // The guild tasks left this week, by the server's last count; all of them before it.
  int TasksLeft() const;

 private:
  Mirror<SCGuildTaskInfo> week_;
};

}  // namespace corvanth
