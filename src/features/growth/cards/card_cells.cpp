/*
 * Draws the cells that the card windows and lists are built of: a single card, a group, a
 * combination row, a star level to dissolve and a gained card. A cell repaints itself in OnFlush
 * from its own record and from the shared card data, which it only reads. The combination row and
 * the gained card place card cells inside themselves and hand them records. Taps on a combination
 * row go to the controller, either to open a window or to send a request. As a cell can be given
 * new data later, a branch has to undo what another one left visible, grey or disabled.
 */
#include "features/growth/cards/card_cells.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/english_sizes.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using enum CARDZU_REQ_TYPE;

constexpr std::string_view kModule = "DaoJianShenYu";
constexpr int64_t kWan = 10000;
constexpr int kButtonGlow = 3042;
constexpr double kButtonGlowFrame = 0.1;
constexpr int kLockFont = 20;
constexpr int kExplainFont = 22;
// How far the count plate reaches past the count's words on either side.
constexpr float kPlateMargin = 4;

// Lights the first count stars and hides the others, so nothing is left over from an earlier card:
// with 3, stars 1 to 3 show and the rest up to kStars go. A count of 0 hides the whole row.
void ShowStars(const LayoutNodes& nodes, std::string_view prefix, int count) {
  for (int star = 1; star <= DaoJianShenYuData::kStars; ++star) {
    nodes.Show(Format("%s%d", prefix, star), star <= count);
  }
}

// One line per attribute that has a value, in the words the combination rows use.
std::string AttrText(const CardzuUpgradeRow* row) {
  std::string text;
  // No row, as past the last level, gives an empty text rather than an error.
  if (!row) return text;
  for (const AttrLine& line : CommonDataManager::GetAttrNameAndValueByClass(*row)) {
    text += Lang(kModule, "LvName", line.attr_name, line.ValueText());
  }
  return text;
}

}  // namespace

std::string CardPicture(std::string_view name) { return ResPath::GetDaoJianShenYuCard(name); }
std::string CardzuPicture(std::string_view name) { return ResPath::GetDaoJianShenYu(name); }

// The ten-thousands are cut down, not rounded: 19'999 reads as 1 wan, while 9'999 is written out.
std::string CardCountText(int64_t num) {
  if (num < kWan) return Format("%d", num);
  return InEnglishSizes(Format("%d", num / kWan), "wan") + Lang("Common", "Wan");
}

// ---- The card ----

void CardSumItemRender::OnFlush() {
  const CardRecord& card = GetData();
  // The table is asked only when the cell has data, so a null row stands for both an empty cell
  // and an unknown card.
  const CardInfoRow* row = HasData() ? data_.GetXianJianCardInfoCfg(card.card_id) : nullptr;
  Show("img_card_icon", row != nullptr);
  Show("img_card_bg", true);
  Show("lbl_card_num", row != nullptr);
  if (!row) {
    Image("img_card_bg").SetPicture(CardPicture("card_color_0"));
    // The cell may have shown an unowned card before, whose grey would otherwise stay on the empty
    // back. The icon needs no such reset, as it is hidden here.
    Image("img_card_bg").SetGray(false);
    ShowStars(*this, "img_card_star_", 0);
    ShowCountPlate(false);
    return;
  }
  Sprite& icon = Image("img_card_icon");
  Sprite& back = Image("img_card_bg");
  icon.SetPicture(CardPicture(Format("card_id_%d", row->res_id)));
  back.SetPicture(CardPicture(Format("card_color_%d", row->star_count)));
  ShowStars(*this, "img_card_star_", row->star_count);
  // A count of 5 is written on its plate; 1 shows neither words nor plate; 0 shows neither too,
  // but turns the card grey below.
  const bool counted = card.num > kHiddenCount;
  Text("lbl_card_num").Set(counted ? CardCountText(card.num) : "");
  // Comes after the text is set, because the plate is measured from the label's words.
  ShowCountPlate(counted);
  const bool none = card.num < 1;
  icon.SetGray(none);
  back.SetGray(none);
}

