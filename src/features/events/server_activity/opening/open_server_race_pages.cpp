/*
 * Draws the opening week's guild contention, lovers' race, wedding schedule and arena pages. Each
 * page places its controls once and then fills them on refresh from the config tables and the
 * open-server record, which may not have arrived yet. The pages keep handles to the controls they
 * placed and test them before use. Clicks are passed on to the activity controller, the item tips
 * or other views, and the drawn state changes when the next refresh reads new data. The lovers'
 * page and the schedule window count weddings through the same IsMarryKindDone, so they agree.
 */
#include "features/events/server_activity/opening/open_server_race_pages.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/field1v1/field1v1_api.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/title_badge.h"
#include "features/common/tips/tips_api.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kRaceTable = "open_server_activity_ui_cfg";
constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kProposeRoute = "marry##sub=tiqin";
constexpr std::string_view kTitleDigits = "res/xui/common/num_107_";
constexpr int kDescSize = 20;
constexpr int64_t kDaySeconds = 86400;
constexpr int kFrontOrder = 999;
constexpr float kTitleJump = 6;
constexpr double kTitleJumpSeconds = 1.2;

// Read-only access to the shared race data. Code that changes it, as the lovers' page does with
// its reminder, has to go through ServerActivityData itself.
const OpenServerRaceData& Races() { return ServerActivityData::Instance().races; }

}  // namespace

// ---- The guild contention ----

void OpenServerGuildContendItemRender::CreateChild() {
  for (int k = 0; k < kCells; ++k) {
    // Placeholders are numbered from 1 and the array from 0, so cells_[0] belongs to ph_cell_1.
    cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_cell_%d", k + 1));
  }
  OnClick("btn_lingqu", [this] { OnClickLingQu(); });
}

void OpenServerGuildContendItemRender::OnFlush() {
  if (!HasData()) return;
  const GuildBattleRewardRow& row = GetData();
  const std::optional<GiftConfig> gift = ItemCatalogue::GetGiftConfig(row.reward_item.item_id);
  // A reward that is no gift, or a gift kept whole, is shown as itself in the first cell.
  const bool whole = !gift || (gift->config && gift->config->search_type == kShownAsItself);
  for (int k = 0; k < kCells; ++k) {
    BaseCell* cell = cells_[static_cast<size_t>(k)].Get();
    if (!cell) continue;
    // A whole reward fills cell 0 and leaves the others null. The gift is read only when `whole`
    // is false, which implies that there is one.
    const ItemDataWrapper* content =
        whole ? (k == 0 ? &row.reward_item : nullptr) : At(gift->item_data, k);
    // The placeholder goes with its cell, so that an empty cell leaves no frame.
    Show(Format("ph_cell_%d", k + 1), content != nullptr);
    if (content) cell->SetData(*content);
  }
  // The text is escaped before it is wrapped, so that markup characters in it are shown as text
  // and not parsed.
  Rich("rich_desc")
      .Set(HtmlTool::GetHtml(EscapeMarkup(LangAt("OpenServer", "GuildContendLingquDesc", row.type)),
                             COLOR3B::WHITE, kDescSize));
  const SCOpenGameActivityInfo* info = ServerActivityData::Instance().GetOpenServerData();
  // The record names one granted type, so at most the rows of that type can be claimed. With type
  // 2 granted and flag 1, row 2 is disabled and reads as fetched, while the other rows are
  // disabled with the plain caption. `granted` also implies that `info` is set, which the button
  // lines below rely on.
  const bool granted = info && info->oga_guild_battle_reward_type == row.type;
  const bool fetched = granted && info->oga_guild_battle_reward_flag == 1;
  PushButton& button = Button("btn_lingqu");
  button.SetEnabled(granted && info->oga_guild_battle_reward_flag == 0);
  button.SetCaption(fetched ? Lang("Common", "YiLingQu") : Lang("Common", "LingQu"));
}

void OpenServerGuildContendItemRender::OnClickLingQu() const {
  if (!HasData()) return;
  ServerActivityCtrl::Instance().SendOpenGameActivityFetchReward(
      OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_GUILD_BATTLE_REWARD, GetData().type);
}

GuildContendtitionView::GuildContendtitionView(const OperatorPageArgs& args)
    : ActBaseViewTwo(args) {
  LoadView(kRaceTable, kLayout);
}

void GuildContendtitionView::InitView() {
  list_ = Place<ListView<OpenServerGuildContendItemRender>>("ph_list");
}

