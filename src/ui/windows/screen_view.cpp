/*
 * Fits a window and its single layout record to the render unit's size, before the build and again
 * in ResizeCallBack.
 */
#include "ui/windows/screen_view.h"

#include "ui/render_unit.h"

namespace corvanth {

ScreenView::ScreenView(std::string table, std::string record, ViewSettings settings)
    : XuiBaseView(std::move(settings)), record_(std::move(record)) {
  EditSettings().config_tab = {{std::move(table), record_}};
  EditSettings().is_async_load = false;
}

void ScreenView::BeforeBuild() { EditSettings().size = HandleRenderUnit().GetSize(); }

void ScreenView::ResizeCallBack() {
  const Rect screen{Vec2{}, HandleRenderUnit().GetSize()};
  // Root and record take the new frame first, so Arrange works on current sizes.
  GetRootNode()->SetFrame(screen);
  Screen().SetFrame(screen);
  Arrange(record_);
}

}  // namespace corvanth
