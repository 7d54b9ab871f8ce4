#pragma once

#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class WuJinJiTanData;

// An experience potion of the medicine list, and its bonus as a fraction.
struct MedicineItem {
  int item_id = 0;
  double addition = 0;
  bool operator==(const MedicineItem&) const = default;
};

// The potions to list, largest bonus first: the two stronger ones only when the bag holds some,
// the weakest always, since it is the one the shop sells.
std::vector<MedicineItem> MedicineList(const std::function<int64_t(int item_id)>& held);

// A potion of the medicine list: its cell, its bonus, and a button that uses one from the bag or
// buys one.
class MedicineItemRender : public BaseRender<MedicineItem> {
 public:
  // The potion the shop sells.
  static constexpr int kShopPotion = 22011;

  void OnClickBuy();

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// The experience potions, listed over the team experience dungeon.
class TeamExpFbMedicineView : public XuiBaseView {
 public:
  TeamExpFbMedicineView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  Handle<ListView<MedicineItemRender>> list_;
};

// The inspiration of the team experience dungeon, bought with coin or gold. Each kind may be
// bought five times; once both are spent the dialog closes by itself, but only the first time in
// the run of the client.
class TeamFuBenCheerView : public XuiBaseView {
 public:
  // The flush of a new record of the run.
  static constexpr std::string_view kCheerKey = "cheer";
  static constexpr int kMostOfAKind = 5;

  explicit TeamFuBenCheerView(WuJinJiTanData& data);

  void OnClickCheer(int kind);
  bool IsGoldChosen() const { return is_gold_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnClickConfirm();
  void Choose(bool gold);

  WuJinJiTanData& data_;
  bool is_gold_ = false;
  // Allows one automatic close.
  bool flag_ = true;
};

}  // namespace corvanth
