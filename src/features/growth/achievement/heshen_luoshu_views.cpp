/*
 * Fills two modal pop-ups from one shared CardCollectionState, which both only read. The first
 * chooses its content by the model's attr_index: the reached and next suit tiers, or the total
 * attributes, with UpdataStar turning either into text. The second copies the card rows of the
 * current and next level at each refresh, together with the chosen position, and its button later
 * works from those copies through Card. The model's index fields therefore have to be set before a
 * pop-up refreshes.
 */
#include "features/growth/achievement/heshen_luoshu_views.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "HeShenLuoShu";
constexpr std::string_view kLayouts = "heshenluoshu_ui_cfg";
constexpr Color kGain{0, 255, 0};

// The pop-up's order of attribute keys. A tier row spells its columns "maxhp", "gongji" and so on,
// and lists them in this order:
constexpr std::array<std::string_view, 10> kRowOrder = {
    "max_hp", "gong_ji",        "fang_yu",         "fa_fang_yu", "bao_ji",
    "po_jia", "fujia_shanghai", "dikang_shanghai", "per_baoji",  "per_kangbao"};
// while a total, an attribute set, leads with the two rates its row form ends with.
constexpr std::array<std::string_view, 11> kSetOrder = {
    "per_baoji",  "per_kangbao", "max_hp",         "gong_ji",         "fa_gong_ji", "fang_yu",
    "fa_fang_yu", "bao_ji",      "fujia_shanghai", "dikang_shanghai", "po_jia"};

}  // namespace

