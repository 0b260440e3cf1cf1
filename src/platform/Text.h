#pragma once

#include <string>

// Text rules that follow the platform's Unicode tables, for any script.

// Whether two names are the same to a reader: spaces around them left out,
// capitals and small letters alike ("Ærø" and " ærø " are one name).
bool SameName(const std::string& a, const std::string& b);
