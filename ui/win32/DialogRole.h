// How a template is shown: the program's main window, a modal dialog over
// it, or a page laid over the main window's tab control.
#pragma once

namespace zel::win32 {

enum class DialogRole { Main, Modal, Page };

} // namespace zel::win32
