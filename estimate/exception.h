#pragma once
// The error classes of the calculator. Every error that a handler can meet
// derives from Exception and carries the message that the error box shows.

#include <exception>
#include <string>
#include <utility>

#include "fault.h"

namespace tessarin {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Floating-point faults of a calculation, each with its kind.
class FloatingPointFault : public Exception {
public:
    FloatingPointFault(FaultKind kind, std::string message) : Exception(std::move(message)), kind_(kind) {}
    FaultKind kind() const noexcept { return kind_; }
    Fault AsValue() const { return Fault{kind_, message()}; }

private:
    FaultKind kind_;
};

class EZeroDivide : public FloatingPointFault {
public:
    EZeroDivide() : FloatingPointFault(FaultKind::ZeroDivide, "Floating point division by zero") {}
};

class EInvalidOp : public FloatingPointFault {
public:
    EInvalidOp() : FloatingPointFault(FaultKind::InvalidOp, "Invalid floating point operation") {}
};

class EOverflow : public FloatingPointFault {
public:
    EOverflow() : FloatingPointFault(FaultKind::Overflow, "Floating point overflow") {}
};

} // namespace tessarin
