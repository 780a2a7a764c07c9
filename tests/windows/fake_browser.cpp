// A stand-in for the web browser: registered for https addresses by the shell test, it appends
// the address it was started with to the file ZEV_FAKE_BROWSER_LOG names, one line each.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t* argv[]) {
    wchar_t log[MAX_PATH] = {};
    if (argc < 2 || !GetEnvironmentVariableW(L"ZEV_FAKE_BROWSER_LOG", log, MAX_PATH)) return 1;
    FILE* out = _wfopen(log, L"a, ccs=UTF-8");
    if (!out) return 1;
    std::fwprintf(out, L"%ls\n", argv[1]);
    std::fclose(out);
    return 0;
}
