/*
 * Draws one growth line on its tab and lets the player browse its images, choose a star item, put
 * an image to use and take a level pill. LoadCallBack builds the nodes and, last of all, the line
 * part; ShowIndexCallBack then resets what an earlier show left behind, and OnFlush redraws from
 * the records in data_. The line part runs the star raising and reaches back through the
 * GrowthBodyAccess methods. The last drawn star level decides whether a redraw lights the stars at
 * once, flies one, or leaves them alone.
 */
#include "features/growth/mount_lines/mount_ling_chong_body_page.h"

#include <algorithm>

#include "base/format.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/attr_list.h"
#include "features/common/grade_number_bar.h"
#include "features/common/items/select_base_cell.h"
#include "features/common/model_animate.h"
#include "features/growth/appearance/appearance_ctrl.h"
#include "features/growth/appearance/image_line_looks.h"
#include "features/growth/mount_lines/mount_ling_chong_ctrl.h"
#include "features/growth/mount_lines/mount_ling_chong_slots.h"
#include "features/guidance/item_prompts/item_prompts.h"
#include "framework/constants/colors.h"
#include "framework/constants/tab_index.h"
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
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

namespace Line = MOUTN_LINGCHONG_APPE_TYPE;

constexpr std::string_view kModule = "MountLingChong";
constexpr double kBarFillSeconds = 2;
constexpr int kBarTailEffect = 3047;
constexpr double kFullBar = 100;
constexpr double kModelFrameSeconds = 0.15;
// Cells count from 0, so this is the one placed at ph_consume_item_pos_2.
constexpr int kSecondCell = 1;
// Grades past these show again from 1 with one, then two, turn marks.
constexpr int kFirstTurnGrade = 10;
constexpr int kSecondTurnGrade = 20;
constexpr int kStarFlightEffect = 510;
constexpr double kStarFlightFrame = 0.03;
constexpr int kStarFlightZOrder = 10;
constexpr float kLevelWordJump = 6;
constexpr double kLevelWordJumpSeconds = 0.8;

// What the tabs of each line say of it and where its looks are kept.
struct LineTexts {
  std::string_view tip;
  std::string_view title;
  int appearance_tab;
};

// The tip and title are language keys under kModule, not display text. They view string literals,
// so the returned struct stays valid however long it is kept. A line without a case of its own,
// LINGYI among them, takes the default.
LineTexts TextsOf(int line) {
  switch (line) {
    case Line::MOUNT:
      return {"MountShuoming", "MountTipTitle", TabIndex::appearance_mount};
    case Line::LINGCHONG:
      return {"LingChongShuoming", "LingChongTipTitle", TabIndex::appearance_lingchong};
    case Line::PKMOUNT:
      return {"FightMountShuoming", "FightMountTipTitle", TabIndex::appearance_pkmount};
    case Line::LINGQI:
      return {"LingQiShuoming", "LingQiTipTitle", TabIndex::appearance_lingqi};
    default:
      return {"LingQiShuoming", "LingYiTipTitle", TabIndex::appearance_lingyi};
  }
}

// CellItem gives 0 for a cell without a row; such an id counts as none held and the bag is not
// asked.
int64_t BagCount(int item_id) {
  return item_id > 0 ? ItemData::Instance().GetItemNumInBagById(item_id) : 0;
}

// Tests for two exact levels, not a range: one star past either of them the line is back to
// ordinary star items.
bool IsRebirthStar(int star_level) {
  return star_level == MountLingChongData::kRebirthStar ||
         star_level == MountLingChongData::kSecondRebirthStar;
}

// An unknown id gives an empty name, so a caption built with it keeps only its leading text.
std::string ItemName(int item_id) {
  const ItemConfig* config = ItemCatalogue::GetItemConfig(item_id);
  return config ? config->name : std::string();
}

