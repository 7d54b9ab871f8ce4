/*
 * Writes items as text tags, and turns such tags back into coloured names that open a tip. An
 * equipment tag carries a list of 24 numbers, from which the star level and the special attributes
 * are restored. Writer and reader share the places below, so both must change together.
 */
#include "features/common/tips/item_links.h"

#include "base/text.h"
#include "features/common/items/item_facts.h"
#include "features/common/tips/tips_ctrl.h"
#include "ui/text/rich_tags.h"

namespace corvanth {
namespace {

// The places in an equipment link's list of numbers.
constexpr size_t kWriter = 0;
constexpr size_t kStarLevel = 3;
// Places 21 to 23 are all there is for special attributes, so a longer list is cut to its first
// three.
constexpr size_t kFirstSpecialAttr = 21;
constexpr size_t kStateCount = 24;

constexpr int kWrittenByChat = 2;

void ShowLink(RichTag& tag, const ItemDataWrapper& item) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  // An id without a config adds nothing to the text.
  if (!config) return;
  tag.AddLink("[" + config->name + "]", ItemFacts::QualityColor(config->color),
              [item] { TipsCtrl::OpenItem(item); });
}

void ShowEquipmentLink(RichTag& tag) {
  std::vector<int> state = SplitInts(tag.Field(1), ":");
  // The field may hold fewer numbers than expected; missing ones become 0, which keeps the fixed
  // places below in range.
  state.resize(kStateCount);
  ItemDataWrapper item{.item_id = tag.Int(0), .has_param = 1, .frombody = false};
  item.param.star_level = state[kStarLevel];
  for (size_t place = kFirstSpecialAttr; place < kStateCount; ++place) {
    if (state[place] > 0) item.param.xianpin_type_list.push_back(state[place]);
  }
  ShowLink(tag, item);
}

}  // namespace

std::string ItemLink(const ItemDataWrapper& item) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (!config || !config->IsEquipment()) return Format("{i;%d;}", item.item_id);
  // Starts as 21 zeros, so that the attributes appended below begin at place 21.
  std::vector<int> state(kFirstSpecialAttr);
  state[kWriter] = kWrittenByChat;
  state[kStarLevel] = item.param.star_level;
  std::ranges::copy(item.param.xianpin_type_list, std::back_inserter(state));
  state.resize(kStateCount);
  std::string numbers;
  for (const int number : state) numbers += Format("%d:", number);
  return Format("{eq;%d;%s}", item.item_id, numbers);
}

void AddItemLinkTags(Scope& scope) {
  RichTags& tags = RichTags::Instance();
  scope += tags.Register("i", [](RichTag& tag) { ShowLink(tag, {.item_id = tag.Int(0)}); });
  scope += tags.Register("eq", ShowEquipmentLink);
}

}  // namespace corvanth
