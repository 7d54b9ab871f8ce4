#pragma once

#include <vector>

#include "base/singleton.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A stack of offers to use or wear new items, the newest on top, each for a few seconds.
// Closing it drops only the offer that it shows.
class KeyUseView : public XuiBaseView, public Singleton<KeyUseView> {
 public:
  static constexpr const char* kSecondCopyLog = "[KeyUseView] Attemp to create a singleton twice !";

  KeyUseView();

  // An item that is on offer already is ignored.
  void AddItem(ItemOffer offer);
  // Ends the shown offer, accepted or unanswered.
  void ClickHandler(bool is_clicked);
  std::optional<Vec2> GetItemCelloWorldPos() const;
  // The use button of the shown offer, pressed as the player would press it.
  std::optional<GuideTarget> GetGuideUI() const;

  // Using such an item only leads to a window, and they are not offered again for a while.
  static bool OpensWindow(const ItemConfig& config);
  bool HoldsBackWindowItems() const;

  // Both refuse when the grid has come to hold something else.
  static void ReqUseItem(int index, int item_id, int64_t num, int64_t gold_price);
  static void ReqUseEquip(int index, int item_id, int equip_index, int64_t gold_price);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void UpdateShow();
  void ShowOffer(const ItemOffer& offer);
  void Accept(const ItemOffer& offer, const ItemConfig& config);

  std::vector<ItemOffer> item_list_;
  double min_surplus_time_ = 0;
  Token count_down_;
  Token on_closed_;
};

}  // namespace corvanth
