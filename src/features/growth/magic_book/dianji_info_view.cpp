/*
 * Fills pop-ups about one magic book: its attributes, power, skill, links and the cost of the next
 * skill level. DianjiInfoView serves two layouts; FindBook brings the picked book and the worn
 * book into one record type, and OnFlush draws every section from that record or clears the panel.
 * The id kept in shown_ at each flush is what the upgrade button sends. LoadCallBack has to run
 * before OnFlush, which uses the attribute list and the power number without testing them.
 * MagicSkillView is a smaller window that puts the current and the next skill level side by side.
 */
#include "features/growth/magic_book/dianji_info_view.h"

#include <cmath>

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/common/attr_list.h"
#include "features/growth/magic_book/magic_book_ctrl.h"
#include "features/growth/magic_book/magic_book_jingjie_page.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "MagicBook";
// Raises are stored in ten-thousandths: 250 multiplies an attribute by 1.025, while Raise divides
// it by a hundred and puts 2.5 in the text. Both divisors are doubles, so the fraction is not lost
// to integer division.
constexpr double kTenThousand = 10000;
constexpr double kHundredths = 100;
// Matches both the four numbered groups of a link row and the labels lbl_dianjiyuanfen_1 to
// lbl_dianjiyuanfen_4.
constexpr int kLinkLines = 4;
constexpr float kLinkEffectFont = 20;

std::string TypeName(int inc_type) { return LangAt(kModule, "YuanName", inc_type); }
std::string Raise(int percent) { return NumberText(percent / kHundredths); }

// SkillAttribute turns the type into a pointer to the member to raise; a type without one leaves
// the attributes unchanged. For example, 199 raised by 250 is 203.975 and is stored as 203.
void RaiseFloored(Attribute& attribute, int inc_type, int inc_percent) {
  if (int64_t Attribute::*member = SkillAttribute(inc_type)) {
    const double raised = static_cast<double>(attribute.*member) * (1 + inc_percent / kTenThousand);
    attribute.*member = static_cast<int64_t>(std::floor(raised));
  }
}

// What a skill level gives, in words: one raise or two.
std::string SkillText(const DianjiInfoRow& row, const DianjiPassiveSkillRow& skill) {
  // A second type above zero marks a skill with two raises. BookPanelAttributes makes the same
  // test, so the words and the numbers agree on how many raises apply.
  if (skill.inc_type_2 > 0) {
    return Lang(kModule, "SkillCurrText1", row.passive_skill_name, skill.level,
                TypeName(skill.inc_type), Raise(skill.inc_percent), TypeName(skill.inc_type_2),
                Raise(skill.inc_percent_2));
  }
  return Lang(kModule, "SkillCurrText", row.passive_skill_name, skill.level,
              TypeName(skill.inc_type), Raise(skill.inc_percent));
}

// One numbered group of a link row in a form that can be looped over: the linked book and up to
// two raises.
struct LinkSlot {
  int id;
  int type_1;
  int percent_1;
  int type_2;
  int percent_2;
};

// The order matters: the first slot is written to the first label, the second to the second, and
// so on.
std::array<LinkSlot, kLinkLines> LinkSlots(const DianjiLinkRow& link) {
  return {{{link.link_1_id, link.link_1_inc_type_1, link.link_1_inc_percent_1,
            link.link_1_inc_type_2, link.link_1_inc_percent_2},
           {link.link_2_id, link.link_2_inc_type_1, link.link_2_inc_percent_1,
            link.link_2_inc_type_2, link.link_2_inc_percent_2},
           {link.link_3_id, link.link_3_inc_type_1, link.link_3_inc_percent_1,
            link.link_3_inc_type_2, link.link_3_inc_percent_2},
           {link.link_4_id, link.link_4_inc_type_1, link.link_4_inc_percent_1,
            link.link_4_inc_type_2, link.link_4_inc_percent_2}}};
}

}  // namespace

// Null means that the book or the level has no row. MagicSkillView relies on this to put its own
// wording in place of a missing level.
std::optional<std::string> SkillLevelText(const MagicBookData& data, int id, int skill_level) {
  const DianjiInfoRow* row = data.GetBookInfoByIndex(id);
  const DianjiPassiveSkillRow* skill = data.GetSkillInfoByLevel(id, skill_level);
  if (!row || !skill) return std::nullopt;
  return SkillText(*row, *skill);
}

