/*
 * Owns two notices and the server menu, and connects them to the rest of the game. Routes
 * registered with FunOpen open the second notice or the menu, OpenShowcase picks a notice from a
 * config row, and a completed scene change closes the menu. The menu's entries are kept in
 * open_server_entries, which OpenServerMenu::Entries hands out.
 */
#include "features/guidance/popups/guide_popups.h"

#include <algorithm>

#include "base/text.h"
#include "features/guidance/popups/notice_three_view.h"
#include "features/guidance/popups/notice_two_view.h"
#include "features/guidance/popups/open_server_menu_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/scene_events.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// Notice three is shown only while the recharge history is below this.
constexpr int64_t kFirstRechargeAmount = 10;

// From "res_id#name".
NoticeTwoData ParseLook(std::string_view text) {
  // Fields that are missing or cannot be read keep their defaults: "12#mount" sets both, "12" only
  // the id and "x#mount" only the name.
  NoticeTwoData data;
  const std::vector<std::string> fields = Split(text, "#");
  if (!fields.empty()) data.res_id = ParseInt(fields[0]).value_or(data.res_id);
  if (fields.size() > 1 && !fields[1].empty()) data.name = fields[1];
  return data;
}

}  // namespace

struct GuidePopups::Windows {
  NoticeTwoView notice_two_view;
  NoticeThreeView notice_three_view;
  OpenServerMenuView open_server_menu;
};

GuidePopups::GuidePopups() : windows_(std::make_unique<Windows>()) {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::NoticeTwo,
                                 [this](std::optional<int>, const RouteParams& params) {
                                   NoticeTwoOpen(ParseLook(params.open_param));
                                 });
  scope_ += router.RegisterRoute(GuideModuleName::OpenActivity, [this] { OpenServerMenuOpen(); });
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this] {
    windows_->open_server_menu.Close(CloseReason::kSystem);
  });
  AddTourStops();
}

GuidePopups::~GuidePopups() = default;

void GuidePopups::AddTourStops() {
  scope_ += Tour::Add(windows_->notice_two_view, [this] { NoticeTwoOpen({.name = "mount"}); });
  // Goes straight to the view, so the recharge and version checks in NoticeThreeOpen do not stop
  // the tour.
  scope_ += Tour::Add(windows_->notice_three_view,
                      [this] { windows_->notice_three_view.SetData(kDefaultCloseSeconds); });
  scope_ += Tour::Add(windows_->open_server_menu, [this] {
    using enum OpenServerMenuIndex;
    for (const OpenServerMenuIndex index : {kActivities, kTianShu, kInvestPlan}) {
      if (open_server_entries.Find(index)) continue;
      // Empty entries fill the gaps for the tour and go when the window closes; those already
      // registered are left alone.
      windows_->open_server_menu.UntilClose() += open_server_entries.Register(index, {});
    }
    OpenServerMenuOpen();
  });
}

void GuidePopups::OpenShowcase(const FunOpenRow& row) {
  // The two notices are named at different places in the row, the first at parameter 2 and the
  // other at parameter 1, where parameter 2 is its closing time. Other rows open nothing.
  if (row.OpenParam(2) == GuideModuleName::NoticeTwo) {
    NoticeTwoOpen(ParseLook(row.open_param));
  } else if (row.OpenParam(1) == GuideModuleName::NoticeThree) {
    NoticeThreeOpen(ParseInt(row.OpenParam(2)).value_or(kDefaultCloseSeconds));
  }
}

void GuidePopups::NoticeTwoOpen(NoticeTwoData data) {
  windows_->notice_two_view.SetData(std::move(data));
}

void GuidePopups::NoticeThreeOpen(double close_time) {
  const std::optional<int64_t> paid = MoneyPath::HistoryRecharge();
  // An unknown history counts as a no. A total of 9 lets the notice through and 10 does not.
  if (!paid || *paid >= kFirstRechargeAmount || IS_AUDIT_VERSION() || IS_FREE_VERSION()) return;
  windows_->notice_three_view.SetData(close_time);
}

// Opened even when nothing is listed: the player then sees its empty plate, which any tap closes.
void GuidePopups::OpenServerMenuOpen() {
  windows_->open_server_menu.Open();
  // A menu that was already open needs this to list its entries afresh.
  if (windows_->open_server_menu.IsOpen()) windows_->open_server_menu.Flush();
}

Registry<OpenServerMenuIndex, OpenServerMenuEntry>& OpenServerMenu::Entries() {
  return GuidePopups::Instance().open_server_entries;
}

}  // namespace corvanth
