#pragma once
// Which implementation carries the extended type, and the namespace that
// keeps the two apart.
//
// Two implementations carry Ext and give the same bits: the x87 long double
// (native) and a Boost.Multiprecision float kept to the x87 rules
// (portable), for compilers whose long double is something else. The build
// names one with TESSARIN_EXTENDED_NATIVE or TESSARIN_EXTENDED_PORTABLE;
// without either, the native one is taken where long double is the x87
// 80-bit format.
//
// Everything whose code depends on the backend (Ext and every function that
// computes with it) lives in an inline namespace named after the backend.
// Code keeps saying tessarin::Ext and tessarin::Calculate, while a library
// built on one backend shares no symbol with one built on the other, so a
// program may link both and compare them (the fuzz targets do).

#include <cfloat>

#if defined(TESSARIN_EXTENDED_NATIVE) && defined(TESSARIN_EXTENDED_PORTABLE)
#error "TESSARIN_EXTENDED_NATIVE and TESSARIN_EXTENDED_PORTABLE exclude each other"
#elif !defined(TESSARIN_EXTENDED_NATIVE) && !defined(TESSARIN_EXTENDED_PORTABLE)
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define TESSARIN_EXTENDED_NATIVE 1
#else
#define TESSARIN_EXTENDED_PORTABLE 1
#endif
#endif

#if defined(TESSARIN_EXTENDED_NATIVE)
#define TESSARIN_BACKEND_BEGIN inline namespace native_ext {
#else
#define TESSARIN_BACKEND_BEGIN inline namespace portable_ext {
#endif
#define TESSARIN_BACKEND_END }
