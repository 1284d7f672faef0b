#pragma once

#include "finance/payables/PayableRemainderTitles.h"
#include "platform/Decimal.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmTituloSaldoDespesa;
}

namespace kv::finance::payables {

// "Novos Títulos do Saldo de Despesa": the user writes the remainder titles
// of a shortfall one by one, each a copy of the paid title with its own due
// date and expense lines, up to the count asked, until they add up to the
// remainder to the cent. The titles are written inside the open unit of
// work; cancelling leaves them to its rollback.
class TFrmTituloSaldoDespesa : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTituloSaldoDespesa(QWidget* parent = nullptr);
    ~TFrmTituloSaldoDespesa() override;

    Ui::TFrmTituloSaldoDespesa* ui() const { return ui_.get(); }

    int TituloRegistro = 0;
    int Quantidade = 0;
    Decimal Saldo;
    int QuantidadeLancada = 0;
    Decimal TotalLancado;
    bool Confirmado = false;

    // Counters and totals from nothing, the list empty, the first title
    // started with the whole remainder on its current line.
    void iniciar();
    // The titles written so far, in the list's order.
    const QList<PayableRemainderTitles::Titulo>& lancados() const { return escritos_; }

public slots:
    void BtnIncluirClick();
    void BtnEditarClick();
    void BtnExcluirClick();
    void BtnGravarClick();
    void BtnCancelarClick();
    void GrdTitulosClick(int linha);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrar(const PayableRemainderTitles::Titulo& t);
    bool lerTela(PayableRemainderTitles::Titulo& t);
    void atualizarTotais();
    void atualizarTotalTitulo();
    void atualizarLista();
    void habilitar();
    void pesquisarDespesa();

    std::unique_ptr<Ui::TFrmTituloSaldoDespesa> ui_;
    QList<PayableRemainderTitles::Titulo> escritos_;
    PayableRemainderTitles::Titulo atual_;
    int indiceAtual_ = -1;  // the listed title shown, -1 for a new one
    bool editando_ = false;
};

}  // namespace kv::finance::payables
