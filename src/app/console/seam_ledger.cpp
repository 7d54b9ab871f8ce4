/*
 * Builds a text report of the seams and events still without an answer. Both catalogues feed one
 * map, so an owner found in both gets a single group, and the map's order sorts the owners by
 * name.
 */
#include "app/console/seam_ledger.h"

#include <map>
#include <vector>

#include "base/format.h"
#include "base/seam.h"

namespace corvanth {
namespace {

struct Waiting {
  std::string_view kind;
  std::string name;
  std::string file;
};

constexpr std::string_view kEvent = "event";

}  // namespace

std::string SeamLedger() {
  std::map<std::string, std::vector<Waiting>> by_owner;
  int waiting = 0;
  int total = 0;
  for (const SeamCatalogue::Entry& seam : SeamCatalogue::Entries()) {
    // Counted before the skip, so the total includes answered entries: three seams with one
    // answered and two unheard events give "4 of 5".
    ++total;
    if (seam.answered) continue;
    by_owner[seam.owner].push_back({seam.kind, std::string(seam.name), seam.file});
    ++waiting;
  }
  for (const CataloguedEvent& event : EventCatalogue()) {
    ++total;
    if (event.heard()) continue;
    by_owner[std::string(event.owner)].push_back(
        {kEvent, std::string(event.name), std::string(event.file)});
    ++waiting;
  }
  std::string ledger =
      Format("%d of %d seams, registries and events wait for an answer\n", waiting, total);
  for (const auto& [owner, entries] : by_owner) {
    ledger += owner + "\n";
    for (const Waiting& entry : entries) {
      // Pads kind and name into columns; a longer name is not cut but pushes the file to the
      // right.
      ledger += Format("  %-9s %-36s %s\n", entry.kind, entry.name, entry.file);
    }
  }
  return ledger;
}

}  // namespace corvanth
