#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/soul_table.h"
#include "protocol/soul.h"

namespace corvanth {

// The souls that the role wears and holds, and what it has to raise and synthesise them with.
// Slots count from 0.
class SoulData : public Singleton<SoulData> {
 public:
  static constexpr int kTopLevel = 100;

  const SoulSheets& Sheets() const { return *table_; }

  // ---- Score and stones ----

  // The soul score and stones. SoulCtrl registers it.
  Mirror<SCJuhunScoreInfo> score;
  int64_t GetJuHunScore() const { return score->hun_score; }
  int64_t GetJuHunSrone() const { return score->hun_stone_num; }
  int64_t GetJuHunXYSScore() const { return score->godsoul_stone_num; }
  int GetZiDongFenJie() const { return score->backpack_full_auto_destroy; }
  // Nothing for an item that is neither kind of stone.
  std::optional<int64_t> GetJuHunStoneNum(int item_id) const;

  // ---- Slots ----

  // The worn souls. SoulCtrl registers it.
  Mirror<SCJuhunSlotInfo> slots;
  WornSoul Worn(int slot) const;
  // Null for an empty slot.
  const SoulRow* WornRow(int slot) const;
  bool IsSlotOpen(int slot) const;
  // The first empty slot.
  std::optional<int> GetJunHunGridIndex() const;
  // The slot that the next soul will be worn in.
  void SetZBSlotholeIndex(int slot) { slothole_index_ = slot; }
  std::optional<int> GetZBSlotholeIndex() const { return slothole_index_; }
  bool CanRaise(int slot) const;
  // The sums over all that is worn: plain values first, then rates.
  std::vector<SoulAttr> TotalAttrs() const;

  // ---- The bag ----

  void SetJuHunZhuangBeiInfo(const SCJuhunBackpackInfo& info);
  // Best first. Each has a row.
  const std::vector<BagSoul>& GetJuHunZhuangBeiInfo() const;
  const SoulRow* RowOf(const BagSoul& soul) const {
    return table_->SetJuHunItemId(soul.id, soul.level);
  }
  // Whether its position still holds that very soul.
  bool IsStillInBag(const BagSoul& soul) const;
  // Worn ones included.
  int GetJuHunBagNum(int id) const;
  // What may be decomposed in bulk: souls of one attribute up to that grade, and special ones.
  std::vector<BagSoul> GetJunHunFenJieGrid(int color) const;

  // ---- Red dots ----

  // Whether the bag holds something for an ordinary slot, and something for the core slot.
  bool GetJuHunIsCanXiangQian() const;
  bool GetJuHunHeXinXiangQian() const;
  bool GetJuHunRemind() const;
  bool GetNingJuRemind() const;
  bool GetNingJuChildRemind(int id) const;

 private:
  Table<SoulTable> table_;
  std::map<int, BagSoul> bag_;
  mutable std::optional<std::vector<BagSoul>> sorted_bag_;
  std::optional<int> slothole_index_;
};

}  // namespace corvanth
