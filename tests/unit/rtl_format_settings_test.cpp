#include "platform/rtl/sysutils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// glibc's newlocale leaks the search path it builds from LOCPATH (41 bytes a call, in __argz_add_sep), which these
// tests set; the leak checker of the sanitizer build is told to overlook exactly that. Unused in other builds.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:__argz_add_sep\n";
}

namespace {

namespace fs = std::filesystem;

const char* const LocaleVariables[] = { "LC_ALL", "LC_NUMERIC", "LANG", "LOCPATH" };

// Builds pt_BR.UTF-8 (separator ',') and ps_AF.UTF-8 (a separator of two bytes) from the sources of the locales
// package with localedef, without root, into a folder shared by the test processes of one build. Returns the
// folder, or a reason why the locales cannot be made.
std::string MakeLocales(std::string& whyNot)
{
    const fs::path folder = fs::temp_directory_path() / ("zelta-rtl-locales-" + std::to_string(getuid()));
    if (fs::exists(folder / "pt_BR.UTF-8" / "LC_NUMERIC") && fs::exists(folder / "ps_AF.UTF-8" / "LC_NUMERIC"))
        return folder.string();
    const fs::path work = folder.string() + ".work-" + std::to_string(getpid());
    fs::create_directories(work);
    for (const char* name : { "pt_BR", "ps_AF" }) {
        const std::string command
            = std::string("localedef -i ") + name + " -f UTF-8 " + (work / name).string() + ".UTF-8 >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        if (!fs::exists(work / (std::string(name) + ".UTF-8") / "LC_NUMERIC")) {
            whyNot = "localedef could not build " + std::string(name) + ".UTF-8 (status " + std::to_string(status)
                + "; the locales package holds its sources)";
            fs::remove_all(work);
            return {};
        }
    }
    // Another test process may have finished first; either folder is as good.
    std::error_code error;
    fs::rename(work, folder, error);
    if (error)
        fs::remove_all(work);
    return folder.string();
}

class FormatSettingsFromLocale : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : LocaleVariables) {
            const char* value = std::getenv(name);
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }

    void TearDown() override
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        FormatSettings.DecimalSeparator = '.';
    }

    // Sets the three locale variables (nullptr unsets one) and returns the separator that GetFormatSettings finds.
    static char SeparatorFor(const char* all, const char* numeric, const char* lang)
    {
        const char* values[] = { all, numeric, lang };
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                setenv(LocaleVariables[i], values[i], 1);
            else
                unsetenv(LocaleVariables[i]);
        }
        FormatSettings.DecimalSeparator = '?';
        GetFormatSettings();
        return FormatSettings.DecimalSeparator;
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

struct LocaleCase {
    const char* All;
    const char* Numeric;
    const char* Lang;
    char Separator;
};

TEST_F(FormatSettingsFromLocale, FallsBackToPointWithoutAUsableLocale)
{
    const std::vector<LocaleCase> cases = {
        { nullptr, nullptr, nullptr, '.' },
        { "C", nullptr, nullptr, '.' },
        { nullptr, nullptr, "C.UTF-8", '.' },
        { "xx_NOWHERE.UTF-8", nullptr, nullptr, '.' },
        { nullptr, "xx_NOWHERE.UTF-8", nullptr, '.' },
        { "", "", "", '.' },
    };
    for (const LocaleCase& entry : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + (entry.All ? entry.All : "(unset)") + " LC_NUMERIC="
            + (entry.Numeric ? entry.Numeric : "(unset)") + " LANG=" + (entry.Lang ? entry.Lang : "(unset)"));
        EXPECT_EQ(SeparatorFor(entry.All, entry.Numeric, entry.Lang), entry.Separator);
    }
}

TEST_F(FormatSettingsFromLocale, TakesTheNumericCategoryAsTheCLibraryResolvesIt)
{
    std::string whyNot;
    const std::string folder = MakeLocales(whyNot);
    if (folder.empty())
        GTEST_SKIP() << whyNot;
    setenv("LOCPATH", folder.c_str(), 1);

    const std::vector<LocaleCase> cases = {
        { nullptr, nullptr, "pt_BR.UTF-8", ',' }, { "", "", "pt_BR.UTF-8", ',' }, { nullptr, "pt_BR.UTF-8", "C", ',' },
        { "C", "pt_BR.UTF-8", "pt_BR.UTF-8", '.' }, // LC_ALL wins
        { "pt_BR.UTF-8", "C", "C", ',' }, { nullptr, "C", "pt_BR.UTF-8", '.' }, // LC_NUMERIC before LANG
        { nullptr, "xx_NOWHERE.UTF-8", "pt_BR.UTF-8", '.' },
        { nullptr, nullptr, "ps_AF.UTF-8", '.' }, // its separator is two bytes in UTF-8
    };
    for (const LocaleCase& entry : cases) {
        SCOPED_TRACE(std::string("LC_ALL=") + (entry.All ? entry.All : "(unset)") + " LC_NUMERIC="
            + (entry.Numeric ? entry.Numeric : "(unset)") + " LANG=" + (entry.Lang ? entry.Lang : "(unset)"));
        EXPECT_EQ(SeparatorFor(entry.All, entry.Numeric, entry.Lang), entry.Separator);
    }
}

}
