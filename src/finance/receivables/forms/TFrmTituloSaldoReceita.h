#pragma once

#include "finance/titles/forms/RemainderTitlesWindow.h"

#include <memory>

namespace Ui {
class TFrmTituloSaldoReceita;
}

namespace kv::finance::receivables {

// "Novos Títulos do Saldo de Receitas": the remainder titles of a shortfall,
// each a copy of the settled title with its own due date and revenue lines,
// each proposed with its share of what is still to be written.
class TFrmTituloSaldoReceita : public titles::RemainderTitlesWindow {
    Q_OBJECT
public:
    explicit TFrmTituloSaldoReceita(QWidget* parent = nullptr);
    ~TFrmTituloSaldoReceita() override;

    Ui::TFrmTituloSaldoReceita* ui() const { return ui_.get(); }

    int TituloOrigem = 0;
    int& Lancados{lancados_};

protected:
    Titulo novoTitulo() override;
    QString verificar(const Titulo& titulo, QString* campo) override;
    void gravar(Titulo& titulo) override;
    void excluir(int registro) override;
    Decimal restante(const Decimal& saldo, const Decimal& totalLancado) const override;
    Codigo verificarCodigo(const QString& digitado) override;

private:
    std::unique_ptr<Ui::TFrmTituloSaldoReceita> ui_;
};

}  // namespace kv::finance::receivables
