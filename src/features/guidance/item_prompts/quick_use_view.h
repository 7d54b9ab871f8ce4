#pragma once

#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Offers to use a whole stack, and waits for the answer.
class QuickUseView : public XuiBaseView, public Singleton<QuickUseView> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[QuickUseView] Attemp to create a singleton twice !";

  QuickUseView();

  void SetData(int item_id, int index);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  int64_t Count() const;

  int item_id_ = -1;
  int index_ = -1;
};

}  // namespace corvanth
