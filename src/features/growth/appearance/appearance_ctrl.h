#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "features/growth/appearance/appearance_data.h"
#include "features/growth/appearance/appearance_new_image_view.h"
#include "features/growth/appearance/appearance_tabs.h"
#include "framework/base_controller.h"
#include "player/unlock/route.h"
#include "protocol/appearance.h"
#include "ui/windows/flush_requests.h"

namespace corvanth {

class AppearanceView;
struct MountLineChange;

// The looks window: it owns the window, the image model and the new-look pop-up, counts the image
// tabs' red dots and redraws a line's tab whenever the server reports that line.
class AppearanceCtrl : public BaseController, public Singleton<AppearanceCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[AppearanceCtrl]:Attempt to create singleton twice!";

  AppearanceCtrl();
  ~AppearanceCtrl() override;

  // A route's `to_ui_param` other than 0 names the list row to select first, from 1.
  void Open(std::optional<int> tab = {}, const RouteParams& params = {});
  AppearanceView& GetView() { return *view_; }
  AppearanceData& GetData() { return data_; }
  void FlushView(int tab, std::string_view key = kFlushAll);
  // Redraws the tab shown, while the window is open.
  void FlushOpenView();

  // Each time the window goes from closed to open: the moment to ask for the fashion state.
  Signal<>& ViewOpened();

  // The pending list row, for the pages that show a list; taking it clears it.
  std::optional<int> TakeLsitSelectIndex();

  // For the image tabs' ids: how many images of the line can be activated or raised.
  int CheckAppearanceRemind(std::string_view remind_id) const;

  // A second look replaces the one shown and starts the six seconds again.
  void OpenNewImageView(const NewImageRecord& record);
  // The look that a growth line's grade brings, as its growth window shows it on a rise: placed
  // as the grade's image row says, showing `image_id` (the star row's look) where one is given.
  void OpenNewImageOfLine(int line, int grade, std::optional<int> image_id = std::nullopt);
  AppearanceNewImageView& GetNewImageView() { return *new_image_view_; }

  static void SendOnOpenView(OPEN_VIEW_TYPE view_type);

 private:
  static constexpr int kLines = 5;

  void RegisterReminders();
  void OnLineChanged(const MountLineChange& change);

  std::unique_ptr<AppearanceView> view_;
  AppearanceData data_;
  std::unique_ptr<AppearanceNewImageView> new_image_view_;
  // Each line's item red dot, registered on its first report.
  std::array<Token, kLines> item_reminders_;
};

}  // namespace corvanth
