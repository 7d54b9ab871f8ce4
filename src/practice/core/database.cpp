/*
 * Holds the roles and shared records in memory, fills them from one JSON file at construction and
 * writes them back as whole snapshots. Prepare gathers the state into numbered text, and Write
 * puts that text on disk, perhaps on another thread. The two share `prepare_again_` under
 * `write_mutex_`, by which a failed write makes the next Prepare hand out even unchanged text.
 * What cannot be read is set aside before a save may replace it.
 */
#include "practice/core/database.h"

#include "base/files.h"
#include "base/log.h"
#include "base/maths.h"

namespace corvanth::practice {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kFirstRoleId = 1'048'577;
constexpr std::string_view kVeteranName = "Aldric";
constexpr int kVeteranLevel = 400;
constexpr int64_t kSecondsPerYear = 365 * 86400;

constexpr int kJsonIndent = 1;

using SavedRecords = decltype(RecordStore::saved);

// `name`, or the first of "<name>2", "<name>3" ... that no file has taken.
std::string FreeName(const std::string& name) {
  // With an error code, `exists` gives false on failure instead of throwing, so the loop ends
  // there.
  std::error_code error;
  std::string free = name;
  for (int number = 2; fs::exists(free, error); ++number) free = Format("%s%d", name, number);
  return free;
}

struct SavedRole {
  RoleListEntry entry;
  std::string account;
  bool is_veteran = false;
  SavedRecords records;
  FIELDS(entry, account, is_veteran, records)
};

struct SaveFile {
  std::vector<SavedRole> roles;
  SavedRecords shared;
  FIELDS(roles, shared)
};

}  // namespace

Database::Database(fs::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  RemoveDrafts(file_);
  std::error_code error;
  if (!fs::exists(file_, error)) return;
  if (const Result<> loaded = Load(); !loaded) SetFileAside(loaded.Message());
}

std::vector<Role*> Database::RolesOf(std::string_view account) {
  std::vector<Role*> found;
  for (auto& [id, role] : roles_) {
    if (role.account == account) found.push_back(&role);
  }
  return found;
}

Role& Database::CreateRole(std::string_view account, const RoleListEntry& entry) {
  // One past the highest id, as the map is sorted: after 1048577 comes 1048578. RolesOf relies on
  // this for its order.
  const int64_t role_id = roles_.empty() ? kFirstRoleId : roles_.rbegin()->first + 1;
  Role& role = roles_[role_id] = {entry, std::string(account)};
  // Set after the copy, which brought along whatever id the entry held.
  role.role_id = role_id;
  role.level = std::max(role.level, 1);
  return role;
}

Role& Database::EnsureVeteran(std::string_view account, int64_t now) {
  for (Role* role : RolesOf(account)) {
    if (role->is_veteran) return *role;
  }
  std::string name(kVeteranName);
  // Names are compared across all accounts, so with Aldric taken the next veteran is Aldric2.
  for (int number = 2; FindRoleByName(name); ++number) name = Format("%s%d", kVeteranName, number);
  Role& role = CreateRole(account, {.role_name = name,
                                    .avatar = 1,
                                    .sex = 1,
                                    .prof = 1,
                                    .level = kVeteranLevel,
                                    .create_time = now - kSecondsPerYear});
  role.is_veteran = true;
  return role;
}

Role* Database::FindRole(int64_t role_id) { return Find(roles_, role_id); }

Role* Database::FindRoleByName(std::string_view name) {
  for (auto& [id, role] : roles_) {
    if (role.role_name == name) return &role;
  }
  return nullptr;
}

void Database::Save() {
  if (std::optional<Snapshot> snapshot = Prepare()) Write(std::move(*snapshot));
}