// The grade as its digits show it: each ten past the tenth grade is one turn mark.
int ShownGrade(int grade) {
  // The larger bound has to be tested first, or grade 23 would stop at the second test and show 13
  // instead of 3. The bounds themselves are not reduced: 10 shows 10, 11 shows 1, 20 shows 10 and
  // 21 shows 1.
  if (grade > kSecondTurnGrade) return grade - kSecondTurnGrade;
  if (grade > kFirstTurnGrade) return grade - kFirstTurnGrade;
  return grade;
}

// How far past the current grade the browser may go: one grade below the tenth, and a whole turn
// from the tenth on.
bool CanBrowsePast(int shown_grade, int current_grade) {
  // With current grade 4 the right arrow works on 4 and stops on 5, as 5 < 5 fails. With current
  // grade 10 it works on 10, since 10 < 11, and on 11 to 19, then stops on 20, as 20 < 20 fails.
  if (shown_grade <= kFirstTurnGrade) return shown_grade < current_grade + 1;
  if (shown_grade <= kSecondTurnGrade) return shown_grade < current_grade + kFirstTurnGrade;
  return shown_grade < current_grade + kSecondTurnGrade;
}

bool HasMagicAttack() {
  const int prof = RoleData::BaseProf();
  return prof == GameEnum::ROLE_PROF_3 || prof == GameEnum::ROLE_PROF_4;
}

std::string AttackCaption() {
  return LangAt("Common", "AttrNameList", HasMagicAttack() ? "fa_gong_ji" : "gong_ji") + ":";
}

}  // namespace

// The model is held by reference and must outlive the page. No node exists yet: the handles and
// part_ stay empty until LoadCallBack.
MountLingChongBodyPage::MountLingChongBodyPage(MountLingChongData& data, int line)
    : data_(data), line_(line) {}

MountLingChongBodyPage::~MountLingChongBodyPage() = default;

// ---- Building ----

void MountLingChongBodyPage::LoadCallBack() {
  Show("layout_hide_show");
  // A line without a look still gets a model node, with the mount path and facing down, so
  // display_ is set for every line. FlushMountLingchongDisplay returns early for such a line and
  // leaves that node alone.
  const std::optional<ImageLineLook> look = LookOfLine(line_);
  display_ = Place<ModelAnimate>(
      "ph_eqeffect", look ? look->path : ModelAnimate::PathFunc(ResPath::GetMountAnimPath),
      look ? look->direction : GameMath::DirDown);
  display_->SetFrameInterval(kModelFrameSeconds);
  for (int cell = 0; cell < kConsumeCells; ++cell) {
    Handle<SelectBaseCell>& slot = consume_cells_[static_cast<size_t>(cell)];
    slot = Place<SelectBaseCell>(Format("ph_consume_item_pos_%d", cell + 1));
    // A tap on the chosen cell shows the item's tip instead.
    slot->SetClickCallBack([this, cell](SelectBaseCell&) { SetConsumeItemSelect(cell); });
  }
  rebirth_cell_ = Place<BaseCell>("ph_consume_item_pos2");
  BuildStars();
  bar_ = Place<ProgressBar>("prog_upstar_progress");
  bar_->SetTotalTime(kBarFillSeconds);
  bar_->SetTailEffect(kBarTailEffect);
  grade_digits_ = Place<GradeNumberBar>("ph_upstar_num", ResPath::GetMoutnLingChong("num_"),
                                        NumberBarGravity::Center);
  power_digits_ = Place<NumberBar>("ph_zhandouli_num", ResPath::GetCommon("num_107_"));
  attributes_ = Place<AttrList>("layout_mount_lingchong_attri");
  for (int slot = 0; slot < kSkills; ++slot) {
    skills_[static_cast<size_t>(slot)] =
        Place<MountlingChoneSkillItem>(Format("ph_skill_item_%d", slot + 1));
  }
  for (int slot = 0; slot < kPills; ++slot) {
    pills_[static_cast<size_t>(slot)] =
        Place<MountlingChoneSXDanItem>(Format("ph_shuxingdan_pos_%d", slot + 1));
  }
  Node& level_word = GetNode("img_level_word");
  level_word.SetScale(0.8F);
  // The jump has no offset, so the word lands where it started and bobs in place. The action
  // repeats without end; whether the word is seen is decided by FlushMountLingchongBody.
  level_word.RunAction(
      actions::RepeatForever(actions::JumpBy(kLevelWordJumpSeconds, {0, 0}, kLevelWordJump, 1)));
  BindControls();
  Show("img_zs_tips", false);
  Show("img_zs2_tips", false);
  Show("img_image_max_level", false);
  part_ = std::make_unique<MountLingChongLinePart>(*this, *this, data_, line_);
}

