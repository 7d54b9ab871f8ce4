#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/cardzu_table.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"
#include "protocol/cardzu.h"
#include "protocol/cardzu_rows.h"

namespace corvanth {

// A card and how many of it: owned, needed or gained, as the screen asks.
struct CardRecord {
  int card_id = 0;
  int num = 0;
  std::optional<int> zuhe_idx = {};  // Set when it comes from a combination's need.
  int has_num = 0;
};

// The open state of a card group, keyed by its id.
struct CardzuState {
  int cardzu_id = 0;
  bool is_active = false;
  std::string former_name;  // The previous group's name; empty for the first.
  int need_active_count = 0;
  int have_active_count = 0;  // Active combinations of the previous group.
  int64_t capability = 0;     // Of this group's own active combinations.
};

struct CardzuAttr {
  Attribute attribute;
  int64_t capability = 0;
};

// What the server has said of the card groups, read against cardzu_config_auto. Missing counts,
// levels and draws read as 0.
class DaoJianShenYuData : public Singleton<DaoJianShenYuData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[DaoJianShenYuData] attempt to create singleton twice!";

  static constexpr int kGroups = 4;
  static constexpr int kCardsPerGroup = 18;
  static constexpr int kStars = 6;
  // The glows on the buy buttons: fixed, not the price of a draw.
  static constexpr int64_t kGlowBindGold = 100;
  static constexpr int kGlowDraws = 5;
  // Gains listed from one report; a count from a hostile server cannot make more.
  static constexpr size_t kMostGained = 100;

  struct Info {
    int64_t lingli = 0;
    std::map<int, int> today_coin_buy_card_times;
    std::map<int, int> all_card_count_list;
    std::map<int, int> all_zuhe_level_list;
    int free_times = 0;
  };

  void SetCardzuInfo(const SCCardzuAllInfo& msg);
  void SetCardzuUpdateInfo(const SCCardzuChangeNotify& msg);

  const Info& GetCardzuInfo() const { return info_; }
  int64_t GetCardLingLi() const { return info_.lingli; }
  int GetCardCount(int card_id) const;
  int GetCardzuLevel(int zuhe_idx) const;
  const std::map<int, int>& GetBindGoldBuyCount() const { return info_.today_coin_buy_card_times; }
  int GetCoinBuyLeftTimes(int group_id) const;

  // The current group, from 1.
  void SetCurSecCardzuIndex(int index);
  int GetCurSecCardzuIndex() const { return cur_group_; }
  int GetCurGroupId() const { return cur_group_ - 1; }
  void SetBuyType(BUY_LINGLI_TYPE type) { buy_type_ = type; }
  BUY_LINGLI_TYPE GetBuyType() const { return buy_type_; }

  const CardzuOtherRow& GetBuyLingLiInfoCfg() const;
  const CardInfoRow* GetXianJianCardInfoCfg(int card_id) const;
  const CardzuInfoRow* GetXianJianCardzuCfg(int group_id) const;
  std::string GetCardzuActiveName(int group_id) const;
  std::vector<ZuheInfoRow> GetXianJianCardJoinCfg(int group_id) const;
  const ZuheInfoRow* GetCardJoinCfg(int zuhe_idx) const;
  const CardzuUpgradeRow* GetXianJianCardLvCfg(std::optional<int> zuhe_idx,
                                               std::optional<int> level) const;
  int GetXianJianCardMaxLv(int zuhe_idx) const;
  // With no group, over every combination.
  int GetXianJianCardActNum(std::optional<int> group_id = {}) const;
  CardzuAttr GetXianJianCardAttr(int group_id) const;
  CardzuAttr GetXianJianCardAttr(int group_id, const std::map<int, int>& levels) const;
  std::map<int, CardzuState> GetCardzuActiveState() const;
  bool IsGroupOpen(int group_id) const;
  std::pair<int, int> GetCardALLActiveCount() const;
  // The group's 18 cards, each with the number owned.
  std::vector<CardRecord> GetCarDataList(int group_id) const;
  // The current group's cards owned, by star level 1 to 6.
  std::array<int64_t, kStars> GetCardNum() const;
  int64_t GetLingliNum(int star) const;
  int GetFreeTimes() const;
  // One record of one card for every card gained, against the counts still stored.
  std::vector<CardRecord> GetChangeData(const std::vector<CardCountRecord>& changes) const;
  // Whether the buy glow of that group shows.
  bool CanGlow(int group_id) const;

  // The needs of a combination whose number is above 0, in order.
  static std::vector<CardRecord> Needs(const ZuheInfoRow& row);
  bool NeedsMet(const ZuheInfoRow& row) const;

 private:
  const CardzuSheets& Rows() const { return *table_; }

  Info info_;
  int cur_group_ = 1;
  BUY_LINGLI_TYPE buy_type_ = BUY_LINGLI_TYPE::BUY_LINGLI_TYPE_NONE;
  Table<CardzuTable> table_;
};

// Star level of a card from its id: (id + 1) mod 6, 0 meaning 6.
int CardStar(int card_id);

}  // namespace corvanth
