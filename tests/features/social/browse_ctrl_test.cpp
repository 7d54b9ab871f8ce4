#include <string>
#include <vector>

#include "features/social/browse/browse_ctrl.h"
#include "player/society/lookup_seams.h"
#include "protocol/browse.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

class BrowseCtrlTest : public ClientTest {
 protected:
  void PushRecord(int64_t role_id, std::string name = "Varen") {
    SCGetRoleBaseInfoAck ack;
    ack.role_info.role_id = role_id;
    ack.role_info.role_name = std::move(name);
    Push(ack);
    Step();
  }

  std::vector<std::string> heard_;
};

TEST_F(BrowseCtrlTest, EveryWaitForARoleHearsItsNextRecordOnceTheLatestFirst) {
  LookupSeams& lookup = LookupSeams::Instance();
  Token first = lookup.brow_role_info(
      7, [this](const RoleVo& vo) { heard_.push_back("first " + vo.role_name); });
  Token second = lookup.brow_role_info(
      7, [this](const RoleVo& vo) { heard_.push_back("second " + vo.role_name); });
  Token other = lookup.brow_role_info(8, [this](const RoleVo&) { heard_.push_back("other"); });
  Token none = lookup.brow_role_info(-1, [this](const RoleVo&) { heard_.push_back("none"); });
  EXPECT_EQ(Sent().Count<CSQueryRoleInfo>(), 3);
  EXPECT_EQ(Sent().Last<CSQueryRoleInfo>()->target_uid, 8);
  PushRecord(7);
  EXPECT_EQ(heard_, (std::vector<std::string>{"second Varen", "first Varen"}));
  PushRecord(7);
  EXPECT_EQ(heard_.size(), 2U);
  EXPECT_EQ(BrowseCtrl::Instance().WaitingCount(), 1);
}

TEST_F(BrowseCtrlTest, AnEndedWaitIsNotHeardAndOneAskedFromInsideWaitsForTheNextRecord) {
  BrowseCtrl& browse = BrowseCtrl::Instance();
  Token again;
  Token later;
  Token asks = browse.BrowRoelInfo(7, [&](const RoleVo&) {
    heard_.push_back("asks");
    later.Reset();
    again = browse.BrowRoelInfo(7, [this](const RoleVo&) { heard_.push_back("again"); });
  });
  later = browse.BrowRoelInfo(3, [this](const RoleVo&) { heard_.push_back("ended"); });
  Token gone = browse.BrowRoelInfo(7, [this](const RoleVo&) { heard_.push_back("gone"); });
  gone.Reset();
  PushRecord(7);
  EXPECT_EQ(heard_, std::vector<std::string>{"asks"});
  PushRecord(3);
  PushRecord(7);
  EXPECT_EQ(heard_, (std::vector<std::string>{"asks", "again"}));
}

}  // namespace
}  // namespace corvanth
