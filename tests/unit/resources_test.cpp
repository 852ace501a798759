/*
 * Looks up embedded resources by name: a known name yields its bytes, an unknown one gives false
 * or an Exception, depending on the function.
 */
#include "platform/rtl/resources.h"
#include "platform/rtl/sysutils.h"

#include <gtest/gtest.h>

TEST(Resources, EmbeddedFilesAreFoundByName)
{
    std::string_view data = FindEmbeddedResource("strings.txt");
    EXPECT_NE(data.find("65400 "), std::string_view::npos);
    std::string_view unused;
    EXPECT_FALSE(TryFindEmbeddedResource("no-such-file", unused));
    EXPECT_THROW(FindEmbeddedResource("no-such-file"), Exception);
}
