#pragma once

#include "features/social/guild/guild_part.h"
#include "protocol/guild_storage.h"

namespace corvanth {

class GuildData;

// The guild's emblem: its tab, its level from the server and the requests to read and raise it.
class GuildEmblem : public GuildPart {
 public:
  explicit GuildEmblem(GuildData& data);

  static void SendXianshuOperate(int op) { Send(CSXianshuOperate{op}); }
  static void SendXianshuInfo() { SendXianshuOperate(XIANSHU_OPERA_TYPE::XIANSHU_REQINFO); }
  static void SendXianshuUplevel() { SendXianshuOperate(XIANSHU_OPERA_TYPE::XIANSHU_UPLEVEL); }

 private:
  void OnXianshuInfo(const SCXianshuInfo& message);

  GuildData& data_;
};

}  // namespace corvanth
