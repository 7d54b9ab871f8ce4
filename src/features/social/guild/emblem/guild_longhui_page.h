#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class GuildData;
class Node;
class Sprite;
struct GuildXianshuRow;

// How full the emblem's orb is: the merit held against the raise's cost, in whole per cent of at
// most 100. The share is taken in that order and cut, not rounded, so 29 of 100 reads 28; a raise
// that costs nothing reads full.
int EmblemFillPercent(int64_t merit, int64_t cost);

// The member's guild emblem: its name, grade and stars, what the next level adds, and an orb that
// fills with the merit gathered towards the next raise. The server raises it; the page only asks.
class GuildLonghuiPage : public TabPage {
 public:
  static constexpr int kStars = 10;
  static constexpr int kAttrLines = 4;
  // The orb fills in steps of this many per cent, this far apart, this many times.
  static constexpr int kFillStep = 5;
  static constexpr double kFillInterval = 0.03;
  static constexpr int kFillSteps = 20;
  // The orb's width on screen, in points.
  static constexpr float kOrbSpan = 230;

  explicit GuildLonghuiPage(GuildData& data) : data_(data) {}

  // The orb as last drawn, in per cent.
  int ShownPercent() const { return shown_percent_; }
  // Where the last animated fill went; 0 before the first.
  int LastAnimatedPercent() const { return last_animated_percent_; }
  bool IsFilling() const { return fill_timer_.Active(); }
  // How often the level-up burst has played.
  int BurstsPlayed() const { return bursts_played_; }
  // One step of the fill towards the target; without animation it goes there at once.
  void UpdataBoqiuDisplay(int target, bool animate);

 private:
  void LoadCallBack() override { InitLonghuiView(); }
  void ShowIndexCallBack() override { old_lh_level_.reset(); }
  // Another tab shows now, so a level seen before it is forgotten as well.
  void HideCallBack() override { old_lh_level_.reset(); }
  void OnFlush(const FlushRequests&) override { OnFlushLonghuiView(); }
  void ReleaseCallBack() override { DeleteLonghuiView(); }

  void InitLonghuiView();
  void OnFlushLonghuiView();
  void DeleteLonghuiView();
  void CreateGongXianPoolEffect();
  void CreateSxStar();
  void ShowStars(int lit);
  void ShowGradeTipView(bool visible);
  void ShowSuccessEffect();
  void UpdateAttr(const GuildXianshuRow* current, const GuildXianshuRow* next);
  void ShowNextRaise(const GuildXianshuRow& current);
  void ShowLastLevel();
  void FillOrbTo(int percent);
  void AnimateFillTo(int percent);
  void DrawOrb(int percent);

  GuildData& data_;
  std::array<Handle<Sprite>, kStars> stars_;
  Handle<Node> orb_clip_;
  Handle<Node> wave_clip_;
  Handle<AnimateSprite> orb_;
  Handle<AnimateSprite> wave_;
  Handle<AnimateSprite> success_;
  std::optional<int> old_lh_level_;
  int cur_percent_ = 0;  // Grows by steps while the fill runs.
  int shown_percent_ = 0;
  int last_animated_percent_ = 0;
  int bursts_played_ = 0;
  Token fill_timer_;
};

}  // namespace corvanth