// Each place gets two sprites: a background that is never touched again, and the lit star kept in
// stars_. The visibility of the lit sprites is the only record of how many stars are lit.
void MountLingChongBodyPage::BuildStars() {
  for (int star = 0; star < kStars; ++star) {
    Node& place = GetNode(Format("ph_star_pos_%d", star + 1));
    place.Add<Sprite>(ResPath::GetMoutnLingChong("mount_lingchong_star_bg"));
    stars_[static_cast<size_t>(star)] =
        place.Add<Sprite>(ResPath::GetMoutnLingChong("mount_lingchong_star"));
  }
}

// The handlers capture this page, so the controls must not outlive it.
void MountLingChongBodyPage::BindControls() {
  OnClick("btn_left", [this] { AdvancedOnClickBtnArrow(kBrowseLeft); });
  OnClick("btn_right", [this] { AdvancedOnClickBtnArrow(kBrowseRight); });
  OnClick("btn_use_image", [this] { OnUseImage(); });
  OnClick("btm_open_ml_image",
          [this] { MountLingChongCtrl::OpenAppearanceTab(TextsOf(line_).appearance_tab); });
  OnClick("btn_mount_lingchong_tips", [this] {
    const LineTexts texts = TextsOf(line_);
    DescTip::SetContent(Lang(kModule, texts.tip), Lang(kModule, texts.title));
  });
  OnClick("img_level_word", [this] { OnClickLevel(); });
}

// ---- Showing a line ----

// Each show draws afresh, even for the line shown before: the stars without a flight.
void MountLingChongBodyPage::ShowIndexCallBack() {
  part_->CancelStep();
  part_->ResetSentinels();
  old_star_level_.reset();
  // Stopping the actions also drops the LightStars call queued at the end of a flight, which would
  // otherwise put an older count over the fresh drawing. Hiding the effect makes IsStarFlying
  // answer false at once.
  if (up_level_star_effect_) {
    up_level_star_effect_->StopAllActions();
    up_level_star_effect_->SetVisible(false);
  }
  // Takes the browser back to the line's own grade, so a position browsed to in an earlier show is
  // not kept.
  AdvancedOnClickBtnArrow(kBrowseCurrent);
  if (const MountLineRecord* record = data_.GetMountLingChognData(line_)) {
    FillConsumeCells(*record);
  }
  bar_->SetPercent(0);
  // Reached with no choice when the bag holds neither item, or at a rebirth star, where the cells
  // are skipped. If the second cell has no row either, SetConsumeItemSelect does nothing and the
  // choice stays empty.
  if (!selected_cell_) SetConsumeItemSelect(kSecondCell);
}

// Cell 2 is filled before cell 1, so that cell 1 wins when the bag holds both items.
void MountLingChongBodyPage::FillConsumeCells(const MountLineRecord& record) {
  const std::span<const MountLineItemRow> items = data_.GetBaseImageUpgradeItem(line_);
  // Cleared first, so that the caller can tell from an empty choice that no held item was found.
  selected_cell_.reset();
  for (int cell = kConsumeCells - 1; cell >= 0; --cell) {
    SelectBaseCell& slot = *consume_cells_[static_cast<size_t>(cell)];
    const bool has_row = static_cast<size_t>(cell) < items.size();
    // A skipped cell is hidden and also left out of the choice below, even if the bag holds its
    // item.
    if (IsRebirthStar(record.star_level) || !has_row) {
      slot.SetVisible(false);
      continue;
    }
    const MountLineItemRow& row = items[static_cast<size_t>(cell)];
    slot.SetSelect(false);
    slot.SetData({.item_id = row.item_id, .num = 1, .is_bind = 0});
    slot.SetVisible(true);
    // This goes through SetConsumeItemSelect, so filling the cells also ends a running loop when
    // an item is held.
    if (BagCount(row.item_id) > 0) SetConsumeItemSelect(cell);
  }
}

