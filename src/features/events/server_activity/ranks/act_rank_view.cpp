/*
 * Shows the reward bands of a ranked activity, the players of one band, and a top-up gift. The
 * band page asks for the ranking when it is chosen, and its rows look up their holders while
 * flushing, so an arriving ranking just flushes them again. A band of several places opens the
 * pop-up through the controller, which is given the activity and the band's two ends. The pages
 * and the pop-up read from the one shared ServerActivityData and keep little of their own.
 */
#include "features/events/server_activity/ranks/act_rank_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kCountDownPrefix = "act_rank_end";
constexpr std::string_view kCaptionPictures = "res/xui/open_server_competition/%s.png";
constexpr std::string_view kRechargeRoute = "recharge";
constexpr int kConsumeSize = 22;
constexpr int kFirstDigitSet = 141;  // Style k draws its digits with num_(141 + k)_.
constexpr float kCaptionGap = 2;

std::string CaptionPicture(std::string_view name) { return Format(kCaptionPictures, name); }

ServerActivityData& Data() { return ServerActivityData::Instance(); }

}  // namespace

// ---- A band's row ----

void ActRankItemRender::CreateChild() {
  // The five caption pieces are made once, in their order from left to right; FlushCaption later
  // gives them pictures, numbers and positions.
  cell_ = Place<BaseCell>("ph_cell_1");
  Node& caption = GetNode("layout_caption");
  tip_first_ = caption.Add<Sprite>();
  NumberBar& low = caption.Add<NumberBar>();
  low.SetName("num_min_rank");
  min_rank_ = low;
  Sprite& joiner = caption.Add<Sprite>();
  joiner.SetName("img_joiner");
  joiner_ = joiner;
  NumberBar& high = caption.Add<NumberBar>();
  high.SetName("num_max_rank");
  max_rank_ = high;
  tip_last_ = caption.Add<Sprite>();
  // The anchor is each piece's left edge at half height, which FlushCaption counts on when it sets
  // x to the end of the piece before.
  for (Node* piece : {static_cast<Node*>(tip_first_.Get()), static_cast<Node*>(min_rank_.Get()),
                      static_cast<Node*>(joiner_.Get()), static_cast<Node*>(max_rank_.Get()),
                      static_cast<Node*>(tip_last_.Get())}) {
    piece->SetAnchor({0, 0.5F});
  }
  OnClick("btn_look", [this] { OnClickLookList(); });
}

void ActRankItemRender::OnFlush() {
  if (!HasData()) return;
  const ActListRow& row = GetData();
  if (BaseCell* cell = cell_.Get()) {
    // The cell shows the band's first item. An empty list hides it and is never asked for its
    // front.
    cell->SetVisible(!row.item_list.empty());
    if (!row.item_list.empty()) cell->SetData(row.item_list.front());
  }
  // The plain rule would build the caption once, from the row's first record, so a row reused
  // for another band would keep the first band's places: it is laid out again in every flush.
  FlushCaption(std::clamp(GetIndex(), 1, kStyles));
  // The plain rule would name the ranked entry at the row's list position, the wrong player on
  // a single-place row below a band of several places: the holder is the one at its rank.
  const std::optional<ActRankHolder> holder =
      Data().races.GetRankListDataById(row.act_id, row.min_rank);
  Text("lbl_name").Set(holder ? holder->user_name : Lang("Rank", "NoRank"));
  // A band from 1 to 1 shows its holder's name, while one from 4 to 10 shows the button to its
  // players. Both nodes are set each time, since a reused row may change from one kind to the
  // other.
  const bool single = row.min_rank == row.max_rank;
  Show("lbl_name", single);
  Show("btn_look", !single);
}

