#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/handle.h"
#include "features/growth/runes/fu_wen_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// One rune at level 1, as the attribute pop-up shows it.
struct FuWenAttrRecord {
  std::string name;
  int attr_type_1 = 0;
  int64_t attr_value_1 = 0;
  int attr_type_2 = 0;
  int64_t attr_value_2 = 0;
  int level = 1;
  std::string desc;
  int color = 0;
  int item_id = 0;

  // Nothing for an item without a rune row, a level-1 attribute row or an item row.
  static std::optional<FuWenAttrRecord> Of(const FuWenData& data, int item_id);
};

// The read-only rune bag, opened from the hunt tab. It redraws when a new bag arrives, as the
// hunt tab asks for the bag just before it opens this.
class FuWenBagView : public XuiBaseView {
 public:
  explicit FuWenBagView(FuWenData& data);
  ~FuWenBagView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { grid_ = nullptr; }

  FuWenData& data_;
  Handle<GridScroll<FuWenBagEntry>> grid_;
};

// Every listed rune, grouped by the tower floor that unlocks it.
class FuWenZongLanView : public XuiBaseView {
 public:
  explicit FuWenZongLanView(FuWenData& data);
  ~FuWenZongLanView() override;

 private:
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override { groups_ = nullptr; }
  void Redraw();

  FuWenData& data_;
  Handle<Node> groups_;
};

// One rune's attributes at level 1, from a tap in the overview.
class FuWenZongLanAttr : public XuiBaseView {
 public:
  FuWenZongLanAttr();
  ~FuWenZongLanAttr() override;

  void SetFuWenAttrData(const FuWenAttrRecord& record);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  std::optional<FuWenAttrRecord> record_;
  Handle<BaseCell> cell_;
};

// The bag a rune is chosen from for a slot.
class FuWenEquipBagView : public XuiBaseView {
 public:
  explicit FuWenEquipBagView(FuWenData& data);
  ~FuWenEquipBagView() override;

  // Opens it for that slot; `type` is the slot's rune type, -1 for an empty slot.
  void SetEquipBagIndex(int slot, int type);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { grid_ = nullptr; }
  void SelectEquipItemCallBack(const FuWenBagEntry& entry);
  bool BetterThanInlaid(const FuWenBagEntry& entry) const;

  FuWenData& data_;
  Handle<GridScroll<FuWenBagEntry>> grid_;
  int slot_ = -1;
  int slot_type_ = -1;
};

}  // namespace corvanth
