#pragma once

#include "ui/layout/xui.h"

namespace corvanth {

class ModelAnimate;
struct NoticeRow;

// The HUD's card for what comes next. A tap on it tells more. It is one of the HUD's parts, which
// the HUD makes and ends with itself; nothing looks it up by an instance, so it keeps none and has
// no second copy to report. Its slot fades it with the main buttons and hides it where the common
// world's card may not show. The card offers no fade of its own apart from the panel's, and no tap
// that opens the level-up prompt with its row: nothing would call either.
class NoticeView : public LayoutPanel {
 public:
  NoticeView();

 private:
  static void OnClickOpenFunDesc(int kind);
  void Flush();
  void ShowIcon(const NoticeRow& row);
  void ShowModel(const NoticeRow& row);

  ModelAnimate& model_;
};

// One line on the HUD that says where the publishing channel's players meet, if it has such a
// place. It stands for as long as the HUD does: the switch that could hide it needs a menu flag
// that is never set, so it could only ever answer "shown", and it has no caller besides.
class ContactGroupLine : public LayoutPanel {
 public:
  ContactGroupLine();
};

}  // namespace corvanth
