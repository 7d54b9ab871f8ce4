/*
 * Draws the five worn-book slots, their star chains, the link state and the attribute total, all
 * from MagicBookData. LoadCallBack makes the controls and follows the role and book reports;
 * OnFlush then hands one worn list to the slot, chain and link-text steps in turn. The chain step
 * has to come before the texts, because it stores the progress_ they read. The free functions
 * above the page's methods work from data alone and touch none of its nodes.
 */
#include "features/growth/magic_book/magic_book_jingjie_page.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/shapes.h"
#include "engine/nodes/sprite.h"
#include "features/common/attr_list.h"
#include "features/growth/magic_book/magic_book_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "MagicBook";
constexpr int kLinkEffect = 32003;
constexpr int kStarEffect = 32004;
constexpr double kLinkFrame = 0.09;
constexpr double kStarFrame = 0.1;
constexpr float kLinkScale = 0.9F;
constexpr float kStarScale = 0.7F;
constexpr float kLineWidth = 2;
constexpr Color kLitLine{51, 189, 239};
constexpr Color kUnlitLine{96, 92, 88};
constexpr int kEffectTypePlain = 2;
constexpr double kHundredths = 100;
// The bond's two lines read in orange.
constexpr float kLinkTextFont = 22;
constexpr int kRankTextFont = 22;

// Slot 1 is the main slot; slots 2-5 carry the link marks.
constexpr std::array<std::string_view, MagicBookData::kSlotCount> kChains = {
    "img_main_eff", "img_rbbook", "img_lbbook", "img_lubook", "img_rubook"};
constexpr std::array<std::string_view, MagicBookData::kSlotCount> kTapAreas = {
    "layout_main_gongfa", "layout_gongfa_2", "layout_gongfa_3", "layout_gongfa_4",
    "layout_gongfa_5"};

// Slots count from 1 and the array from 0, so slot 2, star 3 gives "img_rbbook_3". The slot must
// lie in 1-5: callers either loop over that range or test InSlots first.
std::string Star(int slot, int star) { return Format("%s_%d", kChains[slot - 1], star); }
// The bare chain name is the link mark's own node, so it never collides with a star's name, which
// ends in a number.
std::string_view LinkMark(int slot) { return kChains[slot - 1]; }

// A null link matches no book, so callers may pass the lookup's result unchecked.
bool IsYuanFuDianji(const DianjiLinkRow* link, int id) {
  if (!link) return false;
  for (const int linked : link->LinkIds()) {
    if (linked == id) return true;
  }
  return false;
}

bool InSlots(int slot) { return slot >= 1 && slot <= MagicBookData::kSlotCount; }

}  // namespace

LinkProgress CountLinks(const MagicBookData& data, const std::vector<EquipDianjiRecord>& worn) {
  LinkProgress progress;
  const DianjiLinkRow* link = data.GetDianjiYuanFenTable(worn);
  if (FindBy(worn, &EquipDianjiRecord::equip_slot, MagicBookData::kMainSlot)) {
    // A link_4_id of -1 means the link asks for three books. A main book without a link row still
    // sets the need to 4.
    progress.needed = link && link->link_4_id == -1 ? 3 : 4;
  }
  for (const EquipDianjiRecord& book : worn) {
    // The main book never counts towards its own link. With linked books in slots 2 and 4 and an
    // unrelated one in slot 3, lit ends at 2.
    if (book.equip_slot > MagicBookData::kMainSlot && InSlots(book.equip_slot) &&
        IsYuanFuDianji(link, book.dianji_id)) {
      ++progress.lit;
    }
  }
  return progress;
}

std::optional<RankBreakthroughText> FlushTuPoInfo(const MagicBookData& data) {
  if (!data.role_info.Received()) return std::nullopt;
  const SCDianjiXiulianRoleInfo& info = *data.role_info;
  // The level is widened before 1 is added, so the largest int cannot overflow; the sum is then
  // clamped back to int.
  const DianjiRoleLevelRow* next =
      data.GetRoleRankInfoByLevel(ClampToInt(int64_t{info.role_level_id} + 1));
  const auto colored = [](const std::string& text, Color color) {
    // Escaping keeps markup characters in a text, such as those of an item name, from being read
    // as tags.
    return HtmlTool::GetHtml(EscapeMarkup(text), color, kRankTextFont);
  };
  // No row after the current level means the top rank, and both lines then carry the same green
  // text.
  if (!next) {
    const std::string top = colored(Lang(kModule, "MaxLevel"), COLOR3B::GREEN);
    return RankBreakthroughText{.zhufuzhi = top, .jinjie_wuping = top};
  }
  RankBreakthroughText text;
  text.zhufuzhi =
      colored(Lang(kModule, "ChatNeixi", info.used_dianji_neixi, next->need_neixi),
              next->need_neixi <= info.used_dianji_neixi ? COLOR3B::GREEN : COLOR3B::RED);
  // The item line has three outcomes. A need below 1 is met at once, in green; an enough flag
  // other than 0 with a valid item id names the item with held and needed counts; a flag of 0
  // gives the red text. The colour follows the reported flag, not the bag count.
  if (next->need_item_num < 1) {
    text.jinjie_wuping = colored(Lang(kModule, "TuPoTiaojian2"), COLOR3B::GREEN);
  } else if (info.is_upgrade_item_enough != 0 && next->need_item_id > 0) {
    const ItemConfig* item = ItemData::GetItemConfig(next->need_item_id);
    text.jinjie_wuping = colored(
        Lang(kModule, "TuPoTiaojian1", item ? item->name : std::string(),
             ItemData::Instance().GetItemNumInBagById(next->need_item_id), next->need_item_num),
        COLOR3B::GREEN);
  } else if (info.is_upgrade_item_enough == 0) {
    text.jinjie_wuping = colored(Lang(kModule, "TuPoTiaojian2"), COLOR3B::RED);
  }
  return text;
}

