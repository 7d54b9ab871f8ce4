/*
 * Lists the books, shows the inner energy and the role's rank, and draws the chosen book's lit
 * grades with the cost of its next step. Reports arrive through OnFlush and taps through
 * OnClickItemCell; both end in FlushSelectedBook, which sets the grade pictures, then the cost,
 * then the ready effect. A tap stores curr_book_index_, which later flushes use to redraw the book
 * and the upgrade click sends to the server.
 */
#include "features/growth/magic_book/magic_book_xinfa_page.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/growth/appearance/appearance_api.h"
#include "features/growth/magic_book/magic_book_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "MagicBook";
constexpr int kTailEffect = 3047;
// The cost of the next step, in light brown where its markup names no colour.
constexpr float kCostFont = 22;
constexpr int kReadyEffect = 3018;
constexpr int kStages = 4;
constexpr float kCentreDrop = 50;
constexpr float kLastStageShift = 50;
constexpr float kOtherStageShift = 60;
constexpr int kLastStageUpperGrades = 8;
constexpr double kPercent = 100;
constexpr int kBooksPerRow = 3;

std::string StageFrame(int stage) { return Format("layout_book_view_%d", stage); }
std::string GradePicture(int stage, int grade) { return Format("img_dianji_%d_%d", stage, grade); }

}  // namespace

Vec2 ReadyEffectPosition(const std::optional<LitGradePicture>& picture, int grades, Size panel) {
  const Vec2 centre{panel.width / 2, panel.height / 2 - kCentreDrop};
  if (!picture) return centre;
  const bool last_stage = picture->stage == kStages;
  const int rows = last_stage ? 3 : 2;
  // Kept as a double, because the grades need not divide evenly by the rows. Eight grades in two
  // rows give 4 per row.
  const double per_row = static_cast<double>(grades) / rows;
  // The plain rule would take the remainder of the grade by a row of 0 grades when the remembered
  // picture outlives a level that has none, and place the effect nowhere; the centre stands in.
  if (per_row <= 0) return centre;
  const auto width = static_cast<double>(picture->size.width);
  const auto height = static_cast<double>(picture->size.height);
  const int n = picture->grade;
  // The first row is placed by the picture's size alone. With 4 per row and a picture 100 wide and
  // 80 high, grade 3 stands at x 300, y 80, or y 160 at stage 4.
  if (n <= per_row) {
    return {static_cast<float>(width * n), static_cast<float>(last_stage ? 2 * height : height)};
  }
  // The remainder gives the column in a later row: with 4 per row, grade 6 falls in column 2.
  // Grade 8 leaves 0, which stands for the row's last column, 4.
  double column = std::fmod(n, per_row);
  if (column == 0) column = per_row;
  double y = panel.height - height * (rows + 1);
  // At stage 4 the shift turns downwards after grade 8. With a panel 600 high and a picture 80
  // high the base is 600 - 320 = 280, so grade 8 stands at 330 and grade 9 at 230.
  if (last_stage) {
    y += n <= kLastStageUpperGrades ? kLastStageShift : -kLastStageShift;
  } else {
    y += kOtherStageShift;
  }
  return {static_cast<float>(width * column), static_cast<float>(y)};
}

void MagicBookXinfaPage::LoadCallBack() {
  // The first flush after loading scrolls the list to its start; later ones leave the player's
  // scroll position alone.
  flush_index_ = true;
  // The rows ask for the selected id through a callback, so they read the current choice whenever
  // they are drawn, not the one at creation.
  MagicBookItemRender::Options options{
      .shows_dots = true,
      .on_cell = [this](const DianjiRecord& book) { OnClickItemCell(book); },
      .on_picture =
          [](const DianjiRecord& book) { MagicBookCtrl::Instance().OpenDianjiInfo(book); },
      .selected_id = [this] { return curr_book_index_; }};
  book_reward_list_ = Place<ListView<MagicBookItemRender>>("ph_dianji_area");
  book_reward_list_->SetRowFactory(
      [this, options] { return std::make_unique<MagicBookItemRender>(data_, options); });
  progressbar_ = Place<ProgressBar>("prog9_process");
  progressbar_->SetTailEffect(kTailEffect);
  progressbar_->SetTotalTime(0);
  progressbar_->SetPercent(0);
  progressbar_->SetText(Lang(kModule, "NotChatNeixi"));
  curr_book_index_.reset();
  row_pictures_.clear();
  OnClick("img_gongfa_bg", [this] { OnClickUpdateCell(); });
  for (int stage = 1; stage <= kStages; ++stage) Show(StageFrame(stage), false);
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang(kModule, "DianjiContent"), Lang(kModule, "BooKTips")); });
  UntilRelease() += data_.role_info.Follow(*this);
  UntilRelease() += data_.book_info.Follow(*this);
}

