/*
 * Keeps the card-group state in step with the server and opens the windows that work on it. A
 * message goes into data_ first, then changed is emitted and the open pop-ups redraw, so they read
 * the new state. Requests leave through the static SendCardzuOperaReq. Draws paid in gold pass
 * through confirmation dialogs, built on first use and then kept.
 */
#include "features/growth/cards/dao_jian_shen_yu_ctrl.h"

#include "base/maths.h"
#include "features/growth/cards/card_buy_views.h"
#include "features/growth/cards/card_group_view.h"
#include "features/growth/cards/card_make_views.h"
#include "features/growth/cards/dao_jian_shen_yu_page.h"
#include "features/growth/cards/dao_jian_shen_yu_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using enum CARDZU_REQ_TYPE;
using enum BUY_LINGLI_TYPE;

constexpr std::string_view kModule = "DaoJianShenYu";
constexpr int kCardTab = TabIndex::TabOf(TabIndex::daojianshenyu_daojian);
// The cards stand with the classics in the trigram window's third group.
constexpr int kTabGroup = 2;
// The card tab's label sits in TabSub3 at its distance from this tab, so changing either index
// picks another label.
constexpr int kFirstClassicTab = TabIndex::TabOf(TabIndex::magic_book_xinfa);

}  // namespace

// data_ is declared before the views in the class, so it exists when they are built on it and is
// destroyed after them.
DaoJianShenYuCtrl::DaoJianShenYuCtrl()
    : buy_view_(std::make_unique<DaoJianShenYuCardBuyView>(data_)),
      group_view_(std::make_unique<DaoJianShenYuCardGroupView>(data_)),
      make_view_(std::make_unique<DaoJianShenYuMakeView>(data_)),
      upgrade_view_(std::make_unique<DaoJianShenYuUpGradeView>(data_)),
      give_ten_view_(std::make_unique<DaoJianShenYuGiveTenView>(data_)),
      give_one_view_(std::make_unique<DaoJianShenYuGiveOneView>(data_)),
      disassemble_view_(std::make_unique<DaoJianShenYuDisassembleView>(data_)),
      view_(std::make_unique<DaoJianShenYuView>(data_)) {
  RegisterProtocol<CSCardzuOperaReq>();
  RegisterProtocol(&DaoJianShenYuCtrl::OnCardzuAllInfo);
  RegisterProtocol(&DaoJianShenYuCtrl::OnCardzuChangeNotify);
  // The hints are the glows on the card tab; the reminder always counts 0.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::daojianshenyu,
                                                 [this] { return CardRemindCount(); });
  // Every opening of the trigram window asks for the whole state again.
  scope_ += ViewManager::Instance().on_opened.Connect([](XuiBaseView* window) {
    if (window && window->GetViewName() == GuideModuleName::BaGua) {
      SendCardzuOperaReq(CARDZU_REQ_TYPE_RETURE_INFO);
    }
  });
  RegisterPages();
}

// Defaulted here and not in the header, where the views and Alert are just forward-declared:
// unique_ptr needs the complete types to delete them.
DaoJianShenYuCtrl::~DaoJianShenYuCtrl() = default;

void DaoJianShenYuCtrl::RegisterPages() {
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::BaGua),
      TabSpec{.index = kCardTab,
              .label = LangAt("BAGUA", "TabSub3", kCardTab - kFirstClassicTab),
              .group = LangAt("BAGUA", "TabGrop", kTabGroup),
              .page = PageOf<DaoJianShenYuPage>(std::ref(data_)),
              .config_tab = {{"daojianshenyu_ui_cfg", "layout_daojianshenyu"}}});
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::DaoJianShenYu, *view_);
  scope_ += Tour::Add(*view_);
  scope_ += Tour::Add(*buy_view_, [this] { OpenBuyView(); });
  scope_ += Tour::Add(*group_view_, [this] { OpenCardGroupView(); });
  scope_ += Tour::Add(*disassemble_view_, [this] { OpenDisassembleView(); });
  // The make window opens when it is handed a card, so the tour gives it card 0 with the count
  // held now.
  scope_ += Tour::Add(*make_view_,
                      [this] { OpenMakeView({.card_id = 0, .num = data_.GetCardCount(0)}); });
  scope_ += Tour::Add(*upgrade_view_, [this] {
    // The rows come sorted by index, so the tour shows the lowest combination of group 0, or
    // nothing if the group has none.
    const std::vector<ZuheInfoRow> rows = data_.GetXianJianCardJoinCfg(0);
    if (!rows.empty()) OpenUpGradeView(rows.front());
  });
  scope_ +=
      Tour::Add(*give_one_view_, [this] { OpenCradGiveView({{.card_id = 1, .num = 1}}, 50); });
  scope_ += Tour::Add(*give_ten_view_, [this] {
    std::vector<CardRecord> cards;
    // Stepping by 7 modulo 18 gives ten different ids: 0, 7, 14, 3, 10, 17, 6, 13, 2, 9.
    for (int id = 0; id < 10; ++id) cards.push_back({.card_id = id * 7 % 18, .num = 1});
    OpenCradGiveView(cards, 700);
  });
}

// Parameters left out go as 0. A draw puts the group id in param_1 and the kind of draw in
// param_2.
void DaoJianShenYuCtrl::SendCardzuOperaReq(CARDZU_REQ_TYPE opera_type, int param_1, int param_2,
                                           int param_3) {
  Send(CSCardzuOperaReq{
      .opera_type = opera_type, .param_1 = param_1, .param_2 = param_2, .param_3 = param_3});
}

