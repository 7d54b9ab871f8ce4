#include "features/growth/appearance_suits/appearance_suits_data.h"

#include "base/maths.h"
#include "features/social/cosmetics/chat_win_data.h"

namespace corvanth {
namespace {

ChatFrames& Frames() { return ChatWinData::Instance().Frames(); }

}  // namespace

void AppearanceSuitsData::SetPersonalizeWindowBubbleSuitSingleInfo(
    const SCPersonalizeWindowBubbleSuitSingleInfo& info) {
  info_ = info;
  Frames().SetBubbleRimInfo(info.seq, info.suit_active_flag);
}

std::optional<int> AppearanceSuitsData::GetBubbleRimInfoBySeq(int seq) const {
  const int* set = Find(Frames().GetBubbleRimInfo(), seq);
  return set ? std::optional(*set) : std::nullopt;
}

// A row opens the next entry only when its seq is the one expected next, so the rows after a
// suit's first pass over, and so do rows out of order.
std::vector<BubbleSuitEntry> AppearanceSuitsData::GetSuitNameCfg() const {
  std::vector<BubbleSuitEntry> entries;
  for (const BubbleRimSuitRow& row : table_->bubble_rim_suit) {
    if (row.seq != static_cast<int>(entries.size())) continue;
    entries.push_back({row.seq, row.suit_name, Frames().GetBubbleSuitIsActiveByIndex(row.seq)});
  }
  return entries;
}

// The chat cosmetics decide which parts are active, a suit they have no record of included.
std::vector<BubbleSuitPart> AppearanceSuitsData::GetFashionCfgBySeq(int seq) const {
  std::vector<BubbleSuitPart> parts;
  for (const BubbleRimSuitRow& row : table_->bubble_rim_suit) {
    if (row.seq != seq) continue;
    const bool active = Frames().GetBubbleSuitIsActiveByIndexAndSeq(seq, row.part);
    parts.push_back({row.part, row.active_stuff, active ? 1 : 0});
  }
  return parts;
}

}  // namespace corvanth
