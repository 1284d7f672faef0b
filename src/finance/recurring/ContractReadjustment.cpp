/*
 * Computes new values for recurring contract items and, on request, stores them. calcular reads
 * the selection and hands each item to calcularItem, which applies a percentage, a factor or a
 * currency ratio and ends either in aceitar or in a status saying why nothing changed. processar
 * starts from the same calcular, so the run and the simulation share one computation, then writes
 * the accepted active items one transaction at a time. selecao and bindSelecao belong together: a
 * placeholder added to one must be set in the other.
 */
#include "finance/recurring/ContractReadjustment.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/BrazilianNumber.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/recurring/EconomicIndices.h"
#include "ui/NumberMask.h"

namespace kv::finance::recurring {

namespace {

// The item value column's places.
constexpr int kCasasDoValor = 4;

// "42" becomes "00042" and blank stays blank. Letters, a negative number or one too large for 64
// bits give the fallback.
QString codigoDoCampo(const QString& digitado, const QString& seNaoNumero)
{
    const QString texto = digitado.trimmed();
    if (texto.isEmpty())
        return {};
    bool numero = false;
    const qint64 n = texto.toLongLong(&numero);
    if (!numero || n < 0)
        return seNaoNumero;
    return StrZero(n, 5);
}

QString mesAno(int mes, int ano)
{
    return QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano, 4, 10, QLatin1Char('0'));
}

// Items without a product or an index survive through the left joins, while an item without a
// client is dropped. The text ends in a line break so that callers can append an "order by" or a
// further "and" condition.
QString selecao(bool incluirInativos)
{
    return QStringLiteral("from FIXOS_RECEITAS F\n"
                          "join FIXOS_RECEITAS_ITENS I on I.FR_REGISTRO = F.FR_REGISTRO\n"
                          "join CLIENTES C on C.CFCODIGO = F.CFCODIGO\n"
                          "left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO\n"
                          "left join INDICESECONOMICOS IE on IE.IE_REGISTRO = I.IE_REGISTRO\n"
                          "where I.IT_MES_BASE = :Mes and C.CL_REDUZIDO between :Inicial and :Final and\n"
                          "      C.CL_STATUS = 'A' and F.CECODEMP = :Empresa%1\n")
        .arg(incluirInativos ? QString() : QStringLiteral(" and I.IT_ATIVO_INATIVO = 'S'"));
}

void bindSelecao(db::DataSet& q, const ContractReadjustment::Pedido& p)
{
    q.setParam(QStringLiteral("Mes"), p.mes);
    // A blank code opens the range on its side. The bounds are passed as text, where "42" would
    // sort after "00099", which is why codes need their leading zeros.
    q.setParam(QStringLiteral("Inicial"),
               p.clienteInicial.trimmed().isEmpty() ? QStringLiteral("00001") : p.clienteInicial);
    q.setParam(QStringLiteral("Final"),
               p.clienteFinal.trimmed().isEmpty() ? QStringLiteral("99999") : p.clienteFinal);
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
}

// "Arredondar" to one place: the second decimal decides, the rest is cut.
Decimal arredondadoUmaCasa(const Decimal& v)
{
    // 127.569 is cut to 127.56 and becomes 127.6; 127.549 is cut to 127.54 and becomes 127.5.
    return v.truncated(2).rounded(1);
}

// A computed value that leaves the contract with nothing to bill is not
// taken: the item keeps its value.
void aceitar(ContractReadjustment::Item& it, const Decimal& novo, const Decimal& taxa)
{
    // Set before the check so that a refused item still shows the rate that was tried.
    it.taxa = taxa;
    if (novo <= Decimal()) {
        it.status = QStringLiteral("Reajuste recusado: o novo valor seria ") +
                    ui::formatNumber(novo, QStringLiteral("#,##0.00")) + QLatin1Char('.');
        return;
    }
    it.valorNovo = novo;
    // This flag, not a difference between the two values, is what processar and totaisPorCliente
    // go by.
    it.reajustado = true;
    it.status = QStringLiteral("Reajuste OK.");
}

// A fixed percentage takes precedence and the item's index is then not looked at. Each path either
// calls aceitar or sets a status and returns, leaving valorNovo at the old value calcular put
// there.
void calcularItem(ContractReadjustment::Item& it, const ContractReadjustment::Pedido& p, int indice, int tipo,
                  const QDate& inicio)
{
    const Decimal cem = Decimal::fromUnits(100, 0);
    const Decimal v = it.valorAnterior;
    const QDate primeiroDia(p.ano, p.mes, 1);
    if (p.percentual) {
        // The division keeps ten places so that rounding to the final places happens once, at the
        // end. 123.45 at 3.33 % gives 127.560885, stored as 127.5609, or as 127.6 with arredondar.
        // Only this branch honours arredondar.
        Decimal novo = v + (v * *p.percentual).divided(cem, 10);
        aceitar(it, p.arredondar ? arredondadoUmaCasa(novo) : novo.rounded(kCasasDoValor), *p.percentual);
        return;
    }
    const QString semIndiceNoMes =
        QStringLiteral("Não foi encontrado o índice no dia 01/") + mesAno(p.mes, p.ano);
    // A factor index holds a percentage for the month: 0.5 on a value of 200 gives 201. A factor
    // of zero is accepted, so a positive value stays the same but counts as readjusted.
    if (tipo == EconomicIndices::kFator) {
        const auto f = EconomicIndices::valorNoDia(indice, primeiroDia);
        if (!f) {
            it.status = semIndiceNoMes;
            return;
        }
        aceitar(it, (v + (v * *f).divided(cem, 10)).rounded(kCasasDoValor), *f);
        return;
    }
    const QString dataInicio = inicio.toString(QStringLiteral("dd/MM/yyyy"));
    // Any type other than kFator is treated as a currency price. An item without a valid start
    // date skips the lookup and gets the status below with nothing after the colon.
    const auto c0 = inicio.isValid() ? EconomicIndices::valorNoDia(indice, inicio) : std::nullopt;
    if (!c0) {
        it.status = QStringLiteral("Não foi encontrado na moeda o dia do inicio: ") + dataInicio;
        return;
    }
    // A zero price on the start day gives no ratio to readjust by.
    if (c0->isZero()) {
        it.status = QStringLiteral("Valor da moeda igual a zero no dia do inicio: ") + dataInicio;
        return;
    }
    const auto c1 = EconomicIndices::valorNoDia(indice, primeiroDia);
    if (!c1) {
        it.status = semIndiceNoMes;
        return;
    }
    // A zero price in the base month would wipe the contract out.
    if (c1->isZero()) {
        // aceitar is not reached on this path, so the rate column is filled here.
        it.taxa = *c1;
        it.status = QStringLiteral("Valor da moeda igual a zero no dia 01/") + mesAno(p.mes, p.ano);
        return;
    }
    // Scales the value by the price ratio, multiplying first so that only the division rounds. A
    // value of 500 with a price of 2 at the start and 2.5 now gives 1250 / 2 = 625. The rate shown
    // is the price 2.5, not the 25 % rise.
    aceitar(it, (*c1 * v).divided(*c0, kCasasDoValor), *c1);
}

}  // namespace