// Starts from the row for the book's level and grade, then applies the skill's raises. A skill
// level of zero or less, or one without a row, gives the plain attributes. Link raises are not
// applied here; FlushLinks only describes them.
Attribute BookPanelAttributes(const MagicBookData& data, const DianjiRecord& book) {
  Attribute attribute = CommonDataManager::GetAttributteByClass(
      data.GetBookAttrByIndex(book.dianji_id, book.level, book.grade));
  if (book.passive_skill_level <= 0) return attribute;
  const DianjiPassiveSkillRow* skill =
      data.GetSkillInfoByLevel(book.dianji_id, book.passive_skill_level);
  if (!skill) return attribute;
  // The second raise works on the rounded result of the first. If both name the same attribute, 99
  // with two raises of 250 becomes 101 and then 103, whereas rounding once at the end would give
  // 104.
  RaiseFloored(attribute, skill->inc_type, skill->inc_percent);
  if (skill->inc_type_2 > 0) RaiseFloored(attribute, skill->inc_type_2, skill->inc_percent_2);
  return attribute;
}

// The kind picks the layout here, and the methods below pick node names by the same kind, so a
// renamed node has to be changed in both places. The view keeps a reference to the data, which
// must outlive it.
DianjiInfoView::DianjiInfoView(MagicBookData& data, Kind kind)
    : XuiBaseView(
          {.config_tab = {{"magic_book_ui_cfg",
                           kind == Kind::kDetail ? "layout_book_detail" : "layout_friar_info"}},
           .texture_path_list = {"res/xui/magicbook.png"},
           .is_modal = true,
           .is_any_click_close = true}),
      data_(data),
      kind_(kind) {}

DianjiInfoView::~DianjiInfoView() = default;

void DianjiInfoView::LoadCallBack(int, int loaded_times) {
  // Controls and click handlers are made on the first load only; a repeat would place them twice.
  if (loaded_times > 1) return;
  attrs_ =
      Place<AttrList>(kind_ == Kind::kDetail ? "layout_look_dianji" : "layout_dianji_info_view");
  capability_ = Place<NumberBar>("ph_capability", ResPath::GetCommon("num_107_"));
  capability_->SetGravity(NumberBarGravity::Left);
  capability_->SetSpace(-3);
  capability_->SetNumRoll(false);
  capability_->SetNumber(0);
  OnClick("btn_update_skill", [this] { UpdateDianjiSkill(); });
  // The swap and go-study handlers are attached for the worn-book layout alone. Go-study also
  // closes this pop-up after opening the book window.
  if (kind_ == Kind::kWorn) {
    OnClick("btn_qihuan", [] { MagicBookCtrl::Instance().OpenTihuanView(); });
    OnClick("btn_qianxiu", [this] {
      MagicBookCtrl::OpenMagicBook();
      Close();
    });
  }
}

void DianjiInfoView::ReleaseCallBack() {
  attrs_ = nullptr;
  capability_ = nullptr;
}

// Returns a copy, so both sources look alike to OnFlush. The worn book has a record type of its
// own, and only the four fields used for drawing are carried over; the others keep their defaults.
std::optional<DianjiRecord> DianjiInfoView::FindBook() const {
  if (kind_ == Kind::kDetail) {
    const DianjiRecord* book = data_.GetCurrNewDianjiInfo();
    return book ? std::optional(*book) : std::nullopt;
  }
  const EquipDianjiRecord* worn = data_.GetEquipBookInfo();
  if (!worn) return std::nullopt;
  return DianjiRecord{.dianji_id = worn->dianji_id,
                      .level = worn->level,
                      .grade = worn->grade,
                      .passive_skill_level = worn->passive_skill_level};
}

