/*
 * Runs the tab page on which a player browses the special images of one growth line, activates one
 * with its item, raises its grade and puts it on. Choosing a list row sets up the preview and asks
 * for a redraw, and the redraw reads the image afresh from data_, so the panels follow the model
 * and not the row's older copy. The one-key loop sends upgrade requests from a re-armed timer and
 * learns of a new grade by comparing the model with ml_upstar_open_level_. A tap on another image
 * or item stops that loop, and so does hiding, closing or releasing the page.
 */
#include "features/growth/appearance/mount_ling_chong_image_page.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "features/common/attr_list.h"
#include "features/common/grade_number_bar.h"
#include "features/common/items/select_base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/appearance/image_line_looks.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/one_key_purchase.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

constexpr std::string_view kModule = "Appearance";
// Stands in for a grade row's number_per in StartMlUpstar when the look has no row for its current
// grade.
constexpr double kDefaultRate = 10;
constexpr double kFull = 100;
constexpr double kBarFillSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr int kGradeUpEffect = 10515;
constexpr Vec2 kGradeUpOffset{85, -10};
// Has to stay equal to the -1 that IsUpstarRunning compares with in the header. A look not yet
// awakened already counts as grade 0, so -1 cannot be taken for a grade that a running loop has
// noted.
constexpr int kLoopStopped = -1;
// The two cells differ once the loop runs out of items: a loop begun on the first only reports the
// lack, one begun on the second goes on to OfferStarItems.
constexpr int kFirstCell = 0;
constexpr int kSecondCell = 1;

std::string ItemName(int item_id) {
  const ItemConfig* config = ItemCatalogue::GetItemConfig(item_id);
  return config ? config->name : std::string();
}

int64_t BagCount(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// The spirit pet has requests of its own; the other lines share the mount's numbers.
void SendLineRequest(int line, bool upgrade, int param1, int param2 = 0) {
  // An upgrade carries the image_id in param1 and the item to spend in param2, while putting a
  // look on carries the appe_image_id and leaves param2 at 0. The two ids are separate fields of
  // the row and must not be swapped.
  const int req_type =
      line == Line::LINGCHONG
          ? (upgrade ? LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_UPGRADE_SPECIAL_IMG
                     : LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_USE_IMAGE)
          : (upgrade ? MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_UPGRADE_SPECIAL_IMG
                     : MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_IMAGE);
  MountLingChongCtrl::SendLineReq(line, req_type, param1, param2);
}

bool HasMagicAttack() {
  const int prof = RoleData::BaseProf();
  return prof == GameEnum::ROLE_PROF_3 || prof == GameEnum::ROLE_PROF_4;
}

constexpr std::string_view kAttackKey = "gong_ji";

// The name of the attack that the role's profession deals, captioning the attack figure.
std::string AttackCaption() {
  return LangAt("Common", "AttrNameList", HasMagicAttack() ? "fa_gong_ji" : "gong_ji") + ":";
}

}  // namespace

// ---- Building ----

void MountLingChongImagePage::LoadCallBack() {
  list_ = Place<ListView<MountLingChongImageRender>>("ph_ml_image_list");
  list_->SetSelectCallBack(
      [this](const AppearanceImage& image, int) { SelectMLItemCallBack(image); });
  // A line without a look of its own still gets a preview, built with the mount's path and facing
  // down; SelectMLItemCallBack then leaves both as they are.
  const std::optional<ImageLineLook> look = LookOfLine(line_);
  preview_ = Place<ModelAnimate>(
      "ph_ml_eqeffect", look ? look->path : ModelAnimate::PathFunc(ResPath::GetMountAnimPath),
      look ? look->direction : GameMath::DirDown);
  preview_->SetFrameInterval(0.15);
  grade_digits_ = Place<GradeNumberBar>("ph_ml_grade_num", ResPath::GetMoutnLingChong("num_"),
                                        NumberBarGravity::Center);
  power_digits_ = Place<NumberBar>("img_ml_zhandouli_num");
  attributes_ = Place<AttrList>("layout_mount_lingchong_attri");
  bar_ = Place<ProgressBar>("ph_ml_progress");
  bar_->SetTotalTime(kBarFillSeconds);
  bar_->SetTailEffect(kBarTailEffect);
  for (int place = 0; place < AppearanceData::kSkillPlaces; ++place) {
    skills_[static_cast<size_t>(place)] =
        Place<MountlingChoneImageSkillItem>(Format("ph_ml_skill_item_%d", place + 1));
  }
  // Layout names count from 1 and the arrays from 0, so cell 0 is placed on ph_ml_upgrade_cell_1.
  for (int cell = 0; cell < kItemCells; ++cell) {
    Handle<SelectBaseCell>& slot = item_cells_[static_cast<size_t>(cell)];
    slot = Place<SelectBaseCell>(Format("ph_ml_upgrade_cell_%d", cell + 1));
    slot->SetClickCallBack([this, cell](SelectBaseCell&) { SetMlConsumeItemSelect(cell); });
  }
  activate_cell_ = Place<BaseCell>("ph_ml_activate_cell");
  OnClick("btn_ml_activate_btn", [this] { OnMlActivateBtn(); });
  OnClick("btn_ml_uplevel_btn", [this] { OnMlUplevelBtn(); });
  OnClick("btn_ml_use_image", [this] { OnMlUseImageBtn(); });
  OnClick("btn_ml_image_tips", [] {
    DescTip::SetContent(Lang(kModule, "MLImageShuoming"), Lang(kModule, "MLImageTipTitle"));
  });
  ShowLoopTitle(false);
}

