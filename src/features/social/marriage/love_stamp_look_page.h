#pragma once

#include <optional>

#include "base/handle.h"
#include "features/social/marriage/love_stamp.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;

// An appearance of the list: its picture, name and rank. The chosen one is marked by its plate and
// its white name alone.
class LoveStampLookItem : public UnmarkedRender<LoveStampImgRow> {
 public:
  explicit LoveStampLookItem(const LoveStamp& stamp) : stamp_(stamp) {}

 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void ShowChosen(bool chosen);

  const LoveStamp& stamp_;
};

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
  Handle<ListView<LoveStampLookItem>> list_;
  std::optional<LoveStampImgRow> data_;
  Handle<AnimateSprite> preview_;
};

}  // namespace corvanth
