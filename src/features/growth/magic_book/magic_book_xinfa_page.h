#pragma once

#include <map>
#include <optional>

#include "base/geometry.h"
#include "base/handle.h"
#include "features/growth/magic_book/magic_book_data.h"
#include "features/growth/magic_book/magic_book_item_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class ProgressBar;

// The highest grade picture lit: where the ready effect stands.
struct LitGradePicture {
  Size size;
  int grade = 0;
  int stage = 1;
};

// Where the ready effect stands in a panel of that size, for a level of `grades` grades. The
// grades are laid in two rows, three at stage 4; with no picture, or no grades, it takes the
// panel's centre, 50 below.
Vec2 ReadyEffectPosition(const std::optional<LitGradePicture>& picture, int grades, Size panel);

// The cultivation tab of the trigram window: every book, and the selected book's next step.
class MagicBookXinfaPage : public TabPage {
 public:
  explicit MagicBookXinfaPage(MagicBookData& data) : data_(data) {}

  std::optional<int> SelectedBook() const { return curr_book_index_; }

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void OnClickUpdateCell();
  void OnClickItemCell(const DianjiRecord& book);
  void FlushNeixi(int64_t neixi);
  void FlushRank();
  // `lit` is the grade picture remembered by whoever draws the panel; it follows what is lit.
  void FlushSelectedBook(const DianjiRecord& book, std::optional<int64_t> neixi,
                         std::optional<LitGradePicture>& lit);
  void FlushCost(const DianjiLevelRow* step, int64_t neixi);
  void NeixiJinJieEffect(bool shown, int grades, const std::optional<LitGradePicture>& lit);
  // The list row, of three books, that holds the book; -1 when it is not listed.
  int RowOf(int dianji_id) const;

  MagicBookData& data_;
  Handle<ListView<MagicBookItemRender>> book_reward_list_;
  Handle<ProgressBar> progressbar_;
  Handle<AnimateSprite> update_effect_;
  std::optional<int> curr_book_index_;
  // Updates keep one picture for the tab; a tap keeps the one of the tapped book's row.
  std::optional<LitGradePicture> lit_picture_;
  std::map<int, std::optional<LitGradePicture>> row_pictures_;
  bool flush_index_ = true;
};

}  // namespace corvanth
