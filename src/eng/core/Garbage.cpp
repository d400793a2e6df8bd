#include "eng/core/Garbage.hpp"

#include <map>

namespace eng {
namespace {

struct Collector {
  std::map<int, std::function<void()>> sweepers;
  int nextId = 1;
  uint64_t runs = 0;
};

Collector& collector() {
  static Collector c;
  return c;
}

}  // namespace

int addGarbageSweeper(std::function<void()> sweep) {
  Collector& c = collector();
  c.sweepers.emplace(c.nextId, std::move(sweep));
  return c.nextId++;
}

void removeGarbageSweeper(int id) {
  collector().sweepers.erase(id);
}

void collectGarbage() {
  Collector& c = collector();
  ++c.runs;
  // A sweeper may register or remove others: run over a copy.
  auto sweepers = c.sweepers;
  for (auto& [id, sweep] : sweepers)
    sweep();
}

uint64_t garbageCollections() {
  return collector().runs;
}

}  // namespace eng
