#pragma once

#include "finance/receivables/RemainderTitles.h"
#include "platform/Decimal.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFrmTituloSaldoReceita;
}

namespace kv::finance::receivables {

// "Novos Títulos do Saldo de Receitas": the user writes the remainder titles
// of a shortfall one by one, each a copy of the settled title with its own
// due date and lines, until they add up to the difference. The titles are
// written inside the open unit of work; cancelling leaves them to its
// rollback.
class TFrmTituloSaldoReceita : public QDialog {
    Q_OBJECT
public:
    explicit TFrmTituloSaldoReceita(QWidget* parent = nullptr);
    ~TFrmTituloSaldoReceita() override;

    Ui::TFrmTituloSaldoReceita* ui() const { return ui_.get(); }

    int TituloOrigem = 0;
    int Quantidade = 0;
    int Lancados = 0;
    Decimal Saldo;
    Decimal TotalLancado;
    bool Confirmado = false;

    // Counters and totals from nothing, the list empty, the first title prepared.
    void iniciar();
    // The titles written so far, in the list's order.
    const QList<RemainderTitles::Titulo>& lancados() const { return escritos_; }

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
    void mostrar(const RemainderTitles::Titulo& t);
    bool lerTela(RemainderTitles::Titulo& t);
    void atualizarTotais();
    void atualizarLista();
    void habilitar();

    std::unique_ptr<Ui::TFrmTituloSaldoReceita> ui_;
    QList<RemainderTitles::Titulo> escritos_;
    RemainderTitles::Titulo atual_;
    int indiceAtual_ = -1;  // the listed title shown, -1 for a new one
    bool editando_ = false;
};

}  // namespace kv::finance::receivables