// The cell's "left_cell" decoration is its count plate, as on every item cell: it stands under the
// count, as wide as the count's words, and goes with the count. Behind the stars it would sit as a
// dark smudge on the card's corner, and the stars read on the card by themselves.
void CardSumItemRender::ShowCountPlate(bool counted) {
  Sprite& plate = Image("img_left_cell");
  plate.SetVisible(counted);
  if (!counted) return;
  const Label& count = Text("lbl_card_num");
  // The words are brought into the parent's coordinates, the ones the plate's own bounds use; only
  // then can the two be compared.
  const Rect words = count.ToParent().Apply(count.TextBounds());
  const Rect now = plate.BoundsInParent();
  // No narrower than it is high, so that a single digit stands on a badge rather than a sliver.
  const float right = std::max(now.Right(), words.Right() + kPlateMargin);
  // With a plate 20 high ending at 80 and words from 70 to 78, right is 82 and left is the smaller
  // of 66 and 62, so the plate is 20 wide. Words from 50 to 78 give a left of 46 and a width of
  // 36.
  const float left = std::min(words.x - kPlateMargin, right - now.height);
  plate.SetFrame({left, now.y, right - left, now.height});
}

// ---- The group selector ----

void CardSelectItemRender::CreateChild() {
  zhanli_ = Place<NumberBar>("ph_zhanli_num", "res/xui/common/num_107_");
}

void CardSelectItemRender::OnFlush() {
  if (!HasData()) return;
  const CardzuState& state = GetData();
  Sprite& back = Image("img_select_bg");
  back.SetPicture(CardzuPicture(Format("card_select_%d", state.cardzu_id)));
  // Title pictures are numbered one above the group id, so group 0 uses title_1. The id is widened
  // before the addition, so an id at the limit of a narrower type does not overflow.
  Image("img_select_title")
      .SetPicture(CardzuPicture(Format("title_%d", int64_t{state.cardzu_id} + 1)));
  Show("layout_zhanli", state.is_active);
  Show("rich_lock_num", !state.is_active);
  back.SetGray(!state.is_active);
  if (state.is_active) {
    zhanli_->SetNumber(state.capability);
  } else {
    // The name is escaped because the line is shown as markup, where special characters in it
    // would be read as tags.
    const std::string lock = Lang(kModule, "ActiveGroupOpen", state.have_active_count,
                                  state.need_active_count, EscapeMarkup(state.former_name));
    Rich("rich_lock_num").Set(HtmlTool::GetHtml(lock, COLOR3B::YELLOW, kLockFont));
  }
  // The current index counts from 1 while the ids count from 0, hence the same step of one.
  Show("img_cur_mark", int64_t{state.cardzu_id} + 1 == data_.GetCurSecCardzuIndex());
}

// ---- The combination row ----

void CardJoinItemRender::CreateChild() {
  for (int k = 1; k <= ZuheInfoRow::kNeeds; ++k) {
    const std::string name = Format("ph_card_join_%d", k);
    // A layout may have fewer places than kNeeds. The handle for a missing one stays empty, and
    // FlushCards tests for that.
    if (!FindNode(name)) continue;
    CardSumItemRender& cell = Place<CardSumItemRender>(name, data_);
    // k is captured by value and counts from 1, as OnCardTap expects.
    cell.AddClickEventListener([this, k] { OnCardTap(k); });
    cells_[static_cast<size_t>(k - 1)] = cell;
  }
  OnClick("btn_join_activate", [this] { OnButtonTap(); });
}

void CardJoinItemRender::OnFlush() {
  // The level is read once and handed on, so cards, button and texts agree with each other. Level
  // 0 means not yet activated.
  const int level = data_.GetCardzuLevel(GetData().zuhe_idx);
  FlushCards(level);
  FlushButton(level);
  FlushTexts(level);
}

