/*
 * Edits the guild's joining rule and its two entry thresholds, and sends them in one request.
 * Opening asks for the guild record, a flush copies that record into the radio and the buttons,
 * and saving sends what the window holds at that moment. Radio presses and keypad answers change
 * only the local mode and shown values, so a flush before the save puts the record's values back.
 * Radio positions start at 1 and joining rules at 0, hence the shifts by one.
 */
#include "features/social/guild/popups/guild_pop_setting.h"

#include "base/format.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/language.h"
#include "ui/controls/num_keypad.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

using namespace GuildSettingLimits;
namespace Model = GuildDataConst::GUILD_SETTING_MODEL;

constexpr int kModes = 3;

}  // namespace

GuildPopSetting::GuildPopSetting(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopSetting", "SettingTitle", "layout_pop_setting")),
      data_(data) {}

void GuildPopSetting::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  std::vector<ToggleButton*> toggles;
  for (int m = 1; m <= kModes; ++m) toggles.push_back(&Toggle(Format("toggle_%d_1", m)));
  RadioButton& radio = Radio("radio_setting");
  radio.SetToggleList(toggles);
  radio.SetSelectCallback([this](int position) { OnSelectMode(position); });
  OnClick("btn_min_level", [this] { OpenKeypad(level); });
  OnClick("btn_min_zhanli", [this] { OpenKeypad(zhanli); });
  OnClick("btn_save", [this] { OnClickSave(); });
  OnClick("btn_cancel", [this] { Close(); });
  // The thresholds start blank and locked; the first flush or radio press fills them from the
  // record.
  ShowThresholds(false, 0, 0);
}

void GuildPopSetting::OpenCallBack() {
  const int guild_id = data_.GUILDVO.guild_id;
  guild::SendGetGuildInfoReq(GuildDataConst::GUILD_INFO_TYPE::GUILD_INFO, guild_id);
}

void GuildPopSetting::OnFlush(const FlushRequests&, int) {
  // Rule 2 selects position 3. The clamp keeps a rule outside the known range on an existing
  // toggle: 5 becomes 6, then 3.
  const int position = std::clamp(data_.GUILDVO.applyfor_setup + 1, 1, kModes);
  Radio("radio_setting").ShowSelected(position);
  // Called directly, so the mode and the thresholds follow the record without relying on
  // ShowSelected to run the select callback.
  OnSelectMode(position);
}

void GuildPopSetting::OnSelectMode(int position) {
  mode_ = position;
  const bool automatic = position - 1 == Model::AUTOPASS;
  // The thresholds are read from the record at each selection, so leaving the automatic rule and
  // coming back drops keypad values that were not saved.
  ShowThresholds(automatic, ShownNeedLevel(data_.GUILDVO.applyfor_need_level),
                 ShownNeedCapability(data_.GUILDVO.applyfor_need_capability));
}

// The buttons hold the values that a save sends; for the other rules they are blank and locked.
void GuildPopSetting::ShowThresholds(bool editable, int level, int64_t capability) {
  shown_level_ = editable ? level : 0;
  shown_capability_ = editable ? capability : 0;
  PushButton& level_button = Button("btn_min_level");
  PushButton& power_button = Button("btn_min_zhanli");
  level_button.SetEnabled(editable);
  power_button.SetEnabled(editable);
  level_button.SetCaption(editable ? Format("%d", level) : "");
  power_button.SetCaption(editable ? Format("%d", capability) : "");
}

void GuildPopSetting::OpenKeypad(pop_num_model model) {
  const int64_t most = model == level ? kMostLevel : kMostCapability;
  const int64_t shown = model == level ? shown_level_ : shown_capability_;
  // The range starts at 0, not at the least threshold: a low number can be entered, and
  // OnKeypadValue then raises it with a notice.
  UntilClose() +=
      NumKeypad::Ask({.value = shown, .min = 0, .max = most, .on_ok = [this, model](int64_t value) {
                        OnKeypadValue(model, value);
                      }});
}

void GuildPopSetting::OnKeypadValue(pop_num_model model, int64_t value) {
  if (model == level) {
    if (value < kLeastLevel) {
      value = kLeastLevel;
      SysMsgCtrl::ErrorRemind(Lang("Guild", "MinLevel"));
    }
    shown_level_ = static_cast<int>(value);
    Button("btn_min_level").SetCaption(Format("%d", value));
    return;
  }
  if (value < kLeastCapability) {
    value = kLeastCapability;
    SysMsgCtrl::ErrorRemind(Lang("Guild", "MinCapability"));
  }
  shown_capability_ = value;
  Button("btn_min_zhanli").SetCaption(Format("%d", value));
}

void GuildPopSetting::OnClickSave() {
  const int guild_id = data_.GUILDVO.guild_id;
  // With id 0 there is no guild to set, so no request goes out.
  if (guild_id == 0) return;
  const int rule = mode_ - 1;
  const bool automatic = rule == Model::AUTOPASS;
  // Capability goes before level here, the reverse of ShowThresholds. Rules other than the
  // automatic one send 0 for both.
  GuildCtrl::SendSettingGuildReq(guild_id, rule, automatic ? shown_capability_ : 0,
                                 automatic ? shown_level_ : 0);
}

}  // namespace corvanth
