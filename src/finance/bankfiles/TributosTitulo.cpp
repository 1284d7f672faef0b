#include "finance/bankfiles/TributosTitulo.h"

#include "db/DataSet.h"

namespace kv::finance::bankfiles {

TributosTitulo TributosDoTitulo(int tiRegistro)
{
    db::DataSet q(QStringLiteral("select CODPAGTODARF, COMPETENCIA, REFERENCIA, NUMDIVATIVA, NUMPARCNOTIFICA "
                                 "from FORTITULOS where TI_REGISTRO = :t"));
    q.setParam(QStringLiteral("t"), tiRegistro);
    q.open();
    TributosTitulo t;
    if (q.isEmpty())
        return t;
    t.CODPAGTODARF = q.field(QStringLiteral("CODPAGTODARF")).asString();
    t.COMPETENCIA = q.field(QStringLiteral("COMPETENCIA")).asString();
    t.REFERENCIA = q.field(QStringLiteral("REFERENCIA")).asString();
    t.NUMDIVATIVA = q.field(QStringLiteral("NUMDIVATIVA")).asString();
    t.NUMPARCNOTIFICA = q.field(QStringLiteral("NUMPARCNOTIFICA")).asString();
    return t;
}

}  // namespace kv::finance::bankfiles
