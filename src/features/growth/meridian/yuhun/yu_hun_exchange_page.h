#pragma once

#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/meridian/yuhun/yu_hun_data.h"
#include "framework/constants/tab_index.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;

// One entry of the hot-spring shop: its item and name.
class YuHunExchangeItemRender : public BaseRender<MitamaExchangeRow> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<BaseCell> cell_;
};

// The hot-spring shop: the score buys the chosen entry's item, up to 99 at a time. The server
// judges the score; the button only waits for an entry.
class YuHunExchangePage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_yuhun_exchange);
  static constexpr int kMostExchanged = 99;

  explicit YuHunExchangePage(YuHunData& data) : data_(data) {}

  void FlushExchangeItem(const MitamaExchangeRow& entry);
  void OnClickEnterNumber(int64_t count);
  void OnClickBtnExchange();
  int Count() const { return count_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushExchangeScore();
  void OnClickOpenExchangeKeboard();

  YuHunData& data_;
  std::optional<MitamaExchangeRow> cur_exchange_item_;
  int count_ = 0;
  Handle<GridScroll<YuHunExchangeItemRender>> list_;
  Handle<BaseCell> detail_cell_;
  Token keypad_;
};

}  // namespace corvanth
