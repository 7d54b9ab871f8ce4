/*
 * Keeps the frames and suit parts that the role has, and works out the attributes they give. The
 * setters fill the records from the server's messages; the queries reach them through RecordOf and
 * Rows, which choose the record and the table rows for a kind. Items given, suit parts and active
 * bubble frames each bring attributes by a rule of their own, and AllAttr adds them to the set
 * bonuses. Totals are worked out at each call, so they follow the records without any refresh.
 */
#include "features/social/cosmetics/chat_frames.h"

#include <bit>

#include "base/maths.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "protocol/bubble_suit.h"

namespace corvanth {
namespace {

using enum ChatFrameKind;
using CommonDataManager::GetAttributteByClass;

constexpr int kFramesInSet = 5;

// Counts the parts held and ignores any higher bits. With four parts the remainder is taken by 16,
// so a flag of 23 becomes 7, which is three parts.
int PartCount(int suit_flag) {
  return std::popcount(static_cast<unsigned>(suit_flag) % (1U << kBubbleSuitParts));
}

}  // namespace

void ChatFrames::SetPersonalizeWindowAllInfo(ChatFrameRecord chat, ChatFrameRecord horn,
                                             ChatFrameRecord bubble, std::map<int, int> suits) {
  chat_ = std::move(chat);
  horn_ = std::move(horn);
  suits_ = std::move(suits);
  // Once the bubble frames' own message has come, its word holds.
  if (suit_count_) {
    // Only the items given are taken from this message here; the activation flag and the frame in
    // use stay as the bubble frames' own message set them.
    bubble_.consume_list = std::move(bubble.consume_list);
  } else {
    bubble_ = std::move(bubble);
  }
}

void ChatFrames::SetPersonalizeWindowBubbleRimInfo(const SCPersonalizeWindowBubbleRimInfo& info) {
  bubble_ = {info.rim_active_flag, info.cur_use_seq, info.consume_list};
  // Besides being the count, a value here marks that this message has come, and
  // SetPersonalizeWindowAllInfo merges differently from then on.
  suit_count_ = info.rim_suit_active_count;
}

const ChatFrameRecord& ChatFrames::RecordOf(ChatFrameKind kind) const {
  if (kind == kBubble) return bubble_;
  return kind == kHorn ? horn_ : chat_;
}

const std::vector<ChatFrameRow>& ChatFrames::Rows(ChatFrameKind kind) const {
  if (kind == kBubble) return table_->bubble_rim;
  return kind == kHorn ? table_->speaker_rim : table_->chat_rim;
}

bool ChatFrames::IsActive(ChatFrameKind kind, int seq) const {
  return HasBit(static_cast<uint64_t>(RecordOf(kind).active_flag), seq);
}

int ChatFrames::ConsumedCount(ChatFrameKind kind, int seq) const {
  const int* count = Find(RecordOf(kind).consume_list, seq);
  return count ? *count : 0;
}

std::vector<ItemDataWrapper> ChatFrames::GetFashionItem() const {
  std::vector<ItemDataWrapper> items;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    if (FindBy(table_->comsume_item, &ChatFashionRow::consume_item_id, item.item_id)) {
      items.push_back(item);
    }
  }
  return items;
}

int ChatFrames::GetTotalSuitActiveCount() const {
  // Only suits in suits_ can be counted. One that is missing adds nothing here, although
  // GetBubbleSuitIsActiveByIndex answers true for it.
  const auto is_whole = [](const auto& suit) { return PartCount(suit.second) == kBubbleSuitParts; };
  return static_cast<int>(std::ranges::count_if(suits_, is_whole));
}

bool ChatFrames::GetBubbleSuitIsActiveByIndex(int suit_seq) const {
  const int* flag = Find(suits_, suit_seq);
  return !flag || PartCount(*flag) == kBubbleSuitParts;
}

bool ChatFrames::GetBubbleSuitIsActiveByIndexAndSeq(int suit_seq, int part) const {
  const int* flag = Find(suits_, suit_seq);
  return !flag || HasBit(static_cast<unsigned>(*flag), part);
}

// Every counted item or part is worth the same: the one attribute in the table's other section.
// Seven of them give seven times that.
Attribute ChatFrames::UnitAttrTimes(int64_t count) const {
  return CommonDataManager::MulAttribute(GetAttributteByClass(table_->other),
                                         static_cast<double>(count));
}

Attribute ChatFrames::GetTotalAttr() const {
  int64_t items = 0;
  for (const ChatFrameKind kind : {kChatWindow, kHorn}) {
    // All items given count, even those for frames that are not active yet. Bubble frames are left
    // out, as GetBubbleTotalAttr takes their attributes from the table.
    for (const auto& [seq, count] : RecordOf(kind).consume_list) items += count;
  }
  return UnitAttrTimes(items);
}

// Gives the bonus whether or not the role has the set, so HasExtraAttr must be asked before it is
// added to a total.
Attribute ChatFrames::ExtraAttr(ChatFrameKind kind) const {
  return GetAttributteByClass(At(table_->extra_attr, static_cast<int>(kind)));
}

bool ChatFrames::HasExtraAttr(ChatFrameKind kind) const {
  const auto is_active = [&](const auto& entry) { return IsActive(kind, entry.first); };
  // Five active frames make the set. Only frames with an entry in consume_list are tested, so an
  // active one without an entry does not count.
  return std::ranges::count_if(RecordOf(kind).consume_list, is_active) >= kFramesInSet;
}

Attribute ChatFrames::GetBubbleSuitAttr() const {
  int64_t parts = 0;
  // Parts count one by one, with no need for a whole suit: suits with four and two parts give six
  // units.
  for (const auto& [seq, flag] : suits_) parts += PartCount(flag);
  return UnitAttrTimes(parts);
}

Attribute ChatFrames::GetBubbleTotalAttr() const {
  Attribute total;
  for (const ChatFrameRow& row : Rows(kBubble)) {
    if (IsActive(kBubble, row.seq)) total += GetAttributteByClass(row);
  }
  return total;
}

Attribute ChatFrames::AllAttr() const {
  Attribute total = GetTotalAttr();
  for (const ChatFrameKind kind : {kChatWindow, kHorn}) {
    if (HasExtraAttr(kind)) total += ExtraAttr(kind);
  }
  total += GetBubbleSuitAttr();
  total += GetBubbleTotalAttr();
  return total;
}

}  // namespace corvanth
