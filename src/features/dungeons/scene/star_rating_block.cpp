/*
 * Keeps the star row and plays the move that announces a new rating. PlayChange runs one chain of
 * actions on the block: a hold in the middle, the way home, the flourish, a second hold, and
 * Settle, which writes the tip and starts the count-down that hides the block at its end. The rest
 * positions read in the constructor are the base of the later moves, so repeated changes do not
 * add up.
 */
#include "features/dungeons/scene/star_rating_block.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/stage/stage.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "ui/layout/layout_nodes.h"
#include "ui/notices/screen_claims.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kStarFlourishEffect = 42;
constexpr double kFlourishFrameSeconds = 0.17;
constexpr double kHoldSeconds = 1.5;
constexpr double kReturnSeconds = 0.7;
// How the row stands for one and for two stars.
constexpr Vec2 kOneStarShift{15, 11};
constexpr float kTwoStarRise = 11;
// Below the start's digits or another count-down that holds the middle of the screen.
constexpr float kClearOfCountDown = 8;
// The hold of 1.5 seconds is cut into 15 steps, so the place is checked every 0.1 seconds.
constexpr int kHoldChecks = 15;

std::string StarName(int i) { return Format("img_star_%d", i + 1); }

}  // namespace

// The nodes are kept by reference, so the layout must outlive the block.
StarRatingBlock::StarRatingBlock(const LayoutNodes& nodes) : nodes_(nodes) {
  Node& block = nodes.GetNode("layout_star");
  block_ = block;
  block_rest_ = block.Position();
  AnimateSprite& effect = block.Add<AnimateSprite>();
  effect.SetName("star_effect");
  effect.SetZOrder(1);
  effect.SetPosition(block.ContentSize().Center());
  effect_ = effect;
  // Read before ShowRow first shifts a star; later these places could no longer be told from the
  // nodes.
  for (int i = 0; i < 3; ++i) star_rest_[i] = nodes.GetNode(StarName(i)).Position();
}

void StarRatingBlock::ResetRow() {
  for (int i = 0; i < 3; ++i) {
    Node& star = nodes_.GetNode(StarName(i));
    star.SetVisible(false);
    star.SetPosition(star_rest_[i]);
  }
  nodes_.Image("img_star_1").SetPicture(ResPath::GetCommon("start_small"));
  nodes_.Show("img_wu", false);
}

// Starting from the reset row undoes what an earlier rating left: after one star, the first would
// stay big and shifted when three are shown. Ratings above 3 show three stars.
void StarRatingBlock::ShowRow(int stars) {
  ResetRow();
  for (int i = 0; i < stars && i < 3; ++i) nodes_.GetNode(StarName(i)).SetVisible(true);
  nodes_.Show("img_wu", stars <= 0);
  if (stars == 1) {
    nodes_.GetNode("img_star_1").SetPosition(star_rest_[0] + kOneStarShift);
    nodes_.Image("img_star_1").SetPicture(ResPath::GetCommon("start_big"));
  } else if (stars == 2) {
    for (int i = 0; i < 2; ++i)
      nodes_.GetNode(StarName(i)).SetPosition(star_rest_[i] + Vec2{0, kTwoStarRise});
  }
}

void StarRatingBlock::SetVisible(bool shown) {
  if (block_) block_->SetVisible(shown);
}

void StarRatingBlock::PlayChange(int64_t next_star_time, TipWriter tip, bool show_after) {
  if (!block_) return;
  Node& block = *block_;
  // A change that comes while the last one still plays cuts off its whole chain, Settle included,
  // so the older time is not counted afterwards.
  block.StopAllActions();
  // From the middle of the screen, whatever the panel's place.
  block.SetPosition(block_rest_);
  // Measured with the block at rest: resting at x 100 with its centre at 160 on a screen 1280
  // wide, it goes to 100 + 640 - 160 = 580.
  const float middle = Stage::Instance().ScreenSize().width / 2;
  const Vec2 in_middle = block_rest_ + Vec2{middle - block.BoundsOnScreen().Center().x, 0};
  // A count-down that comes up while the block waits there pushes it down too.
  const auto keep_clear = [this, in_middle] {
    if (!block_) return;
    // Back to the undropped place before measuring, or each check would add its drop to the last;
    // this also lets the block rise again once the way is clear.
    block_->SetPosition(in_middle);
    const float drop = ScreenClaims::DropToClear(block_->BoundsOnScreen(), kClearOfCountDown);
    block_->SetPosition(in_middle - Vec2{0, drop});
  };
  // Placed before it is shown, so that it does not appear at its rest place first.
  keep_clear();
  block.SetVisible(true);
  using namespace actions;
  const Action hold =
      Repeat(Sequence({Delay(kHoldSeconds / kHoldChecks), Call(keep_clear)}), kHoldChecks);
  block.RunAction(Sequence({hold, MoveTo(kReturnSeconds, block_rest_), Call([this] {
                              if (!effect_) return;
                              effect_->Play(
                                  ResPath::GetEffectAnimPath(kStarFlourishEffect),
                                  AnimOptions{.frame_interval = kFlourishFrameSeconds, .loops = 1});
                            }),
                            Delay(kHoldSeconds), Call([this, next_star_time, tip, show_after] {
                              Settle(next_star_time, tip, show_after);
                            })}));
}

// Runs about 3.7 seconds after PlayChange (1.5 + 0.7 + 1.5), so the time left is taken from the
// server's clock here: a rating that had 60 seconds then counts from about 56.3.
void StarRatingBlock::Settle(int64_t next_star_time, const TipWriter& tip, bool show_after) {
  if (show_after) SetVisible(true);
  const double now = TimeCtrl::GetServerTime();
  const double total = static_cast<double>(next_star_time) - now;
  // The total can be 0 or less when the time ran out during the move, so the tip writer must cope
  // with that.
  tip(0, total);
  // A panel taken down lives on until the frame ends, its nodes gone: its tip stays quiet.
  count_down_.Restart(
      total,
      [this, tip](double elapsed, double all) {
        if (block_) tip(elapsed, all);
      },
      [this] { SetVisible(false); });
}

std::string StarDropTip(int stars, std::optional<int> chance) {
  constexpr int kTopRating = 3;
  std::string tip = Lang("FuBenPanel", "DropTip");
  // Three stars take entry 2 of the text and other ratings entry 1; without a known chance the tip
  // is the opening words alone.
  if (chance) tip += LangAt("FuBenPanel", "DropDesc", stars == kTopRating ? 2 : 1, *chance);
  return Colored(tip, COLOR3B::DARK_ORANGE);
}

}  // namespace corvanth
