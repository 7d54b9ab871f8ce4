/*
 * Keeps the classic books in step with the server and opens their windows. The constructor builds
 * the views over the single data_ they share, then registers the messages, the listeners and the
 * tab pages. Requests leave through SendDianjiXiulianOperaReq; the answers land in the two mirrors
 * of data_, whose change handlers flush the views and recount the red dot. The calls that open a
 * window for a given slot or book store that choice first and open afterwards.
 */
#include "features/growth/magic_book/magic_book_ctrl.h"

#include "features/growth/magic_book/dianji_info_view.h"
#include "features/growth/magic_book/friar_dianji_tihuan_view.h"
#include "features/growth/magic_book/magic_book_jingjie_page.h"
#include "features/growth/magic_book/magic_book_view.h"
#include "features/growth/magic_book/magic_book_xinfa_page.h"
#include "features/inventory/bag/bag_seams.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/items/item_catalogue.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "magic_book_ui_cfg";
constexpr int kXinfa = TabIndex::TabOf(TabIndex::magic_book_xinfa);
constexpr int kJingjie = TabIndex::TabOf(TabIndex::magic_book_jingjie);
// The classics are the third group of the trigram window's tabs.
constexpr int kTabGroup = 2;

}  // namespace

// The views are handed data_ by reference. It is declared ahead of them in the class, so it is
// built before them and destroyed after them; keep that order when adding members.
MagicBookCtrl::MagicBookCtrl()
    : friar_info_view_(std::make_unique<FriarDianjiInfo>(data_)),
      tihuan_view_(std::make_unique<FriarDianjiTihuanView>(data_)),
      books_system_view_(std::make_unique<BooksSystemView>(data_)),
      skill_view_(std::make_unique<MagicSkillView>(data_)),
      view_(std::make_unique<MagicBookView>(data_)) {
  RegisterProtocol<CSDianjiXiulianOperaReq>();
  RegisterMirror(data_.role_info);
  RegisterMirror(data_.book_info);
  // Received and left alone: the client takes no action on them.
  RegisterProtocol<SCDianjixiulianNeedItemInfo>([](const SCDianjixiulianNeedItemInfo&) {});
  RegisterProtocol<DianjiItem>([](const DianjiItem&) {});
  // The two reports arrive separately, so each has its own handler, and neither handler may assume
  // that the other report is already there.
  scope_ += data_.role_info.Connect([this] { OnSCDianjiXiulianRoleInfo(); });
  scope_ += data_.book_info.Connect([this] { OnSCDianjixiulianDianjiInfo(); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::magic_book,
                                                 [this] { return CheckMagicBookRemind(); });
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [this] { MainuiOpenCreate(); });
  // Every opening of the trigram window, whatever its tab, asks for both reports again: after
  // the trigram and card states, whose controllers heard the opening first.
  scope_ += ViewManager::Instance().on_opened.Connect([](XuiBaseView* window) {
    if (window && window->GetViewName() == GuideModuleName::BaGua) SendInfoQueries();
  });
  // What the bag's breath pills may still fill; never below 0.
  scope_ += BagSeams::Instance().inner_energy_room.Provide([this]() -> int64_t {
    // With a cap of 100 and 30 stored, the room is 70; with 120 stored it is 0 rather than -20.
    // Before the first book report the stored amount counts as 0, so the room is the whole cap.
    const int64_t room = data_.GetRoleMaxNeixiValue() - data_.GetDianjiXiuLianInfo().value_or(0);
    return std::max<int64_t>(room, 0);
  });
  RegisterPages();
}

MagicBookCtrl::~MagicBookCtrl() = default;

void MagicBookCtrl::RegisterPages() {
  const std::string window(GuideModuleName::BaGua);
  const auto tab = [](int index, PageFactory page, std::string_view root, std::string_view dot) {
    // Labels are counted from the cultivation tab: kXinfa takes entry 0 of TabSub3, and kJingjie
    // takes entry kJingjie - kXinfa. The tab's own index stays absolute.
    return TabSpec{.index = index,
                   .label = LangAt("BAGUA", "TabSub3", index - kXinfa),
                   .group = LangAt("BAGUA", "TabGrop", kTabGroup),
                   .page = std::move(page),
                   .config_tab = {{std::string(kLayouts), std::string(root)}},
                   .remind_id = std::string(dot)};
  };
  scope_ += TabRegistry::AddPage(window, tab(kXinfa, PageOf<MagicBookXinfaPage>(std::ref(data_)),
                                             "layout_xinfa", RemindId::magic_book));
  scope_ += TabRegistry::AddPage(
      window, tab(kJingjie, PageOf<MagicBookJingjiePage>(std::ref(data_)), "layout_jingjie", ""));
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::MagicBook, *view_);
  scope_ += Tour::Add(*view_);
  // The tour has no book of its own to show, so it borrows the first of the list. While the list
  // is empty, this step opens nothing.
  scope_ += Tour::Add(*skill_view_, [this] {
    const std::vector<DianjiRecord>& books = data_.GetDianjiBookListInfo();
    if (!books.empty()) OpenSkillInfoView(books.front());
  });
  scope_ += Tour::Add(*tihuan_view_, [this] { OpenNewTihuanView(2); });
  scope_ += Tour::Add(*friar_info_view_, [this] { OpenFriarDianJiInfo(MagicBookData::kMainSlot); });
  scope_ += Tour::Add(*books_system_view_, [this] {
    const std::vector<DianjiRecord>& books = data_.GetDianjiBookListInfo();
    if (!books.empty()) OpenDianjiInfo(books.front());
  });
}

