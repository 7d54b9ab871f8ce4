#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/singleton.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/tables/closed_beta_table.h"
#include "framework/tables/config_manager.h"

namespace corvanth {

// One of the closed test's single rewards: the guild's, the marriage's or the login days'.
struct CloseBetaSingleReward {
  bool is_can_get = false;  // Its condition is met; claimable while not gotten.
  bool is_gotten = false;
  ItemDataWrapper item_data;
  std::function<void()> bind_callback;  // Sends the claim.
};

// The closed test's rewards: the server's record, the table of rewards, and for each page the
// lines it shows, with the claims they send and the red dots they light. Nothing is credited
// here: a claim shows once the server's next record carries it.
class ActCloseBetaData : public Singleton<ActCloseBetaData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ActCloseBetaData] attempt to create singleton twice!";

  explicit ActCloseBetaData(ServerActivityData& data);

  const SCCloseBetaActivityInfo& Record() const { return *data_.close_beta_info; }
  void SetIsCloseBetaOpen(bool open) { is_open_close_beta_ = open; }
  bool GetIsCloseBetaOpen() const { return is_open_close_beta_; }

  // The client activity rows of the closed test's pages, each once, by order when sorted.
  std::vector<ClientActivityRow> GetShowOpenActList(bool sort) const;
  const std::map<int, CloseBetaVipRow>& GetCloseBetaVipCfg() const { return table_->vip_level_cfg; }
  const CloseBetaFbRow* GetChallengeClientCfg(int fb_type) const;
  // The single reward of a page; none for another page.
  std::optional<CloseBetaSingleReward> GetSingleRewardInfo(int act_id) const;
  CloseBetaSingleReward GetGuildRewardInfo() const;
  CloseBetaSingleReward GetMarryRewardInfo() const;
  CloseBetaSingleReward GetLoginRewardInfo() const;

  // The lines of a list page; none for another page, or a page without its row.
  std::optional<std::vector<ActRewardRecord>> GetActRewardList(int act_id) const;
  std::optional<std::vector<ActRewardRecord>> GetUpLevelRewardList(int act_id) const;
  std::optional<std::vector<ActRewardRecord>> GetOnlineRewardList(int act_id) const;
  std::optional<std::vector<ActRewardRecord>> GetActivityRewardList(int act_id) const;
  // Switched off in this build: empty with a row.
  std::optional<std::vector<ActRewardRecord>> GetChallengeRewardList(int act_id) const;
  // The role's level, or its time online, for the page's state line; none for another page. The
  // level reads as its level text when asked as text, else as the plain number; the time online
  // reads as a duration either way.
  std::optional<std::string> GetCloseBetaCurValue(int act_id, bool as_text) const;

  // Hours and minutes, each left out when it is 0; under a minute has its own words.
  static std::string GetFormatTimeStr(int64_t seconds);

  // The red dot of one of the seven closed-test reminders; 0 for any other.
  int GetRemindNum(std::string_view remind_id) const;
  // The closed test's reminder ids.
  static const std::vector<std::string_view>& RemindIds();

 private:
  static int CountClaimable(const std::optional<std::vector<ActRewardRecord>>& list);
  static int CountSingle(const CloseBetaSingleReward& reward);

  ServerActivityData& data_;
  Table<ClosedBetaTable> table_;
  bool is_open_close_beta_ = false;
};

}  // namespace corvanth
