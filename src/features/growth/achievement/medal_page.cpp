/*
 * Draws the medal tab: a grid of medals, the chosen medal's cost and attributes, and the stage
 * bonuses, progress, power and grade of all medals together. Choosing a cell stores its type in
 * medal_type_ and asks for a flush, and OnFlush then redraws every part from the shared
 * MedalState. The upgrade button only sends that type to the server; no level is changed here.
 */
#include "features/growth/achievement/medal_page.h"

#include <array>

#include "base/format.h"
#include "features/common/attr_list.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kCells = 6;
constexpr int kLevelUpEffect = 3165;
constexpr double kEffectFrame = 0.15;
constexpr float kLevelDigitScale = 0.8F;
constexpr float kBackgroundScale = 0.9F;
constexpr float kPowerSpacing = 2;
constexpr double kHundred = 100;

// The four bonuses of a stage, in the order of their labels.
std::array<int, 4> Bonuses(const MedalStageRow& stage) {
  return {stage.wuqing_gongji_per, stage.fangju_maxhp_per, stage.fangju_fangyu_per,
          stage.xianqi_gongji_per};
}

// The divisor is a double, so the fraction survives: 250 becomes 2.5.
std::string Percent(int hundredths) { return NumberText(hundredths / kHundred) + "%"; }

}  // namespace

void XunZhangItemRender::CreateChild() {
  level_ = Place<NumberBar>("ph_level", ResPath::GetCommon("num_133_"));
  level_->SetScale(kLevelDigitScale);
}

// The icon is drawn here: a grid makes its cells before it hands them their medals.
void XunZhangItemRender::OnFlush() {
  const MedalRecord& medal = GetData();
  Image("img_xunzhang").SetPicture(ResPath::GetXunZhang(Format("xz_icon_%d", medal.type)));
  Show("img_remind", data_.CanRaise(medal));
  if (level_) level_->SetNumber(medal.level);
  Image("img_item_num").SetPicture(ResPath::GetXunZhang(Format("xunzhang_title_%d", medal.type)));
  // The mark is an optional, so when it is empty no medal matches.
  if (data_.GetIsUpLevel() == medal.type) {
    // This call clears the mark, despite its name. Without it, each later flush of this cell would
    // add the effect again.
    data_.SetIsUpLevel();
    Node& effect = AddChild(RenderUnit::CreateAnimSprite(
        ResPath::GetEffectAnimPath(kLevelUpEffect), {.frame_interval = kEffectFrame, .loops = 1}));
    effect.SetPosition({ContentSize().width / 2, ContentSize().height / 2});
    effect.SetZOrder(10);
  }
}

// Inside the destructor this runs MedalPage's own version. It only empties handles, so a release
// that has already happened changes nothing.
MedalPage::~MedalPage() { ReleaseCallBack(); }

void MedalPage::LoadCallBack() {
  // -1 stands for no choice; FlushMedal and the upgrade button both test for it.
  medal_type_ = -1;
  grid_xunzhang_ = Place<BaseGrid<XunZhangItemRender>>("ph_xunzhang_list");
  // Each cell needs the medal state in its constructor, so the factory is set before CreateCells
  // makes the cells.
  grid_xunzhang_->SetRowFactory([this] { return std::make_unique<XunZhangItemRender>(data_); });
  grid_xunzhang_->CreateCells(kCells);
  grid_xunzhang_->SetDataList(data_.GetMedalAllInfo());
  // Set before SelectIndex below, so that the first selection has a callback to store its type.
  grid_xunzhang_->SetSelectCallBack([this](const MedalRecord& medal, int) {
    medal_type_ = medal.type;
    Flush();
  });
  grid_xunzhang_->SelectIndex(0);
  xz_item_cell_ = Place<BaseCell>("ph_cell");
  // The plate stays at the last level too, where the corner is empty.
  if (xz_item_cell_) xz_item_cell_->SetKeepsCountPlate(true);
  attrs_ = Place<AttrList>("ph_attrs");
  bar_ = Place<ProgressBar>("prog9_exp");
  OnClick("btn_upgrade", [this] { OnClickUpgradeXunZhangBtn(); });
}

void MedalPage::ReleaseCallBack() {
  // Emptying the handles also makes SetCapability and SetQualityGrade place their number bars anew
  // after the next load, since both create them only when the handle is empty.
  grid_xunzhang_ = {};
  xz_item_cell_ = {};
  lbl_zhandoiuli_ = {};
  img1_ = {};
  attrs_ = {};
  bar_ = {};
}

void MedalPage::OnFlush(const FlushRequests&) {
  // The list is handed over again at each flush, because GetMedalAllInfo returns a copy that does
  // not follow later changes.
  if (grid_xunzhang_) grid_xunzhang_->SetDataList(data_.GetMedalAllInfo());
  FlushStage();
  FlushMedal();
  ChangeUpQuality();
  SetCapability();
  SetQualityGrade(data_.GetXunZhangALLAttr().quality_grade);
}

