// Saving and restoring the desktop ("kelpad-2.DSK" in the current
// directory): Sauver bureau, Retrouver bureau, and the restore at start-up.
//
// The file holds the 21-byte signature "TV Demo Desktop File" and byte 26,
// then in the object stream: each window of the desktop, front first, and
// a nil object; the application palette (one length byte, then the
// attributes); the colour dialog's group and item; the history lists. The
// clipboard is not saved: it lives only while the editor runs.
#pragma once

#include <string>

#include "editor/tv/application.h"

namespace kelpad {

class KelpadApp;

inline constexpr char kDesktopSignature[] = "TV Demo Desktop File\x1A";
inline constexpr std::size_t kSignatureLength = 21;

// The bytes of the desktop as it is now.
std::string desktopBytes(KelpadApp& app);

void saveDesktop(KelpadApp& app);
void restoreDesktop(KelpadApp& app);

}  // namespace kelpad
