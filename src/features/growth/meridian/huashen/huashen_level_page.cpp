/*
 * Shows one transformation at a time and turns button presses into level and image requests. The
 * selected id lives in upgrade_, not here, so the model, the attributes and the image request read
 * the same selection. Server messages, bag changes and a new selection call Flush, which leads
 * through OnFlush to FlushHuaShenAttr; that draws the common parts, then goes to FlushTop at the
 * highest level or to FlushProgress below it. The controls exist between LoadCallBack and
 * ReleaseCallBack, and a one-key run is ended when the page is shown, hidden or released.
 */
#include "features/growth/meridian/huashen/huashen_level_page.h"

#include <algorithm>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/common/attr_list.h"
#include "features/common/items/base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/meridian/huashen/huashen_auto_upgrade.h"
#include "features/growth/meridian/huashen/huashen_ctrl.h"
#include "features/growth/meridian/huashen/huashen_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr double kBarSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr std::string_view kNoValue = "--/--";
constexpr std::string_view kTopValue = "-/-";
constexpr std::string_view kLevelDigits = "res/xui/common/num_107_";

}  // namespace

HuaShenLevelPage::HuaShenLevelPage(HuaShenData& data, HuaShenAutoUpgrade& upgrade)
    : data_(data), upgrade_(upgrade), direction_(GameMath::DirDown) {}

HuaShenLevelPage::~HuaShenLevelPage() = default;

void HuaShenLevelPage::LoadCallBack() {
  Text("label_name_attr").SetColor(COLOR3B::BLACK);
  item_cell_ = Place<BaseCell>("ph_stuff_grid");
  // Read before any flush can turn the count green or red; taken later, it could hold one of those
  // colours instead of the layout's, and FlushTop would then restore the wrong one.
  stuff_color_ = Text("lbl_stuff").Style().color;
  hsprogressbar_ = Place<ProgressBar>("prog9_bg_process");
  hsprogressbar_->SetTotalTime(kBarSeconds);
  hsprogressbar_->SetTailEffect(kBarTailEffect);
  rich_attr_level_ = Place<NumberBar>("rich_attr_level", kLevelDigits);
  attrs_ = Place<AttrList>("ph_attr_view");
  display_ = Place<ModelAnimate>("ph_location", ResPath::GetMonsterAnimPath);
  ShowModel();
  OnClick("btn_upgrade", [this] { upgrade_.OnUpGradeHandler(0); });
  OnClick("btn_autoupgrade", [this] { BtnAutoUpgradeHanlder(); });
  OnClick("btn_change", [this] { OnClickToChangeAppearance(); });
  OnClick("btn_tips", [] {
    DescTip::SetContent(Lang("Meridian", "TipsHuaShenText"), Lang("Meridian", "TipsHuaShenTitle"));
  });
  OnClick("btn_turnleft", [this] { Turn(-1); });
  OnClick("btn_turnright", [this] { Turn(1); });
  OnClick("btn_arrowleft", [this] { TurnPreHandler(); });
  OnClick("btn_arrowright", [this] { TurnNextHandler(); });
  // Three sources keep the page current: the model's levels, the bag, whose contents decide the
  // material count, and upgrade_, which switches the two upgrade buttons itself. UntilRelease
  // drops the connections with the controls they write to.
  UntilRelease() += data_.all_info_changed.Connect([this] { Flush(); });
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { Flush(); });
  UntilRelease() +=
      upgrade_.buttons_enabled.Connect([this](bool enabled) { SetGradeButtonEnabled(enabled); });
  // Comes last because it writes to the bar and the attribute list placed above. Its placeholders
  // stay until a flush finds level data.
  InitGrowInformation();
}

// A run does not go on behind another tab or a closed window.
void HuaShenLevelPage::ShowIndexCallBack() { upgrade_.End(); }
void HuaShenLevelPage::HideCallBack() { upgrade_.End(); }

// The run is ended before the controls go, since upgrade_ outlives them. The alert goes too, and
// the next press after a reload builds a new one.
void HuaShenLevelPage::ReleaseCallBack() {
  upgrade_.End();
  display_ = {};
  item_cell_ = {};
  hsprogressbar_ = {};
  rich_attr_level_ = {};
  attrs_ = {};
  pop_alert_jinjie_.reset();
}

