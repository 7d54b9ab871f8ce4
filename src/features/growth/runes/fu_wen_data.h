#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/fu_wen_table.h"
#include "protocol/fu_wen.h"
#include "protocol/fu_wen_rows.h"

namespace corvanth {

namespace FuWenEvents {
// The decompose list or the owned essence changed.
inline constexpr Event<> FUWEN_FENJIE_CHANGED{"FUWEN_FENJIE_CHANGED"};
}  // namespace FuWenEvents

// A slot as the tabs read it: the server's record and its index from 0.
struct FuWenSlot : RuneGridRecord {
  int equip_key = 0;
  bool Filled() const { return type > -1; }
};

// A rune of the bag, with what the lists add to the server's record.
struct FuWenBagEntry : RuneBagRecord {
  int fuwen_key = 0;  // Its place from 1 in the bag list received; requests send fuwen_key - 1.
  int flag = 0;       // Equip-bag order: 0 the slot's own type, 1 a type in no slot, 2 elsewhere.
  int yongyou = 0;    // 1: a rune of this type is inlaid in another slot.
  int rune_id = 0;
  std::string fu_name;
  int color = 0;
  bool has_two = false;
};

// A group of the compose tab's accordion.
struct FuWenComposeGroup {
  std::string name;
  int father_id = 0;
  std::vector<RuneComposeShowRow> child;
};

// Where one ingredient of a recipe lies.
struct FuWenIngredient {
  int position = 0;  // A slot index, or a bag position from 0.
  int place = 0;     // 0 a slot, 1 the bag.
  int level = 0;
};

// The first rune system's model: the nine slots, the bag in two orders, the currencies and the
// tower floor, the last hunt, and every question the tabs ask of the rune table.
class FuWenData : public Singleton<FuWenData> {
 public:
  static constexpr const char* kSecondCopyLog = "[FuWenData] attempt to create singleton twice!";

  static constexpr int kSlots = 9;
  static constexpr int kAwakenSlots = 8;
  static constexpr int kMaxTalliedLevel = 100;  // Slots from this level on light no dot.
  static constexpr int kMaxLookedUpLevel = 200;

  // ---- Stores ----
  void SetRuneGridInfo(const SCRuneSystemRuneGridInfo& msg);
  void SetRuneGridAwakenInfo(const SCRuneSystemRuneGridAwakenInfo& msg);
  // True when the floor passed changed, and so the compose tab's locks.
  bool SetRuneOtherInfo(const SCRuneSystemOtherInfo& msg);
  void SetRuneBagInfo(const SCRuneSystemBagInfo& msg);
  void SetFenJieListInfo(const SCRuneSystemBagInfo& msg);
  void SetRuneXunBaoInfo(const std::vector<RuneBagRecord>& list) { xunbao_info_ = list; }

  // ---- Reads ----
  const std::vector<FuWenSlot>& GetRuneGridInfo() const { return grid_; }
  const FuWenSlot* GetSlot(int slot) const;
  // Slots 0-7, the awakening tab's list.
  std::vector<FuWenSlot> GetRuneGridInfoTwo() const;
  const std::vector<RuneAwakenRecord>& GetRuneGridAwaken() const { return awaken_; }
  const RuneAwakenRecord* GetAwakenRecord(int slot) const;
  // Nothing until the first other-info message.
  const std::optional<SCRuneSystemOtherInfo>& GetRuneOtherInfo() const { return other_; }
  std::optional<int> PassLayer() const;
  int64_t Essence() const { return other_ ? other_->rune_jinghua : 0; }
  int64_t Crystal() const { return other_ ? other_->magic_crystal : 0; }
  int64_t Fragments() const { return other_ ? other_->rune_suipian : 0; }
  // The server's open mask, bit k for slot k.
  bool IsSlotOpen(int slot) const;
  const std::vector<FuWenBagEntry>& GetRuneBagInfo() const { return bag_; }
  const std::vector<FuWenBagEntry>& GetFenJieListInfo() const { return fenjie_; }
  // The entry that now holds bag index `index`, or null.
  const FuWenBagEntry* FindFenJieByIndex(int index) const;
  // Whether the entry's bag index still holds a rune of its type, quality and level.
  bool StillInFenJie(const FuWenBagEntry& entry) const;
  // The runes won, in the order the server sent them; a result row's number is its place from 1.
  std::vector<RuneBagRecord> GetRuneXunBaoInfo() const { return xunbao_info_; }
  std::optional<int> LastAwakenSeq() const { return awaken_seq_; }

