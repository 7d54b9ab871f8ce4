#pragma once

#include <map>
#include <string>
#include <vector>

#include "practice/features/social/society.h"
#include "practice/server.h"
#include "protocol/marry.h"
#include "protocol/marry_baby.h"

namespace corvanth::practice {

// A role's marriage on the server's side: the lover, the kind of marriage, the weddings left and
// the one booked, and its guests.
struct MarryState {
  // The friend every player has: she is also the veteran's wife.
  static constexpr int64_t kBrideId = Society::kPenFriendId;
  static constexpr const char* kBrideName = "Linnet";
  static constexpr int kGuestPlaces = 3;

  static constexpr std::string_view kSaveName = "marry";
  int64_t lover_uid = 0;
  std::string lover_name;
  int64_t last_marry_time = 0;
  int marry_type = 0;
  int weddings_left = 0;
  int marry_state = MARRY_STATE::PROPOSE;
  int booked_seq = -1;
  int guest_places = kGuestPlaces;
  std::vector<WeddingGuest> guests;
  bool applicant_waits = true;
  int64_t seeking_cd_end = 0;
  FIELDS(lover_uid, lover_name, last_marry_time, marry_type, weddings_left, marry_state, booked_seq,
         guest_places, guests, applicant_waits, seeking_cd_end)

  // The veteran is married, with one wedding left to book.
  void Init(Role& role) {
    if (!role.is_veteran) return;
    lover_uid = kBrideId;
    lover_name = kBrideName;
    marry_type = 1;
    weddings_left = 1;
    marry_state = MARRY_STATE::BOOK;
  }

  bool HasBookedWedding() const { return lover_uid != 0 && booked_seq >= 0; }
};

// A role's babies and the babies born to the couple, as the server pushes them.
struct BabyState {
  static constexpr std::string_view kSaveName = "marry_babies";
  SCBabyAllInfo info;
  SCBabyBornInfo born;
  // By a born baby's place from 0. The windows show the table's names, so nothing sends them.
  std::map<int, std::string> born_names;
  FIELDS(info, born, born_names)
};

}  // namespace corvanth::practice
