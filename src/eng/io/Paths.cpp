/*
 * Builds file paths by joining a name to a folder, which comes from the engine's environment at
 * each call. The two desktop functions at the end don't touch the engine, so they can run before
 * it exists.
 */
#include "eng/io/Paths.hpp"

#include <SDL.h>

#include <cstdlib>

#include "eng/core/Engine.hpp"

namespace eng {

std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  // A backslash also counts as a separator, so "C:\data\" gains no extra slash.
  if (folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

std::string documentsPath(const std::string& name) {
  const std::string& dir = Engine::get().env().documentsDir;
  return joinPath(dir.empty() ? "." : dir, name);
}

std::string resourcePath(const std::string& relative) {
  if (!relative.empty() && relative.front() == '/') return relative;
  return joinPath(Engine::get().env().resourceDir, relative);
}

std::string desktopDocumentsDir(const std::string& organisation, const std::string& game) {
  char* path = SDL_GetPrefPath(organisation.c_str(), game.c_str());
  if (!path) return {};
  // SDL allocated the buffer, so it is copied before SDL_free releases it.
  std::string result = path;
  SDL_free(path);
  return result;
}

std::string defaultResourceDir() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("VANTOR_ASSET_DIR"); dir && *dir) {
    std::string result = dir;
    if (result.back() != '/') result += '/';
    return result;
  }
  char* base = SDL_GetBasePath();
  if (!base) return "assets/";
  std::string result = std::string(base) + "assets/";
  SDL_free(base);
  return result;
}

}  // namespace eng
