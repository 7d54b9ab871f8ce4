#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

enum class MYSTERIOUSSHOP_OPERATE_TYPE {
  MYSTERIOUSSHOP_OPERATE_TYPE_REQINFO = 0,  // Asks for the sale list.
  MYSTERIOUSSHOP_OPERATE_TYPE_BUY = 1,
};

struct CSMysteriosshopOperate {
  static constexpr MessageType kType = MessageBlock::kSecretShop + 1;
  MYSTERIOUSSHOP_OPERATE_TYPE operate_type = {};
  int item_seq = 0;
  int item_num = 0;
  FIELDS(operate_type, item_seq, item_num)
};

// An item on sale now, and how many of it the role has bought.
struct MysteriousSaleItem {
  int seq = 0;
  int buynum = 0;
  FIELDS(seq, buynum)
};

struct SCMysteriosshopInfo {
  static constexpr MessageType kType = MessageBlock::kSecretShop + 2;
  std::vector<MysteriousSaleItem> saleitem_list;
  FIELDS(saleitem_list)
};

// Where the merchant stands, in logic tiles, until it leaves. Scene 0: nowhere.
struct SCMysteriosNpcRefresh {
  static constexpr MessageType kType = MessageBlock::kSecretShop + 3;
  int64_t disappeartime = 0;
  int64_t nextrefreshtime = 0;
  int npc_sceneid = 0;
  int npc_x = 0;
  int npc_y = 0;
  FIELDS(disappeartime, nextrefreshtime, npc_sceneid, npc_x, npc_y)
};

}  // namespace corvanth
