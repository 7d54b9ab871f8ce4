/*
 * Shows the tree's grade, the progress towards the next one, the material and the power gained,
 * and starts single or automatic upgrade steps. The steps themselves are run by
 * FairyTreeAutoUpgrade, which belongs to the shared FairyTreePages and so outlasts this page; the
 * page tells it when it is hidden or released. Each change of the tree or the bag redraws
 * everything through OnFlush, first material and progress, then attributes. Both halves treat the
 * top grade as a case of its own, with the buttons disabled and no gain shown.
 */
#include "features/social/marriage/fairy_tree/fairy_tree_upgrade_page.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/grade_view.h"
#include "features/social/marriage/fairy_tree/fairy_tree_pages.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "FairyTree";
// Fills the material cell from load until a flush puts in the item of the current grade.
constexpr int kPlaceholderStuff = 31670;
constexpr int kTailEffect = 3047;
constexpr int kCoinEffect = 3027;
constexpr double kEffectFrame = 0.15;
constexpr double kFillSeconds = 2;
// This one stands for values not yet drawn, kTop for the top grade, where nothing is left to
// count.
constexpr std::string_view kNone = "--/--";
constexpr std::string_view kTop = "-/-";

}  // namespace

FairyTreeUpgradePage::FairyTreeUpgradePage(FairyTreeData& data, FairyTreePages& view)
    : data_(data), view_(view) {}

FairyTreeUpgradePage::~FairyTreeUpgradePage() = default;

void FairyTreeUpgradePage::LoadCallBack() {
  stuff_cell_ = Place<BaseCell>("ph_upgrade_stuff");
  stuff_cell_->SetData({.item_id = kPlaceholderStuff, .num = 1});
  progress_ = Place<ProgressBar>("ph_upgrade_progress");
  progress_->SetTotalTime(kFillSeconds);
  progress_->SetTailEffect(kTailEffect);
  attrs_ = Place<AttrList>("ph_upgrade_attrs");
  for (int spot = 1; spot <= 5; ++spot) {
    RenderUnit::CreateEffect(kCoinEffect, GetNode(Format("layout_upgrade_coin_%d", spot)),
                             {.frame_interval = kEffectFrame});
  }
  // Has to follow the placing of progress_ and attrs_, as it writes to both.
  InitGrowInformation();
  // False marks a single step, which starts no run.
  OnClick("btn_upgrade", [this] { view_.AutoUpgrade().OnTreeUppGradeHandler(false); });
  OnClick("btn_onekey_upgrade", [this] { BtnTreeAutoJinJieHanlder(); });
  // Each tree message redraws the page. The plain rule's flush after the whole tree record names
  // keys that no page answers, which would leave a shown page on the tree of before.
  UntilRelease() += data_.info.Follow(*this);
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { Flush(); });
}

// Hiding the page ends a run, though a step already scheduled still goes out.
void FairyTreeUpgradePage::HideCallBack() { view_.AutoUpgrade().Leave(); }

void FairyTreeUpgradePage::ReleaseCallBack() {
  stuff_cell_ = {};
  progress_ = {};
  attrs_ = {};
  // The dialog's OK callback captures this page, so it goes together with the nodes it would
  // touch.
  auto_alert_.reset();
  view_.AutoUpgrade().ForgetStep();
}

// Puts neutral values in place, so that the layout's own texts do not show before the first flush.
void FairyTreeUpgradePage::InitGrowInformation() {
  ShowDisplayStage(false);
  Text("lbl_upgrade_stuff").Set(std::string(kNone));
  progress_->SetPercent(0);
  Text("lbl_upgrade_progress").Set(std::string(kNone));
  attrs_->FlushAttrView(Attribute{});
  Text("lbl_upgrade_power").Set("0");
  Text("lbl_gain_power").Set("");
  Show("img_gain_arrow", false);
}

void FairyTreeUpgradePage::ShowDisplayStage(bool visible) {
  for (const std::string_view name : {"img_jie_border", "img_jie1", "img_jie2", "img_jie"}) {
    Show(name, visible);
  }
}

void FairyTreeUpgradePage::SetButtonsEnabled(bool enabled) {
  Button("btn_upgrade").SetEnabled(enabled);
  Button("btn_onekey_upgrade").SetEnabled(enabled);
}

void FairyTreeUpgradePage::OnFlush(const FlushRequests&) {
  GrowItemGrid();
  FlushAttributeInformation();
}

