/*
 * Draws the hunt tab and turns its taps into hunts, a bag sort or an info window. LoadCallBack
 * builds the grid and wires the buttons; each flush then redraws the bag and the hunt prices from
 * the shared BaguaData, and a change in the player's items redraws the prices alone. The free-hunt
 * wait and the sort lock run as two countdowns under separate keys, so one can restart without
 * touching the other. The token in xun_alert_ holds the dialog of the last hunt asked.
 */
#include "features/growth/bagua/bagua_hunt_page.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "features/growth/bagua/bagua_hunts.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_data.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";
constexpr std::string_view kFreeHuntKey = "bagua_xungua";
constexpr std::string_view kSortKey = "bagua_order_bag";

// The altar's idle sparks: the first lights at once, each next one two seconds later; each shows,
// grows in, stays a second, shrinks out and rests eight seconds before it lights again.
constexpr int kIdleSparks = 5;
constexpr int kIdleSparkEffect = 3047;
constexpr double kIdleSparkFrame = 0.17;
// One cycle takes 0.5 + 1 + 0.5 + 8 = 10 seconds, so five sparks started two seconds apart spread
// evenly over it: the fifth lights at second 8 and the first again at second 10.
constexpr double kIdleSparkStagger = 2;
constexpr double kIdleSparkFade = 0.5;
constexpr double kIdleSparkStay = 1;
constexpr double kIdleSparkRest = 8;
constexpr float kIdleSparkSmall = 0.75F;

}  // namespace

// The countdown callbacks capture this page, so they must be gone before its members are.
BaguaHuntPage::~BaguaHuntPage() { ReleaseCallBack(); }

void BaguaHuntPage::LoadCallBack() {
  bag_grid_ = Place<BaseGrid<BaguaCell>>("ph_gua_repertory");
  bag_grid_->CreateCells(BaguaData::kBagSize);
  bag_grid_->CreateRadioBtn();
  bag_grid_->SetSelectCallBack([this](const BaguaPiece& piece, int) { OnClickItem(piece); });
  OnClick("layout_btn_upgrade", [] { BaguaCtrl::Instance().OpenXunguaUpgradeView(); });
  OnClick("btn_xungua", [this] { xun_alert_ = BaguaHunts::HuntOnce(data_); });
  OnClick("btn_xun10", [this] { xun_alert_ = BaguaHunts::HuntTen(data_, true); });
  OnClick("btn_order_grid", [this] { OnClickOrderBagBtn(); });
  // Stays hidden until a flush finds the free hunt due.
  Show("img_remind", false);
}

// The ten-hunt price follows the talismans held while the tab shows.
void BaguaHuntPage::ShowIndexCallBack() {
  UntilHidden() += ItemData::Instance().NotifyAnyChange([this] { FlushXunGuaStatus(); });
}

void BaguaHuntPage::OnFlush(const FlushRequests&) {
  FlushBag();
  FlushXunGuaStatus();
}

void BaguaHuntPage::ReleaseCallBack() {
  CountDownManager::RemoveCountDown(kFreeHuntKey);
  CountDownManager::RemoveCountDown(kSortKey);
  xun_alert_.Reset();
  // Lets the sparks be made again if the page is loaded anew.
  has_idle_effect_ = false;
}

void BaguaHuntPage::CreateXunGuaEffct() {
  // A second call would stack another five sprites on the altar.
  if (has_idle_effect_) return;
  has_idle_effect_ = true;
  Node& altar = GetNode("layout_xunqian");
  for (int spark = 1; spark <= kIdleSparks; ++spark) {
    Node& place = GetNode(Format("ph_xungua_effct%d", spark));
    const Size size = place.ContentSize();
    // The placeholder's centre goes through screen coordinates because the sprite is placed in the
    // altar's own space.
    const Vec2 at =
        altar.ConvertFromScreen(place.ConvertToScreen({size.width / 2, size.height / 2}));
    AnimateSprite& sprite = RenderUnit::CreateEffect(std::nullopt, altar, {.position = at});
    // Hidden, transparent and at three quarters of its size: the state from which the first
    // fade-in and growth start.
    sprite.SetVisible(false);
    sprite.SetOpacity(0);
    sprite.SetScale(kIdleSparkSmall);
    AnimateSprite* lit = &sprite;
    // Runs once, ahead of the repeating part; the animation itself loops endlessly and the cycle
    // only changes how the sprite is shown.
    const auto light = [lit] {
      lit->Play(ResPath::GetEffectAnimPath(kIdleSparkEffect),
                {.frame_interval = kIdleSparkFrame, .loops = kEndlessLoops});
    };
    // Spark 3, for example, waits 2 * (3 - 1) = 4 seconds before its first cycle.
    sprite.RunAction(actions::Sequence({
        actions::Delay(kIdleSparkStagger * (spark - 1)),
        actions::Call(light),
        actions::RepeatForever(actions::Sequence({
            actions::Show(),
            actions::Spawn({actions::FadeIn(kIdleSparkFade), actions::ScaleTo(kIdleSparkFade, 1)}),
            actions::Delay(kIdleSparkStay),
            actions::Hide(),
            actions::Spawn({actions::FadeOut(kIdleSparkFade),
                            actions::ScaleTo(kIdleSparkFade, kIdleSparkSmall)}),
            actions::Delay(kIdleSparkRest),
        })),
    }));
  }
}