QString ContractReadjustment::codigoInicial(const QString& digitado)
{
    return codigoDoCampo(digitado, QStringLiteral("00001"));
}

QString ContractReadjustment::codigoFinal(const QString& digitado)
{
    return codigoDoCampo(digitado, QStringLiteral("99999"));
}

std::optional<Decimal> ContractReadjustment::lerPercentual(const QString& digitado)
{
    QString t = digitado.trimmed();
    t.replace(QChar(0x2212), QLatin1Char('-'));  // the typographic minus
    // Only one trailing percent sign is removed, and only after trimming, so that blanks typed
    // behind it do not hide it.
    if (t.endsWith(QLatin1Char('%')))
        t.chop(1);
    const std::optional<QString> numero = db::BrazilianNumber::parse(t);
    if (!numero)
        return std::nullopt;
    try {
        return Decimal::fromString(*numero);
    } catch (const std::exception&) {
        // A number that cannot be converted ends up like text that is no number, so callers have a
        // single failure to handle.
        return std::nullopt;
    }
}

QString ContractReadjustment::recusaPercentual(const QString& campo, const QString& digitado)
{
    const std::optional<Decimal> p = lerPercentual(digitado);
    if (!p)
        return campo + QStringLiteral(": \"") + digitado.trimmed() +
               QStringLiteral("\" não é um percentual válido. Informe-o como 5 ou 3,33.");
    // Exactly -100 % is refused because it leaves zero. -99.99 % passes here, yet aceitar may
    // still refuse an item: 100 becomes 0.01, which arredondar turns into 0.
    if (*p <= Decimal::fromUnits(-100, 0))
        return campo + QStringLiteral(": ") + ui::formatNumber(*p, QStringLiteral("#,##0.00")) +
               QStringLiteral(" % zeraria ou tornaria negativos os valores dos contratos.");
    return {};
}