void MountLingChongImagePage::ShowIndexCallBack() { ShowMountLingChongCallBack(); }

void MountLingChongImagePage::ShowMountLingChongCallBack() {
  list_->SetDataList(data_.GetMountLingChongImageList(line_));
  std::optional<int> stocked;
  for (int cell = 0; cell < kItemCells; ++cell) {
    const int item_id = CellItem(cell);
    item_cells_[static_cast<size_t>(cell)]->SetData({.item_id = item_id, .num = 1, .is_bind = 1});
    // Only the first cell with stock is kept. With 0 and 3 items in the bag the choice is cell 1,
    // with 2 and 3 it is cell 0. With none at all it falls to the second cell, from which the loop
    // leads to the purchase offer.
    if (!stocked && item_id > 0 && BagCount(item_id) > 0) stocked = cell;
  }
  SetMlConsumeItemSelect(stocked.value_or(kSecondCell));
  // List rows count from 1. Choosing the row runs SelectMLItemCallBack, which sets up the preview
  // and asks for the redraw, so an empty list gets neither from here.
  if (list_->GetCount() > 0) list_->SelectIndex(1);
  StopMlUpstar();
}

// ---- Choosing ----

void MountLingChongImagePage::SelectMLItemCallBack(const AppearanceImage& image) {
  // The loop looks up the selected image at every step, so it has to end here or it would spend
  // items on the newly chosen look.
  StopMlUpstar();
  // With no grade noted, PlayGradeUpEffect takes the new look's grade as its starting point and
  // does not compare it with the previous look's.
  ml_old_upgrade_level_.reset();
  const ModelPlacement placement = ParseScaleXY(image.row.scale_x_y);
  if (const std::optional<ImageLineLook> look = LookOfLine(line_)) {
    preview_->SetPathFunc(look->path);
    preview_->SetDirection(look->direction);
    Image("img_ml_image_name").SetPicture(look->NamePath(image.row.appe_image_id));
  }
  preview_->SetAnimPosition({static_cast<float>(placement.x), static_cast<float>(placement.y)});
  // A row without a scale would shrink the model to nothing; such a row shows it at full size.
  preview_->SetScale(placement.scale > 0 ? static_cast<float>(placement.scale) : 1.0F);
  preview_->Show(image.row.appe_image_id);
  // The bar starts over at 0 for the new look; the redraw requested next gives it the look's own
  // percentage.
  bar_->SetPercent(0);
  Flush();
}

// Looks the shown row up again by image_id in a fresh list from data_, because the row may hold an
// older grade or exp than the model. Gives nothing before the list is placed, while no row is
// selected, or when the image is no longer in the list, so callers must check the result.
std::optional<AppearanceImage> MountLingChongImagePage::SelectedImage() const {
  const std::optional<int> index = list_ ? list_->GetSelectIndex() : std::nullopt;
  const AppearanceImage* shown = index ? list_->GetData(*index) : nullptr;
  if (!shown) return std::nullopt;
  for (AppearanceImage& image : data_.GetMountLingChongImageList(line_)) {
    if (image.row.image_id == shown->row.image_id) return image;
  }
  return std::nullopt;
}

// Gives 0, meaning no item, when the line data does not exist or the line has fewer upgrade items
// than the page has cells.
int MountLingChongImagePage::CellItem(int cell) const {
  const MountLingChongData* lines = MountLingChongData::TryInstance();
  if (!lines) return 0;
  const std::span<const MountLineItemRow> items = lines->GetBaseImageUpgradeItem(line_);
  return cell >= 0 && static_cast<size_t>(cell) < items.size()
             ? items[static_cast<size_t>(cell)].item_id
             : 0;
}