// Each showing tells the server the classics were looked at; the reports are asked for when the
// window opens.
void MagicBookXinfaPage::ShowIndexCallBack() {
  appearance::SendOnOpenView(OPEN_VIEW_TYPE::OPEN_VIEW_TYPE_DIAN_JI_VIEW);
}

void MagicBookXinfaPage::OnFlush(const FlushRequests&) {
  book_reward_list_->SetDataList(data_.GetDianjiBookListInfo());
  if (flush_index_) {
    book_reward_list_->JumpToIndex(1);
    flush_index_ = false;
  }
  const std::optional<int64_t> neixi = data_.GetDianjiXiuLianInfo();
  if (neixi) FlushNeixi(*neixi);
  if (curr_book_index_) {
    // The choice is kept as an id and looked up again at each flush, so the panel shows the book's
    // current level and grade. A book no longer found leaves the panel as it was.
    if (const DianjiRecord* book = data_.GetDianjiSkillInfo(*curr_book_index_)) {
      FlushSelectedBook(*book, neixi, lit_picture_);
    }
  }
  FlushRank();
}

void MagicBookXinfaPage::FlushNeixi(int64_t neixi) {
  int64_t most = data_.GetRoleMaxNeixiValue();
  // A maximum of 0 would become the divisor below, so the default takes its place. With 300 of
  // 1200 the bar stands at 25.
  if (most == 0) most = MagicBookData::kDefaultMaxNeixi;
  progressbar_->SetText(Lang(kModule, "ChatNeixi", neixi, most));
  progressbar_->SetPercent(static_cast<double>(neixi) / static_cast<double>(most) * kPercent, true);
}

void MagicBookXinfaPage::FlushRank() {
  const SCDianjiXiulianRoleInfo* info = data_.GetRoleRankInfo();
  const DianjiRoleLevelRow* rank =
      info ? data_.GetRoleRankInfoByLevel(info->role_level_id) : nullptr;
  // Without a known rank the level text and its badge are cleared, while the rank picture keeps
  // what it last showed.
  if (!rank) {
    Text("lbl_jingjie_level").Set("");
    Show("img_jingjie_level", false);
    return;
  }
  Image("img_role_rank")
      .SetPicture(ResPath::GetMagicBookPath(Format("word_role_rank_%d", rank->picture)));
  // A picture_level of 0 marks a rank without sub-levels, so its badge is hidden along with the
  // text.
  const bool sub_level = rank->picture_level != 0;
  Text("lbl_jingjie_level")
      .Set(sub_level ? LangAt(kModule, "RoleJinGJie", rank->picture_level) : "");
  Show("img_jingjie_level", sub_level);
}

void MagicBookXinfaPage::FlushSelectedBook(const DianjiRecord& book, std::optional<int64_t> neixi,
                                           std::optional<LitGradePicture>& lit) {
  const int stage = MagicBookData::GetDianTypejiInfo(book.level);
  const int grades = data_.GetDianjiInfo(book.dianji_id, book.level);
  for (int frame = 1; frame <= kStages; ++frame) {
    // At most one stage frame shows, and none while the book has no grade yet.
    Show(StageFrame(frame), frame == stage && book.grade > 0);
  }
  for (int grade = 1; grade <= grades; ++grade) {
    Node* picture = FindNode(GradePicture(stage, grade));
    // A grade without a node in the layout is passed over and cannot become the remembered
    // picture.
    if (!picture) continue;
    picture->SetVisible(grade <= book.grade);
    if (grade <= book.grade) {
      // Grades rise through the loop, so the last write is the highest one lit. At grade 0 nothing
      // is written, and the picture from an earlier level or book stays.
      lit = LitGradePicture{.size = picture->ContentSize(), .grade = grade, .stage = stage};
    }
  }
  // The second test keeps a level without grades from reading as full through 0 == 0.
  const bool full = book.grade == grades && grades != 0;
  Image("img_gongfa_bg")
      .SetPicture(ResPath::GetMagicBookPath(full ? Format("img_dianji_%d_0", stage - 1)
                                                 : Format("img_dianji%d", stage - 1)));
  const DianjiLevelRow* step = data_.NextStepRow(book);
  // With a next step but no energy report yet, the cost and the effect keep their last state. At
  // the top level neither needs the amount, so drawing goes on.
  if (step && !neixi) return;
  FlushCost(step, neixi.value_or(0));
  // The amount is read only when there is a step, and the return above has then made sure it is
  // present.
  NeixiJinJieEffect(step && step->cost_neixi <= *neixi, grades, lit);
}

