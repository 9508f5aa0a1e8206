/*
 * Checks the address, starts the opener as a child process and leaves a detached thread to collect
 * its exit. The result therefore tells that the process started, not that a page opened.
 */
#include "platform/desktop/BrowserOpener.h"

#include "engine/core/Log.h"
#include "engine/device/WebAddress.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

bool OpenInBrowser(std::string_view url, const char* program) {
    if (!IsOpenableWebAddress(url)) {
        Logs::Warn("desktop: refused to open an address that is not a plain https address");
        return false;
    }
    // posix_spawnp wants writable, null-terminated arguments, and a string_view promises neither,
    // hence the copies.
    std::string programName(program);
    std::string address(url);
    char* argv[] = {programName.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value itself; errno is not the place to look.
    const int failed = posix_spawnp(&child, programName.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Logs::Warn("desktop: could not start", programName, ":", std::strerror(failed));
        return false;
    }
    // Reaped in the background so it leaves no zombie; the game does not wait for the browser.
    std::thread([child] {
        int status = 0;
        // A signal may interrupt the wait, so only EINTR repeats it.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
