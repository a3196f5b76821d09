#pragma once
// Texts for the return codes of the data service's control.

#include <string>

namespace pw {

// The message of the code, a space and the code in decimal; for a code
// without a message only the code ("-203" → "ＪＶＯｐｅｎが行なわれていない -203").
std::string JvErrText(int code);

} // namespace pw
