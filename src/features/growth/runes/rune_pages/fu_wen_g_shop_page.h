#pragma once

#include "base/token.h"
#include "features/growth/runes/rune_pages/fu_wen_g_data.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The lottery tab: six showcase runes, one draw or ten, and the free draw that comes back after
// a time the server gives.
class FuWenGShopPage : public TabPage {
 public:
  static constexpr std::string_view kChouCd = "fuwen_g_chou_cd";
  static constexpr int kShowcase = 6;

  explicit FuWenGShopPage(FuWenGData& data) : data_(data) {}
  ~FuWenGShopPage() override;

  void OnClickChou(int times);
  // The draws that one tap on the single-draw button makes.
  static constexpr int GetCurTimes() { return 1; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FuwenShopFlush();
  void UpdateFuWenChouCD();
  void CompleteFuWenChouCd();
  void StartCountDown(double seconds, bool shows_time);

  FuWenGData& data_;
  Token chou_cd_;
};

}  // namespace corvanth
