#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace kv::dataexchange {

// "Diretório": the folder picker of the data-exchange windows. A folder
// list fills the form, a drive list tied to it below, "OK" and "Cancel".
// The caller runs it modally and, when it was confirmed, reads its folder.
class TFrmDiretorio : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDiretorio(const QString& inicial, QWidget* parent = nullptr);

    // Set by "OK" only; clear at creation and after "Cancel".
    bool confirmado() const { return confirmado_; }
    // The folder chosen in the list.
    QString pasta() const;
    void selecionar(const QString& pasta);

    // Runs the picker over `inicial`: its folder when confirmed, else empty.
    static QString escolher(QWidget* owner, const QString& inicial);

private:
    QFileSystemModel* modelo_ = nullptr;
    QTreeView* DirectoryListBox1 = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    bool confirmado_ = false;
};

}  // namespace kv::dataexchange