std::optional<Database::Snapshot> Database::Prepare() {
  // This comes before the Sync calls, which put the fresh record over the old form in `saved`; the
  // next write would then lose it from the file.
  if (file_.empty() || !SetUnreadableAside()) return std::nullopt;
  shared_.Sync();
  SaveFile save{.shared = shared_.saved};
  for (auto& [id, role] : roles_) {
    role.records.Sync();
    save.roles.push_back({role, role.account, role.is_veteran, role.records.saved});
  }
  std::string text = ToJson(save).Dump();
  bool failed = false;
  {
    const std::lock_guard lock(write_mutex_);
    failed = std::exchange(prepare_again_, false);
  }
  // `prepared_` is the text last handed out, which may not have reached the disk; hence the flag
  // from a failed write.
  if (text == prepared_ && !failed) return std::nullopt;
  prepared_ = text;
  return Snapshot{std::move(text), ++generation_};
}

void Database::Write(Snapshot snapshot) {
  const std::lock_guard lock(write_mutex_);
  // Snapshots may arrive out of order: once 5 is written, a late 4 is dropped.
  if (snapshot.generation <= written_generation_) return;
  const Result<> written = WriteFileAtomically(file_, snapshot.text);
  if (written) written_generation_ = snapshot.generation;
  // Only the first failure in a row is logged; a success clears the flag, so a later one is
  // reported again.
  if (!written && !save_failed_) WarningLog("[Practice] cannot save: %s", written.Message());
  save_failed_ = !written;
  prepare_again_ = !written;
}

Result<> Database::Load() {
  const Result<std::string> text = ReadFile(file_);
  if (!text) return text.GetError();
  Result<SaveFile> save = ParseRecord<SaveFile>(*text);
  if (!save) return save.GetError();
  // Nothing is changed until the whole file has parsed, so a damaged one leaves the database
  // empty.
  shared_.saved = std::move(save->shared);
  for (SavedRole& saved : save->roles) {
    Role& role = roles_[saved.entry.role_id] = {saved.entry, saved.account, saved.is_veteran};
    role.records.saved = std::move(saved.records);
  }
  return {};
}

bool Database::SetUnreadableAside() {
  for (RecordStore::Unreadable& record : shared_.TakeUnreadable()) {
    unreadable_.push_back({"shared", "the server", std::move(record)});
  }
  for (auto& [id, role] : roles_) {
    for (RecordStore::Unreadable& record : role.records.TakeUnreadable()) {
      unreadable_.push_back({std::to_string(id), Format("role %d", id), std::move(record)});
    }
  }
  // The predicate does the writing: a record kept on disk leaves the list, and one that failed
  // stays for the next Prepare to try again.
  std::erase_if(unreadable_, [&](SetAside& aside) {
    const RecordStore::Unreadable& record = aside.record;
    // With a file world.json, the record "bag" of role 1048577 goes to
    // world.json.1048577.bag.damaged.
    const std::string kept =
        FreeName(Format("%s.%s.%s.damaged", file_.string(), aside.owner, record.name));
    const Result<> written = WriteFileAtomically(kept, record.saved.Dump(kJsonIndent));
    if (written) {
      WarningLog(
          "[Practice] the record \"%s\" of %s cannot be read (%s); it starts anew, and "
          "the old one is kept as %s",
          record.name, aside.owner_name, record.fault, kept);
    } else if (!std::exchange(aside.reported_failure, true)) {
      WarningLog(
          "[Practice] cannot keep the unreadable record \"%s\" of %s, so nothing is "
          "saved: %s",
          record.name, aside.owner_name, written.Message());
    }
    return static_cast<bool>(written);
  });
  return unreadable_.empty();
}

void Database::SetFileAside(std::string_view fault) {
  std::error_code error;
  const std::string aside = FreeName(file_.string() + ".damaged");
  fs::rename(file_, aside, error);
  WarningLog("[Practice] %s is damaged (%s); %s", file_.string(), fault,
             error ? "nothing will be saved" : "it is kept as " + aside);
  // The damaged file is still in place; without a path Prepare gives nothing, so no save
  // overwrites it.
  if (error) file_.clear();
}

}  // namespace corvanth::practice
