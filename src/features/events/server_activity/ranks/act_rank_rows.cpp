/*
 * Draws the rows of ranked reward lists, each fed with one reward record. CreateChild makes or
 * aligns a row's texts once, and OnFlush rewrites them from the record; a row without data hides
 * itself. The rows that name a holder turn the zero-based reward_seq into a place counted from 1
 * and look that place up in the shared ranking, so a name can appear only after the ranking has
 * come and the row is flushed again.
 */
#include "features/events/server_activity/ranks/act_rank_rows.h"

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kNameSize = 22;
constexpr int kPlaceSize = 20;
// One number serves as both the z-order and the tag of the texts made here.
constexpr int kMadeTextOrder = 101;
// Within the hall's row templates: the holder beside the tier's first line, the gap under the
// button, and a daily tier's holder right of its items.
constexpr Rect kHolderNameFrame{332, 96, 220, 30};
constexpr Rect kHolderGapFrame{430, 8, 300, 30};
constexpr Rect kTierHolderFrame{572, 40, 160, 30};

// A name that the row makes itself, over the row's own nodes.
RichText& AddText(Node& row, std::string_view name, Rect frame) {
  auto& text = row.Add<RichText>();
  text.SetName(name);
  // With this anchor, the frame's x and y are the text's lower left corner in the row.
  text.SetAnchor(kAnchorBottomLeft);
  text.SetPosition({frame.x, frame.y});
  text.SetBox({frame.width, frame.height});
  text.SetZOrder(kMadeTextOrder);
  text.SetTag(kMadeTextOrder);
  return text;
}

// The holder's name, as the player wrote it, in the colour of the holder's camp.
std::string HolderName(const ActRankHolder& holder, int size) {
  // A camp that the table lacks is drawn in white; the log names the colour lookup that failed.
  if (!CAMP_COLOR.Find(holder.camp)) DebugLog("Str2C3b: camp %d has no colour", holder.camp);
  // The name is escaped first, so markup signs that a player typed show as plain characters
  // instead of styling the line.
  return HtmlTool::GetHtml(EscapeMarkup(holder.user_name), CAMP_COLOR[holder.camp], size);
}

// Does nothing while the handle points at no node.
void SetText(const Handle<RichText>& text, std::string_view markup) {
  if (RichText* node = text.Get()) node->Set(markup);
}

}  // namespace

void ActRewardListRenderB::CreateChild() {
  ActRewardRow::CreateChild();
  name_ = AddText(*this, "rich_holder_name", kHolderNameFrame);
  RichText& gap = AddText(*this, "rich_holder_gap", kHolderGapFrame);
  gap.SetHAlign(HAlign::kRight);
  gap_ = gap;
}

// Visibility is set on both paths, because a row hidden for want of data would otherwise stay
// hidden when it is given a record again.
void ActRewardListRenderB::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  FlushHolder();
  SplitLines();
  ShowItems();
  ShowClaimButton(Button("btn_item_operate"), GetData());
}

void ActRewardListRenderB::FlushHolder() {
  const ActRewardRecord& record = GetData();
  // Reward_seq 0 is the first place, so the three shown places are reward_seq 0 to 2.
  const int place = record.reward_seq + 1;
  if (place < 1 || place > kShownPlaces) return;
  const std::optional<ActRankHolder> holder =
      ServerActivityData::GetRankListData(record.act_id, place);
  // An empty place clears the name, so a reused row does not keep an earlier holder.
  SetText(name_, holder ? HolderName(*holder, kNameSize) : std::string());
  const std::optional<ActRankHolder> above =
      holder ? ServerActivityData::GetRankListData(record.act_id, place - 1) : std::nullopt;
  const bool mine = holder && holder->role_id == RoleData::Vo().role_id;
  // The gap is written only if the main role holds this place and someone stands above: with 500
  // above and 420 here, the text gets 80. In other cases it is cleared.
  SetText(gap_, mine && above ? HtmlTool::GetHtml(Lang("OpenServer", "OffValue", GetIndex() - 1,
                                                       above->rank_value - holder->rank_value),
                                                  COLOR3B::WHITE, kNameSize)
                              : std::string());
}

void ActSprintListRender::CreateChild() {
  ActRewardRow::CreateChild();
  Rich("rich_instruction2").SetHAlign(HAlign::kCenter);
}

void ActSprintListRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  FlushLines();
  ShowItems();
  // The claim effect is refreshed only for a row whose button call reports true.
  if (!ShowClaimButton(Button("btn_item_operate"), GetData())) return;
  FlushClaimEffect(0);
}

