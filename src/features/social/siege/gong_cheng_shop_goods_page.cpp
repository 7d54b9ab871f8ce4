/*
 * Shows the goods of the shapes' or the weapons' tab as a row of cards and asks before buying. A
 * card's button reports its index to the page, which selects that card in the list; the list's
 * select callback opens the tab's dialog, and its OK sends the purchase request. The page fills
 * the list from the shop data, while each card looks up the bag count and the item and monster
 * tables itself.
 */
#include "features/social/siege/gong_cheng_shop_goods_page.h"

#include "features/common/model_animate.h"
#include "features/social/siege/gong_cheng_ctrl.h"
#include "features/social/siege/gong_cheng_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/monster_table.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kPaintingPrefix = "gongcheng_shop_bg_";

const MonsterRow* MonsterOf(int monster_id) {
  const auto& monsters = ConfigManager::GetAutoConfig<MonsterTable>()->monster_list;
  const auto found = monsters.find(monster_id);
  return found == monsters.end() ? nullptr : &found->second;
}

}  // namespace

// The dialog is reused, so its OK handler and text are set anew on each call. The handler keeps a
// copy of the id, not the reference, because the player may confirm after the goods object has
// gone.
void AskToBuyGongChengGoods(std::unique_ptr<Alert>& dialog, const GczShopGoods& goods) {
  if (!dialog) dialog = std::make_unique<Alert>();
  const int seq = goods.weapon_id;
  dialog->SetOkFunc([seq] { GongChengCtrl::SendGCZBuyWeaponReq(seq, 1); });
  const ItemConfig* cost = ItemData::GetItemConfig(goods.stuff_item_id);
  // An item missing from the catalogue leaves the name out, so a price of 5 then reads just x5.
  const std::string cost_text =
      Format("%sx%d", cost ? cost->name : std::string(), goods.stuff_item_num);
  dialog->SetLableString(Lang("FuBen", "GongChengShopBuyAlertTips", cost_text, goods.name,
                              GongChengData::GetRemainingBuyTimes(goods)));
  dialog->Open();
}

// ---- A row ----

void GongChengWeaponRender::CreateChild() {
  OnClick("btn_buy_now", [this] {
    if (on_buy_) on_buy_(GetIndex());
  });
  Sprite& picture = Image("img_weapon_pictrue");
  auto& monster =
      picture.Parent()->Add<ModelAnimate>(ResPath::GetMonsterAnimPath, GameMath::DirDown);
  // The monster is a sibling of the picture, not its child, so its place and layer are worked out
  // from the picture's: 90 points lower and one layer up.
  monster.SetPosition(picture.Position() - Vec2{0, kMonsterBelowPicture});
  monster.SetFrameInterval(kMonsterFrameSeconds);
  monster.SetZOrder(picture.ZOrder() + 1);
  monster.SetScale(kMonsterScale);
  monster_ = monster;
}

void GongChengWeaponRender::OnFlush() {
  const GczShopGoods& goods = GetData();
  Image("img_weapon_pictrue")
      .SetPicture(ResPath::GetBigPainting(Format("%s%s", kPaintingPrefix, goods.bg_res), true));
  Rich("rich_item_desc").Set(HtmlTool::GetHtml(goods.desc, COLOR3B::WHITE, kDescFontSize));
  const int64_t held = ItemData::Instance().GetItemNumInBagById(goods.stuff_item_id);
  Label& cost = Text("text_task_cost");
  cost.Set(Format("%d/%d", held, goods.stuff_item_num));
  // Holding 3 of a needed 5 reads 3/5 in red; 5/5 is enough and turns green.
  cost.SetColor(held >= goods.stuff_item_num ? COLOR3B::GREEN : COLOR3B::RED);
  const ItemConfig* item = ItemData::GetItemConfig(goods.stuff_item_id);
  // Without a catalogue entry the item's own id stands in for the icon's.
  Image("img_cost_item_icon")
      .SetPicture(ResPath::GetItem(item ? item->icon_id : goods.stuff_item_id));
  const MonsterRow* monster = MonsterOf(goods.monster_id);
  Text("text_boss_name").Set(monster ? monster->name : std::string());
  if (ModelAnimate* animation = monster_.Get()) animation->Show(monster ? monster->resid : 0);
}

// ---- The page ----

GongChengShopGoodsPage::GongChengShopGoodsPage(const GongChengData& data) : data_(data) {}

// Defined here, where Alert is a complete type: the header only declares it, and the unique_ptr
// members need the full type to delete it.
GongChengShopGoodsPage::~GongChengShopGoodsPage() = default;

bool GongChengShopGoodsPage::IsShapes() const { return Index() == GongChengData::CHANGE; }

void GongChengShopGoodsPage::LoadCallBack() {
  auto& list =
      Place<ListView<GongChengWeaponRender>>(IsShapes() ? "ph_bianshen_list" : "ph_gongcheng_list");
  list.SetRowFactory([this] {
    return std::make_unique<GongChengWeaponRender>([this](int index) {
      if (auto* shown = list_.Get()) shown->SelectIndex(index);
    });
  });
  list.SetItemsInterval(kRowGap);
  // The row of goods stands still: the list takes no touch of its own, so it is not dragged
  // about, while its rows' buttons still take theirs.
  list.SetBounce(false);
  list.SetTouchEnabled(false);
  list.SetSelectCallBack([this](const GczShopGoods& goods, int) {
    AskToBuyGongChengGoods(IsShapes() ? gongcheng_buy_change_alert_ : gongcheng_buy_weapon_alert_,
                           goods);
  });
  list_ = list;
  UntilRelease() += data_.shop.Follow(*this);
}

void GongChengShopGoodsPage::OnFlush(const FlushRequests&) {
  if (auto* list = list_.Get()) list->SetDataList(data_.GetShopGoods(Index()));
}

void GongChengShopGoodsPage::ReleaseCallBack() {
  // With the handle cleared, a later flush finds no list and does nothing.
  list_ = {};
  gongcheng_buy_change_alert_.reset();
  gongcheng_buy_weapon_alert_.reset();
}

}  // namespace corvanth