// Returns 0 for a cell outside the table, which callers test with > 0. Rebirth stars play no part
// here, so a hidden cell still reports its item.
int MountLingChongBodyPage::CellItem(int cell) const {
  const std::span<const MountLineItemRow> items = data_.GetBaseImageUpgradeItem(line_);
  return cell >= 0 && static_cast<size_t>(cell) < items.size()
             ? items[static_cast<size_t>(cell)].item_id
             : 0;
}

// Choosing another item ends a running loop; the loop itself moves the choice with ChooseCell.
void MountLingChongBodyPage::SetConsumeItemSelect(int cell) {
  // A cell without a row changes nothing: the earlier choice stays and a running loop goes on.
  if (CellItem(cell) <= 0) return;
  ChooseCell(cell);
  // part_ is set on the last line of LoadCallBack and is null before it.
  if (part_) part_->StopUpstar();
}

void MountLingChongBodyPage::MoveCellChoice(int cell) {
  if (CellItem(cell) > 0) ChooseCell(cell);
}

// The effect node is made by the first flight, so an empty handle means none has flown yet. After
// that its visibility is the flag: FlyStar shows it and the flight's own Hide action ends it.
bool MountLingChongBodyPage::IsStarFlying() const {
  return up_level_star_effect_ && up_level_star_effect_->IsVisible();
}

bool MountLingChongBodyPage::IsTabShown() const { return Window().GetShowIndex() == Index(); }

// Valid only once LoadCallBack has placed the bar; the line part is created after that.
Node& MountLingChongBodyPage::StarBar() const { return *bar_; }

// Does no check of its own: callers make sure that CellItem is above 0, or the caption would lack
// a name. One cell at a time is marked, since every other cell is unmarked in the same loop.
void MountLingChongBodyPage::ChooseCell(int cell) {
  const int item_id = CellItem(cell);
  selected_cell_ = cell;
  for (int other = 0; other < kConsumeCells; ++other) {
    consume_cells_[static_cast<size_t>(other)]->SetSelect(other == cell);
  }
  Text("lbl_consume_item_text").Set(Lang(kModule, "UseConsumeItem") + ItemName(item_id));
}

// A line without a grade counts as 0. The browser then opens on 1, and if that grade has an image
// the right arrow is off, because 1 < 0 + 1 fails.
int MountLingChongBodyPage::CurrentGrade() const { return data_.CurrentGrade(line_).value_or(0); }

// ---- Drawing ----

void MountLingChongBodyPage::OnFlush(const FlushRequests& requests) {
  // A change of images sends the browser back to the current grade, while a change of the used
  // image keeps the browsed position and redraws only what is shown there.
  if (requests.Has(MountLineChange::kImageChanges)) AdvancedOnClickBtnArrow(kBrowseCurrent);
  if (requests.Has(MountLineChange::kImageUse)) FlushMountLingchongDisplay();
  if (!requests.All()) return;
  // The body goes first: it may choose a cell or stop the loop for a level pill, and the line part
  // should be flushed with that already settled.
  FlushMountLingchongBody();
  part_->Flush();
}

// A pending step would spend items on a tab nobody sees.
void MountLingChongBodyPage::HideCallBack() { part_->CancelStep(); }
void MountLingChongBodyPage::CloseCallBack() { part_->CancelStep(); }

