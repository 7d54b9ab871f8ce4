#pragma once

#include "features/social/guild/guild_part.h"
#include "protocol/guild_storage.h"

namespace corvanth {

// The guild's tasks: their tab, and the request that finishes all of today's at once.
class GuildTasks : public GuildPart {
 public:
  GuildTasks();

  static void SendFinishAllGuildTask() { Send(CSFinishAllGuildTask{}); }
};

}  // namespace corvanth
