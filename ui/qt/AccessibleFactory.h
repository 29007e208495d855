// What screen readers see of our own widgets where Qt's view of them hides
// what they are for: a sorted list's caption, the tab row's hidden scroll
// buttons, the controls a caption names, the status line's notifications,
// an octet field's text as one run.
#pragma once

namespace zel {

// Idempotent; needs the QApplication.
void InstallAccessibleFactory();

} // namespace zel
