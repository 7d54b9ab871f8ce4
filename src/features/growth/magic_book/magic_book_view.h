#pragma once

#include "features/growth/magic_book/magic_book_data.h"
#include "framework/constants/tab_index.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The classic books on their own: the study and worn-books pages outside the trigram window. No
// control of the game opens it; its route does.
class MagicBookView : public TabbedView {
 public:
  // The tab ids of the classics' own names, so that a route by either name lands on its page.
  static constexpr int XF = TabIndex::TabOf(TabIndex::magic_book_xinfa);
  static constexpr int JJ = TabIndex::TabOf(TabIndex::magic_book_jingjie);

  explicit MagicBookView(MagicBookData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
