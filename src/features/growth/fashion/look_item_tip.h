#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/common/tips/item_tip_parts.h"
#include "protocol/attribute.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

struct GuideTarget;

// The tip of a look rather than of a bag item: the look's item named at a level, the level it
// needs, the look's score and what it adds. Its one button closes it; any tap does too.
class LookItemTip : public XuiBaseView {
 public:
  // What a look adds, its power and the line that names its kind.
  struct LookContent {
    Attribute attributes;
    int64_t power = 0;
    std::string type_line;
  };

  static constexpr int kButtons = 4;
  // A line of the attribute list above the one before, the first lowest.
  static constexpr float kLinePitch = 25;

  explicit LookItemTip(std::string view_name);

  // The button tags that a tip opened from there shows.
  static std::vector<ItemTipOrigin> GetOperationLabelByType(ItemTipOrigin origin);
  // The tag of the button pressed last.
  std::optional<ItemTipOrigin> HandleType() const { return handle_type_; }
  void OperationClickHandler(int button);
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name);

 protected:
  void OpenWith(ItemTipOrigin origin);

  // The item whose name, colour and level requirement the tip shows; null leaves it empty.
  virtual const ItemConfig* ShownItem() const = 0;
  virtual int ShownLevel() const = 0;
  // The item that must be known for the button to close the tip; nothing without a record.
  virtual std::optional<int> RecordItemId() const = 0;
  virtual void PlaceCell() = 0;
  virtual void FillCell() = 0;
  // Nothing leaves the tip at its level line.
  virtual std::optional<LookContent> ContentOf() const = 0;
  // At release the tip forgets what it showed.
  virtual void ForgetRecord() = 0;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override { Flush(index); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void ShowTipContent();
  void ParsePetEquip(const ItemConfig& item);
  void ShowSellViewState();
  void ShowButtons();
  void ShowAttrList(const Attribute& attributes);
  void RestUi();

  ItemTipOrigin origin_ = ItemTipOrigin::FROM_NORMAL;
  std::vector<ItemTipOrigin> button_tags_;
  std::optional<ItemTipOrigin> handle_type_;
};

}  // namespace corvanth
