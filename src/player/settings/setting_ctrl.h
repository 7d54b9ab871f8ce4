#pragma once

#include <map>

#include "framework/base_controller.h"
#include "player/settings/setting_data.h"

namespace corvanth {

// Changes the role's settings, announces them, and has the server keep them.
class SettingCtrl : public BaseController, public Singleton<SettingCtrl> {
 public:
  SettingCtrl();

  bool GetSystemSetting(SETTING_TYPE type) const { return data_.IsOn(type); }
  void ChangeSetting(const std::map<SETTING_TYPE, bool>& changes);
  void ChangeGuaJiSetting(GUAJI_SETTING_TYPE type, bool on);

  static void SendChangeHotkeyReq(HOT_KEY key, uint32_t word);

 private:
  void OnHotkeyInfo(const SCHotkeyInfoAck& info);
  void Store(HOT_KEY key) const { SendChangeHotkeyReq(key, data_.GetDataByIndex(key)); }

  SettingData data_;
};

}  // namespace corvanth
