#pragma once

#include "base/text.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"

namespace corvanth {

// A title in a window, as it looks over a head. It fills its placeholder as far as its shape lets.
class TitleBadge : public Sprite {
 public:
  static constexpr bool kFillsPlaceholder = true;

  explicit TitleBadge(int title_id = 0) {
    SetFit(Fit::kContain);
    SetTitleId(title_id);
  }

  // 0 shows nothing.
  void SetTitleId(int title_id) {
    SetVisible(title_id > 0);
    if (title_id > 0) SetPicture(ResPath::GetTitle(Format("title_%d", title_id)));
  }
};

}  // namespace corvanth
