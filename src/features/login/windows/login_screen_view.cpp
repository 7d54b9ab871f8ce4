#include "features/login/windows/login_screen_view.h"

#include "base/content.h"
#include "ui/render_unit.h"

namespace corvanth {

LoginScreenView::LoginScreenView(std::string table, std::string record, std::string atlas,
                                 int zodaer)
    : XuiBaseView({.config_tab = {{std::move(table), record}},
                   .texture_path_list = {std::move(atlas)},
                   .zodaer = zodaer,
                   .is_async_load = false}),
      record_(std::move(record)) {}

bool LoginScreenView::UseChannelBackdrop(std::string_view file) const {
  if (!Content::Instance().Exists(file)) return false;
  Image("img_backdrop").SetPicture(file);
  return true;
}

void LoginScreenView::BeforeBuild() { EditSettings().size = HandleRenderUnit().GetSize(); }

void LoginScreenView::ResizeCallBack() {
  const Rect screen{Vec2{}, HandleRenderUnit().GetSize()};
  GetRootNode()->SetFrame(screen);
  Screen().SetFrame(screen);
  Arrange(record_);
}

}  // namespace corvanth
