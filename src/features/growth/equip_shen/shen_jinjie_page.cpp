/*
 * Draws the selected part beside a copy of it one grade up, with the blessing and the cost of that
 * step, and passes both advance buttons on to the object behind view_.JinJie(). A full flush, an
 * equipment change or a bag change leads to FlushJinJiehView, which asks the view for the part and
 * hands it to FlushGrades. The page stores no part itself, and the blessing shown last lives in
 * view_.bless_base. Button state comes from the redraw and from the buttons_enabled signal, both
 * through SetJinJieButtonEnabled.
 */
#include "features/growth/equip_shen/shen_jinjie_page.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/growth/equip_shen/equipment_shen_view.h"
#include "features/growth/equip_shen/shen_attr_text.h"
#include "features/growth/equip_shen/shen_auto_jinjie.h"
#include "features/growth/equip_shen/shen_equip_cell.h"
#include "framework/language.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr double kBarSeconds = 2;
constexpr int kBarTailEffect = 3047;

}  // namespace

void ShenJinJiePage::LoadCallBack() {
  progress_ = Place<ProgressBar>("ph_jj_progress");
  progress_->SetTotalTime(kBarSeconds);
  progress_->SetTailEffect(kBarTailEffect);
  cell_now_ = ShenPageParts::PlacePartCell(*this, "ph_jj_cell_now", true);
  cell_next_ = ShenPageParts::PlacePartCell(*this, "ph_jj_cell_next");
  stuff_cell_ = Place<BaseCell>("ph_jj_stuff");
  ShenAutoJinJie& jinjie = view_.JinJie();
  OnClick("btn_jj", [&jinjie] { jinjie.OnShenzhuangJinjie(false); });
  OnClick("btn_jj_auto", [this] { OnAutoJinJieHandler(); });
  // The callback holds `this`, so the connection is tied to the page's release.
  UntilRelease() +=
      jinjie.buttons_enabled.Connect([this](bool enabled) { SetJinJieButtonEnabled(enabled); });
}

void ShenJinJiePage::ShowIndexCallBack() {
  UntilHidden() += ShenPageParts::WatchBag([this] { FlushJinJiehView(); });
}

void ShenJinJiePage::OnFlush(const FlushRequests& requests) {
  if (requests.All() || requests.Has(kFlushEquipChange)) FlushJinJiehView();
  // Whatever the keys: the gain floats once for every rise of the blessing.
  ShowFloatingText();
  // Then the new list's reselection of the cell, which the window leaves to this page.
  if (requests.Has(kFlushEquipChange)) view_.ReselectBlessBase();
}

void ShenJinJiePage::SetJinJieButtonEnabled(bool enabled) {
  // A call that comes while the page is hidden is dropped, not remembered. The next visible redraw
  // sets the buttons again, except while automatic advance runs below the last grade.
  if (!Root().IsVisible()) return;
  Button("btn_jj").SetEnabled(enabled);
  Button("btn_jj_auto").SetEnabled(enabled);
}

void ShenJinJiePage::SetButtonCaptions(bool at_last_grade) {
  Button("btn_jj").SetCaption(at_last_grade ? Lang("Common", "MaxGrade")
                                            : Lang("EquipShen", "JinJie"));
  Button("btn_jj_auto")
      .SetCaption(at_last_grade ? Lang("Common", "MaxGrade") : Lang("EquipShen", "AutoJinJie"));
}

void ShenJinJiePage::FlushJinJiehView() {
  const std::optional<ShenZhuangPart> part = view_.SelectedPart();
  if (!part) return;
  // A redraw that nobody sees ends automatic advance.
  if (!Root().IsVisible() || !view_.IsOpen()) view_.JinJie().End();
  FlushGrades(*part);
}