void GuildContendtitionView::RefreshView(std::string_view) {
  const std::vector<GuildBattleRewardRow>& rows = Races().GetOpenGameActivityConfig().guild_battle;
  // With no rows or no list the page keeps whatever it showed, labels included.
  if (rows.empty() || !list_) return;
  list_->SetDataList(rows);
  const OpenServerRushRow* race =
      Races().GetOpenServerActivityRushConfig(RUSH_TYPE::RUSH_TYPE_GUILD_CONTEND);
  Text("lbl_open_time")
      .Set(Lang("OpenServer", "OpenDay", race ? race->open_day_index : 0) +
           Lang("OpenServer", "NowDay", TimeCtrl::GetCurOpenServerDay()));
  Text("lbl_open_desc").Set(Lang("OpenServer", "GuildContendDesc"));
}

// ---- The lovers' race ----

void OpenServerLoversItemRender::OnFlush() {
  const int place = GetIndex();
  if (place >= 1 && place <= kMedalRows) {
    Image("img_medal").SetPicture(ResPath::GetRankResPath(Format("rank_%d", place)));
  }
  Show("img_medal", place >= 1 && place <= kMedalRows);
  // Backgrounds are switched only in a layout that has the plain background node. There a podium
  // place gets its own picture, such as bg_164 for place 1, and lower places alternate between two
  // stripes by odd and even place.
  if (FindNode("img9_rankitem_role_bg")) {
    const bool podium = place >= 1 && place <= kMedalRows;
    if (podium) Image("img_bg").SetPicture(ResPath::GetCommon(Format("bg_%d", 163 + place)));
    Show("img_bg", podium);
    Show("img9_rankitem_role_bg", !podium);
    if (!podium) {
      Image("img9_rankitem_role_bg")
          .SetPicture(ResPath::GetCommon(place % 2 == 1 ? "img9_199" : "img9_200"));
    }
  }
  Text("lbl_rank").Set(std::to_string(place));
  const std::vector<std::string>& names = GetData().names;
  const bool empty = names.empty();
  Show("lbl_no_name", empty);
  Show("img_star", !empty);
  // A couple may hold fewer than two names, so each side is checked by size. One name fills the
  // left label and leaves the right one blank.
  Text("lbl_left_name").Set(!names.empty() ? names[0] : std::string());
  Text("lbl_right_name").Set(names.size() > 1 ? names[1] : std::string());
}

OpenServerLovers::OpenServerLovers(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kRaceTable, kLayout);
}

void OpenServerLovers::InitView() {
  // Building the page is what counts as opening it, so the reminder goes out here and not at each
  // refresh.
  ServerActivityData::Instance().races.SetLoginLoversRemind(false);
  list_ = Place<ListView<OpenServerLoversItemRender>>("ph_list");
  OnClick("btn_marry", [] { FunOpen::Instance().OpenViewNameByCfg(kProposeRoute); });
  OnClick("btn_schedule", [] { ServerActivityCtrl::Instance().OpenMarryScheduleView(); });
  OnClick("btn_lover_title", [this] { OnClickTitle(); });
  TitleBadge& title = Place<TitleBadge>("ph_title");
  title.SetZOrder(kFrontOrder);
  // The jump has no displacement, so the badge hops in place and can repeat forever without
  // drifting away from its placeholder.
  title.RunAction(actions::RepeatForever(actions::JumpBy(kTitleJumpSeconds, {0, 0}, kTitleJump)));
  title_ = title;
  NumberBar& power = Place<NumberBar>("ph_title_power", kTitleDigits);
  power.SetSpace(-2);
  power.SetNumber(kTitlePower);
  power_ = power;
}

// 0 stands for no title item; OnClickTitle opens no tip for it.
int OpenServerLovers::TitleItem() const {
  const std::vector<PerfectLoverRow>& rows = Races().GetOpenGameActivityConfig().perfect_lover;
  return rows.empty() ? 0 : rows.front().reward_item.item_id;
}

// Counts whole days from the start of today to get the race's first and last second. On open day
// 4, a race over days 3 to 5 starts at today - 86400 and ends at today + 2 * 86400 - 1, the last
// second of day 5.
std::pair<int64_t, int64_t> OpenServerLovers::RaceTimes(const OpenServerRushRow& race, int open_day,
                                                        double now) {
  const int64_t today = TimeCtrl::NowDayTimeStart(now);
  // In 64 bits: a server's day can be any number.
  const int64_t start = today + (int64_t{race.open_day_index} - open_day) * kDaySeconds;
  const int64_t end = today + (int64_t{race.close_day_index} + 1 - open_day) * kDaySeconds - 1;
  return {start, end};
}

