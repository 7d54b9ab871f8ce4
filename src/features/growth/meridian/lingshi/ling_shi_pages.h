#pragma once

#include "base/handle.h"
#include "features/growth/meridian/lingshi/ling_shi_data.h"
#include "framework/constants/tab_index.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class AttrList;
class BaseCell;
class NumberBar;

// What the crystal pages share while the window lives: the chosen crystal and exchange entry, both
// positions from 1, and the skill chosen on the skill page.
struct LingShiPageState {
  int select_shuijing_index = 1;  // The crystal id is one less.
  int stuff_item_index = 1;       // The entry's index is one less.
  int skill_type = LingShiData::kSkillTypes;
};

// The role's crystals, at the left of the promotion and the skill pages. Choosing one redraws
// both pages, and an open skill tip follows the choice.
class CrystalList {
 public:
  CrystalList(const LingShiData& data, LingShiPageState& state) : data_(data), state_(state) {}

  void Build(const LayoutNodes& page, TabbedView& window);
  // A list built again after the window's release starts from its first crystal.
  void Release() {
    item_list_view_ = {};
    state_.select_shuijing_index = 1;
  }
  void FlushLingShiLeftView();
  void OnItemListCallBack(int position);

 private:
  const LingShiData& data_;
  LingShiPageState& state_;
  TabbedView* window_ = nullptr;
  Handle<ListView<ShuijingEntry>> item_list_view_;
};

// One exchange entry: its item and name.
class ExchangeListRender : public BaseRender<ShuijingExchangeRow> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<BaseCell> cell_;
};

// The promotion page: the list of the role's crystals at the left, and the chosen one's
// attributes with the next level's gain, raised a level for its material.
class LingShiPromotionPage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_lingshi_sj);

  LingShiPromotionPage(LingShiData& data, LingShiPageState& state)
      : data_(data), state_(state), crystals_(data, state) {}

  void OnItemListCallBack(int position) { crystals_.OnItemListCallBack(position); }
  void OnPromotionBtn();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushLingShiTab1View();
  int Crystal() const { return state_.select_shuijing_index - 1; }

  LingShiData& data_;
  LingShiPageState& state_;
  CrystalList crystals_;
  Handle<BaseCell> stuff_cell_;
  Handle<AttrList> attrs_;
  Handle<NumberBar> power_;
  Handle<AnimateSprite> glow_;
};

// The exchange page: crystal score buys the chosen entry's item, up to 99 at a time.
class LingShiExchangePage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_lingshi_dh);
  static constexpr int kMostExchanged = 99;

  LingShiExchangePage(LingShiData& data, LingShiPageState& state) : data_(data), state_(state) {}

  void SelectShuiJingExchangeCallBack(int position);
  void OnClickEnterNumber(int64_t count);
  void OnExchangeBtn();
  int CashNumber() const { return cash_number_; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void FlushLingShiTab3View();
  void FlushScore(const ShuijingExchangeRow& row);
  void OnClickOpenExchangeKeboard();

  LingShiData& data_;
  LingShiPageState& state_;
  int cash_number_ = 1;
  Handle<GridScroll<ExchangeListRender>> grid_;
  Handle<BaseCell> detail_cell_;
  Token keypad_;
};

}  // namespace corvanth
