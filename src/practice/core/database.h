#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/core/record_store.h"
#include "protocol/role_list_entry.h"

namespace corvanth::practice {

// A role, online or not. It stays at its address for as long as the server lives.
struct Role : RoleListEntry {
  std::string account;
  // The rich, high-level role with everything unlocked.
  bool is_veteran = false;
  RecordStore records;
};

// Everything that outlives the server: accounts, roles and server-wide records, in one file.
class Database {
 public:
  static constexpr std::string_view kVeteranAccount = "veteran";
  // A newcomer that leads a guild of its own from its first entry and carries rare tools in its
  // first bag cells: the crawl of the game plays it to meet what a leader and such tools open
  // with a role whose other windows are few.
  static constexpr std::string_view kLeaderAccount = "reach_leader";

  // Without a file nothing is kept. A damaged one is set aside as "<file>.damaged".
  explicit Database(std::filesystem::path file);

  // An account's roles, oldest first. An account exists from its first role on.
  std::vector<Role*> RolesOf(std::string_view account);
  // Gives the role its id; the caller has checked the name.
  Role& CreateRole(std::string_view account, const RoleListEntry& entry);
  // The veteran role of an account, made if it has none.
  Role& EnsureVeteran(std::string_view account, int64_t now);
  Role* FindRole(int64_t role_id);
  Role* FindRoleByName(std::string_view name);
  std::map<int64_t, Role>& Roles() { return roles_; }
  RecordStore& SharedRecords() { return shared_; }

  // Writes the file, atomically, if anything has changed. A record that could not be read is
  // first kept beside it, as "<file>.<owner>.<record>.damaged"; until that is done, nothing is
  // saved.
  void Save();

  // The same in two steps, so that the file is written without the server's lock: the save as it
  // stands (taken under the lock; nothing when unchanged), then its writing, from any thread. A
  // save older than one already written is dropped.
  struct Snapshot {
    std::string text;
    uint64_t generation = 0;
  };
  std::optional<Snapshot> Prepare();
  void Write(Snapshot snapshot);

 private:
  struct SetAside {
    std::string owner;  // In the file's name.
    std::string owner_name;
    RecordStore::Unreadable record;
    bool reported_failure = false;
  };

  Result<> Load();
  void SetFileAside(std::string_view fault);
  // False while a record that could not be read has not been kept.
  bool SetUnreadableAside();

  std::filesystem::path file_;
  std::map<int64_t, Role> roles_;
  RecordStore shared_;
  std::vector<SetAside> unreadable_;
  std::string prepared_;
  uint64_t generation_ = 0;
  // What the writing side keeps, under its own mutex.
  std::mutex write_mutex_;
  uint64_t written_generation_ = 0;
  bool save_failed_ = false;
  bool prepare_again_ = false;
};

}  // namespace corvanth::practice