// Day 1 of the opening week shows the first part; a day past the last part shows none.
void ActSprintListRender::FlushLines() {
  // Without "&" the text is split in the ordinary way; with it, only the first line is written,
  // from the part for today.
  const std::string& instruction = GetData().instruction;
  if (instruction.find('&') == std::string::npos) {
    SplitLines();
    return;
  }
  const std::vector<std::string> days = Split(instruction, "&");
  const int day = TimeCtrl::GetCurOpenServerDay();
  // Days count from 1 and parts from 0: for "a&b&c", day 2 gives "b", and day 4 is past the end
  // and gives an empty line. Day 0 is refused before the subtraction could wrap.
  const bool listed = day >= 1 && static_cast<size_t>(day) <= days.size();
  Rich("rich_instruction").Set(listed ? days[static_cast<size_t>(day) - 1] : std::string());
}

// Each tier stores just its last place, so its first place is one past the tier before. With last
// places 1, 3 and 10, the tier at 1 spans 3 - 1 = 2 places and reads "2-3", and the tier at 2
// reads "4-10". A tier one place wide reads as a single number, and a reward_seq outside the list
// gives an empty text. The list must be in rising order of rank.
std::string ActDailyRankWelfareRender::PlaceText(const std::vector<RandRewardRow>& tiers,
                                                 int reward_seq) {
  if (reward_seq < 0 || static_cast<size_t>(reward_seq) >= tiers.size()) return {};
  const int rank = tiers[static_cast<size_t>(reward_seq)].rank;
  // The first tier has no tier before it to count from, so its rank stands alone.
  if (reward_seq == 0) return std::to_string(rank);
  const int previous = tiers[static_cast<size_t>(reward_seq) - 1].rank;
  return rank - previous > 1 ? Format("%d-%d", previous + 1, rank) : std::to_string(rank);
}

void ActDailyRankWelfareRender::CreateChild() {
  ActRewardRow::CreateChild();
  name_ = AddText(*this, "rich_holder_name", kTierHolderFrame);
}

void ActDailyRankWelfareRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  const ActRewardRecord& record = GetData();
  const int place = record.reward_seq + 1;
  if (place >= 1 && place <= ActRewardListRenderB::kShownPlaces) {
    const std::optional<ActRankHolder> holder =
        ServerActivityData::GetRankListData(record.act_id, place);
    SetText(name_, holder ? HolderName(*holder, kNameSize) : std::string());
  }
  // Only the part before the first "@" is used as the line's template.
  const std::vector<std::string> parts = Split(record.instruction, "@");
  const std::vector<RandRewardRow>* tiers =
      ServerActivityData::Instance().GetActRewardListByActId(record.act_id);
  if (!record.instruction.empty() && !parts.empty() && tiers) {
    // Raised to 0 before the cast, since a negative number would turn into a huge index. A tier
    // past the end asks for 0 gold.
    const size_t at = static_cast<size_t>(std::max(record.reward_seq, 0));
    const int min_gold = at < tiers->size() ? (*tiers)[at].min_gold : 0;
    std::string line =
        XmlUtil::RelaceTagContent(parts[0], "limit_value_1", PlaceText(*tiers, record.reward_seq));
    // Works on the result of the first replacement, so both values end up in one line.
    line = XmlUtil::RelaceTagContent(line, "limit_value_2", std::to_string(min_gold));
    Rich("rich_instruction").Set(line);
  }
  ShowItems();
}

void ActRewardListRanking::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  SplitLines(false);
  ShowItems();
}

void ActRightListRanking::CreateChild() { Rich("rich_off_value").SetHAlign(HAlign::kRight); }

void ActRightListRanking::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  const ActRewardRecord& record = GetData();
  const int place = record.reward_seq + 1;
  const std::optional<ActRankHolder> holder =
      ServerActivityData::GetRankListData(record.act_id, place);
  // Both texts are cleared for a vacant place, as a reused row would still show its last holder.
  if (!holder) {
    Rich("rich_off_value").Set("");
    Rich("rich_role_name").Set("");
    return;
  }
  // The rank in the holder's own record comes first; the row's place stands in when the record has
  // none.
  const std::string numeral = CommonDataManager::GetDaXie(holder->rank_index.value_or(place));
  Rich("rich_off_value")
      .Set(HtmlTool::GetHtml(EscapeMarkup(Lang("OpenServer", "Ranking", numeral)), COLOR3B::WHITE,
                             kPlaceSize));
  Rich("rich_role_name").Set(HolderName(*holder, kPlaceSize));
}

}  // namespace corvanth
