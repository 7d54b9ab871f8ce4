/*
 * Ties the window to its feed and sends both ways in, the route and the tour stop, through
 * SanXiaoViewOpen.
 */
#include "features/events/hot_spring_game/hot_spring_game_host.h"

#include "features/events/hot_spring_game/hot_spring_san_xiao_view.h"
#include "framework/time_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int64_t kSampleGameSeconds = 600;
const SanXiaoGrid kSampleGrid = {1, 2, 3, 4, 5, 1, 2, 3, 4};

}  // namespace

HotSpringGameHost::HotSpringGameHost() : view_(std::make_unique<HotSpringSanXiaoView>(feed_)) {
  scope_ += FunOpen::Instance().RegisterRoute(kRoute, [this](auto&&...) { SanXiaoViewOpen(); });
  scope_ += Tour::Add(*view_, [this] { SanXiaoViewOpen(); });
}

// Defined here because unique_ptr needs the complete view type to delete it, and the header merely
// declares it.
HotSpringGameHost::~HotSpringGameHost() = default;

void HotSpringGameHost::SanXiaoViewOpen() {
  FeedSampleWhenUnfed();
  view_->Open();
}

void HotSpringGameHost::FeedSampleWhenUnfed() {
  // A connected sender or an existing grid rules the sample out, so a second opening does not
  // restart the sample game.
  if (feed_.send_game_req.Provided() || !feed_.GetMonsterList().empty()) return;
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  feed_.SetRecord({.total_score = 0,
                   .got_score = 0,
                   .play_times = 1,
                   .cur_game_end_time = now + kSampleGameSeconds});
  feed_.SetMonsterList(kSampleGrid);
}

}  // namespace corvanth
