#pragma once
// The screens layer's globals in one context object (the menu's, dialogs', help's and reward
// scene's run-wide state); resetScreensContext() drops them. Scene-module state itself lives in
// each module instance, which is made afresh at every opening.
namespace screens {

struct ScreensContext {};

ScreensContext& screensContext();
void resetScreensContext();

}  // namespace screens
