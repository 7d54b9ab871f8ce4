#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/growth/appearance_suits/appearance_suits_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// A suit in the list: yellow once complete.
class AppearanceSuitsSelectItemRender : public UnmarkedRender<BubbleSuitEntry> {
 private:
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
};

// One part of the chosen suit: its item, greyed until active, and a stamp once it is.
class AppearanceSuitsFashionItemRender : public BaseRender<BubbleSuitPart> {
 public:
  void ShowSelectFrame(bool shown);

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
  Handle<Node> select_frame_;
};

// Lists the suits of bubble rims, shows the chosen suit's four parts and activates one.
class AppearanceSuitsView : public XuiBaseView {
 public:
  static constexpr int kCards = kBubbleSuitParts;
  // Choosing a suit chooses this card, the top-left one.
  static constexpr int kFirstCard = 2;

  explicit AppearanceSuitsView(AppearanceSuitsData& data);
  ~AppearanceSuitsView() override;

  void OnClickBtnActive() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void SelectSuit(const BubbleSuitEntry& entry);
  void FillCards();
  void SelectCard(int index);
  void FlushButtonAndLabels();

  AppearanceSuitsData& data_;
  Handle<ListView<AppearanceSuitsSelectItemRender>> list_;
  std::array<Handle<AppearanceSuitsFashionItemRender>, kCards> cards_;
  Handle<BaseCell> stuff_cell_;
  std::optional<int> suit_seq_;
  std::optional<BubbleSuitPart> part_;
  int select_index_ = kFirstCard;
  bool keeps_choice_ = false;
};

}  // namespace corvanth
