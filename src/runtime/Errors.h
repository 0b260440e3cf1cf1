#pragma once

#include <stdexcept>
#include <string>

// The run-time errors the game can raise. Every one of them reaches the
// default error handler, which shows Message() in a message box.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) { }
    std::string Message() const { return what(); }
};

class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("Integer overflow") { }
};

class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") { }
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};
