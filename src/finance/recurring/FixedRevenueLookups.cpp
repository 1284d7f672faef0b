#include "finance/recurring/FixedRevenueLookups.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"

namespace kv::finance::recurring {

namespace {

// Products whose code reads as the number: compared as text without its
// leading zeros, so a code with letters never matches and never fails.
const QString kServicoPorNumero = QStringLiteral(
    "select first 1 P.PR_REGISTRO from PRODUTOS P where trim(leading '0' from trim(P.PR_CODIGO)) = :Codigo");

}  // namespace

QString FixedRevenueLookups::codigoCliente(const QString& digitado)
{
    const QString texto = digitado.trimmed();
    bool numero = false;
    const qint64 n = texto.toLongLong(&numero);
    if (texto.isEmpty() || !numero || n < 0)
        return texto;
    return StrZero(n, 5);
}

bool FixedRevenueLookups::servicoExiste(int codigo)
{
    db::DataSet q(kServicoPorNumero);
    q.setParam(QStringLiteral("Codigo"), QString::number(codigo));
    q.open();
    return !q.isEmpty();
}

int FixedRevenueLookups::chaveDoServico(int codigo)
{
    db::DataSet q(kServicoPorNumero + QStringLiteral(" and P.CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Codigo"), QString::number(codigo));
    q.setParam(QStringLiteral("Empresa"), EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD));
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

QString FixedRevenueLookups::codigoServico(int codigo)
{
    return StrZero(codigo, 6);
}

}  // namespace kv::finance::recurring