void FairyTreeUpgradePage::GrowItemGrid() {
  const int grade = data_.Grade();
  const int progress = data_.GradeVal();
  const FairyTreeGradeRow* row = data_.GetFairyTreeGradeCfg(grade);
  Label& stuff = Text("lbl_upgrade_stuff");
  if (row) {
    // Grade 0 has no stage to show, so the badge appears from grade 1 on.
    ShowDisplayStage(grade > 0);
    if (grade > 0) FlushUiGradeView(Image("img_jie1"), Image("img_jie2"), grade);
    stuff_cell_->SetData({.item_id = row->consume_item, .num = 0, .is_bind = 0});
    const int64_t have = ItemData::Instance().GetItemNumInBagById(row->consume_item);
    stuff.Set(Format("%d/%d", have, row->consume_item_count));
    stuff.SetColor(have < row->consume_item_count ? COLOR3B::RED : COLOR3B::GREEN);
  }
  // The comparison also covers a grade beyond the last row. It returns before the progress part,
  // so grade_val_ keeps its last value.
  if (grade >= data_.GetMaxGrade()) {
    const std::string top = Lang("Common", "MaxGrade");
    Button("btn_upgrade").SetCaption(top);
    Button("btn_onekey_upgrade").SetCaption(top);
    Text("lbl_upgrade_progress").Set(std::string(kTop));
    stuff.Set(std::string(kTop));
    progress_->SetPercent(100);
    Text("lbl_gain_power").Set("");
    Show("lbl_gain_power", false);
    Show("img_gain_arrow", false);
    SetButtonsEnabled(false);
    stuff_cell_->ClearData();
    return;
  }
  Button("btn_upgrade").SetCaption(Lang("Pet", "BtnTextJinjie"));
  Button("btn_onekey_upgrade").SetCaption(Lang("EquipShen", "AutoJinJie"));
  // During a run the redraw after each step must not enable the buttons again. Once the run is
  // over, this is also what brings them back.
  if (!view_.AutoUpgrade().Running()) SetButtonsEnabled(true);
  // Besides a missing row this stops a need of 0, which would be divided by below.
  if (!row || row->need_val == 0) return;
  Text("lbl_upgrade_progress").Set(Format("%d/%d", progress, row->need_val));
  // A progress of 30 out of 120 gives 25 percent. The second argument is false while the bar still
  // stands at 0, as InitGrowInformation leaves it.
  progress_->SetPercent(progress * 100.0 / row->need_val, progress_->GetCurPercent() > 0);
  // The rise is measured from the progress last drawn: 40 to 50 floats "+10" if it lies strictly
  // between the two bounds. When a new grade starts its count lower, the rise is negative.
  const int rise = progress - grade_val_;
  if (rise > kFloatAbove && rise < kFloatBelow) {
    floats_.push_back(rise);
    SysMsgCtrl::FloatingText(GetNode("ph_piaozi"), Format("+%d", rise));
  }
  // Stored whether or not a text floated, so the next rise counts from what is on screen now.
  grade_val_ = progress;
}

void FairyTreeUpgradePage::FlushAttributeInformation() {
  const int grade = data_.Grade();
  const Attribute current = data_.GetFairyTreeGradeAttr(grade);
  Text("lbl_upgrade_power").Set(Format("%d", CommonDataManager::GetCapability(current)));
  if (grade >= data_.GetMaxGrade()) {
    attrs_->FlushAttrView(current);
    Show("lbl_gain_power", false);
    Show("img_gain_arrow", false);
    SetButtonsEnabled(false);
    return;
  }
  // Below the top grade, so the next one is within range; if it had no row, its attributes would
  // all be zero.
  const Attribute next = data_.GetFairyTreeGradeAttr(grade + 1);
  attrs_->FlushAttrView(current, next);
  // The gain is rated from the combined attributes, not by subtracting one power number from
  // another.
  const Attribute gain = CommonDataManager::LerpAttributeAttr(current, next);
  Show("lbl_gain_power", true);
  Show("img_gain_arrow", true);
  Text("lbl_gain_power").Set(Format("+%d", CommonDataManager::GetCapability(gain)));
}

void FairyTreeUpgradePage::BtnTreeAutoJinJieHanlder() {
  // Built at the first press and kept until release, so that the state of its check box carries
  // over to later presses.
  if (!auto_alert_) {
    auto_alert_ = std::make_unique<Alert>(AlertOptions{.text = Lang(kModule, "ConfirmAutoGrade"),
                                                       .on_ok =
                                                           [this] {
                                                             // The buttons go off before the first step is sent.
                                                             // They come back when a step is refused, or with a
                                                             // redraw below the top grade once the run has ended.
                                                             SetButtonsEnabled(false);
                                                             view_.AutoUpgrade().TreeAutoUpGrade();
                                                           },
                                                       .ok_text = Lang("Common", "Confirm"),
                                                       .cancel_text = Lang("Common", "Cancel"),
                                                       .has_check_box = true,
                                                       .check_text = Lang("Common", "DontTip")});
  }
  auto_alert_->Open();
}

}  // namespace corvanth
