/*
 * Runs the compose tab: a grouped recipe list on one side, the chosen recipe's product, price,
 * ingredients and attributes on the other. Choosing an unlocked row stores it in child_data_,
 * which the row painter, the detail panel and the compose button read from then on. Flushes
 * repaint the list only under the compose key and the detail panel only on a plain request.
 * Composing looks up two concrete runes in the bag, asks first if either is above level one, and
 * sends their places to the server.
 */
#include "features/growth/runes/fu_wen_compose_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/runes/fu_wen_ctrl.h"
#include "features/growth/runes/fu_wen_text.h"
#include "features/growth/runes/fu_wen_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/alert.h"
#include "ui/notices/system_hint.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

using fuwen_text::kModule;
using enum RUNE_SYSTEM_REQ_TYPE;

// The crystal shown beside the price.
constexpr int kCrystalItem = 90580;
// The product's glow: an intro once, on the first recipe chosen, then an idle loop.
constexpr int kIntroEffect = 3315;
constexpr int kIdleEffect = 3316;
// The glow shines round the product cell, not over its icon.
constexpr int kBehindCell = -1;
// The product's attributes at level one read in orange.
constexpr float kPreviewFont = 22;

}  // namespace

// Defined here, where BaseCell is a complete type; the header only forward-declares it.
FuWenComposePage::~FuWenComposePage() = default;