// Gives the pieces their content first and then sets them side by side, because the widths depend
// on the pictures and numbers just set. A single place leaves out the joiner and the second
// number.
void ActRankItemRender::FlushCaption(int style) {
  Sprite* first = tip_first_.Get();
  NumberBar* low = min_rank_.Get();
  Sprite* joiner = joiner_.Get();
  NumberBar* high = max_rank_.Get();
  Sprite* last = tip_last_.Get();
  // The layout needs all five pieces, so it is skipped if one of them is gone.
  if (!first || !low || !joiner || !high || !last) return;
  const ActListRow& row = GetData();
  const bool band = row.min_rank != row.max_rank;
  // Styles 1 to 3 give the digit sets num_142_ to num_144_.
  const std::string digits = Format("res/xui/common/num_%d_", kFirstDigitSet + style);
  first->SetPicture(CaptionPicture(Format("word_rank_tip1_%d", style)));
  low->SetRootPath(digits);
  low->SetNumber(row.min_rank);
  joiner->SetPicture(CaptionPicture(Format("word_%d", style)));
  joiner->SetVisible(band);
  high->SetRootPath(digits);
  high->SetNumber(row.max_rank);
  high->SetVisible(band);
  last->SetPicture(CaptionPicture(Format("word_rank_tip2_%d", style)));
  const float middle = GetNode("layout_caption").ContentSize().height / 2;
  float x = 0;
  // Puts a piece at x and moves x past it: a first piece 30 wide stands at 0, the next at 32, and
  // if that one is 12 wide the third stands at 46.
  const auto place = [&](Node& piece, float width) {
    piece.SetPosition({x, middle});
    x += width + kCaptionGap;
  };
  place(*first, first->ContentSize().width);
  // The bar is sized to its drawn digits, so the width must be read after SetNumber.
  low->SetContentSize({low->GetNumberWidth(), middle * 2});
  place(*low, low->GetNumberWidth());
  // Hidden pieces take no width, so for a single place the last picture closes up to the first
  // number.
  if (band) {
    place(*joiner, joiner->ContentSize().width);
    high->SetContentSize({high->GetNumberWidth(), middle * 2});
    place(*high, high->GetNumberWidth());
  }
  place(*last, last->ContentSize().width);
}

void ActRankItemRender::OnClickLookList() const {
  if (!HasData()) return;
  const ActListRow& row = GetData();
  ServerActivityCtrl::Instance().OpenActRankGetListView(row.act_id, row.min_rank, row.max_rank);
}

// ---- The page ----

ActRankView::ActRankView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

// The count-down's callbacks hold this page, so it is ended before the page goes.
ActRankView::~ActRankView() { count_down_.Reset(); }

// The plain rule would share one key with the competition page, so the last page refreshed would
// own the count-down and deleting either page's would end the other's: each page counts under its
// own.
std::string ActRankView::CountDownKey() const { return Format("%s_%d", kCountDownPrefix, act_id_); }

void ActRankView::InitView() {
  list_ = Place<ListView<ActRankItemRender>>("ph_login_gift_list");
  // The key is not looked at: whichever ranking arrives, the rows are flushed and read their
  // holders anew. The token keeps the connection for the page.
  rank_list_ = Ranks::Instance().list_arrived.Connect([this](const RankKey&) {
    if (list_) list_->FlushAllItems();
  });
}

