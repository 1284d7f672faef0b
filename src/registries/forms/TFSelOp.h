#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace kv::registries {

// "Selecione a opção": a tool window with one list; OK (or a double click on
// a line) closes it with the list's selected line.
class TFSelOp : public QDialog {
    Q_OBJECT
public:
    explicit TFSelOp(const QStringList& linhas, QWidget* parent = nullptr);

    QListWidget* LisOP = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancelar = nullptr;

    // The selected line; empty when none is.
    QString escolhida() const;
};

}  // namespace kv::registries
