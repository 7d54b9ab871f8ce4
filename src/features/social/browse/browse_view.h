#pragma once

#include <optional>
#include <string>

#include "base/handle.h"
#include "features/social/browse/browse_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class GrowthLineSlots;
class ModelAnimate;
class NumberBar;
class RoleDisplay;

// One line of an attribute list: its name and value, and what the next level adds.
struct BrowseAttrRow {
  std::string attr_name;
  int64_t attr_value = 0;
  int64_t next_value = 0;
};

// The profile window: another player's attributes, gear and social lines on the first page, and
// one advancement line on each of the other five. It only reads the browsed record.
class BrowseView : public TabbedView {
 public:
  explicit BrowseView(BrowseData& data);

  // At the page given, else at the page shown last.
  void OpenOn(std::optional<int> page);
  void FlushAllPages();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void ReleaseCallBack() override;
  BrowseData& data_;
};

// The first page: name, level, guild, spouse and master, VIP and power, the worn pieces, the
// model and the attribute grid.
// The browsed role's head picture, large.
class BrowseHeadView : public XuiBaseView {
 public:
  explicit BrowseHeadView(BrowseData& data);

 private:
  void OnFlush(const FlushRequests&, int) override;
  void ReleaseCallBack() override;

  BrowseData& data_;
};

class BrowseAttrPage : public TabPage {
 public:
  explicit BrowseAttrPage(std::reference_wrapper<BrowseData> data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;

  BrowseData& data_;
  Handle<NumberBar> power_;
  Handle<NumberBar> vip_;
  Handle<RoleDisplay> display_;
  Handle<ListView<BrowseAttrRow>> attrs_;
  std::vector<Handle<BaseCell>> cells_;
  Handle<BaseCell> imp_;
};

// Pages 2 to 6: one advancement line's grade or level, total attributes with the next level's
// gains, its power and the pills used.
class BrowseAdvancedPage : public TabPage {
 public:
  explicit BrowseAdvancedPage(std::reference_wrapper<BrowseData> data);
  ~BrowseAdvancedPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushModel(int line_type, const BrowseLook& look);
  void FlushSlots(int line_type, const BrowseLine& line);

  BrowseData& data_;
  Handle<NumberBar> power_;
  // The mount lines' attributes and the upgrade lines', each in its own panel: one shows at a
  // time.
  Handle<ListView<BrowseAttrRow>> mount_attrs_;
  Handle<ListView<BrowseAttrRow>> upgrade_attrs_;
  Handle<ModelAnimate> model_;
  // The mount lines' slots and the upgrade lines', in the same places: one kind shows at a time.
  std::unique_ptr<GrowthLineSlots> mount_slots_;
  std::unique_ptr<GrowthLineSlots> upgrade_slots_;
};

}  // namespace corvanth
