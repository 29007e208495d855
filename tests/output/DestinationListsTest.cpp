/*
 * Checks that EnumeratePrinters gives the names of queues and classes from a working server, and a
 * failure without names when the server cannot be reached. That failure also goes through
 * ExplainListFailure, so the message built from it is covered too.
 */
#include "output/DestinationLists.h"
#include "output/FailureText.h"
#include "tests/fixtures/EnglishExplanation.h"
#include "tests/fixtures/ServerOverride.h"
#include "tests/fixtures/ServerSocket.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cups/cups.h>

namespace zel::test {

namespace {

using testing::ElementsAre;

TEST(EnumeratePrinters, ListsTheQueuesAndClassesOfTheServerOnceEach)
{
    const DestinationList list = EnumeratePrinters();
    ASSERT_TRUE(list.ok()) << list.failure.platformText;
    // Braille is a class; Zel also has an instance, Zel/draft, which is no
    // queue of its own.
    EXPECT_THAT(list.names, ElementsAre("Braille", "Failing", "Own", "Paused", "Rejecting", "Zel"));
}

TEST(EnumeratePrinters, ServerThatCannotBeReachedIsAFailureNotAnEmptyList)
{
    // Stays alive for the whole loop, because its path is the server of the second pass.
    const UnansweringServer silent;
    for (const std::string& server : {std::string("/nonexistent/cups.sock"), silent.Path()}) {
        SCOPED_TRACE(server);
        // Made anew in each pass, so one override is destroyed before the next server is set.
        const ServerOverride override(server);
        const DestinationList list = EnumeratePrinters();
        EXPECT_FALSE(list.ok());
        EXPECT_TRUE(list.names.empty());
        EXPECT_EQ(list.failure.step, SendStep::ListPrinters);
        EXPECT_EQ(list.failure.server, server);
        const std::string text = EnglishExplanation(ExplainListFailure(list)).text;
        EXPECT_NE(text.find("The print server at " + server), std::string::npos) << text;
        EXPECT_NE(text.find("the list of printers"), std::string::npos) << text;
    }
}

} // namespace

} // namespace zel::test
