/*
 * Declares a tab whose recipe area hangs on one soul id: picking an entry changes it, and a flush
 * rebuilds product, cost and materials from it and the shared SoulData, which the page only reads.
 */
#pragma once

#include "features/common/items/base_cell.h"
#include "features/inventory/souls/soul_data.h"
#include "features/inventory/souls/soul_render.h"
#include "ui/lists/accordion.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The tab that makes greater souls: the recipes by group, and what the chosen one takes and gives.
class SoulSynthesisPage : public TabPage {
 private:
  using Recipes = Accordion<SoulOfferRow>;

  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void PlaceRecipes();
  void DrawEntry(Recipes::Row& row, const SoulOfferRow& offer) const;
  SoulRender& PlaceSoul(std::string_view placeholder);
  void PlaceEffects();
  void ShowNingJuEffect();
  void ShowStones(const SoulRecipeRow& recipe);
  void ShowMaterial(int place, int id);
  void OnClickLinGHunNingJu() const;

  const SoulData& data_ = SoulData::Instance();
  // The id of the soul to be made; 0 until an entry is selected.
  int chosen_id_ = 0;
  Handle<Recipes> recipes_;
  Handle<SoulRender> product_;
  Handle<BaseCell> stones_;
  std::array<Handle<SoulRender>, 2> materials_;
  Handle<ModelAnimate> start_effect_;
  // Shares its place with start_effect_ and is shown when that one stops.
  Handle<ModelAnimate> idle_effect_;
  Handle<ModelAnimate> success_effect_;
};

}  // namespace corvanth
