/*
 * Draws a target's health as a stack of layers, with a bar for what is left of the top one and the
 * next layer's picture beneath it. SetPercent stores the wanted value and draws a hit at once,
 * while a heal is left to Update, which moves the shown value towards it over later frames. The
 * trail is measured against the bar, so ShowLayer has to run before the trail or the spark is
 * placed.
 */
#include "features/hud/combat/boss_hp_bar.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/runner.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/progress_sprite.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kLayers = 100;
// Above any percentage, so that a new target is always drawn.
constexpr double kAboveAny = 110;
constexpr int kLayerPictures = 5;
constexpr int kRunPriority = 1;
constexpr double kDrainPerFrame = 2;
constexpr double kRiseStep = 0.1;
constexpr double kRiseInterval = 0.03;
constexpr double kRiseLead = 30;  // How far the trail runs ahead of a heal.
constexpr int kSparkEffect = 13;
constexpr double kSparkSeconds = 0.3;
constexpr Color kFlashTint{255, 255, 0};
constexpr TextStyle kCounterStyle{.size = 16, .bold = true, .outline = 1.5};
constexpr float kCounterInset = 8;

// 41.3 percent lies in layer 42, of which ShareOf gives 30 percent. Exactly 42 is layer 42 still
// full, and 0 is held to layer 1 with a share of 0.
int LayerOf(double percent) { return std::clamp(CeilToInt(percent), 1, kLayers); }

// What is left of its layer, in percent.
double ShareOf(double percent) { return (percent - (LayerOf(percent) - 1)) * 100; }

// The five pictures repeat: layer 5 uses number 5 and layer 6 number 1 again. Layer 0, asked for
// beneath layer 1, gives number 5 because FloorMod turns -1 into 4.
std::string PictureOf(int layer) {
  return ResPath::GetMainui(Format("boss_hp_%d", FloorMod(layer - 1, kLayerPictures) + 1));
}

}  // namespace

BossHpBar::BossHpBar()
    : under_(Add<Sprite>()),
      trail_(Add<ProgressSprite>(ResPath::GetMainui("boss_hp_atten"),
                                 ProgressSprite::Kind::kHorizontal)),
      bar_(Add<ProgressSprite>("", ProgressSprite::Kind::kHorizontal)),
      counter_(Add<Label>("", kCounterStyle)),
      spark_(RenderUnit::CreateEffect(kSparkEffect, *this, {.frame_interval = 0.1})) {
  under_.SetName("boss_hp_down");
  trail_.SetName("monster_hp_atten");
  bar_.SetName("monster_hpbar");
  counter_.SetName("text_hpbar_num");
  spark_.SetName("monster_hp_effect");
  // Anchored on its right edge, so "X9" and "X100" end at the same point and longer counts grow to
  // the left.
  counter_.SetAnchor({1, 0.5});
  spark_.SetVisible(false);
  GetScope() += Runner::AddRunObj([this](double now, double) { Update(now); }, kRunPriority);
}

void BossHpBar::OnResize() {
  for (Sprite* strip : std::initializer_list<Sprite*>{&under_, &trail_, &bar_}) {
    strip->SetFit(Sprite::Fit::kStretch);
    strip->SetFrame(LocalBounds());
  }
  counter_.SetPosition({ContentSize().width - kCounterInset, ContentSize().height / 2});
}

void BossHpBar::Reset(double percent) {
  shown_percent_ = kAboveAny;
  SetPercent(percent);
  // The flash still turns draining on when it ends, but the next Update finds the trail level with
  // the bar and turns it off.
  trail_.SetPercent(bar_.Percent());
}

void BossHpBar::SetPercent(double percent) {
  percent_ = percent;
  if (percent <= shown_percent_) StartAtten();
}

void BossHpBar::Update(double now) {
  if (!IsShown()) return;
  if (percent_ > shown_percent_) {
    StartAddHpAtten(now);
  } else if (is_draining_) {
    // Drains by a fixed amount for each run, not by time: from 100 down to a bar at 30 takes 35
    // runs.
    trail_.SetPercent(std::max(bar_.Percent(), trail_.Percent() - kDrainPerFrame));
    is_draining_ = trail_.Percent() > bar_.Percent();
  }
}

void BossHpBar::StartAtten() {
  shown_percent_ = percent_;
  // Within one layer the trail stays where it was: from 41.3 to 41.1 the bar drops from 30 to 10
  // and the trail drains from 30. In a new layer it starts full, so at 40.6 it runs from 100 down
  // to 60.
  if (ShowLayer()) trail_.SetPercent(100);
  FlashTrail(true);
  ShowSpark();
}

void BossHpBar::StartAddHpAtten(double now) {
  // The time is kept after a climb ends, so a later heal takes its first step without this wait. A
  // long frame still gives one step, not several.
  if (now <= next_rise_time_.value_or(now)) {
    next_rise_time_ = next_rise_time_.value_or(now);
    return;
  }
  next_rise_time_ = now + kRiseInterval;
  shown_percent_ += kRiseStep;
  // Lands exactly on the target, which ends the climb and prevents an overshoot: from 50 to 50.25
  // the values are 50.1 and then 50.25.
  if (percent_ - shown_percent_ <= kRiseStep) shown_percent_ = percent_;
  ShowLayer();
  // The trail may not pass the target within its own layer. For a target of 41.3, a bar at 10 in
  // layer 42 gets a trail of 30, not 40; in layer 41, a bar at 50 gets 80.
  const double limit = layer_ == LayerOf(percent_) ? ShareOf(percent_) : 100;
  trail_.SetPercent(std::min(bar_.Percent() + kRiseLead, limit));
  FlashTrail(false);
}

bool BossHpBar::ShowLayer() {
  bar_.SetPercent(ShareOf(shown_percent_));
  const int layer = LayerOf(shown_percent_);
  // layer_ starts at 0, which LayerOf never returns, so the first call always sets the pictures
  // and the counter.
  if (std::exchange(layer_, layer) == layer) return false;
  bar_.SetPicture(PictureOf(layer));
  under_.SetPicture(PictureOf(layer - 1));
  under_.SetVisible(layer > 1);
  counter_.Set(Format("X%d", layer));
  return true;
}

void BossHpBar::FlashTrail(bool then_drain) {
  using namespace actions;
  // Draining starts only after both tints. The |= lets the flash of a heal leave a drain that is
  // already pending as it is.
  trail_.RunAction(Sequence({TintTo(0.01, kFlashTint), TintTo(0.01, kWhite),
                             Call([this, then_drain] { is_draining_ |= then_drain; })}));
}

void BossHpBar::ShowSpark() {
  spark_.SetPosition({ContentSize().width * bar_.Percent() / 100, ContentSize().height / 2});
  spark_.SetVisible(true);
  // Drops the timers that have already run, or the list would grow with each hit.
  std::erase_if(spark_hides_, [](const Token& hide) { return !hide.Active(); });
  spark_hides_.push_back(GlobalTimerQuest::AddDelayTimer(
      [spark = Handle<Node>(spark_)] {
        if (spark) spark->SetVisible(false);
      },
      kSparkSeconds));
}

}  // namespace corvanth
