/*
 * Draws two hall pages, the seven-day rebate and the exchange frenzy, each a list of cards under
 * labels or a header. A page's RefreshView hands the list its entries, and each card's OnFlush
 * reads the live figures from the hall records, so an entry needs to carry little more than which
 * day or offer it stands for. Taps send a request and change nothing on the screen; what is shown
 * follows the records the server sends. InitView has to have placed the list before a refresh can
 * fill it, which is why RefreshView checks the handle.
 */
#include "features/events/server_activity/records/act_rebate_pages.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "protocol/activity_type.h"
#include "protocol/hall_records.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kOpenServerTable = "open_server_activity_ui_cfg";
constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kButtonLight = 3042;
constexpr float kOfferCellScale = 0.8863636363636364f;

const ActHallRecordsData& Records() { return ServerActivityData::Instance().hall; }

}  // namespace

// ---- The seven-day rebate ----

void ActSevenDayReturnRender::CreateChild() {
  PushButton& button = Button("btn_lingqu");
  // Stays hidden until a flush with data and a known event day decides which look the card takes.
  button.SetVisible(false);
  OnClick("btn_lingqu", [this] {
    if (!HasData()) return;
    // The parameter is the index from 0, the same number by which the claim flag is read, and not
    // the day.
    ServerActivityCtrl::Instance().SendRandActivityOperaReq(
        {.rand_activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY,
         .opera_type = RA_QITIAN_XIAOFEI_FANLI_OPE_TYPE::QITIAN_XIAOFEI_FANLI_FRETCH_REWARD,
         .param_1 = GetData().select_index});
  });
  Show("lbl_time_tip", false);
  Show("lbl_save_money", false);
  // The card's light turns at the slower pace of the hall's decorations.
  AnimateSprite& effect = RenderUnit::CreateButtonEffect(button, kButtonLight);
  effect.SetFrameInterval(FrameTime::Decoration);
  effect_ = effect;
}

// Without an entry or a known event day the card keeps its present look. Otherwise it takes one of
// two looks: the claim look on day 8, the event look on the other days.
void ActSevenDayReturnRender::OnFlush() {
  const SCRAQitianXiaofeiInfo* info = Records().GetQitianXiaofeiInfo();
  if (!HasData() || !info) return;
  const int index = GetData().select_index;
  const int day = index + 1;
  const int64_t spent = Records().DaySpent(day);
  const int64_t rebate = ActHallRecordsData::Rebate(spent);
  // Claimed already and nothing spent are treated alike: in both cases there is nothing to
  // collect, and the button is disabled.
  const bool done = Records().GetFetchFlagByIndex(index) == 1 || spent == 0;
  if (info->activity_day_index == ActHallRecordsData::kClaimDay) {
    FlushClaimDay(day, done, rebate);
  } else {
    FlushEventDay(day, info->activity_day_index, spent, rebate);
  }
}

// The same card may have been drawn by FlushEventDay before, so this sets again what that one may
// have left hidden or grey. The button stays visible once the rebate is claimed and is only
// disabled, with its light put out.
void ActSevenDayReturnRender::FlushClaimDay(int day, bool done, int64_t rebate) {
  PushButton& button = Button("btn_lingqu");
  button.SetVisible(true);
  button.SetEnabled(!done);
  if (AnimateSprite* effect = effect_.Get()) effect->SetVisible(!done);
  for (const std::string_view name :
       {"lbl_time_tip", "lbl_item_tip", "lbl_cost", "lbl_save_money"}) {
    Show(name, false);
  }
  Show("img_money_bg", true);
  Show("lbl_yuanbao", true);
  Text("lbl_yuanbao").Set(std::to_string(rebate));
  GetNode("img_hbbg").SetGray(false);
  Image("img_day_num").SetPicture(ResPath::GetOpenserver(Format("t_day_%d", day)));
}

