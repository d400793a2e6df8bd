#pragma once

namespace shell {
// The Android back key (Escape on the desktop) as the top screen's action. True when consumed,
// false to leave the key to the system.
bool runBackKeyRule();

}  // namespace shell
