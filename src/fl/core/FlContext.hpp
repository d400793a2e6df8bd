#pragma once
// The framework's managers in one context object, reached through accessors. Tests start from a
// fresh one with resetFlContext().
#include <memory>

namespace fl {

class Application;
class FontManager;
class InputManager;
class ResourceManager;
class RoutedTouchEvents;
class TextureManager;

struct FlContext {
  FlContext();
  ~FlContext();
  std::unique_ptr<ResourceManager> resources;
  std::unique_ptr<TextureManager> textures;
  std::unique_ptr<FontManager> fonts;
  std::unique_ptr<InputManager> input;
  std::unique_ptr<Application> application;
  std::unique_ptr<RoutedTouchEvents> routedTouchEvents;
};

FlContext& flContext();
// Replaces the context with a fresh one (caches emptied, search paths cleared, input forgotten).
void resetFlContext();

ResourceManager& resourceManager();
TextureManager& textureManager();
FontManager& fontManager();
InputManager& inputManager();
Application& application();

}  // namespace fl