// Draws the card of one day while the event stands at event_day. On event day 3, card 2 is over
// and shows its rebate and the saved-money label, card 3 is current and shows spending and rebate,
// and card 4 is grey with the time tip.
void ActSevenDayReturnRender::FlushEventDay(int day, int event_day, int64_t spent, int64_t rebate) {
  Show("btn_lingqu", false);
  if (AnimateSprite* effect = effect_.Get()) effect->SetVisible(false);
  const bool reached = event_day >= day;
  Show("lbl_time_tip", !reached);
  GetNode("img_hbbg").SetGray(!reached);
  // Sets each of these both ways, since a card that was grey yesterday has to get its amounts back
  // today.
  for (const std::string_view name :
       {"img_money_bg", "lbl_yuanbao", "lbl_item_tip", "lbl_cost", "img_gold", "img_gold1"}) {
    Show(name, reached);
  }
  const bool over = day < event_day;
  Show("lbl_save_money", over);
  // Must follow the loop above: a day that is over is also reached, so the loop has just shown
  // these two labels.
  if (over) {
    Show("lbl_item_tip", false);
    Show("lbl_cost", false);
  }
  Text("lbl_cost").Set(std::to_string(spent));
  Text("lbl_yuanbao").Set(std::to_string(rebate));
  // The day's picture comes from the seven-day folder here and from the open-server folder on the
  // claim day.
  Image("img_day_num").SetPicture(ResPath::GetSevendaysrebate(Format("t_day_%d", day)));
}

OpenServerreChargeRebateView::OpenServerreChargeRebateView(const OperatorPageArgs& args)
    : ActBaseViewTwo(args) {
  LoadView(kOpenServerTable, kLayout);
}

void OpenServerreChargeRebateView::InitView() {
  auto& list = Place<ListView<ActSevenDayReturnRender>>("ph_hongbao_list");
  list_ = list;
  Text("lbl_activitytip").Set(Lang("OpenServer", "SevenDayTip"));
}

void OpenServerreChargeRebateView::RefreshView(std::string_view flush_param) {
  // The hall's header (the event's dates and description) is drawn here too when the page is
  // chosen, as the exchange frenzy draws it: without it the dates would show nowhere on the page,
  // since the count-down below tells only what is left.
  if (flush_param == kChangeIndex) RefreshTopDesc();
  const SCRAQitianXiaofeiInfo* info = data_.hall.GetQitianXiaofeiInfo();
  // Before the server has sent a day, the labels, the cards and the count-down all keep what they
  // show.
  if (!info) return;
  const int day = info->activity_day_index;
  Text("lbl_cur_day").Set(Lang("OpenServer", "TimeDay", day));
  // On day 3 this shows 8 - 3 = 5; from day 8 on it stays at 0.
  Text("lbl_remain_day")
      .Set(Lang("OpenServer", "TimeDay", std::max(0, ActHallRecordsData::kClaimDay - day)));
  // The tenth is taken once, from the sum: 15 gold on each of two days make 30 and a total of 3.
  Text("lbl_tatal_reward")
      .Set(std::to_string(ActHallRecordsData::Rebate(data_.hall.GetTotalYuanbaoByIndex(day))));
  if (ListView<ActSevenDayReturnRender>* list = list_.Get()) {
    std::vector<SevenDayCard> cards;
    // There are seven cards whatever the day; they carry only their index and read the amounts
    // themselves when flushed.
    for (int index = 0; index < ActHallRecordsData::kRebateDays; ++index) {
      cards.push_back({.select_index = index});
    }
    list->SetDataList(cards);
    list->JumpToIndex(1);
  }
  // The time left is the seven-day event's own, asked by its type.
  const std::optional<ActivityLeftTime> left =
      ServerActivityData::GetActivityLeftTime(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY);
  // No answer at all and a remainder of zero days, hours and minutes both read as ended.
  const bool ended = !left || (left->day == 0 && left->hour == 0 && left->min == 0);
  Rich("lbl_remain_time")
      .Set(ended ? Lang("Competition", "IsAccount")
                 : Lang("Common", "TimeStr", left->day, left->hour, left->min));
}

