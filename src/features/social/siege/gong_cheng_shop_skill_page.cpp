/*
 * Lays the siege skills out in a paged grid and asks before one is bought. Loading builds the grid
 * and its page toggles and follows the shop data; a flush maps the goods onto cells, and selecting
 * a filled cell puts the same purchase question as the goods tabs do, in a dialog this page owns.
 */
#include "features/social/siege/gong_cheng_shop_skill_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/social/siege/gong_cheng_data.h"
#include "features/social/siege/gong_cheng_shop_goods_page.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"
#include "ui/widgets/radio_button.h"

namespace corvanth {

// ---- A cell ----

void GongChengSkillItemRender::CreateChild() {
  auto& cell = Place<BaseCell>("ph_skill_cell");
  cell.SetIsShowTips(false);
  cell.SetZOrder(kCellZ);
  cell_ = cell;
}

void GongChengSkillItemRender::OnFlush() {
  // A cell without goods is hidden and left at once, since there is no data to read.
  SetVisible(HasData());
  if (!HasData()) return;
  const GczShopGoods& goods = GetData();
  Text("text_skill_name").Set(goods.name);
  const int64_t held = ItemData::Instance().GetItemNumInBagById(goods.stuff_item_id);
  Label& cost = Text("text_cost_number");
  cost.Set(Format("%d", goods.stuff_item_num));
  // The colour weighs the price against the bag, though only the price is shown: holding 2 of a
  // needed 3 gives a red 3.
  cost.SetColor(held >= goods.stuff_item_num ? COLOR3B::GREEN : COLOR3B::RED);
  Text("text_skill_desc").Set(goods.desc);
  const ItemConfig* item = ItemData::GetItemConfig(goods.stuff_item_id);
  Image("img_cost_item_icon")
      .SetPicture(ResPath::GetItem(item ? item->icon_id : goods.stuff_item_id));
  if (BaseCell* cell = cell_.Get())
    cell->SetItemIcon(ResPath::GetGongCheng("skill_" + goods.bg_res));
}

// ---- The page ----

GongChengShopSkillPage::GongChengShopSkillPage(const GongChengData& data) : data_(data) {}

GongChengShopSkillPage::~GongChengShopSkillPage() = default;

void GongChengShopSkillPage::LoadCallBack() {
  auto& pages = Root().Add<RadioButton>();
  pages.SetName("skill_grid_radio");
  pages_ = pages;
  auto& grid = Place<BaseGrid<GongChengSkillItemRender>>("ph_skill_grid");
  grid.SetZOrder(kGridZ);
  grid.CreateCells(kCells);
  grid.SetSelectCallBack([this](const GczShopGoods& goods, int) {
    if (goods.weapon_id == 0 && goods.name.empty()) return;  // An empty cell.
    AskToBuyGongChengGoods(gongcheng_buy_skill_alert_, goods);
  });
  grid_ = grid;
  // Must follow both handle assignments above, since the set-up dereferences pages_ and grid_
  // without a check.
  SetUpPageToggles();
  UntilRelease() += data_.shop.Follow(*this);
}

// The first toggles, one a page, stand centred under the grid; the rest are hidden.
void GongChengShopSkillPage::SetUpPageToggles() {
  Node& row = GetNode("layout_skil_grid_page");
  const int pages = PageCount();
  // Half the spread goes left of the middle: a single page puts its toggle right at the middle,
  // while three put the first one spacing to the left and the third one spacing to the right.
  const float first =
      row.ContentSize().width / 2 - kToggleSpacing * static_cast<float>(pages - 1) / 2;
  std::vector<ToggleButton*> shown;
  for (int i = 0; i < kToggles; ++i) {
    auto* toggle = dynamic_cast<ToggleButton*>(FindNode(Format("toggle_radio%d", i)));
    if (toggle == nullptr) continue;
    toggle->SetVisible(i < pages);
    if (i >= pages) continue;
    toggle->SetPosition({first + kToggleSpacing * static_cast<float>(i), toggle->Position().y});
    shown.push_back(toggle);
  }
  RadioButton& group = *pages_.Get();
  group.SetToggleList(shown);
  // This callback and the grid's below keep the two in step: a toggle turns the page, and a page
  // turned in the grid marks its toggle. Both look their handle up when they run, so once it is
  // cleared they do nothing.
  group.SetSelectCallback([this](int page) {
    if (auto* grid = grid_.Get()) grid->ChangeToPage(page);
  });
  grid_->SetPageChangeCallBack([this](int page) {
    if (RadioButton* group = pages_.Get()) group->ShowSelected(page);
  });
  group.ShowSelected(1);
}

void GongChengShopSkillPage::OnFlush(const FlushRequests&) {
  auto* grid = grid_.Get();
  if (grid == nullptr) return;
  // Cells are keyed from 0 in the order of the goods; goods past kCells find no cell and are not
  // shown.
  std::map<int, GczShopGoods> by_cell;
  const std::vector<GczShopGoods>& goods = data_.GetShopGoods(Index());
  for (size_t i = 0; i < goods.size() && i < static_cast<size_t>(kCells); ++i) {
    by_cell[static_cast<int>(i)] = goods[i];
  }
  grid->SetDataMap(by_cell);
}

void GongChengShopSkillPage::ReleaseCallBack() {
  grid_ = {};
  pages_ = {};
  gongcheng_buy_skill_alert_.reset();
}

}  // namespace corvanth