// Empties the drawn cell only; the next FlushBag lays out whatever GetBagInfo then holds. The
// guard covers calls made before the grid is built.
void BaguaHuntPage::ClearCellData(int index) {
  if (bag_grid_) bag_grid_->UpdateOneCell(index, std::nullopt);
}

void BaguaHuntPage::CancleSelectCurCell() {
  if (bag_grid_) bag_grid_->CancelSelect();
}

void BaguaHuntPage::FlushBag() { bag_grid_->SetDataMap(data_.GetBagInfo()); }

void BaguaHuntPage::FlushXunGuaStatus() {
  // Goes first on every path: a countdown left from an earlier flush would keep writing its old
  // time over lbl_cost_time.
  CountDownManager::RemoveCountDown(kFreeHuntKey);
  if (!data_.other_info.Received()) return;
  const SCBaguaSystemOtherInfo& other = *data_.other_info;
  const XunGuaLevelRow* level = data_.GetXunGuaLevelCFGByLevel(other.xun_gau_level);
  // A level without a table row counts as a wait of zero seconds.
  const int wait = level ? level->free_need_time_s : 0;
  const double now = TimeCtrl::GetServerTime();
  const auto due = static_cast<double>(other.next_xun_gua_free_fetch_timestamp);
  PushButton& hunt = Button("btn_xungua");
  // Once the free hunt is due, the label tells how long the wait of the current level is, rather
  // than a time left.
  if (now > due) {
    hunt.SetCaption(Lang(kModule, "XunGuaTltle"));
    Text("lbl_cost_time").Set(Lang(kModule, "ExpectTime") + TimeUtil::FormatSecond2HMS(wait));
    Show("img_remind", true);
  } else if (now == due) {
    Show("img_remind", false);
    hunt.SetCaption(Lang(kModule, "LookGet"));
  } else {
    Show("img_remind", false);
    hunt.SetCaption(Lang(kModule, "NowDone"));
    Text("lbl_cost_time").Set(TimeUtil::FormatSecond2HMS(due - now));
    // With 90 seconds to go, the label starts at 90 and shows 60 once 30 have elapsed.
    UntilRelease() += CountDownManager::AddCountDown(
        kFreeHuntKey, {.total_time = due - now, .on_update = [this](double elapsed, double total) {
                         Text("lbl_cost_time").Set(TimeUtil::FormatSecond2HMS(total - elapsed));
                       }});
  }
  const int64_t items =
      ItemData::Instance().GetItemNumInBagById(data_.GetOtherCFG().xungua_ten_need_item_id);
  // One charm is enough to pay for ten hunts, so holding any hides the gold price and shows the
  // number held instead.
  const bool by_item = items > 0;
  Text("lbl_cost_yuanbao").Set(by_item ? "" : Format("%d", data_.TenHuntCost()));
  Text("lbl_cost_xunguafu").Set(by_item ? Lang(kModule, "XunGuaFu") + Format(" x%d", items) : "");
  Show("lbl_consume_title", !by_item);
  Show("img_gold", !by_item);
  Text("lbl_xungua_level").Set(Format("%d", other.xun_gau_level));
}

// The cells keep their pieces until the server's bag message lays them out again. Emptied at the
// tap, as the sort was first drawn, a refused sort would leave the whole bag looking empty.
void BaguaHuntPage::OnClickOrderBagBtn() {
  BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::SORT);
  PushButton& sort = Button("btn_order_grid");
  sort.SetEnabled(false);
  // Rounds to the nearest second, so a tick at 9.6 left reads 10 and one at 9.4 reads 9.
  const auto caption = [this](double left) {
    Button("btn_order_grid")
        .SetCaption(Format("%s%ds", Lang(kModule, "OrderBag"), FloorToInt(left + 0.5)));
  };
  // Written at once, so that the caption doesn't wait for the first tick.
  caption(kSortLockSeconds);
  UntilRelease() += CountDownManager::AddCountDown(
      kSortKey, {.total_time = kSortLockSeconds,
                 .on_update = [caption](double elapsed, double total) { caption(total - elapsed); },
                 .on_complete =
                     [this] {
                       Button("btn_order_grid").SetEnabled(true);
                       Button("btn_order_grid").SetCaption(Lang(kModule, "OrderBag"));
                     }});
}

void BaguaHuntPage::OnClickItem(const BaguaPiece& piece) {
  // An item id of zero marks an empty cell, which has nothing to open.
  if (piece.v_item_id == 0) return;
  BaguaCtrl::Instance().OpenGuaInfoView(BaguaInfoKind::XUNGUA, piece);
}

}  // namespace corvanth
