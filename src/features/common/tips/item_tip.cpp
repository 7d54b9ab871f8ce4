/*
 * Shows an item's tip as a centred row: the worn rival's card if there is one, the item's own
 * card, then a column of buttons. SetData stores the item and opens the window, and OnFlush
 * rebuilds the whole row from what is stored. While the window is open, listeners on the bag and
 * the worn equipment either close it or ask for a redraw.
 */
#include "features/common/tips/item_tip.h"

#include "features/common/items/item_facts.h"
#include "features/common/tips/item_card.h"
#include "player/items/equip_data.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr float kGap = 10;
constexpr Size kButton{150, 52};

bool IsWorn(const TipItem& tip) {
  return tip.origin == ItemTip::FROM_BAG_EQUIP || tip.origin == ItemTip::FROM_EQUIP_FUMO;
}

}  // namespace

const ItemDataWrapper* WornRivalOf(const TipItem& tip) {
  if (!tip.config->IsEquipment() || IsWorn(tip) || !ItemFacts::SuitsRole(*tip.config)) {
    return nullptr;
  }
  return EquipData::Instance().GetGridData(EquipData::GetEquipIndexByType(tip.config->sub_type));
}

ItemTip::ItemTip()
    : XuiBaseView({.config_tab = {{"common_pieces_ui_cfg", "layout_item_tip"}},
                   .is_modal = true,
                   .background_opacity = 140,
                   .is_any_click_close = true,
                   .can_penetrate = true,
                   .zodaer = COMMON_CONSTS::ZORDER_ITEM_TIPS,
                   .is_async_load = false}) {}

void ItemTip::SetData(TipItem tip, std::vector<ItemTipButton> extra_buttons) {
  Close();
  tip_ = std::move(tip);
  extra_buttons_ = std::move(extra_buttons);
  Open();
}

void ItemTip::OpenCallBack() {
  // A tip has no close button of its own; it goes with the windows it was opened over, such as a
  // bag that a tutorial's step closes, rather than float over the world by itself.
  UntilClose() += ViewManager::Instance().on_close_all.Connect([this] { Close(); });
  UntilClose() += ItemData::Instance().NotifyAnyChange([this] { FollowItem(); });
  UntilClose() += EquipData::Instance().NotifyAnyChange([this] {
    // A worn piece's tip closes on any equipment change, while other tips redraw because the piece
    // they are compared with may be a different one now.
    if (IsWorn(tip_)) return Close();
    Flush();
  });
}

void ItemTip::FollowItem() {
  if (!IsInGrids(tip_.origin)) return;
  // This has to come before the dereference below, which relies on the grid still holding the
  // item.
  if (!ItemFacts::IsStillInGrid(tip_.item)) return Close();
  const ItemDataWrapper& held = *ItemData::Instance().GetGridData(tip_.item.index);
  // The exchange stores the new state and hands back the old one, so a change to some other grid
  // causes no redraw here.
  if (std::exchange(tip_.item, held) != held) Flush();
}

void ItemTip::OnFlush(const FlushRequests&, int) {
  if (!tip_.config) return;
  Node& stage = GetNode("layout_cards");
  stage.RemoveAllChildren();
  std::vector<Node*> columns;
  if (const ItemDataWrapper* worn = WornRivalOf(tip_)) {
    if (const ItemConfig* config = ItemData::GetItemConfig(worn->item_id)) {
      columns.push_back(&stage.Add<ItemCard>(TipItem{*worn, config, FROM_BAG_EQUIP}));
      columns.back()->SetName("card_worn");
    }
  }
  Node& card = stage.Add<ItemCard>(tip_);
  card.SetName("card_item");
  columns.push_back(&card);
  columns.push_back(&AddButtons(stage));

  // Each column adds its width and a gap, so starting one gap below zero leaves gaps only between
  // columns: widths 300 and 150 give -10 + 310 + 160 = 460.
  Size whole{-kGap, 0};
  for (const Node* column : columns) {
    whole.width += column->ContentSize().width + kGap;
    whole.height = std::max(whole.height, column->ContentSize().height);
  }
  Vec2 corner = stage.ContentSize().Center() + Vec2{-whole.width / 2, whole.height / 2};
  for (Node* column : columns) {
    // Anchored at the top left, columns of different heights line up along their top edges.
    column->SetAnchor({0, 1});
    column->SetPosition(corner);
    corner.x += column->ContentSize().width + kGap;
  }
}

Node& ItemTip::AddButtons(Node& parent) {
  std::vector<ItemTipButton> buttons = extra_buttons_;
  std::ranges::move(ItemTipParts::ButtonsFor(tip_), std::back_inserter(buttons));
  Node& column = parent.Add();
  const float pitch = kButton.height + kGap;
  // Buttons are placed from the top down: three of them make the column 3 * 62 = 186 high, with
  // lower edges at 134, 72 and 10.
  float top = pitch * static_cast<float>(buttons.size());
  column.SetContentSize({buttons.empty() ? 0 : kButton.width, top});
  for (const ItemTipButton& spec : buttons) {
    const bool is_first = &spec == &buttons.front();
    auto& button =
        column.Add<PushButton>(spec.btn_text, Theme::Style(is_first ? "button" : "button_dark"));
    button.SetName(spec.name);
    button.SetFrame({{0, top - kButton.height}, kButton});
    button.SetOnClick([this, callback = spec.callback] {
      // The local copy keeps the callback usable even if closing destroys the button that owns
      // this lambda.
      const auto run = callback;
      Close();
      if (run) run();
    });
    top -= pitch;
  }
  return column;
}

}  // namespace corvanth