int64_t MountLingChongImagePage::CellBless(int cell) const {
  const MountLingChongData* lines = MountLingChongData::TryInstance();
  return lines ? lines->MountLingChongUplevelItem(line_, CellItem(cell)) : 1;
}

// ---- Drawing ----

void MountLingChongImagePage::OnFlush(const FlushRequests& requests) {
  if (requests.All()) OnFlushMountLingChongView();
}

void MountLingChongImagePage::OnFlushMountLingChongView() {
  AppearanceCtrl* ctrl = AppearanceCtrl::TryInstance();
  // A row handed over by the controller is chosen before SelectedImage reads the list, so the
  // panels below already draw that row's image.
  if (const std::optional<int> row = ctrl ? ctrl->TakeLsitSelectIndex() : std::nullopt) {
    list_->SelectIndex(*row);
    list_->JumpToIndex(*row);
  }
  const std::optional<AppearanceImage> image = SelectedImage();
  if (!image) return;
  const std::vector<AppearanceImage> fresh = data_.GetMountLingChongImageList(line_);
  for (size_t row = 0; row < fresh.size(); ++row) {
    list_->UpdateOneCell(static_cast<int>(row) + 1, fresh[row]);
  }

  Text("lbl_ml_open_fangfa_tip")
      .Set(image->IsActive()
               ? ""
               : Lang(kModule, "MLSkillOpetFangFa", ItemName(image->row.active_item_id)));
  grade_digits_->SetNumber(image->Grade());  // Grade 0 for a look not yet awakened.
  FlushSkills(*image);

  // The top grade is the one with no row after it: a look at grade 5 is at the top when there is
  // no row for grade 6. StartMlUpstar makes the same test before it begins.
  const bool at_top =
      !data_.GetMountLingChongImageUpgrade(line_, image->row.image_id, image->Grade() + 1);
  FlushAttributes(*image, at_top);
  Text("lbl_ml_cailiao_tip").Set(LangAt(kModule, "MLCaiLiaoTip", image->IsActive() ? 2 : 1));
  // The look in use is recognised by its appe_image_id, the same id that OnMlUseImageBtn sends.
  Show("btn_ml_use_image",
       image->IsActive() && image->row.appe_image_id != data_.GetUsedImage(line_));
  Show("layout_ml_uplevel_tip", image->IsActive());
  Show("layout_ml_activate_tip", !image->IsActive());
  if (image->IsActive()) {
    FlushUpgradePanel(*image, at_top);
  } else {
    FlushActivatePanel(*image);
  }
  PlayGradeUpEffect(*image);
}

void MountLingChongImagePage::FlushSkills(const AppearanceImage& image) {
  const std::vector<AppearanceImageSkill> skills =
      data_.GetMountLingChongImageSkillList(line_, image.row.image_id);
  for (size_t place = 0; place < skills_.size(); ++place) {
    if (place < skills.size()) skills_[place]->SetData(skills[place]);
  }
}

void MountLingChongImagePage::FlushAttributes(const AppearanceImage& image, bool at_top) {
  const int grade = image.Grade();
  const MountLineImageGradeRow* current =
      data_.GetMountLingChongImageUpgrade(line_, image.row.image_id, grade);
  const MountLineImageGradeRow* next =
      at_top ? nullptr : data_.GetMountLingChongImageUpgrade(line_, image.row.image_id, grade + 1);
  // At the top grade the present attributes are paired with themselves, as there is no next row to
  // compare with. The power figure counts the current grade alone.
  const Attribute now = CommonDataManager::GetAttributteByClass(current);
  std::vector<AttrLine> lines = CommonDataManager::GetAttrLines(
      now, next ? CommonDataManager::GetAttributteByClass(next) : now);
  // The look's attack figure stands under the caption of the attack that the role deals.
  for (AttrLine& line : lines) {
    if (line.key == kAttackKey) line.attr_name = AttackCaption();
  }
  attributes_->SetDataList(std::move(lines));
  power_digits_->SetNumber(CommonDataManager::GetCapability(now));
}

