#pragma once

#include <array>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/layout/xui.h"

namespace corvanth {

class KuafuPVPData;
class ProgressBar;

// The panel at the HUD's left edge during a three-against-three fight: both sides' scores out of
// 600, the fight's count-down, and the three strongholds with their holders and a bar while one is
// being taken. A touch on a stronghold walks there to take it. It folds out of sight and back.
// It is not a window: it exists from the fight's start until the scene is left or the client hops.
class KfPVPInfo {
 public:
  static constexpr float Width = 272;
  static constexpr float Height = 370;
  static constexpr float kTitleHeight = 47;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr int kStrongholds = 3;
  static constexpr int kFullScore = 600;
  static constexpr const char* kCountDownKey = "kf3v3_open_timer";
  static constexpr std::string_view kTourStop = "KfPVPInfo";
  static constexpr std::string_view kRoute = "kf_pvp_info";

  explicit KfPVPInfo(const KuafuPVPData& data)
      : data_(data), slide_(Width, kSlideSeconds, FollowSlide::Moves::kPanel) {}
  ~KfPVPInfo();
  KfPVPInfo(const KfPVPInfo&) = delete;
  KfPVPInfo& operator=(const KfPVPInfo&) = delete;

  // Builds the panel on the HUD, once.
  void Init();
  // Redraws at once while built; nothing otherwise.
  void Flush();
  // Safe when nothing was built. A later Init builds a fresh panel.
  void DestroyTaskView();

  bool IsBuilt() const { return is_init_; }
  LayoutPanel* Content() const { return content_.Get(); }
  MainuiMultiLayout* Panel() const { return slide_.Panel(); }
  ProgressBar* CaptureBar(int stronghold) const;
  // 0 red, 1 blue.
  const ProgressBar* ScoreBar(int side) const {
    return score_bars_.at(static_cast<size_t>(side)).Get();
  }
  bool IsRestoreShown() const;

  void OnClickLeft();
  void OnClickRight();
  void OnClickStronghold(int stronghold);

 private:
  void LoadStep();
  void OpenStep();
  void FlushStronghold(int stronghold);
  void FlushCaptureBar(int stronghold);
  void FlushScores();
  void OnCaptureComplete(int stronghold);

  const KuafuPVPData& data_;
  bool is_init_ = false;
  Handle<LayoutPanel> content_;
  std::array<Handle<ProgressBar>, kStrongholds> capture_bars_;
  std::array<Handle<ProgressBar>, 2> score_bars_;  // Red, then blue.
  FollowSlide slide_;
  Token count_down_;
};

}  // namespace corvanth
