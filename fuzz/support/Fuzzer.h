// What every fuzzer shares. Each one defines Seeds and FuzzOne; the entry points that the fuzzing engine calls are
// in Fuzzer.cpp.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <vector>

class OXDatabase;

/// A few inputs of the reader's own format, made by the program's writers. They start the fuzzer's corpus.
std::vector<QByteArray> Seeds();

/// Gives one input to the reader. A fault shows as a crash or a sanitizer report; a wrong result calls FuzzFailure.
void FuzzOne(const QByteArray& input);

/// Stops the run, so that the engine keeps the input.
[[noreturn]] void FuzzFailure(const char* what);

/// A database in the fuzzer's temporary home, with the supervisor logged in and a few addresses. It is made anew
/// now and then, so that what the readers add does not pile up.
OXDatabase& FuzzDatabase();

/// The path of `name` in the fuzzer's temporary home.
QString FuzzPath(const QString& name);

/// An input in several parts, for readers of several files: the parts are separated by this line.
QByteArrayList SplitParts(const QByteArray& input, int count);
QByteArray JoinParts(const QByteArrayList& parts);