void HuaShenLevelPage::InitGrowInformation() {
  Text("lbl_stuff").Set(kNoValue);
  hsprogressbar_->SetPercent(0);
  shown_percent_ = 0;
  Text("lbl_process_text").Set(kNoValue);
  attrs_->FlushAttrView(Attribute{}, Attribute{});
  Text("label_capability").Set("0");
  Text("label_capabilityup").Set("");
  Show("img_arrow_cap", false);
}

void HuaShenLevelPage::OnFlush(const FlushRequests&) { FlushHuaShenAttr(); }

void HuaShenLevelPage::FlushHuaShenAttr() {
  // Levels and activation flags must both have come; with one of them missing nothing is drawn.
  if (!data_.HasLevelInfo()) return;
  const int id = upgrade_.SelectIndex();
  const int top = data_.GetMaxLevel(id);
  const std::optional<HuaShenLevelInfo> info = data_.GetLevelInfo(id);
  // A transformation without a level entry is drawn as if at its top level, so it gets disabled
  // upgrade buttons and no material instead of an offer to upgrade.
  const int level = info ? info->level : top;
  const int progress = info ? info->jinhua_val : 0;

  Attribute current = data_.GetAttrByIdAndLevel(id, level);
  const Attribute next = data_.GetAttrByIdAndLevel(id, level + 1);
  // At the top there is no next row to compare with, so the gain is empty and the attribute list
  // shows the current values on both sides.
  const Attribute gain =
      level == top ? Attribute{} : CommonDataManager::LerpAttributeAttr(current, next);
  const HuaShenInfoRow* row = data_.GetInfoRow(id);
  // The activation attributes are added after the gain was worked out from the two level rows
  // alone. Added earlier, they would sit in the current side but not in the next one and distort
  // the gain.
  if (data_.IsActive(id) && row) {
    current =
        CommonDataManager::AddAttributeAttr(current, CommonDataManager::GetAttributteByClass(*row));
  }
  Text("label_name_attr").Set(row ? row->name : "");
  rich_attr_level_->SetNumber(level);
  attrs_->FlushAttrView(current, CommonDataManager::AddAttributeAttr(current, gain));
  Text("label_capability").Set(Format("%d", CommonDataManager::GetCapability(current)));
  Text("label_capabilityup").Set(Format("+%d", CommonDataManager::GetCapability(gain)));

  const HuaShenLevelRow* next_row = data_.GetCfgByIdAndLevel(id, level + 1);
  if (next_row) {
    // The cell shows the kind of material with a count of 1; the label beside it carries the
    // amounts. Holding exactly enough is green: 5/5 is green, 4/5 is red.
    item_cell_->SetData({.item_id = next_row->stuff_id, .num = 1, .is_bind = 0});
    const int64_t held = ItemData::Instance().GetItemNumInBagById(next_row->stuff_id);
    Label& stuff = Text("lbl_stuff");
    stuff.Set(Format("%d/%d", held, next_row->stuff_num));
    stuff.SetColor(held >= next_row->stuff_num ? COLOR3B::GREEN : COLOR3B::RED);
  }
  Button("btn_change")
      .SetCaption(id == data_.GetCurHuashenId() ? Lang("ToBeGod", "CancelHuaShen")
                                                : Lang("ToBeGod", "HuaShen"));
  // The image button is settled before the branch for the top level, because a transformation at
  // its top can still be worn or taken off.
  Button("btn_change").SetEnabled(data_.IsActive(id));
  if (level >= top) return FlushTop();

  Button("btn_upgrade").SetCaption(Lang("Pet", "BtnTextJinjie"));
  Button("btn_autoupgrade").SetCaption(Lang("Marry", "BtnTextYIJianJinjie"));
  Show("label_capabilityup", true);
  Show("img_arrow_cap", true);
  // During a one-key run the flushes caused by its own results must not enable the buttons again;
  // upgrade_ does that through buttons_enabled.
  if (!upgrade_.IsAuto()) SetGradeButtonEnabled(true);
  // A need of 0 is kept out because FlushProgress divides by it.
  if (next_row && progress >= 0 && next_row->jinhua_val != 0) {
    FlushProgress(id, progress, next_row->jinhua_val);
  }
}

