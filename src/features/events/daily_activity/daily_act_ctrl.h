#pragma once

#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/daily_activity/zhuxie_follow.h"
#include "framework/base_controller.h"

namespace corvanth {

// The day's scene activities: it keeps what their messages say in the daily model, and builds demon
// slaying's follow panel in its scene.
class DailyActCtrl : public BaseController, public Singleton<DailyActCtrl> {
 public:
  DailyActCtrl();

  // The scene of demon slaying builds the panel on entering and destroys it on leaving.
  void OpenZhuXieFollow() { zhuxie_follow_.Init(); }
  void UpdataZhuXieFollow() { zhuxie_follow_.FlushZhuXieFollowView(); }
  void CloseZhuXieFollow() { zhuxie_follow_.DestroyTaskView(); }

 private:
  void OnZhuxieSceneInfo(const SCZhuxieSceneInfo& message);

  DailyActivityData data_;
  ZhuXieFollow zhuxie_follow_;
};

}  // namespace corvanth
