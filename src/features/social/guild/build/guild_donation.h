#pragma once

#include <cstdint>

#include "base/handle.h"
#include "engine/nodes/node.h"
#include "features/social/guild/guild_part.h"
#include "protocol/guild.h"
#include "protocol/guild_storage.h"

namespace corvanth {

class GuildData;

// The guild's growth: the donation and building tabs, the donations and the hall upgrades that
// they pay for, and the word of the merit that a donation brought.
class GuildDonation : public GuildPart {
 public:
  explicit GuildDonation(GuildData& data);

  // A donation of a GUILD_CONTRIBUTE_TYPE.
  static void SendAddGuildExpReq(int kind, int64_t amount);
  static void SendGetBuffReq();
  static void SendGuldUpLevelReq(int hall_type) { Send(CSGuildUpLevel{hall_type}); }
  static void SendGuildDevelopOperate(int type, int p1 = 0, int64_t p2 = 0, int p3 = 0) {
    Send(CSGuildDevelopOperate{type, p1, p2, p3});
  }

 private:
  void OnJuanXianResult(const SCAddGuildExpSucc& message);
  // No page lists the halls' blessings or the building stuffs yet, so the tour shows their rows.
  void AddTourRows();

  GuildData& data_;
  Handle<Node> tour_rows_;
};

}  // namespace corvanth
