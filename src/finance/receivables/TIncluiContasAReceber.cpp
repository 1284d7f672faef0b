#include "finance/receivables/TIncluiContasAReceber.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "users/LoggedUser.h"

namespace kv::finance::receivables {

void TIncluiContasAReceber::preencherTitulo(QVariantMap& t) const
{
    t.insert(QStringLiteral("CFCODIGO"), Cliente);
    t.insert(QStringLiteral("CECODEMP"), empresaDoTitulo());
    t.insert(QStringLiteral("DE_REGISTRO"), CentroCusto);
    t.insert(QStringLiteral("CT_REGISTRO"), Conta);
    t.insert(QStringLiteral("TP_REGISTRO"), Tipo);
    t.insert(QStringLiteral("TI_DTAEMISSAO"), data(DataEmissao));
    t.insert(QStringLiteral("TI_DTAVENCIMENTO"), data(DataVencimento));
    t.insert(QStringLiteral("TI_DTABAIXA"), dataDeBaixa(DataBaixa));
    t.insert(QStringLiteral("TI_DUPLICATA"), texto(Duplicata));
    t.insert(QStringLiteral("TI_PARCELA"), Parcela);
    t.insert(QStringLiteral("TI_PARCELATOTAL"), TotalParcelas);
    t.insert(QStringLiteral("TI_OBSERVACAO1"), texto(Observacao1));
    t.insert(QStringLiteral("TI_OBSERVACAO2"), texto(Observacao2));
    t.insert(QStringLiteral("TI_OBSERVACAO3"), texto(Observacao3));
    t.insert(QStringLiteral("TI_OBSERVACAO4"), texto(Observacao4));
    t.insert(QStringLiteral("TI_PORTADOR"), texto(Portador));
    t.insert(QStringLiteral("TI_VLRTITULO"), QVariant::fromValue(ValorTitulo));
    t.insert(QStringLiteral("TI_VLRTOTAL"), QVariant::fromValue(ValorTotal));
    t.insert(QStringLiteral("TI_VLRORIGINAL"), QVariant::fromValue(ValorOriginal));
    t.insert(QStringLiteral("TI_VLRBAIXADO"), QVariant::fromValue(ValorBaixado));
    t.insert(QStringLiteral("TI_PENDENTE"), texto(Pendente));
    t.insert(QStringLiteral("TI_BAIXADO"), texto(Baixado));
    t.insert(QStringLiteral("NF_REGISTRO"), NotaFiscal);
    t.insert(QStringLiteral("PV_REGISTRO"), PedidoVenda);
    t.insert(QStringLiteral("SA_REGISTRO"), SaidaAvulsa);
    t.insert(QStringLiteral("FLG_ANTECIPACAO"), texto(Antecipacao));
    t.insert(QStringLiteral("FLG_UTILIZACAO"), texto(Utilizacao));
    t.insert(QStringLiteral("TI_REGISTROPAI"), TituloPai);
    t.insert(QStringLiteral("TI_REGISTROPAISALDO"), TituloPaiSaldo);
    if (Utilizacao == QLatin1String("S"))
        t.insert(QStringLiteral("US_REGISTRO_BAIXA"), users::loggedUser().id());
    if (!Aviso.trimmed().isEmpty())
        t.insert(QStringLiteral("TI_AVISO"), Aviso);
}

void TIncluiContasAReceber::preencherItem(QVariantMap& linha) const
{
    linha.insert(QStringLiteral("IT_RECEITA"), texto(ItemReceita));
    linha.insert(QStringLiteral("RE_REGISTRO"), ItemRegistroReceita);
    linha.insert(QStringLiteral("IT_VLRIPI"), QVariant::fromValue(ItemValorIPI));
}

void TIncluiContasAReceber::limparItem()
{
    ItemReceita.clear();
    ItemRegistroReceita = 0;
}

void TIncluiContasAReceber::ajustarAntesDeGravar(QVariantMap& t)
{
    if (TipoBaixa > 0)
        t.insert(QStringLiteral("TP_REGISTRO"), TipoBaixa);
}

void TIncluiContasAReceber::chamarBaixa()
{
    db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_BAIXA"));
    sp.setParam(QStringLiteral("EMPRESA"), empresaDoTitulo());
    sp.setParam(QStringLiteral("TITULO"), Titulo);
    sp.setParam(QStringLiteral("DATAPAGAMENTO"), data(DataVencimento));
    sp.setParam(QStringLiteral("DATACOMPENSACAO"), data(DataVencimento));
    sp.setParam(QStringLiteral("VALORBAIXADO"), ValorTitulo);
    sp.setParam(QStringLiteral("VALORTITULO"), ValorTitulo);
    sp.setParam(QStringLiteral("VALORJUROS"), Decimal());
    sp.setParam(QStringLiteral("VALORMULTA"), Decimal());
    sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
    sp.setParam(QStringLiteral("VALORDESCONTO"), Decimal());
    sp.setParam(QStringLiteral("CONTA"), ContaBaixa);
    sp.setParam(QStringLiteral("TIPO"), CodigoTipoBaixa);
    sp.setParam(QStringLiteral("AVISO"), QString());
    sp.setParam(QStringLiteral("TP_REGISTRO"), TipoBaixa);
    sp.setParam(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
    sp.setParam(QStringLiteral("HISTORICO"), QString());
    sp.execute();
}

void TIncluiContasAReceber::tomarDaLinha(const db::DataSet& titulo)
{
    ContaBaixa = titulo.value(QStringLiteral("CT_REGISTRO")).toInt();
}

}  // namespace kv::finance::receivables
