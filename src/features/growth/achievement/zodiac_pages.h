#pragma once

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/zodiac_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// A page that lists the twelve signs, one row each.
class ZodiacSignListPage : public TabPage {
 protected:
  explicit ZodiacSignListPage(ZodiacState& data) : data_(data) {}

  void ReleaseCallBack() override { list_ = {}; }

  ZodiacState& data_;
  Handle<ListView<int>> list_;
};

// The twelve signs, each with its level and the use of its item.
class ZodiacLevelsPage : public ZodiacSignListPage {
 public:
  explicit ZodiacLevelsPage(ZodiacState& data) : ZodiacSignListPage(data) {}
  ~ZodiacLevelsPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
};

// One sign's equipment slots, the sign chosen in the list on the left.
class ZodiacEquipPage : public TabPage {
 public:
  explicit ZodiacEquipPage(ZodiacState& data) : data_(data) {}
  ~ZodiacEquipPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  ZodiacState& data_;
  Handle<ListView<int>> signs_;
  Handle<ListView<int>> slots_;
};

// The twelve star souls, each with its level, what the next step adds and costs.
class ZodiacStarSoulPage : public ZodiacSignListPage {
 public:
  explicit ZodiacStarSoulPage(ZodiacState& data) : ZodiacSignListPage(data) {}
  ~ZodiacStarSoulPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
};

// The lottery: one or ten draws, the free draw's time, the last result and the history.
class ZodiacLotteryPage : public TabPage {
 public:
  explicit ZodiacLotteryPage(ZodiacState& data) : data_(data) {}
  ~ZodiacLotteryPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  ZodiacState& data_;
  Handle<ListView<ItemDataWrapper>> result_;
  Handle<BaseGrid<BaseCell>> rare_;
};

}  // namespace corvanth
