/*
 * Keeps the newest balances aside and moves them into RoleData, at once or after a hold. Show
 * compares them with the balances RoleData still has, announces the gains, and only then applies
 * them. Messages that come during a hold overwrite one another, so one later Show covers their net
 * change.
 */
#include "player/role/money_display.h"

#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/gain_text.h"
#include "player/role/role_data.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr double kLongestHold = 5;

constexpr int kCoinCount = 5;
constexpr float kCoinSpacing = 60;
constexpr double kCoinFallSeconds = 1.2;
constexpr double kCoinFlySeconds = 0.6;
constexpr Vec2 kPurseFromBottomRight{-435, 50};

// The coins start at the top edge, 60 to 300 right of the centre, drop half the screen's height,
// fly to the purse and remove themselves after 1.8 seconds.
void PlayCoinShower() {
  using namespace actions;
  RenderUnit& screen = HandleRenderUnit();
  const Vec2 purse = Vec2{screen.GetWidth(), 0} + kPurseFromBottomRight;
  for (int i = 1; i <= kCoinCount; ++i) {
    Sprite& coin = screen.AddUi(std::make_unique<Sprite>(ResPath::GetParticleSystem("particle_3")),
                                COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
    coin.SetName("falling_coin");
    coin.SetPosition({screen.GetWidth() / 2 + kCoinSpacing * i, screen.GetHeight()});
    const Action fall = MoveBy(kCoinFallSeconds, {0, -screen.GetHeight() / 2});
    coin.RunAction(
        Sequence({Ease(fall, easing::BounceOut), MoveTo(kCoinFlySeconds, purse), RemoveSelf()}));
  }
}

// Added as doubles, so two huge balances cannot overflow int64_t; above 2^53 the sum may be
// rounded.
double AllCoin(int64_t coin, int64_t bind_coin) { return static_cast<double>(coin) + bind_coin; }

}  // namespace

void MoneyDisplay::OnMoneyChange(const SCMoneyChange& balances) {
  money_info_ = balances;
  if (!delay_show_money_) return Show();
  // A running timer is not restarted: the limit counts from the first message held back.
  if (money_show_delay_.Active()) return;
  money_show_delay_ = GlobalTimerQuest::AddDelayTimer([this] { Show(); }, kLongestHold);
}

void MoneyDisplay::HoldBack(bool holds) {
  if (!holds && money_show_delay_.Active()) {
    money_show_delay_.Reset();
    Show();
  }
  delay_show_money_ = holds;
}

void MoneyDisplay::Show() {
  // The balances at login are no gain.
  if (!std::exchange(first_time_set_money_, false)) AnnounceGains();
  Apply();
}

void MoneyDisplay::AnnounceGains() const {
  const RoleInfo& held = RoleData::Instance().GetRoleInfo();
  if (money_info_.gold > held.gold || money_info_.bind_gold > held.bind_gold) PlayCoinShower();
  // Both kinds of coin share one text: coin 100 to 80 with bind_coin 50 to 90 is 150 to 170, a
  // gain of 20.
  ShowGain("AddCoin", FloorToInt64(AllCoin(money_info_.coin, money_info_.bind_coin)),
           FloorToInt64(AllCoin(held.coin, held.bind_coin)));
  ShowGain("AddGoldBind", money_info_.bind_gold, held.bind_gold);
  ShowGain("AddGold", money_info_.gold, held.gold);
}

void MoneyDisplay::Apply() {
  // When the timer runs out this ends the hold too, so the next message shows at once unless
  // HoldBack(true) is called again.
  delay_show_money_ = false;
  RoleData& role = RoleData::Instance();
  role.SetMainRoleInfoValue(&RoleInfo::gold, money_info_.gold);
  role.SetMainRoleInfoValue(&RoleInfo::bind_gold, money_info_.bind_gold);
  role.SetMainRoleInfoValue(&RoleInfo::coin, money_info_.coin);
  role.SetMainRoleInfoValue(&RoleInfo::bind_coin, money_info_.bind_coin);
  Remind::Instance().DoRemind(RemindId::want_some_gold);
}

}  // namespace corvanth