std::optional<std::string> LinkEffectText(const DianjiLinkRow& link) {
  if (link.effect_type == kEffectTypePlain) {
    return LangAt(kModule, "EFFECT_TYPE", link.effect_type, link.effect_percent);
  }
  if (link.effect_type == 1 || link.effect_type == 3) {
    // Dividing by a double keeps the fraction: 1250 becomes 12.5 before the sign is added.
    const std::string percent = NumberText(link.effect_percent / kHundredths) + "%";
    return LangAt(kModule, "EFFECT_TYPE", link.effect_type, percent);
  }
  return std::nullopt;
}

void MagicBookJingjiePage::LoadCallBack() {
  for (int slot = 1; slot <= MagicBookData::kSlotCount; ++slot) {
    // The slot is captured by value, so each handler keeps its own number after the loop has moved
    // on.
    OnClick(kTapAreas[slot - 1], [this, slot] { OpenMainGongFa(slot); });
  }
  friar_effect_list_.clear();
  progress_ = {};
  jingjie_cap_ = Place<NumberBar>("ph_jingjie_cap", ResPath::GetCommon("num_107_"));
  jingjie_cap_->SetGravity(NumberBarGravity::Left);
  jingjie_cap_->SetSpace(-3);
  jingjie_cap_->SetNumRoll(true);
  jingjie_cap_->SetNumber(0);
  attr_list_ = Place<AttrList>("layout_tab2_attr");
  lines_ = GetNode("layout_friar_view").Add<DrawNode>();
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang(kModule, "BookContens"), Lang(kModule, "BooKTips")); });
  UntilRelease() += data_.role_info.Follow(*this);
  UntilRelease() += data_.book_info.Follow(*this);
}

// A filled slot shows its book; an empty one offers the books to wear.
void MagicBookJingjiePage::OpenMainGongFa(int slot) {
  MagicBookCtrl& ctrl = MagicBookCtrl::Instance();
  if (data_.IsEquipDianji(slot)) {
    ctrl.OpenFriarDianJiInfo(slot);
  } else {
    ctrl.OpenNewTihuanView(slot);
  }
}

void MagicBookJingjiePage::OnFlush(const FlushRequests&) {
  // The slots, chains and link texts wait for the role report; FlushAttributes makes its own
  // check.
  if (data_.role_info.Received()) {
    const std::vector<EquipDianjiRecord>& worn = data_.GetRoleEqeipInfo();
    FlushSlots(worn);
    InitAttrBtnPos(worn);
    FlushLinkTexts(worn);
  }
  FlushAttributes();
}

// A record whose slot is not one of the five is left out.
void MagicBookJingjiePage::FlushSlots(const std::vector<EquipDianjiRecord>& worn) {
  // Every slot goes back to its empty look first, so a book taken off leaves neither picture nor
  // level behind.
  for (int slot = 1; slot <= MagicBookData::kSlotCount; ++slot) {
    Image(Format("img_book_effect_%d", slot)).SetPicture(ResPath::GetMagicBookPath("bg_friar_2"));
    Show(Format("lbl_book_level_%d", slot), false);
  }
  for (const EquipDianjiRecord& book : worn) {
    if (!InSlots(book.equip_slot)) continue;
    Image(Format("img_book_effect_%d", book.equip_slot))
        .SetPicture(ResPath::GetMagicBookPath(Format("%d", book.dianji_id)));
    if (book.equip_slot == MagicBookData::kMainSlot) Show("img_zhu", false);
    Label& level = Text(Format("lbl_book_level_%d", book.equip_slot));
    level.Set(Lang(kModule, "BooKLevel", book.level));
    level.SetVisible(true);
  }
}

AnimateSprite& MagicBookJingjiePage::EffectAt(const std::string& node_name, int effect_id,
                                              double frame, float scale) {
  // Indexing the map adds an empty handle for a new name, so each node gets its effect at first
  // request and the same one afterwards. The id, frame time and scale count only at that first
  // call.
  Handle<AnimateSprite>& effect = friar_effect_list_[node_name];
  if (!effect) {
    Node& marker = GetNode(node_name);
    // The effect joins the marker's parent, so the marker's position holds for it unchanged.
    effect = RenderUnit::CreateEffect(effect_id, *marker.Parent(),
                                      {.position = marker.Position(), .frame_interval = frame});
    effect->SetScale(scale);
  }
  return *effect;
}

