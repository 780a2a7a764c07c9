// The real program under Windows (Wine in CI), driven from outside with the system's own
// keyboard and mouse input: it starts, typing calculates, a rejected text shows the error
// dialog whose Abort ends the program, and "Salir" ends it; both end with exit code 0. And a
// recipe link of its own scheme, opened by the shell, starts it with the link's figures, while
// a link whose quote lets Qt's options out opens nothing and changes nothing.
#include <windows.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include "SystemKeys.h"

#include <cstddef>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr DWORD startTimeoutMs = 30000;

// The program's visible top-level windows, the main window first once it is shown.
std::vector<HWND> visibleWindowsOf(DWORD process) {
    std::pair<DWORD, std::vector<HWND>> search{process, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& [pid, found] = *reinterpret_cast<std::pair<DWORD, std::vector<HWND>>*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == pid && IsWindowVisible(window)) found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.second;
}

std::wstring titleOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

void pause(DWORD ms) {
    Sleep(ms);
}

void keys(std::initializer_list<WORD> codes) {
    pressKeys(codes, [] { pause(50); });
}

void clickAt(POINT screen) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input[3] = {};
    for (INPUT& i : input) {
        i.type = INPUT_MOUSE;
        i.mi.dx = MulDiv(screen.x, 65535, width - 1);
        i.mi.dy = MulDiv(screen.y, 65535, height - 1);
    }
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    SendInput(3, input, sizeof(INPUT));
    pause(100);
}

// The pixels of a part of the screen, 32 bits each.
std::vector<DWORD> pixels(RECT r) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    std::vector<DWORD> copy(static_cast<const DWORD*>(bits),
                            static_cast<const DWORD*>(bits) + w * h);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copy;
}

// The program's file name, without its folder.
std::wstring programFileName() {
    const std::wstring path = ZEV_PROGRAM;
    return path.substr(path.find_last_of(L"\\/") + 1);
}

// A running process with this file name, or 0.
DWORD processNamed(const std::wstring& name) {
    DWORD found = 0;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry))
        if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) found = entry.th32ProcessID;
    CloseHandle(snapshot);
    return found;
}

// The running program, ended (killed if still running) when the test ends.
class Program {
  public:
    // Opened as a link of the program's own scheme is opened from a web page: by the shell, as
    // "start zevoderaviz:..." does.
    static Program openedThroughTheShell(const wchar_t* link) {
        Program program(nullptr);
        SHELLEXECUTEINFOW execute = {};
        execute.cbSize = sizeof execute;
        execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;  // no box if it fails
        execute.lpVerb = L"open";
        execute.lpFile = link;
        execute.nShow = SW_SHOWNORMAL;
        program.started_ = ShellExecuteExW(&execute) && execute.hProcess;
        if (program.started_) {
            program.info_.hProcess = execute.hProcess;
            program.info_.dwProcessId = GetProcessId(execute.hProcess);
        }
        return program;
    }

    // Started as a user's "start" line in a console starts it for a link: the shell runs the
    // command line, and the program is the one of its processes the command leaves running.
    static Program startedByTheCommand(const wchar_t* command) {
        Program program(nullptr);
        std::wstring line = command;
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION shell = {};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                            nullptr, nullptr, &startup, &shell))
            return program;
        WaitForSingleObject(shell.hProcess, startTimeoutMs);
        CloseHandle(shell.hThread);
        CloseHandle(shell.hProcess);
        for (DWORD waited = 0; !program.started_ && waited < startTimeoutMs; waited += 100) {
            const DWORD id = processNamed(programFileName());
            if (id) program.info_.hProcess = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
            program.started_ = program.info_.hProcess != nullptr;
            program.info_.dwProcessId = id;
            if (!program.started_) pause(100);
        }
        return program;
    }

    Program() {
        // The program chooses its own platform settings, as when a user starts it.
        SetEnvironmentVariableW(L"QT_QPA_PLATFORM", nullptr);
        std::wstring command = L"\"" ZEV_PROGRAM L"\"";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(ZEV_PROGRAM, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &info_);
    }
    Program(Program&& other) noexcept
        : started_(std::exchange(other.started_, false)), info_(other.info_) {}
    ~Program() {
        if (!started_) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info_.hProcess, 99);
        if (info_.hThread) CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
        WaitForSingleObject(info_.hProcess, 5000);
    }

    // The main window once it is shown and has the keyboard, or nullptr.
    HWND waitForWindow() {
        for (DWORD waited = 0; started_ && waited < startTimeoutMs; waited += 100) {
            const std::vector<HWND> windows = visibleWindowsOf(info_.dwProcessId);
            if (!windows.empty()) {
                SetForegroundWindow(windows.front());
                pause(500);  // the focus settles in the first box
                return windows.front();
            }
            pause(100);
        }
        return nullptr;
    }

    std::vector<HWND> windows() const { return visibleWindowsOf(info_.dwProcessId); }

    // The first of its windows other than the main one to show (a dialog, an open menu) within
    // the time, or null.
    HWND waitForAnotherWindow(HWND main, DWORD timeoutMs) const {
        for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
            for (HWND w : windows())
                if (w != main) return w;
            pause(100);
        }
        return nullptr;
    }

    // The exit code once the program has ended within the time, or -1.
    long exitCode(DWORD timeoutMs = 15000) const {
        if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return static_cast<long>(code);
    }

  private:
    explicit Program(std::nullptr_t) {}

    bool started_ = false;
    PROCESS_INFORMATION info_ = {};
};