void HuaShenLevelPage::FlushTop() {
  SetGradeButtonEnabled(false);
  Button("btn_upgrade").SetCaption(Lang("Common", "MaxGrade"));
  Button("btn_autoupgrade").SetCaption(Lang("Common", "MaxGrade"));
  Text("lbl_process_text").Set(kTopValue);
  // The plain rule writes "-/-" in whatever colour the last count left, so a top level reached or
  // chosen after a short count read red; the count takes its layout's colour again, as before any
  // count was shown.
  Text("lbl_stuff").Set(kTopValue, stuff_color_);
  hsprogressbar_->SetPercent(100);
  shown_percent_ = 100;
  Text("label_capabilityup").Set("");
  Show("label_capabilityup", false);
  Show("img_arrow_cap", false);
  item_cell_->ClearData();
}

// The bar moves only when it showed something already; a gain within the level floats.
void HuaShenLevelPage::FlushProgress(int id, int progress, int need) {
  Text("lbl_process_text").Set(Format("%d/%d", progress, need));
  // The cast comes before the division: 30 of 120 gives 25, where whole numbers would give 0.
  const double percent = static_cast<double>(progress) / need * 100;
  hsprogressbar_->SetPercent(percent, shown_percent_ > 0);
  shown_percent_ = percent;
  // The last value lives in the model, so reopening the page does not float old progress again.
  // Going from 20 to 35 floats 15; a drop from 90 to 5 after a new level floats nothing, yet 5 is
  // stored so that the next gain counts from there.
  const int last = data_.GetLevelJinHuaVal(id);
  if (progress - last > 0) {
    SysMsgCtrl::FloatingText(GetNode("ph_piaozi"), Format("%d", progress - last));
  }
  data_.SetLevelJinHuaVal(id, progress);
}

void HuaShenLevelPage::SetGradeButtonEnabled(bool enabled) {
  Button("btn_upgrade").SetEnabled(enabled);
  Button("btn_autoupgrade").SetEnabled(enabled);
}

void HuaShenLevelPage::BtnAutoUpgradeHanlder() {
  // Built at the first press and used again until release. The run starts only from the confirm
  // callback, not from the press itself.
  if (!pop_alert_jinjie_) {
    pop_alert_jinjie_ =
        std::make_unique<Alert>(AlertOptions{.text = Lang("Meridian", "ConfirmAutoGrade"),
                                             .on_ok = [this] { upgrade_.AutoUpGrade(1); },
                                             .ok_text = Lang("Common", "Confirm"),
                                             .cancel_text = Lang("Common", "Cancel"),
                                             .has_check_box = true,
                                             .is_checked = false,
                                             .check_text = Lang("Common", "DontTip")});
  }
  pop_alert_jinjie_->Open();
}

void HuaShenLevelPage::OnClickToChangeAppearance() {
  // The same request goes out whether the caption offers to wear the form or to cancel it; the
  // caption changes when a flush sees a new current id.
  HuaShenCtrl::SendChangeImage(upgrade_.SelectIndex());
}

void HuaShenLevelPage::TurnPreHandler() { Select(upgrade_.SelectIndex() - 1); }

void HuaShenLevelPage::TurnNextHandler() { Select(upgrade_.SelectIndex() + 1); }

void HuaShenLevelPage::Select(int id) {
  // Stops at both ends without wrapping: with a highest id of 4, asking for -1 gives 0 and asking
  // for 5 gives 4. The inner max matters for an empty table, whose highest id is -1, since
  // std::clamp needs an upper bound not below the lower one.
  upgrade_.Select(std::clamp(id, 0, std::max(0, data_.HighestId())));
  ShowModel();
  Flush();
  SetGradeButtonEnabled(true);
}

void HuaShenLevelPage::Turn(int step) {
  // The remainder keeps the sign of its left side in C++, so 4 is added before the second one:
  // from 0, a step of -1 gives -1, then 3. The direction therefore stays within 0 to 3.
  direction_ = ((direction_ + step) % 4 + 4) % 4;
  ShowModel();
}

void HuaShenLevelPage::ShowModel() {
  if (!display_) return;
  display_->SetDirection(direction_);
  display_->Show(data_.GetModelResId(upgrade_.SelectIndex()));
}

}  // namespace corvanth