void MountLingChongImagePage::FlushUpgradePanel(const AppearanceImage& image, bool at_top) {
  const MountLineImageGradeRow* current =
      data_.GetMountLingChongImageUpgrade(line_, image.row.image_id, image.Grade());
  // Without a next grade, or without a row for the present one, there is no amount to fill
  // towards, so the bar stands full with dashes. This is also where a running loop ends once a
  // redraw finds the top grade. Otherwise 30 exp out of 120 reads 30/120.
  if (at_top || !current) {
    bar_->SetPercent(kFull, true);
    bar_->SetText("--/--");
    StopMlUpstar();
  } else {
    bar_->SetPercent(MountLingChongData::GetProgressPercent(image.Exp(), current->upgrade_need_exp),
                     true);
    bar_->SetText(Format("%d/%d", image.Exp(), current->upgrade_need_exp));
  }
  Button("btn_ml_uplevel_btn").SetEnabled(!at_top && current);
  Show("img_image_max_level", at_top);
  for (int cell = 0; cell < kItemCells; ++cell) {
    item_cells_[static_cast<size_t>(cell)]->SetRightBottomText(
        Format("%d", BagCount(CellItem(cell))));
  }
}

void MountLingChongImagePage::FlushActivatePanel(const AppearanceImage& image) {
  const int item_id = image.row.active_item_id;
  const int64_t held = BagCount(item_id);
  activate_cell_->SetData({.item_id = item_id, .num = 1});
  // One item is enough: 2 held reads 2/1 in white, 0 held reads 0/1 in dark red.
  activate_cell_->SetRightBottomText(Format("%d/1", held),
                                     held > 0 ? COLOR3B::WHITE : COLOR3B::DARK_RED);
}

// The first redraw after a choice only notes the grade; a later higher one celebrates it.
void MountLingChongImagePage::PlayGradeUpEffect(const AppearanceImage& image) {
  const int grade = image.Grade();
  // The grade is stored before the test, so a second redraw at the same grade cannot play the
  // effect again. Noted 3 and now 4 plays it; noted 3 and still 3 returns.
  const std::optional<int> noted = std::exchange(ml_old_upgrade_level_, grade);
  if (!noted || grade <= *noted) return;
  Node& numbers = GetNode("ph_ml_progress");
  // The effect is added to the bar's parent, so its place is worked out from the bar's own
  // position. A bar 200 wide at x 100 gives 100 + 100 + 85 = 285, and y moves by -10.
  const Vec2 at = numbers.Position() + Vec2{numbers.ContentSize().width / 2, 0} + kGradeUpOffset;
  RenderUnit::CreateEffect(kGradeUpEffect, *numbers.Parent(), {.position = at, .loops = 1});
}

// ---- Taps ----

void MountLingChongImagePage::SetMlConsumeItemSelect(int cell) {
  selected_cell_ = cell;
  for (int other = 0; other < kItemCells; ++other) {
    item_cells_[static_cast<size_t>(other)]->SetSelect(other == cell);
  }
  Text("lbl_ml_consume_item_text")
      .Set(Lang("MountLingChong", "UseConsumeItem") + ItemName(CellItem(cell)));
  // A loop under way was started for the earlier choice, so a tap on a cell ends it. For that
  // reason OneKeyMlUpstar moves the choice with its own copy of these steps.
  StopMlUpstar();
}

void MountLingChongImagePage::OnMlActivateBtn() {
  const std::optional<AppearanceImage> image = SelectedImage();
  const int item_id = image ? image->row.active_item_id : 0;
  // Without a selected image the item id is 0 and the index -1, so the checks below answer the tap
  // with a message and nothing is sent.
  const int index = item_id > 0 ? ItemData::Instance().GetItemIndex(item_id) : -1;
  const ItemConfig* config = ItemCatalogue::GetItemConfig(item_id);
  if (!image || index < 0 || BagCount(item_id) <= 0 || !config) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "NotItemTop"));
  }
  BagCtrl::Instance().SendUseItem(index, 1, config->sub_type, config->need_gold);
}

void MountLingChongImagePage::OnMlUplevelBtn() {
  // One button both starts and stops: a tap while the loop runs, or before any item cell is
  // chosen, ends in StopMlUpstar.
  if (selected_cell_ && !IsUpstarRunning()) return StartMlUpstar();
  StopMlUpstar();
}

void MountLingChongImagePage::OnMlUseImageBtn() {
  if (const std::optional<AppearanceImage> image = SelectedImage()) {
    SendLineRequest(line_, false, image->row.appe_image_id);
  }
}

// ---- The one-key loop ----

