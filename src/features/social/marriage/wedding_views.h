#pragma once

#include "features/social/marriage/wedding_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The notice that a couple's banquet has begun, with the way in.
class WeddingDeMandView : public XuiBaseView {
 public:
  explicit WeddingDeMandView(WeddingData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  WeddingData& data_;
};

// The banquet's panel beside the scene: whose banquet, how many guests, and the ways to bless
// the couple or, for the couple, to call the bow.
class WeddingSendGiftView : public XuiBaseView {
 public:
  explicit WeddingSendGiftView(WeddingData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  WeddingData& data_;
};

// The blessings a guest sends to the couple: the two banquet items, each by what the bag holds at
// the press.
class WeddingSendToCoupleView : public XuiBaseView {
 public:
  static constexpr int kSparkler = 22100;
  static constexpr int kFirework = 22101;

  explicit WeddingSendToCoupleView(WeddingData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void FlushItems();
  static void Bless(int item_id);

  WeddingData& data_;
};

}  // namespace corvanth
