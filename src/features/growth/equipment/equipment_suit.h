#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/tables/config_manager.h"
#include "framework/tables/suit_table.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"
#include "protocol/forge.h"
#include "protocol/suit_rows.h"

namespace corvanth {

inline constexpr int kMainSuitPieces = 6;
inline constexpr int kXianqiSuitPieces = 4;
// The xianqi suit's bonus rows are always those of this order.
inline constexpr int kXianqiSuitOrder = 5;

enum class ACTIVATION_TYPE : int {
  OK = 1,
  ACTIVATED = 2,
  RANK_DEFICIENT = 3,
  NOT_BEFORE = 4,
  BETTER_ACTIVATION = 5,
};

// A worn suit part as a tier's list shows it.
struct SuitEntry {
  ItemDataWrapper item;
  int suit_index = 0;       // The list's tier.
  int suit_open_level = 0;  // Tiers forged on the part.
  int order = 0;
  int color = 0;
  std::string name;
  int suit_show_index = 0;  // The tier shown: the list's, or a higher one forged.
  ACTIVATION_TYPE is_activation = ACTIVATION_TYPE::OK;
  int suit_open_num = 0;
  bool is_suit_open = false;
  std::optional<SuitForgeRow> suit_item_cfg;
  int complete_suit_num = 0;
};

// Suit forging: the tables by profession, the lists of each tier and the red-dot marks. The suit
// state itself is the server's last message, kept by the forging model.
class EquipSuit {
 public:
  // On every world-ready: the profession may have changed. The suit state is left alone.
  void InitSuitData();
  bool IsBuilt() const { return built_; }

  std::vector<SuitEntry> GetSuitDataListData(const SCSuitAllInfo& info, int tier) const;
  static int IsEquipmenSuitOpen(const SCSuitAllInfo& info, int part);
  ACTIVATION_TYPE IsEquipmenSuitActivation(const SuitEntry& entry) const;
  static int GetEquipmenSuitOpenNum(const SCSuitAllInfo& info, const SuitEntry& entry);
  const SuitLimitRow* GetEquipmenSuitActivation(int tier) const;
  const SuitForgeRow* GetEquipmenSuitItemCfg(int tier, int order, int part) const;
  std::vector<SuitAttrRow> GetEquipmenSuitStoneAttr(int tier, int order, int part) const;
  std::string GetEquipmenSuitName(int order) const;
  static std::optional<int> GetEquipmenSuitALLNum(int part);

  bool GetSuitCanUpLevelByData(const SuitEntry& entry) const;
  int GetSuitRemindByIndex(const SCSuitAllInfo& info, int tab) const;
  int GetSuitRemindNum(const SCSuitAllInfo& info, int tab) const;
  void SetSuitRemindNum(int tab, bool mark) { first_remind_[tab] = mark; }

  // The tier of a suit tab: its place in its group, from 0.
  static int TierOfTab(int tab) { return tab % 10 - 1; }

 private:
  Table<SuitTable> table_;
  bool built_ = false;
  // Tier, order, part.
  std::map<int, std::map<int, std::map<int, const SuitForgeRow*>>> suit_role_prof_;
  // Tier, order, pieces.
  std::map<int, std::map<int, std::map<int, const SuitAttrRow*>>> suit_stone_attr_;
  std::map<int, std::map<int, std::map<int, const SuitAttrRow*>>> xianqi_suit_attr_;
  std::map<int, bool> first_remind_;
};

}  // namespace corvanth
