#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The chat cosmetics window: gold text, big faces and bubbles.
class ChatWinView : public TabbedView {
 public:
  ChatWinView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
};

}  // namespace corvanth
