/*
 * Stands in for the real effects by appending one entry per request to a list, in call order.
 * Layers, sprites, sizes and play times are dropped; the name and position are kept. A test reads
 * the list directly or counts entries by name.
 */
#pragma once
// Board effects that only remember what was asked (headless runs and tests).
#include <string>
#include <vector>

#include "puzzle/feedback/BoardEffects.hpp"

namespace vantor {

class RecordingBoardEffects : public BoardEffects {
 public:
  struct Call {
    std::string name;
    double x = 0, y = 0;
    // Filled only by the piece-destroy effect; for the others both stay 0.
    int val = 0, specialVal = 0;
  };
  void createPieceDestroyEffect(const std::shared_ptr<eng::Layer>&, double x, double y, int val,
                                int specialVal) override {
    calls.push_back({"pieceDestroy", x, y, val, specialVal});
  }
  void createSparkingEffect(const std::shared_ptr<eng::Layer>&, double x, double y, double, double,
                            double) override {
    calls.push_back({"sparking", x, y});
  }
  void createSpecialAttentionEffect(const std::shared_ptr<eng::Prop>&,
                                    const std::shared_ptr<eng::Layer>&, double x, double y, double,
                                    double, double) override {
    calls.push_back({"specialAttention", x, y});
  }
  void createLargerBombEffect(const std::shared_ptr<eng::Layer>&, double x, double y,
                              bool) override {
    calls.push_back({"largerBomb", x, y});
  }
  void createAtomicBombEffect(const std::shared_ptr<eng::Layer>&, double x, double y) override {
    calls.push_back({"atomicBomb", x, y});
  }
  // Compares whole names, such as "largerBomb"; a name that was not recorded gives 0.
  int count(const std::string& name) const {
    int n = 0;
    for (const Call& c : calls)
      n += c.name == name;
    return n;
  }
  // Grows with each request and is not cleared here, so counts run over the object's whole life
  // unless the caller empties it.
  std::vector<Call> calls;
};

}  // namespace vantor
