/*
 * Checks that ModuleLoader::load opens a shared library and returns its named symbol as a typed
 * function with an empty error. It also checks that a missing library or a missing symbol gives a
 * null function with a nonempty error.
 */
#include <gtest/gtest.h>

#include "platform/foundation/ModuleLoader.h"

namespace {

using foundation::ModuleLoader;

TEST(ModuleLoaderTest, LoadsTheModuleAndHandsOverItsEntryPointAsTheGivenFunction) {
    // abs in libc matches the int(int) signature, so the call below can check that the pointer
    // really reaches it: -3 gives 3.
    const auto entry = ModuleLoader::load<int(int)>(QStringLiteral("libc.so.6"), "abs");

    // ASSERT stops the test before a null function could be called, and prints the loader's error.
    ASSERT_NE(entry.function, nullptr) << entry.error.toStdString();
    EXPECT_EQ(entry.function(-3), 3);
    EXPECT_EQ(entry.error, "");
}

struct MissingCase {
    const char* name;
    const char* modulePath;
    const char* entryPoint;
};

class ModuleLoaderMissingTest : public testing::TestWithParam<MissingCase> {};

TEST_P(ModuleLoaderMissingTest, GivesNoEntryPointAndSaysWhy) {
    const auto entry =
        ModuleLoader::load<void()>(QString::fromLatin1(GetParam().modulePath), GetParam().entryPoint);

    EXPECT_EQ(entry.function, nullptr);
    EXPECT_NE(entry.error, "");
}

// The empty prefix names each instance only by its case's name field.
INSTANTIATE_TEST_SUITE_P(, ModuleLoaderMissingTest,
                         testing::Values(MissingCase{"Module", "/nonexistent/libmissing_module.so", "create"},
                                         MissingCase{"EntryPoint", "libc.so.6", "createNothingAtAll"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
