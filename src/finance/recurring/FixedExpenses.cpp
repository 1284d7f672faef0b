/*
 * Stores fixed expenses and, for a new one with an end date, the forecast titles of its whole
 * term. gravar leads the work: it checks the rules, writes the forecast if asked, takes a key,
 * writes the row with its audit record and commits everything in one unit of work. Rule failures
 * leave as RecurringRuleError, and so does a database error while the forecast titles are written.
 * ler, excluir and consultaDoLog work on one expense by its key.
 */
#include "finance/recurring/FixedExpenses.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "finance/recurring/RecurringRuleError.h"
#include "ui/AuditedRowWrites.h"
#include "ui/TKvQuery.h"
#include "users/LoggedUser.h"

#include <algorithm>
#include <cmath>

namespace kv::finance::recurring {

namespace {

// A key of 0 or less means nothing was chosen and is stored as null, so the column does not refer
// to a record 0.
QVariant chaveOuNulaDaDespesa(int chave)
{
    return chave > 0 ? QVariant(chave) : QVariant();
}

// The date is bound as midnight of that day, and an invalid date as null. This is how an expense
// without an end date is stored.
QVariant dataDaDespesaOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

// The expense's key goes in as text, so the audit record can be traced back to the row. gravar
// therefore needs the key before it builds this.
ui::AuditContext auditoriaDaDespesa(int registro)
{
    ui::AuditContext a;
    a.usuario = users::loggedUser().id();
    a.empresa = configuracaoEmpresa().CECODEMP;
    a.maxLog = configuracaoEmpresa().maxLog;
    a.codigo = QString::number(registro);
    return a;
}

QString recusaDaPrevisao(const char* motivo)
{
    return QStringLiteral("Não é possível gerar a previsão!\n") + QString::fromUtf8(motivo);
}

// Declared ahead because gravarPrevisao calls it from inside its try block and the body comes
// later.
void gravarTitulosDaPrevisao(const FixedExpenses::Despesa& d, int tipo, const QString& razao,
                             const QString& descricao, const QString& codigo);

// The forecast titles of a new fixed expense, in the caller's unit of work.
void gravarPrevisao(const FixedExpenses::Despesa& d)
{
    if (d.fornecedor <= 0)
        throw RecurringRuleError(recusaDaPrevisao("FORNECEDOR não informado."));
    if (d.despesa <= 0)
        throw RecurringRuleError(recusaDaPrevisao("DESPESA não informada."));
    // Unlike the period run, which goes on without this setting, the forecast is refused: its
    // titles could not be told from definitive ones.
    const int tipo = configuracaoEmpresa().codigos.value(QStringLiteral("TP_REGISTRO_PAGAR")).toInt();
    if (tipo <= 0)
        throw RecurringRuleError(recusaDaPrevisao("TIPO \"PREVISÃO\" A PAGAR não informado no configurador."));

    db::DataSet fornecedor(QStringLiteral("select FO_RAZAO from FORNECEDORES where CFCODIGO = :F"));
    fornecedor.setParam(QStringLiteral("F"), d.fornecedor);
    fornecedor.open();
    // A supplier or expense code that has no row leaves its texts empty and does not stop the
    // forecast at this point.
    const QString razao = fornecedor.isEmpty() ? QString() : fornecedor.field(0).asString();
    db::DataSet despesa(QStringLiteral("select DS_DESC1, F_INTTOSTRZERO(DS_COD1, 3) || F_INTTOSTRZERO(DS_COD2, 3) "
                                       "CODIGO from DESPESAS where DS_REGISTRO = :D"));
    despesa.setParam(QStringLiteral("D"), d.despesa);
    despesa.open();
    const QString descricao = despesa.isEmpty() ? QString() : despesa.field(0).asString();
    const QString codigo = despesa.isEmpty() ? QString() : despesa.field(1).asString();

    // The server's refusal of a title is told as the forecast's failure,
    // with its own text; the unit of work then writes neither the titles
    // nor the expense.
    try {
        gravarTitulosDaPrevisao(d, tipo, razao, descricao, codigo);
    } catch (const db::DatabaseError& e) {
        throw RecurringRuleError(
            QStringLiteral("Um erro ocorreu ao tentar criar uma PREVISÃO de TÍTULO A PAGAR!\nDescrição do erro:\n") +
            e.message());
    }
}

void gravarTitulosDaPrevisao(const FixedExpenses::Despesa& d, int tipo, const QString& razao,
                             const QString& descricao, const QString& codigo)
{
    // No valid end date means no due dates and so no titles. gerar in FixedExpenseRun later looks
    // for these titles by due date, value, company and supplier, so a change to those fields here
    // must be matched there.
    for (const QDate& vencimento : FixedExpenses::vencimentosDaPrevisao(d.inicio, d.termino, d.dia)) {
        receivables::TIncluiContasApagar t;
        t.Fornecedor = d.fornecedor;
        t.Empresa = configuracaoEmpresa().CECODEMP;
        t.Tipo = tipo;
        t.Conta = d.conta;
        t.Duplicata = d.documento;
        // Every title of the forecast carries the expense's start date as its issue date; only the
        // due date moves from month to month.
        t.DataEmissao = d.inicio;
        t.DataVencimento = vencimento;
        t.Portador = razao;
        t.Pendente = QStringLiteral("N");
        t.Baixado = QStringLiteral("N");
        // Both amounts must be the expense's value, because the period run compares the two when
        // it looks for the forecast.
        t.ValorTitulo = d.valor;
        t.ValorTotal = d.valor;
        t.CentroCusto = d.centroCusto;
        t.GeradoAutomaticamente = true;
        t.MontarTitulo();
        t.Item = 1;
        t.ItemDescricao = descricao;
        t.ItemDespesa = codigo;
        t.ItemRegistroDespesa = d.despesa;
        t.IncluirItem();
        // Gravar reports a refusal by its result and Erro. Throwing it as DatabaseError lets
        // gravarPrevisao handle it in the same catch as a failing SQL statement.
        if (!t.Gravar())
            throw db::DatabaseError(t.Erro);
        // No cost centre is no cost centre, not centre 0.
        if (d.centroCusto <= 0) {
            db::DataSet semCentro(
                QStringLiteral("update FORTITULOS set DE_REGISTRO = null where TI_REGISTRO = :T"));
            semCentro.setParam(QStringLiteral("T"), t.Titulo);
            semCentro.execSql();
        }
    }
}

}  // namespace

// Gives the message of the first rule that fails, or an empty text when the expense may be saved.
// The end date is optional and may equal the start: from 10/05/2024, an end on 10/05 passes and
// one on 09/05 is refused.
QString FixedExpenses::recusa(const Despesa& d)
{
    if (!d.inicio.isValid())
        return QStringLiteral("Data de Inicio deve ser preenchida.");
    if (d.termino.isValid() && d.termino < d.inicio)
        return QStringLiteral("Intervalo de datas inválida.");
    if (d.fornecedor <= 0)
        return QStringLiteral("O Fornecedor deve ser informado!!!");
    return {};
}

QList<QDate> FixedExpenses::vencimentosDaPrevisao(const QDate& inicio, const QDate& termino, int dia)
{
    QList<QDate> datas;
    if (!inicio.isValid() || !termino.isValid() || termino < inicio)
        return datas;
    const int titulos = int(std::floor(double(inicio.daysTo(termino)) / 30.4375)) + 1;
    // Kept on the first of the month, so adding a month cannot shorten it. The day is fitted to
    // each month afterwards: from January 2024, day 31 gives 31/01, then 29/02.
    QDate mes(inicio.year(), inicio.month(), 1);
    for (int n = 0; n < titulos; ++n, mes = mes.addMonths(1))
        datas << QDate(mes.year(), mes.month(), std::min(std::max(dia, 1), mes.daysInMonth()));
    return datas;
}

int FixedExpenses::gravar(Despesa& d, bool previsao)
{
    const QString recusado = recusa(d);
    if (!recusado.isEmpty())
        throw RecurringRuleError(recusado);
    db::UnitOfWork work;
    const bool novo = d.registro <= 0;
    // Only a new expense with an end date gets a forecast; saving an existing one leaves its
    // titles as they are. It runs inside the open unit of work, so a refusal here also keeps the
    // expense itself from being stored.
    if (novo && previsao && d.termino.isValid())
        gravarPrevisao(d);
    int registro = d.registro;
    if (novo) {
        // RDB$DATABASE has exactly one row, so the generator moves by one. Generators stand
        // outside transactions, so a save that fails after this leaves a gap in the numbers and
        // the key is not used again.
        db::DataSet numero(QStringLiteral("select gen_id(GEN_FIXOSDESPESAS, 1) from RDB$DATABASE"));
        numero.open();
        registro = int(numero.field(0).asInteger());
    }
    // The row carries the company and the key along with the form's values. CFCODIGO needs no null
    // test because recusa has already required a supplier above 0, while the other keys are
    // optional.
    const QVariantMap linha{{QStringLiteral("FD_REGISTRO"), registro},
                            {QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP},
                            {QStringLiteral("FD_DESCRICAO"), d.descricao.toUpper()},
                            {QStringLiteral("FD_DTACADASTRO"), dataDaDespesaOuNula(d.cadastro)},
                            {QStringLiteral("FD_DTAINICIO"), dataDaDespesaOuNula(d.inicio)},
                            {QStringLiteral("FD_DTATERMINO"), dataDaDespesaOuNula(d.termino)},
                            {QStringLiteral("FD_MES"), d.mes},
                            {QStringLiteral("FD_DIA"), d.dia},
                            {QStringLiteral("FD_VALOR"), QVariant::fromValue(d.valor)},
                            {QStringLiteral("CT_REGISTRO"), chaveOuNulaDaDespesa(d.conta)},
                            {QStringLiteral("CFCODIGO"), d.fornecedor},
                            {QStringLiteral("FD_TIPO"), QStringLiteral("D")},
                            {QStringLiteral("DS_REGISTRO"), chaveOuNulaDaDespesa(d.despesa)},
                            {QStringLiteral("TP_REGISTRO"), chaveOuNulaDaDespesa(d.tipo)},
                            {QStringLiteral("FD_DOCUMENTO"), d.documento.toUpper()},
                            {QStringLiteral("DE_REGISTRO"), chaveOuNulaDaDespesa(d.centroCusto)}};
    // One call serves both new and existing expenses: the filter names the single key in
    // `registro`, which is either the one given or the one just generated.
    ui::gravarLinhasAuditadas(work, QStringLiteral("FIXOSDESPESAS"), {QStringLiteral("FD_REGISTRO")},
                              QStringLiteral("FD_REGISTRO = :K"), {{QStringLiteral("K"), registro}}, {linha},
                              auditoriaDaDespesa(registro));
    work.commit();
    // Set after commit(), so a save that throws leaves `d` still marked as new and the caller can
    // try again with the same object.
    d.registro = registro;
    return registro;
}

FixedExpenses::Despesa FixedExpenses::ler(int registro)
{
    Despesa d;
    db::DataSet q(QStringLiteral(
        "select FD_REGISTRO, FD_DESCRICAO, FD_DTACADASTRO, FD_DTAINICIO, FD_DTATERMINO, FD_MES, FD_DIA, FD_VALOR, "
        "CT_REGISTRO, CFCODIGO, DS_REGISTRO, TP_REGISTRO, FD_DOCUMENTO, DE_REGISTRO from FIXOSDESPESAS "
        "where CECODEMP = :E and FD_REGISTRO = :K"));
    q.setParam(QStringLiteral("E"), configuracaoEmpresa().CECODEMP);
    q.setParam(QStringLiteral("K"), registro);
    q.open();
    // An unknown key, or one that belongs to another company, returns the Despesa as it was built,
    // with no field filled from the table.
    if (q.isEmpty())
        return d;
    // The fields are read by position, so a column added to or moved in the select above shifts
    // the numbers here.
    d.registro = int(q.field(0).asInteger());
    d.descricao = q.field(1).asString();
    d.cadastro = q.field(2).asDate();
    d.inicio = q.field(3).asDate();
    d.termino = q.field(4).asDate();
    d.mes = int(q.field(5).asInteger());
    d.dia = int(q.field(6).asInteger());
    d.valor = q.field(7).asDecimal();
    d.conta = int(q.field(8).asInteger());
    d.fornecedor = int(q.field(9).asInteger());
    d.despesa = int(q.field(10).asInteger());
    d.tipo = int(q.field(11).asInteger());
    d.documento = q.field(12).asString();
    d.centroCusto = int(q.field(13).asInteger());
    return d;
}

void FixedExpenses::excluir(int registro)
{
    db::UnitOfWork work;
    // The same audited write as in gravar, but with an empty list of rows: the filter picks the
    // expense, and no row is given to keep in its place.
    ui::gravarLinhasAuditadas(work, QStringLiteral("FIXOSDESPESAS"), {QStringLiteral("FD_REGISTRO")},
                              QStringLiteral("FD_REGISTRO = :K"), {{QStringLiteral("K"), registro}}, {},
                              auditoriaDaDespesa(registro));
    work.commit();
}

// Returns the query already open and hands its ownership to the caller. The log flag and the key
// column are set before open().
std::unique_ptr<ui::TKvQuery> FixedExpenses::consultaDoLog(int registro)
{
    auto q = std::make_unique<ui::TKvQuery>(QStringLiteral("select * from FIXOSDESPESAS where FD_REGISTRO = :Registro"));
    q->setParam(QStringLiteral("Registro"), registro);
    q->Log = true;
    q->PrimaryKeys = QStringList{QStringLiteral("FD_REGISTRO")};
    q->open();
    return q;
}

}  // namespace kv::finance::recurring
