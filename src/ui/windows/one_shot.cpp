/*
 * Keeps a window alive from its opening until it has closed or the token ends, whichever comes
 * first, and then destroys it.
 */
#include "ui/windows/one_shot.h"

#include "ui/windows/xui_base_view.h"

namespace corvanth {
namespace {

class OneShot final : public Registration {
 public:
  explicit OneShot(std::unique_ptr<XuiBaseView> view) : view_(std::move(view)) {
    on_closed_ = view_->Closed().Connect([this] {
      // A window that is open again by the time this runs is kept until its next close.
      if (view_->IsOpen()) return;
      Finish();
      view_.reset();
    });
    view_->Open();
  }

 private:
  void OnEnd() override { view_.reset(); }

  std::unique_ptr<XuiBaseView> view_;
  Token on_closed_;
};

}  // namespace

Token OpenOnce(std::unique_ptr<XuiBaseView> view) {
  return Token(std::make_shared<OneShot>(std::move(view)));
}

}  // namespace corvanth
