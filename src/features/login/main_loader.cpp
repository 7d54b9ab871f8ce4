/*
 * Shows a backdrop picture with one line of status text, laid out again whenever the stage is
 * resized. Nodes are reached through handles, and SetStatus does nothing until OpenView has made
 * the label.
 */
#include "features/login/main_loader.h"

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"

namespace corvanth {
namespace {

constexpr TextStyle kStatusStyle{.size = 24, .outline = 2};
constexpr float kStatusHeight = 120;

}  // namespace

void MainLoader::OpenView() {
  if (root_) return;
  Stage& stage = Stage::Instance();
  root_ = stage.GetGameScene().RenderGroup(GRQ_UI_UP).Add();
  root_->SetName("MainLoader");
  Sprite& backdrop = root_->Add<Sprite>("res/xui/login/login_bg.jpg");
  backdrop.SetFit(Sprite::Fit::kCover);
  status_ = root_->Add<Label>("", kStatusStyle);
  status_->SetName("lbl_status");

  const auto arrange = [this, &backdrop](Size screen) {
    root_->SetContentSize(screen);
    backdrop.SetFrame({Vec2{}, screen});
    status_->SetPosition({screen.width / 2, kStatusHeight});
  };
  arrange(stage.ScreenSize());
  // The lambda refers to the backdrop, a child of the root, so the connection is kept in the
  // root's own scope.
  root_->GetScope() += stage.Resized().Connect(arrange);
}

void MainLoader::CloseView() {
  if (root_) root_->RemoveFromParent();
}

void MainLoader::SetStatus(std::string_view text) {
  if (status_) status_->Set(text);
}

}  // namespace corvanth
