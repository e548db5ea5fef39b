// The program as a process of its own, built with a probe (probe/Probe.cpp) that reports on its standard output what
// its parent benchmark asks of it through KELVANE_PROBE.
#pragma once

#include "engine/DatabaseFiles.h"

#include <QProcess>
#include <QStringList>

/// Where a process runs: the benchmark's own platform, or a screen named by its display.
struct Screen {
    QString display;
};

/// A program built beside the benchmark.
QString BenchProgram(const char* name);

/// Makes a copy of the large sample that opens with the daily planner, the one view that its user left open, and
/// returns the program's arguments for it. A network database would first ask for a login, which the probe answers.
QStringList PrepareProgram(DatabaseKind kind);

void StartProcess(QProcess& process, const QString& program, const QStringList& arguments, const QByteArray& probe,
                  const Screen& screen = {});

/// Waits for the line that begins with `what`, and returns the number on it.
double WaitForLine(QProcess& process, const QByteArray& what);
