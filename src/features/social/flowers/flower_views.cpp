/*
 * Holds the window that sends a flower and the pop-up that shows one received. Sending needs a
 * chosen kind and a receiver, which may be set in either order and by the controller, the friend
 * list or a click; OnSend checks the receiver and asks about strangers, then Send makes the
 * request. The pop-up keeps no gift of its own but reads the controller's last one, both to draw
 * and to answer.
 */
#include "features/social/flowers/flower_views.h"

#include "base/event_bus.h"
#include "base/format.h"
#include "base/log.h"
#include "features/common/items/base_cell.h"
#include "features/social/chat/chat_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/society/society_ctrl.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Flower";
constexpr float kCellScale = 0.8F;
constexpr std::string_view kGiftColor = "fea700";

// Kinds count from 0 and their item ids run on without gaps from the start id.
// SelectFlowerItemByItemId does the reverse.
int FlowerOf(int kind) { return FLOWER::FLOWER_START_ID + kind; }

std::string ItemName(int item_id) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  return config ? config->name : std::string();
}

}  // namespace

// ---- Sending ----

FlowerView::FlowerView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::Flower),
                   .title = Lang(kModule, "Title"),
                   .config_tab = {{"sendflower_ui_cfg", 1},
                                  {.table = "sendflower_ui_cfg", .record = 2, .visible = false}},
                   .texture_path_list = {"res/xui/sendflower.png"},
                   .is_modal = true,
                   .is_checkvisible_onopen = true}) {}

FlowerView::~FlowerView() = default;

void FlowerView::SetAccepter(std::optional<FlowerReceiver> receiver) {
  accepter_data_ = std::move(receiver);
  Flush();
}

void FlowerView::SelectFlowerItemByItemId(int item_id) {
  const int kind = item_id - FLOWER::FLOWER_START_ID;
  // An item that is no flower changes nothing, so the kind chosen before stays.
  if (kind < 0 || kind >= FLOWER::FLOWER_TYPE_NUM) return;
  if (!IsLoaded()) {
    // The cells and texts do not exist before the layout loads, so the choice waits here for
    // LoadCallBack. A later call before then replaces it.
    pending_select_ = kind;
    return;
  }
  SelectFlowerItemHandler(kind);
}

void FlowerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int kind = 0; kind < FLOWER::FLOWER_TYPE_NUM; ++kind) {
    // Layout nodes count from 1 and kinds from 0: kind 0 sits in ph_item1.
    BaseCell& cell = Place<BaseCell>(Format("ph_item%d", kind + 1));
    cell.SetIsShowTips(false);
    cell.SetScale(kCellScale);
    cell.SetShowsQuality(false);
    cell.SetData({.item_id = FlowerOf(kind), .num = 1});
    cell_list_[static_cast<size_t>(kind)] = &cell;
    OnClick(Format("ph_item%d", kind + 1), [this, kind] { SelectFlowerItemHandler(kind); });
  }
  // Has to follow the loop, since the handler marks the cells stored there. Without a waiting
  // choice the first kind is taken, so a loaded window has one chosen.
  SelectFlowerItemHandler(pending_select_.value_or(0));
  pending_select_.reset();
  OnClick("layout_autobuy", [this] {
    autobuy_ = !autobuy_;
    Show("img_selectedchoose", autobuy_);
  });
  OnClick("btn_send", [this] { OnSend(); });
  OnClick("layout_selectflower", [this] { ToggleFlowerPicker(); });
  OnClick("layout_selectfriend", [this] {
    picker_ = SocietyCtrl::Instance().OpenFriendListView([this](const FriendInfo& picked) {
      // The callback only sets the receiver; nothing is sent until the player presses the send
      // button.
      DebugLog("[FlowerView] receiver chosen from the friend list: %d", picked.user_id);
      SetAccepter(FlowerReceiver{picked.user_id, picked.gamename});
    });
  });
}

// The picker starts folded at each showing, whatever state it was left in.
void FlowerView::ShowIndexCallBack(int) { Show("layout_floweritems", false); }

void FlowerView::OnFlush(const FlushRequests&, int) {
  Text("accept_name_txt")
      .Set(accepter_data_ ? accepter_data_->role_name : Lang(kModule, "SelectObj"));
  Show("img_selectedchoose", autobuy_);
}

// A window closed while its layout still loads has no picker to fold. The player closing it
// forgets a "don't ask again" about strangers; a close by the game keeps it.
void FlowerView::CloseCallBack(CloseReason reason) {
  if (IsLoaded()) Show("layout_floweritems", false);
  if (!alert_) return;
  if (alert_->IsOpen()) alert_->Close(CloseReason::kSystem);
  if (reason == CloseReason::kPlayer) alert_->ClearCheckHook();
}

void FlowerView::ReleaseCallBack() {
  // These are plain pointers to cells of the layout being released, so they must not outlive it.
  // The receiver and the auto-buy choice are kept, and OnFlush draws them again.
  cell_list_.fill(nullptr);
  cur_select_.reset();
  alert_.reset();
}

