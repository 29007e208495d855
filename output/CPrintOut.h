// Delivers one command frame to a port or a CUPS queue: opens the
// destination, writes the frame once, closes it again and says whether
// all of that worked. Nothing stays open when Output returns.
#pragma once

#include "output/OutputFailure.h"
#include "output/SpoolerConnection.h"

#include <cstddef>
#include <cstdint>
#include <string>

class OutputPlatform;

class CPrintOut {
public:
    static constexpr int kOk = 0;
    static constexpr int kCannotOpen = -1;          // no such port or printer, in use, or no document
    static constexpr int kSettingsUnreadable = -2;  // a serial port's line settings cannot be read
    static constexpr int kSettingsRefused = -3;     // not all line settings could be applied
    static constexpr int kWriteFailed = -4;         // a port write failed, fell short or did not drain in time
    static constexpr int kDocumentRefused = -5;     // the print server did not take or finish the document

    CPrintOut();
    explicit CPrintOut(const OutputPlatform& platform);
    CPrintOut(const CPrintOut&) = delete;
    CPrintOut& operator=(const CPrintOut&) = delete;

    // Sends byteCount bytes at buffer: to the port at path name when
    // directToPort is nonzero, else as a raw job titled "Firmware Data" to
    // the CUPS queue name. kOk or one of the negative codes above.
    int Output(const std::uint8_t* buffer, std::size_t byteCount, int directToPort, const std::string& name);

    // Why the last Output failed: the step, the destination and the
    // platform's own words in detail.
    const OutputFailure& Failure() const { return failure; }

    // The queue took the job but is paused: it prints once resumed.
    bool QueuePaused() const { return queuePaused; }

private:
    // What stands in for the platform handle: an open port, or a connection
    // with a job whose document is started.
    struct Handle {
        int fd = -1;
        bool terminal = false; // the port is a serial line
        SpoolerConnection spooler;
        std::string queue;
        int jobId = 0;
    };

    int OpenSpooler(const std::string& name);
    int OpenPort(const std::string& name);
    int CloseSpooler();
    void ClosePort();

    int StartJob();
    int WriteSpooler(const std::uint8_t* buffer, std::size_t byteCount);
    void CancelJob();
    int RecordSpoolerFailure(int result, const std::string& what);

    int LockPort();
    int ConfigureSerialLine();
    int WritePort(const std::uint8_t* buffer, std::size_t byteCount);
    int RecordOpenFailure(int error, const std::string& what);
    int RecordPortFailure(int result, int error, const std::string& what);

    const OutputPlatform& platform;
    Handle handle;
    int directToPort = 1;
    OutputFailure failure;
    bool queuePaused = false;
};
