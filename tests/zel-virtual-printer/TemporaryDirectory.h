// A fresh directory for one test, removed with everything in it.
#pragma once

#include <string>

class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    // path/name, not created.
    std::string File(const std::string& name) const;

private:
    std::string path_;
};
