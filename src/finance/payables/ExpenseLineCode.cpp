/*
 * Turns the expense code typed on a payable line into an expense with its roles, or into a refusal
 * text. The lookups by code and by key share one column list and one row reader, while the
 * supplier's default code is read straight from the tables. Codes leave here as six digits without
 * a point.
 */
#include "finance/payables/ExpenseLineCode.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

// Text that is too short or not numeric yields 0 instead of an error. "001002" gives 1 and 2; "12"
// gives group 12 and, since nothing is left from position 3, item 0.
int parte(const QString& texto, int inicio)
{
    bool ok = false;
    const int n = texto.mid(inicio, 3).trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The view pads its S/N flags with blanks.
bool marcadoNaVisao(const QVariant& v)
{
    return v.toString().trimmed() == QLatin1String("S");
}

// The column order is a contract with ler, which reads by position; a column added in the middle
// would shift the fields after it. The trailing blank lets the where clause be appended.
const QString colunas = QStringLiteral(
    "select DS_REGISTRO, DS_COD1, DS_COD2, DS_DESC1, DS_JUROS, DS_MULTA, DS_DESCONTO, DS_REDUTOR from Sp_Vw_Despesas ");

LineExpense ler(const QSqlQuery& q)
{
    LineExpense d;
    d.registro = q.value(0).toInt();
    d.grupo = q.value(1).toInt();
    d.item = q.value(2).toInt();
    d.descricao = q.value(3).toString();
    d.papeis.juros = marcadoNaVisao(q.value(4));
    d.papeis.multa = marcadoNaVisao(q.value(5));
    d.papeis.desconto = marcadoNaVisao(q.value(6));
    d.papeis.redutor = marcadoNaVisao(q.value(7));
    return d;
}

}  // namespace

QString LineExpense::codigo() const
{
    return StrZero(grupo, 3) + StrZero(item, 3);
}

ExpenseLineCode ExpenseLineCode::validar(const QString& digitado, const QString& empresaDespesas)
{
    ExpenseLineCode r;
    const int grupo = parte(digitado, 0);
    const int item = parte(digitado, 3);
    // Set before the lookup, so a refused code also comes back in its normalised form: "12"
    // becomes "012000".
    r.codigo = StrZero(grupo, 3) + StrZero(item, 3);
    QSqlQuery q = registries::executarComValores(
        colunas + QStringLiteral("where CeCodEmp = :Empresa and Ds_Cod1 = :Grupo and Ds_Cod2 = :Item"),
        {{QStringLiteral("Empresa"), empresaDespesas}, {QStringLiteral("Grupo"), grupo},
         {QStringLiteral("Item"), item}});
    if (!db::nextRow(q)) {
        r.erro = QString::fromUtf8("Código de despesa [") + StrZero(grupo, 3) + QLatin1Char('.') +
                 StrZero(item, 3) + QString::fromUtf8("] inválido.");
        return r;
    }
    LineExpense d = ler(q);
    // Item 0 is the group's own row, which exists in the view but cannot be used on a line.
    if (d.item == 0) {
        r.erro = QString::fromUtf8("Este Código de Despesa é um grupo.");
        return r;
    }
    r.despesa = std::move(d);
    return r;
}

// Unlike validar, this does not refuse a group, so the caller may receive an expense with item 0.
std::optional<LineExpense> ExpenseLineCode::porRegistro(int registro)
{
    if (registro <= 0)
        return std::nullopt;
    QSqlQuery q = registries::executarComValores(colunas + QStringLiteral("where Ds_Registro = :Registro"),
                                                 {{QStringLiteral("Registro"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return ler(q);
}

QString ExpenseLineCode::despesaPadraoDoFornecedor(int fornecedor)
{
    QSqlQuery q = registries::executarComValores(
        QStringLiteral("select d.DS_COD1, d.DS_COD2 from FORNECEDORES f join DESPESAS d on d.DS_REGISTRO = "
                       "f.DS_REGISTRO where f.CFCODIGO = :Fornecedor"),
        {{QStringLiteral("Fornecedor"), fornecedor}});
    // Only two null parts count as no default; a single null part reads as 0, so group 5 with a
    // null item gives "005000".
    if (!db::nextRow(q) || (q.value(0).isNull() && q.value(1).isNull()))
        return {};
    return StrZero(q.value(0).toInt(), 3) + StrZero(q.value(1).toInt(), 3);
}

}  // namespace kv::finance::payables
