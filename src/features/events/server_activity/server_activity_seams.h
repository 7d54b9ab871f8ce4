#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/bit.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"

namespace corvanth {

// One gift of the merged server's login gifts: the gift of one merged day.
struct CombineLoginGiftRow {
  int combine_days = 1;                      // The merged day, from 1 on the day of the merge.
  int seq = 0;                               // Its flag in the record's word.
  std::vector<ItemDataWrapper> reward_item;  // Up to four.
};

// The merged server's login gifts, as the celebration keeps them.
struct ActLoginGiftData {
  int act_id = 0;  // The client id of the gift's page.
  std::vector<CombineLoginGiftRow> login_gift_cfg;
  int login_days = 0;       // The merged day that it is now, from 1.
  int64_t reward_flag = 0;  // 32 flags, most significant first; see LoginGiftFetched.
  int reward_type = ACTIVITY_TYPE::COMBINE_SERVER;  // Its status holds the merge's start.
  int min_level = 0;                                // The least level that may fetch a gift.
  std::function<void()> item_func;                  // Fetches the gift of the day.
};

// Whether the gift with that seq has been fetched: flag 32 - seq of the word, for the gift's row
// and for its red dot alike.
inline bool LoginGiftFetched(const ActLoginGiftData& data, int seq) {
  return bit::Entry(bit::d2b(data.reward_flag), bit::kFlagBits - seq) == 1;
}

// What the events hall asks of the events that keep records of their own. ServerActivityCtrl owns
// it.
class ServerActivitySeams : public Singleton<ServerActivitySeams> {
 public:
  // The login gifts of the merged server's celebration, for the hall's page of that client
  // activity id; none until the celebration answers.
  Seam<std::optional<ActLoginGiftData>(int act_id)> login_gift_data{"combine_login_gift_data"};
};

// What the opening week's marriage titles ask of marriage, which answers from its own folder.
class OpenServerMarriageSeams : public Singleton<OpenServerMarriageSeams> {
 public:
  // The main role's kind of wedding, 0 to 2; none while it is unmarried.
  Seam<std::optional<int>()> marry_type{"open_server_marry_type"};
};

}  // namespace corvanth
