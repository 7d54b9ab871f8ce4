#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/table.h"
#include "protocol/appearance_suit.h"
#include "protocol/common_struct.h"

namespace corvanth {

// The exchange token that every exchange offer is paid with.
inline constexpr int kSuitExchangeItem = 33297;

// The fashion pieces of a suit, by kind: weapon, clothes, footprint and halo. Each names the
// piece's index among the fashion pieces of its kind.
struct SuitPieceIndexes {
  int shizhuang_0 = 0;
  int shizhuang_1 = 0;
  int shizhuang_2 = 0;
  int shizhuang_3 = 0;
  FIELDS(shizhuang_0, shizhuang_1, shizhuang_2, shizhuang_3)

  // Kinds 0 to 3; nothing for any other kind.
  std::optional<int> OfKind(int kind) const;
};

// What the exchange window dresses the big figure in while a suit is chosen.
struct SuitPreviewRecord {
  int special_mount = 0;
  std::optional<SuitPieceIndexes> choose_suit;
  FIELDS(special_mount, choose_suit)
};

struct FashionSuitRow {
  int suit_id = 0;
  std::string name;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  std::vector<ItemDataWrapper> reward_item;
  int shizhuang_0 = 0;
  int shizhuang_1 = 0;
  int shizhuang_2 = 0;
  int shizhuang_3 = 0;
  int shizhuang_count = 0;
  std::optional<SuitPreviewRecord> choose_suit;
  FIELDS(suit_id, name, maxhp, gongji, fangyu, fa_fangyu, pojia, reward_item, shizhuang_0,
         shizhuang_1, shizhuang_2, shizhuang_3, shizhuang_count, choose_suit)
};

// One offer of the exchange window. `reward_item` is what the server grants for it.
struct SuitExchangeRow {
  int seq = 0;
  int show_type = 0;
  int show_id = 0;
  std::string show_name;
  int64_t show_capability = 0;
  int need_num = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(seq, show_type, show_id, show_name, show_capability, need_num, reward_item)
};

struct FashionSuitTable {
  static constexpr TableName kTable{"shizhuangsuitcfg_auto"};
  std::vector<FashionSuitRow> suit_cfg;
  std::vector<SuitExchangeRow> exchange_cfg;
  FIELDS(suit_cfg, exchange_cfg)
};

// The suits, the exchange offers and how far the role has come with each suit.
class FashionSuitData : public Singleton<FashionSuitData> {
 public:
  // The server's state: value-initialised until its first report, then replaced by each one.
  Mirror<SCShiZhuangSuitAllInfo> info;

  const std::vector<FashionSuitRow>& GetSuitCfg() const { return table_->suit_cfg; }
  const std::vector<SuitExchangeRow>& GetExchangeCfg() const { return table_->exchange_cfg; }

  // The suit chosen last in the suit page; an empty row until then.
  const FashionSuitRow& GetSelectSuitData() const { return select_suit_; }
  void SetSelectSuitData(const FashionSuitRow& row) { select_suit_ = row; }

  const SCShiZhuangSuitAllInfo& GetShiZhuangSuitAllInfo() const { return *info; }
  const std::vector<ShiZhuangSuitActiveInfo>& GetSuitInfoList() const {
    return info->suit_active_info_list;
  }
  // Nothing before the server's first report.
  std::optional<int> GetSuitInfoCount() const;

  // Nothing for a suit without progress, and for every suit before the first report.
  const ShiZhuangSuitActiveInfo* GetShiZhuangSuitInfoBySuitId(int suit_id) const;
  const FashionSuitRow* GetShiZhuangSuitCfgBySuitId(int suit_id) const;
  // The pieces of the suit that the role has activated; 0 without progress.
  int ActiveNum(int suit_id) const;
  bool IsSuitActivated(const FashionSuitRow& row) const;

  // 1 while the suits are open and either no reminder has been shown yet or the bag holds the
  // tokens for some offer. The controller knows whether they are open.
  int CheckGoodsRemNumIsOk(bool suits_open) const;
  void SetOnceRemind() { ++is_once_remind_; }

 private:
  Table<FashionSuitTable> table_;
  FashionSuitRow select_suit_;
  int is_once_remind_ = 0;
};

}  // namespace corvanth
