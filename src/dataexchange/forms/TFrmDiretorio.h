#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace kv::dataexchange {

// "Diretório": a folder list over a drive list. "OK" closes it confirmed,
// "Cancel" not; the caller reads the chosen folder when it was confirmed.
class TFrmDiretorio : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDiretorio(QWidget* parent = nullptr, const QString& inicial = {});

    bool confirmado() const { return confirmado_; }
    QString pasta() const;
    void setPasta(const QString& pasta);

private:
    QTreeView* DirectoryListBox = nullptr;
    QComboBox* DriveComboBox = nullptr;
    QFileSystemModel* modelo_ = nullptr;
    bool confirmado_ = false;
};

// Runs the picker modally from `inicial`; the chosen folder, or empty when
// it was cancelled.
QString EscolherDiretorio(QWidget* parent, const QString& inicial);

}  // namespace kv::dataexchange