void FlowerView::SelectFlowerItemHandler(int kind) {
  for (int k = 0; k < FLOWER::FLOWER_TYPE_NUM; ++k) {
    // A slot is null until its cell is placed.
    if (BaseCell* cell = cell_list_[static_cast<size_t>(k)]) cell->SetSelect(k == kind);
  }
  cur_select_ = kind;
  const int item_id = FlowerOf(kind);
  Text("flower_name_txt").Set(ItemName(item_id));
  Show("layout_floweritems", false);
  if (const ItemConfig* config = ItemData::GetItemConfig(item_id)) {
    Image("img_flower").SetPicture(ResPath::GetItem(config->icon_id));
  }
}

void FlowerView::ToggleFlowerPicker() {
  for (int kind = 0; kind < FLOWER::FLOWER_TYPE_NUM; ++kind) {
    // Counted at each click, so the picker opens with the bag's present numbers: three held reads
    // "3/1", and none held shows a red 0.
    const int64_t held = ItemData::Instance().GetItemNumInBagById(FlowerOf(kind));
    const Color held_color = held == 0 ? COLOR3B::DARK_RED : COLOR3B::DARK_GREEN;
    Rich(Format("rich_flower_%d", kind + 1))
        .Set(HtmlTool::GetHtml(Format("%d", held), held_color) + "/" +
             HtmlTool::GetHtml("1", COLOR3B::YELLOW));
  }
  Show("layout_floweritems", !GetNode("layout_floweritems").IsVisible());
}

// A stranger is asked about first; a friend is not.
void FlowerView::OnSend() {
  if (!accepter_data_) return SysMsgCtrl::ErrorRemind(Lang(kModule, "NotSelectObj"));
  Show("layout_floweritems", false);
  if (SocietyData::Instance().FindFriend(accepter_data_->role_id)) return Send();
  // Made once and kept until release, so that its check box holds between gifts. Its OK handler
  // takes no arguments: Send uses the kind and receiver that stand when it runs.
  if (!alert_) {
    alert_ = std::make_unique<Alert>(AlertOptions{.text = Lang(kModule, "NotFriendYips"),
                                                  .on_ok = [this] { Send(); },
                                                  .has_check_box = true,
                                                  .is_checked = false});
  }
  alert_->Open();
}

void FlowerView::Send() {
  // Send may run from the alert, some time after OnSend made its checks, so both values are tested
  // again.
  if (!cur_select_ || !accepter_data_) return;
  const int item_id = FlowerOf(*cur_select_);
  const int index = ItemData::Instance().GetItemIndex(item_id);
  // An index of -1 means the bag has no such flower. Without auto-buy the lack is announced and
  // nothing is sent; with it the request goes out carrying -1.
  if (index == -1 && !autobuy_)
    return GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, item_id, 1);
  FlowerCtrl::SendGiveFlower(index, item_id, accepter_data_->role_id);
}

// ---- Receiving ----

FlowerBackView::FlowerBackView()
    : XuiBaseView({.config_tab = {{"flower_back_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/sendflower.png"},
                   .is_modal = true}) {}

void FlowerBackView::Onopen() {
  // The "don't remind" choice lives in this object, not in the layout, so it holds for later gifts
  // until the player unticks it. While the pop-up is open, a new gift only redraws it.
  if (!noremind_ && !IsOpen()) Open();
}

void FlowerBackView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Show("img_noremind", noremind_);
  OnClick("layout_daxie", [this] {
    // Read at the click rather than when the pop-up opened: if a second gift came meanwhile, the
    // thanks go to the later giver, whom the text then names too.
    const SCGiveFlower& gift = FlowerCtrl::Instance().Data();
    chat::SendSingleChat(gift.from_uid, Lang(kModule, "ThankForFlower"));
    SysMsgCtrl::ErrorRemind(Lang(kModule, "ReceiveSuc"));
    Close();
  });
  OnClick("layout_sendback", [this] {
    const SCGiveFlower& gift = FlowerCtrl::Instance().Data();
    FlowerCtrl::Instance().OpenSendFlowerView(gift.from_uid, gift.from_name);
    Close();
  });
  OnClick("layout_noremind", [this] {
    noremind_ = !noremind_;
    Show("img_noremind", noremind_);
  });
}

void FlowerBackView::OnFlush(const FlushRequests&, int) {
  const SCGiveFlower& gift = FlowerCtrl::Instance().Data();
  // Zero is the default of a record that no gift has filled yet, so there is nothing to write.
  if (gift.item_id == 0) return;
  Rich("rich_tip_text")
      .Set(Lang(kModule, "ReceiveFlowerTxt", EscapeMarkup(gift.from_name), kGiftColor,
                ItemName(gift.item_id)));
}

}  // namespace corvanth
