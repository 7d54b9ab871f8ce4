/*
 * Lists the recipes in an accordion and draws the chosen one with its product, stone cost and two
 * materials. Choosing an entry stores its id in chosen_id_ and asks for a flush, and OnFlush
 * rebuilds the recipe area from that id and SoulData. The button only sends a request; the burst
 * plays when SoulCtrl fires synthesised, and the held counts follow when a partial bag message
 * arrives.
 */
#include "features/inventory/souls/soul_synthesis_page.h"

#include "features/common/items/item_facts.h"
#include "features/inventory/compose/compose_api.h"
#include "features/inventory/souls/soul_ctrl.h"
#include "features/inventory/souls/soul_texts.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kSuccessEffect = 3314;
constexpr int kStartEffect = 3315;
constexpr int kIdleEffect = 3316;
constexpr int kAttrLines = 2;

// What an entry that names an item of the item synthesis tells of it: its name in its quality's
// colour and how many the bag's materials allow. Empty when the item is unknown.
std::string OfferText(const SoulOfferRow& offer) {
  const ItemConfig* product =
      offer.product_id ? ItemData::GetItemConfig(*offer.product_id) : nullptr;
  if (!product) return {};
  const int64_t most = compose::ComposeMaxNum(offer.seq_id.value_or(0));
  // The text key depends on whether at least one can be made: a count of 3 takes ItemName, a count
  // of 0 takes ItemName2.
  return Lang("Compose", most > 0 ? "ItemName" : "ItemName2",
              ItemFacts::QualityColor(product->color).Hex(), product->name, most);
}

// A header stands as an offer without a soul.
std::vector<AccordionGroup<SoulOfferRow>> GetTableIndex(const SoulSheets& sheets) {
  std::vector<AccordionGroup<SoulOfferRow>> groups;
  for (const SoulGroupRow& group : sheets.compose_sub_type_name) {
    // The header is added before its offers are looked up, so a group without offers still
    // appears, with no children.
    groups.push_back({{.sub_type = group.sub_type, .compose_item = group.name}, {}});
    for (const SoulOfferRow& offer : sheets.compose_table) {
      if (offer.sub_type == group.sub_type) groups.back().child.push_back(offer);
    }
  }
  return groups;
}

}  // namespace

void SoulSynthesisPage::LoadCallBack() {
  SoulCtrl::SendJuHunOperaReq(JUHUN_REQ_TYPE_ALL_INFO);
  product_ = PlaceSoul("ph_item_stuff");
  stones_ = Place<BaseCell>("ph_stones");
  for (int place = 0; place < std::ssize(materials_); ++place) {
    materials_[place] = PlaceSoul(Format("ph_stuff_%d", place + 1));
  }
  // Runs after the cells are placed, because opening the first group can choose a recipe, and
  // drawing it needs those cells.
  PlaceRecipes();
  PlaceEffects();
  OnClick("btn_ningju", [this] { OnClickLinGHunNingJu(); });
  // Only a partial bag message redraws the recipe; scores, slots and a whole new bag do not.
  UntilRelease() += SoulCtrl::Instance().changed.Connect([this](SoulChange change) {
    if (change == SoulChange::kPartOfBag) Flush();
  });
}

void SoulSynthesisPage::ShowIndexCallBack() { Flush(); }

void SoulSynthesisPage::PlaceRecipes() {
  recipes_ = Place<Recipes>("ph_ningju_list", [this](Recipes::Row& row, const SoulOfferRow& offer) {
    DrawEntry(row, offer);
  });
  recipes_->SetData(GetTableIndex(data_.Sheets()));
  recipes_->SetExpandCallBack([this](const auto&, auto) { recipes_->SetSelectChildIndex(1); });
  recipes_->SetSelectCallBack([this](const SoulOfferRow& offer, auto) {
    chosen_id_ = offer.hun_id;
    Flush();
  });
  // Stays last so that both callbacks are set when the first group opens: expanding selects its
  // first child, which sets chosen_id_ and draws a recipe without a click.
  recipes_->SetExpandByIndex(1);
}

