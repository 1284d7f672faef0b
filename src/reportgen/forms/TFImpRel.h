#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv::reportgen {

// "Importação de relatório e formulários": brings XML definition files into
// the database under a kind, and deletes stored definitions.
class TFImpRel : public QWidget {
    Q_OBJECT
public:
    explicit TFImpRel(QWidget* parent = nullptr);

    // "E", "N" or "R" as the radio group stands.
    QString tipo() const;
    void carregarLista();

    QTabWidget* Paginas;
    QRadioButton* RbEtiquetas;
    QRadioButton* RbNotaFiscal;
    QRadioButton* RbRelatorios;
    QLineEdit* EdCaminho;
    QPushButton* BtCaminho;
    QComboBox* CbRelatorio;
    QPushButton* BtAcao;
    QPushButton* BtCancelar;

public slots:
    void BtAcaoClick();
    void BtCaminhoClick();

private:
    void atualizarAcao();
};

}  // namespace kv::reportgen
