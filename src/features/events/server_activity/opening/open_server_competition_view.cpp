/*
 * Drives a race's page and a separate ranking window. A refresh of the page turns act_id_ into the
 * race's state, then fills the reward bands, the role's own standing, the clock and the shortcut
 * icons from the race type in that state; without a state or reward rows it leaves the page as it
 * was. Raw values become shown ones through two conversions, one by race type and one by the
 * server's race code. The ranking window works from a rank type that must be set before it opens
 * and that closing resets.
 */
#include "features/events/server_activity/opening/open_server_competition_view.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/local_time.h"
#include "base/maths.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/activity_api.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/growth/mount_lines/mount_lines_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/items/item_catalogue.h"
#include "player/unlock/fun_open.h"
#include "protocol/mount_lines.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

constexpr std::string_view kRaceTable = "open_server_activity_ui_cfg";
constexpr std::string_view kRankRoute = "open_server_rank##op=OGA_DAY_CHONGZHI_RANK";
constexpr std::string_view kCountDownPrefix = "open_server_competition_end";
// A race closes within the opening weeks; a table's day far off is held to a year either way.
constexpr int64_t kMostDatesOn = 366;
constexpr int64_t kValueUnit = 10;  // Top-ups and the other races count in tenths.
constexpr int64_t kMostOtherValue = 10;
constexpr int kMyRankSize = 22;

// The grade tables of the races whose values are star levels, by T.
std::optional<int> GradeLineOfRace(int rush_type) {
  switch (rush_type) {
    case RUSH_TYPE::RUSH_TYPE_MOUNT:
      return Line::MOUNT;
    case RUSH_TYPE::RUSH_TYPE_LINGCHONG:
      return Line::LINGCHONG;
    case RUSH_TYPE::RUSH_TYPE_FIGHT_MOUNT:
      return Line::PKMOUNT;
    default:
      return std::nullopt;
  }
}

// The grade tables of the server's race codes that count star levels.
std::optional<int> GradeLineOfCode(int server_rush_type) {
  switch (server_rush_type) {
    case 2:
      return Line::MOUNT;
    case 3:
      return Line::LINGCHONG;
    case 8:
      return Line::PKMOUNT;
    case 9:
      return Line::LINGQI;
    case 10:
      return Line::LINGYI;
    default:
      return std::nullopt;
  }
}

// Falls back on the star level itself when the line has no grade for it, so there is still a
// number to show. The value is clamped first because the grade lookup takes an int.
int64_t GradeOr(int line, int64_t star_level) {
  const std::optional<int> grade = mount_lines::GradeOfStarLevel(line, ClampToInt(star_level));
  return grade ? *grade : star_level;
}

const OpenServerRaceData& Races() { return ServerActivityData::Instance().races; }

}  // namespace

// The race type picks the unit. A raw 57 shows as 57 in the level race, as 5 in the recharge race,
// which drops the remainder, and as 6 in the races that are neither these nor star-level ones.
// Those last add one to the tenths and stop at 10, so 250 shows as 10 and not 26. The result is
// for display; comparisons with the table's values use the raw number.
int64_t CompetitionShownValue(int rush_type, int64_t value) {
  if (const std::optional<int> line = GradeLineOfRace(rush_type)) return GradeOr(*line, value);
  if (rush_type == RUSH_TYPE::RUSH_TYPE_LEVEL) return value;
  if (rush_type == RUSH_TYPE::RUSH_TYPE_RECHARGE) return FloorDiv(value, kValueUnit);
  return std::min<int64_t>(FloorDiv(value, kValueUnit) + 1, kMostOtherValue);
}

// Expects the server's code from the reward row, not the race type that CompetitionShownValue
// takes. A code without a grade line returns the value unchanged, with no division into tenths.
int64_t CompetitionRequirement(int server_rush_type, int64_t value) {
  const std::optional<int> line = GradeLineOfCode(server_rush_type);
  return line ? GradeOr(*line, value) : value;
}

