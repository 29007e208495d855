// Runs a dialog modally, as the program does, with interaction run inside
// its loop once it is active. A dialog still open after kModalGuardMs is rejected
// and the test fails, so that a fault cannot hang the test.
#pragma once

#include <functional>

class QDialog;

namespace zel::test {

int GuardedExec(QDialog& dialog, const std::function<void()>& interaction);

} // namespace zel::test