void MountLingChongBodyPage::FlushMountLingchongBody() {
  const MountLineRecord* record = data_.GetMountLingChognData(line_);
  const MountLineStarRow* row =
      record ? data_.GetBaseUpstarCfgByLevel(line_, record->star_level) : nullptr;
  // Without a record or a star row the tab keeps what it last drew.
  if (!row) return;
  const MountLineStarRow* next = data_.GetBaseUpstarCfgByLevel(line_, record->star_level + 1);
  if (!selected_cell_) SetConsumeItemSelect(kSecondCell);
  FlushRebirthCell(*record);
  FlushStars(*row, *record);
  FlushConsumeArea(*row, *record);
  FlushSlots();
  FlushAttributes(*row, next);
  // No row for the next star means that the line has reached its top: there is no count left to
  // fill, so dashes and a full bar stand in for it.
  if (!next) {
    Show("img_image_max_level");
    Text("lbl_upstar_progress_num").Set("-- / --");
    bar_->SetPercent(kFullBar, true);
  } else {
    Show("img_image_max_level", false);
    Text("lbl_upstar_progress_num").Set(Format("%d/%d", record->upstar_bless_val, row->need_bless));
    bar_->SetPercent(
        MountLingChongData::GetProgressPercent(record->upstar_bless_val, row->need_bless), true);
  }
  Show("img_level_word", data_.GetMountLingChongLevelDanRemind(line_) == 1);
  OfferLevelPill(*record);
}

// When the line's level pill serves at this very star, raising stops and the pill is offered for
// one touch.
void MountLingChongBodyPage::OfferLevelPill(const MountLineRecord& record) {
  const auto& pills = MountLingChongData::GetLevelDan();
  const auto pill = pills.find(line_);
  if (pill == pills.end()) return;
  const ItemConfig* config = ItemCatalogue::GetItemConfig(pill->second);
  // The pill serves one star level only: with a param1 of 31 it is offered at star level 30, and
  // at neither 29 nor 31.
  if (!config || config->param1 - 1 != record.star_level) return;
  if (ItemData::Instance().GetItemIndex(pill->second) < 0) return;
  part_->StopUpstar();
  const int item_id = pill->second;
  // The callback copies the item id and does not capture the page. It looks the index up again
  // when it fires, because the bag may have changed during the delay, and offers nothing if the
  // pill is gone.
  level_pill_prompt_ = GlobalTimerQuest::AddDelayTimer(
      [item_id] {
        const int index = ItemData::Instance().GetItemIndex(item_id);
        ItemPrompts* prompts = ItemPrompts::TryInstance();
        if (index >= 0 && prompts) prompts->Offer({.id = item_id, .index = index, .asked = true});
      },
      kLevelPillDelay);
}

void MountLingChongBodyPage::FlushRebirthCell(const MountLineRecord& record) {
  const std::span<const MountLineRebirthRow> rows = data_.GetBaseZhuanshengItem(line_);
  // Both conditions are needed: a line without rebirth rows keeps this cell hidden even at a
  // rebirth star. The test for empty rows also guards the front() call below.
  const bool shown = !rows.empty() && IsRebirthStar(record.star_level);
  rebirth_cell_->SetVisible(shown);
  if (!shown) return;
  const int item_id = rows.front().zhuan_sheng_stuff_id;
  const int64_t held = BagCount(item_id);
  rebirth_cell_->SetData({.item_id = item_id, .num = 1});
  rebirth_cell_->SetRightBottomText(Format("%d", held), held > 0 ? COLOR3B::WHITE : COLOR3B::RED);
}

void MountLingChongBodyPage::FlushStars(const MountLineStarRow& row,
                                        const MountLineRecord& record) {
  // The first redraw after a show lights the stars directly, with no flight and no new-image
  // display, since there is no earlier level to compare with.
  if (!old_star_level_) {
    old_star_level_ = record.star_level;
    return LightStars(row.star_num);
  }
  // A redraw at the same level, such as one after a bag change, must not fly the star again. A
  // lower level is ignored too, and the noted level stays as it was.
  if (record.star_level <= *old_star_level_) return;
  const MountLineStarRow* before = data_.GetBaseUpstarCfgByLevel(line_, *old_star_level_);
  // Only a rise in grade opens the new image. A jump over several grades in one update opens just
  // the one reached: from grade 3 to 5, the image of 5.
  if (before && row.grade_num > before->grade_num) {
    if (AppearanceCtrl* looks = AppearanceCtrl::TryInstance()) {
      looks->OpenNewImageOfLine(line_, row.grade_num, row.appe_image_id);
    }
  }
  // FlyStar indexes stars_ with star_num - 1, so the range is checked here. A row with 0 stars
  // flies nothing and leaves the lit stars alone, but its level is still noted.
  if (row.star_num >= 1 && row.star_num <= kStars) FlyStar(row.star_num);
  old_star_level_ = record.star_level;
}

