#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

class MarryData;

// The marriage window's tabs: a TabIndex entry divided by 1000, and the place of the tab's name in
// the language list TabGrop.
namespace MARRY_TAB_TYPE {
inline constexpr int JH = 1;  // Marriage.
inline constexpr int HJ = 2;  // Rings.
inline constexpr int FB = 3;  // The couple dungeon.
inline constexpr int BX = 4;  // Love box.
inline constexpr int DC = 5;  // Dice.
inline constexpr int BB = 6;  // Baby.
}  // namespace MARRY_TAB_TYPE

// Pages past the window's own six and the halo's, which the keepsakes, the babies and the fairy
// tree add; none has an entry on the bar, which holds the six only, and each opens by its route
// and in the tour (see MarryCtrl::AddExtraTab).
namespace MARRY_EXTRA_TAB {
inline constexpr int LOVE_STAMP = 9;
inline constexpr int LOVE_STAMP_LOOK = 10;
inline constexpr int LOVE_CARD = 11;
inline constexpr int BLESS_SPRITE = 12;
inline constexpr int GUARD_SPRITE = 13;
inline constexpr int FAIRY_TREE_LEVEL = 14;
inline constexpr int FAIRY_TREE_LOTTERY = 15;
inline constexpr int FAIRY_TREE_UPGRADE = 16;
}  // namespace MARRY_EXTRA_TAB

// The marriage window. Each tab is a page of its own; the frame redraws them all when the
// player's lover changes, and asks the lover to agree to a wedding slot that was booked.
class MarryView : public TabbedView {
 public:
  explicit MarryView(MarryData& data);

  // The lover booked a slot and waits for the player to agree; nothing for a slot without a row.
  void OpenYuYueTips(int seq);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

  MarryData& data_;
  Token yuyue_alert_;
};

}  // namespace corvanth