// ---- A band's row ----

void OpenServerCompetitionViewItemRender::CreateChild() {
  for (int k = 0; k < kCells; ++k) {
    // The placeholders count from 1 and cells_ from 0.
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k + 1));
    cell.SetItemTipFrom(ItemTip::FROM_RECHARGE);
    cells_[static_cast<size_t>(k)] = cell;
  }
}

// The two closing rows have a special_index and read as open-ended: their first place followed by
// the Later text, whatever their max_rank. Among the others, a band from 4 to 10 reads 4-10, and
// one from 1 to 1 reads just 1.
std::string OpenServerCompetitionViewItemRender::RankText() const {
  const OpenServerRushRewardRow& row = GetData().row;
  std::string places;
  if (GetData().special_index != 0) {
    places = Format("%d%s%s", row.min_rank, Lang("Field1v1", "Ming"), Lang("OpenServer", "Later"));
  } else if (row.min_rank == row.max_rank) {
    places = Format("%d%s", row.min_rank, Lang("Field1v1", "Ming"));
  } else {
    places = Format("%d-%d%s", row.min_rank, row.max_rank, Lang("Field1v1", "Ming"));
  }
  return LangAt("OpenServer", "LingQuLimit", GetData().cur_rush_type) + places;
}

void OpenServerCompetitionViewItemRender::OnFlush() {
  if (!HasData()) return;
  const CompetitionRewardRow& data = GetData();
  const ItemDataWrapper& reward = data.row.reward_item;
  // A reward that is no gift leaves the cells as they were.
  if (const std::optional<GiftConfig> gift = ItemCatalogue::GetGiftConfig(reward.item_id)) {
    // A gift marked kShownAsItself fills the first cell with itself and hides the rest. Any other
    // gift, including one without a config, spreads its contents over the cells, one each; cells
    // past the last content are hidden, and contents past the last cell are not shown.
    const bool whole = gift->config && gift->config->search_type == kShownAsItself;
    for (int k = 0; k < kCells; ++k) {
      BaseCell* cell = cells_[static_cast<size_t>(k)].Get();
      if (!cell) continue;
      std::optional<ItemDataWrapper> shown;
      if (whole && k == 0) {
        shown = ItemDataWrapper{.item_id = reward.item_id,
                                .num = reward.num,
                                .is_bind = gift->config ? gift->config->isbind : 0};
      } else if (!whole) {
        if (const ItemDataWrapper* content = At(gift->item_data, k)) shown = *content;
      }
      Show(Format("ph_cell_%d", k + 1), shown.has_value());
      if (shown) cell->SetData(*shown);
    }
  }
  const OpenServerRushRow* race = Races().GetOpenServerActivityRushConfig(data.cur_rush_type);
  // The last band (special_index 1) asks for the join value; the others, the one before it
  // included, ask for the reach value. Without a race row the need starts at 0. The race is found
  // by the page's race type, but the conversion goes by the reward row's own code.
  int64_t need = 0;
  if (race) need = data.special_index == 1 ? race->join_value : race->reach_value;
  need = CompetitionRequirement(data.row.rush_type, need);
  Text("lbl_desc")
      .Set(RankText() + Lang("OpenServer", "LingQuDesc", need,
                             LangAt("OpenServer", "Unit", data.cur_rush_type)));
}

// ---- The page ----

OpenServerCompetitionView::OpenServerCompetitionView(const OperatorPageArgs& args)
    : ActBaseViewTwo(args) {
  LoadView(kRaceTable, kLayout);
}

// The count-down's callbacks use this page, so it ends before the members go.
OpenServerCompetitionView::~OpenServerCompetitionView() { count_down_.Reset(); }

// The activity's id ends the key: id 12 gives open_server_competition_end_12.
std::string OpenServerCompetitionView::CountDownKey() const {
  return Format("%s_%d", kCountDownPrefix, act_id_);
}