void ActRankView::RefreshView(std::string_view flush_param) {
  RefreshTopDesc();
  if (!list_) return;
  // Refreshes also come while the page is open; only the one for choosing the page asks for the
  // ranking and scrolls to the top.
  const bool switched = flush_param == kChangeIndex;
  // The holders' names come with the ranking, asked for when the page is chosen.
  if (switched) ServerActivityData::AskRankList(act_id_);
  const std::vector<ActListRow> rows = Data().races.GetActivityItemDataListNew(act_id_);
  // Until the reward data and the bands are there, the list and the count-down stay as they are.
  // Past this line rows is not empty, which rows.back() below needs.
  if (!Data().GetCacheActRewardData(act_id_) || rows.empty()) return;
  list_->SetDataList(rows);
  // Other refreshes leave the list where the player scrolled it.
  if (switched) list_->JumpToIndex(1);
  // The former count-down ends before a new one is added under the same key.
  count_down_.Reset();
  const ClientActivityRow* row = Data().GetClientActCfg(act_id_);
  const std::optional<ActivityStatus> status =
      row ? ActivityData::Instance().GetActivityStatuByType(row->open_type) : std::nullopt;
  // Without a status or a next time the end is 0, which makes the total time 0 below.
  const double end = status && status->next_time ? static_cast<double>(*status->next_time) : 0;
  const double now = TimeCtrl::GetServerTime();
  // The plain rule would hide the time at a count-down's end and never show it again, so the
  // next period's count-down would run unseen: a count-down that starts shows its time again.
  Show("rich_activity_time");
  // With the end at 1000 and the server time at 940 this runs for 60 seconds. Each update reads
  // the server time afresh instead of the count-down's own figures, so the text follows the
  // server's clock.
  count_down_ = CountDownManager::AddCountDown(
      CountDownKey(),
      {.total_time = std::max(0.0, end - now),
       .interval = 1,
       .on_update = [this, end](double,
                                double) { UpdateCountDownTime(TimeCtrl::GetServerTime(), end); },
       .on_complete = [this] { CompleteCountDownTime(); }});
  // Writes the time now, without waiting for the first update.
  UpdateCountDownTime(now, end);
  // The line's brown is a colour of paper: it stands on a pale plate, shown once it has words.
  Show("img_consume_plate");
  // The amount is that of the last band.
  Rich("rich_consume_desc")
      .Set(HtmlTool::GetHtml(
          EscapeMarkup(Lang("Activity", "ConsumeDesc", rows.back().limit_comsume)),
          COLOR3B::DARK_BROWN, kConsumeSize));
}

void ActRankView::UpdateCountDownTime(double now, double end_time) {
  // Rounded down to whole seconds: 59.7 left shows 59. Below one second nothing is written, and
  // the last text stays until the count-down's end hides the line.
  const int64_t left = FloorToInt64(end_time - now);
  if (left > 0) {
    Rich("rich_activity_time").Set(TimeUtil::FormatSecond2Str(static_cast<double>(left)));
  }
}

void ActRankView::CompleteCountDownTime() { Show("rich_activity_time", false); }

// ---- The band's players ----

void ActRankGetListItemRender::OnFlush() {
  if (!HasData()) return;
  const ActRankGetListEntry& entry = GetData();
  // The rank in the player's record comes first; the place at which the player was looked up
  // stands in for a missing one.
  Text("lbl_rank").Set(std::to_string(entry.holder.rank_index.value_or(entry.place)));
  Text("lbl_name").Set(entry.holder.user_name);
  // Odd and even rows take different backgrounds, so neighbours can be told apart.
  Image("img9_rankitem_role_bg")
      .SetPicture(ResPath::GetCommon(GetIndex() % 2 == 0 ? "img9_200" : "img9_199"));
}

