#pragma once
// How the frame loop reports an exception that a hook, routine or callback let out: the exception's
// own text is logged as an error (the message dialog shows exactly that text), and where it was
// thrown follows as an information line for developers.

#include <exception>
#include <string>

namespace engine {

void LogException(const std::exception_ptr& error, const std::string& where);

}  // namespace engine