void OpenServerCompetitionView::InitView() {
  list_ = Place<ListView<OpenServerCompetitionViewItemRender>>("ph_list");
  OnClick("btn_rank", [] { FunOpen::Instance().OpenViewNameByCfg(kRankRoute); });
  OnClick("btn_tip", [this] { OnClickTip(); });
  for (int k = 1; k <= kMostIcons; ++k) {
    Node& icon = GetNode(Format("img_icon_%d", k));
    icon.SetTouchEnabled(true);
    // Bound once to the place k, not to a row. The row is looked up when the icon is tapped, so
    // the tap follows the race shown at that moment, and a place without a row does nothing.
    OnClick(Format("img_icon_%d", k), [this, k] {
      if (const IconJumpRow* row = At(shown_icons_, k - 1)) {
        OnClickGoToGet(row->activity_id, row->param_1);
      }
    });
  }
}

// None when the activity maps to no race; the refresh and the tip button then do nothing.
std::optional<OpenServerRaceState> OpenServerCompetitionView::GetOpenServerListData() const {
  const std::optional<int> key = OpenServerRaceData::ActRushType(act_id_);
  if (!key) return std::nullopt;
  return Races().GetOpenServerListData(*key);
}

void OpenServerCompetitionView::RefreshView(std::string_view) {
  if (!list_) return;
  const std::optional<OpenServerRaceState> state = GetOpenServerListData();
  if (!state) return;
  // From here on the type in the state leads, not the one that the activity maps to: the bands,
  // the clock and the icons all follow it.
  const int type = state->oga_today_rush_type;
  const std::vector<OpenServerRushRewardRow> rows = Races().GetOpenServerActivityRewardConfig(type);
  if (rows.empty()) return;
  // Comes after the checks, so a refresh that finds no reward rows does not set it.
  ServerActivityData::Instance().races.SetOpenServerCompetitionClickRemind(type);
  std::vector<CompetitionRewardRow> copies;
  const size_t count = rows.size();
  for (size_t k = 0; k < count; ++k) {
    // Five rows get 0, 0, 0, 2, 1, and a single row gets 1. Adding to k instead of subtracting
    // from count keeps the unsigned arithmetic from wrapping when there is just one row.
    const int special = k + 1 == count ? 1 : k + 2 == count ? 2 : 0;
    copies.push_back({.row = rows[k], .cur_rush_type = type, .special_index = special});
  }
  list_->SetDataList(std::move(copies));
  list_->JumpToIndex(1);
  FlushViewInfo(*state);
  CreateBtnList(type);
}

void OpenServerCompetitionView::FlushViewInfo(const OpenServerRaceState& state) {
  const int type = state.oga_today_rush_type;
  FlushCountDown(type);
  const OpenServerRushRow* race = Races().GetOpenServerActivityRushConfig(type);
  const std::optional<int> key = OpenServerRaceData::ActRushType(act_id_);
  // Two race rows are in play: the one for the state's type colours the value, and the one that
  // the activity maps to decides whether the rank is shown.
  const OpenServerRushRow* keyed = key ? Races().GetOpenServerActivityRushConfig(*key) : nullptr;
  const int rank = state.oga_today_rush_rank;
  const int64_t value = state.oga_today_rush_value;
  Label& rank_label = Text("lbl_my_rank");
  // A rank of -1 means unranked. Any other rank shows once the raw value meets the reach value:
  // with a reach value of 100, rank 5 shows as 5 at 100 and as 0 at 99. A missing race row also
  // gives 0.
  if (rank == -1) {
    rank_label.Set(Lang("Rank", "NoRank"));
  } else {
    rank_label.Set(keyed && keyed->reach_value <= value ? std::to_string(rank) : "0");
  }
  const std::vector<OpenServerRushRewardRow> rows = Races().GetOpenServerActivityRewardConfig(type);
  // The last band is open-ended, so its first place is the limit: if it starts at 51, rank 51 is
  // brown and rank 52 red. The test for empty rows must precede back(), which needs a row.
  const bool placed = rank != -1 && !rows.empty() && rank <= rows.back().min_rank;
  rank_label.SetColor(placed ? COLOR3B::LIGHT_BROWN : COLOR3B::RED);
  Label& value_label = Text("lbl_my_value");
  value_label.Set(std::to_string(CompetitionShownValue(type, value)));
  // Compares raw with raw, not the converted number in the label. Without a race row the value
  // stays brown.
  value_label.SetColor(race && value < race->reach_value ? COLOR3B::RED : COLOR3B::LIGHT_BROWN);
  Show("btn_rank", type == RUSH_TYPE::RUSH_TYPE_RECHARGE);
  Text("lbl_title_2").Set(LangAt("OpenServer", "ILevel", type));
  Text("lbl_title_3").Set(LangAt("OpenServer", "IWant", type));
}

