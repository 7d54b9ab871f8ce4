#pragma once

#include <map>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/layout/xui.h"

namespace corvanth {

class KuafuShuiJingData;
class Label;
class PushButton;

// The follow panel's node, in the HUD's place for a scene's own panel.
class ShuiJingFollowPart : public MainuiMultiLayout {
 public:
  ShuiJingFollowPart();
};

// The panel at the left of the HUD in the crystal layers: a title strip over bound gold, gathers
// left, rank, score and stones. It slides out of sight, leaving a button at the screen's edge that
// brings it back, and its rank text opens the score rank window. While it is not built, its
// refresh does nothing.
class ShuiJingFollow {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float kHeaderHeight = 55;
  static constexpr float kFromTop = 225;
  static constexpr float kShowButtonFromTop = 175;
  static constexpr double kSlideSeconds = 0.3;
  // The label that shows each stone's count.
  static inline const std::map<int, int> ItemID = {{26324, 1}, {26321, 2}, {26323, 3}, {26320, 4}};

  explicit ShuiJingFollow(const KuafuShuiJingData& data)
      : data_(data), slide_(Width, kSlideSeconds) {}
  ~ShuiJingFollow();

  // Does nothing while the panel is built.
  void Init(MainuiMultiLayout& root);
  void FlushRoleInfo();
  void DestroyTaskView();
  bool IsBuilt() const { return static_cast<bool>(panel_); }
  void SetVisible(bool visible);
  bool GetVisible() const;

  void OnClickHide();
  void OnClickShow();
  static void OnClickRank();

  MainuiMultiLayout* Panel() const { return panel_.Get(); }
  PushButton* ShowButton() const { return show_button_.Get(); }

 private:
  void BuildHeader(MainuiMultiLayout& panel);

  const KuafuShuiJingData& data_;
  Handle<MainuiMultiLayout> panel_;
  Handle<LayoutPanel> info_;
  Handle<PushButton> show_button_;
  FollowSlide slide_;
  Token part_;
};

}  // namespace corvanth