// Draws a header or a recipe line with the same code. A recipe's mark depends on its own soul
// only, while a header's mark lights if at least one offer of its sub_type is ready, so a closed
// group still tells that something in it can be made.
void SoulSynthesisPage::DrawEntry(Recipes::Row& row, const SoulOfferRow& offer) const {
  const auto is_ready = [&](const SoulOfferRow& each) {
    const bool is_covered =
        row.IsChild() ? each.hun_id == offer.hun_id : each.sub_type == offer.sub_type;
    return is_covered && data_.GetNingJuChildRemind(each.hun_id);
  };
  row.Text(row.IsChild() ? "lbl_recipe" : "lbl_group").Set(offer.compose_item);
  if (row.IsChild()) {
    row.Text("lbl_recipe").SetColor(row.IsSelect() ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
    // The item's line takes room from the name only where there is one.
    const std::string offer_text = OfferText(offer);
    row.Rich("rich_offer").Set(offer_text);
    row.Show("rich_offer", !offer_text.empty());
    row.Arrange("layout_recipe_line");
  }
  row.Show(row.IsChild() ? "img_ready" : "img_group_ready",
           std::ranges::any_of(data_.Sheets().compose_table, is_ready));
}

SoulRender& SoulSynthesisPage::PlaceSoul(std::string_view placeholder) {
  SoulRender& cell = Place<SoulRender>(placeholder);
  // The soul is read at the click, not when the cell is placed, so the preview follows whatever
  // the cell shows by then. An empty cell ignores the click.
  cell.AddClickEventListener([&cell] {
    if (cell.HasData()) SoulCtrl::Instance().OpenPreview(cell.GetData().id);
  });
  return cell;
}

void SoulSynthesisPage::PlaceEffects() {
  // The start and idle effects share one placeholder and take turns: the start effect plays once,
  // and its Stop event brings in the idle one.
  start_effect_ = Place<ModelAnimate>("ph_glow", ResPath::GetEffectAnimPath);
  idle_effect_ = Place<ModelAnimate>("ph_glow", ResPath::GetEffectAnimPath);
  success_effect_ = Place<ModelAnimate>("ph_burst", ResPath::GetEffectAnimPath);
  UntilRelease() += start_effect_->Events().Connect([this](AnimateEventType event, int) {
    if (event == AnimateEventType::Stop) idle_effect_->Show(kIdleEffect);
  });
  UntilRelease() += SoulCtrl::Instance().synthesised.Connect([this] {
    ShowNingJuEffect();
    success_effect_->Show(kSuccessEffect, 1);
  });
  // Comes after the Stop handler is connected, or the idle effect could miss its cue.
  ShowNingJuEffect();
}

void SoulSynthesisPage::ShowNingJuEffect() {
  // Clears the idle effect first, since it sits in the same place and would otherwise run under
  // the start effect when a synthesis restarts the sequence.
  idle_effect_->Show(0);
  start_effect_->Show(kStartEffect, 1);
}

void SoulSynthesisPage::OnFlush(const FlushRequests&) {
  // Done before the early return, so the list's marks are refreshed even when no recipe can be
  // drawn.
  recipes_->FlushAllItems();
  const SoulRow* product = data_.Sheets().SetJuHunItemId(chosen_id_, 1);
  const SoulRecipeRow* recipe = data_.Sheets().SetHeChengCailiao(chosen_id_);
  Show("layout_recipe", product && recipe);
  if (!product || !recipe) return;
  product_->ShowSoul(product);
  Rich("rich_product").Set(SoulTexts::Name(*product));
  for (int place = 0; place < kAttrLines; ++place) {
    const std::string line = SoulTexts::AttrLine(*product, place);
    Rich(Format("rich_shuxing_%d", place + 1))
        .Set(line.empty() ? "" : Colored(line, COLOR3B::ORANGE));
  }
  ShowStones(*recipe);
  for (int place = 0; place < std::ssize(materials_); ++place) {
    ShowMaterial(place, recipe->Materials()[place]);
  }
}

void SoulSynthesisPage::ShowStones(const SoulRecipeRow& recipe) {
  // Only one stone cost is shown, and the first kind wins when both are set. With stuff1_id unset,
  // hun_stone_num 0 and godsoul_stone_num 50, the cell asks for 50 of stuff2_id.
  const int item_id = recipe.stuff1_id.value_or(recipe.stuff2_id.value_or(0));
  const int64_t need = recipe.hun_stone_num != 0 ? recipe.hun_stone_num : recipe.godsoul_stone_num;
  if (need > 0) {
    stones_->SetCost(item_id, need, {.short_of = COLOR3B::DARK_RED, .enough = COLOR3B::WHITE});
  } else {
    stones_->ClearData();
  }
  Rich("rich_stones").Set(need > 0 ? ItemFacts::ColoredName(item_id) : "");
}

// A recipe that names no soul for the place locks it; one that names a soul without a row of its
// own leaves the place empty.
void SoulSynthesisPage::ShowMaterial(int place, int id) {
  const SoulRow* soul = data_.Sheets().SetJuHunItemId(id, 1);
  const int held = data_.GetJuHunBagNum(id);
  SoulRender& cell = *materials_[place];
  cell.ShowSoul(soul);
  // The cell's own flush sets the level's text but not its visibility, so the label stays hidden
  // whenever that flush runs.
  cell.Show("lbl_level", false);
  cell.Show("img_lock", id == 0);
  cell.Show("img_held_plate", soul != nullptr);
  // A place takes exactly one soul: holding none reads "0/1" in dark red, holding three reads
  // "3/1" in white.
  cell.Text("lbl_held").Set(soul ? Format("%d/1", held) : "");
  cell.Text("lbl_held").SetColor(held > 0 ? COLOR3B::WHITE : COLOR3B::DARK_RED);
  Rich(Format("rich_stuff_%d", place + 1)).Set(soul ? SoulTexts::Name(*soul) : "");
}

void SoulSynthesisPage::OnClickLinGHunNingJu() const {
  if (const SoulRecipeRow* recipe = data_.Sheets().SetHeChengCailiao(chosen_id_)) {
    // The request carries the recipe's seq, not the soul's id that the page keeps. Without a
    // recipe for the chosen id nothing is sent.
    SoulCtrl::SendJuHunOperaReq(JUHUN_REQ_TYPE_COMBINE, recipe->seq);
  }
}

}  // namespace corvanth
