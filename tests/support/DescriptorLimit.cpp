/*
 * Lowers the process's soft limit on open descriptors to zero for the object's life and restores
 * it afterwards. A test body runs in a death-test child process, which prints its failures to
 * standard error for the parent to show and exits with 1 if any check failed.
 */
#include "DescriptorLimit.h"

#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

namespace {

// The failures of the test so far, on the standard error the parent process shows.
void tellFailures() {
    // The child's results stay in the child; only its exit status and output reach the parent.
    const testing::TestResult* result = testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int index = 0; index < result->total_part_count(); ++index) {
        const testing::TestPartResult& part = result->GetTestPartResult(index);
        if (part.failed())
            std::cerr << part.file_name() << ':' << part.line_number() << ": " << part.message() << '\n';
    }
}

} // namespace

DescriptorLimit::DescriptorLimit() {
    EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &m_earlierLimit), 0);
    rlimit limit = m_earlierLimit;
    // Only the soft limit drops to zero; the hard limit stays, so the destructor can raise it
    // back.
    limit.rlim_cur = 0;
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
}

DescriptorLimit::~DescriptorLimit() {
    setrlimit(RLIMIT_NOFILE, &m_earlierLimit);
}

void DescriptorLimit::expectInAProcessOfItsOwn(const std::function<void()>& test) {
    // The threadsafe style starts the current test again in the new process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test();
            tellFailures();
            std::cerr.flush();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}
