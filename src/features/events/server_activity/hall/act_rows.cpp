/*
 * Draws the rows of the event pages and sends what their buttons ask for. ActRewardRow supplies
 * the cells, text lines, glow and claim; ActRewardListRender builds on it and branches on the
 * record's act_id, while ActOnSellListRender draws goods on its own. CreateChild places nodes and
 * binds clicks, and OnFlush then redraws them for whatever record the reused row holds. Clicks
 * read the record held at that moment, note seq + 1 in the shared activity data and then act.
 */
#include "features/events/server_activity/hall/act_rows.h"

#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kButton = "btn_item_operate";
constexpr float kClaimCaptionSize = 32;
// Between the text and the button: the prices stay readable.
constexpr Vec2 kSuperMarkAt{505, 84};
constexpr float kSuperMarkScale = 0.7F;
constexpr int kSuperMarkOrder = 200;
constexpr int kCellOrder = 100;
// The collect items, in the order that the first three rows ask for more of them.
constexpr std::array<int, 4> kCollectItems = {26850, 26851, 26852, 26853};
constexpr char kNoBreakSpace[] = "\u00A0";
constexpr std::array<int, 2> kAddUpTiers = {500, 2000};
constexpr float kAddUpButtonLeft = 135;
constexpr int kExchangesLeftSize = 20;
constexpr int kAddUpButtonOrder = 999;

// The opening tag of the collect rows' first line, its words joined by no-break spaces.
std::string CollectFontTag() {
  const std::vector<std::string> words = {"<font", "size='22'", "font", "color='#ffff00'>"};
  return Join(words, kNoBreakSpace);
}

// The line that a collect row's tier asks for, from the activity's sheet.
std::string CollectLine(const ActRewardRecord& record) {
  // Only sheet rows whose seq equals the record's reward_seq add names, and an id of 0 is an empty
  // slot: need_item {26850, 0} adds one name. Without a sheet the line still has its opening and
  // closing words, so the font tag is closed in either case.
  const std::vector<RandRewardRow>* rows =
      ServerActivityData::Instance().GetActRewardListByActId(record.act_id);
  std::string line = CollectFontTag() + Lang("Exchange", "Collect");
  if (rows) {
    for (const RandRewardRow& row : *rows) {
      if (row.seq != record.reward_seq) continue;
      for (const int id : row.need_item) {
        if (id != 0) line += ItemData::GetItemName(id) + "x1  ";
      }
    }
  }
  return line + "</font>" + Lang("Exchange", "CanExchange");
}

// Whether the bag holds one of each of the first `count` collect items.
bool HoldsCollectItems(size_t count) {
  // A count of 2 checks 26850 and 26851. The second bound keeps a count above 4 inside the array,
  // and a count of 0 holds trivially.
  for (size_t k = 0; k < count && k < kCollectItems.size(); ++k) {
    if (ItemData::Instance().GetItemNumInBagById(kCollectItems[k]) < 1) return false;
  }
  return true;
}

}  // namespace

// is_geted has three states. True gives the claimed caption on a disabled button, false gives
// btn_name on an enabled one, and unset shows btn_name but leaves the enabled state as it was.
bool ShowClaimButton(PushButton& button, const ActRewardRecord& record) {
  button.SetVisible(!record.btn_name.empty());
  if (record.btn_name.empty()) return false;
  const bool claimed = record.is_geted.value_or(false);
  button.SetCaption(claimed ? Lang("Common", "YiLingQu") : record.btn_name);
  TextStyle style = button.Caption().Style();
  style.size = kClaimCaptionSize;
  button.Caption().SetStyle(style);
  if (record.is_geted) button.SetEnabled(!claimed);
  return true;
}

void ActRewardRow::CreateChild() {
  // Node names count from 1 while cells_ counts from 0, so cells_[0] is "ph_cell_1". ShowItems
  // relies on this order to match cells with items.
  for (int k = 0; k < cell_count_; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k + 1));
    cell.SetZOrder(kCellOrder);
    cell.SetIsShowTips(true);
    PrepareCell(cell);
    cells_.emplace_back(cell);
  }
  if (!FindNode(kButton)) return;  // A row that only shows.
  // Hidden until a flush decides, through ShowClaimButton, whether the record has a caption.
  Show(kButton, false);
  OnClick(kButton, [this] {
    if (HasData()) OnClickOperate();
  });
}

