/*
 * Draws the crystal list, the promotion page and the exchange page, and turns their buttons into
 * requests. The list and the pages share one page state whose positions count from 1, while the
 * model's crystal ids and exchange indices count from 0, so a 1 is taken off or added wherever the
 * two meet. A choice is written to that state first and the redraw then reads it back. A button
 * press only sends a request; the new level or score appears once the model emits changed and the
 * page flushes.
 */
#include "features/growth/meridian/lingshi/ling_shi_pages.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/attr_list.h"
#include "features/common/items/base_cell.h"
#include "features/growth/meridian/lingshi/ling_shi_ctrl.h"
#include "features/growth/meridian/lingshi/ling_shi_skill_page.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/controls/num_keypad.h"
#include "ui/controls/number_bar.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr int kCrystalGlow = 3065;
constexpr float kHop = 10;  // How high the crystal picture jumps, in points.
constexpr double kHopSeconds = 1.5;
constexpr std::string_view kPowerDigits = "res/xui/common/num_110_";
constexpr int kPlaceholderItem = 26903;
constexpr int kPlaceholderCount = 10;

std::string MeridianPicture(std::string_view name) {
  return Format("res/xui/meridian/%s.png", name);
}

}  // namespace

// ---- The crystal list and the promotion page ---------------------------------------------------

void CrystalList::Build(const LayoutNodes& page, TabbedView& window) {
  // Kept so that a choice in this list can redraw both pages that show it.
  window_ = &window;
  item_list_view_ = page.Place<ListView<ShuijingEntry>>(
      "ph_cystal_list", [](BaseRender<ShuijingEntry>& row, const ShuijingEntry& entry) {
        // The icons count from 1 and the ids from 0: crystal 0 takes icon_1.
        row.Image("img_crystal_item_photo")
            .SetPicture(MeridianPicture(Format("icon_%d", entry.id + 1)));
        row.Text("lbl_crystal_name").Set(entry.name);
        row.Text("lbl_crystal_level").Set(Format("Lv.%d", entry.level));
      });
  // Connected before the first fill below, so a row selected there already reaches the shared
  // state.
  item_list_view_->SetSelectCallBack(
      [this](const ShuijingEntry&, int position) { OnItemListCallBack(position); });
  FlushLingShiLeftView();
}

// The list holds only the crystals with an entry, so a crystal's row is found by its id; the first
// row is chosen when the crystal chosen before has none.
void CrystalList::FlushLingShiLeftView() {
  // A redraw may come before Build or after Release, when there is no list to fill.
  if (!item_list_view_) return;
  std::vector<ShuijingEntry> list = data_.GetShuijingList();
  std::optional<int> row;
  for (size_t i = 0; i < list.size() && !row; ++i) {
    // Rows count from 1. With crystals 0 and 2 held and a chosen position of 3, id 2 is found at i
    // = 1, which is row 2.
    if (list[i].id == state_.select_shuijing_index - 1) row = static_cast<int>(i) + 1;
  }
  // Read before the list is moved away on the next line.
  const bool empty = list.empty();
  item_list_view_->SetDataList(std::move(list));
  // Selecting only on a difference keeps an ordinary redraw from choosing again, since a choice
  // itself leads to another redraw.
  if (!empty && item_list_view_->GetSelectIndex() != row.value_or(1))
    item_list_view_->SelectIndex(row.value_or(1));
  LingShiCtrl& ctrl = LingShiCtrl::Instance();
  // The tip makes no connection to the model in its own load step, so this is where an open tip
  // gets the new crystal or a raised skill level.
  if (ctrl.GetSkillTip().IsOpen()) {
    const int crystal = state_.select_shuijing_index - 1;
    ctrl.SetData(crystal, state_.skill_type,
                 data_.GetSkillLevelByIndexAndSkillType(crystal, state_.skill_type));
  }
}

void CrystalList::OnItemListCallBack(int position) {
  const ShuijingEntry* entry = item_list_view_ ? item_list_view_->GetData(position) : nullptr;
  // The position counts from 1 and may have no entry. Stopping at the crystal already chosen also
  // ends the circle of choice, flush and choice.
  if (!entry || entry->id + 1 == state_.select_shuijing_index) return;
  state_.select_shuijing_index = entry->id + 1;
  if (window_) window_->Flush({LingShiPromotionPage::kTab, LingShiSkillPage::kTab});
}

