#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/achievement/card_collection_data.h"
#include "framework/util/common_data_manager.h"
#include "ui/lists/accordion.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class NumberBar;
class Sprite;
class ProgressBar;

// A book or a suit of the card accordion.
struct CardSuitNode {
  int type = 0;
  int seq_type = -1;  // -1 for a book.
  std::string name;
  bool operator==(const CardSuitNode&) const = default;
};

class HeShenLuoShuMainItemRender : public AccordionItemRender<CardSuitNode> {
 public:
  void FlushRemind();

 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  Node* CreateSelectEffect() override { return nullptr; }
};

// A card from its row at the current star level (the main tab), or at ten stars (the upgrade
// tab): picture, name, stars, power and red dot.
class HeShenLuoShuCardItemRender : public UnmarkedRender<HeShenStarRow> {
 public:
  HeShenLuoShuCardItemRender(const CardCollectionState& data, bool upgrade)
      : data_(data), upgrade_(upgrade) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override { Show("img_selected", selected); }

  const CardCollectionState& data_;
  bool upgrade_;
  Handle<NumberBar> power_;
  // The main tab's stars, in a column down from the star place; the upgrade tab's cards have none.
  std::array<Handle<Sprite>, 5> stars_;
};

// What both card tabs share: the accordion of books and suits, whose choice the model keeps.
class CardSuitPage : public TabPage {
 public:
  explicit CardSuitPage(CardCollectionState& data) : data_(data) {}
  // Selects suit `child` of book `tree`, both from 1, as a tap does.
  void SetSelectItemToTop(int child, int tree);
  virtual void SelectItemByIndex(int) {}
  void FlushAccordionListRemind();

 protected:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  virtual void OnSuitChosen() = 0;

  CardCollectionState& data_;
  Handle<Accordion<HeShenLuoShuMainItemRender>> accordion_;
};

// The main card tab: the suit's sixteen cards, its power, and the two attribute pop-ups.
class CardMainPage : public CardSuitPage {
 public:
  using CardSuitPage::CardSuitPage;
  ~CardMainPage() override;
  void SelectItemByIndex(int position) override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;
  void OnSuitChosen() override { Flush(); }

  Handle<GridScroll<HeShenLuoShuCardItemRender>> card_grid_;
  Handle<NumberBar> capacity_;
};

// The upgrade card tab: the suit's ten-star cards, one of which is fed into the suit's level.
class CardUpgradePage : public CardSuitPage {
 public:
  static constexpr int kAttrRows = 5;

  // One attribute row: the level's bonus, and whether the next level adds to it.
  struct AttrRow {
    AttrLine line;
    bool increases = false;
  };
  // At most five rows, one for each attribute that the level or the next one raises; the names
  // are those of that base profession.
  static std::vector<AttrRow> AttrRows(const Attribute& suit, double factor, double next_factor,
                                       int base_prof);

  using CardSuitPage::CardSuitPage;
  ~CardUpgradePage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;
  void OnSuitChosen() override;
  void FlushAttributes(double factor, double next_factor);
  void Choose(const HeShenStarRow& row, int position);

  Handle<GridScroll<HeShenLuoShuCardItemRender>> upgrade_grid_;
  Handle<BaseCell> upgrade_cell_;
  Handle<NumberBar> upgrade_capacity_;
  Handle<ProgressBar> jinjie_bar_;
  int upgrade_index_ = 1;
  int upgrade_itemid_ = 0;
  bool is_fresh_ = false;
};

}  // namespace corvanth