// ---- The exchange frenzy ----

void ConvertCrazyItemRender::CreateChild() {
  BaseCell& cell = Place<BaseCell>("ph_cell");
  cell.SetScale(kOfferCellScale);
  cell.SetIsShowTips(true);
  cell_ = cell;
  Rich("lbl_desc").SetAlign(HAlign::kCenter, VAlign::kCenter);
  // Never disabled: the server refuses what cannot be done.
  OnClick("btn_exchange", [this] {
    // The button exists before the card has an offer, so a tap may find none.
    if (!HasData()) return;
    // Sends the offer's seq and not its place in the grid, because SortedOffers moves offers
    // about.
    ServerActivityCtrl::Instance().SendRandActivityOperaReq(
        {.rand_activity_type = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONVERT_CRAZY,
         .opera_type =
             RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE::RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE_FETCH_REWARD,
         .param_1 = GetData().seq});
  });
}

void ConvertCrazyItemRender::OnFlush() {
  if (!HasData()) return;
  const ConvertCrazyRow& offer = GetData();
  if (BaseCell* cell = cell_.Get()) cell->SetData(offer.reward_item);
  const int64_t have = ItemData::Instance().GetItemNumInBagById(offer.consume_stuff_id);
  const int left = Records().ConvertCrazyLeft(offer.seq);
  // Red means the exchange cannot be made, for want of material or of exchanges. Holding 3 of 5
  // shows a red 3/5; 7/5 is green with 2 exchanges left and red with none.
  const bool short_of = have < offer.consume_stuff_num || left <= 0;
  const std::string count = Format("%d/%d", have, offer.consume_stuff_num);
  // Only the name is escaped, and before the colours are put round it: escaping the finished
  // string would spoil the colour markup as well.
  Rich("lbl_desc")
      .Set(Colored(EscapeMarkup(ItemCatalogue::GetItemName(offer.consume_stuff_id) + ":"),
                   COLOR3B::DARK_BROWN) +
           Colored(count, short_of ? COLOR3B::RED : COLOR3B::GREEN));
  Text("lbl_num").Set(Lang("Common", "ResidueNumber") + std::to_string(left));
}

ActConvertCrazyView::ActConvertCrazyView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

void ActConvertCrazyView::InitView() {
  grid_ = Place<GridScroll<ConvertCrazyItemRender>>("ph_convert_crazy_list");
}

std::vector<ConvertCrazyRow> ActConvertCrazyView::SortedOffers(const ActHallRecordsData& records) {
  // A copy, so that sorting leaves the sheet's own order alone.
  std::vector<ConvertCrazyRow> offers = records.GetConvertCrazyCfg();
  // With offers 1, 2 and 3 and the first used up, the order is 2, 3, 1. Before the server's count
  // arrives each offer has 0 left, so all rank alike and seq alone decides.
  std::ranges::stable_sort(offers, [&](const ConvertCrazyRow& a, const ConvertCrazyRow& b) {
    const bool a_done = records.ConvertCrazyLeft(a.seq) <= 0;
    const bool b_done = records.ConvertCrazyLeft(b.seq) <= 0;
    if (a_done != b_done) return !a_done;
    return a.seq < b.seq;
  });
  return offers;
}

void ActConvertCrazyView::RefreshView(std::string_view flush_param) {
  RefreshTopDesc();
  GridScroll<ConvertCrazyItemRender>* grid = grid_.Get();
  if (!grid) return;
  grid->SetDataList(SortedOffers(data_.hall));
  // Only choosing the page jumps to the first offer; a refresh for another reason, such as new
  // counts after an exchange, asks for no jump. It follows SetDataList so that it applies to the
  // new order.
  if (flush_param == kChangeIndex) grid->JumpToIndex(1);
}

}  // namespace corvanth