void MagicBookXinfaPage::FlushCost(const DianjiLevelRow* step, int64_t neixi) {
  std::string text;
  if (!step) {
    const std::string top = Lang(kModule, "SkillMaxLevel");
    text = Lang(kModule, "JinJieNeiXi", C3b2Str(COLOR3B::LIGHT_BROWN), top, top);
  } else {
    // An exact match is enough: a cost of 500 is green at 500 and red at 499.
    const Color cost_color = step->cost_neixi <= neixi ? COLOR3B::DARK_GREEN : COLOR3B::RED;
    text = Lang(kModule, "JinJieNeiXi", C3b2Str(cost_color), neixi, step->cost_neixi);
    // A step that also takes an item replaces the text with one holding both costs, each coloured
    // by its own test.
    if (step->need_item_num > 0) {
      const int64_t held = ItemData::Instance().GetItemNumInBagById(step->need_item_id);
      const ItemConfig* item = ItemData::GetItemConfig(step->need_item_id);
      const Color item_color = step->need_item_num <= held ? COLOR3B::DARK_GREEN : COLOR3B::RED;
      text = Lang(kModule, "TuPoNeiXi", C3b2Str(cost_color), neixi, step->cost_neixi,
                  item ? item->name : "", C3b2Str(item_color), held, step->need_item_num);
    }
  }
  RichTextUtil::ParseRichText(Rich("rich_jinjieneed_neixi"), text, kCostFont, COLOR3B::LIGHT_BROWN);
}

void MagicBookXinfaPage::NeixiJinJieEffect(bool shown, int grades,
                                           const std::optional<LitGradePicture>& lit) {
  Node& panel = GetNode("layout_right_view");
  if (!update_effect_) {
    // The effect is made once, then only moved and shown or hidden.
    update_effect_ = RenderUnit::CreateEffect(kReadyEffect, panel, {});
  }
  update_effect_->SetPosition(ReadyEffectPosition(lit, grades, panel.ContentSize()));
  update_effect_->SetVisible(shown);
}

// The server decides whether the step can be paid; only a missing choice is refused here.
void MagicBookXinfaPage::OnClickUpdateCell() {
  if (!curr_book_index_) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "NotSelectCell"));
    return;
  }
  MagicBookCtrl::SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ::XIULIAN_DIANJI,
                                           *curr_book_index_);
}

void MagicBookXinfaPage::OnClickItemCell(const DianjiRecord& book) {
  const DianjiInfoRow* row = data_.GetDianjiNameByDianjiId(book.dianji_id);
  Label& name = Text("lbl_dianji_name");
  name.Set(row ? row->dianji_name : "");
  // The quality indexes the colour table, so it is read only when the book has a row.
  if (row) name.SetColor(DIANJI_BOOK[row->quality]);
  const DianjiRoleLevelRow* needed = row ? data_.GetRoleInfoByLevel(row->need_role_level) : nullptr;
  const SCDianjiXiulianRoleInfo* info = data_.GetRoleRankInfo();
  const DianjiRoleLevelRow* rank =
      info ? data_.GetRoleRankInfoByLevel(info->role_level_id) : nullptr;
  Label& need = Text("lbl_need_jingjie");
  need.Set(needed ? needed->name : "");
  // The caption waits for a chosen book that names a rank, so that it never stands alone.
  Show("layout_need_rank", needed != nullptr);
  // Before the role's rank is known the need reads as unmet.
  const bool met = row && rank && rank->level >= row->need_role_level;
  need.SetColor(met ? COLOR3B::GREEN : COLOR3B::RED);
  curr_book_index_ = book.dianji_id;
  // The rows are redrawn after the new id is stored, because they ask for it while drawing.
  book_reward_list_->FlushAllItems();
  // Each list row remembers its own picture. The first tap in a row starts with an empty one, so a
  // book of grade 0 puts the effect at the centre; unlisted books share the entry -1.
  FlushSelectedBook(book, data_.GetDianjiXiuLianInfo(), row_pictures_[RowOf(book.dianji_id)]);
}

int MagicBookXinfaPage::RowOf(int dianji_id) const {
  const std::vector<DianjiRecord>& books = data_.GetDianjiBookListInfo();
  const auto found = std::ranges::find(books, dianji_id, &DianjiRecord::dianji_id);
  if (found == books.end()) return -1;
  // Integer division gives the row: positions 0-2 are row 0 and position 7 is row 2.
  return static_cast<int>(found - books.begin()) / kBooksPerRow;
}

}  // namespace corvanth
