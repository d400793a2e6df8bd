#pragma once
// One scene of the table brought up on its own fresh world, the clock run on as the options say;
// the world lives as long as the ShownScene. The picture, the audit and the contact sheet all
// start here.
#include <memory>
#include <string>

#include "GameBoot.hpp"
#include "ScreenshotOptions.hpp"

namespace vantor {

class ShownScene {
 public:
  // `error` gets one line when the scene does not come up.
  ShownScene(const ScreenshotOptions& options, const std::string& scene, std::string& error);
  ~ShownScene();
  ShownScene(const ShownScene&) = delete;
  ShownScene& operator=(const ShownScene&) = delete;

  HeadlessWorld* world() const { return world_; }  // null when the scene did not come up

 private:
  std::unique_ptr<BootedGame> game_;
  std::unique_ptr<HeadlessWorld> bareWorld_;
  std::shared_ptr<void> keep_;
  HeadlessWorld* world_ = nullptr;
};

// "iOS 1125x2436": the device of the options, as findings name it.
std::string deviceName(const WorldOptions& world);

}  // namespace vantor