void OpenServerLovers::RefreshView(std::string_view) {
  if (!list_) return;
  const OpenServerRaceData& races = Races();
  if (const OpenServerRushRow* race =
          races.GetOpenServerActivityRushConfig(RUSH_TYPE::RUSH_TYPE_LOVERS)) {
    const auto [start, end] =
        RaceTimes(*race, TimeCtrl::GetCurOpenServerDay(), TimeCtrl::GetServerTime());
    Text("lbl_activity_time")
        .Set(TimeUtil::FormatSecond2MYHM(static_cast<double>(start)) + std::string(kTimeSeparator) +
             TimeUtil::FormatSecond2MYHM(static_cast<double>(end)));
  }
  const ItemConfig* item = ItemCatalogue::GetItemConfig(TitleItem());
  if (TitleBadge* title = title_.Get(); title && item) {
    // The title item's param1 holds the id of the title to draw, so the badge follows the reward
    // table. Without an item row the badge is left as it was.
    title->SetTitleId(static_cast<int>(item->param1));
    title->SetScale(kTitleScale);
  }
  const SCOpenGameActivityInfo* info = ServerActivityData::Instance().GetOpenServerData();
  std::vector<OpenServerCouple> couples =
      info ? info->oga_couple_list : std::vector<OpenServerCouple>{};
  // Pads a short list with nameless couples, whose rows show the no-name label. A longer list is
  // kept in full, since resizing it would cut couples off.
  if (couples.size() < kShownCouples) couples.resize(kShownCouples);
  list_->SetDataList(std::move(couples));
  // The plain rule counts every set bit of the record's word. Only its three lowest bits name a
  // kind of wedding, so a stray higher bit would read "(4/3)"; the count stops at the three kinds.
  int done = 0;
  for (int kind = 1; kind <= kMarryKinds; ++kind) done += races.IsMarryKindDone(kind) ? 1 : 0;
  Label& schedule = Text("lbl_schedule");
  schedule.Set(Format("(%d/%d)", done, kMarryKinds));
  schedule.SetColor(done >= kMarryKinds ? COLOR3B::GREEN : COLOR3B::RED);
}

void OpenServerLovers::OnClickTitle() const {
  if (const int item = TitleItem(); item > 0) {
    tips::OpenItem({.item_id = item}, ItemTipOrigin::FROME_BROWSE_ROLE);
  }
}

MarryScheduleView::MarryScheduleView()
    : XuiBaseView({.name = "MarryScheduleView",
                   .title = Lang("OpenServer", "MarryScheduleTitle"),
                   .config_tab = {{.table = std::string(kRaceTable),
                                   .record = std::string("layout_marry_schedule")}},
                   .is_modal = true}) {}

// Each showing asks for a flush, so a wedding held since the last opening is picked up.
void MarryScheduleView::ShowIndexCallBack(int) { Flush(); }

void MarryScheduleView::OnFlush(const FlushRequests&, int) {
  const std::string& lover = RoleData::Vo().lover_name;
  Text("lbl_lover_name").Set(lover.empty() ? Lang("Common", "ZanWu") : lover);
  const OpenServerRaceData& races = Races();
  for (int kind = 1; kind <= OpenServerLovers::kMarryKinds; ++kind) {
    const bool done = races.IsMarryKindDone(kind);
    Label& flag = Text(Format("lbl_falg_%d", kind));
    flag.Set(done ? "1" : "0");
    flag.SetColor(done ? COLOR3B::DARK_GREEN : COLOR3B::RED);
  }
}

// ---- The arena ----

ActJjcView::ActJjcView(const OperatorPageArgs& args) : ActBaseView(args) {
  // The layout comes from the subview table and is generated here directly, unlike the pages above
  // that load theirs from the race table.
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kFrontOrder);
  NumberBar& rank = Place<NumberBar>("ph_num", kTitleDigits);
  rank_ = rank;
  OnClick("btn_goto_jjc", [] { field1v1::OpenTiaoZhanPanel(); });
}

// Before the arena's record of the role, the best rank shows as nothing rather than as 0.
void ActJjcView::RefreshView(std::string_view) {
  NumberBar* rank = rank_.Get();
  // Nothing is drawn once the number bar is gone, and the no-rank label stays as it was too.
  if (!rank) return;
  const std::optional<int> best = field1v1::GetBestRank();
  rank->SetVisible(best.has_value());
  Show("lbl_no_best_rank", !best.has_value());
  // The number is set only when there is a rank; otherwise the bar keeps its old number, hidden by
  // the line above.
  if (best) rank->SetNumber(*best);
}

}  // namespace corvanth