void MedalPage::FlushStage() {
  // Bonuses are in hundredths of a percent. If one is 150 now and 250 at the next stage, its gain
  // is 100, which is one percent. At the last stage there is no next row, so the gain is 0 and
  // both the label and the arrow are hidden.
  const std::array<int, 4> now = Bonuses(data_.GetXunZhangALLAttr());
  const MedalStageRow* next_stage = data_.GetXunZhangALLNextAttr();
  for (size_t i = 0; i < now.size(); ++i) {
    // The array counts from 0, the labels from 1.
    Text(Format("lbl_data%d", i + 1)).Set(Percent(now[i]));
    const int gain = next_stage ? Bonuses(*next_stage)[i] - now[i] : 0;
    Text(Format("lbl_next_data%d", i + 1)).Set(gain > 0 ? Percent(gain) : "");
    Show(Format("lbl_next_data%d", i + 1), gain > 0);
    Show(Format("img_arr%d", i + 1), gain > 0);
  }
}

// Skipped while no medal is chosen, or the chosen one has no row for its level.
void MedalPage::FlushMedal() {
  const MedalLevelRow* current = medal_type_ >= 0 ? data_.GetXunZhangAttr(medal_type_) : nullptr;
  if (!current) return;
  const MedalLevelRow* next = data_.GetXunZhangNextAttr(medal_type_);
  const int64_t have = ItemData::Instance().GetItemNumInBagById(current->stuff_id);
  if (xz_item_cell_) {
    xz_item_cell_->SetData({.item_id = current->stuff_id, .num = 1, .is_bind = 0});
    // The corner reads held/needed, with the need taken from the next level's row: 3 of 5 is dark
    // red, 5 of 5 white. Without a next row it is cleared, so the previous medal's count does not
    // remain.
    if (next) {
      xz_item_cell_->SetRightBottomText(
          Format("%d/%d", have, next->stuff_num),
          have >= next->stuff_num ? COLOR3B::WHITE : COLOR3B::DARK_RED);
    } else {
      xz_item_cell_->SetRightBottomText("", COLOR3B::WHITE);
    }
  }
  const bool at_top = current->level >= MedalState::kMaxLevel;
  // The button depends on the level cap alone and stays enabled when items are short; the red dot
  // also needs a next row and enough items.
  Button("btn_upgrade").SetEnabled(!at_top);
  Show("img_remind2", !at_top && next && have >= next->stuff_num);
  if (attrs_) attrs_->FlushAttrView(current, next);
}

void MedalPage::ChangeUpQuality() {
  // Past the last stage the text can read above its limit, such as 25/20, while the bar stops at
  // 100.
  Text("lbl_prog_exp").Set(Format("%d/%d", data_.GetTotalMedalLevel(), data_.GetXunZhangUp()));
  if (bar_) bar_->SetPercent(data_.StagePercent());
}

void MedalPage::SetCapability() {
  // The bar is placed on this node, so a layout without it shows no power.
  if (!FindNode("img_zhandouli")) return;
  // Placed at the first flush that needs it and then reused; the spacing is set just that once.
  if (!lbl_zhandoiuli_) {
    lbl_zhandoiuli_ = Place<NumberBar>("img_zhandouli", ResPath::GetCommon("num_107_"));
    lbl_zhandoiuli_->SetSpace(kPowerSpacing);
  }
  lbl_zhandoiuli_->SetNumber(CommonDataManager::GetCapability(data_.GetXunZhangTotalAttr()));
}

// Grade 0 shows its own digit over the pictures of grade 1.
void MedalPage::SetQualityGrade(int grade) {
  // The digits stand beside their caption picture.
  if (!img1_) img1_ = Place<NumberBar>("ph_jie_digits", ResPath::GetCommon("num_130_"));
  // The number bar gets the true grade, while the picture names below use the raised one: grade 0
  // shows digit 0 with xunzhang_bg_1.
  img1_->SetNumber(grade);
  const int shown = std::max(grade, 1);
  Image("img_xunzhang_bg").SetPicture(ResPath::GetXunZhang(Format("xunzhang_bg_%d", shown)));
  Image("img_xunzhang_bg").SetScale(kBackgroundScale);
  Image("img_name").SetPicture(ResPath::GetXunZhang(Format("xunzhang_name_%d", shown)));
}

void MedalPage::OnClickUpgradeXunZhangBtn() const {
  // Sends nothing until a medal is chosen, and does not check the bag.
  if (medal_type_ != -1) AchievementCtrl::SendMedalOperaReq(medal_type_);
}

}  // namespace corvanth