QString ContractReadjustment::perguntaJaReajustados(int mes, int ano)
{
    return QStringLiteral("Existem itens já reajustados em %1. Reajustar novamente?").arg(mesAno(mes, ano));
}

QList<ContractReadjustment::Item> ContractReadjustment::calcular(const Pedido& pedido)
{
    // The client comes first in the order because totaisPorCliente starts a new total whenever the
    // client changes.
    db::DataSet q(
        QStringLiteral("select F.FR_REGISTRO, I.IT_REGISTRO, F.CFCODIGO, C.CL_REDUZIDO, C.CL_RAZAO,\n"
                       "       P.PR_DESCRICAO, I.IT_VALOR, I.IE_REGISTRO, IE.IE_TIPO, I.IT_DATA_INICIO,\n"
                       "       I.IT_ATIVO_INATIVO\n") +
        selecao(pedido.incluirInativos) +
        QStringLiteral("order by F.CFCODIGO, F.FR_REGISTRO, I.IT_REGISTRO"));
    bindSelecao(q, pedido);
    q.open();
    QList<Item> itens;
    for (q.first(); !q.eof(); q.next()) {
        Item it;
        it.fixo = int(q.field(QStringLiteral("FR_REGISTRO")).asInteger());
        it.item = int(q.field(QStringLiteral("IT_REGISTRO")).asInteger());
        it.cliente = int(q.field(QStringLiteral("CFCODIGO")).asInteger());
        it.reduzido = q.field(QStringLiteral("CL_REDUZIDO")).asString();
        it.razao = q.field(QStringLiteral("CL_RAZAO")).asString();
        it.produto = q.field(QStringLiteral("PR_DESCRICAO")).asString();
        it.ativo = q.field(QStringLiteral("IT_ATIVO_INATIVO")).asString() == QLatin1String("S");
        it.valorAnterior = q.field(QStringLiteral("IT_VALOR")).asDecimal();
        // Starting from the old value means an item that is not readjusted needs no further
        // handling.
        it.valorNovo = it.valorAnterior;
        // The run selects active items only; the simulation also shows what
        // an inactive one would give.
        calcularItem(it, pedido, int(q.field(QStringLiteral("IE_REGISTRO")).asInteger()),
                     int(q.field(QStringLiteral("IE_TIPO")).asInteger()),
                     q.field(QStringLiteral("IT_DATA_INICIO")).asDate());
        itens.append(it);
    }
    return itens;
}

bool ContractReadjustment::existemReajustados(const Pedido& pedido)
{
    // Looks at active items only, whatever incluirInativos says, because those are the ones
    // processar writes. :Mes occurs in both parts of the text, and bindSelecao sets it.
    db::DataSet q(QStringLiteral("select count(*)\n") + selecao(false) +
                  QStringLiteral("  and exists (select 1 from FIXOS_REAJUSTES R where R.FR_REGISTRO = "
                                 "I.FR_REGISTRO and R.IT_REGISTRO = I.IT_REGISTRO and R.RJ_MES = :Mes and "
                                 "R.RJ_ANO = :Ano)"));
    bindSelecao(q, pedido);
    q.setParam(QStringLiteral("Ano"), pedido.ano);
    q.open();
    return q.field(0).asInteger() > 0;
}

