#pragma once

#include "finance/titles/forms/RemainderTitlesWindow.h"

#include <memory>

namespace Ui {
class TFrmTituloSaldoDespesa;
}

namespace kv::finance::payables {

// "Novos Títulos do Saldo de Despesa": the remainder titles of a shortfall,
// each a copy of the paid title with its own due date and expense lines, the
// whole remainder proposed on the first title's current line. F2 on a line's
// code searches the expense plan; the running total of the title being
// written is shown.
class TFrmTituloSaldoDespesa : public titles::RemainderTitlesWindow {
    Q_OBJECT
public:
    explicit TFrmTituloSaldoDespesa(QWidget* parent = nullptr);
    ~TFrmTituloSaldoDespesa() override;

    Ui::TFrmTituloSaldoDespesa* ui() const { return ui_.get(); }

    int TituloRegistro = 0;
    int& QuantidadeLancada{lancados_};

protected:
    Titulo novoTitulo() override;
    bool prepararPrimeiro(Titulo& titulo) override;
    QString verificar(const Titulo& titulo, QString* campo) override;
    void gravar(Titulo& titulo) override;
    void excluir(int registro) override;
    Decimal restante(const Decimal& saldo, const Decimal& totalLancado) const override;
    Codigo verificarCodigo(const QString& digitado) override;
    QString pesquisarCodigo() override;

private:
    std::unique_ptr<Ui::TFrmTituloSaldoDespesa> ui_;
};

}  // namespace kv::finance::payables
