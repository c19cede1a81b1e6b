#pragma once
// Headless pictures of graphs for scripts and worksheets:
//   lumetra --export OUT [--size WxH] [--x-range A:B] [--y-range C:D]
//           (DOCUMENT | --formula TEXT [--formula TEXT]...)
// Needs a QGuiApplication (any platform; the offscreen one will do).
#include <QStringList>
#include <QTextStream>

namespace lumetra {

// Whether the arguments (without the program name) ask for an export.
bool isexportopdracht(const QStringList& args);

// Runs the export; 0 on success, else 1 with a Dutch message on `fout` and
// the output file untouched.
int runExportCli(const QStringList& args, QTextStream& fout);

} // namespace lumetra