void LingShiPromotionPage::LoadCallBack() {
  crystals_.Build(*this, Window());
  stuff_cell_ = Place<BaseCell>("ph_crystal_stuff");
  attrs_ = Place<AttrList>("ph_crystal_attr");
  power_ = Place<NumberBar>("rich_crystal_cap", kPowerDigits);
  glow_ = RenderUnit::CreateEffect(kCrystalGlow, GetNode("layout_crystal_picture"),
                                   {.frame_interval = FrameTime::ModuleEffect});
  glow_->SetScale(2);
  // The crystal floats over its glow.
  Image("img_crystal").RunAction(actions::RepeatForever(actions::JumpBy(kHopSeconds, {}, kHop)));
  OnClick("btn_crystal_upgrade", [this] { OnPromotionBtn(); });
  OnClick("btn_tips",
          [] { DescTip::SetContent(Lang("Meridian", "TipsText"), Lang("Meridian", "TipsTitle")); });
  // The two connections cover both things the page depends on: the crystal's level, and the bag's
  // count of the material. They end at release, when the handles that a flush uses are emptied.
  UntilRelease() += data_.changed.Connect([this] { Flush(); });
  UntilRelease() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { Flush(); });
}

void LingShiPromotionPage::ReleaseCallBack() {
  crystals_.Release();
  stuff_cell_ = {};
  attrs_ = {};
  power_ = {};
  glow_ = {};
}

// The list goes first because it may move the choice to another crystal, which the right side then
// reads through Crystal().
void LingShiPromotionPage::OnFlush(const FlushRequests&) {
  crystals_.FlushLingShiLeftView();
  FlushLingShiTab1View();
}

void LingShiPromotionPage::FlushLingShiTab1View() {
  const int crystal = Crystal();
  const std::optional<int> level = data_.GetShuijingLevel(crystal);
  // Without a level from the server there is nothing to look up, so the right side is left as it
  // is.
  if (!level) return;
  const Attribute current = data_.GetUpgradeAttrByIdAndLevel(crystal, *level);
  const bool at_top = data_.IsTopLevel(crystal);
  // Above the top level there is no row, so the current attributes stand in for the next ones and
  // the gain comes out as nothing.
  const Attribute next = at_top ? current : data_.GetUpgradeAttrByIdAndLevel(crystal, *level + 1);
  power_->SetNumber(CommonDataManager::GetCapability(current));
  attrs_->FlushAttrView(current, next);
  // A redraw by the bare id, which counts from 0, would leave the first crystal without a picture
  // and show each other crystal its neighbour's; the pictures count from 1, as the icons do.
  Image("img_crystal").SetPicture(MeridianPicture(Format("image_%d", crystal + 1)));
  auto& upgrade = Button("btn_crystal_upgrade");
  const std::vector<ShuijingEntry> list = data_.GetShuijingList();
  // A held crystal can still lack an entry, when the table has no row at its level; it is then
  // drawn like one at the top.
  const ShuijingEntry* entry = FindBy(list, &ShuijingEntry::id, crystal);
  if (at_top || !entry) {
    upgrade.SetCaption(Lang("Common", "MaxLevel"));
    upgrade.SetEnabled(false);
    Rich("rich_crystal_num").Set(Colored("--/--", COLOR3B::GREEN));
    // The top level's row would show a material that no raise takes any more; the cell stays
    // empty beside the "--/--" instead.
    stuff_cell_->ClearData();
    return;
  }
  const int64_t held = ItemData::Instance().GetItemNumInBagById(entry->stuff_id);
  upgrade.SetCaption(Lang("Common", "Up"));
  // Holding exactly the needed number is enough: 5 of 5 enables the button, 4 of 5 does not.
  upgrade.SetEnabled(held >= entry->stuff_num);
  Rich("rich_crystal_num").Set(Colored(Format("%d/%d", held, entry->stuff_num), COLOR3B::GREEN));
  stuff_cell_->SetData({.item_id = entry->stuff_id, .num = 1});
}

// Nothing is raised here. The server's notice changes the level, and the model's signal then
// redraws the page.
void LingShiPromotionPage::OnPromotionBtn() {
  LingShiCtrl::SendModuleReq(ROLE_SHUIJING_REQ_TYPE::ROLE_SHUIJING_REQ_TYPE_UPGRADE_SHUIJING,
                             Crystal());
}

// ---- The exchange page
// ---------------------------------------------------------------------------

void ExchangeListRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_item_slot");
  cell_->SetCellBg("res/xui/common/cell_100.png");
  cell_->SetIsShowTips(false);
}

void ExchangeListRender::OnFlush() {
  const ShuijingExchangeRow& row = GetData();
  cell_->SetData({.item_id = row.item_id, .num = 1});
  const ItemConfig* config = ItemData::GetItemConfig(row.item_id);
  Label& name = Text("label_item_name");
  // The colour is an index taken from the item's config, so without a config the name is blank and
  // no colour is looked up.
  name.Set(config ? config->name : "");
  if (config) name.SetColor(ITEM_COLOR[config->color]);
}

