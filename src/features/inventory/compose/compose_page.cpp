/*
 * Runs one synthesis tab: it lists the recipes by group, shows the chosen one with its materials
 * and cost, and sends the requests. OnFlush rebuilds the list, settles the selection and redraws.
 * A selection made in the list comes back through Choose, which sets recipe_ and count_, the state
 * the buttons work from. Held items changing, the filter box and a recipe asked for from outside
 * all end in a flush.
 */
#include "features/inventory/compose/compose_page.h"

#include "features/common/items/held_items.h"
#include "features/common/items/item_facts.h"
#include "features/inventory/compose/compose_ctrl.h"
#include "features/inventory/compose/compose_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "ui/controls/num_keypad.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kBurstEffect = 9905;
constexpr int kGlowEffect = 9906;
// A material's held count, while too few are held and once enough are; "/needed" stays white.
constexpr CostColors kMaterialColors{
    .short_of = Color{0xff, 0, 0}, .enough = COLOR3B::WHITE, .needed = COLOR3B::WHITE};

}  // namespace

void ComposePage::LoadCallBack() {
  PlaceList();
  product_ = Place<BaseCell>("ph_product");
  product_->SetCellBg(ResPath::GetCommon("cell_100"));
  for (size_t slot = 0; slot < materials_.size(); ++slot) {
    materials_[slot] = Place<BaseCell>(Format("ph_stuff_%d", slot + 1));
  }
  glow_ = Place<ModelAnimate>("ph_glow", ResPath::GetEffectAnimPath);
  glow_->SetFrameInterval(FrameTime::MountStand);
  burst_ = Place<ModelAnimate>("ph_burst", ResPath::GetEffectAnimPath);
  // The burst is played once and its end starts the glow, which is why PlayEffect hides the glow
  // before it starts the burst.
  UntilRelease() += burst_->Events().Connect([this](AnimateEventType event, int) {
    if (event == AnimateEventType::Stop) glow_->Show(kGlowEffect);
  });

  const bool breaks = IsDecomposition();
  Button("btn_hecheng").SetCaption(Lang("Compose", breaks ? "BtnDispose" : "BtnCompose"));
  Button("btn_zuida").SetCaption(Lang("Compose", breaks ? "BtnOneKeyDispose" : "BtnOneKeyCompose"));
  Text("lbl_count_title").Set(Lang("Compose", breaks ? "DisposeCount" : "ComposeCount"));
  OnClick("btn_hecheng", [this] { OnClickCompose(); });
  OnClick("btn_zuida", [this] { OnClickOneKey(); });
  OnClick("layout_input_bg", [this] { OnClickCount(); });
  OnClick("btn_bg_checkbox", [this] {
    is_show_enough_ = !is_show_enough_;
    Show("img_checkbox_hook", is_show_enough_);
    // Switching the filter may drop the chosen recipe from the list, so the next redraw may fall
    // back to the first one listed.
    picks_first_ = true;
    Flush();
  });
  // This flush leaves picks_first_ alone, so a change in held items does not by itself move the
  // player to another recipe.
  UntilRelease() += HeldItems::Watch([this] { Flush(); });
}

void ComposePage::PlaceList() {
  list_ = Place<Accordion<ComposeItemRender>>("ph_recipes");
  list_->SetSelectCallBack([this](const ComposeEntry& entry, auto) { Choose(entry.recipe); });
  // Opening a group selects its first recipe.
  list_->SetExpandCallBack([this](const auto&, auto) { list_->SetSelectChildIndex(1); });
}

// The filter starts off at each showing, but recipe_ is kept, so the recipe chosen before is
// selected again if it is still listed.
void ComposePage::ShowIndexCallBack() {
  is_show_enough_ = false;
  picks_first_ = true;
  Show("img_checkbox_hook", false);
  PlayEffect();
}

void ComposePage::OnFlush(const FlushRequests& requests) {
  const int* asked_seq = requests.Get(kChooseRecipe);
  // Read and cleared in one step, so the permission to pick the first recipe lasts for a single
  // redraw.
  const bool picks_first = std::exchange(picks_first_, false);
  FlushListDataSource();
  // When its materials run out, a recipe leaves the filtered list. Nothing then takes its place,
  // or the player's next tap would spend other materials.
  if (asked_seq || picks_first || is_show_enough_) {
    // A recipe asked for by number goes before the current one. The suits tab never falls back to
    // the first recipe, so there the selection may end up empty.
    SelectListed(asked_seq ? data_.GetSeqInfo(*asked_seq) : recipe_,
                 picks_first && Index() != ComposeType::kSuits);
  }
  ShowRecipe();
}

void ComposePage::FlushListDataSource() {
  groups_.clear();
  for (const ComposeMenuRow& menu : data_.ShownGroups(Index())) {
    AccordionGroup<ComposeEntry> group{.data = {.name = menu.sub_name}};
    for (const ComposeRow* recipe : data_.GetSeqList(Index(), menu.sub_type)) {
      // Readiness is counted before the filter, so a group's mark is the same with the filter on
      // or off, while is_empty reflects only the rows left in the list.
      const bool is_ready = ComposeData::ComposeMaxNum(*recipe) > 0;
      group.data.is_ready |= is_ready;
      if (is_ready || !is_show_enough_) group.child.push_back({.recipe = recipe});
    }
    group.data.is_empty = group.child.empty();
    groups_.push_back(std::move(group));
  }
  list_->SetData(groups_);
}

