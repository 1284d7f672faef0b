/*
 * Stores, finds, loads and deletes one-off revenue entries in CLITITAVULSO. A Lancamento filled by
 * the caller passes through recusa and then gravar, which turns it into a column map and hands it
 * to the audited row writer; carregar does the reverse, so a column added to one side normally
 * needs the other. The same writer serves deletion, with an empty list of rows. The look-ups share
 * one query, built in consultarLinhas from the filters that were given. Writes run in a unit of
 * work and count once it is committed.
 */
#include "finance/recurring/ManualRevenueEntries.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "db/UnitOfWork.h"
#include "finance/recurring/RecurringRuleError.h"
#include "ui/AuditedRowWrites.h"
#include "users/LoggedUser.h"

#include <QVariantMap>

namespace kv::finance::recurring {

// Returns at the first failed check, so the order decides which message the user sees. The typed
// flag is tested before the key to tell an empty field from an unknown code: clienteDigitado true
// with cliente 0 gives "Cliente não encontrado.", while false gives "Necessário informar o
// cliente."
QString ManualRevenueEntries::recusa(const Lancamento& l)
{
    if (!l.clienteDigitado)
        return QStringLiteral("Necessário informar o cliente.");
    if (l.cliente <= 0)
        return QStringLiteral("Cliente não encontrado.");
    if (!l.servicoDigitado)
        return QStringLiteral("Necessário informar o serviço.");
    if (l.servico <= 0)
        return QStringLiteral("Serviço não encontrado.");
    // Zero is the one amount refused; a negative one passes.
    if (l.valor.isZero())
        return QStringLiteral("Necessário informar o valor do item.");
    if (!l.data.isValid())
        return QStringLiteral("Necessário informar a data.");
    return {};
}

int ManualRevenueEntries::gravar(const Lancamento& l)
{
    // The rules are applied again at the save itself, so a caller that did not ask recusa first
    // still cannot write an incomplete entry.
    if (const QString r = recusa(l); !r.isEmpty())
        throw RecurringRuleError(r);
    // The reference date has no column of its own here: 15/03/2024 is stored as LA_DIA 15, LA_MES
    // 3 and LA_ANOS 2024, and carregar puts the three back together.
    QVariantMap linha{
        {QStringLiteral("CECODEMP"), configuracaoEmpresa().CECODEMP},
        {QStringLiteral("CFCODIGO"), l.cliente},
        {QStringLiteral("PR_REGISTRO"), l.servico},
        {QStringLiteral("FR_REGISTRO"), l.fixo},
        {QStringLiteral("LA_VALOR"), QVariant::fromValue(l.valor)},
        {QStringLiteral("LA_MES"), l.data.month()},
        {QStringLiteral("LA_ANOS"), l.data.year()},
        {QStringLiteral("VE_REGISTRO1"), l.vendedor1},
        {QStringLiteral("VE_REGISTRO2"), l.vendedor2},
        {QStringLiteral("VE_COMISSAO1"), QVariant::fromValue(l.comissao1)},
        {QStringLiteral("VE_COMISSAO2"), QVariant::fromValue(l.comissao2)},
        {QStringLiteral("IT_REGISTRO"), l.item},
        {QStringLiteral("LA_DIA"), l.data.day()},
        {QStringLiteral("LA_COMPLEMENTO"), l.complemento},
        {QStringLiteral("FR_CONTRATO"), l.contrato ? QStringLiteral("S") : QStringLiteral("N")}};
    db::UnitOfWork work;
    // A positive number means the entry already exists and keeps its key; 0 or less asks for a new
    // one.
    int registro = l.registro;
    // The number is drawn from the table's generator inside this save, so it
    // is this entry's, whatever another station writes meanwhile.
    if (registro <= 0) {
        // Firebird generators stand outside transaction control: the step is not undone by a
        // rollback, so a failed save leaves a gap in the numbers and does not hand the same number
        // out twice.
        db::DataSet numero(QStringLiteral("select gen_id(GEN_CLITITAVULSO, 1) from RDB$DATABASE"));
        numero.open();
        registro = int(numero.field(0).asInteger());
    }
    // The key joins the map just now because a new entry has none until the generator has
    // answered. The same number also feeds the audit code and the row condition below.
    linha.insert(QStringLiteral("LA_REGISTRO"), registro);
    ui::AuditContext audit;
    audit.usuario = users::loggedUser().id();
    audit.empresa = configuracaoEmpresa().CECODEMP;
    audit.maxLog = configuracaoEmpresa().maxLog;
    audit.codigo = QString::number(registro);
    // The condition names the stored rows that the list of new rows stands against: for a new
    // entry it finds none yet, for an existing one it finds the row being changed.
    ui::gravarLinhasAuditadas(work, QStringLiteral("CLITITAVULSO"), {QStringLiteral("LA_REGISTRO")},
                              QStringLiteral("LA_REGISTRO = :K"), {{QStringLiteral("K"), registro}}, {linha},
                              audit);
    work.commit();
    return registro;
}

// Runs the full row query and keeps the keys, so its filters and order cannot drift from those of
// the grid.
QList<int> ManualRevenueEntries::consultar(const QString& empresa, const QDate& de, const QDate& ate,
                                           bool porCliente, int cliente)
{
    QList<int> out;
    for (const Linha& l : consultarLinhas(empresa, de, ate, porCliente, cliente))
        out << l.registro;
    return out;
}

QList<ManualRevenueEntries::Linha> ManualRevenueEntries::consultarLinhas(const QString& empresa, const QDate& de,
                                                                         const QDate& ate, bool porCliente,
                                                                         int cliente)
{
    // Each filter adds its condition on its own, and without filters there is no where clause at
    // all. A company with both dates blank and porCliente false gives just "where a.CECODEMP =
    // :Empresa".
    QStringList condicoes;
    if (!empresa.trimmed().isEmpty())
        condicoes << QStringLiteral("a.CECODEMP = :Empresa");
    // One date alone does not filter; both must be valid. The range includes both ends.
    if (de.isValid() && ate.isValid())
        condicoes << QStringLiteral("a.DATA between :De and :Ate");
    if (porCliente)
        condicoes << QStringLiteral("a.CFCODIGO = :Cliente");
    // The rows are read by position below, so the column order here must match the field numbers
    // there. LA_REGISTRO as second sort key gives entries of the same date a fixed order.
    db::DataSet q(QStringLiteral("select a.LA_REGISTRO, a.DATA, a.PR_DESCRICAO, a.VALOR, a.CL_RAZAO, a.CECODEMP "
                                 "from VW_CONSULTAAVULSO a") +
                  (condicoes.isEmpty()
                       ? QString()
                       : QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "))) +
                  QStringLiteral(" order by a.DATA, a.LA_REGISTRO"));
    // These tests must stay the same as those that added the conditions, so that each parameter in
    // the text gets a value and none is set that the text does not contain.
    if (!empresa.trimmed().isEmpty())
        q.setParam(QStringLiteral("Empresa"), empresa.trimmed());
    if (de.isValid() && ate.isValid()) {
        q.setParam(QStringLiteral("De"), de);
        q.setParam(QStringLiteral("Ate"), ate);
    }
    if (porCliente)
        q.setParam(QStringLiteral("Cliente"), cliente);
    q.open();
    QList<Linha> out;
    // A null date becomes an invalid QDate, which is how Linha shows "no date".
    for (q.first(); !q.eof(); q.next())
        out << Linha{int(q.field(0).asInteger()), q.field(1).isNull() ? QDate() : q.field(1).asDate(),
                     q.field(2).asString().trimmed(), q.field(3).asDecimal(), q.field(4).asString().trimmed(),
                     q.field(5).asString().trimmed()};
    return out;
}

std::optional<ManualRevenueEntries::Lancamento> ManualRevenueEntries::carregar(int registro)
{
    // The company is part of the condition, so the number of an entry that belongs to another
    // company gives the same empty result as one that does not exist.
    db::DataSet q(QStringLiteral("select * from CLITITAVULSO where LA_REGISTRO = :Registro and CECODEMP = "
                                 ":Empresa"));
    q.setParam(QStringLiteral("Registro"), registro);
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    const auto inteiro = [&q](const char* c) { return int(q.field(QString::fromLatin1(c)).asInteger()); };
    Lancamento l;
    l.registro = registro;
    l.cliente = inteiro("CFCODIGO");
    l.servico = inteiro("PR_REGISTRO");
    // A stored entry counts as typed; left false, these flags would make recusa refuse the loaded
    // entry when it is saved again.
    l.clienteDigitado = l.servicoDigitado = true;
    l.valor = q.field(QStringLiteral("LA_VALOR")).asDecimal();
    // A reference date with a zero part shows blank.
    if (inteiro("LA_DIA") > 0 && inteiro("LA_MES") > 0 && inteiro("LA_ANOS") > 0)
        l.data = QDate(inteiro("LA_ANOS"), inteiro("LA_MES"), inteiro("LA_DIA"));
    l.vendedor1 = inteiro("VE_REGISTRO1");
    l.vendedor2 = inteiro("VE_REGISTRO2");
    l.comissao1 = q.field(QStringLiteral("VE_COMISSAO1")).asDecimal();
    l.comissao2 = q.field(QStringLiteral("VE_COMISSAO2")).asDecimal();
    l.fixo = inteiro("FR_REGISTRO");
    l.item = inteiro("IT_REGISTRO");
    l.complemento = q.field(QStringLiteral("LA_COMPLEMENTO")).asString();
    // Everything except "N" counts as contract, so a blank column loads as true, the same default
    // a new Lancamento has. The next save writes it as "S".
    l.contrato = q.field(QStringLiteral("FR_CONTRATO")).asString().trimmed() != QLatin1String("N");
    return l;
}

void ManualRevenueEntries::excluir(int registro)
{
    db::UnitOfWork work;
    ui::AuditContext audit;
    audit.usuario = users::loggedUser().id();
    audit.empresa = configuracaoEmpresa().CECODEMP;
    audit.maxLog = configuracaoEmpresa().maxLog;
    audit.codigo = QString::number(registro);
    // The empty list of new rows is what makes this a deletion: the row matched by the key has no
    // successor.
    ui::gravarLinhasAuditadas(work, QStringLiteral("CLITITAVULSO"), {QStringLiteral("LA_REGISTRO")},
                              QStringLiteral("LA_REGISTRO = :K"), {{QStringLiteral("K"), registro}}, {}, audit);
    work.commit();
}

QList<ManualRevenueEntries::Fixo> ManualRevenueEntries::fixosDoCliente(int cliente)
{
    // PRODUTOS is joined by a left join so that an active item whose service row is missing is
    // still listed, without code and description. The company is not filtered. The first two
    // columns are the pair that a Lancamento carries in `fixo` and `item`.
    db::DataSet q(QStringLiteral(
        "select I.FR_REGISTRO, I.IT_REGISTRO, P.PR_CODIGO, P.PR_DESCRICAO, I.IT_VALOR, I.IT_DATA_INICIO, "
        "I.IT_VENCIMENTO from FIXOS_RECEITAS_ITENS I join FIXOS_RECEITAS F on F.FR_REGISTRO = I.FR_REGISTRO "
        "left join PRODUTOS P on P.PR_REGISTRO = I.PR_REGISTRO where F.CFCODIGO = :Cliente and "
        "I.IT_ATIVO_INATIVO = 'S' order by I.FR_REGISTRO, I.IT_REGISTRO"));
    q.setParam(QStringLiteral("Cliente"), cliente);
    q.open();
    QList<Fixo> out;
    for (q.first(); !q.eof(); q.next())
        out << Fixo{int(q.field(0).asInteger()), int(q.field(1).asInteger()), q.field(2).asString().trimmed(),
                    q.field(3).asString().trimmed(), q.field(4).asDecimal(),
                    q.field(5).isNull() ? QDate() : q.field(5).asDate(), int(q.field(6).asInteger())};
    return out;
}

}  // namespace kv::finance::recurring