// A missing row for the next grade is what marks the last grade; no maximum is compared.
void ShenJinJiePage::FlushGrades(const ShenZhuangPart& part) {
  const EquipmentShenData& data = view_.Data();
  const ShenJinjieRow* now = data.GetShenzhuangJinJieCfg(part.index, part.grade);
  const int next_grade = ShenNextOf(part.grade);
  const ShenJinjieRow* next = data.GetShenzhuangJinJieCfg(part.index, next_grade);
  // Only the grade differs in the copy, so the preview cell keeps the part's level and infusion.
  ShenZhuangPart next_part = part;
  next_part.grade = next_grade;
  cell_now_->SetPart(part);
  cell_next_->SetPart(next_part);
  Rich("rich_jj_attr_now").Set(ShenPageAttrText(now, "ZWSX"));
  Rich("rich_jj_attr_next").Set(ShenPageAttrText(next, "DJYM"));

  const bool at_last_grade = next == nullptr;
  SetButtonCaptions(at_last_grade);
  if (at_last_grade) {
    SetJinJieButtonEnabled(false);
    Text("lbl_jj_progress").Set("");
    progress_->SetPercent(100);
  } else if (!view_.JinJie().IsAuto()) {
    // During automatic advance the buttons are left as buttons_enabled last set them; enabling
    // them here would undo that at each redraw.
    SetJinJieButtonEnabled(true);
  }

  if (now) {
    ShenPageParts::SetQualityName(Text("lbl_jj_name_now"), now->grade_name, part.grade);
    ShenPageParts::SetQualityName(Text("lbl_jj_head_now"),
                                  Lang("EquipShen", "GradeAttrs", now->grade), part.grade);
  } else {
    Text("lbl_jj_name_now").Set("");
    Text("lbl_jj_head_now").Set(Lang("EquipShen", "GradeNone"));
    // This 0 lasts only when there is no next row either; otherwise the end of the method sets the
    // real progress.
    progress_->SetPercent(0);
  }

  Label& count = Text("lbl_jj_stuff_num");
  if (!next) {
    ShenPageParts::ClearStuff(*stuff_cell_, count);
    Text("lbl_jj_name_next").Set(Lang("EquipShen", "GradeTop"));
    Text("lbl_jj_head_next").Set(Lang("EquipShen", "GradeTopHead"));
    return;
  }
  ShenPageParts::SetQualityName(Text("lbl_jj_name_next"), next->grade_name, next_grade);
  ShenPageParts::SetQualityName(Text("lbl_jj_head_next"),
                                Lang("EquipShen", "GradeAttrs", next_grade), next_grade);
  ShenPageParts::ShowStuff(*stuff_cell_, count, next->stuff_id, next->stuff_num);
  Text("lbl_jj_progress").Set(Format("%d/%d", part.jinjie_bless_val, next->bless_val_limit));
  // The bar counts in percent, so a progress of 0.25 is passed as 25.
  progress_->SetPercent(data.GetJinJieProgress(part.index) * 100, true);
}

// Floats what the blessing gained since it was last shown. A new grade restarts it at 0, and a
// newly selected part starts from its own value.
void ShenJinJiePage::ShowFloatingText() {
  const std::optional<ShenZhuangPart> part = view_.SelectedPart();
  if (!part) return;
  // A reference, so the assignments below change the view's own value and the next flush compares
  // against it.
  std::optional<int>& base = view_.bless_base;
  if (!base || part->jinjie_bless_val == 0) base = part->jinjie_bless_val;
  // With a base of 40 and a blessing of 55, 15 floats and the base becomes 55; a second flush with
  // 55 stops here, so no gain floats twice.
  if (part->jinjie_bless_val <= *base) return;
  SysMsgCtrl::FloatingText(GetNode("ph_jj_float"), Format("%d", part->jinjie_bless_val - *base));
  base = part->jinjie_bless_val;
}

void ShenJinJiePage::OnAutoJinJieHandler() {
  Alert& alert = view_.AutoJinJieAlert();
  // The lambda captures the advance object and not the page, so confirming the alert does not
  // touch the page.
  alert.SetOkFunc([&jinjie = view_.JinJie()] { jinjie.AutoJinJie(); });
  alert.Open();
}

}  // namespace corvanth
