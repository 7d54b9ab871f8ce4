#pragma once

#include <optional>
#include <string_view>

#include "base/token.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "framework/constants/tab_index.h"

namespace corvanth {

class FuWenView;

// Puts the rune pages' three tabs into the rune window and reaches that window for the
// controller. It also keeps the page that the bag tab shows.
class FuWenGView {
 public:
  static constexpr int kBagTab = TabIndex::TabOf(TabIndex::fuwen_g_bag);
  static constexpr int kShopTab = TabIndex::TabOf(TabIndex::fuwen_g_shop);
  static constexpr int kCombTab = TabIndex::TabOf(TabIndex::fuwen_g_comb);
  // The window's common refresh, which none of the three tabs redraws on.
  static constexpr int kNoTab = -1;

  FuWenGView(FuWenView& host, FuWenGData& data);
  ~FuWenGView();

  void Flush(int tab);
  bool IsOpen() const;
  void Open(std::optional<int> tab = std::nullopt);

  int GetFuWenPage() const { return select_page_; }
  void SetFuWenPage(int page) { select_page_ = page; }

 private:
  void LockShop();

  FuWenView& host_;
  int select_page_ = 0;
  Scope scope_;
};

}  // namespace corvanth
