#pragma once

#include "sales/OrderInstalments.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv::sales {

// "Parcelas do Pedido ": the instalments a releasing approval opens for an
// order, split by its payment form; the user re-dates them, edits one, marks
// one as settled, and confirms the list with "&OK". Nothing is written here:
// the approval writes the confirmed list with the order in one transaction.
class TfmGeraFinacReceber : public QDialog {
    Q_OBJECT
public:
    explicit TfmGeraFinacReceber(QWidget* parent = nullptr);

    // Keeps the inputs and builds the list; false when the payment form does
    // not exist (the list stays empty).
    bool PrepararParcelas(const OrderInstalmentInput& entrada);
    const QList<OrderInstalment>& parcelas() const { return parcelas_; }
    void definirParcela(int linha, const OrderInstalment& parcela);

    QRadioButton* diario() const { return diario_; }
    QRadioButton* mensal() const { return mensal_; }
    QLineEdit* intervalo() const { return intervalo_; }
    // The suffix style: "Documento /Letra ..." (1000/A) or "Documento/Numero ..." (1000/01);
    // it starts as the company's default and "Reformular datas" applies a change.
    QRadioButton* sufixoLetra() const { return letra_; }
    QRadioButton* sufixoNumero() const { return numero_; }
    QTableWidget* grade() const { return grade_; }
    QPushButton* botaoOk() const { return ok_; }
    QPushButton* botaoCancelar() const { return cancelar_; }

    void BiDatasClick();              // "Reformular datas"
    void DBGrid1DblClick(int linha);  // opens the instalment editor
    void BtnGravarClick();            // "&OK"
    void BtnCancelarClick();

private:
    void RaIntervaloClick();
    void mostrar();

    OrderInstalmentInput entrada_;
    InstalmentRule regra_;
    bool sufixoDefinido_ = false;  // the company's default applied
    QList<OrderInstalment> parcelas_;
    QRadioButton* diario_ = nullptr;
    QRadioButton* mensal_ = nullptr;
    QLineEdit* intervalo_ = nullptr;
    QRadioButton* letra_ = nullptr;
    QRadioButton* numero_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QCheckBox* sufixo_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancelar_ = nullptr;
};

// "Parcela à Receber": one instalment's due date and value, and its
// settlement at once on a type and account of the company.
class TfmParcReceber : public QDialog {
    Q_OBJECT
public:
    TfmParcReceber(const OrderInstalment& parcela, const QString& empresa, QWidget* parent = nullptr);
    const OrderInstalment& parcela() const { return parcela_; }

    QLineEdit* vencimento() const { return vencimento_; }
    QLineEdit* valor() const { return valor_; }
    QCheckBox* baixar() const { return baixar_; }
    QLineEdit* tipo() const { return tipo_; }
    QLineEdit* conta() const { return conta_; }

    bool MaTP_REGISTROExit();
    bool EdContaExit();
    // F2 or the search buttons: the company's title types, the bank accounts.
    void SpTipoClick();
    void SpContaClick();
    void BtnGravarClick();

private:
    OrderInstalment parcela_;
    QString empresa_;
    QLineEdit* vencimento_ = nullptr;
    QLineEdit* valor_ = nullptr;
    QCheckBox* baixar_ = nullptr;
    QWidget* grupoBaixa_ = nullptr;
    QLineEdit* tipo_ = nullptr;
    QLineEdit* conta_ = nullptr;
};

}  // namespace kv::sales
