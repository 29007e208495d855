// zelctl list: the ports of a device tree of the test's own making, then
// the printers of the private cupsd.
#include "tests/fixtures/FakeDeviceTree.h"
#include "tests/fixtures/ScriptedServer.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/zelctl/ZelctlRun.h"
#include "tools/zelctl/Zelctl.h"

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// A USB serial adapter whose maker and model udev knows, and a serial port
// of the board, whose it does not.
constexpr char kPorts[] = "P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0/tty/ttyUSB0\n"
                          "N: ttyUSB0\n"
                          "E: SUBSYSTEM=tty\n"
                          "E: DEVNAME=/dev/ttyUSB0\n"
                          "E: ID_VENDOR=FTDI\n"
                          // A tab inside a name would start a fourth column.
                          "E: ID_MODEL_FROM_DATABASE=FT232\tSerial (UART) IC\n"
                          "A: dev=188:0\n"
                          "\n"
                          "P: /devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/ttyUSB0\n"
                          "E: SUBSYSTEM=usb-serial\n"
                          "\n"
                          "P: /devices/pnp0/00:01/tty/ttyS0\n"
                          "N: ttyS0\n"
                          "E: SUBSYSTEM=tty\n"
                          "E: DEVNAME=/dev/ttyS0\n"
                          "A: dev=4:64\n"
                          "\n"
                          "P: /devices/pnp0/00:01\n"
                          "E: SUBSYSTEM=pnp\n";

// kPorts as zelctl lists them: sorted by path, the device in a third
// column where udev knows it.
constexpr char kPortLines[] = "port\t/dev/ttyS0\n"
                              "port\t/dev/ttyUSB0\tFTDI FT232 Serial (UART) IC\n";

TEST(ZelctlList, ShowsPortsWithTheirDevicesThenPrinters)
{
    FakeDeviceTree tree;
    tree.Add(kPorts);

    const ZelctlRun run = RunWith({"list"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out, std::string(kPortLines) +
                           "printer\tBraille\nprinter\tFailing\nprinter\tOwn\nprinter\tPaused\nprinter\tRejecting\nprinter\tZel\n");
    EXPECT_EQ(run.err, "");
}

TEST(ZelctlList, WithTheServerDownStillListsPorts)
{
    FakeDeviceTree tree;
    tree.Add(kPorts);
    const ServerOverride server("/nonexistent/cups.sock");

    const ZelctlRun run = RunWith({"list"});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(run.out, kPortLines);
    EXPECT_TRUE(run.err.starts_with("zelctl: The print server at /nonexistent/cups.sock is not running, so the list of "
                                    "printers cannot be reached."))
        << run.err;
}

TEST(ZelctlList, ServerThatAnswersWithNoiseIsNamedSo)
{
    const ScriptedServer noise([](ipp_op_t) { return std::string("\x7F\x45LF\x02 random bytes\r\n\r\n"); });
    const ScriptedServer noIpp([](ipp_op_t) { return ScriptedServer::HttpAnswer("\x01\x02 random body of no IPP"); });
    for (const ScriptedServer* garbled : {&noise, &noIpp}) {
        SCOPED_TRACE(garbled == &noise ? "random bytes" : "random body");
        const ServerOverride server(garbled->Path());
        const ZelctlRun run = RunWith({"list"});
        EXPECT_EQ(run.exitCode, kExitFailure);
        EXPECT_NE(run.err.find("answered with something that is no print server's answer, so the list of printers"),
                  std::string::npos)
            << run.err;
        for (const char* empty : {"Success", "No such file or directory"})
            EXPECT_EQ(run.err.find(empty), std::string::npos) << run.err;
    }
}

// A hostile server must not retitle the terminal or split a line of the list.
TEST(ZelctlList, EscapesControlCharactersInQueueNames)
{
    FakeDeviceTree tree;
    tree.Add(kPorts);
    const ScriptedServer hostile([](ipp_op_t) {
        return ScriptedServer::HttpAnswer(ScriptedServer::IppAnswer(IPP_STATUS_OK, [](ipp_t* answer) {
            ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Zel\x1B]0;owned\x07");
            ippAddSeparator(answer);
            ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "two\nlines");
        }));
    });
    const ServerOverride server(hostile.Path());

    const ZelctlRun run = RunWith({"list"});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out, std::string(kPortLines) + "printer\tZel\\x1B]0;owned\\a\nprinter\ttwo\\nlines\n");
}

TEST(ZelctlList, ThatCannotSeeTheDevicesSaysSo)
{
    const FakeDeviceTree empty;
    const ServerOverride server("/nonexistent/cups.sock");

    const ZelctlRun run = RunWith({"list"});
    EXPECT_EQ(run.exitCode, kExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("zelctl: Cannot read the list of ports (udev finds no devices at all")) << run.err;
}

} // namespace

} // namespace zel::test
