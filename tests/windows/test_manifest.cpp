// The program's manifest, in the built program and in effect: this test program carries the
// same resources, so Windows (Wine in CI) applies the same manifest to it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The manifest resource (type 24, id 1) of a program file, as text; empty when it has none.
std::string manifestOf(const wchar_t* program) {
    const HMODULE module = LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return {};
    std::string text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        if (HGLOBAL loaded = LoadResource(module, found)) {
            text.assign(static_cast<const char*>(LockResource(loaded)),
                        SizeofResource(module, found));
        }
    }
    FreeLibrary(module);
    return text;
}

std::wstring ownPath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

}  // namespace

TEST(Manifest, BuiltProgramCarriesTheSameOne) {
    const std::string program = manifestOf(ZEV_PROGRAM);
    ASSERT_FALSE(program.empty()) << "the program has no manifest";
    EXPECT_EQ(program, manifestOf(ownPath().c_str()));
}

TEST(Manifest, DeclaresItsSettings) {
    const std::string text = manifestOf(ZEV_PROGRAM);
    for (const char* wanted : {
             R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
             R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
             R"(>true</dpiAware>)",
             R"(>system</dpiAwareness>)",
         }) {
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted;
    }
}

// What the system's loader made of it, in the activation context it gave this program: the
// common controls 6 assembly redirects comctl32.dll (visual styles), and the DPI awareness is
// the system's. (Wine does not report the run level; the declaration is checked above.)
TEST(Manifest, VisualStylesCommonControls) {
    ACTCTX_SECTION_KEYED_DATA data = {};
    data.cbSize = sizeof data;
    ASSERT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &data))
        << "comctl32.dll is not redirected to the common controls 6 assembly";
}

TEST(Manifest, AwareOfTheSystemDpiOnly) {
    wchar_t value[32] = {};
    ASSERT_TRUE(QueryActCtxSettingsW(0, nullptr,
                                     L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                                     L"dpiAwareness", value, 32, nullptr));
    EXPECT_STREQ(value, L"system");
    ASSERT_TRUE(QueryActCtxSettingsW(0, nullptr,
                                     L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                                     L"dpiAware", value, 32, nullptr));
    EXPECT_STREQ(value, L"true");
}