// The program's URL scheme, registered as its installer registers it for the user (the package
// test checks the installer's keys), and removed again. Windows' classes are the user's over the
// machine's; Wine's are the machine's alone, so the same keys go there as well.
class SchemeRegistered {
  public:
    SchemeRegistered() {
        const std::wstring command = L"\"" ZEV_PROGRAM L"\" \"%1\"";
        for (HKEY root : roots)
            ok_ = ok_ && set(root, L"", nullptr, L"URL:ZEVODERAVIZ") &&
                  set(root, L"", L"URL Protocol", L"") &&
                  set(root, L"\\shell\\open\\command", nullptr, command.c_str());
    }
    ~SchemeRegistered() {
        for (HKEY root : roots)
            RegDeleteTreeW(root, key);
    }
    bool ok() const { return ok_; }

  private:
    static bool set(HKEY root, const wchar_t* subkey, const wchar_t* name, const wchar_t* value) {
        const std::wstring path = std::wstring(key) + subkey;
        return RegSetKeyValueW(root, path.c_str(), name, REG_SZ, value,
                               static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    }
    static inline const HKEY roots[] = {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE};
    static constexpr const wchar_t* key = L"Software\\Classes\\zevoderaviz";
    bool ok_ = true;
};

// The area right of the first section's boxes, where its result and needs are shown, in
// screen coordinates; it scales with the client area.
RECT resultsArea(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const double scale = client.right / 933.0;
    POINT topLeft{static_cast<LONG>(360 * scale), static_cast<LONG>(40 * scale)};
    POINT bottomRight{static_cast<LONG>(620 * scale), static_cast<LONG>(170 * scale)};
    ClientToScreen(window, &topLeft);
    ClientToScreen(window, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The middle of the recipe's diners box, below the menu bar (at most 32 px tall unscaled), in
// screen coordinates.
POINT recipeDinersBox(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const double scale = client.right / 933.0;
    POINT centre{static_cast<LONG>(143 * scale), static_cast<LONG>(80 * scale)};
    ClientToScreen(window, &centre);
    return centre;
}

}  // namespace

TEST(RealProgram, TypingCalculatesThenAbortEndsIt) {
    Program program;
    const HWND window = program.waitForWindow();
    ASSERT_NE(window, nullptr) << "no window within " << startTimeoutMs << " ms";
    EXPECT_EQ(titleOf(window), L"Zevoderaviz Ingredienes y Moldes By Velbrano");

    // "4" over the selected "1" of the recipe's diners, then Enter: the section recomputes.
    const std::vector<DWORD> before = pixels(resultsArea(window));
    keys({'4', VK_RETURN});
    pause(1000);
    EXPECT_NE(pixels(resultsArea(window)), before) << "nothing was shown after Enter";
    EXPECT_EQ(program.windows().size(), 1u) << "a dialog opened for a valid figure";

    // A text that is no number: the error dialog, titled as the program; Abort ends it. A click
    // in the recipe's diners box gives the window and the box the keyboard, as a user would.
    // The dialog is the one report of the text: a second would end the program.
    SetForegroundWindow(window);
    clickAt(recipeDinersBox(window));
    pause(300);
    keys({'A', 'B', 'C', VK_RETURN});
    const HWND dialog = program.waitForAnotherWindow(window, 10000);
    ASSERT_NE(dialog, nullptr) << "no error dialog; the program's exit code: "
                               << program.exitCode(0) << " (-1: still running)";
    EXPECT_EQ(titleOf(dialog), L"ZEVODERAVIZ");
    SetForegroundWindow(dialog);
    pause(300);
    keys({VK_TAB, VK_SPACE});  // from the default OK to Abort, and press it
    EXPECT_EQ(program.exitCode(), 0);
}

TEST(RealProgram, SalirEndsIt) {
    Program program;
    const HWND window = program.waitForWindow();
    ASSERT_NE(window, nullptr);
    // A click on "Archivo" at the left of the menu bar, then on its last entry, "Salir" (below
    // "Copiar enlace" and a separator).
    POINT archivo{20, GetSystemMetrics(SM_CYMENU) / 2};
    ClientToScreen(window, &archivo);
    clickAt(archivo);
    const HWND menu = program.waitForAnotherWindow(window, 5000);
    ASSERT_NE(menu, nullptr) << "the menu did not open";
    RECT entries;
    GetWindowRect(menu, &entries);
    clickAt(
        {(entries.left + entries.right) / 2, entries.bottom - (entries.bottom - entries.top) / 5});
    EXPECT_EQ(program.exitCode(), 0);
}

// The servings' results as the program shows them at start, with no link: a plain start's
// window, closed again. Empty when no window came.
namespace {
std::vector<DWORD> resultsAtStart() {
    Program plain;
    const HWND window = plain.waitForWindow();
    return window ? pixels(resultsArea(window)) : std::vector<DWORD>{};
}
}  // namespace

TEST(RealProgram, OpensThroughItsScheme) {
    const std::vector<DWORD> atStart = resultsAtStart();
    ASSERT_FALSE(atStart.empty()) << "the program started with no window";
    SchemeRegistered scheme;
    ASSERT_TRUE(scheme.ok());
    Program linked = Program::openedThroughTheShell(L"zevoderaviz:?comensales=4&tus=6&g=250,100,3");
    const HWND window = linked.waitForWindow();
    ASSERT_NE(window, nullptr) << "the shell did not start the program for its link";
    pause(1000);
    // The servings section shows the link's figures computed, not its start-up captions.
    EXPECT_NE(pixels(resultsArea(window)), atStart) << "the link's figures were not computed";
    EXPECT_EQ(linked.windows().size(), 1u) << "a message opened for a good link";
}

// A link with a quote in it, from a console's "start" line: the shell puts it into the scheme's
// `"program" "%1"` as it is, so its quote ends the word and `-qwindowtitle INYECTADO` follows as
// words of their own. The program takes none of them for Qt's: its title stays, the link's
// message shows, and the figure 7 is not computed.
TEST(RealProgram, HostileLinkThroughTheShellChangesNothing) {
    const std::vector<DWORD> atStart = resultsAtStart();
    ASSERT_FALSE(atStart.empty()) << "the program started with no window";
    SchemeRegistered scheme;
    ASSERT_TRUE(scheme.ok());
    Program linked = Program::startedByTheCommand(
        LR"(cmd.exe /c start "" "zevoderaviz:?g=7\" -qwindowtitle \"INYECTADO")");
    ASSERT_NE(linked.waitForWindow(), nullptr)
        << "the shell did not start the program for its link";
    // The window and its message, in either order on the screen: the message has the
    // application's title.
    for (DWORD waited = 0; linked.windows().size() < 2 && waited < 10000; waited += 100)
        pause(100);
    const std::vector<HWND> shown = linked.windows();
    HWND window = nullptr, message = nullptr;
    for (HWND w : shown)
        (titleOf(w) == L"ZEVODERAVIZ" ? message : window) = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(titleOf(window), L"Zevoderaviz Ingredienes y Moldes By Velbrano");
    ASSERT_NE(message, nullptr) << "no message for the link";
    EXPECT_EQ(shown.size(), 2u);
    // Closed as its close box does, so no key reaches a box; then the results are as at start.
    PostMessageW(message, WM_CLOSE, 0, 0);
    for (DWORD waited = 0; linked.windows().size() > 1 && waited < 5000; waited += 100)
        pause(100);
    ASSERT_EQ(linked.windows().size(), 1u) << "the message did not close";
    pause(500);
    EXPECT_EQ(titleOf(window), L"Zevoderaviz Ingredienes y Moldes By Velbrano");
    EXPECT_EQ(pixels(resultsArea(window)), atStart) << "the link's figure was computed";
}
