/*
 * Adds the receivable side to the shared title writer: the client and sales columns, the revenue
 * columns of a line, and the settlement call. The base class drives everything here through its
 * virtual methods, first to fill the title and line maps, then to adjust the title just before it
 * is written, and last to settle it.
 */
#include "finance/receivables/TIncluiContasAReceber.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "users/LoggedUser.h"

namespace kv::finance::receivables {

void TIncluiContasAReceber::preencherTitulo(QVariantMap& t) const
{
    preencherComuns(t);
    t.insert(QStringLiteral("CFCODIGO"), Cliente);
    t.insert(QStringLiteral("PV_REGISTRO"), PedidoVenda);
    t.insert(QStringLiteral("SA_REGISTRO"), SaidaAvulsa);
    // A blank notice is left out of the map instead of being written as null, so an update does
    // not touch the stored one.
    if (!Aviso.trimmed().isEmpty())
        t.insert(QStringLiteral("TI_AVISO"), Aviso);
}

void TIncluiContasAReceber::preencherItem(QVariantMap& linha) const
{
    linha.insert(QStringLiteral("IT_RECEITA"), texto(ItemReceita));
    linha.insert(QStringLiteral("RE_REGISTRO"), ItemRegistroReceita);
    linha.insert(QStringLiteral("IT_VLRIPI"), QVariant::fromValue(ItemValorIPI));
    // Without a valid date or a flag the column is not named in the insert, which leaves its value
    // to the database.
    if (ItemVencimentoOriginal.isValid())
        linha.insert(QStringLiteral("IT_VCTORIGINAL"), ItemVencimentoOriginal);
    if (!ItemBaixa.isEmpty())
        linha.insert(QStringLiteral("IT_BAIXA"), ItemBaixa);
}

// ItemValorIPI is deliberately not cleared and carries over to the next line, so a line with
// another amount must set it again.
void TIncluiContasAReceber::limparItem()
{
    ItemReceita.clear();
    ItemRegistroReceita = 0;
    ItemVencimentoOriginal = QDate();
    ItemBaixa.clear();
}

// A settlement type above 0 replaces the title's own type. Gravar calls this before it reads
// TP_REGISTRO back into TipoBaixa, so the row and the settlement carry the same type.
void TIncluiContasAReceber::ajustarAntesDeGravar(QVariantMap& t)
{
    if (TipoBaixa > 0)
        t.insert(QStringLiteral("TP_REGISTRO"), TipoBaixa);
}

// Settles the title in full, with the due date as both payment and clearing date and no interest,
// fine, correction or discount. Titulo, DataVencimento and ValorTitulo must already describe the
// title, and ContaBaixa the account.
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

// The settlement uses ContaBaixa instead of Conta, so it has to be taken from the row separately.
void TIncluiContasAReceber::tomarDaLinha(const db::DataSet& titulo)
{
    ContaBaixa = titulo.value(QStringLiteral("CT_REGISTRO")).toInt();
}

}  // namespace kv::finance::receivables
