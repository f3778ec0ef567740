/*
 * Runs the program and turns the exceptions that stop it into a message box and an exit code. The
 * box is shown in the handler, after unwinding has destroyed the locals of `startAndRun`.
 * Exceptions of other types pass through.
 */
#include "session/startup/start_refusal.h"

#include <new>

#include "base/report.h"
#include "platform/window.h"

namespace {

void ShowOutOfMemory()
{
    ShowMessageBox("There is not enough memory to continue execution.  If you do not have virtual memory enabled, this "
                   "could be the problem. Otherwise, you may be low on disk space, or may need to increase the amount "
                   "of space allocated for virtual memory.",
                   "Out of memory");
}

} // namespace

int RunShowingRefusals(const std::function<int()>& startAndRun)
{
    try {
        return startAndRun();
    } catch (const StartRefusal& refusal) {
        ShowMessageBox(refusal.text, refusal.caption);
        // A refusal brings its own exit code, which may be 0; the other two cases fall through to
        // 1.
        return refusal.exitCode;
    } catch (const FatalError& error) {
        ShowMessageBox(error.text, "fatal: ", error.consoleNote);
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory();
    }
    return 1;
}
