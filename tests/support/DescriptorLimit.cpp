#include "DescriptorLimit.h"

#include <gtest/gtest.h>

DescriptorLimit::DescriptorLimit() {
    EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &m_earlierLimit), 0);
    rlimit limit = m_earlierLimit;
    limit.rlim_cur = 0;
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
}

DescriptorLimit::~DescriptorLimit() {
    setrlimit(RLIMIT_NOFILE, &m_earlierLimit);
}
