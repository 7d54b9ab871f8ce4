#pragma once

#include <filesystem>
#include <optional>

#include "platform/device_bridge.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Makes a picture from the device the main role's head, or goes back to the profession's own.
class ChangeHeadView : public XuiBaseView {
 public:
  ChangeHeadView();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { ShowCurrentAvatar(); }
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;

  // Forgets any choice.
  void ShowCurrentAvatar();
  bool RefusesWhileUploading() const;
  void PickFrom(PictureSource source);
  void SelectAvatarCallback(const Result<std::filesystem::path>& folder);
  void OnDefaultAvatarHandler();
  void OnAnterUploadingHandler();
  void UploadCallback(bool succeeded);
  void CancelUpload();
  void AdoptUploads();
  // Sends the keys, then adopts them.
  void SetKeys(int64_t big_key, int64_t small_key);
  // The avatar manager and the main-role record take the keys; the preview shows them.
  void AdoptKeys(int64_t big_key, int64_t small_key);
  std::filesystem::path ChosenFile(bool is_big) const;

  // What waits to be confirmed: a picked picture, or the default.
  std::optional<std::filesystem::path> chosen_folder_;
  bool default_ptr_flag_ = false;
  int uploading_count_ = 0;
  Scope uploading_list_;
  Token picker_;
};

}  // namespace corvanth
