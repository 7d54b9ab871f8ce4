/*
 * Shows one module's row in the sweep list and sends its sweep request. CreateChild builds the
 * row's confirm dialog and binds the button, OnFlush fills the labels and picks the dialog's
 * words, and OnClickSaoDang either sends at once or asks first. The rows share one tick through
 * ask_, so an answer confirmed in one row spares the player the question in the others.
 */
#include "features/dungeons/mijing/mi_jing_sao_dang_item_render.h"

#include "base/format.h"
#include "features/dungeons/mijing/mijing_ctrl.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"

namespace corvanth {
namespace {

// The dialog's words, by the kind of module; other kinds keep the general warning.
std::optional<std::string> WarningOf(MiJingTipsMode mode) {
  switch (mode) {
    case MiJingTipsMode::kOpenTime:
      return Lang("MiJing", "task_saodang");
    case MiJingTipsMode::kNothing:
      return Lang("MiJing", "boss_saodang");
    case MiJingTipsMode::kFubenEntries:
      return Lang("MiJing", "fuben_saodang");
    case MiJingTipsMode::kActivityEntries:
      break;
  }
  return std::nullopt;
}

}  // namespace

// The row keeps a reference, so the owner of `ask` must outlive it.
MiJingSaoDangItemRender::MiJingSaoDangItemRender(MiJingSweepAsk& ask) : ask_(ask) {}

// Defined here because the header only declares Alert, and unique_ptr needs the full type to
// delete it.
MiJingSaoDangItemRender::~MiJingSaoDangItemRender() = default;

void MiJingSaoDangItemRender::CreateChild() {
  dialog_ = std::make_unique<Alert>(AlertOptions{.text = Lang("MiJing", "SaoDangWarn"),
                                                 .has_check_box = true,
                                                 .is_checked = ask_.is_nolonger_tips});
  OnClick("btn_saodang", [this] { OnClickSaoDang(); });
}

void MiJingSaoDangItemRender::OnFlush() {
  if (!HasData()) return;
  const MiJingSweepListRow& row = GetData();
  const MiJingSweepRow& cfg = row.cfg;
  Text("lbl_act_name").Set(cfg.module_name);
  Text("lbl_act_num").Set(Lang("MiJing", row.day_sweep_count >= 1 ? "IsSaoDang" : "NotSaoDang"));
  if (const std::optional<std::string> warning = WarningOf(cfg.tips_mode)) {
    dialog_->SetLableString(*warning);
  }
  Text("lbl_open_level").Set(Format("%d", cfg.limit_level));
  Text("lbl_spend").Set(Format("%d", cfg.sweep_need_goldbind) + Lang("MiJing", "BangYuan"));
  // Both conditions must hold: with a limit_level of 50 and a sweep_buy_count of 1, a role of
  // level 50 may sweep once, and after that the count of 1 turns the button off.
  Button("btn_saodang")
      .SetEnabled(RoleData::Level() >= cfg.limit_level &&
                  row.day_sweep_count < cfg.sweep_buy_count);
}

// Once the player has ticked "don't ask again" in any row, single sweeps go at once.
void MiJingSaoDangItemRender::OnClickSaoDang() {
  // Copied out now, so the dialog's answer still names this module if the row is given other data
  // meanwhile.
  const int module_type = GetData().cfg.module_type;
  if (ask_.is_nolonger_tips || dialog_->GetIsNolongerTips()) {
    ask_.is_nolonger_tips = true;
    MiJingCtrl::SendMijingSweep(module_type, 0);
    return;
  }
  dialog_->SetOkFunc([this, module_type] {
    // The tick reaches the other rows on OK, not when the box is ticked.
    if (dialog_->GetIsNolongerTips()) ask_.is_nolonger_tips = true;
    MiJingCtrl::SendMijingSweep(module_type, 0);
  });
  dialog_->Open();
}

}  // namespace corvanth
