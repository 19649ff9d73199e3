#pragma once
// Why the page's server did not give a file, as the browser tells it: the HTTP status of the
// answer, in a category of its own so that a 404 never poses as an errno. 0 is no answer at all
// (the server unreachable, or the request forbidden by the page's policy), which a page cannot
// tell apart.

#include <system_error>

namespace toolkit {

inline constexpr int kNoHttpAnswer = 0;

// Named "http"; its messages are the toolkit's French reasons, worded as a French Windows words
// the same case for a file on a network share. Each status is equivalent to the errc of that
// case, so that code that asks whether a file was missing need not know HTTP.
const std::error_category& HttpCategory();

inline std::error_code HttpError(int status) { return {status, HttpCategory()}; }

}  // namespace toolkit
