#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// One rune, in the bag or in a cell: its attributes, power and level-up cost, and the buttons
// that decompose, exchange, unload and level it up.
class FuWenGItemTip : public XuiBaseView {
 public:
  explicit FuWenGItemTip(FuWenGData& data);
  ~FuWenGItemTip() override;

  // `page` is the page the bag tab shows, for a rune in a cell.
  void SetTipTypeAndData(int tip_type, const RuneGRecord& rune, int page);
  // A change of the rune that this tip is about: the same slot, or the same cell of its page.
  bool Follows(int tip_type, int page, const RuneGRecord& changed) const;
  void Take(const RuneGRecord& changed) { select_data_ = changed; }
  int TipType() const { return tip_type_; }
  // From the level-up panel back to the rune's normal panel. No button leads back: the next
  // opening shows the normal panel again.
  void OnClickBack();
  const RuneGRecord& SelectData() const { return select_data_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void FlushFuWenAttr(const RuneGAttrRow& row);
  void FlushUpLevelInfo();
  void ShowAttr(const RuneGAttrRow& row, std::string_view name_label, std::string_view rich);
  void OnClickShowUpLv();
  void OnClickChose();
  void OnClickUpLevel();
  void OnClickUnLoad();

  FuWenGData& data_;
  int tip_type_ = FuWenGDataConst::OpenFromBag;
  int page_ = 0;
  RuneGRecord select_data_;
  Handle<BaseCell> cell_;
  Handle<NumberBar> power_;
  Token alert_;
};

// The bag runes that fit a cell of a page, or that may go into a compose slot.
class FuWenGXiangQian : public XuiBaseView {
 public:
  explicit FuWenGXiangQian(FuWenGData& data);
  ~FuWenGXiangQian() override;

  void SetSelectDataAndType(const RuneGRecord& target, int open_type);
  void OnClickFuWenCell(const RuneGRecord& rune);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override { list_ = nullptr; }

  FuWenGData& data_;
  RuneGRecord xiangqian_data_;
  int open_type_ = 0;
  Handle<GridScroll<FuWenGBagRecord>> list_;
};

// One rune's picture, name, attributes and power.
class FuWenGShowView : public XuiBaseView {
 public:
  explicit FuWenGShowView(FuWenGData& data);
  ~FuWenGShowView() override;

  void SetOpenData(const RuneGRecord& record) { data_record_ = record; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int /*index*/) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { power_ = nullptr; }

  FuWenGData& data_;
  std::optional<RuneGRecord> data_record_;
  Handle<NumberBar> power_;
};

}  // namespace corvanth
