#pragma once

#include "features/commerce/exchange/exchange_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;

// One exchange kind in the title list: its item, title and description.
class ExchangeItemTitleRender : public BaseRender<ExchangeClientRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* cell_ = nullptr;
};

// One offer: the product, its material and score at the current multiple, the day's limit, how
// many exchanges are left before the cost rises, and the button that asks for one.
class ExchangeItemDetailRender : public BaseRender<ExchangeOffer> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* product_ = nullptr;
  BaseCell* material_ = nullptr;
  BaseCell* score_ = nullptr;
};

// The exchange window. Its page, chosen by whoever opens it, names the kinds in the title list
// and where the owned score is read: a field of the role on page 1, the treasure-hunt score on
// page 2.
class ExchangeView : public XuiBaseView {
 public:
  static constexpr int kFirstPage = 1;
  static constexpr int kTreasurePage = 2;
  static constexpr std::string_view kRecordKey = "convert_record_change";
  static constexpr std::string_view kScoreKey = "jifen";
  static constexpr FlushKey<int> kSelectIndex{"select_index"};

  explicit ExchangeView(const ExchangeData& data);

  // Selects the title row at that position, from 1, once the page has shown.
  void SelectTitle(int index) { Flush({kEveryTab}, kSelectIndex, index); }
  int CurConverType() const { return cur_conver_type_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void OnTitle(const ExchangeClientRow& row);
  void FlushScore();
  int64_t Owned(const ExchangeClientRow& row) const;

  const ExchangeData& data_;
  Handle<ListView<ExchangeItemTitleRender>> titles_;
  Handle<ListView<ExchangeItemDetailRender>> offers_;
  int cur_conver_type_ = 0;
  int page_ = kFirstPage;
  Token role_listener_;
};

}  // namespace corvanth
