#pragma once
// Open, save and folder dialogs. Filters are written as the program's
// dialogs name them, "Caption(*.a)|*.a; *.b", pairs of a caption and its
// patterns separated by "|". A name chosen without an extension gets the
// default one.
#include <QString>
#include <functional>

class QWidget;

namespace lumetra {

struct FileChoice {
    enum Kind { Open, Save, Folder };
    Kind kind = Open;
    QString start; // the file or folder the dialog starts at
    QString filter;
    QString defaultSuffix; // without the dot
    QString caption;       // the dialog's title; empty for the usual one
};

// Each returns the chosen path, or an empty text when the user cancelled.
QString chooseOpenFile(QWidget* parent, const QString& start, const QString& filter,
                       const QString& defaultSuffix, const QString& caption = {});
// Asks before overwriting an existing file.
QString chooseSaveFile(QWidget* parent, const QString& start, const QString& filter,
                       const QString& defaultSuffix, const QString& caption = {});
// The dialog can also make a new folder.
QString chooseFolder(QWidget* parent, const QString& start);

// Tests choose through this: while a hook is set it is called instead of
// showing a dialog, and what it returns is taken as the user's choice.
using FileChooserHook = std::function<QString(const FileChoice&)>;
void setFileChooserHook(FileChooserHook hook);

// "Caption(*.a)|*.a; *.b" as a Qt name filter: "Caption (*.a *.b)".
QString qtNameFilter(const QString& filter);

} // namespace lumetra
