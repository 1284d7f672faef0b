/*
 * Turns one fixed-revenue item into forecast receivable titles. gerar takes the due dates from
 * vencimentos, looks up the revenue, account, cost centre and starting number, and then writes one
 * title a date inside a single unit of work. The lookups depend on the request and the company,
 * not on the date, so they run once before the loop; between passes just the due date and the
 * duplicate number change. An exception in the loop skips the commit, so titles saved in earlier
 * passes are not kept either.
 */
#include "finance/recurring/ForecastTitles.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/FinancialRoutines.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/recurring/RecurringRuleError.h"

namespace kv::finance::recurring {

namespace {

// A `registro` of 0 marks "no revenue found"; gerar tests it with `< 1` to choose between the
// entry, the service and operation 0001.
struct ReceitaDaLinha {
    int registro = 0;
    QString codigo;  // six digits
    QString descricao;
};

// The revenue code, six-digit code and description of `sql`'s first row
// (columns RE_REGISTRO, RECEITA, RE_DESC1), none when it has no key.
ReceitaDaLinha lerReceita(const QString& sql, const QString& parametro, const QVariant& valor)
{
    db::DataSet q(sql);
    q.setParam(parametro, valor);
    q.open();
    ReceitaDaLinha r;
    if (!q.isEmpty()) {
        r.registro = int(q.field(QStringLiteral("RE_REGISTRO")).asInteger());
        r.codigo = q.field(QStringLiteral("RECEITA")).asString();
        r.descricao = q.field(QStringLiteral("RE_DESC1")).asString();
    }
    return r;
}

// The columns are qualified with R, so each statement that uses them must give RECEITAS that
// alias. The code joins two parts of three digits: RE_COD1 12 and RE_COD2 5 give "012005".
const QString kColunasReceita = QStringLiteral(
    "R.RE_REGISTRO, F_INTTOSTRZERO(R.RE_COD1, 3) || F_INTTOSTRZERO(R.RE_COD2, 3) RECEITA, R.RE_DESC1");

bool mesMarcado(const FixedRevenues::Item& item, int mes)
{
    // `mes` runs from 1 to 12 while the flags are indexed from 0, so March (3) reads meses[2]. The
    // caller must keep `mes` in that range.
    return item.meses[mes - 1];
}

}  // namespace

QString ForecastTitles::semTipoPrevisao()
{
    return QStringLiteral("Impossível gerar previsão. Congiguração geral sem parâmetro adequados (Tipo "
                          "\"PREVISÃO\" a Receber)");
}

QDate ForecastTitles::vencimento(int mes, int ano, int dia)
{
    const QDate primeiro(ano, mes, 1);
    // For day 31, April gives the 30th and February 2023 the 28th. Just the upper end is clamped,
    // so `dia` must be at least 1 for the result to be a valid date.
    return QDate(ano, mes, std::min(dia, primeiro.daysInMonth()));
}

// Walks month by month from the start month, keeping its own month and year counters. Start
// 10/11/2024, end 15/02/2025, due day 31 and every flag set give 30/11, 31/12 and 31/01; 28/02
// would fall after the end and is left out.
QList<QDate> ForecastTitles::vencimentos(const FixedRevenues::Item& item)
{
    QList<QDate> datas;
    if (!item.inicio.isValid() || !item.termino.isValid())
        return datas;
    int mes = item.inicio.month();
    int ano = item.inicio.year();
    const int n = receivables::ContarMeses(item.termino, item.inicio);
    for (int i = 1; i <= n; ++i) {
        const bool marcado = mesMarcado(item, mes);
        const QDate venc = vencimento(mes, ano, item.vencimento);
        // The counters move on before the flag is tested; otherwise the `continue` of an unmarked
        // month would leave the loop on the same month for all its remaining passes. December
        // rolls over to month 1 of the next year.
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
        if (!marcado)
            continue;
        // Due dates grow with each pass, so the first one after the end means that no later month
        // can qualify and the loop can stop.
        if (item.termino < venc)
            break;
        datas << venc;
    }
    return datas;
}

QList<int> ForecastTitles::gerar(const Pedido& p)
{
    // The dates come before the configuration check: an item with nothing to bill returns an empty
    // list even when the forecast type is not configured.
    const QList<QDate> datas = vencimentos(p.item);
    if (datas.isEmpty())
        return {};
    // A missing setting reads as 0 and is refused here, before the unit of work is opened.
    const int tipo = configuracaoEmpresa().codigos.value(QStringLiteral("TP_REGISTRO_RECEBER")).toInt();
    if (tipo < 1)
        throw RecurringRuleError(semTipoPrevisao());
    const QString empresa = configuracaoEmpresa().CECODEMP;

    // The revenue of the line: the entry's; else the service's when it has
    // one; else that of the company's operation 0001.
    const ReceitaDaLinha daEntrada =
        lerReceita(QStringLiteral("select ") + kColunasReceita +
                       QStringLiteral(" from RECEITAS R where R.RE_REGISTRO = :Chave"),
                   QStringLiteral("Chave"), p.receita);
    const ReceitaDaLinha doServico =
        lerReceita(QStringLiteral("select ") + kColunasReceita +
                       QStringLiteral(" from PRODUTOS P join RECEITAS R on R.RE_REGISTRO = P.RE_REGISTRO "
                                      "where P.PR_REGISTRO = :Chave"),
                   QStringLiteral("Chave"), p.item.produto);
    // The left join keeps the operation's row when it has no revenue, so its account can still
    // serve as the fallback for the titles.
    db::DataSet op1(QStringLiteral("select O.CT_REGISTRO, ") + kColunasReceita +
                    QStringLiteral(" from OPSAIDA O left join RECEITAS R on R.RE_REGISTRO = O.RE_REGISTRO "
                                   "where O.OD_CODIGO = '0001' and O.CECODEMP = :Empresa"));
    op1.setParam(QStringLiteral("Empresa"), empresa);
    op1.open();
    ReceitaDaLinha daOperacao1;
    int contaOperacao1 = 0;
    if (!op1.isEmpty()) {
        contaOperacao1 = int(op1.field(QStringLiteral("CT_REGISTRO")).asInteger());
        daOperacao1.registro = int(op1.field(QStringLiteral("RE_REGISTRO")).asInteger());
        daOperacao1.codigo = op1.field(QStringLiteral("RECEITA")).asString();
        daOperacao1.descricao = op1.field(QStringLiteral("RE_DESC1")).asString();
    }
    int contaDigitada = 0;
    int centroDigitado = 0;
    if (p.operacao > 0) {
        db::DataSet op(
            QStringLiteral("select CT_REGISTRO, DE_REGISTRO from OPSAIDA where OD_REGISTRO = :Op"));
        op.setParam(QStringLiteral("Op"), p.operacao);
        op.open();
        if (!op.isEmpty()) {
            contaDigitada = int(op.field(QStringLiteral("CT_REGISTRO")).asInteger());
            centroDigitado = int(op.field(QStringLiteral("DE_REGISTRO")).asInteger());
        }
    }
    db::DataSet centro(QStringLiteral(
        "select first 1 P.DE_REGISTRO from FIXOS_RECEITAS_ITENS I join FIXOS_RECEITAS F on F.FR_REGISTRO = "
        "I.FR_REGISTRO join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO where F.CFCODIGO = :Cliente"));
    centro.setParam(QStringLiteral("Cliente"), p.cliente);
    centro.open();
    const int centroDoServico = centro.isEmpty() ? 0 : int(centro.field(0).asInteger());

    db::DataSet numero(
        QStringLiteral("select coalesce(max(NF_NUMERO), 0) from NOTASAIDA where CECODEMP = :Empresa"));
    numero.setParam(QStringLiteral("Empresa"), empresa);
    numero.open();
    // The loop increments before use, so the first title gets the highest invoice number of the
    // company plus one: with 1523 stored, the titles are numbered 1524, 1525 and so on. Without
    // invoices the coalesce makes it start at 1.
    qint64 duplicata = numero.field(0).asInteger();

    // Code and description are chosen apart. An entry revenue with a blank description keeps its
    // own code but shows the text of operation 0001. Without an entry revenue, the service's
    // revenue replaces both; failing that too, both come from operation 0001.
    ReceitaDaLinha linha = daEntrada;
    QString descricao = daEntrada.descricao.trimmed().isEmpty() ? daOperacao1.descricao : daEntrada.descricao;
    if (daEntrada.registro < 1) {
        if (doServico.registro < 1) {
            linha = daOperacao1;
        } else {
            linha = doServico;
            descricao = doServico.descricao;
        }
    }

    db::UnitOfWork work;
    receivables::TIncluiContasAReceber t;
    QList<int> titulos;
    for (const QDate& venc : datas) {
        ++duplicata;
        // `t` is reused for all the titles, so its fields are filled again on each pass instead of
        // relying on what the previous save left in them.
        t.Registro = 0;
        t.Cliente = p.cliente;
        t.Empresa = empresa;
        t.Duplicata = StrZero(duplicata, 6);
        t.DataEmissao = p.item.inicio;
        t.DataVencimento = venc;
        t.ValorTitulo = p.item.valor;
        t.ValorTotal = p.item.valor;
        t.Portador = p.razao;
        t.Conta = contaDigitada > 0 ? contaDigitada : contaOperacao1;
        // No invoice exists for a forecast: the running number only numbers
        // the duplicates and names no invoice the billing run could match.
        t.NotaFiscal = 0;
        // The precedence differs from that of the account above: there the typed operation wins
        // over operation 0001, while here the service's cost centre wins over the one of the typed
        // operation.
        t.CentroCusto = centroDoServico > 0 ? centroDoServico : centroDigitado;
        t.Tipo = tipo;
        t.Pendente = QStringLiteral("N");
        t.Baixado = QStringLiteral("N");
        t.GeradoAutomaticamente = true;
        t.MontarTitulo();
        t.ItemDescricao = descricao;
        t.ItemReceita = linha.codigo;
        t.ItemRegistroReceita = linha.registro;
        t.IncluirItem();
        // Gravar reports failure by its return value and leaves the message in Erro. It has to
        // become an exception here, or the loop would go on and the commit would keep a partial
        // set of titles.
        if (!t.Gravar())
            throw db::DatabaseError(t.Erro);
        // This must follow Gravar, since t.Titulo is used as the key of the row just saved, and
        // precede the commit, so that no forecast becomes visible still carrying an invoice key.
        db::DataSet semNota(
            QStringLiteral("update CLITITULOS set NF_REGISTRO = null where TI_REGISTRO = :T"));
        semNota.setParam(QStringLiteral("T"), t.Titulo);
        semNota.execSql();
        titulos << t.Titulo;
    }
    work.commit();
    return titulos;
}

}  // namespace kv::finance::recurring
