#include "features/character/identity/change_head_view.h"

#include "base/log.h"
#include "engine/resources/resource_mgr.h"
#include "framework/language.h"
#include "framework/upload_address.h"
#include "platform/http_client.h"
#include "player/role/role_ctrl.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr bool kBig = true;
constexpr bool kSmall = false;

bool MoveIntoCache(const std::filesystem::path& file, bool is_big) {
  const std::filesystem::path cached = AvatarManager::GetFilePath(RoleData::Vo().role_id, is_big);
  if (!DeviceBridge::MoveFile(file, cached)) return false;
  ResourceMgr::Instance().Reload(cached.string());
  return true;
}

}  // namespace

ChangeHeadView::ChangeHeadView()
    : XuiBaseView({.title = Lang("Role", "AvatarTitle"),
                   .config_tab = {{"role_ui_cfg", "layout_change_head"}},
                   .texture_path_list = {"res/xui/role.png"}}) {}

void ChangeHeadView::LoadCallBack(int, int) {
  OnClick("btn_album", [this] { PickFrom(PictureSource::kAlbum); });
  OnClick("btn_photo", [this] { PickFrom(PictureSource::kCamera); });
  OnClick("btn_default_avatar", [this] { OnDefaultAvatarHandler(); });
  OnClick("btn_enter", [this] { OnAnterUploadingHandler(); });
}

void ChangeHeadView::OnFlush(const FlushRequests&, int) {
  const RoleVo& vo = RoleData::Vo();
  Button("btn_default_avatar").SetEnabled(vo.avatar_key_big != 0 && vo.avatar_key_small != 0);
  Button("btn_enter").SetEnabled(uploading_count_ == 0 && (chosen_folder_ || default_ptr_flag_));
}

void ChangeHeadView::CloseCallBack(CloseReason) {
  picker_.Reset();
  CancelUpload();
}

// A download of the role's portrait may still be on its way to the preview.
void ChangeHeadView::ReleaseCallBack() {
  AvatarManager::Instance().CancelUpdateAvatar(Image("img_head"));
}

void ChangeHeadView::ShowCurrentAvatar() {
  chosen_folder_.reset();
  default_ptr_flag_ = false;
  const RoleVo& vo = RoleData::Vo();
  AvatarManager::Instance().UpdateAvatarImg(Image("img_head"), vo.role_id, vo.prof, kBig);
  Flush();
}

std::filesystem::path ChangeHeadView::ChosenFile(bool is_big) const {
  return *chosen_folder_ / (is_big ? "avatar_big.jpg" : "avatar_small.jpg");
}

// ---- Choosing ----

bool ChangeHeadView::RefusesWhileUploading() const {
  if (uploading_count_ > 0) SysMsgCtrl::ErrorRemind(Lang("Role", "AvatarUploading"));
  return uploading_count_ > 0;
}

void ChangeHeadView::PickFrom(PictureSource source) {
  if (RefusesWhileUploading()) return;
  picker_ = DeviceBridge::Instance().PickPicture(
      source,
      [this](const Result<std::filesystem::path>& folder) { SelectAvatarCallback(folder); });
}

void ChangeHeadView::SelectAvatarCallback(const Result<std::filesystem::path>& folder) {
  // The plain rule takes a picture whenever the picker answers. One that answers once an upload
  // has begun is refused instead: taken, it would change the files whose keys the finished upload
  // reads, and the server would hear keys of pictures it was never sent.
  if (RefusesWhileUploading()) return;
  if (!folder) return SysMsgCtrl::ErrorRemind(EscapeMarkup(folder.GetError().message));
  chosen_folder_ = *folder;
  default_ptr_flag_ = false;
  ResourceMgr::Instance().Reload(ChosenFile(kBig).string());
  ResourceMgr::PicturePtr picture = ResourceMgr::Instance().GetLocalPicture(ChosenFile(kBig));
  if (!picture) {
    ShowCurrentAvatar();
    return SysMsgCtrl::ErrorRemind(Lang("Role", "AvatarUnreadable"));
  }
  AvatarManager::Instance().CancelUpdateAvatar(Image("img_head"));
  Image("img_head").SetPicture(std::move(picture));
  Flush();
}

void ChangeHeadView::OnDefaultAvatarHandler() {
  // The default is refused during an upload like the album and the camera: chosen then, the
  // preview would show it while the finished upload dresses the role in the uploaded picture.
  if (RefusesWhileUploading()) return;
  AvatarManager::Instance().CancelUpdateAvatar(Image("img_head"));
  Image("img_head").SetPicture(AvatarManager::GetDefAvatar(RoleData::Vo().prof, kBig));
  // A picked picture is forgotten even when the role already wears the default, so that confirm
  // never uploads a picture the preview no longer shows.
  chosen_folder_.reset();
  const RoleVo& vo = RoleData::Vo();
  default_ptr_flag_ = vo.avatar_key_big != 0 || vo.avatar_key_small != 0;
  Flush();
}

// ---- Confirming ----

void ChangeHeadView::OnAnterUploadingHandler() {
  if (default_ptr_flag_) return SetKeys(0, 0);
  if (!chosen_folder_ || uploading_count_ > 0) return;
  for (const bool is_big : {kBig, kSmall}) {
    const std::string url = AvatarManager::GetFileUrl(RoleData::Vo().role_id, is_big);
    if (url.empty()) return UploadCallback(false);
    ++uploading_count_;
    const auto done = [this](const HttpReply& reply) { UploadCallback(static_cast<bool>(reply)); };
    uploading_list_ += HttpClient::Upload(UploaderAddress(url), ChosenFile(is_big), done);
  }
  Flush();
}

void ChangeHeadView::UploadCallback(bool succeeded) {
  if (succeeded && --uploading_count_ > 0) return;
  CancelUpload();
  if (succeeded) return AdoptUploads();
  Flush();
  SysMsgCtrl::ErrorRemind(Lang("Role", "AvatarUploadFail"));
}

void ChangeHeadView::CancelUpload() {
  uploading_list_.Clear();
  uploading_count_ = 0;
}

// The pictures are on the server, so it hears of them even when they cannot be moved into the
// local cache; then the role keeps its old keys here until the server names the new ones again.
void ChangeHeadView::AdoptUploads() {
  SysMsgCtrl::ErrorRemind(Lang("Role", "AvatarUploadSucc"));
  const int64_t big_key = AvatarManager::getFileKey(ChosenFile(kBig));
  const int64_t small_key = AvatarManager::getFileKey(ChosenFile(kSmall));
  RoleCtrl::SendSetAvatarTimeStamp(big_key, small_key);
  const bool moved_big = MoveIntoCache(ChosenFile(kBig), kBig);
  const bool moved_small = MoveIntoCache(ChosenFile(kSmall), kSmall);
  if (!moved_big || !moved_small) {
    return WarningLog("Move file fail:big, small %d %d", int{moved_big}, int{moved_small});
  }
  AdoptKeys(big_key, small_key);
}

void ChangeHeadView::SetKeys(int64_t big_key, int64_t small_key) {
  RoleCtrl::SendSetAvatarTimeStamp(big_key, small_key);
  AdoptKeys(big_key, small_key);
}

void ChangeHeadView::AdoptKeys(int64_t big_key, int64_t small_key) {
  AvatarManager::Instance().SetAvatarKey(RoleData::Vo().role_id, big_key, small_key);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::avatar_key_big, big_key);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::avatar_key_small, small_key);
  ShowCurrentAvatar();
}

}  // namespace corvanth
