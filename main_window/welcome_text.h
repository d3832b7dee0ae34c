// The text of the information panel that "Help" shows.
#pragma once

#include <string>

// Ends with "  Good luck. Have a fun.", two line breaks and the signature
// line, whose name is set when the program is built (CORVANE_SIGNATURE).
std::string WelcomeText();
