#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/server_activity/hall/act_page_bases.h"
#include "protocol/common_struct.h"

namespace corvanth {

class BaseCell;

// A page whose materials the bag's synthesis makes into the event's prize: the two materials held
// against those needed (green once enough), the prize, the count to make (1 again at every
// refresh), a button that takes the most the bag allows, one that makes them and one that sends
// the role off to hunt for more. The counts follow the bag.
class ActSynthesisPage : public ActBaseView {
 public:
  static constexpr int kMaterials = 2;
  static constexpr int kCountFont = 22;

  // The layout's names for the materials' count texts ("...%d", from 1) and the count to make.
  struct Names {
    std::string_view count_text;
    std::string_view count_label;
  };

  void RefreshView(std::string_view flush_param) override;
  int64_t MaxNum() const { return num_; }

 protected:
  ActSynthesisPage(const OperatorPageArgs& args, std::string_view layout, Names names);
  // The event's prize; none until its rows say.
  virtual std::optional<ItemDataWrapper> Prize() const = 0;

 private:
  void OnClickMaxCount();
  static void OnClickJiSha();
  void OnClickHeCheng() const;

  Names names_;
  Handle<BaseCell> material_cells_[kMaterials];
  Handle<BaseCell> prize_cell_;
  std::optional<int> product_id_;  // None before a refresh found the prize.
  int64_t num_ = 0;                // The count to make.
  Token bag_;
};

}  // namespace corvanth
