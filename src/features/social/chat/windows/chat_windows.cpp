/*
 * Joins the chat to the rest of the game: the route that opens it, its two HUD parts and its
 * windows' places in the tour. The registrations are all kept in scope_, so they last as long as
 * it does, and their callbacks may use the window members through this.
 */
#include "features/social/chat/windows/chat_windows.h"

#include "features/hud/hud.h"
#include "features/social/chat/strip/mainui_chat.h"
#include "features/social/chat/strip/mainui_horn_bar.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"

namespace corvanth {

ChatWindows::ChatWindows() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Chat, [this](std::optional<int> tab, const RouteParams&) {
        // Routes have a name for the team's tab alone.
        const bool is_team = tab == TabIndex::TabOf(TabIndex::chat_team);
        // A route with no tab, or with a tab other than the team's, passes nothing, and the window
        // then chooses for itself.
        chat_window.OpenAt(is_team ? std::optional(ChatWindowIndex::Team) : std::nullopt);
      });
  // The window covers most of the strip, whose lines would peek out beside it, cut off.
  scope_ += Hud::AddPart<MainuiChat>({.slot = HudSlot::kChat, .fills = true, .shown_if = [this] {
                                        return !chat_window.IsOpen();
                                      }});
  // The strip's shown_if depends on whether the chat window is open, so the HUD is refreshed on
  // both changes. The signals report other views too, which are passed over.
  for (Signal<XuiBaseView*>* change :
       {&ViewManager::Instance().on_opened, &ViewManager::Instance().on_closed}) {
    scope_ += change->Connect([this](XuiBaseView* view) {
      if (view == &chat_window) Hud::Refresh();
    });
  }
  scope_ += Hud::AddPart<MainuiHornBar>({.slot = HudSlot::kScreen, .fills = true});

  scope_ += Tour::Add(chat_window);
  scope_ += Tour::Add(face_view);
  scope_ += Tour::Add(big_face_view);
  scope_ += Tour::Add(word_face_view);
  scope_ += Tour::Add(item_view);
  scope_ += Tour::Add(location_view);
  // The tour opens this menu through location_view instead of directly.
  scope_ += Tour::Add(city_select_menu, [this] { location_view.OpenProvinceMenu(); });
}

}  // namespace corvanth