// "Reach 50@Once only" writes one part to each line. Plain "Reach 50" writes the first and empties
// the second, so a reused row doesn't keep the text of its previous record.
bool ActRewardRow::SplitLines(bool second_line) {
  const std::string& instruction = GetData().instruction;
  const std::vector<std::string> parts = Split(instruction, "@");
  if (parts.empty() || instruction.empty()) return false;
  Rich("rich_instruction").Set(parts[0]);
  if (second_line) Rich("rich_instruction2").Set(parts.size() > 1 ? parts[1] : std::string());
  return true;
}

// Walks the cells, not the items: with 4 cells and 2 items the last two cells are cleared and
// hidden, and with 5 items the fifth isn't drawn. A given shown function converts each entry
// before its cell gets it.
void ActRewardRow::ShowItems(const ShownItem& shown) {
  const std::vector<ItemDataWrapper>& items = GetData().item_list;
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    const bool filled = k < items.size();
    if (filled) {
      cell->SetData(shown ? shown(items[k]) : items[k]);
    } else {
      cell->ClearData();
    }
    cell->SetVisible(filled);
  }
}

// Returns null when the record is already received and no effect was made earlier, so callers must
// check the result before using it.
AnimateSprite* ActRewardRow::FlushClaimEffect(float drop) {
  const ActRewardRecord& record = GetData();
  AnimateSprite* effect = effect_.Get();
  // Made, hidden until claimable, for any row not yet received. A row first drawn as received
  // and later handed a claimable record gets it then: left without, a claimable reused row
  // would never glow.
  if (!effect && !record.is_geted.value_or(false)) {
    Node& button = GetNode(kButton);
    effect = &button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kClaimEffect));
    effect->SetName("img_claim_effect");
    effect->SetAnchor(kAnchorCenter);
    // The drop lowers the effect from the button's middle: a height of 60 and a drop of 2 give y
    // 28.
    effect->SetPosition({button.ContentSize().width / 2, button.ContentSize().height / 2 - drop});
    effect_ = *effect;
  }
  if (effect) effect->SetVisible(record.is_can_get);
  return effect;
}

void ActRewardRow::Claim() const {
  const ActRewardRecord& record = GetData();
  // Stored counting from 1, so tier 0 is noted as 1. It is set before either branch, since the
  // next line may leave the method.
  ServerActivityData::Instance().now_reward_index = record.reward_seq + 1;
  // A record that carries its own action runs it in place of the server request.
  if (record.item_func) return record.item_func();
  ServerActivityCtrl::Instance().SendGetReward(record.act_id, record.reward_seq);
}

void ActRewardListRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  FlushLines();
  ShowItems();
  // Without a caption the flush ends here. The glow is a child of the button, so it is hidden
  // along with it.
  if (!ShowClaimButton(Button(kButton), GetData())) return;
  FlushEffect();
  FlushAddUpButton();
}

void ActRewardListRender::FlushLines() {
  const ActRewardRecord& record = GetData();
  if (record.act_id == ServerActClientId::COLLECT_ITEMS) {
    Rich("rich_instruction").Set(CollectLine(record));
    // Clears what a previous record may have left on the second line.
    Rich("rich_instruction2").Set("");
    return;
  }
  if (record.act_id == ServerActClientId::TUPU_EXCHANGE) return FlushExchangeLines();
  SplitLines();
}

// What the exchange takes, and how often it may still be made, in green.
void ActRewardListRender::FlushExchangeLines() {
  const ServerActivityData& data = ServerActivityData::Instance();
  const ConvertRow* row = data.GetConvertCfg(GetData().reward_seq);
  // Kept for OnClickOperate, which decides by this count and doesn't ask the data again.
  exchanges_left_ = data.GetConvertTimesLeft(GetData().reward_seq);
  std::string line = CollectFontTag() + Lang("Exchange", "Collect");
  if (row) {
    for (const ItemDataWrapper& stuff : row->Stuff()) {
      line += Format("%sx%d  ", ItemData::GetItemName(stuff.item_id), stuff.num);
    }
  }
  Rich("rich_instruction").Set(line + "</font>" + Lang("Exchange", "CanExchange"));
  // A count of 0 still writes the line; only an unset count empties it.
  Rich("rich_instruction2")
      .Set(exchanges_left_
               ? HtmlTool::GetHtml(Format(Lang("Exchange", "TimesLeft"), *exchanges_left_),
                                   COLOR3B::WHITE, kExchangesLeftSize)
               : std::string());
}

