// The rows that the celebration's pages show, made from its table and the server's records.

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "features/events/server_activity/combine/act_combine_data.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/events/server_activity/server_activity_seams.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/server_act_client_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

// ConsumeRows sorts ascending on these three values, so their numeric order is the order of the
// groups on the page.
constexpr int kSortReachable = 1;
constexpr int kSortBelow = 2;
constexpr int kSortFetched = 3;
constexpr int kGuildBattleBit = 0;  // Each battle has one reward: bit 0 of its word.
constexpr std::string_view kOwnTable = "combineserveractivity_auto";
constexpr std::string_view kIosMark = "@ios";
constexpr int kRankRewardPlaces = 3;  // The ranking rewards name the first three places.
constexpr int kHhmm = 100;            // Times of day are HHMM.
constexpr RankKey kRechargeRank{RankKind::Person,
                                PersonRankType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL};

// The flag list is read from its far end: seq 0 is entry kFlagBits, seq 1 the entry before it, and
// so on down. An entry of 1 means fetched.
bool Fetched(const bit::FlagList& flags, int seq) {
  return bit::Entry(flags, bit::kFlagBits - seq) == 1;
}

void OpenModule(std::string_view module, std::optional<int> tab = {}) {
  FunOpen::Instance().OpenViewByName(module, tab);
}

}  // namespace

// Returns nullopt when the activity has no client row, when its flags are not there yet, or when
// it is not one of these three. An empty list means something else: the activity is known but has
// no reward sheet. ConsumeRows and GuildBattleRows dereference the client row and the flags
// unchecked, so both tests must stay ahead of the calls.
std::optional<std::vector<CombineListRow>> ActCombineData::GetCommonOneViewData(int act_id) const {
  if (!ClientRow(act_id)) return std::nullopt;
  using namespace ServerActClientId;
  if (act_id == CS_TYPE_CONSUME && FetchedFlags(act_id)) return ConsumeRows(act_id);
  if (act_id == CS_GUILD_BATTLE1 && FetchedFlags(act_id)) {
    return GuildBattleRows(act_id, CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE1);
  }
  if (act_id == CS_GUILD_BATTLE2 && FetchedFlags(act_id)) {
    return GuildBattleRows(act_id, CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE2);
  }
  return std::nullopt;
}

// Reachable first, then those still above the role's spending, then the fetched; by need within.
std::vector<CombineListRow> ActCombineData::ConsumeRows(int act_id) const {
  const std::vector<CombineRewardRow>* sheet = RewardSheetOf(act_id);
  if (!sheet) return {};
  const bit::FlagList flags = *FetchedFlags(act_id);
  const bool unpack = ClientRow(act_id)->is_unpack_gift == 1;
  // One spending total serves the whole list; it decides each tier's state and is also printed in
  // each tier's text.
  const int64_t spent = role_info->csa_total_consume_gold_consume_num;
  std::vector<CombineListRow> rows;
  for (const CombineRewardRow& tier : *sheet) {
    CombineListRow row{
        .seq = tier.seq,
        .need_consume_gold = tier.need_consume_gold,
        .item_data_list = OpenServerRaceData::GetShowRewardListByCfg(tier.reward_item, unpack),
        .item_text = Lang("Activity", "RandTotalConsumeItemDesc", tier.need_consume_gold, spent,
                          tier.need_consume_gold)};
    // Fetched is tested before the spending, because a fetched tier normally still meets its need
    // and would otherwise offer its claim button again.
    if (Fetched(flags, tier.seq)) {
      row.sort = kSortFetched;
      row.btn_text = Lang("Common", "YiLingQu");
    } else if (tier.need_consume_gold <= spent) {
      row.sort = kSortReachable;
      row.btn_text = Lang("Common", "LingQu");
      row.btn_enabled = true;
      // The seq is copied into the handler because the tier reference ends with the loop pass. The
      // handler also keeps this object's pointer, so the data must outlive the rows it hands out.
      row.btn_click_fun = [this, seq = tier.seq] {
        if (send_opera) send_opera(CSActSubType::CSA_SUB_TYPE_CONSUME, seq);
      };
    } else {
      // A tier still out of reach keeps a working button, but it opens the recharge page and sends
      // nothing to the server.
      row.sort = kSortBelow;
      row.btn_text = Lang("Common", "Recharge");
      row.btn_enabled = true;
      row.btn_click_fun = [] { OpenModule(GuideModuleName::Recharge, TabIndex::recharge_cz); };
    }
    rows.push_back(std::move(row));
  }
  // With 500 spent and tiers of 100 (fetched), 300 and 800, the sort values are 3, 1 and 2, so the
  // page lists 300, 800, 100. Tiers equal in both keys keep their order in the sheet.
  std::ranges::stable_sort(rows, [](const CombineListRow& a, const CombineListRow& b) {
    return std::tie(a.sort, a.need_consume_gold) < std::tie(b.sort, b.need_consume_gold);
  });
  return rows;
}