// The row painter, the select filter and the select callback are set before SetData hands over the
// groups, so the list has its rules by the time it holds rows.
void FuWenComposePage::LoadCallBack() {
  is_frist_time_ = false;
  accordion_view_ = Place<Accordion<FuWenComposeEntry>>(
      "ph_hecheng_list",
      [this](AccordionItemRender<FuWenComposeEntry>& row, const FuWenComposeEntry& entry) {
        // Headers and recipes share one painter. A header has only a name to show, so it returns
        // before the lock and the chosen colour, which need an item id.
        if (!row.IsChild()) {
          row.Text("lbl_group").Set(entry.name, COLOR3B::LIGHT_BROWN);
          return;
        }
        row.Text("lbl_recipe").Set(entry.name);
        row.Show("img_suo_bg", !Unlocked(entry.item_id));
        // The chosen recipe reads white on its lit row, the others light brown.
        const bool chosen = child_data_ && child_data_->item_id == entry.item_id;
        row.Text("lbl_recipe").SetColor(chosen ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
      });
  // Returning false refuses the choice, so a locked recipe never becomes child_data_ through a
  // tap; the player is told the floor that opens it instead. A product without a fetch row counts
  // as locked and names floor 0 in the hint.
  accordion_view_->SetSelectFilter([this](const FuWenComposeEntry& entry) {
    if (Unlocked(entry.item_id)) return true;
    const RuneFetchCfgRow* fetch = data_.GetFuWenCfgByItemId(entry.item_id);
    SystemHint::FloatingError(Lang(kModule, "ZongLanTips", fetch ? fetch->in_layer_open : 0));
    return false;
  });
  accordion_view_->SetSelectCallBack(
      [this](const FuWenComposeEntry& entry, AccordionPlace) { OnClickComposeList(entry); });
  // The header entry keeps item_id at 0, which is how OnClickComposeList tells it from a recipe.
  std::vector<AccordionGroup<FuWenComposeEntry>> groups;
  for (const FuWenComposeGroup& group : data_.GetRuneComposeCfg()) {
    AccordionGroup<FuWenComposeEntry>& shown = groups.emplace_back();
    shown.data = {.name = group.name};
    for (const RuneComposeShowRow& row : group.child) {
      shown.child.push_back({.name = row.sub_name, .item_id = row.item_id});
    }
  }
  accordion_view_->SetData(std::move(groups));
  for (int cell = 0; cell < 4; ++cell)
    compose_cells_[cell] = Place<BaseCell>(Format("ph_cell_%d", cell + 1));
  // The detail panel stays hidden until a recipe is chosen, since there is nothing to fill it with
  // before that.
  Show("layout_compose_state", false);
  OnClick("btn_fuwen_hecheng", [this] { OnClinkHeChengHandler(); });
}

// A product opens on reaching its floor, not after passing beyond it: with in_layer_open 20, layer
// 20 unlocks and 19 does not. An unknown pass layer counts as 0, and a product without a fetch row
// stays locked.
bool FuWenComposePage::Unlocked(int item_id) const {
  const RuneFetchCfgRow* fetch = data_.GetFuWenCfgByItemId(item_id);
  return fetch && data_.PassLayer().value_or(0) >= fetch->in_layer_open;
}

void FuWenComposePage::OnFlush(const FlushRequests& requests) {
  // Row locks depend on the tower floor, so the rows are redrawn only when the controller sends
  // this key; other flushes leave them as drawn.
  if (requests.Has(FuWenView::kHeChengKey) && accordion_view_) accordion_view_->FlushAllItems();
  if (requests.All()) SetFuWenComposeState();
}

void FuWenComposePage::OnClickComposeList(const FuWenComposeEntry& entry) {
  if (entry.item_id == 0) return;
  Show("layout_compose_state", true);
  // Must be stored before the list and the panel are redrawn, because both read child_data_: the
  // rows to pick the white one, the panel to find its recipe.
  child_data_ = entry;
  if (accordion_view_) accordion_view_->FlushAllItems();
  SetFuWenComposeState();
  if (!is_frist_time_) ShowFuWenEffect();
}

// Plays the intro glow once and hands over to the idle loop when it ends. The flag is raised at
// the start, so choosing another recipe during the intro does not restart it.
void FuWenComposePage::ShowFuWenEffect() {
  is_frist_time_ = true;
  Node& product = GetNode("ph_cell_2");
  if (!fuwen_effect_) {
    fuwen_effect_ = RenderUnit::CreateEffect(std::nullopt, product, {.z_order = kBehindCell});
    fuwen_effect_->SetName("fuwen_effect");
  }
  // An idle glow that already exists is hidden for the length of the intro, so the two do not play
  // over each other; ShowFuWenEffectState shows it again.
  if (fuwen_effect_state_) fuwen_effect_state_->SetVisible(false);
  fuwen_effect_->Play(ResPath::GetEffectAnimPath(kIntroEffect),
                      {.frame_interval = FrameTime::ModuleEffect, .loops = 1});
  RenderUnit::SetAnimateCallback(*fuwen_effect_, [this] { ShowFuWenEffectState(); });
}

// Reached from the end of the intro. The sprite is created once and reused, and with no loop count
// given it plays on as the idle glow.
void FuWenComposePage::ShowFuWenEffectState() {
  if (!fuwen_effect_state_) {
    fuwen_effect_state_ =
        RenderUnit::CreateEffect(std::nullopt, GetNode("ph_cell_2"), {.z_order = kBehindCell});
    fuwen_effect_state_->SetName("fuwen_effect_state");
  }
  fuwen_effect_state_->Play(ResPath::GetEffectAnimPath(kIdleEffect),
                            {.frame_interval = FrameTime::ModuleEffect});
  fuwen_effect_state_->SetVisible(true);
}

// Fills the panel for the chosen recipe from the current bag and crystals. With no choice yet, or
// a product the compose table lacks, it leaves the panel untouched.
void FuWenComposePage::SetFuWenComposeState() {
  const RuneComposeRow* recipe =
      child_data_ ? data_.GetRuneComposeCfgById(child_data_->item_id) : nullptr;
  if (!recipe) return;
  // The order matches the cell nodes: price, product, first and second ingredient. The product
  // must stay second, as the glow is attached to ph_cell_2.
  const int items[] = {kCrystalItem, recipe->get_rune_id, recipe->rune1_id, recipe->rune2_id};
  for (int cell = 0; cell < 4; ++cell) {
    if (compose_cells_[cell]) compose_cells_[cell]->SetData({.item_id = items[cell], .num = 1});
  }
  const int64_t crystal = data_.Crystal();
  Text("lbl_hunjing_num")
      .Set(Format("%d/%d", crystal, recipe->magic_crystal_num),
           crystal >= recipe->magic_crystal_num ? COLOR3B::WHITE : COLOR3B::DARK_RED);
  // Each ingredient would read n/1, white from one copy; but a recipe of two copies of one rune
  // cannot be made from a single copy, and "1/1" in white would say it can. Such a recipe reads
  // n/2 and turns white at two.
  const bool twin = recipe->rune1_id == recipe->rune2_id;
  const int rune_ids[] = {recipe->rune1_id, recipe->rune2_id};
  for (int k = 0; k < 2; ++k) {
    // The lookup counts separately for each value of its flag, so both counts are added: 1 and 2
    // copies read 3/1 for a mixed recipe and 3/2 for a twin one.
    const int held = data_.GetRuneHeChengCfgById(rune_ids[k], true) +
                     data_.GetRuneHeChengCfgById(rune_ids[k], false);
    const int needed = twin ? 2 : 1;
    Text(Format("lbl_fuwen_num%d", k + 1))
        .Set(Format("%d/%d", held, needed), held >= needed ? COLOR3B::WHITE : COLOR3B::DARK_RED);
  }
  // The preview always uses the level one row. If the product or its row is unknown, both lines
  // are set to empty text, so the previous recipe's attributes do not linger.
  const RuneRealIdRow* product = data_.GetIsFuWenItem(recipe->get_rune_id);
  const RuneAttrRow* row =
      product ? data_.GetRuneAttrCfg(product->type, 1, product->quality) : nullptr;
  RichTextUtil::ParseRichText(
      Rich("rich_attr_1"),
      row ? fuwen_text::AttrLine(row->attr_type_0, row->add_attributes_0, "AttrDesc3", "AttrDesc4")
          : "",
      kPreviewFont, COLOR3B::Y_ORANGE);
  RichTextUtil::ParseRichText(
      Rich("rich_attr_2"),
      row ? fuwen_text::SecondAttrLine(*row, "", "AttrDesc3", "AttrDesc4") : "", kPreviewFont,
      COLOR3B::Y_ORANGE);
}

// Sends nothing unless both ingredients are found. They are looked up at the tap, not when the
// panel was drawn, so the bag as it is now decides.
void FuWenComposePage::OnClinkHeChengHandler() {
  const RuneComposeRow* recipe =
      child_data_ ? data_.GetRuneComposeCfgById(child_data_->item_id) : nullptr;
  if (!recipe) return;
  const auto [first, second] = data_.FindIngredients(*recipe);
  if (!first || !second) return SystemHint::FloatingError(Lang(kModule, "ItemTip"));
  // The two runes are copied into the closure because the question may be answered after this call
  // has returned and its locals are gone.
  const auto send = [first = *first, second = *second] {
    FuWenCtrl::SendRuneSystemReq(RUNE_SYSTEM_REQ_TYPE_COMPOSE, first.position, first.place,
                                 second.position, second.place);
  };
  // One ingredient above level one is enough to ask: levels 1 and 3 bring up the question, 1 and 1
  // go out at once.
  if (first->level > 1 || second->level > 1) {
    hecheng_alert_ = Alert::Ask({.text = Lang(kModule, "FuWenHeChengTip"), .on_ok = send});
    return;
  }
  send();
}

}  // namespace corvanth