// A gain of several stars in one message flies once, to the last of them; the first star of a
// grade puts out the others before it flies.
void MountLingChongBodyPage::FlyStar(int star_num) {
  Node& browser = GetNode("layout_growth_browser");
  // Made on the first flight and reused by later ones.
  if (!up_level_star_effect_) {
    up_level_star_effect_ =
        browser.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kStarFlightEffect),
                                   AnimOptions{.frame_interval = kStarFlightFrame});
    up_level_star_effect_->SetZOrder(kStarFlightZOrder);
  }
  if (star_num == 1) LightStars(0);
  const Node& from = GetNode("ph_eqeffect");
  const Node& to = *stars_[static_cast<size_t>(star_num - 1)];
  // The effect is a child of the browser layout, while its start and target are measured on
  // screen. Both centres are converted into the layout's own coordinates, in which SetPosition and
  // MoveTo work.
  const Vec2 start = browser.ConvertFromScreen(from.BoundsOnScreen().Center());
  const Vec2 end = browser.ConvertFromScreen(to.BoundsOnScreen().Center());
  Node& effect = *up_level_star_effect_;
  // A gain during a flight starts over from the model. The cut flight never lights its star
  // itself, but the new one makes up for it: a flight to star 4 replaced by one to star 5 ends by
  // lighting all five.
  effect.StopAllActions();
  effect.SetPosition(start);
  effect.SetVisible(true);
  // The target star stays dark until the effect arrives. Hide comes before the call, so
  // IsStarFlying is already false when the stars light up.
  effect.RunAction(actions::Sequence({actions::MoveTo(kStarFlightSeconds, end), actions::Hide(),
                                      actions::Call([this, star_num] { LightStars(star_num); })}));
}

// Counts what is drawn, not what the record says, so during a flight the arriving star is not yet
// included.
int MountLingChongBodyPage::LitStars() const {
  return static_cast<int>(std::ranges::count_if(
      stars_, [](const Handle<Sprite>& star) { return star && star->IsVisible(); }));
}

// Lights the first `count` stars and puts out the rest: 3 shows indexes 0 to 2, and 0 puts out all
// of them.
void MountLingChongBodyPage::LightStars(int count) {
  for (int star = 0; star < kStars; ++star)
    stars_[static_cast<size_t>(star)]->SetVisible(star < count);
}

// At a rebirth point the items give way to the rebirth material, for every line.
void MountLingChongBodyPage::FlushConsumeArea(const MountLineStarRow&,
                                              const MountLineRecord& record) {
  // Captions, bar and counts are switched here, but not the star item cells, which
  // FillConsumeCells shows or hides during a show. A line that reaches or leaves a rebirth star
  // therefore needs RebuildForRebirth as well as a redraw.
  const bool rebirth = IsRebirthStar(record.star_level);
  if (!rebirth) {
    for (int cell = 0; cell < kConsumeCells; ++cell) {
      consume_cells_[static_cast<size_t>(cell)]->SetRightBottomText(
          Format("%d", BagCount(CellItem(cell))));
    }
  }
  for (const std::string_view node :
       {"lbl_consume_item_text", "prog_upstar_progress", "lbl_upstar_progress_num"}) {
    Show(node, !rebirth);
  }
  Text("layout_wuyong_2/lbl_jingjie")
      .Set(Lang("Boss", rebirth ? "ZhuanShenXiaoHao" : "CaiLiaoXiaoHao"));
}

