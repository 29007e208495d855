// Delivers one command frame to a port or a print queue: opens the
// destination, writes the frame once, closes it again and says whether
// all of that worked. Nothing stays open when Output returns.
#pragma once

#include "output/FrameWriter.h"
#include "output/JobWriter.h"
#include "output/PortWriter.h"
#include "output/SendResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zel {
class OutputPlatform;
} // namespace zel

class CPrintOut : public zel::FrameWriter {
public:
    static constexpr int kOk = 0;
    static constexpr int kJobWaiting = 1;           // the print server holds the job, the printer has not got it
    static constexpr int kCannotOpen = -1;          // no such port or printer, in use, or no document
    static constexpr int kSettingsUnreadable = -2;  // a serial port's line settings cannot be read
    static constexpr int kSettingsRefused = -3;     // not all line settings could be applied
    static constexpr int kWriteFailed = -4;         // a port write failed, fell short or did not drain in time
    static constexpr int kDocumentRefused = -5;     // the print server did not take or finish the document

    // This machine's platform (OutputPlatform::Native).
    CPrintOut();
    explicit CPrintOut(const zel::OutputPlatform& platform);
    // Sends to queues through spooler instead of the platform's spooler.
    CPrintOut(const zel::OutputPlatform& platform, std::unique_ptr<zel::JobWriter> spooler);
    CPrintOut(const CPrintOut&) = delete;
    CPrintOut& operator=(const CPrintOut&) = delete;

    // Sends byteCount bytes at buffer: to the port name when directToPort
    // is nonzero, else as a raw job titled "Firmware Data" to the print
    // queue name. kOk, kJobWaiting or one of the negative codes above.
    int Output(const std::uint8_t* buffer, std::size_t byteCount, int directToPort, const std::string& name);

    // The same send, with its whole outcome: what failed and why, or
    // whether the queue or the server holds the job.
    zel::SendResult Send(std::span<const std::uint8_t> frame, const OutputDestination& destination) override;

    // Output's code for the outcome of a send.
    static int ResultCode(const zel::SendResult& result);

private:
    zel::SendFailure OpenSpooler(const std::string& name);
    zel::SendFailure OpenPort(const std::string& name);
    zel::SendFailure CloseSpooler();
    void ClosePort();

    zel::SendResult WriteAndClose(zel::SendResult result, std::span<const std::uint8_t> frame);

    // What stands in for the platform handle: one writer for each kind of
    // destination, of which a send opens one. Each is made when a send
    // first needs it.
    struct Handle {
        std::unique_ptr<zel::PortWriter> port;
        std::unique_ptr<zel::JobWriter> spooler;
    };

    const zel::OutputPlatform& platform;
    Handle handle;
};
