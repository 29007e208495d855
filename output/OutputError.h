// Turns a failed send into one sentence for the user: what went wrong and
// what to do about it.
#pragma once

#include "output/OutputFailure.h"

#include <string>

// result is a negative code of CPrintOut::Output, failure its Failure().
std::string DescribeOutputFailure(int result, const OutputFailure& failure);
