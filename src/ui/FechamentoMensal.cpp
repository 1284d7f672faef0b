/*
 * Reads, stores and deletes monthly closings, and marks suppliers inactive as part of storing one.
 * gravar checks the closing and reads the inactivation period first and only then opens its
 * transaction, so a refused closing has written nothing. A registro of 0 means not yet stored and
 * selects the insert; any other value selects the update. The two closed marks are kept in the
 * table as "S" or "N".
 */
#include "ui/FechamentoMensal.h"

#include "db/DataSet.h"
#include "db/Transaction.h"

namespace kv::ui {

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("S") : QStringLiteral("N");
}

void validar(const FechamentoMensal& f)
{
    if (f.mes < 1 || f.mes > 12)
        throw FechamentoInvalido("Informe um mês de 1 a 12.");
    // With the month check above, this also guarantees that limiteInativacao receives a month and
    // year from which QDate can build a valid first day.
    if (f.ano < 1000 || f.ano > 9999)
        throw FechamentoInvalido("Informe o ano com quatro dígitos.");
    db::DataSet repeated(
        QStringLiteral("select fm_registro from fechamento_mensal where mes = :Mes and ano = :Ano "
                       "and fm_registro <> :Registro"));
    repeated.setParam(QStringLiteral("Mes"), f.mes);
    repeated.setParam(QStringLiteral("Ano"), f.ano);
    // Leaving out the closing's own key lets a stored closing be saved again under its own month.
    // A new one passes 0, so a stored row of that month under any other key refuses it.
    repeated.setParam(QStringLiteral("Registro"), f.registro);
    repeated.open();
    if (!repeated.isEmpty())
        throw FechamentoInvalido("Este mês já tem um fechamento.");
}

}  // namespace

std::optional<FechamentoMensal> FechamentosMensais::ler(int registro)
{
    db::DataSet query(QStringLiteral("Select * from fechamento_mensal where fm_registro = :fm_registro"));
    query.setParam(QStringLiteral("fm_registro"), registro);
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    FechamentoMensal f;
    f.registro = int(query.field(QStringLiteral("FM_REGISTRO")).asInteger());
    f.mes = int(query.field(QStringLiteral("MES")).asInteger());
    f.ano = int(query.field(QStringLiteral("ANO")).asInteger());
    // Only the exact text "S" reads as true, matching what flag writes.
    f.financeiro = query.field(QStringLiteral("FINANCEIRO")).asString() == QLatin1String("S");
    f.estoque = query.field(QStringLiteral("ESTOQUE")).asString() == QLatin1String("S");
    return f;
}

int FechamentosMensais::mesesInativacaoFornecedor(const QString& empresa)
{
    db::DataSet query(QStringLiteral("select c.CO_INAFOR from EMPRESAS e join CODIGOS c on c.CO_REGISTRO = "
                                     "e.CO_REGISTRO where e.CECODEMP = :Empresa"));
    query.setParam(QStringLiteral("Empresa"), empresa);
    query.open();
    // No row and a null column both give 0, which gravar takes as "do not inactivate anyone".
    return query.isEmpty() || query.field(0).isNull() ? 0 : int(query.field(0).asInteger());
}

QDateTime FechamentosMensais::limiteInativacao(int mes, int ano, int meses)
{
    // The first of the next month less one day is the month's last day whatever its length, across
    // a year end too: 12/2023 gives 01/01/2024, then 31/12/2023.
    const QDate ultimoDia = QDate(ano, mes, 1).addMonths(1).addDays(-1);
    // addMonths keeps the day when the earlier month has it, else its last.
    return QDateTime(ultimoDia.addMonths(-meses), QTime(23, 59, 59, 999));
}

int FechamentosMensais::gravar(const FechamentoMensal& f, const QString& empresa)
{
    validar(f);
    const int meses = mesesInativacaoFornecedor(empresa);
    db::Transaction transaction;
    // Replaced only after an insert, so both branches end with the key of the stored row, which is
    // returned.
    int registro = f.registro;
    if (registro == 0) {
        db::DataSet insert(
            QStringLiteral("insert into fechamento_mensal (MES, ANO, FINANCEIRO, ESTOQUE) values "
                           "(:Mes, :Ano, :Financeiro, :Estoque)"));
        insert.setParam(QStringLiteral("Mes"), f.mes);
        insert.setParam(QStringLiteral("Ano"), f.ano);
        insert.setParam(QStringLiteral("Financeiro"), flag(f.financeiro));
        insert.setParam(QStringLiteral("Estoque"), flag(f.estoque));
        insert.execSql();
        // A month has one closing: its key is found by the month.
        db::DataSet key(
            QStringLiteral("select FM_REGISTRO from fechamento_mensal where MES = :Mes and ANO = :Ano"));
        key.setParam(QStringLiteral("Mes"), f.mes);
        key.setParam(QStringLiteral("Ano"), f.ano);
        key.open();
        registro = int(key.field(0).asInteger());
    } else {
        db::DataSet update(QStringLiteral("update fechamento_mensal set MES = :Mes, ANO = :Ano, FINANCEIRO = "
                                          ":Financeiro, ESTOQUE = :Estoque where FM_REGISTRO = :Registro"));
        update.setParam(QStringLiteral("Mes"), f.mes);
        update.setParam(QStringLiteral("Ano"), f.ano);
        update.setParam(QStringLiteral("Financeiro"), flag(f.financeiro));
        update.setParam(QStringLiteral("Estoque"), flag(f.estoque));
        update.setParam(QStringLiteral("Registro"), registro);
        update.execSql();
    }
    if (meses > 0) {
        // The newest invoice of each supplier decides, so one invoice after the cut-off keeps it
        // as it is. With 6 months and a closing of 3/2024, a last entry on 30/09/2023 is marked
        // and one on 01/10/2023 is not. A supplier without any invoice forms no group and is not
        // touched.
        db::DataSet inactivate(QStringLiteral(
            "update fornecedores set fo_status = 'I' where cfcodigo in (select n.cfcodigo from notaentrada n "
            "where n.cfcodigo is not null group by n.cfcodigo having max(n.nf_dtaentrada) <= :data)"));
        inactivate.setParam(QStringLiteral("data"), limiteInativacao(f.mes, f.ano, meses));
        inactivate.execSql();
    }
    transaction.commit();
    return registro;
}

void FechamentosMensais::excluir(int registro)
{
    db::Transaction transaction;
    // Only the closing's row goes; the fo_status values set by gravar stay as they are.
    db::DataSet remove(QStringLiteral("delete from fechamento_mensal where FM_REGISTRO = :Registro"));
    remove.setParam(QStringLiteral("Registro"), registro);
    remove.execSql();
    transaction.commit();
}

}  // namespace kv::ui
