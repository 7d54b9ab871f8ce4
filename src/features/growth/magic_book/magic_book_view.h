#pragma once

#include "features/growth/magic_book/magic_book_data.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The classic books on their own: the study and worn-books pages outside the trigram window. No
// control of the game opens it; its route does.
class MagicBookView : public TabbedView {
 public:
  static constexpr int XF = 1;
  static constexpr int JJ = 2;

  explicit MagicBookView(MagicBookData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
