#pragma once

#include <map>

#include "base/handle.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/layout/xui.h"

namespace corvanth {

class KuafuShuiJingData;

// The panel at the left of the HUD in the crystal layers: a title strip over bound gold, gathers
// left, rank, score and stones. It slides out of sight, leaving a button at the screen's edge that
// brings it back, and its rank text opens the score rank window. While it is not built, its
// refresh does nothing.
class ShuiJingFollow {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float kHeaderHeight = 55;
  // The rank text's strip along the bottom, on the role info's plate.
  static constexpr float kRankHeight = 30;
  static constexpr float kFromTop = 225;
  static constexpr float kShowButtonFromTop = 175;
  static constexpr double kSlideSeconds = 0.3;
  // The label that shows each stone's count.
  static inline const std::map<int, int> ItemID = {{26324, 1}, {26321, 2}, {26323, 3}, {26320, 4}};

  explicit ShuiJingFollow(const KuafuShuiJingData& data)
      : data_(data), slide_(Width, kSlideSeconds) {}
  ~ShuiJingFollow();

  // Does nothing while the panel is built.
  void Init();
  void FlushRoleInfo();
  void DestroyTaskView();
  bool IsBuilt() const { return slide_.Panel() != nullptr; }
  void SetVisible(bool visible);
  bool GetVisible() const;

  void OnClickHide();
  void OnClickShow();
  static void OnClickRank();

  MainuiMultiLayout* Panel() const { return slide_.Panel(); }
  Node* ShowButton() const { return slide_.ShowButton(); }

 private:
  void BuildHeader(MainuiMultiLayout& panel);

  const KuafuShuiJingData& data_;
  Handle<LayoutPanel> info_;
  FollowSlide slide_;
};

}  // namespace corvanth