  void SetFuWenRemindFlag(int quality, int type) {
    remind_quality_ = quality;
    remind_type_ = type;
  }
  std::pair<int, int> GetFuWenRemindFlag() const { return {remind_type_, remind_quality_}; }
  // True hides the result window's hunt-again button. It starts true rather than false: hunting
  // again always pays gold for missing items, so before the player has agreed to pay, a first
  // result (of a free hunt or one paid with own items) must not offer it.
  void SetOnceResultBool(bool flag) { is_once_result_ = flag; }
  bool GetOnceResultBool() const { return is_once_result_; }
  void SetFirstOpenXunbao(bool flag) { is_first_open_xunbao_ = flag; }

  // ---- The table ----
  const FuWenOtherRow& GetFuWenOtherCfg() const;
  int GetFuWenRuneJinghuaTypes() const { return GetFuWenOtherCfg().rune_jinghua_types; }
  const RuneAttrRow* GetRuneAttrCfg(int type, int level, int quality) const;
  const RuneRealIdRow* GetFuWenIdByType(int type, int quality) const;
  const RuneRealIdRow* GetIsFuWenItem(int item_id) const;
  const RuneFetchCfgRow* GetFuWenCfgByItemId(int item_id) const;
  std::vector<RuneFetchCfgRow> GetFuWenCfgByLayer(int layer) const;
  // Groups by unlocking floor, ascending; built once, as the table never changes.
  const std::vector<std::vector<RuneFetchCfgRow>>& GetRuneFetchList() const;
  std::vector<RuneFetchCfgRow> GetRuneDuiHuanList() const;
  int GetRuneOpenList(int pass_layer) const;
  int GetRuneXiangQianTip(int pass_layer) const;
  std::vector<FuWenComposeGroup> GetRuneComposeCfg() const;
  const RuneComposeRow* GetRuneComposeCfgById(int item_id) const;
  std::vector<RuneAwakenTypeRow> GetAwakenTypeList(int tower_pass_level) const;
  const RuneAwakenCostRow* GetAwakenCostList() const;
  const std::vector<RuneAwakenLimitRow>& GetAwakenLimits() const { return table_->awaken_limit; }
  // The one type from 4 on that is a plain value besides 5 and 15.
  static constexpr int kPlainRateType = 18;
  // An attribute shown as a percentage of its value / 100.
  static bool IsPercentAttr(int attr_type, int plain_rate_type = kPlainRateType);
  int ColorOf(int item_id) const;

  // ---- Derived lists ----
  // Sorts the shared bag list for the slot type (-1 for an empty slot, none for the default).
  const std::vector<FuWenBagEntry>& GetRuneEquipBag(std::optional<int> type = std::nullopt);
  int GetRuneHeChengCfgById(int rune_id, bool in_bag) const;
  // Where the ingredients of a recipe lie, an inlaid copy before a bag copy; two copies of one
  // rune are two distinct runes. Nothing for an ingredient that is missing.
  std::array<std::optional<FuWenIngredient>, 2> FindIngredients(const RuneComposeRow& recipe) const;
  double GetExpFuWenAddition() const;

  // ---- Red dots ----
  int GetFuWenXunBaoRemind(double server_time) const;
  int GetFuWenXiangQianRemind();
  int GetFuWenAwakenRemind() const;
  bool GetFuWenXiangQianColor(int type, int quality) const;
  bool GetFuWenIsCanXiangQian(int slot) const;
  bool GetSpecialRuneCanXiangQian() const;
  bool SlotCanLevel(const FuWenSlot& slot) const;

 private:
  void SetFuWenIsCanXiangQian();
  void Describe(FuWenBagEntry& entry) const;

  Table<FuWenTable> table_;
  std::vector<FuWenSlot> grid_;
  std::vector<RuneAwakenRecord> awaken_;
  std::optional<int> awaken_seq_;
  int is_need_recalc_ = 0;
  std::optional<SCRuneSystemOtherInfo> other_;
  std::vector<FuWenBagEntry> bag_;
  std::vector<FuWenBagEntry> fenjie_;
  std::vector<RuneBagRecord> xunbao_info_;
  int remind_type_ = -1;
  int remind_quality_ = -1;
  bool is_once_result_ = true;
  bool is_first_open_xunbao_ = true;
  bool is_can_xianqian_ = false;
  mutable std::optional<std::map<int64_t, const RuneAttrRow*>> attr_index_;
  mutable std::optional<std::vector<std::vector<RuneFetchCfgRow>>> rune_fetch_list_cfg_;
};

}  // namespace corvanth