// Only a reference to the state is kept, so the state has to outlive the view.
HeShenLuoShuAttrView::HeShenLuoShuAttrView(const CardCollectionState& data)
    : XuiBaseView({.name = "HeShenLuoShuAttrView",
                   .config_tab = {{std::string(kLayouts), "layout_heshenluoshu_attr"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

HeShenLuoShuAttrView::~HeShenLuoShuAttrView() = default;

std::string HeShenLuoShuAttrView::UpdataStar(const Attribute& attribute, AttrForm form) {
  // Generic because the two key orders are arrays of different lengths, 10 and 11, and so of
  // different types.
  const auto lines = [&](const auto& order) {
    std::string text;
    const int prof = RoleData::GetRoleBaseProf().base;
    for (const std::string_view key : order) {
      const AttributeField* field = CommonDataManager::FindAttribute(key);
      // A key that FindAttribute does not know counts as 0 and drops out without notice, so a
      // misspelt key in an order list costs its line.
      const int64_t value = field ? attribute.*(field->member) : 0;
      if (value <= 0) continue;
      // The break goes before each line but the first, so the text never ends in one, and a set
      // without positive values gives an empty string.
      if (!text.empty()) text += "\n";
      text += CommonDataManager::GetAttrName(key, prof) + "  " +
              Colored(" + " + CommonDataManager::GetAttrValueText(key, value), kGain);
    }
    return text;
  };
  return form == AttrForm::kRow ? lines(kRowOrder) : lines(kSetOrder);
}

void HeShenLuoShuAttrView::LoadCallBack(int, int loaded_times) {
  // A load count above 1 means the click handler is already bound.
  if (loaded_times > 1) return;
  OnClick("btn_close_window_2", [this] { Close(); });
}

void HeShenLuoShuAttrView::OnFlush(const FlushRequests&, int) {
  const int active = data_.GettHeShenLuoShuActiveNum();
  // Either tier can be null. Its text is then set to empty, so nothing from an earlier refresh
  // stays on screen.
  const auto [current, next] = data_.GetHeShenLuoShuSuitAttrCfg(active);
  // Index 1 means the suit's tiers; any other value shows the totals.
  const bool suit = data_.attr_index == 1;
  Show("layout_suit_attr", suit);
  Show("layout_total_ttr", !suit);
  if (suit) {
    Text("lbl_attr_title").Set(Lang(kModule, "SuitAttr"));
    Rich("rich_attr_cur")
        .Set(current ? Lang(kModule, "RoleStarAttr3", current->suit_num,
                            UpdataStar(CommonDataManager::GetAttributteByClass(*current),
                                       AttrForm::kRow),
                            active)
                     : "");
    Rich("rich_attr_next")
        .Set(next ? Lang(kModule, "RoleStarAttr2", active, next->suit_num,
                         UpdataStar(CommonDataManager::GetAttributteByClass(*next), AttrForm::kRow))
                  : "");
    return;
  }
  Text("lbl_total_attr_title").Set(Lang(kModule, "TotalAttr"));
  Rich("rich_attr").Set(UpdataStar(data_.GetHeShenLuoShuSuitAttr(), AttrForm::kSet));
}

HeShenLuoShuItemView::HeShenLuoShuItemView(const CardCollectionState& data)
    : XuiBaseView({.name = "HeShenLuoShuItemView",
                   .config_tab = {{std::string(kLayouts), "layout_item_view"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

HeShenLuoShuItemView::~HeShenLuoShuItemView() = default;

void HeShenLuoShuItemView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_cell");
  OnClick("btn_levelup", [this] { OnClickActive(); });
}

// Positions count from 1, so position 3 reads current_[2], and 0 or a position past the end gives
// null. The pointer leads into current_ and holds only until the next OnFlush replaces that list.
const HeShenStarRow* HeShenLuoShuItemView::Card() const {
  if (select_index_ < 1 || select_index_ > static_cast<int>(current_.size())) return nullptr;
  return &current_[select_index_ - 1];
}

void HeShenLuoShuItemView::OnFlush(const FlushRequests&, int) {
  current_ = data_.GetHeShenLuoShuAllDataByTypeAndSeq();
  next_ = data_.GetHeShenLuoShuAllDataByTypeAndSeq(true);
  // No choice in the model becomes 0, for which Card returns null and the whole layout is hidden.
  select_index_ = data_.select_index.value_or(0);
  Text("lbl_view_title").Set(Lang(kModule, "ItemViewTitle"));
  const HeShenStarRow* row = Card();
  Show("layout_item_view", row != nullptr);
  if (!row) return;
  const int position = select_index_;
  // A negative level means that the card is not activated; 0 is already an active level and reads
  // "lv 0".
  const int star = row->star_level;
  const int top = data_.Rows().other.max_star_level;
  const ItemConfig* item = ItemData::GetItemConfig(row->item_id);
  const std::string name = item ? item->name : "";
  if (cell_) cell_->SetData({.item_id = row->item_id});
  Text("lbl_item_name")
      .Set(star >= 0 ? Format("%s lv %d", name, star) : name + Lang("Common", "NoActivate"));
  Show("lbl_max_level", star >= top);
  // Only the top level disables the button; a short bag merely colours the count red.
  Button("btn_levelup").SetEnabled(star < top);
  Button("btn_levelup")
      .SetCaption(star < 0 ? Lang("Common", "Activate") : Lang("Appearance", "JinJie"));
  const int64_t have = ItemData::Instance().GetItemNumInBagById(row->item_id);
  // Activation takes one item. Later steps take their cost from the next-level row at the same
  // position, which relies on both lists having the same order. A position past the end of next_
  // costs 0.
  const int64_t need = star < 0 ? 1
                       : position <= static_cast<int>(next_.size())
                           ? next_[position - 1].consume_jinghua
                           : 0;
  if (star >= top) {
    Text("lbl_uplevel").Set("-- / --");
  } else {
    Text("lbl_uplevel").Set(Format("%d/%d", have, need));
    // With 0 of 1 items the count is red, with 1 of 1 it is light green.
    Text("lbl_uplevel").SetColor(need <= have ? COLOR3B::LIGHT_GREEN : COLOR3B::RED);
  }
  // Either side may be absent, as an inactive card or a top one can be; an empty attribute set
  // then stands in for the comparison below.
  const std::optional<Attribute> now = data_.GetHeShenLuoShuSingleAttr(row->index);
  const std::optional<Attribute> after = data_.GetHeShenLuoShuSingleAttr(row->index, true);
  const std::vector<AttrLine> lines =
      CommonDataManager::GetAttrLines(now.value_or(Attribute{}), after.value_or(Attribute{}));
  const int prof = RoleData::GetRoleBaseProf().base;
  int shown = 0;
  // All rows are hidden first, since this card may fill fewer of them than the last one did.
  for (int i = 1; i <= kAttrRows; ++i) {
    Show(Format("img_bg%d", i), false);
    Show(Format("lbl_att%d", i), false);
  }
  for (const AttrLine& line : lines) {
    // A value of 100 with a gain of 20 gives 120. Without a next level the result is 0, which
    // keeps the right-hand label hidden.
    const int64_t next_value = after ? line.value + line.gain : 0;
    // Lines with nothing now or next are passed over without using up a row, so rows fill from 1
    // without gaps, and lines beyond kAttrRows are dropped.
    if (shown >= kAttrRows || (line.value <= 0 && next_value <= 0)) continue;
    ++shown;
    Show(Format("img_bg%d", shown), true);
    Text(Format("lbl_shuxingname%d", shown))
        .Set(CommonDataManager::GetAttrName(line.key, prof) +
             (line.value == 0 ? ": 0" : ":" + line.ValueText()));
    if (next_value > 0) {
      Show(Format("lbl_att%d", shown), true);
      // Written like the current value beside it, so a rate reads "2.5%" on both sides.
      Text(Format("lbl_att%d", shown))
          .Set(CommonDataManager::GetAttrValueText(line.key, next_value));
    }
  }
}

// Sent whatever the bag holds: the server decides.
void HeShenLuoShuItemView::OnClickActive() const {
  // Works on the row copied at the last refresh, so the level seen on screen decides between
  // activation and upgrade.
  const HeShenStarRow* row = Card();
  if (!row) return;
  AchievementCtrl::SendHeShenLuoShuReq(
      row->star_level < 0 ? HESHENLUOSHU_REQ_TYPE_ACTIVATION : HESHENLUOSHU_REQ_TYPE_UPGRADELEVEL,
      row->item_id);
}

}  // namespace corvanth