void DaoJianShenYuCtrl::OnCardzuAllInfo(const SCCardzuAllInfo& msg) {
  data_.SetCardzuInfo(msg);
  changed.Emit();
  FlushOpenViews(false);
}

// The gain is read against the counts held before the message is stored.
void DaoJianShenYuCtrl::OnCardzuChangeNotify(const SCCardzuChangeNotify& msg) {
  const int64_t gained = SaturatingSub(msg.lingli, data_.GetCardLingLi());
  const std::vector<CardRecord> cards = data_.GetChangeData(msg.change_card_list);
  data_.SetCardzuUpdateInfo(msg);
  changed.Emit();
  FlushOpenViews(true);
  // A pop-up needs both a rise in spirit power and a gained card. Making a card costs spirit
  // power, so gained is not positive; dissolving raises it but lowers a count, so cards is empty
  // and OpenCradGiveView returns at once.
  if (gained > 0) OpenCradGiveView(cards, gained);
}

// The full report passes false and leaves the upgrade and make windows as they are; a change
// notice redraws them too. The two gain pop-ups are filled through SetData instead.
void DaoJianShenYuCtrl::FlushOpenViews(bool all) {
  if (group_view_->IsOpen()) group_view_->Flush();
  if (buy_view_->IsOpen()) buy_view_->Flush();
  if (disassemble_view_->IsOpen()) disassemble_view_->Flush();
  if (!all) return;
  if (upgrade_view_->IsOpen()) upgrade_view_->Flush();
  if (make_view_->IsOpen()) make_view_->Flush();
}

void DaoJianShenYuCtrl::OpenBuyView() { buy_view_->Open(); }
void DaoJianShenYuCtrl::OpenCardGroupView() { group_view_->Open(); }
void DaoJianShenYuCtrl::OpenGiveOneView() { give_one_view_->Open(); }
void DaoJianShenYuCtrl::OpenGiveTenView() { give_ten_view_->Open(); }
void DaoJianShenYuCtrl::OpenMakeView(const CardRecord& card) { make_view_->SetData(card); }
void DaoJianShenYuCtrl::OpenUpGradeView(const ZuheInfoRow& row) { upgrade_view_->SetData(row); }

void DaoJianShenYuCtrl::OpenDisassembleView() {
  disassemble_view_->Open();
  disassemble_view_->Flush();
}

void DaoJianShenYuCtrl::FlushDisassembleView() {
  if (disassemble_view_->IsOpen()) disassemble_view_->Flush();
}

// GetChangeData lists one record per copy, so two copies of the same card count as two here and go
// to the multi-gain pop-up.
void DaoJianShenYuCtrl::OpenCradGiveView(const std::vector<CardRecord>& cards, int64_t gained) {
  if (cards.empty()) return;
  if (cards.size() == 1) {
    give_one_view_->SetData(cards.front(), gained);
  } else {
    give_ten_view_->SetData(cards, gained);
  }
}

// Builds the dialog on the first call and keeps it in the caller's slot, so a tick in its box
// carries over to the next question. The type is bound at that first call, so a slot has to be
// used with one type.
Alert& DaoJianShenYuCtrl::DrawAlert(std::unique_ptr<Alert>& alert, BUY_LINGLI_TYPE type) {
  if (!alert) {
    alert = std::make_unique<Alert>(AlertOptions{.on_ok =
                                                     [this, type] {
                                                       // The group is read when the player confirms, not
                                                       // when the dialog was built, so a dialog kept from
                                                       // an earlier group still draws for the current one.
                                                       SendCardzuOperaReq(CARDZU_REQ_TYPE_CHOU_CARD,
                                                                          data_.GetCurGroupId(),
                                                                          static_cast<int>(type));
                                                     },
                                                 .ok_text = Lang("Common", "Confirm"),
                                                 .cancel_text = Lang("Common", "Cancel"),
                                                 .has_check_box = true,
                                                 .is_checked = false,
                                                 .check_text = Lang("Common", "DontTip")});
  }
  return *alert;
}

void DaoJianShenYuCtrl::DrawGold() {
  const CardzuOtherRow& other = data_.GetBuyLingLiInfoCfg();
  Alert& alert = DrawAlert(gold_alert_, BUY_LINGLI_TYPE_GOLD);
  alert.SetLableString(
      Lang(kModule, "BuyConfirmTip", other.choucard_need_gold, other.gold_choucard_lingli));
  alert.Open();
}

void DaoJianShenYuCtrl::DrawTen() {
  const CardzuOtherRow& other = data_.GetBuyLingLiInfoCfg();
  // One item is enough for the whole batch. This path sends the same GOLD10 request as the
  // confirmed dialog, without a question.
  if (ItemData::Instance().GetItemNumInBagById(other.choucard_batch_need_item_id) >= 1) {
    SendCardzuOperaReq(CARDZU_REQ_TYPE_CHOU_CARD, data_.GetCurGroupId(),
                       static_cast<int>(BUY_LINGLI_TYPE_GOLD10));
    return;
  }
  Alert& alert = DrawAlert(ten_alert_, BUY_LINGLI_TYPE_GOLD10);
  alert.SetLableString(Lang(kModule, "BuyTenConfirmTip", other.choucard_batch_need_gold,
                            other.batch_gold_choucard_lingli));
  alert.Open();
}

void DaoJianShenYuCtrl::ForgetDrawAnswers() {
  // A dialog that has not been needed yet is still null.
  if (gold_alert_) gold_alert_->ClearCheckHook();
  if (ten_alert_) ten_alert_->ClearCheckHook();
}

REGISTER_CONTROLLER(DaoJianShenYuCtrl);

}  // namespace corvanth