// An exchange row asks for its exchange, or with none left has the views drawn again; then every
// row claims.
void ActRewardListRender::OnClickOperate() {
  if (GetData().act_id == ServerActClientId::TUPU_EXCHANGE) {
    ServerActivityCtrl& ctrl = ServerActivityCtrl::Instance();
    // An unset count is treated like 0, so no exchange is requested before the count is there.
    if (exchanges_left_.value_or(0) > 0) {
      ctrl.SendConvertActivityRewardReq(GetData().act_id, GetData().reward_seq);
    } else {
      ctrl.UpdataViewAndRemind();
    }
  }
  Claim();
}

// Runs after the record's own state has set the glow and can only switch it on. Row 1 needs the
// first two collect items, row 2 three and row 3 all four.
void ActRewardListRender::FlushEffect() {
  AnimateSprite* effect = FlushClaimEffect();
  // The first three collect rows glow once the bag holds their set, whatever the record says.
  const int position = GetIndex();
  if (effect && GetData().act_id == ServerActClientId::COLLECT_ITEMS && position >= 1 &&
      position <= 3 && HoldsCollectItems(static_cast<size_t>(position) + 1)) {
    effect->SetVisible(true);
  }
}

// The tiers of 500 and 2000 gold also offer the exchange, beside their claim.
void ActRewardListRender::FlushAddUpButton() {
  const ActRewardRecord& record = GetData();
  if (record.act_id != ServerActClientId::TOTAL_CHONGZHI) return;
  const bool offers =
      record.need_chongzhi == kAddUpTiers[0] || record.need_chongzhi == kAddUpTiers[1];
  if (!offers) {
    // A reused row may still carry the button from a 500 or 2000 tier. The handle is reset as
    // well, so that a later offering tier makes a new one.
    if (Node* button = add_up_button_.Get()) button->RemoveFromParent();
    add_up_button_ = {};
    return;
  }
  // One button serves repeated flushes; without this check each flush would add another on top.
  if (add_up_button_) return;
  const Node& claim = GetNode(kButton);
  auto& button = Add<PushButton>();
  button.SetName("btn_add_up_recharge");
  button.SetPicture(ResPath::GetCommon("btn_addUpRecharge"));
  button.SetAnchor(kAnchorCenter);
  // The frame is in the row's coordinates, where the new button is placed too. A claim button at x
  // 600 and 120 wide has its middle at 660, so this one is centred at 525.
  const Rect frame = claim.BoundsInParent();
  button.SetPosition({frame.x + frame.width / 2 - kAddUpButtonLeft, frame.y + frame.height / 2});
  button.SetZOrder(kAddUpButtonOrder);
  button.SetOnClick(
      [] { FunOpen::Instance().OpenViewByName(GuideModuleName::ActAddUpRechargeView); });
  add_up_button_ = button;
}

void ActOnSellListRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_cell_1");
  cell_->SetZOrder(kCellOrder);
  cell_->SetIsShowTips(true);
  // Bound once for the row's lifetime; OnClickBuy looks up the current good at each click.
  OnClick("btn_item_operate", [this] { OnClickBuy(); });
}

void ActOnSellListRender::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  const DiscountGoods& goods = GetData();
  if (BaseCell* cell = cell_.Get()) cell->SetData(goods.reward_item);
  Rich("rich_instruction").Set(goods.instruction);
  Text("label_show_price").Set(Format("%d", goods.show_price));
  Text("label_price").Set(Format("%d", goods.price));
  PushButton& button = Button("btn_item_operate");
  button.SetEnabled(goods.is_can_buy);
  button.SetCaption(goods.is_can_buy ? goods.btn_name : Lang("OpenServer", "SellAll"));
  Node* mark = super_mark_.Get();
  // The mark is made for the first super good a row shows and afterwards only hidden or shown, so
  // a row reused for an ordinary good must hide it here.
  if (goods.is_super == 0) {
    if (mark) mark->SetVisible(false);
    return;
  }
  if (!mark) {
    mark = &Add<Sprite>(ResPath::GetRechargePath("recharge_hot"));
    mark->SetName("img_super_mark");
    mark->SetPosition(kSuperMarkAt);
    mark->SetZOrder(kSuperMarkOrder);
    mark->SetScale(kSuperMarkScale);
    super_mark_ = *mark;
  }
  mark->SetVisible(true);
}

void ActOnSellListRender::OnClickBuy() const {
  // Checked again at the click, so an empty row or a good that can't be bought sends nothing.
  if (!HasData() || !GetData().is_can_buy) return;
  ActDiscountData& discount = ServerActivityData::Instance().discount;
  discount.cur_purchase_index = GetData().seq + 1;
  ServerActivityCtrl::Instance().DiscountBuyReq(GetData());
}

}  // namespace corvanth
