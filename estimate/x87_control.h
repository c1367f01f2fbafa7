#pragma once
// The x87 unit's control word for one calculation.
//
// The native extended type needs the x87 unit at 64-bit precision, rounding
// to nearest, with every fault masked (faults are found by checking the
// results). Linux starts every thread so; 64-bit Windows starts them at
// 53-bit precision, and a DLL loaded into the window's process (a printer
// driver, a shell extension of the file dialog) may change the word at any
// time. So each calculation sets the word it needs and gives the caller
// back its own environment (control word and flags) afterwards.
//
// With the portable backend, or on a processor without the x87 unit, the
// scope does nothing.

#include "backend.h"

#if defined(TESSARIN_EXTENDED_NATIVE) && (defined(__x86_64__) || defined(__i386__))
#define TESSARIN_X87_CONTROL 1
#endif

namespace tessarin {
// Inside the backend's namespace: the class differs between the backends.
TESSARIN_BACKEND_BEGIN

class X87ControlScope {
public:
    // 64-bit precision (bits 8-9 = 11), round to nearest (bits 10-11 = 00),
    // all six faults masked (bits 0-5), bit 6 set as the unit keeps it.
    static constexpr unsigned short kExtendedControlWord = 0x037F;

#if defined(TESSARIN_X87_CONTROL)
    X87ControlScope() noexcept
    {
        // fnstenv also masks every fault, so that loading ours cannot
        // raise one that the caller left pending.
        __asm__ volatile("fnstenv %0" : "=m"(saved_) : : "memory");
        const unsigned short control = kExtendedControlWord;
        __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
    }
    ~X87ControlScope()
    {
        // The caller's control word and flags, as they were; our own
        // flags (inexact, at least) would raise in the caller's code where
        // it unmasks them.
        __asm__ volatile("fldenv %0" : : "m"(saved_) : "memory");
    }
#else
    // User-provided, so that a scope that does nothing is no unused variable.
    X87ControlScope() noexcept {} // NOLINT(modernize-use-equals-default)
#endif
    X87ControlScope(const X87ControlScope&) = delete;
    X87ControlScope& operator=(const X87ControlScope&) = delete;

private:
#if defined(TESSARIN_X87_CONTROL)
    // The 28-byte environment of fnstenv in 32- and 64-bit mode.
    unsigned char saved_[28] = {};
#endif
};

TESSARIN_BACKEND_END
} // namespace tessarin
