#pragma once

#include "features/guidance/popups/guide_popups.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ModelAnimate;

// Shows off a newly gained look for a few seconds, while automatic tasking waits.
class NoticeTwoView : public XuiBaseView {
 public:
  NoticeTwoView();

  void SetData(NoticeTwoData data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void OnCloseHander();

  NoticeTwoData data_;
  Handle<ModelAnimate> model_;
};

}  // namespace corvanth
