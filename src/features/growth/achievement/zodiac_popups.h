#pragma once

#include "base/handle.h"
#include "features/growth/achievement/zodiac_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// A zodiac pop-up: modal, closed by a tap anywhere, redrawn whenever it shows.
class ZodiacPopup : public XuiBaseView {
 public:
  ZodiacPopup(std::string name, std::string layout, const ZodiacState& data);

 protected:
  void ShowIndexCallBack(int) override { Flush(); }

  const ZodiacState& data_;
};

// What all twelve signs add at their levels with the suit reached, and the equipment's power.
class ShengXiaoAttrView : public ZodiacPopup {
 public:
  explicit ShengXiaoAttrView(const ZodiacState& data);

 private:
  void OnFlush(const FlushRequests& requests, int index) override;
};

// The sign suits: the tier the lowest sign level has reached and the next one.
class TaoZhuangEffectTip : public ZodiacPopup {
 public:
  explicit TaoZhuangEffectTip(const ZodiacState& data);

 private:
  void OnFlush(const FlushRequests& requests, int index) override;
};

// One sign's star soul: what it holds now, what its next step adds and costs.
class StarSoulTipView : public ZodiacPopup {
 public:
  explicit StarSoulTipView(const ZodiacState& data);
  ~StarSoulTipView() override;

  // The sign shown, 1-12.
  void SetIndex(int index) { index_ = index; }
  int Index() const { return index_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override { cell_ = {}; }
  void OnFlush(const FlushRequests& requests, int index) override;

  Handle<BaseCell> cell_;
  int index_ = 1;
};

// All star souls together, with the extra tier their lowest level reaches.
class StarSoulTotalAttrTip : public ZodiacPopup {
 public:
  explicit StarSoulTotalAttrTip(const ZodiacState& data);

 private:
  void OnFlush(const FlushRequests& requests, int index) override;
};

// The prizes of the last draw, the rare ones marked.
class ShengXiaoXunBaoBag : public ZodiacPopup {
 public:
  explicit ShengXiaoXunBaoBag(const ZodiacState& data);
  ~ShengXiaoXunBaoBag() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override { prizes_ = {}; }
  void OnFlush(const FlushRequests& requests, int index) override;

  Handle<ListView<ItemDataWrapper>> prizes_;
};

// Positive attributes, one a line, for the zodiac's rich texts.
std::string ZodiacAttrLines(const Attribute& attribute);

}  // namespace corvanth
