/*
 * Lists the love cards in a grid and draws the chosen one's name, values, materials and power. A
 * choice in the grid reaches SelectCard, which records card and level and hands over to
 * UpdateInfoByIdAndLevel; a change of the cards or of the bag enters at that same method. It takes
 * the level from LoveCard and looks up the table rows for that level and the one after it. The
 * upgrade button just sends a request, so a raised level shows once a server message has changed
 * LoveCard.
 */
#include "features/social/marriage/love_card_page.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/base_render.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr int kPageNames = 4;  // Pages past the fourth keep the fourth's name.
constexpr std::string_view kValueColumns[] = {"layout_zuobian_att", "layout_youbian_att"};
constexpr std::string_view kPowerDigits = "res/xui/common/num_107_";
constexpr std::string_view kLevelDigits = "res/xui/common/num_103_";
constexpr float kDigitSpacing = -2;

// A bar of digit pictures at that place.
NumberBar& DigitsAt(const LayoutNodes& nodes, std::string_view place, std::string_view digits,
                    NumberBarGravity gravity = NumberBarGravity::Center) {
  NumberBar& bar = nodes.Place<NumberBar>(place, digits, gravity);
  bar.SetSpace(kDigitSpacing);
  return bar;
}

struct Material {
  int item_id = 0;
  int count = 0;
};

// Picks one of the row's numbered column pairs by k, counted from 1. Each k other than 1 or 2
// yields the third pair, so callers keep k within 1 to LoveCard::kMaterials.
Material MaterialOf(const QingyuanCardRow& row, int k) {
  switch (k) {
    case 1:
      return {row.comsume_item_id_1, row.comsume_item_num_1};
    case 2:
      return {row.comsume_item_id_2, row.comsume_item_num_2};
    default:
      return {row.comsume_item_id_3, row.comsume_item_num_3};
  }
}

}  // namespace

// A card: its picture, level and the name it bears at that level.
class MarryCardZuRender : public BaseRender<LoveCardEntry> {
 public:
  explicit MarryCardZuRender(const LoveCard& cards) : cards_(cards) {}

 private:
  // OnFlush uses level_ without a check, so this must have run before the first flush.
  void CreateChild() override { level_ = &DigitsAt(*this, "ph_cardzu_level", kLevelDigits); }
  void OnFlush() override {
    const LoveCardEntry& entry = GetData();
    Image("img_card").SetPicture(ResPath::GetMarryResPath(Format("holy_cardzu_%d", entry.card_id)));
    level_->SetNumber(entry.level);
    // The name depends on card and level together. Without a row the label is emptied, so no
    // earlier name stays on the cell.
    const QingyuanCardRow* row = cards_.GetCardInfoByIdAndLevel(entry.card_id, entry.level);
    Text("lbl_card_name").Set(row ? row->card_name : "");
  }

  const LoveCard& cards_;
  NumberBar* level_ = nullptr;
};

void LoveCardPage::LoadCallBack() {
  // A choice made through SelectCard before the page is built does not carry over: loading starts
  // again from card 0 at level 0.
  card_id_ = 0;
  level_ = 0;
  for (int k = 1; k <= LoveCard::kMaterials; ++k) {
    materials_[k - 1] = Place<BaseCell>(Format("ph_card_%d", k));
  }
  power_ = DigitsAt(*this, "ph_card_power", kPowerDigits, NumberBarGravity::Left);
  level_now_ = DigitsAt(*this, "ph_level_now", kLevelDigits);
  level_next_ = DigitsAt(*this, "ph_level_next", kLevelDigits);
  // The homes have to be read before the first card is selected, because drawing a card at the top
  // level moves two of these nodes and the moved places would then pass for the layout's.
  now_column_home_ = GetNode(kValueColumns[0]).Position();
  next_column_home_ = GetNode(kValueColumns[1]).Position();
  now_level_home_ = GetNode("ph_level_now").Position();
  next_level_home_ = GetNode("ph_level_next").Position();
  grid_ = Place<BaseGrid<MarryCardZuRender>>("ph_cardzu_list");
  grid_->SetRowFactory([this] { return std::make_unique<MarryCardZuRender>(cards_); });
  grid_->CreateRadioBtn();
  grid_->SetPageChangeCallBack([this](int page) { OnHuaDongCallBack(page); });
  grid_->SetSelectCallBack(
      [this](const LoveCardEntry& entry, int) { SelectCard(entry.card_id, entry.level); });
  grid_->SetDataList(Entries());
  // Names the first page at once instead of waiting for a page change.
  OnHuaDongCallBack(1);
  if (grid_->GetCount() > 0) grid_->SelectIndex(0);
  OnClick("btn_upgrade", [this] { LoveCard::SendCSQingyuanCardUpgradeReq(card_id_); });
  const auto boss_link = [this](std::string_view node, int tab) {
    OnClick(node, [tab] { FunOpen::Instance().OpenViewByName(GuideModuleName::Boss, tab); });
  };
  boss_link("layout_dabao_boss", TabIndex::boss_dabao);
  boss_link("layout_yewai_boss", TabIndex::boss_world);
  // The page's own redraw is empty, so a raised card kept showing its old level and materials
  // until it was chosen again; the cards' levels and the bag now redraw the chosen card's details,
  // as a new choice would.
  UntilRelease() += cards_.changed.Connect([this] { UpdateInfoByIdAndLevel(); });
  UntilRelease() += ItemData::Instance().NotifyAnyChange([this] { UpdateInfoByIdAndLevel(); });
}

