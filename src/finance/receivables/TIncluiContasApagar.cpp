/*
 * Adds the payable side to the shared title writer: supplier, cheque and tax columns, expense
 * lines, the cost-centre split and the settlement call. The base class calls these methods while
 * it prepares, writes and settles a title. The split runs after the lines are inserted and before
 * any settlement, in the same transaction, so a failure in either undoes the title as well.
 */
#include "finance/receivables/TIncluiContasApagar.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"
#include "users/LoggedUser.h"

#include <algorithm>

namespace kv::finance::receivables {

Decimal TIncluiContasApagar::Percentual(const Decimal& valorLinha, const Decimal& parte)
{
    if (valorLinha.isZero())
        return Decimal();
    return (parte * 100).divided(valorLinha, 2);
}

// An instalment count below 1 is treated as 1. Each share is rounded alone: 100.00 over three
// instalments gives 33.33 each time, 99.99 in all.
Decimal TIncluiContasApagar::ParteDaParcela(const Decimal& valorLinhaDocumento, int parcelas)
{
    return arredondarCentavos(valorLinhaDocumento.divided(Decimal(std::max(parcelas, 1)), 10));
}

void TIncluiContasApagar::preencherTitulo(QVariantMap& t) const
{
    preencherComuns(t);
    t.insert(QStringLiteral("CFCODIGO"), Fornecedor);
    t.insert(QStringLiteral("TI_CHEQUE"), texto(Cheque));
    t.insert(QStringLiteral("OC_REGISTRO"), OrdemCompra);
    t.insert(QStringLiteral("EN_REGISTRO"), EntradaAvulsa);
    t.insert(QStringLiteral("FLG_TIPO_GUIAS"), texto(TipoGuias));
    t.insert(QStringLiteral("IP_COD_RECOLHIMENTO"), texto(CodigoRecolhimento));
}

void TIncluiContasApagar::preencherItem(QVariantMap& linha) const
{
    linha.insert(QStringLiteral("IT_RECEITA"), texto(ItemDespesa));
    linha.insert(QStringLiteral("DS_REGISTRO"), ItemRegistroDespesa);
    linha.insert(QStringLiteral("RETENCAO"), texto(ItemRetencao));
    // Zero means no tax and no source line here, and is stored as null so that it is not taken for
    // a key.
    linha.insert(QStringLiteral("IP_REGISTRO"), ItemImposto != 0 ? QVariant(ItemImposto) : QVariant());
    linha.insert(QStringLiteral("IT_REGISTRO_ORIGEM"), ItemOrigem != 0 ? QVariant(ItemOrigem) : QVariant());
}

// Clearing the texts makes them null strings, which texto() turns into database nulls, so a line
// that does not set them inherits nothing from the one before.
void TIncluiContasApagar::limparItem()
{
    ItemDespesa.clear();
    ItemRegistroDespesa = 0;
    ItemRetencao.clear();
    ItemImposto = 0;
    ItemOrigem = 0;
}

// The base writes 'S' for generated titles and otherwise leaves the column out; this fills in the
// 'N', so a payable always states one or the other.
void TIncluiContasApagar::ajustarAntesDeGravar(QVariantMap& t)
{
    if (!GeradoAutomaticamente)
        t.insert(QStringLiteral("TI_GERADOAUTO"), QStringLiteral("N"));
}

// Relies on Gravar having put TI_REGISTRO into each line of itens_ before the call. Without lines
// or split entries it returns early, so no empty key block is requested.
void TIncluiContasApagar::depoisDosItens()
{
    if (!Ratear || itens_.isEmpty() || Rateios.isEmpty())
        return;
    // Every split row of the title takes its key from one block reserved at
    // once, in the order the rows are written.
    db::StoredProcedure gerador(QStringLiteral("SP_GEN_RATEIOCENTROCUSTO_BLOCO"));
    // The size of the block must match the rows written by the two loops below: 2 title lines and
    // 3 document lines take 6 keys, so a first key of 501 is used up to 506.
    gerador.setParam(QStringLiteral("QUANTOS"), int(itens_.size() * Rateios.size()));
    gerador.execute();
    int chave = gerador.output(QStringLiteral("PRIMEIRO")).asInteger();
    for (const QVariantMap& linha : itens_) {
        const Decimal valorLinha = linha.value(QStringLiteral("IT_VLRTOTAL")).value<Decimal>();
        for (const Rateio& r : Rateios) {
            // The share depends only on the document line and the instalment count; the title line
            // affects just the percentage. A document line of 120.00 over 3 instalments is worth
            // 40.00, which is 40.00 percent of a title line of 100.00.
            const Decimal parte = ParteDaParcela(r.IT_VLRTOTAL, TotalParcelas);
            inserirLinha(QStringLiteral("RATEIOCENTROCUSTO"),
                         {{QStringLiteral("RCC_REGISTRO"), chave++},
                          {QStringLiteral("CECODEMP"), empresaDoTitulo()},
                          {QStringLiteral("TI_REGISTRO"), linha.value(QStringLiteral("TI_REGISTRO"))},
                          {QStringLiteral("IT_REGISTRO"), linha.value(QStringLiteral("IT_REGISTRO"))},
                          {QStringLiteral("DE_REGISTRO"), DepartamentoDoItem(r.IT_NUMERO)},
                          {QStringLiteral("RCC_PERCRAT"), QVariant::fromValue(Percentual(valorLinha, parte))},
                          {QStringLiteral("RCC_VALOR"), QVariant::fromValue(parte)}});
        }
    }
}

// Settles the full title value on the due date, without interest, fine, correction or discount.
// Unlike the receivable settlement it uses the title's own Conta, and it passes the cheque along.
void TIncluiContasApagar::chamarBaixa()
{
    db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_BAIXA"));
    sp.setParam(QStringLiteral("EMPRESA"), empresaDoTitulo());
    sp.setParam(QStringLiteral("TITULO"), Titulo);
    sp.setParam(QStringLiteral("DATAPAGAMENTO"), data(DataVencimento));
    sp.setParam(QStringLiteral("VALORBAIXADO"), ValorTitulo);
    sp.setParam(QStringLiteral("VALORTITULO"), ValorTitulo);
    sp.setParam(QStringLiteral("VALORJUROS"), Decimal());
    sp.setParam(QStringLiteral("VALORMULTA"), Decimal());
    sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
    sp.setParam(QStringLiteral("VALORDESCONTO"), Decimal());
    sp.setParam(QStringLiteral("CONTA"), Conta);
    sp.setParam(QStringLiteral("CHEQUE"), Cheque);
    sp.setParam(QStringLiteral("TP_REGISTRO"), TipoBaixa);
    sp.setParam(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
    sp.setParam(QStringLiteral("HISTORICO"), QString());
    sp.setParam(QStringLiteral("DT_APURACAO_REC"), QVariant());
    sp.execute();
}

// The cheque goes to the settlement procedure, so it must come from the title being settled and
// not from one handled earlier.
void TIncluiContasApagar::tomarDaLinha(const db::DataSet& titulo)
{
    Cheque = titulo.value(QStringLiteral("TI_CHEQUE")).toString();
}

// Moves to the first row before ProcessarBaixa reads the title, whereas the base version leaves
// the data set where the caller put it.
void TIncluiContasApagar::posicionar(db::DataSet& titulo) const
{
    titulo.first();
}

}  // namespace kv::finance::receivables
