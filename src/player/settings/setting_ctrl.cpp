/*
 * Keeps the settings words in step between the server, the stored data and the listeners. An
 * arriving message replaces the whole store and then announces each switch. A change made here is
 * applied first, announced second and sent last, and a switch that already had the wanted value is
 * neither announced nor sent.
 */
#include "player/settings/setting_ctrl.h"

namespace corvanth {
namespace {

template <typename Switch>
void AnnounceAll(const SettingData& data, const Event<Switch, bool>& event) {
  // Relies on the switches being numbered without gaps from 1 to kLast.
  for (int number = 1; number <= static_cast<int>(Switch::kLast); ++number) {
    const auto type = static_cast<Switch>(number);
    GlobalEventSystem::Fire(event, type, data.IsOn(type));
  }
}

}  // namespace

SettingCtrl::SettingCtrl() { RegisterProtocol(&SettingCtrl::OnHotkeyInfo); }

void SettingCtrl::OnHotkeyInfo(const SCHotkeyInfoAck& info) {
  // Words absent from the message then read as their defaults, not as earlier values.
  data_.Reset();
  for (const auto& [key, word] : info.words) data_.SetDataByIndex(static_cast<HOT_KEY>(key), word);
  AnnounceAll(data_, SettingEventType::SYSTEM_SETTING_CHANGE);
  AnnounceAll(data_, SettingEventType::GUAJI_SETTING_CHANGE);
}

void SettingCtrl::ChangeSetting(const std::map<SETTING_TYPE, bool>& changes) {
  bool changed = false;
  for (const auto& [type, on] : changes) {
    if (!data_.Switch(type, on)) continue;
    changed = true;
    Fire(SettingEventType::SYSTEM_SETTING_CHANGE, type, on);
  }
  // One send covers the whole map, since these switches share one word.
  if (changed) Store(HOT_KEY::SYS_SETTING);
}

void SettingCtrl::ChangeGuaJiSetting(GUAJI_SETTING_TYPE type, bool on) {
  if (!data_.Switch(type, on)) return;
  Fire(SettingEventType::GUAJI_SETTING_CHANGE, type, on);
  Store(HOT_KEY::GUAJI_SETTING);
}

void SettingCtrl::SendChangeHotkeyReq(HOT_KEY key, uint32_t word) {
  Send(CSChangeHotkeyReq{.index = key, .word = word});
}

REGISTER_CONTROLLER(SettingCtrl);

}  // namespace corvanth