void CardJoinItemRender::FlushCards(int level) {
  const std::vector<CardRecord> needs = DaoJianShenYuData::Needs(GetData());
  for (int k = 1; k <= ZuheInfoRow::kNeeds; ++k) {
    const std::string name = Format("ph_card_join_%d", k);
    const std::string count = Format("label_card_count_%d", k);
    const bool has_need = k <= static_cast<int>(needs.size());
    if (FindNode(name)) Show(name, has_need);
    // Owned and needed counts matter only before activation; afterwards the cards stay and their
    // counts go.
    Show(count, has_need && level == 0);
    if (!has_need) continue;
    const CardRecord& need = needs[static_cast<size_t>(k - 1)];
    if (CardSumItemRender* cell = cells_[static_cast<size_t>(k - 1)].Get()) {
      // A count of 1 keeps the cell coloured and without a corner number, whatever the player
      // owns; the label below carries the real figure.
      cell->SetData({.card_id = need.card_id, .num = 1});
    }
    const int owned = data_.GetCardCount(need.card_id);
    // Owning 1 of 2 reads 1/2 in red; 2/2 and 3/2 are green.
    Text(count).Set(Format("%d/%d", owned, need.num),
                    owned < need.num ? COLOR3B::RED : COLOR3B::GREEN);
  }
}

void CardJoinItemRender::FlushButton(int level) {
  const ZuheInfoRow& row = GetData();
  PushButton& button = Button("btn_join_activate");
  // Enabled state and caption are set back first, since an earlier row or level may have left the
  // button disabled as fully upgraded.
  button.SetEnabled(true);
  button.SetCaption(Lang("Common", "Activate"));
  // Whether another level exists is decided by the table having a row for it, not by
  // kShownMaxLevel.
  const bool has_next = data_.GetXianJianCardLvCfg(row.zuhe_idx, level + 1) != nullptr;
  bool glows = false;
  if (level > 0) {
    button.SetCaption(Lang("Common", has_next ? "Up" : "MaxLv"));
    button.SetEnabled(has_next);
    const CardzuUpgradeRow* now = data_.GetXianJianCardLvCfg(row.zuhe_idx, level);
    // The price of going up stands in the row of the present level, not in that of the next one.
    glows = has_next && now && data_.GetCardLingLi() >= now->upgrade_need_lingli;
  } else {
    glows = data_.NeedsMet(row);
    if (glows) button.SetCaption(Lang("Common", "CanActivate"));
  }
  // The effect is made the first time it is needed and then only shown or hidden, so repeated
  // refreshes do not pile up effects on the button.
  if (glows && !glow_) {
    glow_ = RenderUnit::CreateButtonEffect(button, kButtonGlow);
    glow_->SetFrameInterval(kButtonGlowFrame);
  }
  if (glow_) glow_->SetVisible(glows);
}

