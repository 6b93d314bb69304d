// Debugging lines reach standard output only when ZARNU_DEBUG is 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "loki.h"

namespace {

TEST(Loki, DebuggingLinesOnlyWithZarnuDebugOne)
{
    // Unset and set-but-empty are separate cases, and "yes" shows that a value other than 1 does
    // not count.
    struct {
        const char* arvo;  // null: not set
        bool nakyy;
    } const tapaukset[] = {{nullptr, false}, {"0", false}, {"", false}, {"yes", false}, {"1", true}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.arvo ? t.arvo : "(unset)");
        // The cases share one process, so the setting must be read afresh: a value cached in the
        // first, unset case would fail the last one.
        if (t.arvo)
            setenv("ZARNU_DEBUG", t.arvo, 1);
        else
            unsetenv("ZARNU_DEBUG");
        testing::internal::CaptureStdout();
        debugRivi("uudestaan pelaaja %i\n", 4);
        std::fflush(stdout);
        const std::string tuli = testing::internal::GetCapturedStdout();
        EXPECT_EQ(tuli, t.nakyy ? "uudestaan pelaaja 4\n" : "");
        EXPECT_EQ(debugPaalla(), t.nakyy);
    }
    // The last case leaves the variable at "1", which later tests in this process would inherit.
    unsetenv("ZARNU_DEBUG");
}

} // namespace