// Until the midnight that ends the race's last day, on the device's calendar: the start of the
// date that lies close + 1 - day dates after today's, whatever the length of the days between.
void OpenServerCompetitionView::FlushCountDown(int rush_type) {
  // The next count-down uses the same key, so the running one is let go first.
  count_down_.Reset();
  const OpenServerRushRow* race = Races().GetOpenServerActivityRushConfig(rush_type);
  const double now = TimeCtrl::GetServerTime();
  const int day = TimeCtrl::GetCurOpenServerDay();
  const int close = race ? race->close_day_index : day;
  // On day 3 a race that closes on day 5 gives 3, the midnight three dates on, so day 5 counts in
  // full. Without a race row close equals today and the result is 1, tonight's midnight. The sum
  // is made in 64 bits so that an extreme day in the table cannot overflow before the clamp.
  const int64_t dates_on =
      std::clamp<int64_t>(int64_t{close} + 1 - day, -kMostDatesOn, kMostDatesOn);
  const auto end = static_cast<double>(LocalMidnight(now, static_cast<int>(dates_on)));
  // Draws the time at once, without waiting for a tick.
  UpdateCountDown(now, end);
  // The race page and the rank reward page were to share one key, "activity_end_time", so that
  // the page refreshed last took the other's count-down and deleting either ended both: each
  // page counts under a key of its own.
  count_down_ = CountDownManager::AddCountDown(
      CountDownKey(),
      {.total_time = std::max(0.0, end - now),
       .interval = 1,
       .on_update = [this, end](double,
                                double) { UpdateCountDown(TimeCtrl::GetServerTime(), end); },
       .on_complete = [this] { Text("lbl_activity_time").Set(""); }});
}

// Both callers pass the server's time, read anew for each tick, so the text is the distance to a
// fixed end and not a sum of ticks. Once the end has passed it holds at 0.
void OpenServerCompetitionView::UpdateCountDown(double now, double end_time) {
  Text("lbl_activity_time").Set(TimeUtil::FormatSecond2Str(std::max(0.0, end_time - now)));
}

// Icons are reused from one race to the next: each shows the row of its place now.
void OpenServerCompetitionView::CreateBtnList(int rush_type) {
  shown_icons_.clear();
  for (const IconJumpRow& row : Races().GetOpenGameActivityConfig().icon_jump) {
    // Takes the race's first rows in table order, up to kMostIcons; later ones get no icon.
    if (row.rush_type == rush_type && shown_icons_.size() < kMostIcons) shown_icons_.push_back(row);
  }
  for (int k = 1; k <= kMostIcons; ++k) {
    const IconJumpRow* row = At(shown_icons_, k - 1);
    Sprite& icon = Image(Format("img_icon_%d", k));
    // A row without a picture name still shows its caption, while its icon, word and background
    // are hidden. A place without a row hides all four.
    const bool pictured = row && !row->jump_icon.empty();
    Sprite& word = Image(Format("img_icon_word_%d", k));
    if (pictured) {
      icon.SetPicture(ResPath::GetMainui(row->jump_icon));
      // The word's picture is the icon's name behind m_, so an icon named shop needs m_shop beside
      // it.
      word.SetPicture(ResPath::GetMainui("m_" + row->jump_icon));
    }
    icon.SetVisible(pictured);
    word.SetVisible(pictured);
    Show(Format("img_icon_bg_%d", k), pictured);
    Label& caption = Text(Format("lbl_icon_name_%d", k));
    caption.SetVisible(row != nullptr);
    if (row) caption.Set(row->icon_describe);
  }
}

