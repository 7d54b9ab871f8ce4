/*
 * Gives the login windows their shared set-up, passing layout, atlases and stacking order on to
 * ScreenView, and a way to swap the backdrop.
 */
#include "features/login/windows/login_screen_view.h"

#include "base/content.h"

namespace corvanth {

LoginScreenView::LoginScreenView(std::string table, std::string record,
                                 std::vector<std::string> atlases, int zodaer,
                                 bool reports_close_btn)
    : ScreenView(std::move(table), std::move(record),
                 {.texture_path_list = std::move(atlases),
                  .reports_close_btn = reports_close_btn,
                  .zodaer = zodaer}) {}

bool LoginScreenView::UseChannelBackdrop(std::string_view file) const {
  // Without the file, the picture already shown is left alone.
  if (!Content::Instance().Exists(file)) return false;
  Image("img_backdrop").SetPicture(file);
  return true;
}

}  // namespace corvanth
