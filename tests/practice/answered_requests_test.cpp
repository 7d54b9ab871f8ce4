/*
 * Compares the requests declared in the protocol with the practice server's handlers and with a
 * text file of excepted requests. CheckRequests works on plain data and sorts what disagrees into
 * the lists of RequestFaults. The first test gives it the real declarations, the started server's
 * handled types and the file, and wants every list empty; the second gives it three invented
 * requests and checks one list at a time.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "base/content.h"
#include "base/files.h"
#include "practice/server.h"
#include "protocol/all_messages.h"

namespace corvanth::practice {
namespace {

// Requests that only an operator's own server answers, one a line: "CSName why".
constexpr std::string_view kListFile = "tools/unanswered_requests.txt";

// A name can stand in more than one list: one that is handled, yet listed without a reason, is
// both answered and unexplained.
struct RequestFaults {
  std::vector<std::string> unanswered;   // neither handled nor listed
  std::vector<std::string> answered;     // listed, and handled now
  std::vector<std::string> unknown;      // listed, and no request of that name is declared
  std::vector<std::string> unexplained;  // listed without a reason
};

// The client's requests are the messages named CS...; the cross server's are KFCS...
bool IsRequest(std::string_view name) { return name.starts_with("CS") || name.starts_with("KFCS"); }

// A name without a reason is reported but still kept as listed, so it is not reported as
// unanswered too. When a name is repeated, the later line's reason replaces the earlier one.
std::map<std::string, std::string> ReadList(std::string_view text, RequestFaults& faults) {
  std::map<std::string, std::string> listed;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    // The '#' and the names must begin in the first column; after a leading space the name is read
    // as empty and ends up among the unknown.
    if (line.empty() || line.starts_with('#')) continue;
    const size_t space = line.find(' ');
    // With no space in the line, find gives npos and substr takes the whole line as the name.
    const std::string name = line.substr(0, space);
    const std::string reason = space == std::string::npos ? "" : line.substr(space + 1);
    // A reason made only of spaces counts as none.
    if (reason.find_first_not_of(' ') == std::string::npos) faults.unexplained.push_back(name);
    listed[name] = reason;
  }
  return listed;
}

// Handlers are known by message type and the list by name, so each request carries both. Exactly
// one of the two should cover it: both is a stale line, neither is a gap.
RequestFaults CheckRequests(const std::vector<std::pair<std::string, MessageType>>& requests,
                            const std::vector<MessageType>& handled, std::string_view list) {
  RequestFaults faults;
  const std::map<std::string, std::string> listed = ReadList(list, faults);
  const std::set<MessageType> answered(handled.begin(), handled.end());
  std::set<std::string> declared;
  for (const auto& [name, type] : requests) {
    declared.insert(name);
    const bool is_listed = listed.contains(name);
    if (answered.contains(type) && is_listed) faults.answered.push_back(name);
    if (!answered.contains(type) && !is_listed) {
      faults.unanswered.push_back(Format("%s (%d)", name, type));
    }
  }
  // A listed name that is not declared never comes up in the loop above, so the list needs a pass
  // of its own.
  for (const auto& [name, reason] : listed) {
    if (!declared.contains(name)) faults.unknown.push_back(name);
  }
  return faults;
}

std::vector<std::pair<std::string, MessageType>> DeclaredRequests() {
  std::vector<std::pair<std::string, MessageType>> requests;
  for (const MessageInfo* info : AllMessages()) {
    // Messages with a negative type are left out even when their names mark them as requests.
    if (info->type >= 0 && IsRequest(info->Name())) requests.emplace_back(info->Name(), info->type);
  }
  return requests;
}

TEST(AnsweredRequests, EachRequestOfTheClientHasAPracticeHandlerOrAReason) {
  Result<std::unique_ptr<Server>> server = Server::Start();
  ASSERT_TRUE(server) << server.GetError().message;
  // The list's path starts at the folder that contains the shipped content, not inside that
  // content.
  const Result<std::string> list = ReadFile(ContentRoot::ShippedFolder().parent_path() / kListFile);
  ASSERT_TRUE(list) << list.GetError().message;
  const std::vector<std::pair<std::string, MessageType>> requests = DeclaredRequests();
  // Guards against an empty success: with few or no messages gathered, nothing could be found
  // unanswered.
  ASSERT_GT(requests.size(), 300u) << "the build lists the messages of protocol/";

  const RequestFaults faults = CheckRequests(requests, (*server)->HandledTypes(), *list);
  EXPECT_THAT(faults.unanswered, testing::IsEmpty())
      << faults.unanswered.size()
      << " request(s) that the client sends have no handler on the practice server. Answer each "
         "in the feature's file under src/practice/features/<group>/ (On(&Feature::OnX) in its "
         "constructor: take the cost, change the state and send what changed, or refuse), or, "
         "for a request that only an operator's own server can answer, add a line \"Name why\" to "
      << kListFile;
  EXPECT_THAT(faults.answered, testing::IsEmpty())
      << "the practice server answers these now: drop their lines from " << kListFile;
  EXPECT_THAT(faults.unknown, testing::IsEmpty())
      << "no request of these names is declared in src/protocol/: drop their lines from "
      << kListFile;
  EXPECT_THAT(faults.unexplained, testing::IsEmpty())
      << "give each line of " << kListFile << " its reason after the name";
}

TEST(AnsweredRequests, TheListHoldsOnlyUnansweredRequestsWithTheirReasons) {
  const std::vector<std::pair<std::string, MessageType>> requests = {
      {"CSLampLight", 1}, {"CSLampTrim", 2}, {"CSLampSell", 3}};
  struct Case {
    std::vector<MessageType> handled;
    std::string list;
    // Points to the one list of RequestFaults that the case examines; what lands in the others is
    // not looked at.
    std::vector<std::string> RequestFaults::*kind;
    std::vector<std::string> expected;
  };
  // In the first case types 1 and 2 are handled and nothing is listed, so type 3 is left over and
  // is reported with its number, "CSLampSell (3)". The second handles the same types, but a line
  // with a reason clears it.
  const Case cases[] = {
      {{1, 2}, "", &RequestFaults::unanswered, {"CSLampSell (3)"}},
      {{1, 2}, "CSLampSell the operator's shop sells it\n", &RequestFaults::unanswered, {}},
      {{1, 2, 3}, "CSLampSell the operator's shop\n", &RequestFaults::answered, {"CSLampSell"}},
      {{1, 2, 3}, "# a comment\nCSLampBuy gone\n", &RequestFaults::unknown, {"CSLampBuy"}},
      {{1, 2}, "CSLampSell\n", &RequestFaults::unexplained, {"CSLampSell"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.list);
    const RequestFaults faults = CheckRequests(requests, test.handled, test.list);
    EXPECT_EQ(faults.*test.kind, test.expected);
  }
}

}  // namespace
}  // namespace corvanth::practice