// An activity that is open is entered directly and the host closes. An id of 0 or less, or an
// activity that is not open, follows the route instead, and the host is not closed here.
void OpenServerCompetitionView::OnClickGoToGet(int activity_id, const std::string& route) const {
  if (activity_id > 0 && ActivityData::Instance().GetActivityIsOpen(activity_id)) {
    activities::SendActivityEnterReq(activity_id);
    view_.CloseHost();
    return;
  }
  FunOpen::Instance().OpenViewNameByCfg(route);
}

// A closed window is left alone, since opening it flushes it from the lines held by then.
void OpenServerCompetitionView::OnFlushRankData() {
  OpenServerCompetitionRankView& view = ServerActivityCtrl::Instance().recharge_rank_view();
  if (view.IsOpen()) view.Flush();
}

void OpenServerCompetitionView::OnClickTip() const {
  const std::optional<OpenServerRaceState> state = GetOpenServerListData();
  if (!state) return;
  DescTip::SetContent(LangAt("OpenServer", "OpenServerDesc", state->oga_today_rush_type),
                      LangAt("OpenServer", "OpenServerTitle", state->oga_today_rush_type));
}

// ---- The recharge ranking ----

void OpenServerCompetitionRankItemRender::CreateChild() {
  NumberBar& vip = Place<NumberBar>("ph_vip", "res/xui/common/num_108_");
  vip_ = vip;
}

void OpenServerCompetitionRankItemRender::OnFlush() {
  if (!HasData()) return;
  const RankLine& line = GetData().line;
  // The line's own place comes first; a line whose place is 0 or less takes its position in the
  // list.
  const int rank = line.place > 0 ? line.place : GetData().position;
  const bool vip = line.vip_level > 0;
  Show("img_vip", vip);
  if (NumberBar* digits = vip_.Get()) {
    digits->SetVisible(vip);
    if (vip) digits->SetNumber(line.vip_level);
  }
  const bool medal = rank >= 1 && rank <= kMedalRanks;
  if (medal) Image("img_medal").SetPicture(ResPath::GetRankResPath(Format("rank_%d", rank)));
  Show("img_medal", medal);
  Text("lbl_rank").Set(std::to_string(rank));
  Text("lbl_role_name").Set(line.user_name);
  Text("lbl_value").Set(std::to_string(line.rank_value));
  FlushBg(rank, GetData().position);
}

// The podium look goes by rank and the striping by position. Rank 1 takes bg_164 and rank 2
// bg_165. The role's own row skips the podium at any rank and uses img9_198; the others use
// img9_200 at even positions and img9_199 at odd ones. Both backgrounds are switched each time,
// because a row may be drawn again with another rank.
void OpenServerCompetitionRankItemRender::FlushBg(int rank, int position) {
  // A layout without this node keeps the background it came with.
  if (!FindNode("img9_rankitem_role_bg")) return;
  const bool podium = !is_my_item_ && rank >= 1 && rank <= kMedalRanks;
  Show("img_bg", podium);
  Show("img9_rankitem_role_bg", !podium);
  if (podium) {
    Image("img_bg").SetPicture(ResPath::GetCommon(Format("bg_%d", 163 + rank)));
    return;
  }
  const std::string_view frame = is_my_item_         ? "img9_198"
                                 : position % 2 == 0 ? "img9_200"
                                                     : "img9_199";
  Image("img9_rankitem_role_bg").SetPicture(ResPath::GetCommon(frame));
}