ActRankGetListView::ActRankGetListView()
    : XuiBaseView({.name = "ActRankGetListView",
                   .title = Lang("Activity", "RankBandTitle"),
                   .config_tab = {{.table = std::string(kSubviewTable),
                                   .record = std::string("layout_act_rank_get_list")}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void ActRankGetListView::SetMinAndMaxRank(int act_id, int min_rank, int max_rank) {
  act_id_ = act_id;
  min_rank_ = min_rank;
  max_rank_ = max_rank;
}

void ActRankGetListView::OpenList(int act_id, int min_rank, int max_rank) {
  // The band is stored before the window opens, because the flush that follows its showing reads
  // these fields.
  SetMinAndMaxRank(act_id, min_rank, max_rank);
  Open();
}

void ActRankGetListView::LoadCallBack(int, int) {
  list_ = Place<ListView<ActRankGetListItemRender>>("ph_list");
}

// Flushed at each showing, as the band may differ from the one shown before.
void ActRankGetListView::ShowIndexCallBack(int) { Flush(); }

void ActRankGetListView::OnFlush(const FlushRequests&, int) {
  if (!list_) return;
  std::vector<ActRankGetListEntry> entries;
  // Both ends belong to the band, and places without a holder are skipped: for 4 to 10 with
  // holders at 4, 5 and 7, the list has three rows. A lower end under 1 starts at 1.
  for (int place = std::max(1, min_rank_); place <= max_rank_; ++place) {
    if (std::optional<ActRankHolder> holder = Data().races.GetRankListDataById(act_id_, place)) {
      entries.push_back({std::move(*holder), place});
    }
  }
  // Must come before the next line, which moves the entries away.
  Show("lbl_no_role", entries.empty());
  list_->SetDataList(std::move(entries));
  list_->JumpToIndex(1);
}

void ActRankGetListView::ReleaseCallBack() { list_ = {}; }

// ---- The recharge gift ----

ActRechargeGiftView::ActRechargeGiftView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

void ActRechargeGiftView::InitView() {
  for (int k = 0; k < kCells; ++k) {
    // The layout numbers its cells from 1, the array from 0.
    cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_cell_%d", k + 1));
  }
  OnClick("btn_recharge", [] { FunOpen::Instance().OpenViewNameByCfg(kRechargeRoute); });
  OnClick("btn_lingqu", [this] { OnClickLingQu(); });
}

void ActRechargeGiftView::RefreshView(std::string_view) {
  RefreshTopDesc();
  const std::vector<ActListRow> rows = Data().races.GetActivityItemDataListNew(act_id_);
  const SCRandActivityRewardInfo* progress = Data().GetCacheActRewardData(act_id_);
  // Without progress or a gift row, the button and the cells keep their state.
  if (!progress || rows.empty()) return;
  const ActListRow& gift = rows.front();
  // An unknown claim state counts as not yet claimed.
  const bool fetched = Data().GetRewardIsGeted(act_id_, 0).value_or(false);
  // The total may equal the amount asked: for 600, a total of 600 enables the button and 599 does
  // not. A claimed gift disables it again.
  Button("btn_lingqu").SetEnabled(progress->cur_value >= gift.chongzhi_edu && !fetched);
  const std::vector<ItemDataWrapper> shown =
      OpenServerRaceData::GetShowRewardListByCfg(gift.item_list, true);
  // Cells past the last item are hidden: three items leave the fourth and fifth out. Items after
  // the fifth are not shown.
  for (int k = 0; k < kCells; ++k) {
    BaseCell* cell = cells_[static_cast<size_t>(k)].Get();
    if (!cell) continue;
    const ItemDataWrapper* item = At(shown, k);
    Show(Format("ph_cell_%d", k + 1), item != nullptr);
    if (item) cell->SetData(*item);
  }
  // The amount in this text comes from the sheet's first row, or is 0 if the sheet is empty.
  const std::vector<ChongzhiYouliRow>& sheet = Data().races.RankSheets().chongzhi_youli;
  Text("lbl_recharge_desc")
      .Set(Lang("Activity", "RechargeGiftDesc", sheet.empty() ? 0 : sheet.front().chongzhi_edu));
}

// The button changes only with the server's next record.
void ActRechargeGiftView::OnClickLingQu() const {
  // The request is addressed by the activity's open type, so nothing is sent without its
  // configuration row.
  const ClientActivityRow* row = Data().GetClientActCfg(act_id_);
  if (!row) return;
  ServerActivityCtrl::Instance().SendRandActivityOperaReq(
      {.rand_activity_type = row->open_type,
       .opera_type =
           RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE::RA_TOTAL_CHONGZHI_DAY_OPERA_TYPE_FETCH_REWARD,
       .param_1 = 0});
}

}  // namespace corvanth
