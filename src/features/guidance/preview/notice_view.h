#pragma once

#include "ui/layout/xui.h"

namespace corvanth {

class ModelAnimate;
struct NoticeRow;

// The HUD's card for what comes next. A tap on it tells more. It is one of the HUD's parts, which
// the HUD makes and ends with itself; nothing looks it up by an instance, so it keeps none and has
// no second copy to report.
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
// place.
class ContactGroupLine : public LayoutPanel {
 public:
  ContactGroupLine();
};

}  // namespace corvanth