void MagicBookCtrl::SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ type, int param1,
                                              int param2, int param3) {
  Send(CSDianjiXiulianOperaReq{.type = type, .param1 = param1, .param2 = param2, .param3 = param3});
}

void MagicBookCtrl::SendInfoQueries() {
  SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ::GET_ROLE_INFO);
  SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ::GET_DIANJI_INFO);
}

void MagicBookCtrl::MainuiOpenCreate() { SendInfoQueries(); }

// The pages follow both mirrors themselves; the swap pop-up reports a swap that took.
void MagicBookCtrl::OnSCDianjiXiulianRoleInfo() {
  // Updategongfa compares the slot's worn book in data_ with the taps still pending, then forgets
  // them. It therefore belongs here, behind a new role report, and not behind the book report,
  // which says nothing of worn slots.
  skill_view_->Flush();
  friar_info_view_->Flush();
  books_system_view_->Flush();
  tihuan_view_->Updategongfa();
  tihuan_view_->Flush();
}

void MagicBookCtrl::OnSCDianjixiulianDianjiInfo() {
  if (skill_view_->IsOpen()) skill_view_->Flush();
  friar_info_view_->Flush();
  books_system_view_->Flush();
  if (tihuan_view_->IsOpen()) tihuan_view_->Flush();
  // The items to watch come from the sheet and not from the report, so registering them once is
  // enough. The flag stops later book reports from adding another registration to scope_ each
  // time.
  if (!item_remind_registered_) {
    item_remind_registered_ = true;
    scope_ += Remind::Instance().RegisterOneItemRemind(data_.GetRemindItem(), RemindId::magic_book);
  }
  // The dot depends on the books, the stored neixi, the sheet and the bag, not on what is worn.
  // That is why this handler asks for a recount and the role handler does not.
  Remind::Instance().DoRemind(RemindId::magic_book);
}

// The box is shown unticked and its answer is never kept: every decompose asks.
void MagicBookCtrl::BlackDianji(int item_id) {
  // An id of 0 or less is turned away before the lookup, so it cannot match a sheet row holding
  // such a value. An item that stands for no book ends here too, without a box.
  const DianjiInfoRow* row = item_id > 0 ? data_.IsDianjiWupingById(item_id) : nullptr;
  if (!row) return;
  if (!fenjie_alert_) {
    fenjie_alert_ = std::make_unique<Alert>(AlertOptions{.ok_text = Lang("Common", "Confirm"),
                                                         .cancel_text = Lang("Common", "Cancel"),
                                                         .has_check_box = true,
                                                         .is_checked = false,
                                                         .check_text = Lang("Common", "DontTip")});
  }
  fenjie_alert_->ClearCheckHook();
  fenjie_alert_->SetChecked(false);
  // One box serves every book, so its text and its confirm action are both replaced before each
  // opening; otherwise it would name or break the book asked about earlier.
  fenjie_alert_->SetLableString(Lang("MagicBook", "ConfirmAutoGrade", row->dianji_name,
                                     row->fenjie_item_num,
                                     ItemCatalogue::GetItemName(row->fenjie_item_id)));
  // The request wants the book's id, not the item's. It is copied into the callback because the
  // answer comes after this method has returned.
  fenjie_alert_->SetOkFunc([this, book_id = row->index] { BookFengjie(book_id); });
  fenjie_alert_->Open();
}

void MagicBookCtrl::BookFengjie(int book_id) {
  SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ::FENJIE_DIANJI, book_id);
}

void MagicBookCtrl::OpenNewTihuanView(int slot) {
  // The slot is stored before the window opens because the swap pop-up reads it back from data_ at
  // each tap. The worn-book detail window stores its slot in the same field, so the later call
  // wins.
  data_.SaveOpenDianjiIndex(slot);
  tihuan_view_->Open();
}

void MagicBookCtrl::OpenFriarDianJiInfo(int slot) {
  data_.SaveOpenDianjiIndex(slot);
  friar_info_view_->Open();
  friar_info_view_->Flush();
}

void MagicBookCtrl::OpenDianjiInfo(const DianjiRecord& record) {
  data_.SaveDianjiInfo(record);
  books_system_view_->Open();
  books_system_view_->Flush();
}

void MagicBookCtrl::OpenSkillInfoView(const DianjiRecord& record) {
  // This is a copy taken at opening time: later book reports do not change it.
  skill_record_ = record;
  skill_view_->Open();
  skill_view_->Flush();
}

void MagicBookCtrl::OpenTihuanView() { tihuan_view_->Open(); }

void MagicBookCtrl::OpenMagicBook() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::BaGua, TabIndex::magic_book_xinfa);
}

REGISTER_CONTROLLER(MagicBookCtrl);

}  // namespace corvanth