void LingShiExchangePage::LoadCallBack() {
  // The count starts again from 1 at each build, like the chosen entry below.
  cash_number_ = 1;
  grid_ = Place<GridScroll<ExchangeListRender>>("ph_list_exchange");
  // The callback, the list and the detail cell must all stand before the SelectIndex at the end:
  // the callback checks the position against the list, and the redraw it starts returns early
  // without the cell.
  grid_->SetSelectCallBack([this](const ShuijingExchangeRow&, int position) {
    SelectShuiJingExchangeCallBack(position);
  });
  grid_->SetDataList(data_.GetExchangeList());
  detail_cell_ = Place<BaseCell>("ph_cell_exchange_stuff");
  // What the detail shows until an entry is drawn.
  detail_cell_->SetData({.item_id = kPlaceholderItem, .num = kPlaceholderCount});
  Text("lbl_exchange_stuff_name").Set("name");
  Rich("rich_stuff_desc").Set(Colored("description", COLOR3B::GREEN));
  Text("label_exchange_num").Set(Format("%d", cash_number_));
  OnClick("label_exchange_num", [this] { OnClickOpenExchangeKeboard(); });
  OnClick("btn_num_pen", [this] { OnClickOpenExchangeKeboard(); });
  OnClick("btn_exchange", [this] { OnExchangeBtn(); });
  // The entries come from the config table and are set once above; what a model change can alter
  // here is the score.
  UntilRelease() += data_.changed.Connect([this] { Flush(); });
  // Every build of the page starts from the first entry.
  state_.stuff_item_index = 1;
  grid_->SelectIndex(state_.stuff_item_index);
}

void LingShiExchangePage::ReleaseCallBack() {
  grid_ = {};
  detail_cell_ = {};
  // The keypad's callback holds this page, so its token is dropped together with the controls.
  keypad_.Reset();
}

void LingShiExchangePage::OnFlush(const FlushRequests&) { FlushLingShiTab3View(); }

void LingShiExchangePage::SelectShuiJingExchangeCallBack(int position) {
  // A position without an entry leaves the earlier choice in place.
  if (!grid_->GetData(position)) return;
  state_.stuff_item_index = position;
  FlushLingShiTab3View();
}

void LingShiExchangePage::FlushLingShiTab3View() {
  // The row is found by its index field, not by its place in the list, so the table's indices must
  // run 0, 1, 2 in list order for the detail to match the chosen entry.
  const ShuijingExchangeRow* row = data_.GetExchangeListByIndex(state_.stuff_item_index - 1);
  if (!row || !detail_cell_) return;
  detail_cell_->SetData({.item_id = row->item_id, .num = 1});
  if (const ItemConfig* config = ItemData::GetItemConfig(row->item_id)) {
    Label& name = Text("lbl_exchange_stuff_name");
    name.Set(config->name);
    name.SetColor(ITEM_COLOR[config->color]);
    // The description goes into a markup string, so its own special characters are escaped to show
    // as plain text.
    Rich("rich_stuff_desc").Set(Colored(EscapeMarkup(config->description), COLOR3B::WHITE));
  }
  FlushScore(*row);
}

// The button waits for a score that covers the count.
void LingShiExchangePage::FlushScore(const ShuijingExchangeRow& row) {
  // At 30 score apiece and a count of 4 the need is 120: a score of 100 shows "100/120" and
  // disables the button, one of 120 enables it.
  const int64_t needed = row.need_score * cash_number_;
  Text("label_autoname_2").Set(Format("%d/%d", data_.GetShuijingScore(), needed));
  Text("label_exchange_num").Set(Format("%d", cash_number_));
  Button("btn_exchange").SetEnabled(needed <= data_.GetShuijingScore());
}

void LingShiExchangePage::OnClickOpenExchangeKeboard() {
  // The keypad opens on the current count. Its answer comes later through on_ok, so the token is
  // held in a member.
  keypad_ = NumKeypad::Ask(
      {.value = cash_number_, .min = 1, .max = kMostExchanged, .on_ok = [this](int64_t count) {
         OnClickEnterNumber(count);
       }});
}

void LingShiExchangePage::OnClickEnterNumber(int64_t count) {
  // Clamped while still 64 bits wide, so a huge number becomes 99 instead of wrapping in the cast.
  const int bounded = static_cast<int>(std::clamp<int64_t>(count, 1, kMostExchanged));
  if (bounded == cash_number_) return;
  cash_number_ = bounded;
  // The count touches only the price, the number and the button, so the item's detail is not drawn
  // again.
  if (const ShuijingExchangeRow* row = data_.GetExchangeListByIndex(state_.stuff_item_index - 1)) {
    FlushScore(*row);
  }
}

void LingShiExchangePage::OnExchangeBtn() {
  LingShiCtrl::SendExchange(state_.stuff_item_index - 1, cash_number_);
}

}  // namespace corvanth