void DianjiInfoView::OnFlush(const FlushRequests&, int) {
  const std::optional<DianjiRecord> book = FindBook();
  // Refreshed on every flush and emptied when there is no book, so the upgrade button cannot send
  // the id of a book that has left the slot.
  shown_ = book ? std::optional(book->dianji_id) : std::nullopt;
  const DianjiInfoRow* row = book ? data_.GetBookInfoByIndex(book->dianji_id) : nullptr;
  if (!book || !row) return ClearPanel();
  Text("lbl_dianji_title").Set(row->dianji_name);
  // The list and the power number are fed from the same attributes, so the power shown includes
  // the skill's raises.
  const Attribute attribute = BookPanelAttributes(data_, *book);
  attrs_->FlushAttrView(attribute);
  capability_->SetNumber(CommonDataManager::GetCapability(attribute));
  FlushSkillLine(*book, *row);
  FlushLinks(*book);
  Image("img_dianji_skill")
      .SetPicture(ResPath::GetMagicBookPath(Format("img_skill_%d", book->dianji_id)));
  FlushSkillCost(*book);
}

// With no book nothing of an earlier one may linger. The plain rule would empty only the title,
// attributes and link lines and leave the capability, skill line, link and cost as they were: a
// slot emptied since would show the book that left it, under the words "no book".
void DianjiInfoView::ClearPanel() {
  Text("lbl_dianji_title").Set(Lang(kModule, "WeiYanXiGongFa"));
  attrs_->FlushAttrView(Attribute{});
  capability_->SetNumber(0);
  Text("lbl_curr_skill").Set("");
  for (int line = 1; line <= kLinkLines; ++line) Text(Format("lbl_dianjiyuanfen_%d", line)).Set("");
  // The two layouts name the link's title and effect nodes differently, so the kind chooses which
  // pair to empty, as it does in FlushLinks.
  Text(kind_ == Kind::kDetail ? "lbl_effect_name" : "lbl_yuanfen").Set("");
  Rich(kind_ == Kind::kDetail ? "rich_effect_num" : "rich_plan").Set("");
  Show("lbl_need_neixi", false);
  Text("lbl_neixizhi").Set("");
}

// A skill not learnt yet has no line. The line is emptied rather than left alone: left, the
// detail pop-up would show the skill of the book picked before this one.
void DianjiInfoView::FlushSkillLine(const DianjiRecord& book, const DianjiInfoRow& row) {
  const DianjiPassiveSkillRow* skill =
      data_.GetSkillInfoByLevel(book.dianji_id, book.passive_skill_level);
  Text("lbl_curr_skill").Set(skill ? SkillText(row, *skill) : "");
}

void DianjiInfoView::FlushLinks(const DianjiRecord& book) {
  // All lines are emptied first because the code below may not write each one: a book without a
  // link returns early, and a slot whose book has no row is skipped. Otherwise the text of the
  // previous book would remain.
  for (int line = 1; line <= kLinkLines; ++line) Text(Format("lbl_dianjiyuanfen_%d", line)).Set("");
  const DianjiLinkRow* link = data_.GetDianjiLinkByDianjiId(book.dianji_id);
  Label& name = Text(kind_ == Kind::kDetail ? "lbl_effect_name" : "lbl_yuanfen");
  RichText& effect = Rich(kind_ == Kind::kDetail ? "rich_effect_num" : "rich_plan");
  if (!link) {
    name.Set(" ");
    effect.Set("");
    return;
  }
  int line = 0;
  for (const LinkSlot& slot : LinkSlots(*link)) {
    ++line;
    const DianjiInfoRow* linked = data_.GetBookInfoByIndex(slot.id);
    if (!linked) continue;
    Label& text = Text(Format("lbl_dianjiyuanfen_%d", line));
    // Here the second percentage decides between one raise and two, unlike the skill text, which
    // looks at the second type.
    text.Set(slot.percent_2 > 0
                 ? Lang(kModule, "YuFenMiaoShuDouble", linked->dianji_name, TypeName(slot.type_1),
                        Raise(slot.percent_1), TypeName(slot.type_2), Raise(slot.percent_2))
                 : Lang(kModule, "YuFenMiaoShu", linked->dianji_name, TypeName(slot.type_1),
                        Raise(slot.percent_1)));
    // Dark green marks a linked book that is equipped, gray one that is not.
    text.SetColor(data_.IsEquipDianjiById(slot.id) ? COLOR3B::DARK_GREEN : COLOR3B::GRAY);
  }
  name.Set(link->link_name);
  RichTextUtil::ParseRichText(effect, LinkEffectText(*link).value_or(""), kLinkEffectFont);
}

