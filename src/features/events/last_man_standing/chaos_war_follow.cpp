/*
 * Turns the battle's stored scene record and its finish message into the records that the dungeon
 * runtime displays. The follow page is built in order: the rank lines start its text, then the
 * score step adds a line, blank lines and reward cells, or blank lines alone when there is no
 * step. The finish record is made separately and finds its rewards by the score in the message,
 * not by the stored record. Nothing is kept here between calls.
 */
#include "features/events/last_man_standing/chaos_war_follow.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "base/format.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "protocol/fuben.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kHeaderPoints = 20;
constexpr int kTipFontSize = 24;
constexpr int kRankLines = 5;
// One x for each column of a rank line. A further column also needs its own "@@" part in the
// header, in the entry line and in kNoRank.
constexpr int kColumnX[] = {-90, 0, 90};
constexpr int kSpacerLines = 3;
constexpr int kCellY = 15;
constexpr int kCellStep = 100;
constexpr int kCellLeft = 3;
constexpr int kGoldX = 93;
constexpr int kHonourX = 183;
constexpr std::string_view kNoRank = "--@@--@@--";
// The end panel waits for the player to close it.
constexpr int kExitSeconds = 99999;

template <typename... Args>
std::string Text(std::string_view key, const Args&... args) {
  return Lang("FuBen", key, args...);
}

// Gives one text line a position and an alignment for each column. The result is a list of one, so
// the header can become the page's text directly and later lines can be appended.
std::vector<TaskFollowText> RankColumns(std::string str) {
  TaskFollowText line{.str = std::move(str)};
  line.posx_t.assign(std::begin(kColumnX), std::end(kColumnX));
  line.alg_t.assign(std::size(kColumnX), RichHAlignment::HA_CENTER);
  return {line};
}

void AddRankLines(const SCYizhandaodiInfo& info, TaskFollowPage& page) {
  const auto header = [](std::string_view key) {
    return HtmlTool::GetHtml(Lang("FuBen", key), COLOR3B::YELLOW, kHeaderPoints);
  };
  // This assignment replaces whatever text the page had, so the rank lines have to come before the
  // score line.
  page.text_t =
      RankColumns(Format("%s@@%s@@%s", header("Rank"), header("Name"), header("SkillIntegral")));
  // Short lists are padded and long ones are not cut: 3 entries give 3 filled lines and 2
  // placeholders, 8 entries give 8 lines.
  const size_t places = std::max<size_t>(kRankLines, info.rank_list.size());
  for (size_t place = 1; place <= places; ++place) {
    const YizhandaodiRankItem* entry =
        place <= info.rank_list.size() ? &info.rank_list[place - 1] : nullptr;
    std::string str(kNoRank);
    // An entry without a positive role id keeps the placeholder but still uses up its place, so
    // the entry after it keeps its own number.
    if (entry != nullptr && entry->role_id > 0) {
      str = Format("%d@@%s@@%d", place, ChaosWarRankName(entry->name), entry->score);
    }
    const std::vector<TaskFollowText> line = RankColumns(std::move(str));
    page.text_t.insert(page.text_t.end(), line.begin(), line.end());
  }
}

void AddNextMark(int self_score, const YiZhanDaoDiScoreStep& step, TaskFollowPage& page) {
  const YiZhanDaoDiScoreRewardRow& row = *step.row;
  // At or past the highest threshold there is no next mark to name. With a highest threshold of
  // 30, a score of 30 takes the first text and 29 the second.
  page.text_t.push_back({.str = step.max_score <= self_score
                                    ? Text("MaxScoreReward", step.max_score)
                                    : Text("NextScoreReward", self_score, row.score)});
  page.text_t.insert(page.text_t.end(), kSpacerLines, TaskFollowText{});
  // Cells run to the right from the left margin: items 0, 1 and 2 stand at x 3, 103 and 203.
  for (size_t i = 0; i < row.reward_item.size(); ++i) {
    const int x = kCellLeft + kCellStep * static_cast<int>(i);
    page.item_t.push_back({.x = x, .y = kCellY, .item_data = row.reward_item[i]});
  }
  if (!row.reward_item.empty() && row.reward_gold_bind > 0) {
    page.item_t.push_back({.x = kGoldX,
                           .y = kCellY,
                           .item_data = {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL,
                                         .num = row.reward_gold_bind}});
  }
  if (!row.reward_item.empty() && row.reward_honour > 0) {
    page.item_t.push_back(
        {.x = kHonourX,
         .y = kCellY,
         .item_data = {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, .num = row.reward_honour}});
  }
}

}  // namespace

std::string ChaosWarRankName(std::string_view name) {
  // Escaping also keeps the column marks out of the name, so it cannot shift the columns.
  return EscapeMarkup(name);
}

TaskFollowPages ChaosWarFollowPage(const YiZhanDaoDiData& data) {
  const std::optional<SCYizhandaodiInfo>& info = data.GetYizhandaodiInfo();
  // Until the first scene record arrives there is no page at all, rather than a page of
  // placeholders.
  if (!info) return {};
  TaskFollowPage page;
  page.tab_img = "word_rank";
  AddRankLines(*info, page);
  if (const std::optional<YiZhanDaoDiScoreStep> step =
          data.GetChaoswarScoreReward(info->self_score)) {
    AddNextMark(info->self_score, *step, page);
  } else {
    page.text_t.insert(page.text_t.end(), kSpacerLines, TaskFollowText{});
  }
  return {std::move(page)};
}

TxtPassVo ChaosWarFinishRecord(const SCYizhandaodiFinish& msg, const YiZhanDaoDiData& data) {
  TxtPassVo pass;
  pass.auto_exit_time = kExitSeconds;
  // A rank of 0 or less means no place; it clears the passed flag here and picks the "NoRank" text
  // below.
  pass.is_passed = msg.rank > 0 ? 1 : 0;
  const std::string rank =
      msg.rank > 0 ? Lang("FuBen", "CurRank", msg.rank) : Lang("Rank", "NoRank");
  pass.tip1 = HtmlTool::GetHtml(rank, COLOR3B::DARK_GREEN, kTipFontSize);
  pass.tip2 = HtmlTool::GetHtml(Lang("FuBen", "ReWardAll"), COLOR3B::DARK_GREEN, kTipFontSize);
  const std::optional<YiZhanDaoDiScoreStep> step = data.GetChaoswarScoreReward(msg.score);
  // The row belongs to the table, so its items are copied into the record. Without a step the list
  // stays as constructed.
  if (step) pass.item_list = step->row->reward_item;
  return pass;
}

}  // namespace corvanth
