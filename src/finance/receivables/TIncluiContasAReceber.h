#pragma once

#include "finance/receivables/TitleCreationBase.h"

namespace kv::finance::receivables {

// Writes receivable titles (CLITITULOS) and their revenue lines
// (CLITITITENS) for every module that turns a document into titles, and
// settles them through SP_CLITITULOS_BAIXA. See TitleCreationBase for the
// calling order and the transactions.
class TIncluiContasAReceber : public TitleCreationBase {
public:
    TIncluiContasAReceber() = default;

    int Cliente = 0;      // CFCODIGO
    int PedidoVenda = 0;  // PV_REGISTRO
    QString Aviso;        // TI_AVISO, written only when not blank
    int SaidaAvulsa = 0;  // SA_REGISTRO
    int ContaBaixa = 0;   // CONTA of a settlement

    // Line fields.
    QString ItemReceita;           // IT_RECEITA, six digits
    int ItemRegistroReceita = 0;   // RE_REGISTRO
    Decimal ItemValorIPI;          // IT_VLRIPI, kept between lines
    // IT_VCTORIGINAL and IT_BAIXA, written only when set (the invoice import
    // gives each line its due date and "N").
    QDate ItemVencimentoOriginal;
    QString ItemBaixa;

protected:
    QString tabela() const override { return QStringLiteral("CLITITULOS"); }
    QString tabelaItens() const override { return QStringLiteral("CLITITITENS"); }
    QString procedimentoChave() const override { return QStringLiteral("SP_GENERATOR_CLITITULOS"); }
    QString tipoMovimento() const override { return QStringLiteral("D"); }
    QString origemPendente() const override { return QStringLiteral("CR"); }
    void preencherTitulo(QVariantMap& linha) const override;
    void preencherItem(QVariantMap& linha) const override;
    void limparItem() override;
    void ajustarAntesDeGravar(QVariantMap& linha) override;
    void chamarBaixa() override;
    void tomarDaLinha(const db::DataSet& titulo) override;
};

}  // namespace kv::finance::receivables
