#pragma once

#include <optional>

#include "base/handle.h"
#include "features/social/marriage/love_stamp.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;

// The love stamp's appearances: each level unlocks one, and the role wears the one chosen.
class LoveStampLookPage : public TabPage {
 public:
  explicit LoveStampLookPage(LoveStamp& stamp) : stamp_(stamp) {}

  void SelectPListItemCallBack(const LoveStampImgRow& row);
  void OnClickBtnHuanhua() const;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;

  LoveStamp& stamp_;
  Handle<ListView<LoveStampImgRow>> list_;
  std::optional<LoveStampImgRow> data_;
  Handle<AnimateSprite> preview_;
};

}  // namespace corvanth