// The recipe is sought by itself in the groups shown, not by its group's number: that number, taken
// modulo 10 as the tables once were, sends a recipe of group 10 nowhere, and one that follows a
// hidden group to the group after its own.
void ComposePage::SelectListed(const ComposeRow* wanted, bool or_first) {
  std::optional<AccordionPlace> found;
  for (int group = 1; group <= std::ssize(groups_); ++group) {
    for (int child = 1; const ComposeEntry* entry = list_->GetData({group, child}); ++child) {
      // Places count from 1. With or_first the first entry is taken provisionally and a later
      // match replaces it: if the wanted recipe is at {2, 3}, found goes from {1, 1} to {2, 3}. A
      // null `wanted` matches nothing, as each listed child has a recipe.
      if (entry->recipe == wanted || (or_first && !found)) found = AccordionPlace{group, child};
    }
  }
  if (found) return list_->SetSelectChildIndex(found->child, found->group);
  list_->CancelSelectState();
  Choose(nullptr);
}

void ComposePage::Choose(const ComposeRow* recipe) {
  // The amount goes back to 1 only when the recipe really changes; selecting the same one again
  // during a redraw keeps what the player typed.
  if (std::exchange(recipe_, recipe) != recipe) count_ = 1;
  ShowRecipe();
}

void ComposePage::ShowRecipe() {
  Text("lbl_count").Set(Format("%d", count_));
  product_->SetData(recipe_ ? ItemDataWrapper{recipe_->product_id, recipe_->product_num}
                            : ItemDataWrapper{});
  Rich("rich_product")
      .Set(recipe_ ? ItemFacts::ColoredName(recipe_->product_id) : Lang("Compose", "ChooseRecipe"));
  // Each recipe must have an entry for all four slots, as they are indexed directly. An id of 0
  // marks an unused slot, whose layout is hidden before the rest are arranged.
  for (size_t slot = 0; slot < materials_.size(); ++slot) {
    const int item_id = recipe_ ? recipe_->stuff_ids[slot] : 0;
    materials_[slot]->SetCost(item_id, recipe_ ? recipe_->stuff_counts[slot] : 0, kMaterialColors);
    Rich(Format("rich_stuff_%d", slot + 1)).Set(ItemFacts::ColoredName(item_id));
    Show(Format("layout_stuff_%d", slot + 1), item_id > 0);
  }
  Arrange("layout_stuffs");
  // The amount can be 0 when nothing can be made; the price of one is shown then. At 500 coins, an
  // amount of 0 shows 500 and an amount of 3 shows 1500.
  const int64_t coin = recipe_ ? recipe_->coin * std::max<int64_t>(count_, 1) : 0;
  const std::string cost =
      Lang("Compose", IsDecomposition() ? "XiaoHaoCoin2" : "XiaoHaoCoin", coin);
  Rich("rich_cost").Set(coin > 0 ? Colored(cost, COLOR3B::LIGHT_BROWN) : "");
  Arrange("layout_amount");
}

void ComposePage::PlayEffect() {
  glow_->Show(0);
  burst_->Show(kBurstEffect, 1);
}

void ComposePage::OnClickCompose() {
  if (!recipe_) return;
  // Reached after the one-key button found nothing to make and set the amount to 0, or after 0 was
  // typed.
  if (count_ <= 0) return ReportLack();
  ComposeCtrl::SendComposeReq(recipe_->producd_seq, count_);
  if (IsDecomposition() && ComposeData::ComposeMaxNum(*recipe_) > 0) {
    SysMsgCtrl::ErrorRemind(Lang("Compose", "FenJieTip"));
  }
  PlayEffect();
}

void ComposePage::OnClickOneKey() {
  if (!recipe_) return;
  const int64_t most = ComposeData::ComposeMaxNum(*recipe_);
  count_ = std::min(most, ComposeData::max_compose_num);
  ShowRecipe();
  if (most > 0) return ComposeCtrl::SendComposeReq(recipe_->producd_seq, most);
  ReportLack();
  SysMsgCtrl::ErrorRemind(Lang("Compose", "NotEnoughStuff"));
}

void ComposePage::OnClickCount() {
  if (!recipe_) return;
  const int64_t most = ComposeData::ComposeMaxNum(*recipe_);
  if (most == 0) return ReportLack();
  const auto enter = [this, recipe = recipe_](int64_t typed) {
    // The keypad answers later. If another recipe has been chosen meanwhile, the number was meant
    // for the old one and is dropped.
    if (recipe != recipe_) return;
    // The maximum is counted anew, as materials may have gone since the keypad opened: 20 typed
    // with materials left for 12 gives 12 and the notice.
    count_ = std::min({typed, ComposeData::ComposeMaxNum(*recipe), ComposeData::max_compose_num});
    if (count_ < typed) SysMsgCtrl::ErrorRemind(Lang("Compose", "InputMaxTips"));
    ShowRecipe();
  };
  UntilHidden() += NumKeypad::Ask({.value = most, .max = most, .on_ok = enter});
}

// Needs a chosen recipe, which the callers check first. Nothing is fired when no single material
// is short.
void ComposePage::ReportLack() const {
  if (const int item_id = ComposeData::LackingItem(*recipe_); item_id != 0) {
    GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item_id, 0);
  }
}

}  // namespace corvanth
