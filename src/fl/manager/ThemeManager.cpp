/*
 * Holds the current theme table in a single manager that get() creates on first use. Loading by
 * path parses the file and hands the table to the other setTheme, which stores it before
 * dispatching, so listeners already read the new theme.
 */
#include "fl/manager/ThemeManager.hpp"

#include <memory>

#include "eng/core/Log.hpp"
#include "eng/io/Files.hpp"
#include "eng/io/TableText.hpp"
#include "fl/gui/Theme.hpp"

namespace fl {
namespace {
std::unique_ptr<ThemeManager>& slot() {
  static std::unique_ptr<ThemeManager> manager;
  return manager;
}
}  // namespace

ThemeManager::ThemeManager() : theme_(Theme::defaultTheme()) {}

ThemeManager& ThemeManager::get() {
  if (!slot()) slot().reset(new ThemeManager());
  return *slot();
}

void ThemeManager::reset() {
  // Destroys the old manager, so a reference taken from get() earlier must not be used afterwards.
  slot().reset(new ThemeManager());
}

void ThemeManager::setTheme(const eng::TValue& theme) {
  // An equal table stops here, so a listener that sets the same theme again causes no second
  // event.
  if (!theme.isTable() || theme == theme_) return;
  theme_ = theme;
  dispatchEvent(THEME_CHANGED);
}

void ThemeManager::setTheme(const std::string& path) {
  auto text = eng::readFile(path);
  auto table = text ? eng::readTableText(*text) : std::nullopt;
  if (!table) {
    eng::log("ThemeManager: theme file not readable: ", path);
    return;
  }
  setTheme(*table);
}

std::optional<eng::TValue> ThemeManager::getComponentTheme(std::string_view name) const {
  const eng::TValue& entry = theme_[name];
  if (!entry.isTable()) return std::nullopt;
  return entry;
}

}  // namespace fl
