#pragma once

#include <memory>

#include "features/events/bizuo/bizuo_data.h"
#include "ui/controls/alert.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Work left undone yesterday: the activeness missed and the gold that finds it back.
class FindWorkItemRender : public UnmarkedRender<BiZuoWorkItem> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  int64_t cost_ = 0;  // As last shown.
};

// Yesterday's missed work, found back a row at a time or all at once. The server decides
// whether the gold is there. As a framed window it sounds on opening.
class BiZuoFindView : public XuiBaseView {
 public:
  BiZuoFindView();

  // The dialog of a single row, made on first use and shared by all of them.
  Alert& CreateAlert1();
  void AskFindOne(const BiZuoWorkItem& row, int64_t cost);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void OnFindAll();

  Handle<ListView<FindWorkItemRender>> list_;
  std::unique_ptr<Alert> find_one_;
  std::unique_ptr<Alert> find_all_;
};

}  // namespace corvanth
