/*
 * Collects a name and a way of paying, then asks the server to found a guild. The payment mode
 * lives in create_model_, written by the radio buttons and by SelectCostIndex, and outlasts a
 * closing, while the name box is emptied at each showing. OnClickCreate checks the name first and
 * sends the request only if it passes.
 */
#include "features/social/guild/popups/guild_pop_create.h"

#include "base/format.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "protocol/knapsack.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/edit_checks.h"

namespace corvanth {
namespace {

constexpr int kNameUnits = 12;  // Display units the name box keeps.
constexpr int kPlanTexts = 3;
constexpr float kPlanFont = 20;

// The bag index of the founding token, or -1 when the bag holds none.
int TokenIndex(const GuildData& data) {
  const int token = data.Config().other_config.create_item_id;
  const int index = ItemData::Instance().GetItemIndex(token);
  // Every index that is not a bag index becomes -1, so callers have a single value for "not
  // found".
  return IsBagIndex(index) ? index : -1;
}

}  // namespace

GuildPopCreate::GuildPopCreate(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopCreate", "CreateTitle", "layout_pop_create")),
      data_(data) {}

void GuildPopCreate::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  EditBox& name = Edit("edit_name_1");
  // The capture refers to the edit box itself, not to a local copy, so it stays valid after this
  // method returns for as long as the box exists.
  name.SetOnReturn([&name] { ExamineEditNameNum(name, kNameUnits); });
  for (int i = 1; i <= kPlanTexts; ++i) {
    const std::string placeholder = Format("ph_plan%d", i);
    // A layout may hold fewer than three plan texts; a missing placeholder is skipped. For i = 2
    // the pair is ph_plan2 and CreateGuildText2.
    if (!FindNode(placeholder)) continue;
    Place<RichText>(placeholder, Lang("Guild", Format("CreateGuildText%d", i)),
                    GuildPopRichStyle(kPlanFont));
  }
  RadioButton& modes = Radio("radio_create_mode");
  modes.SetToggleList({&Toggle("toggle_1_1"), &Toggle("toggle_2_1")});
  modes.SetSelectCallback([this](int index) { create_model_ = index; });
  // Shows the mode already held, which SelectCostIndex may have set before the layout was loaded.
  modes.ShowSelected(create_model_);
  OnClick("btn_create_guild", [this] { OnClickCreate(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void GuildPopCreate::ShowIndexCallBack(int) {
  EditBox& name = Edit("edit_name_1");
  name.SetText("");
  name.SetPlaceholder(Lang("Guild", "ShuRuXianMengMingZi"));
  Radio("radio_create_mode").ShowSelected(create_model_);
}

void GuildPopCreate::SelectCostIndex(int mode) {
  // An unknown mode is ignored: with coin current, a call with 3 leaves coin selected.
  if (mode != create_model::coin && mode != create_model::jianmengling) return;
  create_model_ = mode;
  // The radio exists only after loading; until then the mode is just remembered.
  if (IsLoaded()) Radio("radio_create_mode").ShowSelected(mode);
}

void GuildPopCreate::OnClickCreate() {
  const std::string name = Edit("edit_name_1").GetText();
  const GuildNameCheck check = CheckGuildName(name);
  if (check == GuildNameCheck::kEmpty) {
    // An empty name gets an alert with one button; the other refusals get a passing reminder. All
    // of them return before anything is sent.
    UntilClose() += Alert::Ask({.text = Lang("Guild", "NeedInputGuildName"), .only_ok = true});
    return;
  }
  if (check == GuildNameCheck::kTooLong)
    return SysMsgCtrl::ErrorRemind(Lang("Guild", "GuildNameMaxLen"));
  if (check == GuildNameCheck::kIllegal)
    return SysMsgCtrl::ErrorRemind(Lang("Common", "IllegalContent"));
  // The bag is searched only in token mode; coin sends index 0.
  const int index = create_model_ == create_model::jianmengling ? TokenIndex(data_) : 0;
  GuildCtrl::SendCreateGuildReq(name, create_model_, index, Lang("Guild", "EmptyNotice"));
}

}  // namespace corvanth