// Only the row of the grade that the battle gave the role may be fetched.
std::vector<CombineListRow> ActCombineData::GuildBattleRows(int act_id, int sub_type) const {
  const std::vector<CombineItemRow>* sheet = ItemSheetOf(act_id);
  if (!sheet) return {};
  // The sub type picks which battle's grade is read here, and it goes out again with the claim, so
  // it has to belong to the same battle as act_id.
  const bool first = sub_type == CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE1;
  const int grade =
      first ? role_info->csa_guild_battle_reward_type1 : role_info->csa_guild_battle_reward_type2;
  // The flag covers the battle as a whole and not a row, so it is read once before the loop.
  const bool fetched = Fetched(*FetchedFlags(act_id), kGuildBattleBit);
  const bool unpack = ClientRow(act_id)->is_unpack_gift == 1;
  std::vector<CombineListRow> rows;
  for (const CombineItemRow& reward : *sheet) {
    CombineListRow row{
        .seq = reward.seq,
        .type = reward.type,
        .item_data_list = OpenServerRaceData::GetShowRewardListByCfg({reward.reward_item}, unpack),
        .item_text = LangAt("OpenServer", "GuildContendLingquDesc", reward.type),
        .item_text_rich = true};
    // The grade is tested before the flag, so a claim changes one row only. With grade 2 already
    // fetched, the row of type 2 reads YiLingQu while the others still read WEIDACHENG. Rows stay
    // in sheet order.
    if (reward.type != grade) {
      row.btn_text = Lang("Common", "WEIDACHENG");
    } else if (fetched) {
      row.btn_text = Lang("Common", "YiLingQu");
    } else {
      row.btn_text = Lang("Common", "LingQu");
      row.btn_enabled = true;
      row.btn_click_fun = [this, sub_type, seq = reward.seq] {
        if (send_opera) send_opera(sub_type, seq);
      };
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// These pages are a picture and a button that opens another module. They depend on no table row
// and no server record, so the answer for an act_id never changes during play.
std::optional<CombinePictureRecord> ActCombineData::GetCommonTwoViewData(int act_id) const {
  using namespace ServerActClientId;
  const auto page = [](std::string_view picture, std::function<void()> go) {
    return CombinePictureRecord{.img_res_path = ResPath::GetOpenserver(picture),
                                .btn_text = Lang("Boss", "GoToKillBtn"),
                                .btn_click_fun = std::move(go)};
  };
  const auto dungeons = [] { OpenModule(GuideModuleName::FuBenPanel); };
  if (act_id == CS_FB_DOUBLE) return page("cs_fb_double_bg", dungeons);
  if (act_id == CS_TYPE_DOUBLE_EXP) return page("cs_type_double_exp_bg", dungeons);
  if (act_id == CS_LIMIT_BUY) return page("cs_limit_buy_bg", [] { OpenModule("LuckyBuyView"); });
  return std::nullopt;
}

// Brackets fill by qualification: a player below one bracket's least top-up stays at the cursor
// and is offered to the next.
std::optional<CombineRankPage> ActCombineData::GetCommonTreeViewData(int act_id) const {
  if (act_id != ServerActClientId::CS_RECHARGE_RANK) return std::nullopt;
  const std::vector<CombineRewardRow>* sheet = RewardSheetOf(act_id);
  if (!sheet) return std::nullopt;
  // Brackets are filled from the front of this list, which therefore has to come with the highest
  // top-up first.
  const std::vector<RankLine> ranking = RankApi::Lines(kRechargeRank);
  // One cursor runs through all the brackets, so a ranking line is shown at most once. This also
  // needs the sheet to list its brackets from the top places down.
  size_t cursor = 0;
  CombineRankPage page{.top_text = Split(Lang("Activity", "RechargeRankTopText"), "#")};
  for (const CombineRewardRow& bracket : *sheet) {
    CombineRankEntry entry{
        .item_data_list = bracket.reward_item,
        .rich_item_text = Lang("Activity", "RechargeRankItemText1", bracket.min_chongzhi),
        .lbl_item_text_2 =
            bracket.min_rank == bracket.max_rank
                ? Lang("Activity", "RechargeRankItemText2_1", bracket.min_rank)
                : Lang("Activity", "RechargeRankItemText2", bracket.min_rank, bracket.max_rank),
        .top_text = {Lang("Rank", "MingZi"), Lang("Common", "Gold")}};
    // Both ends count: ranks 4 to 10 give 7 places. A bracket whose ends are reversed gives 0
    // places instead of a negative number.
    const int64_t places = std::max(0, bracket.max_rank - bracket.min_rank + 1);
    // Suppose rank 1 needs 1000, ranks 2 to 3 need 500, and the ranking holds 800, 600 and 400.
    // The first bracket stays empty because 800 is below 1000; the second takes 800 and 600 and is
    // then full. The 400 is left for a later bracket with a lower need.
    while (static_cast<int64_t>(entry.role_list.size()) < places && cursor < ranking.size() &&
           ranking[cursor].rank_value >= bracket.min_chongzhi) {
      entry.role_list.push_back({.text_t = ranking[cursor].user_name,
                                 .text_w = Format("%d", ranking[cursor].rank_value)});
      ++cursor;
    }
    // The third text acts as a button only when the bracket has at least one player to list.
    entry.item_text_3_is_btn = !entry.role_list.empty();
    if (entry.item_text_3_is_btn)
      entry.rich_item_text_3 = Lang("Activity", "RechargeRankItemText3");
    page.entries.push_back(std::move(entry));
  }
  return page;
}

std::optional<ActLoginGiftData> ActCombineData::GetActLoginGiftData(int act_id) const {
  // The flags are tested only for being present. The page gets the raw reward word below and works
  // out each gift's state from it with LoginGiftFetched.
  const std::optional<bit::FlagList> flags = FetchedFlags(act_id);
  const std::vector<CombineRewardRow>* sheet = RewardSheetOf(act_id);
  if (!flags || !sheet) return std::nullopt;
  ActLoginGiftData data{.act_id = act_id,
                        .login_days = role_info->combine_server_days,
                        .reward_flag = role_info->csa_login_gift_fecth_reward_flag,
                        .reward_type = ACTIVITY_TYPE::COMBINE_SERVER,
                        .min_level = GetCombineActivityOtherConfig().login_gift_need_level,
                        .item_func = [this] {
                          // The same request serves all the gifts, so its last argument is a fixed
                          // 0 and not a row's seq.
                          if (send_opera) send_opera(CSActSubType::CSA_SUB_TYPE_LOGIN_REWARD, 0);
                        }};
  for (const CombineRewardRow& row : *sheet) {
    data.login_gift_cfg.push_back(
        {.combine_days = row.combine_days, .seq = row.seq, .reward_item = row.reward_item});
  }
  return data;
}

// The table part loses its "@ios" mark on the desktop. The plain rule would load whatever table
// the row names; here a name from the activity row reaches no file: it must name this very table,
// and the sheet part one of its reward sheets, or the day has no rows. So a row can neither point
// the store at a file outside the tables nor read a sheet of another shape as reward rows.
std::vector<CombineRewardRow> ActCombineData::GetDayConsumeCfg(int act_id) const {
  const ClientActivityRow* row = ClientRow(act_id);
  // Without the role's record the current day is unknown, so no row can be matched.
  if (!row || !role_info.Received()) return {};
  const std::vector<CombineRewardRow>* sheet = DaySheetByName(row->big_type);
  if (!sheet) return {};
  std::vector<CombineRewardRow> rows;
  for (const CombineRewardRow& each : *sheet) {
    // Several rows may share a day; all of them are kept, in sheet order.
    if (each.combine_server_day == role_info->combine_server_days) rows.push_back(each);
  }
  return rows;
}

// Returns null for a name that is not exactly a table and a sheet joined by one slash, or whose
// table is another one. Callers treat null as having no rows.
const std::vector<CombineRewardRow>* ActCombineData::DaySheetByName(
    std::string_view big_type) const {
  const std::vector<std::string> parts = Split(big_type, "/");
  if (parts.size() != 2) return nullptr;
  std::string table = parts[0];
  // "combineserveractivity_auto@ios" becomes "combineserveractivity_auto" and passes the
  // comparison below. A name without the mark is compared as it stands.
  if (const size_t mark = table.find(kIosMark); mark != std::string::npos) {
    table.erase(mark, kIosMark.size());
  }
  return table == kOwnTable ? table_->RewardSheet(parts[1]) : nullptr;
}

// Each exchange gets a button that sends its seq. Whether the role can pay for it is not judged
// here, so the page has to work that out from the copied row.
std::optional<std::vector<CombineWordExchangeRow>> ActCombineData::GetActZiTieExchangeData(
    int act_id) const {
  const std::vector<CombineItemRow>* sheet = ItemSheetOf(act_id);
  if (!sheet) return std::nullopt;
  std::vector<CombineWordExchangeRow> rows;
  for (const CombineItemRow& row : *sheet) {
    rows.push_back({.row = row, .btn_click_fun = [this, seq = row.seq] {
                      if (send_opera) send_opera(CSActSubType::CSA_SUB_TYPE_COLLECT_WORD, seq);
                    }});
  }
  return rows;
}

// Three rows whatever the ranking's rank_limit says; the list shows no button on them.
std::vector<ActRewardRecord> ActCombineData::GetItemDataList(int act_id) const {
  const std::optional<int> sub_type = SubTypeOf(act_id);
  const ClientActivityRow* client = ClientRow(act_id);
  if (!sub_type || !client) return {};
  const std::vector<CombineRankRewardRow>& ranks = table_->rank_reward;
  // The search runs backwards, so if several rows share a sub type the last one in the table is
  // used.
  const auto ranking =
      std::ranges::find(ranks.rbegin(), ranks.rend(), *sub_type, &CombineRankRewardRow::sub_type);
  if (ranking == ranks.rend()) return {};
  const bool unpack = client->is_unpack_gift == 1;
  // Pointers into the table row let the loop pick an item by place without copying the three
  // optionals. They stay valid because the table is not changed here.
  const std::array<const std::optional<ItemDataWrapper>*, kRankRewardPlaces> items = {
      &ranking->reward_item_1, &ranking->reward_item_2, &ranking->reward_item_3};
  std::vector<ActRewardRecord> rows;
  for (int place = 1; place <= kRankRewardPlaces; ++place) {
    const std::optional<ItemDataWrapper>& item = *items[static_cast<size_t>(place - 1)];
    // The description is filled in twice: first the row's own place, then the rank limit shared by
    // all three. With a limit of 10, the third row gets 3 and 10.
    std::string instruction =
        XmlUtil::RelaceTagContent(client->item_desc, "limit_value_1", std::to_string(place));
    instruction = XmlUtil::RelaceTagContent(instruction, "limit_value_2",
                                            std::to_string(ranking->rank_limit));
    // A place without an item still gets its row, with an empty list passed on for its rewards.
    // Places count from 1 in the text, while reward_seq counts from 0.
    rows.push_back(
        {.act_id = act_id,
         .reward_seq = place - 1,
         .is_geted = false,
         .is_can_get = false,
         .instruction = std::move(instruction),
         .item_list = OpenServerRaceData::GetShowRewardListByCfg(
             item ? std::vector<ItemDataWrapper>{*item} : std::vector<ItemDataWrapper>{}, unpack)});
  }
  return rows;
}

// ---- Panic buying ----

std::optional<int> ActCombineData::GetMaxPanicDay(int act_id) const {
  const std::vector<CombineRewardRow>* sheet = RewardSheetOf(act_id);
  const std::optional<int64_t> merged_days = GetCombineServerDay();
  if (!sheet || !merged_days) return std::nullopt;
  // An open day of 40 with a GetCombineServerDay of 5 gives 35. If the sheet has opengame_day 30
  // and 60, the first row that is not below 35 gives 60. While both counts rise together the
  // difference stays the same, so the choice of goods holds from day to day.
  const int64_t days = int64_t{TimeCtrl::GetCurOpenServerDay()} - *merged_days;
  // The first match wins, so the sheet must list opengame_day in ascending order. A difference
  // beyond the last row gives nullopt, and then there are no goods.
  const auto row = std::ranges::find_if(
      *sheet, [days](const CombineRewardRow& each) { return days <= each.opengame_day; });
  if (row == sheet->end()) return std::nullopt;
  return row->opengame_day;
}

std::vector<CombineRewardRow> ActCombineData::PanicRowsOfBatch(int act_id, int batch) const {
  const std::vector<CombineRewardRow>* sheet = RewardSheetOf(act_id);
  const std::optional<int> day = GetMaxPanicDay(act_id);
  if (!sheet || !day) return {};
  std::vector<CombineRewardRow> rows;
  for (const CombineRewardRow& row : *sheet) {
    // The day is compared for equality because GetMaxPanicDay returns a value taken from this same
    // sheet.
    if (row.opengame_day == *day && row.batch == batch) rows.push_back(row);
  }
  return rows;
}

// The counts sit at the goods' seq in the server's lists.
std::vector<CombinePanicBuyRow> ActCombineData::GetPanicBuyCfg(int act_id) const {
  // Without the activity record the current batch is unknown and nothing can be listed. A missing
  // role record is milder: the goods still appear, only without the role's own counts.
  if (!activity_info.Received()) return {};
  // This empty list gives the reference below something to bind to while the role's record is
  // missing, so it has to live as long as the loop.
  const std::vector<int> none;
  const std::vector<int>& mine = role_info.Received() ? role_info->csa_panic_buy_time_list : none;
  std::vector<CombinePanicBuyRow> rows;
  for (const CombineRewardRow& row : PanicRowsOfBatch(act_id, activity_info->panic_buy_batch)) {
    const int* role = At(mine, row.seq);
    const int* all = At(activity_info->server_panic_buy_num_list, row.seq);
    // A seq that has no entry in a list becomes nullopt, which the page can tell apart from a
    // count of 0.
    rows.push_back({.row = row,
                    .role_buy_time = role ? std::optional(*role) : std::nullopt,
                    .all_buy_time = all ? std::optional(*all) : std::nullopt});
  }
  return rows;
}

// The next batch is looked up under the same opengame_day as the current one, and the result is
// empty when the sheet has no further batch.
std::vector<CombineRewardRow> ActCombineData::GetPanicNextCfg(int act_id) const {
  if (!activity_info.Received()) return {};
  return PanicRowsOfBatch(act_id, activity_info->panic_buy_batch + 1);
}

// Today's server date at the flush row's hour and minute, kept for the calls without `refresh`;
// 0 for a batch without a row.
int64_t ActCombineData::GetPanicNextTime(bool refresh) {
  if (!refresh) return panic_next_time_;
  if (!activity_info.Received()) return 0;
  const std::vector<PanicBuyFlushRow>& rows = table_->panic_buy_flush;
  const auto row =
      std::ranges::find(rows, activity_info->panic_buy_batch, &PanicBuyFlushRow::batch);
  if (row == rows.end()) return 0;
  // The day's start comes from the server's time, so a wrong clock on the device does not shift
  // the flush.
  const int64_t today = TimeCtrl::NowDayTimeStart(TimeCtrl::GetServerTime());
  // A flush_time of 1830 splits into 18 and 30: 18 * 3600 + 30 * 60 is 66600 seconds after the
  // day's start.
  panic_next_time_ =
      today + int64_t{row->flush_time / kHhmm} * 3600 + int64_t{row->flush_time % kHhmm} * 60;
  return panic_next_time_;
}

}  // namespace corvanth
