#pragma once

#include <vector>

#include "features/social/guild/guild_part.h"
#include "features/social/guild/storage/guild_storage_data.h"
#include "protocol/guild_storage.h"

namespace corvanth {

class GuildData;

// The guild's economy: the warehouse and its bag, the exchange counts, the welfare and the
// territory star pages, with their messages, requests and the item tip's warehouse actions.
class GuildStorage : public GuildPart {
 public:
  explicit GuildStorage(GuildData& data);

  static void SendStorgeOperate(int type, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0);
  static void SendSorgeReqInfo();
  // A bag index and a count.
  static void SendStorgetPutItem(int p1, int p2);
  // A warehouse cell, the item in it and a count.
  static void SendStorgetOutItem(int p1, int p2, int p3);
  static void SendStorgetDiscardItem(std::vector<GuildStorgeDiscardEntry> list);
  static void SendGuildExchangeReq(int item_id, int count) {
    Send(CSGuildExchange{item_id, count});
  }
  static void SendLyUp(int op, int p1 = 0, int p2 = 0, int p3 = 0) {
    Send(CSLingyuOperate{op, p1, p2, p3});
  }
  static void SendCSGuildDayReward() { Send(CSGuildDayReward{}); }
  static void SendCSGuildLingdiReward(int seq) { Send(CSGuildLingdiReward{seq}); }

 private:
  void RegisterPages();
  void OnGuildStorgeInfo(const SCGuildStorgeInfo& message);
  void OnGuildStorgeChangeInfo(const SCGuildStorgeChange& message);
  // What the two mirrors' arrivals do once the model holds them.
  void OnGuildExchangeInfo();
  void OnLingYuInfo();

  GuildData& data_;
  GuildStorageData model_;
};

}  // namespace corvanth