void CardJoinItemRender::FlushTexts(int level) {
  const ZuheInfoRow& row = GetData();
  const bool at_max = level >= kShownMaxLevel;
  Text("lbl_shuxing_text").Set(Lang(kModule, level >= 1 ? "UpLv" : "Activ"));
  Text("label_join_name").Set(level > 0 ? Format("%s Lv.%d", row.zuhe_name, level) : row.zuhe_name);
  // Shows what the next level gives: level 0 reads row 1 and level 3 reads row 4. A negative level
  // is treated as 0.
  const std::string attrs =
      AttrText(data_.GetXianJianCardLvCfg(row.zuhe_idx, std::max(level, 0) + 1));
  // The length that picks the label counts the last line break too; only the showing drops it.
  const std::string shown(Trim(attrs));
  // The limit counts bytes, not characters, so text outside ASCII reaches it sooner. The label not
  // chosen is emptied, otherwise an earlier text would show beside the new one.
  if (attrs.size() <= kPlainTextBytes) {
    Text("lbl_join_explain").Set(at_max ? Lang(kModule, "Kong") : shown);
    Rich("rich_join_explain").Set("");
  } else {
    Text("lbl_join_explain").Set("");
    Rich("rich_join_explain").Set(HtmlTool::GetHtml(shown, COLOR3B::LIGHT_BROWN, kExplainFont));
  }
  Show("img_ditu", !at_max);
  Show("rich_join_explain", !at_max);
  // Has to follow the choice of label above, because it overwrites the explanation set there.
  if (at_max) {
    Text("level_text").Set(Lang(kModule, "Kong"));
    Text("lbl_shuxing_text").Set(Lang(kModule, "Kong"));
    Text("lbl_join_explain").Set(Lang(kModule, "Kong"));
    Text("lbl_manji_text").Set(Lang(kModule, "LvMax"));
  } else {
    Text("level_text").Set(Format("%d", level) + Lang(kModule, "Ji"));
    Text("lbl_manji_text").Set("");
  }
}

void CardJoinItemRender::OnCardTap(int k) {
  const ZuheInfoRow& row = GetData();
  // Once the combination is active, its cards no longer open the make window.
  if (data_.GetCardzuLevel(row.zuhe_idx) > 0) return;
  const std::vector<CardRecord> needs = DaoJianShenYuData::Needs(row);
  // A place without a needed card has nothing to open.
  if (k > static_cast<int>(needs.size())) return;
  const CardRecord& need = needs[static_cast<size_t>(k - 1)];
  // Needed and owned counts travel along with the card, so the window receives the state as of
  // this tap.
  DaoJianShenYuCtrl::Instance().OpenMakeView({.card_id = need.card_id,
                                              .num = need.num,
                                              .zuhe_idx = row.zuhe_idx,
                                              .has_num = data_.GetCardCount(need.card_id)});
}

// Activation is sent whether or not the cards are there; the server judges.
void CardJoinItemRender::OnButtonTap() {
  const ZuheInfoRow& row = GetData();
  if (data_.GetCardzuLevel(row.zuhe_idx) > 0) {
    DaoJianShenYuCtrl::Instance().OpenUpGradeView(row);
  } else {
    DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE_ACTIVE_ZUHE, row.zuhe_idx);
  }
}

// ---- The dissolve cell ----

void DisassembleItemRender::OnFlush() {
  if (!HasData()) return;
  // The star level picks both pictures and the slot in the owned counts. It must lie from 1 to
  // kStars, as star - 1 is used as an index: star 3 reads slot 2.
  const int star = CardStar(GetData().card_id);
  Image("img_dis_icon").SetPicture(CardPicture(Format("card_id_%d", star)));
  Image("img_dis_bg").SetPicture(CardPicture(Format("card_color_%d", star)));
  const CardInfoRow* row = data_.GetXianJianCardInfoCfg(GetData().card_id);
  ShowStars(*this, "img_dis_star_", row ? row->star_count : 0);
  const int64_t owned = data_.GetCardNum()[static_cast<size_t>(star - 1)];
  Text("lbl_xingji").Set(Format("%d", owned) + Lang(kModule, "Zhang"));
  // The callback is tested first, since calling an empty std::function throws.
  Show("img_select", is_selected_ && is_selected_(star));
}

// ---- The gained card ----

void GiveTenItemRender::CreateChild() { cell_ = Place<CardSumItemRender>("ph_tem_cell", data_); }

void GiveTenItemRender::OnFlush() {
  if (!HasData()) {
    // The grid may hold more places than there are gains; a spare one drops its old card and name.
    cell_->ClearData();
    Text("lbl_name").Set("");
    return;
  }
  cell_->SetData(GetData());
  const CardInfoRow* row = data_.GetXianJianCardInfoCfg(GetData().card_id);
  Text("lbl_name").Set(row ? row->name : "");
}

}  // namespace corvanth
