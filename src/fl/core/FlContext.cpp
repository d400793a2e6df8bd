/*
 * Holds one context for the process, made on first use, and gives out references to the objects it
 * owns. The accessors go through flContext(), so after a reset they reach the new objects, while
 * references taken earlier are left dangling.
 */
#include "fl/core/FlContext.hpp"

#include "fl/core/Application.hpp"
#include "fl/display/TouchProcessor.hpp"
#include "fl/manager/FontManager.hpp"
#include "fl/manager/InputManager.hpp"
#include "fl/manager/ResourceManager.hpp"
#include "fl/manager/TextureManager.hpp"

namespace fl {
namespace {
std::unique_ptr<FlContext>& current() {
  static std::unique_ptr<FlContext> context;
  return context;
}
}  // namespace

// Members are built in their declared order, so resources exists before textures and fonts take a
// reference to it, and it outlives both on destruction.
FlContext::FlContext()
    : resources(std::make_unique<ResourceManager>()),
      textures(std::make_unique<TextureManager>(*resources)),
      fonts(std::make_unique<FontManager>(*resources)),
      input(std::make_unique<InputManager>()),
      application(std::make_unique<Application>()),
      routedTouchEvents(std::make_unique<RoutedTouchEvents>()) {}

// Defined here because the unique_ptr members need their complete types to delete them.
FlContext::~FlContext() = default;

FlContext& flContext() {
  auto& c = current();
  if (!c) c = std::make_unique<FlContext>();
  return *c;
}

void resetFlContext() {
  current() = std::make_unique<FlContext>();
}

ResourceManager& resourceManager() {
  return *flContext().resources;
}
TextureManager& textureManager() {
  return *flContext().textures;
}
FontManager& fontManager() {
  return *flContext().fonts;
}
InputManager& inputManager() {
  return *flContext().input;
}
Application& application() {
  return *flContext().application;
}

}  // namespace fl