void DianjiInfoView::FlushSkillCost(const DianjiRecord& book) {
  const std::optional<int64_t> neixi = data_.GetDianjiXiuLianInfo();
  // The skill level is looked up again by id instead of being taken from the book passed in, so
  // the cost belongs to the level now on record.
  const DianjiRecord* latest = data_.GetDianjiSkillInfo(book.dianji_id);
  if (!neixi || !latest) return;
  // The sum is made in 64 bits and clamped back to int, so the largest level cannot overflow. A
  // next level without a row means the skill is at its top, and the cost label then says so in
  // red.
  const DianjiPassiveSkillRow* next = data_.GetSkillInfoByLevel(
      book.dianji_id, ClampToInt(int64_t{latest->passive_skill_level} + 1));
  Show("lbl_need_neixi", next != nullptr);
  Label& value = Text("lbl_neixizhi");
  if (!next) {
    value.Set(Lang(kModule, "ReachFullLevel"));
    value.SetColor(COLOR3B::RED);
    return;
  }
  value.Set(Lang(kModule, "ChatNeixi", *neixi, next->cost_neixi));
  // An exact match is enough: with a cost of 500, holding 500 shows green and 499 shows red.
  value.SetColor(next->cost_neixi <= *neixi ? COLOR3B::GREEN : COLOR3B::RED);
}

// The server judges the cost and the level.
void DianjiInfoView::UpdateDianjiSkill() {
  // Only a missing book stops the click here. A red cost or a full level does not, and the request
  // carries just the book's id.
  if (!shown_) {
    SysMsgCtrl::ErrorRemind(Lang(kModule, "WeiYanXiGongFa"));
    return;
  }
  MagicBookCtrl::SendDianjiXiulianOperaReq(
      CS_DIANJI_XIULIAN_OPERA_REQ::UPGRADE_DIANJI_PASSIVE_SKILL, *shown_);
}

MagicSkillView::MagicSkillView(MagicBookData& data)
    : XuiBaseView({.config_tab = {{"magic_book_ui_cfg", "layout_magic_skill"}},
                   .texture_path_list = {"res/xui/magicbook.png"},
                   .is_any_click_close = true}),
      data_(data) {}

void MagicSkillView::OpenCallBack() {
  // Asks the server for the book records on opening; OnFlush reads them from the shared data and
  // draws nothing while this book's record is absent.
  MagicBookCtrl::SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ::GET_DIANJI_INFO);
}

void MagicSkillView::OnFlush(const FlushRequests&, int) {
  const std::optional<DianjiRecord>& kept = MagicBookCtrl::Instance().GetSkillDianjiInfo();
  // The kept record supplies only the id. The level is read from the record in the shared data, so
  // an upgrade made since the book was kept is shown.
  const DianjiRecord* book = kept ? data_.GetDianjiSkillInfo(kept->dianji_id) : nullptr;
  const DianjiInfoRow* row = book ? data_.GetBookInfoByIndex(book->dianji_id) : nullptr;
  if (!book || !row) return;
  Label& name = Text("lbl_skill_name");
  name.Set(row->passive_skill_name);
  // The quality is used directly as an index, so every quality in the book rows needs a colour in
  // this table.
  name.SetColor(DIANJI_BOOK[row->quality]);
  const int level = book->passive_skill_level;
  // At level 3 this line describes level 3 and the one below level 4. A current level without a
  // row gets a line with the skill's name instead.
  Text("lbl_curr_skill")
      .Set(SkillLevelText(data_, book->dianji_id, level)
               .value_or(Lang(kModule, "WeiYanxiSkill", row->passive_skill_name)));
  // The end of the skill is recognised by the missing row for the next level, not by a stored
  // maximum, so adding a row to the data extends the skill without a change here.
  Text("lbl_next_skill")
      .Set(SkillLevelText(data_, book->dianji_id, ClampToInt(int64_t{level} + 1))
               .value_or(Lang("Advanced", "SkillManJi")));
}

}  // namespace corvanth
