// The advice that names the system's own tools, as each platform words it
// (output/SystemAdvice.h): the rows FailureTextTest checks on this
// platform. The build picks the file of the platform it builds for.
#pragma once

#include "output/FailureText.h"
#include "output/SendResult.h"

#include <string>
#include <vector>

namespace zel::test {

// Where a row sends to. Not an OutputDestination: a std::string in each
// row of the braced table draws GCC 12's -Wmaybe-uninitialized at -O3, a
// false alarm.
struct AdviceDestination {
    int directToPort;
    const char* name;
};

struct AdviceCase {
    const char* name;
    AdviceDestination destination;
    SendStep step;
    SendCause cause;
    std::string accessGroup;
    const char* advice; // words the explanation must hold
    FailureHint hint = FailureHint::None;
};

std::vector<AdviceCase> SystemAdviceCases();

// Words of the other platforms' tools, which no sentence here may hold.
std::vector<const char*> ForeignWords();

// What the notice after a send to the paused printer "Zel" must hold.
const char* PausedQueueAdvice();

} // namespace zel::test
