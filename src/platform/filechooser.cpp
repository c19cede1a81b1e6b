/*
 * Shows Qt's own file dialogs for opening, saving and picking a folder, or hands the request to a
 * hook when one is set. Each public chooser packs its arguments into a FileChoice for kies and
 * then adjusts the returned path. A save name without an extension gets the default one; an open
 * name gets it only when the bare name is missing and the extended one exists. Filters in the
 * program's "caption|patterns" form are converted by qtNameFilter.
 */
#include "platform/filechooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace lumetra {

namespace {

// A function-local static, so the hook is created on first use and shared by every call; an empty
// std::function means no hook.
FileChooserHook& hook() {
    static FileChooserHook h;
    return h;
}

QString metExtensie(const QString& pad, const QString& suffix) {
    // A path that already has any suffix is kept: "rapport" with "a" becomes "rapport.a", while
    // "rapport.txt" stays as it is.
    if (pad.isEmpty() || suffix.isEmpty() || !QFileInfo(pad).suffix().isEmpty()) return pad;
    return pad + QLatin1Char('.') + suffix;
}

// Open: a typed name that does not exist may be meant with the extension.
QString openMetExtensie(const QString& pad, const QString& suffix) {
    // "plan" becomes "plan.a" only when "plan" is missing and "plan.a" exists; otherwise the path
    // is returned as typed.
    if (pad.isEmpty() || QFileInfo::exists(pad)) return pad;
    const QString met = metExtensie(pad, suffix);
    return QFileInfo::exists(met) ? met : pad;
}

QString kies(QWidget* parent, const FileChoice& keuze) {
    // With a hook set, no dialog is created and the parent is not used.
    if (hook()) return hook()(keuze);
    QFileDialog d(parent);
    d.setOption(QFileDialog::DontUseNativeDialog);
    if (!keuze.caption.isEmpty()) d.setWindowTitle(keuze.caption);
    const QFileInfo start(keuze.start);
    if (keuze.kind == FileChoice::Folder) {
        // For folders, the filter and the default suffix are not applied.
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        if (!keuze.start.isEmpty()) d.setDirectory(keuze.start);
    } else {
        d.setNameFilter(qtNameFilter(keuze.filter));
        d.setDefaultSuffix(keuze.defaultSuffix);
        if (keuze.kind == FileChoice::Save) {
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.setFileMode(QFileDialog::AnyFile);
        } else {
            d.setFileMode(QFileDialog::ExistingFile);
        }
        if (!keuze.start.isEmpty()) {
            // A start naming a file opens its folder and preselects the name; a start naming a
            // folder opens that folder's parent.
            d.setDirectory(start.absolutePath());
            if (!start.isDir()) d.selectFile(start.fileName());
        }
    }
    // A cancelled dialog gives an empty path, which both extension helpers return unchanged.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
}

} // namespace

void setFileChooserHook(FileChooserHook h) {
    hook() = std::move(h);
}

QString qtNameFilter(const QString& filter) {
    const QStringList delen = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken two at a time, so a trailing caption without patterns is dropped:
    // "A(*.a)|*.a; *.b|B|*.b" gives "A (*.a *.b);;B (*.b)".
    for (int i = 0; i + 1 < delen.size(); i += 2) {
        QString titel = delen[i];
        // The caption often names its patterns already; Qt reads the
        // patterns from the last parentheses, so they are written once.
        titel.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        QStringList patronen;
        // Empty or blank patterns left by stray semicolons are skipped.
        for (const QString& p : delen[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!p.trimmed().isEmpty()) patronen << p.trimmed();
        filters << titel.trimmed() + QStringLiteral(" (") + patronen.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString chooseOpenFile(QWidget* parent, const QString& start, const QString& filter,
                       const QString& defaultSuffix, const QString& caption) {
    const QString pad = kies(parent, {FileChoice::Open, start, filter, defaultSuffix, caption});
    return openMetExtensie(pad, defaultSuffix);
}

QString chooseSaveFile(QWidget* parent, const QString& start, const QString& filter,
                       const QString& defaultSuffix, const QString& caption) {
    const QString pad = kies(parent, {FileChoice::Save, start, filter, defaultSuffix, caption});
    return metExtensie(pad, defaultSuffix);
}

QString chooseFolder(QWidget* parent, const QString& start) {
    return kies(parent, {FileChoice::Folder, start, QString(), QString()});
}

} // namespace lumetra
