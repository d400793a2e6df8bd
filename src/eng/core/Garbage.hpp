#pragma once
// A forced full collection: the game frees shared resources by dropping its references and then
// asking for a collection, which sweeps the weak caches (registered as sweepers) at once.
#include <cstdint>
#include <functional>

namespace eng {

// Registers a sweep run by every collection; returns its id for removal.
int addGarbageSweeper(std::function<void()> sweep);
void removeGarbageSweeper(int id);
// Runs every sweeper now.
void collectGarbage();
// How many collections ran in this process (tests read the difference).
uint64_t garbageCollections();

}  // namespace eng
