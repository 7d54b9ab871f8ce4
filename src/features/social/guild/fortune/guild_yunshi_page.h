#pragma once

#include <string_view>

#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;

// The main role's fortune beside the next colour, with what each adds to task rewards and monster
// drops, and the blessings still to give today. Its button leads to the blessing page.
class GuildYunShiPage : public TabPage {
 public:
  static constexpr int kStars = 5;

  explicit GuildYunShiPage(GuildData& data) : data_(data) {}

 private:
  void LoadCallBack() override { InitGuildYunShiView(); }
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override { OnFlushGuildYunShiView(); }

  void InitGuildYunShiView();
  void OnBtnYunShiZhuFu();
  void OnFlushGuildYunShiView();
  // One half: `side` is "left" or "right".
  void ShowHalf(std::string_view side, int color);
  void CreateYunShiStart(std::string_view side, int color);

  GuildData& data_;
};

}  // namespace corvanth
