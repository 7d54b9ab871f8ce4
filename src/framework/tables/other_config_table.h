#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The shared settings of other_config_auto that the client and the practice server both read: the
// market's and the chat's gates, and what a revive costs in the guild war.

namespace corvanth {

// Items a revive costs while the revive count lies between the two bounds, both included.
struct ReliveConsumeRow {
  int relive_times_min = 0;
  int relive_times_max = 0;
  int consume_item_num = 0;
  FIELDS(relive_times_min, relive_times_max, consume_item_num)
};

struct OtherConfigTable {
  struct Other {
    int64_t market_open_gold_limit = 0;    // Gold topped up in all before the market opens.
    int64_t open_chat_recharge_limit = 0;  // Gold topped up in all before the world chat opens.
    FIELDS(market_open_gold_limit, open_chat_recharge_limit)
  };
  // An agent's own chat gate, in place of the shared one.
  struct AgentRow {
    std::string agent_id;
    int64_t open_chat_recharge_limit2 = 0;
    FIELDS(agent_id, open_chat_recharge_limit2)
  };

  static constexpr TableName kTable{.name = "other_config_auto", .partial = true};
  Other other;
  std::vector<AgentRow> agent_chat_limit;
  std::vector<ReliveConsumeRow> relive_consume;
  FIELDS(other, agent_chat_limit, relive_consume)
};

}  // namespace corvanth
