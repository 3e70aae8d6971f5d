/*
 * Rethrows the stored exception to reach its text, because an exception_ptr cannot be inspected
 * directly; error must not be null.
 */
#include "engine/core/LogException.h"

#include "engine/core/Log.h"

namespace engine {

void LogException(const std::exception_ptr& error, const std::string& where) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("Unknown exception.");
    }
    Log::Info("  (thrown in " + where + ")");
}

}  // namespace engine
