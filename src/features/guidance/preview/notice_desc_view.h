#pragma once

#include "base/singleton.h"
#include "features/guidance/preview/notice_table.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Describes a coming feature, and counts the levels until it opens.
class NoticeDescView : public XuiBaseView, public Singleton<NoticeDescView> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[NoticeDescView] attempt to create singleton twice!";

  NoticeDescView();

  void SetFunNoticeData(NoticeRow row);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason reason) override;

  NoticeRow row_;
};

}  // namespace corvanth
