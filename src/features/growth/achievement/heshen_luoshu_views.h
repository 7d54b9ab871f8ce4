#pragma once

#include "base/handle.h"
#include "features/growth/achievement/card_collection_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// The suit's bonus tiers, reached and next, or the suit's total attributes.
class HeShenLuoShuAttrView : public XuiBaseView {
 public:
  explicit HeShenLuoShuAttrView(const CardCollectionState& data);
  ~HeShenLuoShuAttrView() override;

  // A tier row's attributes, or a total attribute set's: the two are listed in different orders.
  enum class AttrForm { kRow, kSet };

  // One line per positive attribute, in the pop-up's order for its form: " + value" in green.
  // Plain attack reads as magic attack for the professions that fight with magic.
  static std::string UpdataStar(const Attribute& attribute, AttrForm form);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;

  const CardCollectionState& data_;
};

// One card: its star level, the cost of its next step, what it adds now and next, and the
// button that activates or advances it. The server's answer redraws it.
class HeShenLuoShuItemView : public XuiBaseView {
 public:
  static constexpr int kAttrRows = 3;

  explicit HeShenLuoShuItemView(const CardCollectionState& data);
  ~HeShenLuoShuItemView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override { cell_ = {}; }
  void OnClickActive() const;
  const HeShenStarRow* Card() const;

  const CardCollectionState& data_;
  Handle<BaseCell> cell_;
  std::vector<HeShenStarRow> current_;
  std::vector<HeShenStarRow> next_;
  int select_index_ = 0;  // The model's card position at the last refresh; the button acts on it.
};

}  // namespace corvanth
