#pragma once
// The current theme that components read when they are built. Components keep the theme they took;
// a later change reaches only components built after it.
#include <optional>
#include <string>
#include <string_view>

#include "eng/io/TValue.hpp"
#include "fl/event/EventDispatcher.hpp"

namespace fl {

class ThemeManager : public EventDispatcher {
 public:
  static constexpr const char* THEME_CHANGED = "themeChanged";

  static ThemeManager& get();
  // Back to the default theme, listeners dropped (a fresh run, tests).
  static void reset();

  // A table that differs from the current theme becomes current and "themeChanged" is dispatched.
  void setTheme(const eng::TValue& theme);
  // The table text of a file; a missing or unreadable file changes nothing.
  void setTheme(const std::string& path);
  const eng::TValue& getTheme() const { return theme_; }
  // The current theme's entry for a component theme name; none when it has no table there.
  std::optional<eng::TValue> getComponentTheme(std::string_view name) const;

 private:
  ThemeManager();
  eng::TValue theme_;
};

}  // namespace fl
