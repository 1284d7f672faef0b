/*
 * Offers a folder chooser and a search among the application's own top-level windows. The folder
 * routine changes the caller's string only after a confirmed choice has proved to be a directory,
 * and the development environment test is just the window search with a fixed class and title.
 */
#include "ui/forms/FolderAndWindowRoutines.h"

#include "platform/gui/ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace kv::ui {

bool SelecionarPasta(QWidget* janela, QString& pasta, const QString& titulo)
{
    QFileDialog dialog(janela, titulo);
    dialog.setObjectName(QStringLiteral("SelecionarPasta"));
    // The program's own dialog, so that it behaves alike everywhere and can be driven.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The empty case is tested first because QDir takes an empty path as the current directory,
    // which would exist and hide the desktop fallback.
    dialog.setDirectory(!pasta.isEmpty() && QDir(pasta).exists()
                            ? pasta
                            : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (ModalRunner::exec(dialog) != QDialog::Accepted)
        return false;
    const QStringList escolhidas = dialog.selectedFiles();
    if (escolhidas.isEmpty() || !QFileInfo(escolhidas.first()).isDir())
        return false;
    // Qt returns paths with forward slashes; on Windows they become backslashes here.
    pasta = QDir::toNativeSeparators(escolhidas.first());
    return true;
}

bool JanelaExiste(const QString& classe, const QString& titulo)
{
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        // The class as its own code names it, without the namespace.
        const QString nome =
            QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        // Both must match exactly, case included; a class reported as "kv::ui::Janela" is compared
        // as "Janela".
        if (nome == classe && w->windowTitle() == titulo)
            return true;
    }
    return false;
}

bool IdeEmExecucao()
{
    return JanelaExiste(QStringLiteral("TPropertyInspector"), QStringLiteral("Object Inspector"));
}

}  // namespace kv::ui
