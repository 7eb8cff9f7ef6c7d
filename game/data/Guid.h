#pragma once
#include <string>

// Random identifiers in the usual 36-character text form: 32 lower-case hexadecimal digits in
// groups of 8-4-4-4-12 joined by '-'.
class Guid {
public:
    static std::string NewText();
};