void LoveCardPage::ReleaseCallBack() {
  // With the grid gone, UpdateInfoByIdAndLevel returns at its first check and leaves the other
  // emptied handles alone.
  grid_ = {};
  for (Handle<BaseCell>& cell : materials_) cell = {};
  power_ = {};
  level_now_ = {};
  level_next_ = {};
  card_id_ = 0;
  level_ = 0;
}

void LoveCardPage::OnFlush(const FlushRequests&) {}

std::vector<LoveCardEntry> LoveCardPage::Entries() const {
  std::vector<LoveCardEntry> entries;
  // Ids run from 0 without gaps, so an id the table skips still gets an entry, as does a card the
  // server has not named, at level 0. With no rows at all the sum is 1 and card 0 is listed alone.
  for (int card = 0; card < cards_.GetQingyuanCardzuSum(); ++card) {
    entries.push_back({.card_id = card, .level = cards_.LevelOf(card).value_or(0)});
  }
  return entries;
}

void LoveCardPage::OnHuaDongCallBack(int page) {
  if (page < 1 || page > kPageNames) return;
  Text("lbl_type_name").Set(Lang(kModule, Format("TypeName%d", page)));
}

void LoveCardPage::SelectCard(int card_id, int level) {
  card_id_ = card_id;
  level_ = level;
  UpdateInfoByIdAndLevel();
}

void LoveCardPage::UpdateInfoByIdAndLevel() {
  if (!grid_) return;
  grid_->SetDataList(Entries());
  // The server's level wins over the one recorded at the choice: a card chosen at 3 and since
  // raised to 4 is drawn from row 4, with row 5 as its next. The recorded level stays for a card
  // the server has not named.
  level_ = cards_.LevelOf(card_id_).value_or(level_);
  const QingyuanCardRow* current = cards_.GetCardInfoByIdAndLevel(card_id_, level_);
  // Without a row the details stay as they were last drawn, though the grid above is already
  // refilled.
  if (!current) return;
  const QingyuanCardRow* next = cards_.GetCardInfoByIdAndLevel(card_id_, level_ + 1);
  ShowMaterials(*current, next != nullptr);
  Text("lbl_new_name").Set(current->card_name);
  Show("label_holy_tip", next == nullptr);
  if (!next) Text("label_holy_tip").Set(Lang(kModule, "HolyTip"));
  const bool top = level_ >= LoveCard::kTopLevel;
  Show("img_lv1", next != nullptr || top);
  Show("img_lv2", next != nullptr);
  Show("ph_level_now", next != nullptr);
  level_now_->SetNumber(current->card_level);
  // At the top this bar stands in the current level's place, so it takes the current level too: a
  // card at 10 shows 10, one at 4 shows 5.
  level_next_->SetNumber(top ? current->card_level : current->card_level + 1);
  // At the top one column shows the values the card has; below it, now and next side by side.
  Show(kValueColumns[0], !top);
  PlaceForTop(top);
  // The second column is the one that stays visible at the top, so there it gets the current row;
  // otherwise the first column does.
  ShowValues(kValueColumns[top ? 1 : 0], *current);
  if (next && !top) ShowValues(kValueColumns[1], *next);
  power_->SetNumber(LoveCard::CapabilityOf(*current));
}

// Both branches set the positions outright from the homes, so going from a top card to a lower one
// puts the nodes back.
void LoveCardPage::PlaceForTop(bool top) {
  GetNode(kValueColumns[1]).SetPosition(top ? now_column_home_ : next_column_home_);
  GetNode("ph_level_next").SetPosition(top ? now_level_home_ : next_level_home_);
  // At the top the one column holds the values the card has now.
  Text("lbl_next_title").Set(Lang(kModule, top ? "CardNow" : "CardNext"));
}

void LoveCardPage::ShowMaterials(const QingyuanCardRow& row, bool has_next) {
  const ItemData& items = ItemData::Instance();
  for (int k = 1; k <= LoveCard::kMaterials; ++k) {
    const Material material = MaterialOf(row, k);
    if (Handle<BaseCell>& cell = materials_[k - 1]) {
      material.item_id > 0 ? cell->SetData({.item_id = material.item_id, .num = 1})
                           : cell->ClearData();
    }
    Label& count = Text(Format("label_card_num_%d", k));
    const int64_t held = items.GetItemNumInBagById(material.item_id);
    // Without a next level the label reads "-/-" in red whatever the bag holds. Otherwise 3 held
    // of 5 needed gives "3/5" in red, and 5 of 5 turns green.
    const bool enough = has_next && held >= material.count;
    count.Set(has_next ? Format("%d/%d", held, material.count) : "-/-");
    count.SetColor(enough ? COLOR3B::GREEN : COLOR3B::RED);
  }
}

// The two columns hold like labels that differ by prefix, so the column's name decides which set
// is written; the column must be one of kValueColumns.
void LoveCardPage::ShowValues(std::string_view column, const QingyuanCardRow& row) {
  const std::string prefix(column == kValueColumns[0] ? "lbl_now_" : "lbl_next_");
  Text(prefix + "maxhp").Set(Format("+%d", row.maxhp));
  Text(prefix + "min_gongji").Set(Format("+%d", row.min_gongji));
  Text(prefix + "gongji").Set(Format("+%d", row.gongji));
  Text(prefix + "fangyu").Set(Format("+%d", row.fangyu));
}

}  // namespace corvanth
