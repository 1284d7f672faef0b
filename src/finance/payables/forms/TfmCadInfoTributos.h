#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::db {
class DataSet;
}

namespace kv::finance::payables {

// "Informações de Tributos": the tax-form data of a payable title whose
// type pays a tax form (DARF, GPS, GARE). Its edits write straight into
// the title row it is given; only the panels of the payment kind show.
class TfmCadInfoTributos : public QDialog {
    Q_OBJECT
public:
    explicit TfmCadInfoTributos(db::DataSet* titulo, QWidget* parent = nullptr);

    int TipoPagamento = 0;  // TIPOS.TP_PAGAMENTO: 4, 5, 6 or 9

    QFrame* pnlCodigo = nullptr;
    QLabel* lbCodigo = nullptr;
    QLineEdit* DBEdit1 = nullptr;  // CODPAGTODARF
    QFrame* pnlCompetencia = nullptr;
    QLineEdit* edCompetencia = nullptr;
    QFrame* pnlReferencia = nullptr;
    QLineEdit* edReferencia = nullptr;
    QFrame* pnlApuracao = nullptr;
    QLineEdit* edApuracao = nullptr;
    QFrame* pnlDividaAtiva = nullptr;
    QLineEdit* edDividaAtiva = nullptr;
    QFrame* pnlNotificacao = nullptr;
    QLineEdit* edNotificacao = nullptr;
    QPushButton* BtnGravar = nullptr;

public slots:
    void FormShow();
    void BtnGravarClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kv::finance::payables
