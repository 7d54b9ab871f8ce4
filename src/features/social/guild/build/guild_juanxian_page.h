#pragma once

#include <cstdint>

#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class GuildData;

// Gives the guild every construction token the role holds, or an amount of gold chosen on a
// keypad in tens. The guild gains experience and funds, the member contribution.
class GuildJuanxianPage : public TabPage {
 public:
  static constexpr int64_t kFirstKeypadEntry = 20;
  static constexpr int64_t kMostKeypadEntry = 9999;
  static constexpr int64_t kGoldPerEntry = 10;

  explicit GuildJuanxianPage(GuildData& data) : data_(data) {}

  int64_t GoldAmount() const { return gold_amount_; }
  // A keypad entry; 0 leaves the amount as it was.
  void OnKeypadEntry(int64_t entry);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void OnClickDonateItems() const;
  void ShowGoldAmount();
  int64_t TokensHeld() const;

  GuildData& data_;
  int64_t gold_amount_ = kFirstKeypadEntry * kGoldPerEntry;
  Handle<BaseCell> item_cell_;
};

}  // namespace corvanth