// The chains are drawn again whole at each update, so no line of an earlier one remains.
void MagicBookJingjiePage::InitAttrBtnPos(const std::vector<EquipDianjiRecord>& worn) {
  lines_->Clear();
  const auto draw_chain = [this](int slot, int lit_grade) {
    // Each star from the second on is joined to the one before it, seven lines in all. At grade 3
    // the lines to stars 2 and 3 are lit and the other five are not; grades 0 and 1 light none.
    for (int star = 2; star <= kStars; ++star) {
      const Vec2 from = GetNode(Star(slot, star - 1)).Position();
      const Vec2 to = GetNode(Star(slot, star)).Position();
      lines_->AddLine(from, to, kLineWidth, star <= lit_grade ? kLitLine : kUnlitLine);
    }
  };
  for (int slot = 1; slot <= MagicBookData::kSlotCount; ++slot) {
    // Every chain starts unlit and every effect hidden. The loop over worn books below then adds
    // its lines on the same points and shows the effects that apply.
    draw_chain(slot, 0);
    for (int star = 1; star <= kStars; ++star) {
      Image(Star(slot, star)).SetPicture(ResPath::GetMagicBookPath("bg_friar_4"));
      EffectAt(Star(slot, star), kStarEffect, kStarFrame, kStarScale).SetVisible(false);
    }
    if (slot == MagicBookData::kMainSlot) continue;
    Image(std::string(LinkMark(slot))).SetPicture(ResPath::GetMiDianPath("boll_bg"));
    EffectAt(std::string(LinkMark(slot)), kLinkEffect, kLinkFrame, kLinkScale).SetVisible(false);
  }
  const DianjiLinkRow* link = data_.GetDianjiYuanFenTable(worn);
  const LinkProgress progress = CountLinks(data_, worn);
  // With slot 1 empty the count that the link needs stays as it was.
  progress_.lit = progress.lit;
  if (progress.needed > 0) progress_.needed = progress.needed;
  for (const EquipDianjiRecord& book : worn) {
    if (!InSlots(book.equip_slot)) continue;
    draw_chain(book.equip_slot, book.grade);
    // Only eight star nodes are used per slot, so a grade of 10 lights eight.
    for (int star = 1; star <= std::min(book.grade, kStars); ++star) {
      EffectAt(Star(book.equip_slot, star), kStarEffect, kStarFrame, kStarScale).SetVisible(true);
    }
    // This is the same test as in CountLinks, so the marks agree with the count behind the link
    // texts.
    if (book.equip_slot != MagicBookData::kMainSlot && IsYuanFuDianji(link, book.dianji_id)) {
      const std::string mark(LinkMark(book.equip_slot));
      Image(mark).SetPicture(ResPath::GetMiDianPath("boll_1"));
      EffectAt(mark, kLinkEffect, kLinkFrame, kLinkScale).SetVisible(true);
    }
  }
}

void MagicBookJingjiePage::FlushLinkTexts(const std::vector<EquipDianjiRecord>& worn) {
  const std::optional<std::string> name = data_.GetDianjiYuanFenName(worn);
  const DianjiLinkRow* link = data_.GetDianjiYuanFenTable(worn);
  RichText& bonus = Rich("rich_plan_yuanfen");
  const auto set = [](RichText& node, std::string_view text) {
    RichTextUtil::ParseRichText(node, text, kLinkTextFont, COLOR3B::ORANGE);
  };
  if (link) {
    if (const std::optional<std::string> text = LinkEffectText(*link)) set(bonus, *text);
  }
  // Without the first test, 0 lit of 0 needed would read as complete. With 3 needed, 2 lit is not
  // enough and 3 is.
  const bool complete = progress_.needed > 0 && progress_.lit >= progress_.needed;
  set(Rich("rich_activity_yuanfen"),
      name && complete ? Lang(kModule, "ActivityYuanFen", *name) : Lang(kModule, "HaiWeiJiHuo"));
  // This has to stay last, since the bonus may have been filled above for a link that is not yet
  // complete.
  if (!complete) set(bonus, "");
}

void MagicBookJingjiePage::FlushAttributes() {
  const SCDianjiXiulianRoleInfo* info = data_.GetRoleRankInfo();
  if (!info) return;
  // The rank's attributes and those of the books are added once, and the same sum feeds both the
  // list and the capability number.
  const Attribute total = CommonDataManager::AddAttributeAttr(
      CommonDataManager::GetAttributteByClass(data_.GetRoleRankInfoByLevel(info->role_level_id)),
      data_.GetDianJiAllAttr());
  attr_list_->FlushAttrView(total);
  jingjie_cap_->SetNumber(CommonDataManager::GetCapability(total));
}

}  // namespace corvanth
