#pragma once
// The estimate file: the window's inputs as UTF-8 JSON.
//
//   {"format": "tessarin-estimate", "version": 1,
//    "inputs": {"Edit_b": "7", "CheckBox_S": false, "ComboBox_Window": 2, ...}}
//
// Reading checks the whole file before anything is returned, so a caller
// applies a file whole or not at all. Every error is a tessarin::Exception
// whose message names the file and the problem.

#include <QByteArray>
#include <QString>

#include "window_inputs.h"

class QIODevice;

namespace tessarin {

inline constexpr char kEstimateFormat[] = "tessarin-estimate";
inline constexpr int kEstimateVersion = 1;
// Larger files are refused unread: an estimate is a few kilobytes.
inline constexpr qint64 kMaxEstimateFileSize = 1024 * 1024;

// The inputs that the bytes of a file hold; a missing input keeps its
// start-up value. fileName only names the file in messages.
WindowInputs ParseEstimate(const QByteArray& bytes, const QString& fileName);

// Every input, in the file's format.
QByteArray SerializeEstimate(const WindowInputs& inputs);

// Reads and parses a file; "-" is standard input.
WindowInputs ReadEstimateFile(const QString& path);

// Reads at most kMaxEstimateFileSize bytes from an open device and parses them.
WindowInputs ReadEstimate(QIODevice& device, const QString& fileName);

// Writes an estimate file atomically: the previous file stays as it was
// unless the whole new one is written.
void SaveEstimateFile(const QString& path, const WindowInputs& inputs);

// Writes any bytes atomically, as SaveEstimateFile does; what names what
// is saved in the message of a failure ("Расчет", "Отчет").
void SaveFileAtomically(const QString& path, const QByteArray& bytes, const QString& what);

// How a file is named in messages: "-" is standard input.
QString FileNameForMessages(const QString& path);

} // namespace tessarin