// Each loop ends at the shorter of slots and data. Entries past the fifth skill or third pill are
// not drawn, and a slot without an entry is left as it is.
void MountLingChongBodyPage::FlushSlots() {
  const std::vector<MountLineSkill> skills = data_.GetBaseImageSkill(line_);
  for (int slot = 0; slot < kSkills && static_cast<size_t>(slot) < skills.size(); ++slot) {
    skills_[static_cast<size_t>(slot)]->SetData(skills[static_cast<size_t>(slot)]);
  }
  const std::vector<MountLinePill> pills = data_.GetBaseImageSXDan(line_);
  for (int slot = 0; slot < kPills && static_cast<size_t>(slot) < pills.size(); ++slot) {
    pills_[static_cast<size_t>(slot)]->SetData(pills[static_cast<size_t>(slot)]);
  }
}

// The base is (row + extra) x multiplier, each value floored; the arrows show the next star's gain.
void MountLingChongBodyPage::FlushAttributes(const MountLineStarRow& row,
                                             const MountLineStarRow* next) {
  // With 101 in the row, 20 extra and a multiplier of 1.5, the base is 121 x 1.5 = 181.5, floored
  // to 181. The gain is taken from the two plain rows; extras and multiplier go into the base
  // only.
  const Attribute now = CommonDataManager::GetAttributteByClass(row);
  const Attribute gain = next ? CommonDataManager::LerpAttributeAttr(
                                    now, CommonDataManager::GetAttributteByClass(*next))
                              : Attribute{};
  const MountLineExtraAttributes extra = data_.GetBaseFujiaAttriList(line_);
  const Attribute base = CommonDataManager::MulAttribute(
      CommonDataManager::AddAttributeAttr(now, extra.attributes), extra.multiplier);
  if (next) {
    attributes_->FlushAttrView(base, CommonDataManager::AddAttributeAttr(base, gain));
  } else {
    attributes_->FlushAttrView(base);
  }
  // The caption names the attack that the role's profession fights with, beside its value. Most
  // lines give one attack only, which a magic profession fights with as its magic attack.
  Text("lbl_attri_gongji_text").Set(AttackCaption());
  const bool magic = HasMagicAttack() && base.fa_gong_ji != 0;
  const int64_t attack = magic ? base.fa_gong_ji : base.gong_ji;
  Text("lbl_attri_gongji_num").Set(Format("%d", attack));
  // The power is that of the current base, extras and multiplier included, without the next star's
  // gain.
  power_digits_->SetNumber(CommonDataManager::GetCapability(base));
}

// ---- The image browser ----

void MountLingChongBodyPage::AdvancedOnClickBtnArrow(int dir) {
  const std::span<const MountLineImageRow> images = data_.GetBaseImageCfg(line_);
  // At least 1, so that the clamp below has a valid range even for a line without images;
  // std::clamp is undefined when its upper bound is below its lower one.
  const int count = std::max(1, static_cast<int>(images.size()));
  const int grade = CurrentGrade();
  if (dir == kBrowseLeft) display_index_ = std::max(1, display_index_ - 1);
  if (dir == kBrowseRight) display_index_ = std::min(count, display_index_ + 1);
  // Grade 0 opens the first image, and a grade beyond the table opens the last. A direction that
  // is none of the three keeps the index and just redraws.
  if (dir == kBrowseCurrent) display_index_ = std::clamp(std::max(1, grade), 1, count);
  Show("btn_left", display_index_ > 1);
  Show("btn_right", display_index_ < count);
  // The index doubles as the grade to look up, so the browser relies on image rows for grades 1 to
  // `count` without a gap. A missing row counts as grade 0.
  const MountLineImageRow* shown = data_.GetBaseImageInfoByGrade(line_, display_index_);
  const int shown_grade = shown ? shown->grade_num : 0;
  // The mark is for lines below grade 10 only: at grade 6 it shows on image 7, while from grade 10
  // on no image carries it.
  Show("img_image_not_open", shown_grade > grade && grade <= kFirstTurnGrade - 1);
  // The arrow is visible while more images follow, but works only as far as CanBrowsePast allows.
  Button("btn_right").SetEnabled(CanBrowsePast(shown_grade, grade));
  const bool two_turns = line_ == Line::MOUNT || line_ == Line::LINGCHONG;
  // Grade 15 shows the first mark on every line. Grade 25 shows both marks for MOUNT and
  // LINGCHONG, and neither for the other lines.
  Show("img_zs_tips",
       shown_grade > kFirstTurnGrade && (shown_grade <= kSecondTurnGrade || two_turns));
  Show("img_zs2_tips", two_turns && shown_grade > kSecondTurnGrade);
  grade_digits_->SetNumber(ShownGrade(shown_grade));
  FlushMountLingchongDisplay();
}