OpenServerCompetitionRankView::OpenServerCompetitionRankView()
    : XuiBaseView({.name = "OpenServerCompetitionRankView",
                   .view_name = "open_server_rank",
                   .title = Lang("OpenServer", "RankViewTitle"),
                   .config_tab = {{.table = std::string(kRaceTable),
                                   .record = std::string("layout_open_server_rank")}},
                   .texture_path_list = {"res/xui/rank.png"},
                   .is_modal = true}) {}

// Has to be called before each opening, because closing sets the type back to -1. A name that is
// not known also gives -1, and with that the window neither asks for lines nor draws them.
void OpenServerCompetitionRankView::SetRankType(std::string_view name) {
  rank_type_ = RankApi::PersonRankTypeNamed(name).value_or(-1);
}

void OpenServerCompetitionRankView::LoadCallBack(int, int) {
  list_ = Place<ListView<OpenServerCompetitionRankItemRender>>("ph_item_listview");
  OpenServerCompetitionRankItemRender& mine =
      Place<OpenServerCompetitionRankItemRender>("ph_rankitem_pos");
  // Marked before it gets data, because FlushBg reads the mark when the row is drawn.
  mine.SetIsMyRankItem(true);
  my_item_ = mine;
  Rich("lbl_my_rank").SetAlign(HAlign::kCenter, VAlign::kCenter);
}

void OpenServerCompetitionRankView::ShowIndexCallBack(int) {
  if (rank_type_ != -1) {
    // The answer flushes the window a second time; the flush below shows the lines already held
    // while the answer is awaited. The request is kept for as long as the window is open.
    UntilClose() +=
        RankApi::AskOnce({RankKind::Person, rank_type_}, [this](const RankLines&) { Flush(); });
  }
  Flush();
}

void OpenServerCompetitionRankView::OnFlush(const FlushRequests&, int) {
  if (rank_type_ == -1 || !list_) return;
  Text("lbl_rank_title").Set(LangAt("Rank", "RankTitle", rank_type_));
  Text("label_listname3").Set(LangAt("Rank", "Rush_level", rank_type_));
  const RankKey key{RankKind::Person, rank_type_};
  std::vector<RankLine> lines = RankApi::Lines(key);
  // Cut before the entries are made, so a role placed beyond kShownLines finds no entry below and
  // gets the NoRank text in place of its row.
  if (lines.size() > kShownLines) lines.resize(kShownLines);
  std::vector<CompetitionRankEntry> entries;
  for (size_t k = 0; k < lines.size(); ++k) {
    entries.push_back({lines[k], static_cast<int>(k) + 1});
  }
  const std::optional<int> mine = RankApi::MyPlace(key);
  // Places count from 1 and entries from 0, so place 1 reads the first entry. The pointer leads
  // into entries.
  const CompetitionRankEntry* own = mine ? At(entries, int64_t{*mine} - 1) : nullptr;
  if (OpenServerCompetitionRankItemRender* row = my_item_.Get()) {
    row->SetVisible(own != nullptr);
    if (own) row->SetData(*own);
  }
  RichText& no_rank = Rich("lbl_my_rank");
  no_rank.SetVisible(own == nullptr);
  // GetHtml builds markup around the text, so the text is escaped first, or characters in it could
  // be read as tags.
  no_rank.Set(
      HtmlTool::GetHtml(EscapeMarkup(Lang("OpenServer", "NoRank")), COLOR3B::WHITE, kMyRankSize));
  // Moved last: own points into entries, so the role's row has to be filled before the list takes
  // them over.
  list_->SetDataList(std::move(entries));
  list_->JumpToIndex(1);
}

void OpenServerCompetitionRankView::CloseCallBack(CloseReason) { rank_type_ = -1; }

void OpenServerCompetitionRankView::ReleaseCallBack() {
  // With list_ empty, OnFlush returns early until LoadCallBack has placed the list again.
  list_ = {};
  my_item_ = {};
}

}  // namespace corvanth
