#pragma once

#include "base/handle.h"
#include "features/social/marriage/love_card.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class MarryCardZuRender;
class NumberBar;

// A love card as its cell shows it.
struct LoveCardEntry {
  int card_id = 0;
  int level = 0;
};

// The love cards: four to a page, each raised a level at a time with three materials that the
// bosses drop; the chosen card's values now and at the next level.
class LoveCardPage : public TabPage {
 public:
  explicit LoveCardPage(LoveCard& cards) : cards_(cards) {}

  int CurrentCard() const { return card_id_; }
  int CurrentLevel() const { return level_; }
  void SelectCard(int card_id, int level);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  std::vector<LoveCardEntry> Entries() const;
  void OnHuaDongCallBack(int page);
  // Refills the cards, then draws the current one's details.
  void UpdateInfoByIdAndLevel();
  void ShowMaterials(const QingyuanCardRow& row, bool has_next);
  void ShowValues(std::string_view column, const QingyuanCardRow& row);
  // At the top level the one column and the level shown take the places of the hidden ones.
  void PlaceForTop(bool top);

  LoveCard& cards_;
  int card_id_ = 0;
  int level_ = 0;
  Handle<BaseGrid<MarryCardZuRender>> grid_;
  Handle<BaseCell> materials_[LoveCard::kMaterials];
  Handle<NumberBar> power_;
  Handle<NumberBar> level_now_;
  Handle<NumberBar> level_next_;
  // Where the layout puts each, as it loaded.
  Vec2 now_column_home_;
  Vec2 next_column_home_;
  Vec2 now_level_home_;
  Vec2 next_level_home_;
};

}  // namespace corvanth
