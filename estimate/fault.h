#pragma once
// A floating-point fault that stopped a calculation, as a value: which of
// the three it is and the message that the error box shows. The arithmetic
// raises faults as exceptions (exception.h); a calculation hands them out
// as this.

#include <string>

namespace tessarin {

enum class FaultKind { ZeroDivide, InvalidOp, Overflow };

struct Fault {
    FaultKind kind = FaultKind::InvalidOp;
    std::string message;

    friend bool operator==(const Fault&, const Fault&) = default;
};

} // namespace tessarin