void MountLingChongImagePage::StartMlUpstar() {
  const std::optional<AppearanceImage> image = SelectedImage();
  if (!selected_cell_ || !image) return;
  const int grade = image->Grade();
  if (!data_.GetMountLingChongImageUpgrade(line_, image->row.image_id, grade + 1)) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "MaxGradeText"));
  }
  const MountLineImageGradeRow* current =
      data_.GetMountLingChongImageUpgrade(line_, image->row.image_id, grade);
  // The interval is worked out once from the starting grade's row and handed from step to step, so
  // a grade gained on the way does not change the pace.
  const double step =
      MountLingChongData::GetOneKeyInterval(current ? current->number_per : kDefaultRate);
  // Has to be set before the first step. Left at -1, it would differ from the image's grade, and
  // that step would only note the grade and send nothing.
  ml_upstar_open_level_ = grade;
  ShowLoopTitle(true);
  OneKeyMlUpstar(*selected_cell_, step);
}

// Each step re-arms the one timer: a grade change costs one silent step, and the loop does not
// wait for the server's answer.
void MountLingChongImagePage::OneKeyMlUpstar(int started_cell, double step) {
  ml_image_one_key_upstar_.Reset();
  const std::optional<AppearanceImage> image = SelectedImage();
  if (!image) return StopMlUpstar();
  // The timer fires after this call has returned, so the cell and the interval are captured by
  // value. The page is captured as a bare pointer, which is why the token must be reset before the
  // page goes; ReleaseCallBack does so through StopMlUpstar.
  const auto next_step = [this, started_cell, step] {
    ml_image_one_key_upstar_ = GlobalTimerQuest::AddDelayTimer(
        [this, started_cell, step] { OneKeyMlUpstar(started_cell, step); }, step);
  };
  if (image->Grade() != ml_upstar_open_level_) {
    ml_upstar_open_level_ = image->Grade();
    return next_step();
  }

  int cell = started_cell;
  // Each step tries the cell the loop started on first and looks through the others only when that
  // one has run out.
  if (BagCount(CellItem(cell)) <= 0) {
    const auto stocked = std::find_if(item_cells_.begin(), item_cells_.end(), [&](auto& slot) {
      // The distance from the start of the array turns a slot into its cell number: the second
      // slot lies 1 past data(), so its item is CellItem(1).
      return BagCount(CellItem(static_cast<int>(&slot - item_cells_.data()))) > 0;
    });
    if (stocked == item_cells_.end()) {
      ReportNoItem(started_cell, *image);
      return StopMlUpstar();
    }
    // Moving the choice here must not stop the loop that moves it.
    cell = static_cast<int>(stocked - item_cells_.begin());
    selected_cell_ = cell;
    for (int other = 0; other < kItemCells; ++other) {
      item_cells_[static_cast<size_t>(other)]->SetSelect(other == cell);
    }
    Text("lbl_ml_consume_item_text")
        .Set(Lang("MountLingChong", "UseConsumeItem") + ItemName(CellItem(cell)));
  }
  SendLineRequest(line_, true, image->row.image_id, CellItem(cell));
  next_step();
}

// Only a loop that ran out of both items says so; a loop stopped by the player says nothing.
void MountLingChongImagePage::ReportNoItem(int started_cell, const AppearanceImage& image) {
  if (started_cell == kFirstCell) {
    return SysMsgCtrl::ErrorRemind(Lang("MountLingChong", "OneKeyNotItem"));
  }
  const MountLineImageGradeRow* current =
      data_.GetMountLingChongImageUpgrade(line_, image.row.image_id, image.Grade());
  const int item_id = CellItem(started_cell);
  // With 100 exp needed and 40 gathered, 60 is missing, and GetPurchaseCount turns that into a
  // number of items using the started cell's value. The offer names the started cell's item even
  // if the loop had moved on to the other cell.
  const int64_t missing = SaturatingSub(current ? current->upgrade_need_exp : 0, image.Exp());
  const int count = MountLingChongData::GetPurchaseCount(missing, CellBless(started_cell));
  OfferStarItems(item_id, count, line_, kQuickBuyRecharge);
}

void MountLingChongImagePage::StopMlUpstar() {
  // Can be called whether or not a loop is running. A placed list_ serves as the sign that the
  // layout is loaded, since the button's caption can be set only then.
  ml_image_one_key_upstar_.Reset();
  ml_upstar_open_level_ = kLoopStopped;
  if (list_) ShowLoopTitle(false);
}

void MountLingChongImagePage::ShowLoopTitle(bool running) {
  Button("btn_ml_uplevel_btn").SetCaption(LangAt(kModule, "MlOneKeyBtnText", running ? 2 : 1));
}

}  // namespace corvanth
