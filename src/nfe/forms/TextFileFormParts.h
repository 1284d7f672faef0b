#pragma once

#include <QWidget>

class QBoxLayout;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::nfe {

// The pieces the text-file generation windows share.

// The target folder of a text-file generation: the folder's path, typed or
// picked with "...", starting at the program's working folder.
class TargetFolder : public QWidget {
    Q_OBJECT
public:
    explicit TargetFolder(QWidget* parent = nullptr);
    QLineEdit* edicao() const { return pasta_; }

private:
    QLineEdit* pasta_;
};

// The heading of a generation window, in a larger bold font.
QLabel* boldHeading(const QString& texto, QWidget* pai);

// The bottom bar of a generation window: "&Gerar" (`btnGerarRPS`, returned)
// and "&Cancelar", which closes the dialog.
QPushButton* generateCancelBar(QDialog& dialogo, QBoxLayout& coluna);

// The bottom bar of the NF-e dialogs: "&Ok" (`btnOk`, returned) and "&Sair"
// (`btnSair`, in `sair`), which accepts the dialog.
QPushButton* okExitBar(QDialog& dialogo, QBoxLayout& coluna, QPushButton*& sair);

}  // namespace kv::nfe