QList<ContractReadjustment::Item> ContractReadjustment::processar(const Pedido& pedido, int usuario)
{
    // Values are computed afresh from what the table holds now. A second run for the same month
    // therefore builds on the first: 1000 at 5 % becomes 1050, then 1102.50. That is what
    // existemReajustados lets a caller ask about beforehand.
    QList<Item> itens = calcular(pedido);
    for (Item& it : itens) {
        // With incluirInativos set, an inactive item can carry a computed value, but it is never
        // written.
        if (!it.reajustado || !it.ativo)
            continue;
        try {
            // Created inside the loop so that each item stands alone: the new value and its
            // history record are stored together or not at all, and items already committed stay.
            db::UnitOfWork work;
            db::DataSet upd(QStringLiteral("update FIXOS_RECEITAS_ITENS set IT_VALOR = :Valor where "
                                           "FR_REGISTRO = :Fixo and IT_REGISTRO = :Item"));
            upd.setParam(QStringLiteral("Valor"), it.valorNovo);
            upd.setParam(QStringLiteral("Fixo"), it.fixo);
            upd.setParam(QStringLiteral("Item"), it.item);
            upd.execSql();
            db::DataSet reg(QStringLiteral(
                "insert into FIXOS_REAJUSTES (FR_REGISTRO, IT_REGISTRO, RJ_MES, RJ_ANO, RJ_VALOR_ANTERIOR, "
                "RJ_VALOR_NOVO, US_REGISTRO) values (:Fixo, :Item, :Mes, :Ano, :Anterior, :Novo, :Usuario)"));
            reg.setParam(QStringLiteral("Fixo"), it.fixo);
            reg.setParam(QStringLiteral("Item"), it.item);
            reg.setParam(QStringLiteral("Mes"), pedido.mes);
            reg.setParam(QStringLiteral("Ano"), pedido.ano);
            reg.setParam(QStringLiteral("Anterior"), it.valorAnterior);
            reg.setParam(QStringLiteral("Novo"), it.valorNovo);
            reg.setParam(QStringLiteral("Usuario"), usuario);
            reg.execSql();
            work.commit();
        } catch (const db::DatabaseError& e) {
            // Puts the item back to its state before the computation so that the returned list
            // matches the table. Only database errors are handled here; another exception ends the
            // run, with earlier items already committed.
            it.reajustado = false;
            it.valorNovo = it.valorAnterior;
            it.status = e.message();
        }
    }
    return itens;
}

QList<ContractReadjustment::Total> ContractReadjustment::totaisPorCliente(const QList<Item>& itens,
                                                                          Total* geral)
{
    QList<Total> totais;
    Total todos;
    for (const Item& it : itens) {
        // Compares with the last total only, so the items must arrive grouped by client; a client
        // that reappears later would get a second total.
        if (totais.isEmpty() || totais.last().cliente != it.cliente) {
            Total t;
            t.cliente = it.cliente;
            t.razao = it.razao;
            totais << t;
        }
        Total& t = totais.last();
        // Counted before the check below. Three items, of which two go from 100 to 105 and from
        // 200 to 210, give itens 3, atual 300 and corrigido 315.
        ++t.itens;
        if (!it.reajustado)
            continue;
        t.atual += it.valorAnterior;
        t.corrigido += it.valorNovo;
        todos.atual += it.valorAnterior;
        todos.corrigido += it.valorNovo;
    }
    // The general total fills only atual and corrigido; its client, name and item count keep their
    // defaults. An empty list still overwrites what the caller passed in.
    if (geral)
        *geral = todos;
    return totais;
}

}  // namespace kv::finance::recurring