void MountLingChongBodyPage::FlushMountLingchongDisplay() {
  const MountLineImageRow* image = data_.GetBaseImageInfoByGrade(line_, display_index_);
  const std::optional<ImageLineLook> look = LookOfLine(line_);
  // Leaves the earlier model, name and button in place when there is nothing to draw.
  if (!image || !look) return;
  const ModelPlacement placement = ParseScaleXY(image->scale_x_y);
  display_->SetPathFunc(look->path);
  display_->SetDirection(look->direction);
  display_->SetAnimPosition({static_cast<float>(placement.x), static_cast<float>(placement.y)});
  // A row without a scale would take 0 and draw no model at all: such a row keeps the model's
  // own size.
  display_->SetScale(placement.scale > 0 ? static_cast<float>(placement.scale) : 1.0F);
  display_->Show(image->appe_image_id);
  const MountLineRecord* record = data_.GetMountLingChognData(line_);
  const bool in_use = record && record->used_imageid == image->appe_image_id;
  Show("img_use_image_ing", in_use);
  Image("img_mount_image_name").SetPicture(look->NamePath(image->appe_image_id));
  const int grade = CurrentGrade();
  // Up to grade 10 the button shows only for a reached image that is not in use: at grade 8,
  // images of grades 1 to 8 without the current one. Past grade 10 it shows for each image, the
  // one in use included.
  Show("btn_use_image", grade > kFirstTurnGrade || (!in_use && image->grade_num <= grade));
}

void MountLingChongBodyPage::OnUseImage() {
  const MountLineImageRow* image = data_.GetBaseImageInfoByGrade(line_, display_index_);
  if (!image) return;
  const int grade = CurrentGrade();
  // At grade 6, image 7 is refused here with a notice. From grade 10 on this test lets any browsed
  // image through to the request.
  if (image->grade_num > grade && grade < kFirstTurnGrade) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "ImageNotActivated"));
  }
  // MOUNT and PKMOUNT share the mount operation, so the line sent along with the request is what
  // tells them apart.
  const int req_type =
      line_ == Line::LINGCHONG ? LINGCHONG_OPERA_TYPE::LINGCHONG_OPERA_TYPE_USE_IMAGE
      : line_ == Line::LINGQI  ? LINGQI_MOUNT_OPERA_TYPE::LINGQI_MOUNT_OPERA_TYPE_USE_IMAGE
      : line_ == Line::LINGYI  ? LINGYI_MOUNT_OPERA_TYPE::LINGYI_MOUNT_OPERA_TYPE_USE_IMAGE
                               : MOUNT_OPERA_TYPE::MOUNT_OPERA_TYPE_USE_IMAGE;
  MountLingChongCtrl::SendLineReq(line_, req_type, image->appe_image_id);
}

void MountLingChongBodyPage::OnClickLevel() {
  const auto& pills = MountLingChongData::GetLevelDan();
  const auto pill = pills.find(line_);
  if (pill == pills.end()) return;
  // The index is looked up at the tap, not kept from a redraw, since the bag may have changed in
  // between. Without a pill for the line, a pill in the bag or an item config, the tap does
  // nothing.
  const int index = ItemData::Instance().GetItemIndex(pill->second);
  const ItemConfig* config = ItemCatalogue::GetItemConfig(pill->second);
  if (index < 0 || !config) return;
  BagCtrl::Instance().SendUseItem(index, 1, 0, config->need_gold);
}

}  // namespace corvanth
